/*
 * Checks the captions that the analysis results are turned into, plus the reading of sum files.
 * Most tests follow one path: fill an AnalysisResult and the settings by hand, pass them to a
 * Write function with a MapPanelLabels, then compare the map's captions with exact strings, spaces
 * included. Captions set beforehand show whether a writer replaces, clears or keeps a label. A
 * numeric locale object is held wherever formatted numbers are compared, because the decimal sign
 * depends on it. The last tests cover files on disk, the message box hook and a small magnitude
 * helper.
 */
#include "plots/analysis_panel_texts.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "plots/analysis_test_support.h"

#include "common/locale_seam.h"
#include "common/platform_hooks.h"
#include "plots/plot_test_files.h"

namespace tessaly {
namespace {

// Each zone has its own numbers, so a writer that mixed up two zones would give a wrong caption.
// Zone 5 also tests rounding: 99.99 becomes "100.0%".
AnalysisResult ZonesResult() {
  AnalysisResult result;
  result.sngAlignment = 15;
  result.sngZone1Dev = 1.04f, result.sngZone1Pct = 10.06f, result.sngZone1Pos = 7.25f;
  result.sngZone2Dev = 3.2f, result.sngZone2Pct = 21.38f, result.sngZone2Pos = 5.1f;
  result.sngZone3Dev = 2.0f, result.sngZone3Pct = 40.0f, result.sngZone3Pos = 1.0f;
  result.sngZone4Dev = 4.0f, result.sngZone4Pct = 80.0f, result.sngZone4Pos = 0.5f;
  result.sngZone5Dev = 5.0f, result.sngZone5Pct = 99.99f, result.sngZone5Pos = 0.1f;
  return result;
}

TEST(AnalysisPanelTextsTest, ZoneTextFollowsTheLocaleAndRoundsThePercentage) {
  {
    // The inner block ends this object's life before the comma locale is set up, so the two never
    // overlap.
    ScopedNumericLocale point(ScopedNumericLocale::Point());
    EXPECT_EQ(ZoneText(3.2f, 21.38f, 5.1f, "nmi"), "3.2uA(21.4%) @5.1nmi");
    EXPECT_EQ(ZoneText(-3.2f, 0.99f, 5.1f, ""), "-3.2uA(1.0%) @5.1");
    // 99.96 % of a tolerance is not shown as 99.9 %; the position keeps three decimals.
    EXPECT_EQ(ZoneText(0.05f, 99.96f, 1.3575f, "nmi"), "0.1uA(100.0%) @1.358nmi");
  }
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  EXPECT_EQ(ZoneText(3.2f, 21.38f, 5.1f, "nmi"), "3,2uA(21,4%) @5,1nmi");
}

// Unit 3 has no text; later tests rely on this to get positions without a unit. Trace 4's axis is
// left unset here and is still expected to count as axis 1.
TEST(AnalysisPanelTextsTest, UnitTextAndAnalysisSlot) {
  EXPECT_EQ(AnalysisUnitText(0), "ft");
  EXPECT_EQ(AnalysisUnitText(1), "m");
  EXPECT_EQ(AnalysisUnitText(2), "nmi");
  EXPECT_EQ(AnalysisUnitText(3), "");
  EXPECT_EQ(AnalysisUnitText(4), "km");
  PlotSettings plot;
  plot.bytTraceAxis[1] = 0;
  plot.bytTraceAxis[2] = 2;
  plot.bytTraceAxis[3] = 2;
  EXPECT_EQ(AnalysisSlot(plot, 1), 1);
  EXPECT_EQ(AnalysisSlot(plot, 2), 2);
  EXPECT_EQ(AnalysisSlot(plot, 3), 3);
  EXPECT_EQ(TraceAxisOf(plot, 3), 2); // the list of trace 3 judges it on its own axis
  EXPECT_EQ(TraceAxisOf(plot, 4), 1);
}

// One row of the table below. The captions are compared exactly after the call, so "old" stands
// for a label that the writer must not touch.
struct ApproachCase {
  const char* name;
  uint8_t navaid, category;
  bool icao;
  std::map<std::string, std::string> expected; // "" for a label left as it was ("old")
};

TEST(AnalysisPanelTextsTest, ApproachTextsByNavaidAndCategory) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  // Both strings come from ZonesResult: deviation 4.0, 80.0 % and position 0.5 for zone 4, and the
  // rounded 99.99 % for zone 5.
  const std::string z4 = "4.0uA(80.0%) @0.5nmi", z5 = "5.0uA(100.0%) @0.1nmi";
  const std::vector<ApproachCase> cases{
      {"localizer cat I", 0, 1, false, {{"lblZone4", "old"}, {"lblZone5", "old"}}},
      {"localizer cat II", 0, 2, false, {{"lblZone4", z4}, {"lblZone5", "n/a"}}},
      {"localizer cat III", 0, 3, false, {{"lblZone4", z4}, {"lblZone5", z5}}},
      {"ICAO cat II", 0, 2, true, {{"lblZone4", "old"}, {"lblZone5", "old"}}},
      {"offset cat III", 4, 3, false, {{"lblZone4", "old"}, {"lblZone5", "old"}}},
      {"glide slope", 1, 3, false, {{"lblZone4", "n/a"}, {"lblZone5", "n/a"}}},
  };
  for (const ApproachCase& c : cases) {
    SCOPED_TRACE(c.name);
    SharedState state;
    state.udtScenario.NavaidType = c.navaid;
    state.udtRunSettings.bytAnalysisCat = c.category;
    // Bit 128 selects the ICAO rules. With it, the category II row expects both labels untouched,
    // where the same row without it expects zone 4 filled and zone 5 "n/a".
    state.udtIterSettings.bytAnalysisOptions = c.icao ? 128 : 0;
    state.udtPlotSettings.bytXUnits = 2;
    state.udtPlotSettings.dblTraceCrsWidth[1] = 0.7;
    testing::MapPanelLabels panel;
    // Zone 3 starts as "n/a" although the result holds numbers for it. The check further down
    // expects "n/a" to survive, so the writer has to read a caption before it replaces it.
    panel.captions = {{"lblZone4", "old"}, {"lblZone5", "old"}, {"lblZone3", "n/a"}};
    WriteApproachTexts(panel, ZonesResult(), state, "Pass");
    EXPECT_EQ(panel.captions["lbl95"], "Pass");
    EXPECT_EQ(panel.captions["lblZone2"], "3.2uA(21.4%) @5.1nmi");
    EXPECT_EQ(panel.captions["lblZone3"], "n/a");
    for (const auto& [label, text] : c.expected)
      EXPECT_EQ(panel.captions[label], text) << label;
    // Navaid 1 shows an angle with the current in brackets, the others the current alone. The
    // degree sign is the single byte B0; a hex escape takes in every hex digit after it, so the
    // character that follows must not be one.
    EXPECT_EQ(panel.captions["lblAngle"], c.navaid == 1 ? "3.07\xB0(15.0uA)" : "15.0uA");
  }
}

// With flag 2 set, the alignment caption comes from dblAlignBias[5] and not from the result's 15.
// The value -4.25 is exact in binary and must become -4.3, so halves round away from zero.
TEST(AnalysisPanelTextsTest, RemovedBiasesShowTheBiasAsAlignment) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  SharedState state;
  state.udtPlotSettings.bytPlotFlags = 2;
  state.udtPlotSettings.dblAlignBias[5] = -4.25;
  state.udtPlotSettings.bytXUnits = 3;
  testing::MapPanelLabels panel;
  WriteApproachTexts(panel, ZonesResult(), state, "Fail");
  EXPECT_EQ(panel.captions["lblAngle"], "-4.3uA");
  EXPECT_EQ(panel.captions["lblZone2"], "3.2uA(21.4%) @5.1");
}

