/*
 * Turns the text lines of a radar obstacle file into cell texts for the editor's grid, without
 * touching a grid itself. ReadRadarLosFile takes the reference from the first line and a capped
 * count from the third, then builds rows from a fixed template, one obstacle line at a time. With
 * conversion on, both end points pass through LocalFeet as offsets from the reference; otherwise
 * their fields are copied as text. Rows that cannot be converted are only counted, and
 * UnconvertedRowsMessage words that count for the user.
 */
#include "tools/import/radar_los_import.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "common/units.h"

namespace tessaly {
namespace {

constexpr double kRadiansPerDegree = 0.017453292519943278;

// The fixed cells of an obstacle row: an added steel plate on a ground plane, no base
// height, no tilt.
const std::array<std::string, 12> kRowTemplate = {"add", "steel", "",  "", "",  "",
                                                  "yes", "",      "0", "", "0", ""};

// Clears the program error after a failed read, so a bad field becomes an empty result the caller
// can test instead of an error that ends the import.
std::optional<float> Number(std::string& line, int index) {
  try {
    return ReadLocaleSingle(GetField(line, index, ","));
  } catch (const RunTimeError&) {
    ProgramError().Clear();
    return std::nullopt;
  }
}

struct Reference {
  float latitude = 0;
  float longitude = 0;
  float elevation = 0;
};

std::optional<Reference> ReadReference(std::string line) {
  std::array<float, 7> parts{};
  for (int k = 1; k <= 7; ++k) {
    const auto value = Number(line, k);
    if (!value)
      return std::nullopt;
    parts[static_cast<std::size_t>(k - 1)] = *value;
  }
  return Reference{SignedDegrees(parts[0], parts[1], parts[2]),
                   SignedDegrees(parts[3], parts[4], parts[5]), parts[6]};
}

// The site plane of the obstacle model: a nautical mile per minute of latitude, and of
// longitude scaled by the cosine of the mean latitude. Feet whatever the display unit.
void LocalFeet(const Reference& reference, float latitude, float longitude, double& east,
               double& north) {
  const double feet_per_degree = 60 * kFeetPerNauticalMile;
  const double mean = (static_cast<double>(latitude) + reference.latitude) / 2;
  east = std::fabs(std::cos(mean * kRadiansPerDegree)) *
         (static_cast<double>(longitude) - reference.longitude) * feet_per_degree;
  // Half a degree north of the reference gives 0.5 * 60 * 6076 = 182280 feet.
  north = (static_cast<double>(latitude) - reference.latitude) * feet_per_degree;
}

std::string Feet(double value) { return FormatWithPattern(value, "######0.00"); }

} // namespace

float SignedDegrees(float degrees, float minutes, float seconds) {
  const float magnitude = std::fabs(degrees) + std::fabs(minutes) / 60 + std::fabs(seconds) / 3600;
  // A zero cannot carry the sign, so the first nonzero part gives it: 0, -30, 0 has magnitude 0.5
  // and returns -0.5.
  const float first = degrees != 0 ? degrees : minutes != 0 ? minutes : seconds;
  return first < 0 ? -magnitude : magnitude;
}

std::optional<RadarLosImport> ReadRadarLosFile(const std::filesystem::path& path,
                                               bool show_in_current) {
  const auto lines = ReadTextLines(path);
  if (!lines || lines->empty())
    return std::nullopt;
  RadarLosImport import;
  std::optional<Reference> reference;
  if (show_in_current)
    reference = ReadReference((*lines)[0]);
  std::string count_line = lines->size() > 2 ? (*lines)[2] : "";
  // The count is capped as a number: a huge or absurd count has no whole-number value.
  const float count =
      std::clamp(Number(count_line, 1).value_or(0), 0.0f, static_cast<float>(kEditorDataRows));
  const int present = static_cast<int>(lines->size()) - 3;
  // NaN passes through the clamp and has no int value, so it counts as 0. A file of one line makes
  // `present` -2, and the loop then makes no pass.
  const int rows = std::min(std::isnan(count) ? 0 : static_cast<int>(count), present);
  for (int k = 1; k <= rows; ++k) {
    std::string line = (*lines)[static_cast<std::size_t>(k + 2)];
    RadarLosRow row;
    row.grid_row = k;
    row.cells = kRowTemplate;
    auto& c = row.cells;
    // Copied as text in both modes, so a fifth field that is no number neither drops the row nor
    // adds to the unconverted count.
    c[9] = GetField(line, 5, ",");
    c[11] = std::to_string(k) + "import";
    if (show_in_current) {
      const auto lat1 = Number(line, 2), lon1 = Number(line, 3), ground = Number(line, 4);
      const auto lat2 = Number(line, 6), lon2 = Number(line, 7);
      // Without a usable reference no row can be converted, so each one is counted here. A skipped
      // row leaves its grid row unused: if obstacle 2 fails, obstacles 1 and 3 still go to grid
      // rows 1 and 3.
      if (!reference || !lat1 || !lon1 || !ground || !lat2 || !lon2) {
        if (import.unconverted++ == 0)
          import.first_unconverted = k;
        continue;
      }
      double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      LocalFeet(*reference, *lat1, *lon1, x1, y1);
      LocalFeet(*reference, *lat2, *lon2, x2, y2);
      c[2] = Feet(x1);
      c[3] = Feet(y1);
      c[4] = Feet(x2);
      c[5] = Feet(y2);
      c[7] = WriteGeneralSingle(*ground - reference->elevation);
    } else {
      c[2] = GetField(line, 2, ",") + "'";
      c[3] = GetField(line, 3, ",") + "'";
      c[4] = GetField(line, 6, ",") + "'";
      c[5] = GetField(line, 7, ",") + "'";
      c[7] = GetField(line, 4, ",");
    }
    import.rows.push_back(row);
  }
  return import;
}

std::string UnconvertedRowsMessage(const RadarLosImport& import) {
  if (import.unconverted == 0)
    return "";
  return std::to_string(import.unconverted) +
         (import.unconverted == 1 ? " obstacle was" : " obstacles were") +
         " not written: the reference point or the obstacle's latitude, longitude or "
         "elevation is not a number. The first is grid row " +
         std::to_string(import.first_unconverted) + ".";
}

} // namespace tessaly
