/*
 * Checks the typing rules and the help sentences by calling their functions directly, with no
 * window and no Qt application. The rules get what they need from the test: IterationIncrement
 * reads its texts through ReadPlain, and DownTarget and UpTarget ask a lambda over a set of
 * unusable fields. Tables of cases go through one loop, and each failure prints the row's inputs.
 * No state is shared between the tests, so they can run in any order.
 */
#include "panel/panel_typing_rules.h"

#include <set>

#include <gtest/gtest.h>

#include "common/records_scenario.h"
#include "services/quick_help.h"

namespace tessaly {
namespace {

// std::stod stops at the first character it cannot use, so "5x" would read as 5; comparing the
// used length with the whole text turns it away. An empty text or "x" makes stod throw, and that
// also comes back as nothing.
std::optional<double> ReadPlain(const std::string& text) {
  try {
    std::size_t used = 0;
    const double value = std::stod(text, &used);
    if (used != text.size())
      return std::nullopt;
    return value;
  } catch (...) {
    return std::nullopt;
  }
}

// The navaid kind takes part in the rule: '5' reaches field 3 for a VOR but not for a localizer.
// Control characters are judged too, with backspace passing in field 4 and Enter refused in legend
// 26.
TEST(PanelTypingRules, CharactersByFieldGroup) {
  struct Case {
    int field;
    uint8_t navaid;
    char code;
    bool passes;
  } cases[] = {
      {4, kNavaidLocalizer, '7', true},  {4, kNavaidLocalizer, 'a', false},
      {4, kNavaidLocalizer, ',', true},  {4, kNavaidLocalizer, '/', true},
      {4, kNavaidLocalizer, '+', false}, {4, kNavaidLocalizer, '\b', true},
      {3, kNavaidLocalizer, '5', false}, {3, kNavaidVor, '5', true},
      {0, kNavaidLocalizer, 'F', false}, {27, kNavaidLocalizer, 'F', true},
      {15, kNavaidVor, 'x', true},       {26, kNavaidLocalizer, '\r', false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PassesCharacterRule(c.field, c.navaid, c.code), c.passes)
        << c.field << " '" << c.code << "'";
}

// The typed sign does not count, only the way from start to stop: 10 to 0 with "2" gives -2, and 0
// to 5 with "-3" gives 3. An empty increment counts as 1 in that direction. Equal start and stop
// give nothing with failed_text still -1, which differs from an unreadable text, where the index
// names the culprit.
TEST(PanelTypingRules, IterationIncrement) {
  struct Case {
    const char* start;
    const char* stop;
    const char* increment;
    std::optional<double> expected;
    int failed;
  } cases[] = {
      {"10", "0", "2", -2.0, -1},       {"0", "0", "7", std::nullopt, -1},
      {"0", "5", "", 1.0, -1},          {"5", "0", "0", -1.0, -1},
      {"0", "5", "-3", 3.0, -1},        {"x", "5", "1", std::nullopt, 0},
      {"0", "y", "1", std::nullopt, 1}, {"0", "5", "z", std::nullopt, 2},
  };
  for (const Case& c : cases) {
    const IncrementResult result = IterationIncrement(c.start, c.stop, c.increment, ReadPlain);
    EXPECT_EQ(result.increment, c.expected) << c.start << " " << c.stop << " " << c.increment;
    EXPECT_EQ(result.failed_text, c.failed);
  }
}

TEST(PanelTypingRules, ArrowTargets) {
  // The lambda below holds this set by reference, so each later erase or assignment changes its
  // answers without a new lambda.
  std::set<int> unusable = {25, 31, 41, 43, 44, 45};
  auto usable = [&](int i) { return unusable.count(i) == 0; };
  EXPECT_EQ(DownTarget(40, kNavaidLocalizer, usable), 42);
  // Field 41 is usable from here on, yet Down from 40 still leads to 42: the jump is a rule of its
  // own and not just the skipping of an unusable field.
  unusable.erase(41);
  EXPECT_EQ(DownTarget(40, kNavaidLocalizer, usable), 42);
  for (int from : {41, 42, 45, 49})
    EXPECT_EQ(DownTarget(from, kNavaidLocalizer, usable), 0) << from;
  // Field 25 is in the set, so a glide slope goes from 24 on to 26, while for a VOR the focus
  // stays on 24.
  EXPECT_EQ(DownTarget(24, kNavaidGlideSlope, usable), 26);
  EXPECT_EQ(DownTarget(24, kNavaidVor, usable), std::nullopt);
  EXPECT_EQ(DownTarget(30, kNavaidLocalizer, usable), 32);
  EXPECT_EQ(UpTarget(0, usable), std::nullopt);
  EXPECT_EQ(UpTarget(32, usable), 30);
  // An enabled but hidden field is passed over going up as going down.
  unusable = {2};
  EXPECT_EQ(UpTarget(3, usable), 1);
  // With every field above 3 unusable the search upwards runs out, and the answer is nothing
  // rather than field 0.
  unusable = {0, 1, 2};
  EXPECT_EQ(UpTarget(3, usable), std::nullopt);
}

// The size of the rotation counts, not its sign: exactly 3 is still "OFS", and -3.5 is "LDA".
// Without an offset there is no label, even at 10 degrees.
TEST(PanelTypingRules, OffsetLocalizerLabel) {
  EXPECT_EQ(OffsetLocalizerLabel(kNavaidLocalizer, 0, 10), std::nullopt);
  EXPECT_EQ(OffsetLocalizerLabel(kNavaidLocalizer, 100, 3), "OFS");
  EXPECT_EQ(OffsetLocalizerLabel(kNavaidOffsetLocalizer, 100, -3.5), "LDA");
  EXPECT_EQ(OffsetLocalizerLabel(kNavaidGlideSlope, 100, 10), std::nullopt);
}

// An empty pattern has two meanings here: field 7 of a VOR is converted as a length instead, and
// legend 27 is kept as typed.
TEST(PanelTypingRules, DisplayPatterns) {
  EXPECT_EQ(DisplayPattern(7, kNavaidLocalizer), "##0.00");
  EXPECT_EQ(DisplayPattern(7, kNavaidVor), "");
  EXPECT_EQ(DisplayPattern(36, kNavaidVor), "###0.0#");
  EXPECT_EQ(DisplayPattern(40, kNavaidVor), "##0.0#");
  EXPECT_EQ(DisplayPattern(42, kNavaidVor), "##0.00");
  EXPECT_EQ(DisplayPattern(18, kNavaidVor), "####0.00");
  EXPECT_EQ(DisplayPattern(27, kNavaidVor), "");
  EXPECT_TRUE(ConvertsAsLength(3, kNavaidTacan));
  EXPECT_FALSE(ConvertsAsLength(3, kNavaidLocalizer));
}

TEST(QuickHelp, SentencesByKeyAndKind) {
  struct Case {
    uint8_t navaid;
    int index;
    int panel;
    const char* sentence; // nullptr: the line keeps what it shows
  } cases[] = {
      {kNavaidGlideSlope, 4, 1, " Enter array setback from threshold (+ = towards stop end)"},
      {kNavaidLocalizer, 4, 1, " Enter array setback from stop end (- = towards threshold)"},
      {kNavaidOffsetLocalizer, 4, 1, " Enter array setback from stop end (- = towards threshold)"},
      {kNavaidVor, 0, 1, " Press [Space] to toggle Localizer / Glideslope / VOR/ TACAN"},
      {kNavaidTacan, 0, 1, " Press [Space] to toggle Localizer / Glideslope / VOR / TACAN"},
      {kNavaidVor, 8, 1, " Enter the radius of the VOR counterpoise "},
      {kNavaidTacan, 5, 1, " Enter the height of the TACAN antenna above the ground"},
      {kNavaidVor, 17, 1, " Enter start of E change relative to current scatterer location"},
      {kNavaidLocalizer, 22, 1, " Enter start of X change relative to current scatterer location"},
      {kNavaidLocalizer, 15, 1, nullptr},
      {kNavaidLocalizer, 27, 1, nullptr},
      {kNavaidVor, 49, 1, nullptr},
      {kNavaidTacan, 8, 2, nullptr},
      {kNavaidTacan, 7, 2, " Enter the angle to rotate the whole scatterer (CW is positive)"},
      {kNavaidVor, 2, 2,
       " IP or VP = Plate scatterer, IW or VW = Wire scatterer, VC = Cylinder scatterer"},
      {kNavaidLocalizer, 9, 2, nullptr},
      {kNavaidLocalizer, 1, 3, nullptr},
      {7, 1, 1, nullptr},
  };
  // EXPECT_STREQ compares characters, whereas EXPECT_EQ on two char pointers would compare
  // addresses; that is why only the null rows use EXPECT_EQ.
  for (const Case& c : cases) {
    const char* got = QuickHelpSentence(c.navaid, c.index, c.panel);
    if (c.sentence == nullptr)
      EXPECT_EQ(got, nullptr) << int(c.navaid) << " " << c.index << " " << c.panel;
    else
      EXPECT_STREQ(got, c.sentence) << int(c.navaid) << " " << c.index << " " << c.panel;
  }
  // "Expand Plot" shows what trace field 26 shows.
  EXPECT_STREQ(QuickHelpSentence(kNavaidVor, 26, 1),
               " Click 'Expand Plot' button to return to Normal View");
}

// Walks kinds 0 to 4 over fields 0 to 49 of both panels and skips those without a sentence. An
// empty sentence would fail as well, since its first character is the terminator.
TEST(QuickHelp, EveryFieldAndColumnHasALeadingBlank) {
  for (uint8_t navaid = 0; navaid <= 4; ++navaid)
    for (int panel : {1, 2})
      for (int index = 0; index <= 49; ++index)
        if (const char* sentence = QuickHelpSentence(navaid, index, panel)) {
          EXPECT_EQ(sentence[0], ' ') << int(navaid) << " " << panel << " " << index;
        }
}

// Tool tips have wordings of their own: some lack the leading blank of the quick help, while the
// glide slope's setback keeps it. Where there is no tip, an empty text comes back and not a null
// pointer.
TEST(PanelToolTips, WordingByKind) {
  EXPECT_EQ(PanelFieldToolTip(kNavaidVor, 6),
            "Enter the height of the VOR  antenna above the counterpoise");
  EXPECT_EQ(PanelFieldToolTip(kNavaidTacan, 2), "Press [Space] to cycle TACAN array choices");
  EXPECT_EQ(PanelFieldToolTip(kNavaidGlideSlope, 4),
            " Enter array setback from threshold (+ = towards stop end)");
  EXPECT_EQ(PanelFieldToolTip(kNavaidTacan, 8), "Enter the radius of the VOR counterpoise ");
  EXPECT_EQ(PanelFieldToolTip(kNavaidLocalizer, 0),
            "Press [Space] to toggle Localizer / Glideslope / VOR");
  EXPECT_EQ(PanelFieldToolTip(kNavaidVor, 16),
            "Enter start of N change relative to current scatterer location");
  EXPECT_EQ(PanelFieldToolTip(kNavaidLocalizer, 30), "");
}

} // namespace
} // namespace tessaly
