/*
 * Checks the shared records: the index ranges of their tables, the padding and cutting of fixed
 * texts, what a reset clears or keeps, and the limits of a name catalogue. Apart from the first
 * test, which looks at the program's own instance, the tests build their own objects and so do not
 * depend on each other's values.
 */
#include "common/shared_state.h"

#include <gtest/gtest.h>

#include <string>

#include "common/run_time_error.h"

namespace tessaly {
namespace {

// The state bits are those of an untouched instance, so this holds only while nothing earlier in
// the process has changed or reset Shared().
TEST(SharedState, TheProgramOwnsOneInstance) {
  EXPECT_EQ(&Shared(), &Shared());
  EXPECT_EQ(Shared().lngStateBits, kStateShowAllScatterers);
}

// Each table is written at the edge of its range and then one step outside it. Course elements run
// from 0 to 49 and array elements from 0 to 100, while trace switches accept 4 but not 0.
TEST(SharedState, TablesKeepTheProgramsIndexRanges) {
  SharedState state;
  state.udtScenario.CourseElemZ[0] = 1;
  state.udtScenario.CourseElemZ[49] = 2; // fifty elements fill the table
  EXPECT_THROW(state.udtScenario.CourseElemZ[50] = 3, RunTimeError);
  state.udtAntennaArray[0].ElemX[100] = 4; // arrays accept up to 101 elements
  EXPECT_THROW(state.udtAntennaArray[0].ElemX[101] = 5, RunTimeError);
  state.udtPlotSettings.bytTraceOn[4] = 1;
  EXPECT_THROW(state.udtPlotSettings.bytTraceOn[0] = 1, RunTimeError);
  state.udtPlotSettings.strLegend[5] = "Other trace";
  // Keeps the error state of the three expected throws from reaching later tests.
  ProgramError().Clear();
}

// The delimiters hold five characters, so "," is stored with four blanks. The runway holds four,
// so "09L-extra" keeps "09L-". A text never set trims to an empty string.
TEST(SharedState, FixedTextsArePaddedAndCut) {
  IterSettings settings;
  settings.strSecondaryDelimiter = ",";
  EXPECT_EQ(settings.strSecondaryDelimiter.Padded(), ",    ");
  EXPECT_EQ(settings.strSecondaryDelimiter.Trimmed(), ",");
  settings.strPrimaryDelimiter = "/\\";
  EXPECT_EQ(settings.strPrimaryDelimiter.Padded(), "/\\   ");
  PlotSettings plot;
  plot.strPlotRunway = "09L-extra";
  EXPECT_EQ(plot.strPlotRunway.Padded(), "09L-");
  EXPECT_EQ(plot.strPlotTitle1.Trimmed(), "");
}

// Every value checked after the reset is first given something other than its reset value, so a
// field the reset missed would show. The decimal mode, for example, is set to 0 because it must
// return to -1.
TEST(SharedState, ResetClearsTheScenarioButKeepsProgramPathsAndCatalogues) {
  SharedState state;
  state.udtScenario.NavaidType = kNavaidGlideSlope;
  state.udtScenario.ArrayName = "CAPT_EFF";
  state.udtRunSettings.dblFeetPerUnit = 1;
  state.udtIterSettings.bytErrorFlag = 1;
  state.udtPlotSettings.bytTraceCount = 3;
  state.udtAnalysisResult.sngBearingError[2] = 1.5f;
  state.udtAnalysisResult.sngZone3Pct = 80;
  state.udtPlotSettings.dblAlignBias[0] = 2.5;
  state.udtPlotSettings.lngVorPoints = 40;
  state.strOtherFileDir = "/data/flights";
  state.udtAntennaArray[1].ElementCount = 2;
  state.strAppPath = "/opt/sarovan";
  state.strScatDir = "/opt/sarovan/para";
  state.strConverterExe = "/opt/lfcu";
  state.strCurrentDatFile = "/data/x.dat";
  state.strOverlayFile = "/data/x.ovr";
  state.strDataDir = "/data";
  state.lngStateBits = kStateComputing | kStateShowToolTips;
  state.intDecimalMode = 0;
  state.bytArrayGridIndex = 3;
  state.lngValidateFromMenu = 1;
  AppendCatalogueName(state.strLocArrayList, state.bytLocArrayCount, "LPD-14");
  ScenarioSession& session = state.udtSession;
  session.bytFirstActivation = 1;
  session.bytPlotAfterActivation = 1;
  session.bytFileBeingOpened = 1;
  session.bytScenarioChanged = 1;
  session.bytScenarioFlags = kScenarioFromNoFile;
  session.bytPrevRunType = 4;

  ResetSharedRecords(state);

  EXPECT_EQ(state.udtScenario.NavaidType, 0);
  EXPECT_EQ(state.udtScenario.ArrayName, "");
  EXPECT_EQ(state.udtRunSettings.dblFeetPerUnit, 0);
  EXPECT_EQ(state.udtIterSettings.bytErrorFlag, 0);
  EXPECT_EQ(state.udtPlotSettings.bytTraceCount, 0);
  EXPECT_EQ(state.udtAnalysisResult.sngBearingError[2], 0);
  EXPECT_EQ(state.udtAnalysisResult.sngZone3Pct, 0);
  EXPECT_EQ(state.udtPlotSettings.dblAlignBias[0], 0);
  EXPECT_EQ(state.udtPlotSettings.lngVorPoints, 0);
  EXPECT_EQ(state.strCurrentDatFile, "");
  EXPECT_EQ(state.strOverlayFile, "");
  EXPECT_EQ(state.strDataDir, "");
  // Zero, not the initial kStateShowAllScatterers: a reset does not restore the state of a new
  // instance here.
  EXPECT_EQ(state.lngStateBits, 0);
  EXPECT_EQ(state.intDecimalMode, -1);
  EXPECT_EQ(state.bytArrayGridIndex, 0);
  EXPECT_EQ(state.lngValidateFromMenu, 0);
  EXPECT_EQ(session.bytScenarioFlags, 0);
  EXPECT_EQ(session.bytPrevRunType, 0) << "the next scales start from the new run type";

  // From here on come the values that must survive: the program's paths, the Other-file folder, a
  // catalogue with its count, and the antenna arrays.
  EXPECT_EQ(state.strAppPath, "/opt/sarovan");
  EXPECT_EQ(state.strScatDir, "/opt/sarovan/para");
  EXPECT_EQ(state.strConverterExe, "/opt/lfcu");
  EXPECT_EQ(state.strOtherFileDir, "/data/flights");
  EXPECT_EQ(state.bytLocArrayCount, 1);
  EXPECT_EQ(state.strLocArrayList[1].Trimmed(), "LPD-14");
  EXPECT_EQ(state.udtAntennaArray[1].ElementCount, 2);
  // The window's start-up has happened and the change state is the caller's to settle.
  EXPECT_EQ(session.bytFirstActivation, 1);
  EXPECT_EQ(session.bytPlotAfterActivation, 1);
  EXPECT_EQ(session.bytFileBeingOpened, 1);
  EXPECT_EQ(session.bytScenarioChanged, 1);
}

// Ten of the 60 names find no room. Entry 50 must still be ARRAY_50, which shows that the surplus
// names do not overwrite the last one. The longer name has 24 characters and loses its final
// "NAME".
TEST(NameCatalogue, HoldsFiftyNamesOfTwentyCharacters) {
  NameCatalogue catalogue;
  uint8_t count = 0;
  for (int i = 1; i <= 60; ++i)
    AppendCatalogueName(catalogue, count, "ARRAY_" + std::to_string(i));
  EXPECT_EQ(count, 50);
  EXPECT_EQ(catalogue[50].Trimmed(), "ARRAY_50");
  EXPECT_FALSE(AppendCatalogueName(catalogue, count, "ONE_MORE"));

  NameCatalogue names;
  uint8_t name_count = 0;
  AppendCatalogueName(names, name_count, "A_VERY_LONG_ELEMENT_NAME");
  EXPECT_EQ(names[1].Padded(), "A_VERY_LONG_ELEMENT_");
}

// A stored 0 is read as case 1, while a stored 7 is used as it is.
TEST(IterSettings, AStoredStartOfZeroMeansTheFirstCase) {
  IterSettings settings;
  EXPECT_EQ(IterationStartCase(settings), 1);
  settings.lngItStartNumber = 7;
  EXPECT_EQ(IterationStartCase(settings), 7);
}

} // namespace
} // namespace tessaly
