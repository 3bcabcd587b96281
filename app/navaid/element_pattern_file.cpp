#include "navaid/element_pattern_file.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>

#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"

namespace tessaly {
namespace {

constexpr const char* kBlank = " ";
constexpr const char* kValuePattern = "###0.0000";
constexpr const char* kAmplitudePattern = "##0.0000";
constexpr std::size_t kValuesPerLine = 6;
constexpr std::size_t kImpliedPoints = 19; // 0 to 180 degrees in steps of 10
constexpr int kFieldWidth = 12;

std::vector<std::string> LineFields(const std::string& line) {
  std::string text = line;
  const int count = CountFields(text, kBlank);
  std::vector<std::string> fields;
  for (int index = 1; index <= count; ++index)
    fields.push_back(GetField(text, index, kBlank));
  return fields;
}

double LeadingWholeNumber(const std::string& line) {
  std::string text = line;
  return std::nearbyint(ReadLeadingNumber(GetField(text, 1, kBlank)));
}

// A count past what the reader takes is read as one point more than it takes, so reading
// stops at that point with the reason, whatever number the file holds (1e308, -5d55).
double BoundedCount(double count) {
  return std::min(count, static_cast<double>(kMaxFilePatternPoints + 1));
}

// Walks the lines of one file, filling rows and noting where reading had to stop.
class PatternReader {
public:
  explicit PatternReader(const std::vector<std::string>& lines) : lines_(lines) {}

  // Reads `count` values into `column` of rows 1, 2, 3 ... from the next lines: six to a
  // line when `fixed_lines` is 0, else every value of the next `fixed_lines` lines.
  bool ReadBlock(std::size_t count, std::size_t fixed_lines, std::string PatternRow::*column) {
    std::size_t taken = 0;
    std::size_t lines_read = 0;
    while (fixed_lines > 0 ? lines_read < fixed_lines : taken < count) {
      const std::string* line = NextLine();
      if (!line)
        return StopAtEnd("before all values were read");
      ++lines_read;
      const std::vector<std::string> fields = LineFields(*line);
      std::size_t wanted = fields.size();
      if (fixed_lines == 0) {
        wanted = std::min(kValuesPerLine, count - taken);
        if (fields.size() < wanted)
          return Stop("the line holds " + std::to_string(fields.size()) + " values where " +
                      std::to_string(wanted) + " are expected");
      }
      for (std::size_t index = 0; index < wanted; ++index, ++taken) {
        if (taken >= kMaxFilePatternPoints)
          return Stop("the file holds more than " + std::to_string(kMaxFilePatternPoints) +
                      " points");
        const std::optional<float> value = TryReadLocaleSingle(fields[index]);
        if (!value)
          return Stop("\"" + fields[index] + "\" is not a number");
        if (read_.rows.size() <= taken)
          read_.rows.resize(taken + 1);
        read_.rows[taken].*column = FormatSingleWithPattern(*value, kValuePattern);
      }
    }
    return true;
  }

  const std::string* NextLine() {
    if (next_ >= lines_.size())
      return nullptr;
    return &lines_[next_++];
  }

  // A fault of the line just read.
  bool Stop(const std::string& reason) {
    read_.fault = PatternReadFault{next_, reason};
    return false;
  }
  // The line that is missing is the one after the last.
  bool StopAtEnd(const std::string& what) {
    read_.fault = PatternReadFault{next_ + 1, "the file ends " + what};
    return false;
  }