TEST(AnalysisPanelTextsTest, VorQuadrantTextsFillEveryRowAndTheTotal) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  VorQuadrants quadrants;
  // Only quadrants 1 and 3 are filled. The other two keep their default state and must read "n/a"
  // rather than show zeros.
  quadrants[1] = {true, 0.054f, {-0.32f, 34}, {0.126f, 61.5f}};
  quadrants[3] = {true, -1.0f, {0.5f, 200}, {1.0f, 190}};
  AnalysisResult result;
  result.sngVorAlign = -1.25f;
  testing::MapPanelLabels panel;
  WriteVorQuadrantTexts(panel, quadrants, result);
  EXPECT_EQ(panel.captions["lblQuad1"], "-0.3\xB0 @34.0\xB0");
  EXPECT_EQ(panel.captions["lblScallop1"], panel.captions["lblQuad1"]);
  EXPECT_EQ(panel.captions["lblAlign1"], "0.05\xB0");
  EXPECT_EQ(panel.captions["lblBend1"], "0.13\xB0 @61.5\xB0");
  EXPECT_EQ(panel.captions["lblAlign3"], "-1.00\xB0");
  for (const char* label : {"lblQuad2", "lblAlign2", "lblBend2", "lblQuad4", "lblBend4"})
    EXPECT_EQ(panel.captions[label], "n/a") << label;
  // The orbit writer runs on the same result, so that the total row can be compared with the
  // orbit's own alignment caption.
  WriteVorOrbitTexts(panel, result);
  EXPECT_EQ(panel.captions["lblAlign"], panel.captions["lblOrbitAlign"]);
}

