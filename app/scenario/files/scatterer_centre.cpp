/*
 * Measures the plan extent of a scatterer file and works out where its reference points lie.
 * GetScattererCenter offers the repair, lets MeasureScattererFile walk the lines through CardLines
 * and widen the extents point by point, and copies the result out only on success. The remaining
 * functions pick a reference point of an extent, turn it about the file's origin and choose the
 * table text that writes the same origin back.
 */
#include "scenario/files/scatterer_centre.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "common/angles.h"
#include "common/geometry.h"
#include "common/number_text.h"
#include "common/platform_hooks.h"
#include "common/run_time_error.h"
#include "common/scat_file_repair.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "common/units.h"

namespace tessaly {
namespace {

constexpr double kMissingFileCentre = 99999;

// Hands out the lines in order. next_ is both the index of the coming line and the number, from 1,
// of the line last handed out, which the error texts name. Number must therefore be called on a
// line before the next one is taken.
class CardLines {
public:
  CardLines(std::vector<std::string> lines, std::string name)
      : lines_(std::move(lines)), name_(std::move(name)) {}
  bool AtEnd() const { return next_ >= lines_.size(); }
  std::string Next() {
    if (AtEnd())
      throw std::runtime_error(name_ + " ends inside a card after line " + std::to_string(next_));
    return lines_[next_++];
  }
  double Number(std::string line, int index) const {
    const std::string item = GetField(line, index, " ");
    if (const std::optional<double> number = ReadPointOrLocaleNumber(item))
      return *number;
    throw std::runtime_error(name_ + " line " + std::to_string(next_) + ": '" + item +
                             "' is not a number");
  }

private:
  std::vector<std::string> lines_;
  std::string name_;
  std::size_t next_ = 0;
};

// The centre takes any letter but f, m and i as wavelengths, as the site plan always has.
double CardUnitFeet(const std::string& letter, float navaid_frequency_mhz) {
  return CardUnitFeetOf(letter, navaid_frequency_mhz)
      .value_or(WavelengthFeet(navaid_frequency_mhz));
}

// The start values lie far outside in the opposite sense, so the first point sets both the maxima
// and the minima.
void Widen(ScattererExtents& extents, float x, float y) {
  extents.x_max = std::max(extents.x_max, x);
  extents.x_min = std::min(extents.x_min, x);
  extents.y_max = std::max(extents.y_max, y);
  extents.y_min = std::min(extents.y_min, y);
}

bool EndsWithSeparator(const std::string& path) {
  return !path.empty() && (path.back() == '/' || path.back() == '\\');
}

} // namespace

double WavelengthFeet(float navaid_frequency_mhz) {
  // MHz becomes Hz before the division: 110 MHz gives about 8.94 ft.
  return kFeetPerSecondOfLight / (1e6 * static_cast<double>(navaid_frequency_mhz));
}

std::optional<double> CardUnitFeetOf(const std::string& letter, float navaid_frequency_mhz) {
  const std::string lower = LowerCase1252(letter);
  if (lower == "f")
    return 1.0;
  if (lower == "m")
    return kFeetPerMetre;
  if (lower == "i")
    return 1.0 / 12;
  if (lower == "w")
    return WavelengthFeet(navaid_frequency_mhz);
  return std::nullopt;
}

std::string MeasureScattererFile(const std::filesystem::path& path, const ScenarioRecord& scenario,
                                 ScattererExtents& extents) {
  extents = ScattererExtents{};
  std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  if (!lines)
    return path.string() + " cannot be opened";
  const std::string name = path.filename().string();
  if (lines->empty())
    return name + " is empty: it holds not even its header line";
  // CardLines throws when a card is cut short or an item is not a number; the catch below turns
  // that into the returned text. The extents then hold just the points read before the failure.
  try {
    CardLines cards(std::move(*lines), name);
    cards.Next(); // the header
    while (!cards.AtEnd()) {
      std::string line = cards.Next();
      const std::string word = GetField(line, 1, " ");
      if (word == "SP" || word == "SW") {
        std::string units_line = cards.Next();
        const double k = CardUnitFeet(GetField(units_line, 1, " "), scenario.NavaidFrequencyMHz);
        const std::string values = cards.Next();
        // The first four values are two end points as x, y, x, y. They are scaled in double
        // precision and narrowed to float last.
        Widen(extents, static_cast<float>(cards.Number(values, 1) * k),
              static_cast<float>(cards.Number(values, 2) * k));
        Widen(extents, static_cast<float>(cards.Number(values, 3) * k),
              static_cast<float>(cards.Number(values, 4) * k));
      } else if (scenario.NavaidType == kNavaidVor) {
        // In a VOR scenario any other line begins a two-line record. The azimuth runs from +Y
        // toward +X, so sine gives x: range 1000 at 90 degrees lies at x = 1000, y near 0. In
        // other scenarios such a line is passed over alone.
        const std::string values = cards.Next();
        const double range_ft = cards.Number(values, 1);
        const double azimuth_rad = cards.Number(values, 2) * kDegToRad;
        Widen(extents, static_cast<float>(range_ft * std::sin(azimuth_rad)),
              static_cast<float>(range_ft * std::cos(azimuth_rad)));
      }
    }
  } catch (const std::runtime_error& failure) {
    return failure.what();
  }
  return {};
}

PlanPoint ReferencePointOf(int reference_code, const PlanExtent& extent) {
  // Places count from 0, row by row: code 2 gives place 0, code 8 place 3 (x_min, y_centre) and
  // code 18 place 8. Place 4 is the centre, which codes outside 2 to 18 take too.
  const int place = reference_code >= 2 && reference_code <= 18 ? reference_code / 2 - 1 : 4;
  const double xs[] = {extent.x_min, extent.x_centre, extent.x_max};
  const double ys[] = {extent.y_max, extent.y_centre, extent.y_min};
  return {xs[place % 3], ys[place / 3]};
}

PlanPoint TurnedReferenceOffset(const PlanPoint& reference, double rotation_deg) {
  const double distance = std::sqrt(reference.x * reference.x + reference.y * reference.y);
  const double bearing_deg = AngleOfDelta(reference.y, reference.x) * kRadToDeg;
  // The angle is added to the bearing and the distance kept, so a point 10 ft along +Y turned by
  // 90 degrees lands 10 ft along +X.
  const double turned_rad = (bearing_deg + rotation_deg) * kDegToRad;
  return {distance * std::sin(turned_rad), distance * std::cos(turned_rad)};
}

double OriginOfShownOffset(double shown_ft, double offset_ft) { return shown_ft - offset_ft; }

std::string ReferenceOffsetCell(float shown, double origin_ft, double offset_ft,
                                double feet_per_unit) {
  constexpr std::string_view kCell = "#####0.00";   // the table's offsets
  constexpr std::string_view kOrigin = "#####0.00"; // the file's origins
  const std::string nearest = FormatWithPattern(shown, kCell);
  if (!std::isfinite(shown) || !std::isfinite(offset_ft))
    return nearest;
  const std::string wanted = FormatWithPattern(origin_ft, kOrigin);
  try {
    // Compares formatted texts, not numbers, because the origin has to match only to the
    // hundredth: cell 112.35 less an offset of 12.3456 ft is 100.0044, which still writes 100.00.
    const auto writes_back = [&](const std::string& cell) {
      const double shown_ft = ReadLocaleNumber(cell) * feet_per_unit;
      return FormatWithPattern(OriginOfShownOffset(shown_ft, offset_ft), kOrigin) == wanted;
    };
    if (writes_back(nearest))
      return nearest;
    const double value = ReadLocaleNumber(nearest);
    for (const double hundredth : {-0.01, 0.01}) {
      const std::string cell = FormatWithPattern(value + hundredth, kCell);
      if (writes_back(cell))
        return cell;
    }
  } catch (const RunTimeError&) {
    // An error while formatting or reading a cell only ends the search; its record is cleared and
    // the nearest cell stands.
    ProgramError().Clear();
  }
  return nearest;
}

void GetScattererCenter(const std::string& strFile, double& dblX0, double& dblY0, double& dblXmaxIt,
                        double& dblXminIt, double& dblYmaxIt, double& dblYminIt,
                        const ScenarioRecord& scenario) {
  // With an error code the check doesn't throw on a file system error, and such a path counts as
  // missing.
  std::error_code ignored;
  if (EndsWithSeparator(strFile) || !std::filesystem::is_regular_file(strFile, ignored)) {
    dblX0 = kMissingFileCentre;
    return;
  }
  // The repair can rewrite the file, so it must come before the measuring.
  RepairScatFile(strFile);
  ScattererExtents extents;
  const std::string failure = MeasureScattererFile(strFile, scenario, extents);
  if (!failure.empty()) {
    ShowPlatformMessageBox("'" + failure + "' in GetScattererCenter");
    return;
  }
  // Without cards this gives 9999999 + (-19999998) / 2 = 0, while the extents keep their start
  // values.
  dblX0 = extents.CentreX();
  dblY0 = extents.CentreY();
  dblXmaxIt = extents.x_max;
  dblXminIt = extents.x_min;
  dblYmaxIt = extents.y_max;
  dblYminIt = extents.y_min;
}

} // namespace tessaly
