// The user profile file (.flt) of a user-defined flight: the generated block that the ILS
// library flies (a header line, then one line per flight point with position and velocity)
// and the parameter block that the flight editor shows (a count line with step and speed,
// then one line per waypoint). Fixed columns, numbers in the user locale's form, CR LF.
// Lengths are feet, speeds ft/s, angles degrees.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/run_time_error.h"

namespace tessaly {

struct UserProfileHeader {
  int16_t point_count = 0;
  std::string code; // coordinate-system digit, then reference-variable digit
};

struct UserProfilePoint {
  double x_ft = 0, y_ft = 0, z_ft = 0;
  double vx_ft_per_s = 0, vy_ft_per_s = 0, vz_ft_per_s = 0;
};

struct UserProfileCountLine {
  int16_t parameter_count = 0;
  double step = 0; // feet for a linear reference variable, degrees for an angular one
  double speed_ft_per_s = 0;
};

// One waypoint as the file holds it: the three values of its coordinate system.
using UserProfileWaypoint = std::array<double, 3>;

struct UserProfileFile {
  std::optional<UserProfileHeader> header; // absent in the parameters-only form
  std::vector<UserProfilePoint> points;
  std::optional<UserProfileCountLine> count_line;
  std::vector<UserProfileWaypoint> waypoints;
};

// The overflow error of a value that its column cannot hold: longer than the column (it
// would be cut to another number) or filling it right after another value without a sign
// (it would read as one number with its neighbour). Names the value's column on its line
// (1-based) and its text, so that the editor can say which value to change.
class ProfileColumnRefused : public RunTimeError {
public:
  ProfileColumnRefused(int column, std::string text);
  int Column() const { return column_; }
  const std::string& Text() const { return text_; }

private:
  int column_;
  std::string text_;
};

// The lines of the file, without their line ends; a value its column cannot hold raises
// ProfileColumnRefused and nothing of the line is kept.
std::string FormatProfileHeader(int point_count, uint8_t coord_sys, uint8_t ref_var);
std::string FormatProfilePoint(const UserProfilePoint& point);
std::string FormatProfileCountLine(int parameter_count, double step, double speed_ft_per_s);
std::string FormatProfileParameter(const UserProfileWaypoint& waypoint);
// Lines joined, each followed by CR LF.
std::string JoinProfileLines(const std::vector<std::string>& lines);

// The numbers of a line as the ILS library splits them: at blanks, and where a sign
// follows a number (not an exponent letter), so two values that touch in full columns
// ("-123456.789-123456.789") still come apart.
std::vector<std::string> SplitProfileNumbers(std::string_view line);

// The digits of a header code; the type-mismatch error for a character that is no digit.
uint8_t CoordSysOfCode(const std::string& code);
uint8_t RefVarOfCode(const std::string& code);

enum class ProfileDetail {
  Settings,   // header and count line; point and parameter lines only skipped
  Everything, // every number
};

struct UserProfileReading {
  UserProfileFile file; // what was read before the first failure
  std::string error;    // empty when the file was read to the end of its blocks
};

// Line 1 is the header when it holds exactly two numbers; otherwise it is the count line.
// Reading stops at the first failure: "Type mismatch" for a text that is no number (a
// point or the locale's separator is taken), "Overflow" for a count beyond 16 bits,
// "Input past end of file" for a file shorter than its counts.
UserProfileReading ParseUserProfile(const std::vector<std::string>& lines, ProfileDetail detail);
// The file's lines read with any line end; "File not found" when it cannot be read.
UserProfileReading ReadUserProfile(const std::filesystem::path& path, ProfileDetail detail);

// The number of flight points a reader of line 1 alone sees: the header's count, or the
// parameter count of a file without a generated block.
int FlightPointCount(const UserProfileFile& file);

} // namespace tessaly