TEST(AnalysisPanelTextsTest, VorOrbitAndRadialTexts) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  AnalysisResult result;
  result.sngVorAlign = -1.25f;
  result.sngVorOrbitRS = 1.5f, result.sngVorOrbitRSAt = 45;
  result.sngVorRadialRS = -1.5f, result.sngVorRadialRSAt = 12.25f;
  result.sngVorBend = -0.7f, result.sngVorBendAt = 90;
  testing::MapPanelLabels panel;
  WriteVorOrbitTexts(panel, result);
  // The percentages are shares of a limit: 1.25 at 50 %, 1.5 at 50 % and 0.7 at 20 % fit limits of
  // 2.5, 3 and 3.5 degrees. Orbit captions keep the sign in the percentage and show no decimals;
  // the radial ones below drop the sign and show one decimal.
  EXPECT_EQ(panel.captions["lblOrbitAlign"], "-1.25\xB0  (-50%)");
  EXPECT_EQ(panel.captions["lblOrbitRS"], "1.5\xB0 (50%) at bearing 45.0\xB0");
  EXPECT_EQ(panel.captions["lblOrbitBend"], "-0.70\xB0  (-20% at 90.0\xB0 )");
  WriteVorRadialTexts(panel, result, "nmi");
  EXPECT_EQ(panel.captions["lblRadialStruct"], "-1.5\xB0(50.0%) at 12.3nmi ");
  EXPECT_EQ(panel.captions["lblRadialAlign"], "-1.25 \xB0(50.0%)");
  EXPECT_EQ(panel.captions["lblRadialBend"], "-0.70 \xB0(20.0%) at 90.0nmi");
  WriteVorRadialTexts(panel, result, AnalysisUnitText(3));
  EXPECT_EQ(panel.captions["lblRadialBend"], "-0.70 \xB0(20.0%) at 90.0");
}

// Stretches of flight that were not computed went into the verdicts as a clean bearing error:
// the title over the verdicts says so wherever the verdicts take them in. An orbit averages
// and looks for its bend over every sample; a radial judges its analysis range only.
TEST(AnalysisPanelTextsTest, VorTitleSaysWhenTheVerdictsTakeInStretchesNotComputed) {
  struct Case {
    const char* name;
    bool radial;
    std::vector<XRange> not_computed;
    bool restricted; // to 2 .. 5 (nmi)
    const char* title;
  };
  const Case cases[] = {
      {"orbit computed in full", false, {}, false, "Orbital Flight"},
      {"orbit", false, {{284, 360}}, false, "Orbital Flight: part not computed"},
      {"orbit, stretch outside the restriction",
       false,
       {{6, 8}},
       true,
       "Orbital Flight: part not computed"},
      {"radial", true, {{0.5f, 1.5f}}, false, "Radial  Flight: part not computed"},
      {"radial, stretch outside the restriction", true, {{6, 8}}, true, "Radial  Flight"},
      {"radial, stretch reaching into the restriction",
       true,
       {{4.5f, 8}},
       true,
       "Radial  Flight: part not computed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SharedState state;
    // Bit 32 switches the restriction on; the two bounds are set in every case but count only with
    // it. So the radial stretch 0.5 to 1.5 is reported without the bit, though it lies outside 2
    // to 5, and 4.5 to 8 is reported with it because it overlaps 4.5 to 5.
    state.udtIterSettings.bytAnalysisOptions = c.restricted ? 32 : 0;
    state.udtIterSettings.dblRestrictNear = 2;
    state.udtIterSettings.dblRestrictFar = 5;
    testing::MapPanelLabels panel;
    WriteVorFlightTitle(panel, c.radial,
                        VorVerdictsTakeInNotComputed(c.not_computed, c.radial, state));
    EXPECT_EQ(panel.captions[c.radial ? "lblRadTitle" : "lblOrbitTitle"], c.title);
  }
}

TEST(AnalysisPanelTextsTest, LevelRunAndLocalizerOrbitTextsClearThePanelFirst) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  AnalysisResult result;
  result.sngAvgPathAngle = 3.004f, result.sngWidth = 0.7f, result.sngSymmetry = 51.25f;
  result.sngStructure = 1.5f;
  result.sngClr90 = 1000, result.sngClr90At = 35;
  result.sngClr150 = 7.4f, result.sngClr150At = -12.25f;
  testing::MapPanelLabels panel;
  // One label that the writer must clear and one that it must leave alone, which shows how far the
  // clearing reaches.
  panel.captions["lblZone1"] = "stale";
  panel.captions["lblQuad1"] = "kept";
  WriteLevelRunTexts(panel, result);
  EXPECT_EQ(panel.captions["lblZone1"], "");
  EXPECT_EQ(panel.captions["lblQuad1"], "kept");
  EXPECT_EQ(panel.captions["lblAngle"], "3.00");
  EXPECT_EQ(panel.captions["lblWidth"], "0.70");
  EXPECT_EQ(panel.captions["lblSymmetry"], "51.25");
  EXPECT_EQ(panel.captions["lblStructure"], "1.50\xB0");
  WriteLocalizerOrbitTexts(panel, result);
  // The level run wrote this label a moment ago; the orbit writer has to empty it, or the old
  // value would stand among the orbit's results.
  EXPECT_EQ(panel.captions["lblStructure"], "");
  EXPECT_EQ(panel.captions["lbl90HzCLR"], "1000uA @35.0\xB0");
  // Clearances are whole numbers of at least two digits, so 7.4 becomes "07".
  EXPECT_EQ(panel.captions["lbl150HzCLR"], "07uA @-12.3\xB0");
}