  PatternRead& Result() { return read_; }

private:
  const std::vector<std::string>& lines_;
  std::size_t next_ = 0;
  PatternRead read_;
};

std::optional<PatternWriteFault> CellFault(std::size_t row, const char* what,
                                           const std::string& text) {
  if (TryReadLocaleSingle(text))
    return std::nullopt;
  return PatternWriteFault{row, std::string("the ") + what + " \"" + text + "\" is not a number"};
}

// The value as written, or the fault when its text would fill its field: the reader
// splits the values at blanks, so a value as wide as the field would join its neighbour.
std::variant<std::string, PatternWriteFault> FieldText(std::size_t row, const char* what,
                                                       const std::string& cell, double value,
                                                       const char* pattern) {
  if (std::fabs(value) <= FLT_MAX) {
    std::string text = FormatSingleWithPattern(static_cast<float>(value), pattern);
    if (text.size() < static_cast<std::size_t>(kFieldWidth))
      return text;
  }
  return PatternWriteFault{row, std::string("the ") + what + " \"" + cell +
                                    "\" does not fit the file's " + std::to_string(kFieldWidth) +
                                    "-character field"};
}

void AppendBlock(std::string& out, const std::vector<std::string>& values) {
  for (std::size_t index = 0; index < values.size(); ++index) {
    out += PadToWidth(values[index], kFieldWidth);
    if ((index + 1) % kValuesPerLine == 0 || index + 1 == values.size())
      out += "\r\n";
  }
}

} // namespace

PatternRead ParseElementPattern(const std::vector<std::string>& lines) {
  PatternReader reader(lines);
  const std::string* first = reader.NextLine();
  if (!first)
    return {};
  if (first->rfind("EL  ", 0) == 0) {
    const std::string* second = reader.NextLine();
    if (!second) {
      reader.StopAtEnd("before the point count");
      return reader.Result();
    }
    const double count = BoundedCount(LeadingWholeNumber(*second));
    const double block_lines = std::floor((count - 1) / 6) + 1;
    const auto lines_each = static_cast<std::size_t>(std::max(0.0, block_lines));
    if (lines_each > 0 && reader.ReadBlock(0, lines_each, &PatternRow::azimuth_deg))
      reader.ReadBlock(0, lines_each, &PatternRow::amplitude);
    return reader.Result();
  }
  const double count = -BoundedCount(-LeadingWholeNumber(*first));
  if (count < 0) {
    const auto points = static_cast<std::size_t>(-count);
    if (reader.ReadBlock(points, 0, &PatternRow::azimuth_deg))
      reader.ReadBlock(points, 0, &PatternRow::amplitude);
    return reader.Result();
  }
  // The count form of an empty list is its count line "0" alone; the implied-azimuth form
  // always has amplitude lines after its first line.
  const auto all_blank = [&] {
    return std::all_of(lines.begin() + 1, lines.end(),
                       [](const std::string& line) { return TrimBlanks(line).empty(); });
  };
  const std::string first_line = TrimBlanks(*first);
  const std::string first_item = first_line.substr(0, first_line.find(' '));
  if (!first_item.empty() && TryReadLocaleSingle(first_item) == 0.0f && all_blank())
    return {};
  PatternRead& read = reader.Result();
  read.rows.resize(kImpliedPoints);
  for (std::size_t index = 0; index < kImpliedPoints; ++index)
    read.rows[index].azimuth_deg = std::to_string(index * 10);
  reader.ReadBlock(kImpliedPoints, 0, &PatternRow::amplitude);
  return read;
}

std::variant<std::string, PatternWriteFault>
FormatElementPattern(const std::vector<PatternRow>& rows, bool amplitudes_in_db) {
  if (rows.size() > kMaxFilePatternPoints)
    return PatternWriteFault{0, "the pattern has " + std::to_string(rows.size()) +
                                    " points and an element file holds at most " +
                                    std::to_string(kMaxFilePatternPoints)};
  std::vector<std::string> azimuths;
  std::vector<std::string> amplitudes;
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const PatternRow& row = rows[index];
    if (auto fault = CellFault(index + 1, "azimuth", row.azimuth_deg))
      return *fault;
    if (auto fault = CellFault(index + 1, "amplitude", row.amplitude))
      return *fault;
    auto azimuth = FieldText(index + 1, "azimuth", row.azimuth_deg,
                             *TryReadLocaleSingle(row.azimuth_deg), kValuePattern);
    if (auto* fault = std::get_if<PatternWriteFault>(&azimuth))
      return *fault;
    azimuths.push_back(std::get<std::string>(azimuth));
    double amplitude = *TryReadLocaleSingle(row.amplitude);
    if (amplitudes_in_db)
      amplitude = std::pow(10.0, amplitude / 20.0);
    auto text = FieldText(index + 1, "amplitude", row.amplitude, amplitude, kAmplitudePattern);
    if (auto* fault = std::get_if<PatternWriteFault>(&text))
      return *fault;
    amplitudes.push_back(std::get<std::string>(text));
  }
  // The count is a whole number, so an empty list writes "0", never "-0".
  const long negated_count = -static_cast<long>(rows.size());
  std::string out =
      "    " + FormatWithPattern(static_cast<double>(negated_count), "#0") + "    mag\r\n";
  AppendBlock(out, azimuths);
  AppendBlock(out, amplitudes);
  return out;
}

std::string ElementExtension(uint8_t navaid_type) {
  switch (navaid_type) {
  case 0:
  case 4:
    return ".lel";
  case 1:
    return ".gel";
  case 3:
    return ".tel";
  default:
    return "";
  }
}

std::string ElementWildcard(uint8_t navaid_type) {
  std::string pattern = ElementExtension(navaid_type);
  pattern.insert(0, 1, '*');
  return pattern;
}

std::string ElementFilter(uint8_t navaid_type) {
  const std::string pattern = ElementWildcard(navaid_type);
  return pattern + "|" + pattern;
}

} // namespace tessaly
