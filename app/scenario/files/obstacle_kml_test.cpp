/*
 * Compares the KML made from an obstacle list with what a map viewer must receive, or checks the
 * message when a line is refused. A stored list is converted whole and matched with a stored
 * document, while ComposeLine sends single lines through the same function to probe one field at a
 * time. A result is either a document or a failure with empty bytes, so the tests check ok()
 * before they look at the bytes.
 */
#include "scenario/files/obstacle_kml.h"

#include <optional>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "scenario/scenario_test_support.h"

namespace tessaly {
namespace {

using scenario_test::MatchesFixture;
using scenario_test::Testdata;

std::vector<std::string> Obstacles() {
  return ReadTextLines(Testdata("file_obstacles.csv")).value();
}

// One obstacle line after the three headings; the document or its failure.
ComposedFile ComposeLine(const std::string& line) {
  return ComposeObstacleKml({"h1", "h2", "h3", line}, "list.csv");
}

TEST(ObstacleKml, ListBecomesPlacemarksInPointAndCommaLocales) {
  // Tower A: 25 15 0 and 121 30 36 with a height; Crane: negative degrees, -0 30 0 and an
  // empty height; Mast: 0 30 0 and a degree sign in its name.
  for (const auto& locale : {ScopedNumericLocale::Point(), ScopedNumericLocale::Comma()}) {
    SCOPED_TRACE(locale.DecimalSeparator);
    // The locale holds until the end of this pass. Both passes compare with the same fixture, so a
    // decimal comma reaching the output would fail the second one.
    const ScopedNumericLocale scoped(locale);
    const ComposedFile kml = ComposeObstacleKml(Obstacles(), "file_obstacles.csv");
    ASSERT_TRUE(kml.ok()) << kml.failure;
    EXPECT_TRUE(MatchesFixture(kml.bytes, "file_obstacles.kml"));
  }
}

TEST(ObstacleKml, DegreesSignAndMagnitude) {
  struct Case {
    const char* latitude;
    const char* expected;
  };
  // The sign belongs to the whole angle: -25 15 0 is -(25 + 15/60) = -25.25, not -24.75. In -0 30
  // 0 it must come from the text, since the number -0 does not compare below zero. The last case
  // gives 25 + 15/60 + 36/3600 = 25.26 in spite of blanks and a plus sign.
  constexpr Case kCases[] = {
      {"0,30,0", "0.5000000000000"},
      {"-0,30,0", "-0.5000000000000"},
      {"-25,15,0", "-25.2500000000000"},
      {" +25 , 15 , 36", "25.2600000000000"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.latitude);
    const ComposedFile kml = ComposeLine(std::string("P,") + c.latitude + ",1,0,0,0,x,y,z,T,w,S,1");
    ASSERT_TRUE(kml.ok()) << kml.failure;
    // KML puts longitude first, so the fixed 1 0 0 stands before the latitude under test.
    EXPECT_NE(kml.bytes.find("<coordinates>1.0000000000000," + std::string(c.expected) +
                             ",0</coordinates>"),
              std::string::npos)
        << kml.bytes;
  }
}

TEST(ObstacleKml, BadLinesNameTheLineAndGiveNoDocument) {
  struct Case {
    const char* line;
    const char* reason;
  };
  // Thirteen fields are enough because the height, field 14, may be empty.
  constexpr Case kCases[] = {
      {"Short,25,15,0,121,30,36,10,x,y,T", "the line has 11 fields, 13 are needed"},
      {"Bad,25,1x5,0,121,30,36,10,x,y,T,w,S,1", "'1x5' is not a number"},
      // A KML reader refuses a document holding these; the list's line is named instead.
      {"Inf,25,15,0,inf,30,36,10,x,y,T,w,S,1", "'inf' is not a number"},
      {"NaN,25,15,nan,121,30,36,10,x,y,T,w,S,1", "'nan' is not a number"},
      {"Ctl,25,15,0,121,30,36,10,x,y,T\x01x,w,S,1",
       "'T\x01x' holds the control character 1, which a KML document cannot carry"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    const ComposedFile kml = ComposeLine(c.line);
    EXPECT_EQ(kml.failure, std::string("list.csv line 4: ") + c.reason + "\n" + c.line);
    EXPECT_EQ(kml.bytes, "");
  }
  EXPECT_EQ(ComposeObstacleKml({"only heading"}, "list.csv").failure,
            "list.csv ends within its 3 heading lines.");
}

} // namespace
} // namespace tessaly
