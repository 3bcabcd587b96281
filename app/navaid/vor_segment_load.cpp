/*
 * Turns the segment lines of a scenario file into display rows for the grid. The count on the
 * second line drives a loop that splits one line per pass, decides whether it is a fix, and has
 * RowOf convert and format it. Rows are appended as they are read, so a bad line ends the loop
 * with a failure message but leaves the earlier rows in the result.
 */
#include "navaid/vor_segment_load.h"

#include <optional>

#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "navaid/vor_segment_file.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

// Writes without padding decimals, so 3000.0 in the file shows as 3000.
std::string Shortest(double value) { return WriteGeneralSingle(static_cast<float>(value)); }

VorSegmentRow RowOf(const VorSegmentItems& split, bool fix, float sngRangeFactor) {
  const VorSegmentLine& s = split.value;
  const double factor = sngRangeFactor;
  VorSegmentRow row;
  // The flag overrides the stored type, because a marked fix arrives here as type 1 and would
  // otherwise be named orbital.
  switch (fix ? uint8_t{kSegmentFix} : s.test_type) {
  case kSegmentRadial:
    row[0] = "Radial";
    break;
  case kSegmentRnav:
    row[0] = "RNAV";
    break;
  case kSegmentFix:
    row[0] = "Fix";
    break;
  default:
    row[0] = "orbital";
    break;
  }
  row[1] = Shortest(s.start_radial);
  row[2] = FormatWithPattern(s.start_dme * factor, "#####0.00");
  row[3] = Shortest(s.start_altitude);
  row[4] = Shortest(s.end_radial);
  row[5] = FormatWithPattern(s.end_dme * factor, "#####0.00");
  row[6] = Shortest(s.end_altitude);
  // Orbit and fix steps are degrees; every other step a range.
  row[7] = (fix || s.test_type <= kSegmentOrbital)
               ? Shortest(s.step)
               : FormatWithPattern(s.step * factor, "#####0.00");
  return row;
}

} // namespace

VorSegmentLoad LoadVorSegments(const std::filesystem::path& scenario, float sngRangeFactor,
                               int room) {
  VorSegmentLoad load;
  std::error_code error;
  // The error_code overload reports a bad path as false instead of throwing.
  if (scenario.empty() || !std::filesystem::is_regular_file(scenario, error))
    return load;
  const std::optional<std::vector<std::string>> lines = ReadTextLines(scenario);
  if (!lines) {
    load.failure = "The file " + scenario.string() + " cannot be read.";
    return load;
  }
  std::optional<int16_t> count;
  if (lines->size() >= 2) {
    std::string second = (*lines)[1];
    if (const std::optional<double> value =
            TryReadLocaleNumber(TrimBlanks(GetField(second, 1, " "))))
      count = RoundToInteger(*value);
  }
  if (!count) {
    load.no_segments = true;
    return load;
  }
  for (int i = 0; i < *count; ++i) {
    if (i >= room) {
      // Tested before the line is looked at, so the remainder comes from the announced count: with
      // 3 announced and room for 1, i is 1 and 2 are left out.
      load.left_out = *count - i;
      break;
    }
    const std::size_t index = static_cast<std::size_t>(i) + 2;
    const std::string line_no = std::to_string(index + 1);
    if (index >= lines->size()) {
      load.failure = "The file " + scenario.string() + " announces " + std::to_string(*count) +
                     " segments but holds " + std::to_string(lines->size() - 2) + ".";
      return load;
    }
    const std::optional<VorSegmentItems> split = SplitVorSegmentLine((*lines)[index]);
    if (!split) {
      load.failure = "The file " + scenario.string() + ", line " + line_no + ": \"" +
                     (*lines)[index] + "\" is not a segment line.";
      return load;
    }
    // The word counts only on an orbital line; a radial that ends with it stays a radial.
    const bool fix =
        split->value.test_type == kSegmentFix ||
        (split->value.test_type == kSegmentOrbital && EndsWithFixWord(TrimBlanks((*lines)[index])));
    load.rows.push_back(RowOf(*split, fix, sngRangeFactor));
  }
  return load;
}

} // namespace tessaly
