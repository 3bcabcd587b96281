/*
 * Recomputes the CDI of an ILS run from its stored fields and compares it with the rows of the
 * plot file. Three readers turn the binary field file, the text request and the plot file into
 * plain structures, and give nothing when a file cannot be read. CheckReportedCdi then walks the
 * four traces, has DirectCdi work out each point, filters the series if the trace is filtered, and
 * compares it with the trace's column. Columns are matched to traces by counting the enabled ones,
 * so all three inputs must belong to the same run.
 */
#include "scenario/run/cdi_check.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

#include "common/locale_seam.h"
#include "common/number_text.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

using Complex = std::complex<double>;

// The point count (4 bytes), the sample time and the time constant (8 bytes each), at offsets 0, 4
// and 12.
constexpr std::size_t kHeaderBytes = 4 + 8 + 8;
// Three position values, then two blocks of 18 doubles (144 bytes each): 312 bytes a point.
constexpr std::size_t kPointBytes = 24 + 2 * 144;
constexpr double kRadiansPerDegree = 0.017453292519943278;
// Agreement asked of a reported value: 5 % of the direct value and half a microampere (or
// half a thousandth of DDM), which the receiver's scalloping terms stay well inside.
constexpr double kRelativeTolerance = 0.05;
// Added to the relative part so that values near zero can still agree: a direct value of 38.7 uA
// allows 1.9 + 0.5 = 2.4 uA, a direct value of 0 allows 0.5 uA.
constexpr double kMicroampereTolerance = 0.5;
constexpr double kDdmTolerance = 0.0005;

// Builds the bits from the highest byte down, so the result does not depend on the host's byte
// order. The caller must make sure that eight bytes are there.
double LittleEndianDouble(const unsigned char* bytes) {
  uint64_t bits = 0;
  for (int i = 7; i >= 0; --i)
    bits = (bits << 8) | bytes[i];
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Turning commas into points makes "0,040" and "0.040" read alike. It also means that a comma
// cannot separate two values: "1,2" is one word.
std::vector<std::string> Words(std::string line) {
  for (char& c : line)
    if (c == ',')
      c = '.';
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;)
    words.push_back(word);
  return words;
}

std::optional<double> Number(const std::string& word) { return ReadPointOrLocaleNumber(word); }

// One word that is no number discards the whole line, while a blank line gives an empty vector.
// Callers therefore have to check the size as well.
std::optional<std::vector<double>> Numbers(const std::string& line) {
  std::vector<double> values;
  for (const std::string& word : Words(line)) {
    const std::optional<double> value = Number(word);
    if (!value)
      return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos)
    return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The post-processor's factor: microamperes, or the DDM itself (the analog CDI's depth
// difference, the digital CDI's ratio referred to the nominal depth sum).
double OutputScale(const CheckedTrace& trace, int ils_type) {
  // Multiplies the ratio that CdiOfBlock forms. A ratio of 0.1 becomes 0.04 DDM or 38.7 uA on a
  // localizer, and 68.6 uA on a glide slope.
  if (trace.units != 0)
    return trace.output == 1 || ils_type == 0 ? 0.4 : 0.8;
  return ils_type == 0 ? 12000.0 / 31 : 4800.0 / 7;
}

// The first-order low-pass filter of the receiver, in the bilinear form of the
// post-processor.
void LowPass(std::vector<double>& y, double dt, double tau) {
  if (y.empty())
    return;
  // The copy is needed because y is overwritten in place, while each step uses the unfiltered x[i
  // - 1] beside the filtered y[i - 1]. The first sample stays as it is and starts the recursion,
  // so a constant series passes unchanged.
  const std::vector<double> x = y;
  for (std::size_t i = 1; i < y.size(); ++i)
    y[i] = (dt * (x[i] + x[i - 1]) - (dt - 2 * tau) * y[i - 1]) / (dt + 2 * tau);
}

// Four significant digits, enough to tell two CDI values apart in a message.
std::string Significant4(double value) {
  return WritePositional(value, 4, UserNumericLocale().DecimalSeparator);
}

} // namespace

