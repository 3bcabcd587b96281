#include "navaid/user_flight_parameters.h"

#include <vector>

#include "common/number_text.h"
#include "navaid/profile_units.h"

namespace tessaly {
std::string WriteProfileParameters(const UserFlightGrid& rows, const RunSettings& run) {
  std::vector<std::string> parameter_lines;
  for (const UserFlightGridRow& row : rows) {
    if (row[0].empty() || row[1].empty() || row[2].empty())
      break;
    const std::array<double, 3> grid_values{ReadLocaleNumber(row[0]), ReadLocaleNumber(row[1]),
                                            ReadLocaleNumber(row[2])};
    parameter_lines.push_back(FormatProfileParameter(
        WaypointToFile(grid_values, run.bytFlightCoordSys, run.dblFeetPerUnit)));
  }
  if (parameter_lines.empty())
    return {};
  const double speed_ft_per_s = double(run.sngVelocity) * run.dblSpeedToFtPerSec;
  std::vector<std::string> lines{FormatProfileCountLine(static_cast<int>(parameter_lines.size()),
                                                        ReferenceStep(run), speed_ft_per_s)};
  lines.insert(lines.end(), parameter_lines.begin(), parameter_lines.end());
  return JoinProfileLines(lines);
}

} // namespace tessaly
