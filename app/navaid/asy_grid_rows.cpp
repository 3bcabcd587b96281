/*
 * Turns a parsed element list into the cell texts of the course grid and, when the file has one,
 * the clearance grid. BlockRows does the same work for either block, told by a member pointer
 * which feed to read. It scales by the block's largest CSB amplitude, and a block with elements
 * but no positive amplitude makes the conversion return a reason instead of rows.
 */
#include "navaid/asy_grid_rows.h"

#include <algorithm>

#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/units.h"

namespace tessaly {
namespace {

// The SBO phase in the editor's reference.
double EditorSboPhase(double file_phase_deg) {
  // The match is exact: just -90, 0 and 90 are turned, and 45 passes unchanged.
  if (file_phase_deg == -90)
    return 180;
  if (file_phase_deg == 0)
    return 90;
  if (file_phase_deg == 90)
    return 0;
  return file_phase_deg;
}

// The largest CSB amplitude of a block; only positive amplitudes count.
double LargestCsb(const std::vector<AsyElement>& elements, AsyFeed AsyElement::*feed) {
  double largest = 0;
  for (const AsyElement& element : elements)
    largest = std::max(largest, (element.*feed).csb_amplitude);
  return largest;
}

std::optional<std::vector<ArrayElementFields>> BlockRows(const std::vector<AsyElement>& elements,
                                                         AsyFeed AsyElement::*feed,
                                                         double feet_to_working) {
  const double largest = LargestCsb(elements, feed);
  std::vector<ArrayElementFields> rows;
  // Tested before the amplitude, as an empty list also has a largest of 0 yet is a valid block
  // without rows.
  if (elements.empty())
    return rows;
  if (largest <= 0)
    return std::nullopt;
  // On the centre line at height 0, written in the locale's form so that Save reads it.
  const std::string zero = FormatWithPattern(0, "0.00");
  for (const AsyElement& element : elements) {
    const AsyFeed& current = element.*feed;
    // SBO is divided by the largest CSB too, which keeps the ratio between the two: 0.25 with a
    // largest CSB of 0.5 gives 0.50.
    rows.push_back(
        {TrimBlanks(WriteGeneralNumber(element.number)), "L", zero,
         FormatWithPattern(element.position_m * kFeetPerMetre * feet_to_working, "###0.00"), zero,
         FormatWithPattern(current.csb_amplitude / largest, "####0.00"),
         FormatWithPattern(current.csb_phase_deg, "####0.0"),
         FormatWithPattern(current.sbo_amplitude / largest, "####0.00"),
         FormatWithPattern(EditorSboPhase(current.sbo_phase_deg), "####0.0")});
  }
  return rows;
}

} // namespace

std::variant<AsyGridRows, std::string> AsyToGridRows(const AsyFile& file, double feet_to_working) {
  AsyGridRows rows;
  rows.description = file.description;
  rows.clearance_width = FormatWithPattern(file.clearance_width_deg, "###0.00");
  auto course = BlockRows(file.elements, &AsyElement::course, feet_to_working);
  if (!course)
    return std::string("no course CSB amplitude is above 0");
  rows.course = std::move(*course);
  // Without clearance columns the parser leaves these amplitudes at 0 and BlockRows would refuse
  // them, so the block stays unset.
  if (file.has_clearance) {
    rows.clearance = BlockRows(file.elements, &AsyElement::clearance, feet_to_working);
    if (!rows.clearance)
      return std::string("no clearance CSB amplitude is above 0");
  }
  return rows;
}

} // namespace tessaly