std::optional<FieldFileContents> ReadFieldFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < kHeaderBytes)
    return std::nullopt;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const int32_t count = static_cast<int32_t>(
      static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8 |
      static_cast<uint32_t>(data[2]) << 16 | static_cast<uint32_t>(data[3]) << 24);
  // The sign is tested before the cast, which would turn a negative count into a huge one. Once
  // this holds, the reads below stay inside the buffer; bytes after the last point are ignored.
  if (count < 0 || bytes.size() < kHeaderBytes + static_cast<std::size_t>(count) * kPointBytes)
    return std::nullopt;
  FieldFileContents contents;
  contents.sample_time_s = LittleEndianDouble(data + 4);
  contents.time_constant_s = LittleEndianDouble(data + 12);
  contents.points.resize(static_cast<std::size_t>(count));
  const unsigned char* at = data + kHeaderBytes;
  for (FieldFilePoint& point : contents.points) {
    for (std::size_t i = 0; i < 3; ++i, at += 8)
      point.position[i] = LittleEndianDouble(at);
    for (std::size_t i = 0; i < 18; ++i, at += 8)
      point.scattered[i] = LittleEndianDouble(at);
    for (std::size_t i = 0; i < 18; ++i, at += 8)
      point.incident[i] = LittleEndianDouble(at);
  }
  return contents;
}

std::optional<PostRequestContents> ReadPostRequest(const std::filesystem::path& path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text)
    return std::nullopt;
  const std::vector<std::string> lines = SplitTextLines(*text);
  std::size_t at = 6; // the first trace's code line, after the file names and the site
  if (lines.size() < at)
    return std::nullopt;
  PostRequestContents request;
  request.output_dir = Trimmed(lines[0]);
  request.fld_name = Trimmed(lines[1]);
  request.pts_name = Trimmed(lines[2]);
  const std::optional<std::vector<double>> type = Numbers(lines[3]);
  if (!type || type->empty())
    return std::nullopt;
  request.ils_type = static_cast<int>(type->front());
  for (std::size_t t = 0; t < 4; ++t) {
    if (at >= lines.size())
      return std::nullopt;
    const std::optional<std::vector<double>> codes = Numbers(lines[at++]);
    if (!codes || codes->size() < 7)
      return std::nullopt;
    // An enabled CDI trace under the linear-reference correction has a line of its five
    // values before its course line.
    const bool cdi = (*codes)[1] == 0 || (*codes)[1] == 1;
    // Without this step the line of five values would pass as the course line, since it has at
    // least four numbers, and the traces after it would be read one line off.
    if ((*codes)[0] == 1 && cdi && (*codes)[5] == 2)
      ++at;
    // The line after the course line is only stepped over, yet it must exist, so that a request
    // cut off there is refused.
    if (at + 1 >= lines.size())
      return std::nullopt;
    const std::optional<std::vector<double>> course = Numbers(lines[at]);
    at += 2;
    if (!course || course->size() < 4)
      return std::nullopt;
    // The course line gives balance, phase and factor in that order after a first value that is
    // not kept: "4.00 0.040 10.0 0.900000" means 0.04, 10 degrees and 0.9.
    CheckedTrace& trace = request.traces[t];
    trace.on = static_cast<int>((*codes)[0]);
    trace.output = static_cast<int>((*codes)[1]);
    trace.array = static_cast<int>((*codes)[2]);
    trace.field = static_cast<int>((*codes)[3]);
    trace.filter = static_cast<int>((*codes)[4]);
    trace.path_correction = static_cast<int>((*codes)[5]);
    trace.units = static_cast<int>((*codes)[6]);
    trace.mod_balance = (*course)[1];
    trace.sbo_phase_deg = (*course)[2];
    trace.sbo_factor = (*course)[3];
  }
  return request;
}

namespace {

std::optional<double> CdiOfBlock(const std::array<double, 18>& block, const CheckedTrace& trace,
                                 int ils_type) {
  // The block holds complex values as pairs of real and imaginary parts. The two sideband pairs
  // are CSB - SBO and CSB + SBO; half their sum and half their difference separate them, so that
  // the requested factor and phase act on the SBO alone.
  const Complex carrier(block[0], block[1]);
  const Complex diff(block[4], block[5]);
  const Complex sum(block[6], block[7]);
  const double carrier_power = std::norm(carrier);
  if (carrier_power == 0)
    return std::nullopt;
  const Complex csb = (sum + diff) / 2.0;
  const Complex sbo =
      (sum - diff) / 2.0 * std::polar(trace.sbo_factor, trace.sbo_phase_deg * kRadiansPerDegree);
  // The real part of the sideband divided by the carrier, so whatever stands in quadrature to the
  // carrier drops out.
  const double x = (std::conj(carrier) * csb).real() / carrier_power;
  const double y = (std::conj(carrier) * sbo).real() / carrier_power;
  const double nominal = ils_type == 0 ? 0.2 : 0.4;
  // The detector rectifies: beyond full modulation a tone depth folds back.
  const double t0 = (nominal - trace.mod_balance / 2) * std::fabs(x - y);
  // With CSB 1, SBO 0.1 and no balance on a localizer, t0 = 0.2 x 0.9 = 0.18 and t1 = 0.2 x 1.1 =
  // 0.22, a ratio of 0.04 / 0.4 = 0.1.
  const double t1 = (nominal + trace.mod_balance / 2) * std::fabs(x + y);
  const double s = OutputScale(trace, ils_type);
  // The analog CDI divides by a fixed 0.4, which the DDM scale of 0.4 cancels, leaving t1 - t0
  // itself. The digital CDI divides by the depths actually found, so it has no value when both are
  // zero.
  if (trace.output == 1)
    return (t1 - t0) / 0.4 * s;
  if (t0 + t1 == 0)
    return std::nullopt;
  return (t1 - t0) / (t0 + t1) * s;
}

} // namespace

