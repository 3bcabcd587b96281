/*
 * Writes and reads the lines of a user flight profile. The writers build a line column by column
 * through ColumnLine, which throws instead of writing a value that could not be read back. The
 * reader takes lines one after another, splits them into number texts and converts these under the
 * user's locale. A failure in there travels as an exception up to ParseUserProfile, which turns it
 * into an error text beside whatever had been stored by then.
 */
#include "navaid/profile_file.h"

#include <cmath>
#include <utility>

#include "common/locale_seam.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_fields.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

constexpr std::string_view kValuePattern = "#####0.000";
// Holds "-123456.789" exactly: a sign, six digits, the separator and three decimals. A positive
// value with six digits before the separator still leaves one blank in front.
constexpr int kValueWidth = 11;
constexpr const char* kPastEnd = "Input past end of file";

std::string Value(double value) { return FormatWithPattern(value, kValuePattern); }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

// A failure of the file's layout rather than of a number.
struct ProfileFailure {
  std::string description;
};

// A number written under the user's locale; a point is taken as well, since the profile
// holds no digit grouping.
double ProfileNumber(const std::string& token) {
  // Under a comma locale "1000.5" becomes "1000,5" here, so both spellings give the same number.
  std::string text = token;
  const std::string separator = UserNumericLocale().DecimalSeparator;
  if (separator != ".")
    for (std::size_t at = text.find('.'); at != std::string::npos; at = text.find('.', at))
      text.replace(at, 1, separator);
  return ReadLocaleNumber(text);
}

int16_t ProfileCount(const std::string& token) {
  const double value = ProfileNumber(token);
  // Tested before the cast below, because converting a NaN, an infinity or a value beyond 64 bits
  // to an integer is undefined.
  if (!std::isfinite(value) || std::fabs(value) > 32767.5)
    RaiseRunTimeError(kErrOverflow);
  return CheckedInteger(static_cast<int64_t>(std::nearbyint(value)));
}

std::vector<double> LineNumbers(const std::string& line, std::size_t count) {
  // Only the first `count` texts are converted; further ones on the line are ignored, whatever
  // they hold.
  const std::vector<std::string> tokens = SplitProfileNumbers(line);
  if (tokens.size() < count)
    RaiseRunTimeError(kErrTypeMismatch);
  std::vector<double> values;
  for (std::size_t i = 0; i < count; ++i)
    values.push_back(ProfileNumber(tokens[i]));
  return values;
}

// A cursor over the lines that cannot run past their end. It keeps a reference, so the vector must
// outlive it; the returned lines belong to that vector and stay valid after further calls.
class ProfileLines {
public:
  explicit ProfileLines(const std::vector<std::string>& lines) : lines_(lines) {}
  const std::string& Next() {
    if (next_ >= lines_.size())
      throw ProfileFailure{kPastEnd};
    return lines_[next_++];
  }

private:
  const std::vector<std::string>& lines_;
  std::size_t next_ = 0;
};

// Fills `file` piece by piece rather than returning a result, so that the blocks stored before an
// exception remain with the caller.
void ReadBlocks(ProfileLines& lines, ProfileDetail detail, UserProfileFile& file) {
  std::string line = lines.Next();
  std::vector<std::string> tokens = SplitProfileNumbers(line);
  // "  21    00" splits into two texts and is a header; "   2     50.000    200.000" splits into
  // three and is already the count line.
  if (tokens.size() == 2) {
    // The code stays text: read as a number, "01" would lose its first digit.
    file.header = UserProfileHeader{ProfileCount(tokens[0]), tokens[1]};
    for (int i = 0; i < file.header->point_count; ++i) {
      // The line is taken even when its numbers are not wanted, since the count line is found only
      // by passing over the points. A zero or negative count skips the loop.
      const std::string& point_line = lines.Next();
      if (detail == ProfileDetail::Everything) {
        const std::vector<double> v = LineNumbers(point_line, 6);
        file.points.push_back({v[0], v[1], v[2], v[3], v[4], v[5]});
      }
    }
    line = lines.Next();
    tokens = SplitProfileNumbers(line);
  }
  // Guards tokens[0] below against a blank line.
  if (tokens.empty())
    RaiseRunTimeError(kErrTypeMismatch);
  UserProfileCountLine count_line;
  count_line.parameter_count = ProfileCount(tokens[0]);
  const std::vector<double> values = LineNumbers(line, 3);
  count_line.step = values[1];
  count_line.speed_ft_per_s = values[2];
  // Stored only after its three numbers have converted, so a line such as "1 1.000 x" leaves the
  // count line absent.
  file.count_line = count_line;
  for (int i = 0; i < count_line.parameter_count; ++i) {
    const std::string& parameter_line = lines.Next();
    if (detail == ProfileDetail::Everything) {
      const std::vector<double> v = LineNumbers(parameter_line, 3);
      file.waypoints.push_back({v[0], v[1], v[2]});
    }
  }
}

uint8_t CodeDigit(char c) {
  if (c < '0' || c > '9')
    RaiseRunTimeError(kErrTypeMismatch);
  return static_cast<uint8_t>(c - '0');
}

