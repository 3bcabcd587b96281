/*
 * Checks laid-out designator points against known positions in feet, and the designator texts
 * derived from an opposite end or a heading. For the glyphs, a designator is laid out into a fresh
 * record and one helper walks the shared point sequence to measure a single character on the
 * runway. The remaining tests compare strings, with edge cases at rounding ties, side letters and
 * the 16-bit limit.
 */
#include "views/runway_designator.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "common/run_time_error.h"

namespace tessaly {
namespace {

struct CharacterExtent {
  float x_min = 1e9f, x_max = -1e9f, y_min = 1e9f, y_max = -1e9f;
  int points = 0;
};

// Where character c stands on the runway, in feet from the threshold and the centre line.
CharacterExtent ExtentOf(const RunwayDesigPoints& points, int c) {
  // All characters share one point sequence, so the points of the earlier characters are skipped
  // first: in 27L the 2 has 14 points and the 7 has 6, so the L begins at index 20.
  int k = 0;
  for (int before = 0; before < c; ++before)
    for (int p = 0; p < points.intNumPolys[before]; ++p)
      k += points.intPointsPerPoly[before][p];
  CharacterExtent extent;
  for (int p = 0; p < points.intNumPolys[c]; ++p)
    for (int n = 0; n < points.intPointsPerPoly[c][p]; ++n, ++k) {
      const float x = points.sngXBias[c] + points.sngXdes[k];
      const float y = points.sngYBias[c] + points.sngYdes[k];
      extent.x_min = std::min(extent.x_min, x);
      extent.x_max = std::max(extent.x_max, x);
      extent.y_min = std::min(extent.y_min, y);
      extent.y_max = std::max(extent.y_max, y);
      ++extent.points;
    }
  // A character without glyph has no polygons, so it comes back with 0 points and the starting
  // bounds, minimum above maximum.
  return extent;
}

struct GlyphCase {
  const char* designator;
  int16_t code;
  int character;
  float x_min, x_max, y_min, y_max;
};

// A side letter takes the cell from -270 to -210 and moves the number 80 ft further on: the 9
// spans -270 to -207 alone but -350 to -287 in 9R.
TEST(RunwayDesignatorGlyphs, CharactersStandInTheirLayoutCells) {
  const GlyphCase cases[] = {
      {"27L", 4, 0, -350, -290, -27.5f, -7.5f},
      {"27L", 4, 1, -350, -290, 7.5f, 30.5f},
      {"27L", 4, 2, -270, -210, -10, 10},
      {"9R", 3, 0, -350, -287, -10, 10},
      {"9R", 3, 1, -270, -210, -10, 10},
      {"8", 0, 0, -270, -210, -10, 10},
      {"9", 0, 0, -270, -207, -10, 10},
      {"1", 0, 0, -270, -210, -10, 10}, // the footed one across the full cell
      {"1L", 3, 0, -350, -290, -10, 10},
      {"1L", 3, 1, -270, -210, -10, 10},
      {"11", 2, 0, -270, -210, -18.5f, -11.5f},
      {"11", 2, 1, -270, -210, 11.5f, 18.5f},
      {"11C", 5, 0, -350, -290, -18.5f, -11.5f},
      {"11C", 5, 2, -270, -210, -10, 10},
      {"10", 1, 0, -270, -210, -12.5f, -5.5f},
      {"10", 1, 1, -270, -210, 7.5f, 27.5f},
      {"36", 1, 1, -270, -207, 7.5f, 27.5f},
      {"4C", 3, 0, -350, -290, -10, 15},
      {"L", 4, 0, -270, -210, -10, 10}, // a lone letter keeps the letter's cell
  };
  for (const GlyphCase& c : cases) {
    SCOPED_TRACE(std::string(c.designator) + " character " + std::to_string(c.character));
    RunwayDesigPoints points;
    GetRunwayDesigPoints(c.designator, points);
    EXPECT_EQ(points.intFlag, c.code);
    const CharacterExtent extent = ExtentOf(points, c.character);
    EXPECT_FLOAT_EQ(extent.x_min, c.x_min);
    EXPECT_FLOAT_EQ(extent.x_max, c.x_max);
    EXPECT_FLOAT_EQ(extent.y_min, c.y_min);
    EXPECT_FLOAT_EQ(extent.y_max, c.y_max);
  }
}

TEST(RunwayDesignatorGlyphs, LoneOneUsesTheFootedGlyphAndItsSeed) {
  RunwayDesigPoints lone;
  GetRunwayDesigPoints("1", lone);
  EXPECT_EQ(lone.intPointsPerPoly[0][0], 11);
  EXPECT_FLOAT_EQ(lone.sngXPaint[0], 55);
  RunwayDesigPoints narrow;
  GetRunwayDesigPoints("12", narrow);
  EXPECT_EQ(narrow.intPointsPerPoly[0][0], 7);
  EXPECT_FLOAT_EQ(narrow.sngYPaint[0], 4.5f);
}

// Thirteen keys give ten digits and three letters; the narrow one is the fourteenth glyph.
TEST(RunwayDesignatorGlyphs, TableHoldsFourteenGlyphsOf161Points) {
  int total = 0;
  for (const char* key : {"0", "2", "3", "4", "5", "6", "7", "8", "9", "L", "R", "C", "1"}) {
    RunwayDesigPoints points;
    GetRunwayDesigPoints(key, points);
    total += ExtentOf(points, 0).points;
  }
  RunwayDesigPoints narrow_one;
  // The trailing space makes the designator two characters long, which selects the narrow one;
  // just character 0 is measured.
  GetRunwayDesigPoints("1 ", narrow_one);
  total += ExtentOf(narrow_one, 0).points;
  EXPECT_EQ(total, 161);
}

// The lower-case l counts as a character but has no glyph, so the layout is that of a plain
// two-digit number, code 1.
TEST(RunwayDesignatorGlyphs, CharactersWithoutGlyphAddNothing) {
  RunwayDesigPoints points;
  GetRunwayDesigPoints("27l", points);
  EXPECT_EQ(points.intNumChars, 3);
  EXPECT_EQ(points.intFlag, 1);
  EXPECT_EQ(points.intNumPolys[2], 0);
  EXPECT_EQ(ExtentOf(points, 1).points, 6);

  RunwayDesigPoints empty;
  GetRunwayDesigPoints("", empty);
  EXPECT_EQ(empty.intNumChars, 0);
  EXPECT_EQ(empty.intFlag, 1);
}

TEST(RunwayDesignatorGlyphs, OnlyTheFirstThreeCharactersAreLaidOut) {
  RunwayDesigPoints points;
  GetRunwayDesigPoints("27LR", points);
  EXPECT_EQ(points.intNumChars, 3);
  EXPECT_EQ(points.intFlag, 4);
  EXPECT_FLOAT_EQ(ExtentOf(points, 2).x_min, -270);
}

// A fraction is rounded to a whole number, a tie to even, before the half turn of 18: 4.5 becomes
// 4 and gives 22, 13.5 becomes 14 and gives 32. 32749 + 18 = 32767 still fits 16 bits, and taking
// off whole turns of 36 leaves 7.
TEST(RunwayDesignatorOpposite, NumberTurnsByHalfACircleAndSidesSwap) {
  const std::pair<const char*, const char*> cases[] = {
      {"18", "36"},  {"36", "18"}, {"0", "18"},   {"09", "27"},   {"C", "18C"},   {"L", "18R"},
      {"", "18"},    {"27l", "9"}, {"4.5", "22"}, {"13.5", "32"}, {"27L", "9R"},  {"9R", "27L"},
      {"1L", "19R"}, {"11", "29"}, {"10", "28"},  {"8", "26"},    {"-30", "-12"}, {"32749", "7"},
  };
  for (const auto& [designator, opposite] : cases) {
    std::string text = designator;
    GetRwyOppEndDesig(text);
    EXPECT_EQ(text, opposite) << designator;
  }
}

// 32750 + 18 = 32768 is the first sum past the 16-bit maximum of 32767.
TEST(RunwayDesignatorOpposite, NumberBeyondSixteenBitsOverflows) {
  for (const char* designator : {"32750", "40000", "99999"}) {
    std::string text = designator;
    try {
      GetRwyOppEndDesig(text);
      ADD_FAILURE() << designator << " gave " << text;
    } catch (const RunTimeError& error) {
      EXPECT_EQ(error.Number(), kErrOverflow) << designator;
    }
  }
}

// Ties show the even rule: 265 is 26.5 tens and gives 26, 275 is 27.5 and gives 28. Spaces round
// the letter are dropped, while LR is kept whole.
TEST(RunwayDesignatorText, HeadingInTensOfDegreesWithTheSideLetter) {
  struct Case {
    float heading_deg;
    const char* letter;
    const char* designator;
  };
  const Case cases[] = {
      {3, "", "36"},      {0, "", "36"},       {356, "", "36"},     {265, "", "26"},
      {275, "", "28"},    {270, "L", "27L"},   {270, " C ", "27C"}, {94.9f, "R", "9R"},
      {99999, "", "100"}, {270, "LR", "27LR"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RunwayDesignatorText(c.heading_deg, c.letter), c.designator) << c.heading_deg;
}

} // namespace
} // namespace tessaly