std::optional<double> DirectCdi(const FieldFilePoint& point, const CheckedTrace& trace,
                                int ils_type) {
  std::array<double, 18> block{};
  // The fields are added as complex amplitudes before detection. Detection is not linear, so the
  // CDI values of the two parts could not simply be added afterwards.
  for (std::size_t i = 0; i < 18; ++i)
    block[i] = point.incident[i] + point.scattered[i];
  const std::optional<double> total = CdiOfBlock(block, trace, ils_type);
  if (!total || trace.path_correction != 1)
    return total;
  // The path correction takes away what the incident field alone gives.
  const std::optional<double> incident = CdiOfBlock(point.incident, trace, ils_type);
  if (!incident)
    return std::nullopt;
  return *total - *incident;
}

std::optional<std::vector<std::vector<double>>> ReadPlotColumns(const std::filesystem::path& path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text)
    return std::nullopt;
  std::vector<std::vector<double>> columns;
  bool units_seen = false;
  for (const std::string& line : SplitTextLines(*text)) {
    // The rows follow the units line, the only header line that is all brackets.
    if (!units_seen) {
      // The units line is recognised by an opening bracket without a colon, and is itself not read
      // as a row.
      units_seen = line.find('(') != std::string::npos && line.find(':') == std::string::npos;
      continue;
    }
    const std::optional<std::vector<double>> row = Numbers(line);
    // Blank lines and lines with a word that is no number are passed over. The first row that does
    // read fixes the column count, and a later row of another length rejects the file.
    if (!row || row->empty())
      continue;
    if (columns.empty())
      columns.resize(row->size());
    if (row->size() != columns.size())
      return std::nullopt;
    for (std::size_t c = 0; c < row->size(); ++c)
      columns[c].push_back((*row)[c]);
  }
  return columns;
}

std::string CheckReportedCdi(const PostRequestContents& request, const FieldFileContents& fields,
                             const std::vector<std::vector<double>>& columns) {
  std::size_t column = 0;
  for (std::size_t t = 0; t < 4; ++t) {
    const CheckedTrace& trace = request.traces[t];
    if (trace.on != 1)
      continue;
    // Counted before the trace can be skipped, because an enabled trace takes a column even when
    // it is not checked. With traces 1 and 3 on, trace 3 is in column 2.
    ++column;
    if ((trace.output != 0 && trace.output != 1) || trace.array != 0 || trace.path_correction > 1)
      continue;
    if (column >= columns.size() || columns[column].size() != fields.points.size())
      return "The plot file does not hold one value of trace " + std::to_string(t + 1) +
             " for each of the " + std::to_string(fields.points.size()) +
             " points of the field file.";
    std::vector<double> direct;
    direct.reserve(fields.points.size());
    for (const FieldFilePoint& point : fields.points) {
      const std::optional<double> value = DirectCdi(point, trace, request.ils_type);
      // Stopping here leaves `direct` shorter than the point list, which the size test below takes
      // as the sign to skip the trace.
      if (!value)
        break;
      direct.push_back(*value);
    }
    // A point without carrier has no CDI to compare; the post-processor reports it itself.
    if (direct.size() != fields.points.size())
      continue;
    // Filtering waits until the series is complete, since each filtered value depends on the one
    // before it.
    if (trace.filter == 1)
      LowPass(direct, fields.sample_time_s, fields.time_constant_s);
    const double absolute = trace.units == 0 ? kMicroampereTolerance : kDdmTolerance;
    for (std::size_t i = 0; i < direct.size(); ++i) {
      const double reported = columns[column][i];
      if (std::fabs(reported - direct[i]) > kRelativeTolerance * std::fabs(direct[i]) + absolute)
        return "Trace " + std::to_string(t + 1) + ", point " + std::to_string(i + 1) +
               ": the plot file reports " + Significant4(reported) + ", the field file gives " +
               Significant4(direct[i]) + ".";
    }
  }
  return "";
}

} // namespace tessaly