// A line built column by column. Readers split it at blanks and at signs, so a value
// longer than its column is refused rather than cut (cut, a count of -16600 would read
// back as -166), and a value that fills its column may only touch its left neighbour
// when it starts with a sign (a step of 1e6 right after the count would join it).
class ColumnLine {
public:
  ColumnLine& Right(const std::string& text, int width) { return Add(text, width, false); }
  ColumnLine& Left(const std::string& text, int width) { return Add(text, width, true); }
  const std::string& Text() const { return line_; }

private:
  ColumnLine& Add(const std::string& text, int width, bool text_first) {
    ++column_;
    const bool too_long = text.size() > static_cast<std::size_t>(width);
    const std::string padded = text_first ? PadLeftToWidth(text, width) : PadToWidth(text, width);
    // Without this test a count of 3 and a step of 1000000.000 would give "   31000000.000", which
    // reads as the one number 31000000.
    const bool joins = !line_.empty() && !padded.empty() && !IsBlank(line_.back()) &&
                       !IsBlank(padded.front()) && !IsSign(padded.front());
    if (too_long || joins) {
      // Set before the throw, so the program's error also holds the overflow. The line is still
      // unchanged at this point.
      SetProgramError(kErrOverflow);
      throw ProfileColumnRefused(column_, text);
    }
    line_ += padded;
    return *this;
  }

  std::string line_;
  int column_ = 0;
};

} // namespace

ProfileColumnRefused::ProfileColumnRefused(int column, std::string text)
    : RunTimeError(kErrOverflow), column_(column), text_(std::move(text)) {}

std::string FormatProfileHeader(int point_count, uint8_t coord_sys, uint8_t ref_var) {
  // Text() refers into the temporary ColumnLine; returning by value copies the string before the
  // temporary ends.
  return ColumnLine()
      .Right(FormatWithPattern(point_count, "#####0"), 4)
      .Right(FormatWithPattern(coord_sys, "0") + FormatWithPattern(ref_var, "0"), 6)
      .Text();
}

std::string FormatProfilePoint(const UserProfilePoint& point) {
  ColumnLine line;
  // The x value is padded on its right, so a short one starts at the line's first character; the
  // other five are padded on their left.
  line.Left(Value(point.x_ft), kValueWidth);
  for (const double value :
       {point.y_ft, point.z_ft, point.vx_ft_per_s, point.vy_ft_per_s, point.vz_ft_per_s})
    line.Right(Value(value), kValueWidth);
  return line.Text();
}

std::string FormatProfileCountLine(int parameter_count, double step, double speed_ft_per_s) {
  return ColumnLine()
      .Right(FormatWithPattern(parameter_count, "###0"), 4)
      .Right(Value(step), kValueWidth)
      .Right(Value(speed_ft_per_s), kValueWidth)
      .Text();
}

std::string FormatProfileParameter(const UserProfileWaypoint& waypoint) {
  ColumnLine line;
  for (const double value : waypoint)
    line.Right(Value(value), kValueWidth);
  return line.Text();
}

std::string JoinProfileLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  return bytes;
}

std::vector<std::string> SplitProfileNumbers(std::string_view line) {
  std::vector<std::string> tokens;
  std::string token;
  for (const char c : line) {
    // Keeps "1.5e-3" whole: the minus follows an "e" and belongs to the exponent.
    const bool exponent_sign = !token.empty() && (token.back() == 'e' || token.back() == 'E');
    // A sign closes the token before it and then starts the next one below, so "-1.5-2" gives
    // "-1.5" and "-2". A sign on an empty token closes nothing, and a run of blanks adds no empty
    // tokens.
    if (IsBlank(c) || (IsSign(c) && !token.empty() && !exponent_sign)) {
      if (!token.empty())
        tokens.push_back(token);
      token.clear();
    }
    if (!IsBlank(c))
      token.push_back(c);
  }
  if (!token.empty())
    tokens.push_back(token);
  return tokens;
}

uint8_t CoordSysOfCode(const std::string& code) {
  // An empty code is passed on as a blank, which CodeDigit refuses as it does other characters
  // that are no digit. A code of one digit serves as both settings.
  return CodeDigit(code.empty() ? ' ' : code.front());
}

uint8_t RefVarOfCode(const std::string& code) {
  return CodeDigit(code.empty() ? ' ' : code.back());
}

UserProfileReading ParseUserProfile(const std::vector<std::string>& lines, ProfileDetail detail) {
  UserProfileReading reading;
  ProfileLines source(lines);
  // Both kinds of failure end here. The program's error is cleared for a number's failure, because
  // the caller gets it as text.
  try {
    ReadBlocks(source, detail, reading.file);
  } catch (const RunTimeError& error) {
    ProgramError().Clear();
    reading.error = error.what();
  } catch (const ProfileFailure& failure) {
    reading.error = failure.description;
  }
  return reading;
}

UserProfileReading ReadUserProfile(const std::filesystem::path& path, ProfileDetail detail) {
  const std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  // Means that the file could not be read. A list without lines goes on to the parser and fails
  // there as past the end.
  if (!lines) {
    UserProfileReading reading;
    reading.error = "File not found";
    return reading;
  }
  return ParseUserProfile(*lines, detail);
}

int FlightPointCount(const UserProfileFile& file) {
  if (file.header)
    return file.header->point_count;
  return file.count_line ? file.count_line->parameter_count : 0;
}

} // namespace tessaly
