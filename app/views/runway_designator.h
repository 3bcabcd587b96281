// The painted runway designators: the outline glyphs of the numbers and side letters, how a
// designator is laid out on the runway surface, and the designator of the opposite end.
// Sizes are feet in the runway frame: threshold at x = 0, stop end at x = -(length), y to
// the right of an aircraft landing at the threshold.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tessaly {

// A designator holds at most a two-digit number and its side letter; further characters
// are not painted.
constexpr int kMaxDesigChars = 3;
constexpr int kMaxDesigPolys = 20;
constexpr int kMaxDesigPoints = 200;

// Where the characters of one designator stand: per character its polygons, the cell
// origin on the runway and the glyph's flood-fill seed; the glyph points of all characters
// run in one sequence (character 1's polygons in order, then character 2's). Entries of a
// character without glyph keep what they held.
struct RunwayDesigPoints {
  int16_t intNumChars = 0;
  std::array<int16_t, kMaxDesigChars> intNumPolys{};
  std::array<std::array<int16_t, kMaxDesigPolys>, kMaxDesigChars> intPointsPerPoly{};
  std::array<float, kMaxDesigPoints> sngXdes{}, sngYdes{};
  std::array<float, kMaxDesigChars> sngXBias{}, sngYBias{};
  std::array<float, kMaxDesigChars> sngXPaint{}, sngYPaint{};
  int16_t intFlag = 0; // layout code 0 to 5
};

// Lays out the designator's first three characters.
void GetRunwayDesigPoints(const std::string& strRunwayDesig, RunwayDesigPoints& points);

// Replaces the designator by that of the opposite end (27L gives 9R, 0 gives 18); an
// opposite number beyond 16 bits raises the overflow error.
void GetRwyOppEndDesig(std::string& strDes);

// The threshold end's designator from the heading and the side letter: the heading in
// tens of degrees, a tie to the even number; a heading that rounds to 0 is runway 36.
std::string RunwayDesignatorText(float heading_deg, const std::string& side_letter);

} // namespace tessaly
