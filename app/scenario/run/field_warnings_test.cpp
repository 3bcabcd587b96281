/*
 * Follows a warning of uncomputed field from the listing to the user: wrapped lines are joined,
 * warnings covered by a plate's other face are dropped, advice is chosen, and what remains goes
 * into a note and a message. The first tests are tables of cases run on text held in memory, with
 * cards and warnings put together from the pieces in `faces`. The last three go through the disk:
 * they lay out a program folder with `Scratch` and `data`, write a listing by hand, call
 * RecordFieldWarnings, and then check the note or the message built from its result.
 */
#include "scenario/run/field_warnings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/locale_seam.h"

#include "common/text_lines.h"
#include "scenario/run/run_test_support.h"

namespace tessaly {
namespace {

// A warning wraps at no fixed word, so the cases break it after "facing" and after "100.0 %". The
// joint becomes one blank, while the two blanks after "system." stand inside a listing line and
// must survive. The lines around a warning, such as "  PLATE   1" and " TOTAL FIELD", must not
// leak into the joined text.
TEST(FieldWarnings, TheListingsNotCalculatedWarningsInItsWords) {
  struct Case {
    const char* name;
    std::vector<std::string> listing;
    std::vector<std::string> warnings;
  };
  const Case kCases[] = {
      {"a plate facing away",
       {"  PLATE   1", "WARNING! 100.0 % of reflective plate 1 is not facing",
        "the system.  Part or all of the field is not calculated.", " TOTAL FIELD"},
       {"WARNING! 100.0 % of reflective plate 1 is not facing the system.  Part or all of the "
        "field is not calculated."}},
      {"a moving plate, then a plate in part",
       {"WARNING! Reflective plate 3 is not facing the system 100.0 %",
        "of the time.  Part or all of the field is not calculated.",
        "WARNING! 12.5 % of reflective plate 4 is not facing",
        "the system.  Part or all of the field is not calculated."},
       {"WARNING! Reflective plate 3 is not facing the system 100.0 % of the time.  Part or all "
        "of the field is not calculated.",
        "WARNING! 12.5 % of reflective plate 4 is not facing the system.  Part or all of the "
        "field is not calculated."}},
      // A warning that lost nothing of the field is no such warning.
      {"another warning", {"WARNING! Flight path starts below the ground.", "", "END"}, {}},
      {"a clean listing", {"  PLATE   1", " TOTAL FIELD"}, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NotCalculatedWarnings(c.listing), c.warnings);
  }
}

// A plate given both faces is two one-sided cards, the second the first run backwards. One
// face is always turned away; that lost nothing while the other faced the system throughout.
namespace faces {
// The last line holds two corners, (-10030, 400) and (-9970, 400), then base 0, height 60 and tilt
// 0. The number after "f" is the sign code, here 0. The other plate cards below change one or two
// of these values to make or break a pair with this one.
const std::vector<std::string> kFront = {"SP", "    f    0    1    0",
                                         "   -10030.00   400.00  -9970.00   400.00   0.00  60.00  "
                                         "0.00"};
// The corners of kFront swapped, with the same base, height, tilt and sign code: the exact twin.
const std::vector<std::string> kBack = {"SP", "    f    0    1    0",
                                        "    -9970.00   400.00 -10030.00   400.00   0.00  60.00  "
                                        "0.00"};
// The writer rounds each moved card to two decimals: one unit of the last may differ.
const std::vector<std::string> kBackRounded = {"SP", "    f    0    1    0",
                                               "    -9970.01   400.00 -10030.00   399.99   0.00  "
                                               "60.00  0.00"};
// Reversed corners alone do not make a twin: the height is 80 against the front's 60, so part of
// one card has no counterpart in the other.
const std::vector<std::string> kBackTaller = {"SP", "    f    0    1    0",
                                              "    -9970.00   400.00 -10030.00   400.00   0.00  "
                                              "80.00  0.00"};
// Sign code 1 against the front's 0, with the same geometry as kBack, so only the sign code can
// keep the two from pairing.
const std::vector<std::string> kBackSubtracted = {"SP", "    f    1    1    0",
                                                  "    -9970.00   400.00 -10030.00   400.00   "
                                                  "0.00  60.00  0.00"};
const std::vector<std::string> kFrontLeaning = {"SP", "    f    0    1    0",
                                                "   -10030.00   400.00  -9970.00   400.00   0.00  "
                                                "60.00 10.00"};
// The same lean seen from the other side is the opposite tilt.
const std::vector<std::string> kBackLeaning = {"SP", "    f    0    1    0",
                                               "    -9970.00   400.00 -10030.00   400.00   0.00  "
                                               "60.00 -10.00"};
// The tilt stays at 10 where the twin of kFrontLeaning needs -10, so from the same base line the
// two cards lean apart and are different surfaces.
const std::vector<std::string> kBackLeaningAway = {"SP", "    f    0    1    0",
                                                   "    -9970.00   400.00 -10030.00   400.00   "
                                                   "0.00  60.00 10.00"};
// Omitted cards and wires get no plate number.
const std::vector<std::string> kOmitted = {"SP", "    f    2    1    0",
                                           "     0.00  0.00  10.00  0.00  0.00  10.00  0.00"};
// Opens with "SW" instead of "SP", so plate numbering passes over it.
const std::vector<std::string> kWire = {"SW", "    f    0    1",
                                        "     0.00  0.00  10.00  0.00  0.00  10.00  0.10"};

// Gives the warning as NotCalculatedWarnings returns it, already joined into one line. The share
// is text and not a number, so that a case can pass "100,0" as well as "100.0".
std::string Away(int plate, const char* percent) {
  return std::string("WARNING! ") + percent + " % of reflective plate " + std::to_string(plate) +
         " is not facing the system.  Part or all of the field is not calculated.";
}
// In this wording the share follows "system" instead of opening the warning, and the plate is
// named before it, so both orders have to be understood when the plate and its share are read.
std::string AwayWhileMoving(int plate) {
  return "WARNING! Reflective plate " + std::to_string(plate) +
         " is not facing the system 100.0 % of the time.  Part or all of the field is not "
         "calculated.";
}

// Puts the cards between a fixed heading and the "EN" line in the order given, so the place of an
// SP card among the arguments decides its plate number. The second line begins with "loc", which
// makes this a localizer scenario for the advice.
std::vector<std::string> Scenario(std::initializer_list<std::vector<std::string>> cards) {
  std::vector<std::string> lines = {"SY  System Parameters", "    loc    sc    auto    ground",
                                    "SG  0", "CM  tail60.psc   Vertical plate"};
  for (const std::vector<std::string>& card : cards)
    lines.insert(lines.end(), card.begin(), card.end());
  // Ends the input: a card appended after this line no longer counts as a plate.
  lines.push_back("EN  End of Input");
  return lines;
}
} // namespace faces

TEST(FieldWarnings, AFaceTurnedAwayLosesNothingWhileItsOtherFaceFacesTheSystem) {
  using namespace faces;
  // `left` holds the warnings expected to remain, in their order; empty means that the other face
  // covered them all.
  struct Case {
    const char* name;
    std::vector<std::string> scenario;
    std::vector<std::string> warnings;
    std::vector<std::string> left;
  };
  // Numbering is tested from both sides. In {kFront, kOmitted, kWire, kBack} the back face is
  // plate 2, so a warning of plate 2 is covered by plate 1. In {kFront, kOmitted, kBack} it is
  // plate 2 again, so a warning of plate 3 fits no plate and must be kept; counting the omitted
  // card would wrongly drop it.
  const Case kCases[] = {
      {"the back face turned away, the front lit",
       Scenario({kFront, kBack}),
       {Away(2, "100.0")},
       {}},
      {"the front turned away, the back lit", Scenario({kFront, kBack}), {Away(1, "100.0")}, {}},
      {"the twin rounded by the writer", Scenario({kFront, kBackRounded}), {Away(2, "100.0")}, {}},
      {"a moving pair", Scenario({kFront, kBack}), {AwayWhileMoving(2)}, {}},
      {"numbered past an omitted card and a wire",
       Scenario({kFront, kOmitted, kWire, kBack}),
       {Away(2, "100.0")},
       {}},
      {"a leaning plate's other face",
       Scenario({kFrontLeaning, kBackLeaning}),
       {Away(1, "100.0")},
       {}},
      {"a one-sided plate", Scenario({kFront}), {Away(1, "100.0")}, {Away(1, "100.0")}},
      {"a reversed card of another height",
       Scenario({kFront, kBackTaller}),
       {Away(2, "100.0")},
       {Away(2, "100.0")}},
      {"a reversed card that subtracts",
       Scenario({kFront, kBackSubtracted}),
       {Away(2, "100.0")},
       {Away(2, "100.0")}},
      {"a reversed card leaning the other way",
       Scenario({kFrontLeaning, kBackLeaningAway}),
       {Away(2, "100.0")},
       {Away(2, "100.0")}},
      {"the omitted card counted would name another plate",
       Scenario({kFront, kOmitted, kBack}),
       {Away(3, "100.0")},
       {Away(3, "100.0")}},
      // Edge-on to the system neither face is lit: nothing of the plate was computed.
      {"both faces turned away",
       Scenario({kFront, kBack}),
       {Away(1, "100.0"), Away(2, "100.0")},
       {Away(1, "100.0"), Away(2, "100.0")}},
      // Part of each face turned away: what each left out is not known to be covered.
      {"a face turned away in part",
       Scenario({kFront, kBack}),
       {Away(2, "12.5")},
       {Away(2, "12.5")}},
      {"no scenario to read", {}, {Away(2, "100.0")}, {Away(2, "100.0")}},
      {"the twin after the end of the input",
       [] {
         // Scenario has already closed the input with "EN", so the back card lands behind it. The
         // front then counts as one-sided and its warning stays.
         std::vector<std::string> lines = Scenario({kFront});
         lines.insert(lines.end(), kBack.begin(), kBack.end());
         return lines;
       }(),
       {Away(1, "100.0")},
       {Away(1, "100.0")}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WarningsNotCoveredByOtherFaces(c.warnings, c.scenario), c.left);
  }
}

// The library writes the listing, and the program the scenario, with the user locale's
// separator; a scenario from a colleague under the other locale holds points. Each is read the
// same way in both locales.
TEST(FieldWarnings, TheFacesAndSharesReadAlikeInBothLocales) {
  using namespace faces;
  // Takes the card by value, so the shared constants keep their points for the other cases. Only
  // the third line holds decimals: "-10030.00" becomes "-10030,00". The card must have at least
  // three lines.
  const auto with_commas = [](std::vector<std::string> card) {
    std::replace(card[2].begin(), card[2].end(), '.', ',');
    return card;
  };
  struct Case {
    const char* name;
    // The numeric locale in force while the warnings and the scenario are read. It does not settle
    // the separator in the scenario: the third case reads cards with points under the comma
    // locale, beside a listing share of "100,0".
    bool comma_locale;
    std::vector<std::string> scenario;
    std::vector<std::string> warnings;
    std::vector<std::string> left;
  };
  const Case kCases[] = {
      {"point locale", false, Scenario({kFront, kBack}), {Away(2, "100.0")}, {}},
      {"comma locale",
       true,
       Scenario({with_commas(kFront), with_commas(kBack)}),
       {Away(2, "100,0")},
       {}},
      {"comma locale, a point scenario", true, Scenario({kFront, kBack}), {Away(2, "100,0")}, {}},
      {"comma locale, a moving pair",
       true,
       Scenario({with_commas(kFront), with_commas(kBack)}),
       {"WARNING! Reflective plate 2 is not facing the system 100,0 % of the time.  Part or all "
        "of the field is not calculated."},
       {}},
      {"comma locale, a face turned away in part",
       true,
       Scenario({with_commas(kFront), with_commas(kBack)}),
       {Away(2, "12,5")},
       {Away(2, "12,5")}},
      {"comma locale, edge-on",
       true,
       Scenario({with_commas(kFront), with_commas(kBack)}),
       {Away(1, "100,0"), Away(2, "100,0")},
       {Away(1, "100,0"), Away(2, "100,0")}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Must stay alive until the end of the loop body, so that the call below runs under the case's
    // locale.
    ScopedNumericLocale locale(c.comma_locale ? ScopedNumericLocale::Comma()
                                              : ScopedNumericLocale::Point());
    EXPECT_EQ(WarningsNotCoveredByOtherFaces(c.warnings, c.scenario), c.left);
  }
}

// What the message tells the user to do follows from why the field was left out: a one-sided
// plate turned away can be turned or given its other face; a plate with both faces whose faces
// are both turned away stands edge-on, where neither helps.
TEST(FieldWarnings, TheAdviceSaysWhenThePlateStandsEdgeOn) {
  using namespace faces;
  // These are only the openings of the two advices; the wording after them may change without
  // breaking the test.
  const std::string kTurnIt = "Turn the plate to face the system";
  const std::string kEdgeOn = "The plate stands edge-on to the localizer";
  struct Case {
    const char* name;
    std::vector<std::string> scenario;
    std::vector<std::string> warnings;
    // Refers to kTurnIt or kEdgeOn above, which therefore have to outlive the table.
    const std::string& advice;
  };
  // The edge-on advice needs each warning to belong to a pair with both faces wholly away. One
  // 12.5 % share, or one plate outside a pair, brings back the first advice. In the three-plate
  // case kFrontLeaning has kFront's corners but tilt 10, so it is no second twin for kBack and
  // stays one-sided.
  const Case kCases[] = {
      {"a one-sided plate", Scenario({kFront}), {Away(1, "100.0")}, kTurnIt},
      {"both faces turned away",
       Scenario({kFront, kBack}),
       {Away(1, "100.0"), Away(2, "100.0")},
       kEdgeOn},
      {"both faces turned away in a moving group",
       Scenario({kFront, kBack}),
       {AwayWhileMoving(1), AwayWhileMoving(2)},
       kEdgeOn},
      {"one face away in part", Scenario({kFront, kBack}), {Away(2, "12.5")}, kTurnIt},
      {"two unrelated plates turned away",
       Scenario({kFront, kBackTaller}),
       {Away(1, "100.0"), Away(2, "100.0")},
       kTurnIt},
      {"an edge-on pair and a one-sided plate",
       Scenario({kFront, kBack, kFrontLeaning}),
       {Away(1, "100.0"), Away(2, "100.0"), Away(3, "100.0")},
       kTurnIt},
      {"no scenario to read", {}, {Away(1, "100.0"), Away(2, "100.0")}, kTurnIt},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // rfind with position 0 can match only at the start of the text, so a result of 0 means that
    // the advice begins with the expected words.
    EXPECT_EQ(NotComputedAdvice(c.warnings, c.scenario).rfind(c.advice, 0), 0u)
        << NotComputedAdvice(c.warnings, c.scenario);
  }
  std::vector<std::string> glide_slope = Scenario({kFront, kBack});
  // Replaces the line under the "SY" heading. Its first word, "gs" instead of "loc", decides which
  // system the edge-on advice names.
  glide_slope[1] = "    gs    sc    auto    ground";
  EXPECT_EQ(NotComputedAdvice({Away(1, "100.0"), Away(2, "100.0")}, glide_slope)
                .rfind("The plate stands edge-on to the glide slope", 0),
            0u);
}

// The note beside the case follows the latest run: written for a run that warned, removed by
// a run that computed in full, whatever became of the listing in the scratch folder since.
TEST(FieldWarnings, TheNoteBesideTheCaseFollowsItsLatestRun) {
  testing::TestFolder folder;
  // The test folder stands in for the program folder, and listings are looked up in its `Scratch`
  // subfolder.
  std::filesystem::create_directories(folder.path() / "Scratch");
  std::filesystem::create_directories(folder.path() / "data");
  // Only the path is used here and no scenario is written to it. The faces cannot be paired
  // without one, so the warning of plate 1 is kept.
  const std::string scenario = (folder.path() / "data/cs_1.dat").string();
  const std::string plot = (folder.path() / "data/cs_1.PTS").string();
  // The extension is in capitals here and in small letters for the second run below; the listing
  // has to be found either way.
  testing::WriteBytes(folder.path() / "Scratch/cs_1.OUT",
                      "WARNING! 100.0 % of reflective plate 1 is not facing\r\nthe system.  Part "
                      "or all of the field is not calculated.\r\n");
  std::string error;
  const std::vector<std::string> warnings =
      RecordFieldWarnings(folder.path().string(), scenario, error);
  EXPECT_EQ(error, "");
  // Stops the test here if the count is wrong, since warnings[0] is read further down.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(NotComputedNotePath(plot), (folder.path() / "data/cs_1.ncw").string());
  std::filesystem::remove(folder.path() / "Scratch/cs_1.OUT"); // erased after the run
  // The plot path ends in ".PTS" and the note was recorded under the ".dat" path; both lead to the
  // same cs_1.ncw.
  EXPECT_EQ(ReadNotComputedNote(plot), warnings);
  const std::string message = FieldWarningsMessage(scenario, warnings);
  EXPECT_NE(message.find("cs_1.dat"), std::string::npos);
  EXPECT_NE(message.find(warnings[0]), std::string::npos);

  // A second run of the same case, now without warnings: the note of the first run has to go, or
  // the case would still be reported as incomplete.
  testing::WriteBytes(folder.path() / "Scratch/cs_1.out", " TOTAL FIELD\r\n");
  EXPECT_TRUE(RecordFieldWarnings(folder.path().string(), scenario, error).empty());
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "data/cs_1.ncw"));
  EXPECT_TRUE(ReadNotComputedNote(plot).empty());
}

// The run's own scenario says which plates are the two faces of one.
TEST(FieldWarnings, TheNoteLeavesOutAFaceWhoseOtherFaceWasLit) {
  testing::TestFolder folder;
  std::filesystem::create_directories(folder.path() / "Scratch");
  std::filesystem::create_directories(folder.path() / "data");
  const std::string scenario = (folder.path() / "data/cs_2.dat").string();
  // The scenario must be on disk before the recording, which gets only its path. Without it plate
  // 2 would have no known twin and its warning would be kept.
  ASSERT_EQ(WriteTextLines(scenario, faces::Scenario({faces::kFront, faces::kBack})), "");
  testing::WriteBytes(folder.path() / "Scratch/cs_2.out",
                      "WARNING! 100.0 % of reflective plate 2 is not facing\r\nthe system.  Part "
                      "or all of the field is not calculated.\r\n");
  std::string error;
  EXPECT_TRUE(RecordFieldWarnings(folder.path().string(), scenario, error).empty());
  EXPECT_EQ(error, "");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "data/cs_2.ncw"));
}

