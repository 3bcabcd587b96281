#include "views/runway_designator.h"

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"

namespace tessaly {

namespace {

struct GlyphPoint {
  float x, y; // X from the character's top towards its foot, Y across from its left edge
};

struct Glyph {
  char key;
  GlyphPoint seed; // inside the strokes: where a flood fill of the glyph would start
  std::vector<std::vector<GlyphPoint>> polygons;
};

// Outline glyphs about 60 ft long and 20 ft wide. "1" is the narrow one of a two-digit
// number; "!" is the one with a foot across the full cell, used when a one stands alone.
const std::vector<Glyph>& GlyphTable() {
  // clang-format off
  static const std::vector<Glyph> table = {
      {'0', {5, 10},
       {
        {{0, 0}, {0, 20}, {60, 20}, {60, 0}},
        {{10, 5}, {10, 15}, {50, 15}, {50, 5}},
       }},
      {'1', {30, 4.5f},
       {
        {{0, 2}, {0, 7}, {60, 7}, {60, 2}, {10, 2}, {10, 0}, {2, 0}},
       }},
      {'!', {55, 10},
       {
        {{0, 7.5f}, {0, 12.5f}, {50, 12.5f}, {50, 20}, {60, 20}, {60, 0}, {50, 0}, {50, 7.5f},
         {10, 7.5f}, {10, 5.5f}, {2, 5.5f}},
       }},
      {'2', {5, 10},
       {
        {{0, 0}, {0, 20}, {19, 20}, {43, 5}, {50, 5}, {50, 20}, {60, 20}, {60, 0}, {43, 0},
         {19, 15}, {10, 15}, {10, 5}, {16, 5}, {16, 0}},
       }},
      {'3', {5, 10},
       {
        {{0, 0}, {0, 20}, {17, 20}, {24, 13}, {31, 20}, {60, 20}, {60, 0}, {50, 0}, {50, 15},
         {31, 15}, {24, 6}, {15, 15}, {10, 15}, {10, 0}},
       }},
      {'4', {42, 15},
       {
        {{0, 10}, {0, 15}, {37, 5}, {37, 15}, {18, 15}, {18, 20}, {37, 20}, {37, 25}, {47, 25},
         {47, 20}, {60, 20}, {60, 15}, {47, 15}, {47, 0}, {37, 0}},
       }},
      {'5', {5, 10},
       {
        {{0, 0}, {0, 20}, {10, 20}, {10, 5}, {18, 5}, {18, 20}, {60, 20}, {60, 0}, {50, 0},
         {50, 15}, {28, 15}, {28, 0}},
       }},
      {'6', {58, 10},
       {
        {{0, 15}, {7, 15}, {17, 5}, {26, 5}, {26, 20}, {63, 20}, {63, 0}, {13, 0}},
        {{36, 5}, {36, 15}, {50, 15}, {50, 5}},
       }},
      {'7', {5, 10},
       {
        {{0, 0}, {0, 23}, {60, 7}, {60, 2}, {10, 15.3f}, {10, 0}},
       }},
      {'8', {5, 10},
       {
        {{0, 0}, {0, 20}, {22.5f, 20}, {26.5f, 16.5f}, {29.5f, 20}, {60, 20}, {60, 0}, {29.5f, 0},
         {26, 3.5f}, {22.5f, 0}},
        {{10, 5}, {10, 15}, {21, 15}, {21, 5}},
        {{31, 5}, {31, 15}, {50, 15}, {50, 5}},
       }},
      {'9', {5, 10},
       {
        {{0, 0}, {0, 20}, {50, 20}, {63, 5}, {56, 5}, {46, 15}, {37, 15}, {37, 0}},
        {{10, 5}, {10, 15}, {27, 15}, {27, 5}},
       }},
      {'L', {5, 10},
       {
        {{0, 0}, {0, 5}, {50, 5}, {50, 20}, {60, 20}, {60, 0}},
       }},
      {'R', {5, 10},
       {
        {{0, 0}, {0, 20}, {35, 20}, {35, 15}, {60, 20}, {60, 15}, {35, 10}, {35, 5}, {60, 5},
         {60, 0}},
        {{10, 5}, {10, 15}, {25, 15}, {25, 5}},
       }},
      {'C', {55, 10},
       {
        {{0, 0}, {0, 20}, {14, 20}, {14, 15}, {10, 15}, {10, 5}, {50, 5}, {50, 15}, {46, 15},
         {46, 20}, {60, 20}, {60, 0}},
       }},
  };
  // clang-format on
  return table;
}

const Glyph* FindGlyph(char key) {
  for (const Glyph& glyph : GlyphTable())
    if (glyph.key == key)
      return &glyph;
  return nullptr;
}

bool IsSideLetter(char c) { return c == 'L' || c == 'R' || c == 'C'; }

int16_t LayoutCode(std::string_view text) {
  if (!text.empty() && IsSideLetter(text.back())) {
    if (text.substr(0, text.size() - 1) == "11")
      return 5;
    return text.size() == 2 ? 3 : 4;
  }
  if (text == "11")
    return 2;
  return text.size() == 1 ? 0 : 1;
}

// Cell origin of the character at position `index`: a lettered designator has its number
// one row further from the threshold than the letter; a side letter always takes the
// letter's cell, a digit after the second position the second digit's cell.
GlyphPoint CellOrigin(int16_t code, std::size_t index, char c) {
  constexpr float kLetterRowX = -270;
  constexpr float kNumberRowX = -350;
  if (IsSideLetter(c))
    return {kLetterRowX, -10};
  const float row_x = code >= 3 ? kNumberRowX : kLetterRowX;
  switch (code) {
  case 0:
  case 3:
    return {row_x, -10};
  case 2:
  case 5:
    return {row_x, index == 0 ? -18.5f : 11.5f};
  default:
    if (index > 0)
      return {row_x, 7.5f};
    return {row_x, c == '1' ? -12.5f : -27.5f};
  }
}

// Ties to the even number, as a 16-bit whole number.
int16_t RoundToInteger(double value) {
  const double rounded = std::nearbyint(value);
  if (!(std::fabs(rounded) <= 40000.0))
    RaiseRunTimeError(kErrOverflow);
  return CheckedInteger(static_cast<int64_t>(rounded));
}

} // namespace

void GetRunwayDesigPoints(const std::string& strRunwayDesig, RunwayDesigPoints& points) {
  const std::string_view text = std::string_view(strRunwayDesig).substr(0, kMaxDesigChars);
  points.intNumChars = static_cast<int16_t>(text.size());
  points.intFlag = LayoutCode(text);
  int k = 0;
  for (std::size_t c = 0; c < text.size(); ++c) {
    char key = text[c];
    if (key == '1' && (text.size() == 1 || points.intFlag == 3))
      key = '!';
    const Glyph* glyph = FindGlyph(key);
    if (glyph == nullptr)
      continue;
    points.intNumPolys[c] = static_cast<int16_t>(glyph->polygons.size());
    for (std::size_t p = 0; p < glyph->polygons.size(); ++p) {
      points.intPointsPerPoly[c][p] = static_cast<int16_t>(glyph->polygons[p].size());
      for (const GlyphPoint& point : glyph->polygons[p]) {
        points.sngXdes[k] = point.x;
        points.sngYdes[k] = point.y;
        ++k;
      }
    }
    points.sngXPaint[c] = glyph->seed.x;
    points.sngYPaint[c] = glyph->seed.y;
    const GlyphPoint origin = CellOrigin(points.intFlag, c, text[c]);
    points.sngXBias[c] = origin.x;
    points.sngYBias[c] = origin.y;
  }
}

void GetRwyOppEndDesig(std::string& strDes) {
  std::string letter;
  if (strDes.find('L') != std::string::npos)
    letter = "R";
  else if (strDes.find('R') != std::string::npos)
    letter = "L";
  else if (strDes.find('C') != std::string::npos)
    letter = "C";
  std::string number = strDes;
  if (!letter.empty())
    number.pop_back();
  const int16_t n = RoundToInteger(ReadLeadingNumber(number));
  int16_t m = static_cast<int16_t>(CheckedInteger(int64_t{n} + 18) % 36);
  if (m == 0)
    m = 36;
  strDes = std::to_string(m) + letter;
}

std::string RunwayDesignatorText(float heading_deg, const std::string& side_letter) {
  float tens = std::nearbyint(heading_deg / 10.0f);
  // Runway numbers run from 1 to 36: the north end is 36, never 0.
  if (tens == 0)
    tens = 36;
  return WriteGeneralSingle(tens).substr(0, 3) + TrimBlanks(side_letter);
}

} // namespace tessaly
