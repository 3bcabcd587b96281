/*
 * Condenses one flag per point into runs of consecutive point numbers, and prints such runs under
 * a warning for each report.
 */
#include "hidden_points.h"

namespace orvest {

std::vector<PointStretch> hidden_stretches(const std::vector<unsigned char>& hidden) {
  std::vector<PointStretch> stretches;
  for (std::size_t p = 0; p < hidden.size(); ++p) {
    if (hidden[p] == 0)
      continue;
    const int number = static_cast<int>(p) + 1;
    // Flags 1 0 0 1 1 give {1, 1} and {4, 5}: point 4 opens a stretch because the last one ended
    // at 1, and point 5 extends it.
    if (!stretches.empty() && stretches.back().last == number - 1)
      stretches.back().last = number;
    else
      stretches.push_back({number, number});
  }
  return stretches;
}

void write_hidden_point_warnings(TextFile& listing, const std::vector<HiddenPointReport>& reports) {
  for (const HiddenPointReport& report : reports) {
    // A report without points shows 0 % instead of dividing by zero; 154 of 361 prints as 42.7.
    const double percent =
        report.point_count > 0 ? report.hidden_count * 100.0 / report.point_count : 0.0;
    listing.print("WARNING! %1.1f %% of reflective %s %1d is not facing\n", percent,
                  report.scatterer_word, report.scatterer_number);
    listing.print("the system on segment %1d.  Part or all of the field is not calculated.\n",
                  report.segment_number);
    for (const PointStretch& stretch : report.stretches)
      listing.print("   Points %1d to %1d\n", stretch.first, stretch.last);
  }
}

} // namespace orvest