// The "Field Not Computed in Full" message of a plate with both faces standing edge-on reads
// the case's scenario and says so; it gives no advice that cannot help.
TEST(FieldWarnings, TheMessageOfAnEdgeOnPlateSaysSo) {
  testing::TestFolder folder;
  std::filesystem::create_directories(folder.path() / "Scratch");
  std::filesystem::create_directories(folder.path() / "data");
  const std::string scenario = (folder.path() / "data/cs_3.dat").string();
  ASSERT_EQ(WriteTextLines(scenario, faces::Scenario({faces::kFront, faces::kBack})), "");
  // Two wrapped warnings follow each other directly, so the second "WARNING!" has to begin a new
  // entry instead of being joined to the first.
  testing::WriteBytes(folder.path() / "Scratch/cs_3.out",
                      "WARNING! 100.0 % of reflective plate 1 is not facing\r\nthe system.  Part "
                      "or all of the field is not calculated.\r\nWARNING! 100.0 % of reflective "
                      "plate 2 is not facing\r\nthe system.  Part or all of the field is not "
                      "calculated.\r\n");
  std::string error;
  const std::vector<std::string> warnings =
      RecordFieldWarnings(folder.path().string(), scenario, error);
  // Neither face covers the other when both are wholly turned away, so both warnings must come
  // through.
  ASSERT_EQ(warnings.size(), 2u);
  const std::string message = FieldWarningsMessage(scenario, warnings);
  EXPECT_NE(message.find("The plate stands edge-on to the localizer"), std::string::npos)
      << message;
  EXPECT_EQ(message.find("Turn the plate"), std::string::npos) << message;
  const std::string plot = (folder.path() / "data/cs_3.pts").string();
  // Starting from the plot path, the advice has to find cs_3.dat beside it and come out the same
  // as when the scenario lines are passed in directly.
  EXPECT_EQ(NotComputedAdviceFor(plot, ReadNotComputedNote(plot)),
            NotComputedAdvice(warnings, faces::Scenario({faces::kFront, faces::kBack})));
}

} // namespace
} // namespace tessaly