TEST(AnalysisPanelTextsTest, SumFileStatisticsAndClipboardText) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  testing::ScratchFolder folder;
  const std::string bytes = testing::TestDataBytes("analysis_sum_run.pts");
  std::string comma_bytes = bytes;
  // Turns every decimal point into a comma. Both files must give the same statistics while the
  // point locale is in force, so reading may not depend on the current decimal sign.
  std::replace(comma_bytes.begin(), comma_bytes.end(), '.', ',');
  const std::string path = folder.Write("flip_Sum.pts", bytes);
  EXPECT_EQ(SumFileOf(folder.Path().string() + "/flip_Sum.dat"), path);
  for (const std::string& file : {path, folder.Write("comma_Sum.pts", comma_bytes)}) {
    SCOPED_TRACE(file);
    const SumStatistics statistics = ReadSumFile(file);
    EXPECT_FLOAT_EQ(statistics.sngMean, 1.25f);
    EXPECT_FLOAT_EQ(statistics.sngSD, 0.5f);
    EXPECT_FLOAT_EQ(statistics.sngMax, 2.0f);
    EXPECT_EQ(SumStatisticsClipboardText(statistics), "1.25\t0.5\t2.0");
  }
}

TEST(AnalysisPanelTextsTest, UnreadableSumFileShowsTheMessageAndMarksTheStatistics) {
  testing::ScratchFolder folder;
  std::vector<std::string> messages;
  // The hook is global and the replacement holds a reference to the local messages, so the saved
  // one must be put back before this test ends.
  const auto saved = Platform().ShowMessageBox;
  Platform().ShowMessageBox = [&](const std::string& text, const std::string&, MessageBoxIcon) {
    messages.push_back(text);
  };
  const std::string short_file = folder.Write("short_Sum.pts", "line 1\r\n 9 points 3\r\n");
  // A missing file and one that stops after two lines must behave alike: one message each and the
  // unreadable mark in all three fields.
  for (const std::string& path : {folder.Path().string() + "/missing_Sum.pts", short_file}) {
    const SumStatistics statistics = ReadSumFile(path);
    EXPECT_EQ(statistics.sngMean, kUnreadableSum);
    EXPECT_EQ(statistics.sngMax, kUnreadableSum);
    EXPECT_EQ(statistics.sngSD, kUnreadableSum);
  }
  Platform().ShowMessageBox = saved;
  EXPECT_EQ(messages, std::vector<std::string>(2, kSumFileError));
}

TEST(AnalysisPanelTextsTest, LargestMagnitude) {
  // The sign is dropped: -4 wins over 3 and gives 4.
  EXPECT_EQ(LargestMagnitude(1, -4, 3, 2), 4);
  EXPECT_EQ(LargestMagnitude(0, 0, 0, -0.5f), 0.5f);
}

} // namespace
} // namespace tessaly
