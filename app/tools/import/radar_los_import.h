// The radar line-of-sight obstacle file (.prm) of the outside obstacle model, turned into
// VOR plate rows of the scatterer editor: line 1 the reference point in degrees, minutes and
// seconds, line 2 unused, line 3 the obstacle count, then one obstacle per line.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

inline constexpr const char* kVorPlateEditorTitle = "Create VOR Plate Scatterer";
inline constexpr int kEditorDataRows = 100;

// The cells of one obstacle row, for the VOR plate layout's columns 1 to 12.
struct RadarLosRow {
  int grid_row = 0; // 1-based
  std::array<std::string, 12> cells;
};

struct RadarLosImport {
  std::vector<RadarLosRow> rows;
  // Obstacle lines whose coordinates are not numbers while they are converted to feet; their
  // rows are not written.
  int unconverted = 0;
  int first_unconverted = 0; // grid row of the first of them
};

// Degrees, minutes and seconds as one signed angle: the sign of the first part that is not
// zero holds for the whole (-77, 30, 0 is 77.5 degrees west).
float SignedDegrees(float degrees, float minutes, float seconds);

// The rows of a .prm file, `show_in_current` converting to local feet (chkShowInCurrent).
// Nothing when the file cannot be read or is empty. At most 100 rows, and never more than the
// obstacle lines present.
std::optional<RadarLosImport> ReadRadarLosFile(const std::filesystem::path& path,
                                               bool show_in_current);

// The closing message about rows that were not written; "" when every row was.
std::string UnconvertedRowsMessage(const RadarLosImport& import);

} // namespace tessaly
