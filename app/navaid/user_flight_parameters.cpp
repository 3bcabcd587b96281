/*
 * Turns the grid's leading complete rows into parameter lines and puts a count line with step and
 * speed before them. The rows are formatted first because the count line needs their number. A
 * value too wide for its column surfaces as ProfileColumnRefused and is rethrown as a message
 * naming the place.
 */
#include "navaid/user_flight_parameters.h"

#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/run_time_error.h"
#include "navaid/profile_units.h"

namespace tessaly {
namespace {

[[noreturn]] void Refuse(const std::string& where, const ProfileColumnRefused& refused) {
  ProgramError().Clear();
  throw ProfileParametersRefused{
      where + ": the flight file would hold \"" + refused.Text() +
      "\", which does not fit its column. Enter a smaller value, then try again."};
}

} // namespace

std::string WriteProfileParameters(const UserFlightGrid& rows, const RunSettings& run) {
  std::vector<std::string> parameter_lines;
  for (const UserFlightGridRow& row : rows) {
    // The first incomplete row ends the block; later rows are not collected even when filled.
    if (row[0].empty() || row[1].empty() || row[2].empty())
      break;
    const std::array<double, 3> grid_values{ReadLocaleNumber(row[0]), ReadLocaleNumber(row[1]),
                                            ReadLocaleNumber(row[2])};
    try {
      parameter_lines.push_back(FormatProfileParameter(
          WaypointToFile(grid_values, run.bytFlightCoordSys, run.dblFeetPerUnit)));
    } catch (const ProfileColumnRefused& refused) {
      // One line is stored per row and none is skipped, so the line count plus one is the current
      // grid row: with two lines stored, row 3 is named.
      Refuse("Row " + std::to_string(parameter_lines.size() + 1) + ", column " +
                 std::to_string(refused.Column()),
             refused);
    }
  }
  if (parameter_lines.empty())
    return {};
  const double speed_ft_per_s = double(run.sngVelocity) * run.dblSpeedToFtPerSec;
  std::string count_line;
  try {
    count_line = FormatProfileCountLine(static_cast<int>(parameter_lines.size()),
                                        ReferenceStep(run), speed_ft_per_s);
  } catch (const ProfileColumnRefused& refused) {
    // Column 2 of the count line is the increment; a refusal of another column is reported as the
    // speed.
    Refuse(refused.Column() == 2 ? "Increment" : "Speed", refused);
  }
  std::vector<std::string> lines{count_line};
  lines.insert(lines.end(), parameter_lines.begin(), parameter_lines.end());
  return JoinProfileLines(lines);
}

} // namespace tessaly
