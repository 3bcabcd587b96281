/*
 * Checks the finished title texts for both numeric locales, both array catalogues, the
 * critical-area mode and the cases that stop early. Each test builds a state with Localizer and a
 * four-row table with Grid, changes what it needs, calls AutoPlotTitle and compares the trimmed
 * titles. The locale is fixed first in every test, since it decides both the separator and how the
 * grid's numbers are read and written.
 */
#include "common/auto_plot_title.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

// Rows: 0 header, 1 unused scatterer, 2 the first one in use, 3 the empty entry row.
GridTexts Grid(const char* angle, const char* x, const char* y, const char* use_row2 = "X",
               const char* use_row3 = "") {
  // The blanks around Hangar are there to show that the name is trimmed, and the unmarked row
  // above it that the search passes over unused scatterers.
  return {
      {"", "Use", "Code", "Name", "Desc", "X", "Y", "Z", "Angle"},
      {"", "", "IP", "Unused", "", "0", "0", "0", "0"},
      {"", use_row2, "IP", " Hangar ", "", x, y, "0", angle},
      {"", use_row3, "", "", "", "", "", "", ""},
  };
}

SharedState Localizer() {
  SharedState state;
  // Entry 2 differs between the two catalogues, so a lookup in the wrong one shows in title 2. The
  // old titles serve as sentinels: a test that still finds them knows that nothing was written.
  state.udtScenario.NavaidType = kNavaidLocalizer;
  state.udtScenario.ArrayCode = 2;
  state.udtScenario.CourseWidthDeg = 5;
  state.udtScenario.ClrCrsSeparation = 8.125;
  state.strLocArrayList[2] = "LPD 14";
  state.strGsArrayList[2] = "Capture effect";
  state.udtPlotSettings.strPlotTitle1 = "old 1";
  state.udtPlotSettings.strPlotTitle2 = "old 2";
  return state;
}

TEST(AutoPlotTitle, NamesTheFirstScattererInUseAndTheArray) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  SharedState state = Localizer();
  AutoPlotTitle(state, Grid("12.5", "100", "-250.25"), false);
  EXPECT_EQ(state.udtPlotSettings.strPlotTitle1.Trimmed(), "Hangar(12.50),100.00,-250.25");
  // 8.125 is exact in binary, so the expected 8.13 shows that a half is rounded up here and not to
  // the even digit, which would give 8.12.
  EXPECT_EQ(state.udtPlotSettings.strPlotTitle2.Trimmed(), "LPD 14,Wid:5.00,CLR/CRS:8.13");
  EXPECT_EQ(state.udtPlotSettings.strPlotTitle1.Padded().size(), 101u);
}

TEST(AutoPlotTitle, UsesTwoBlanksAsSeparatorUnderACommaLocale) {
  ScopedNumericLocale locale(ScopedNumericLocale::Comma());
  SharedState state = Localizer();
  // The cell texts carry decimal commas too, because they are read by the same locale that formats
  // the titles.
  AutoPlotTitle(state, Grid("12,5", "100", "-250,25"), false);
  EXPECT_EQ(state.udtPlotSettings.strPlotTitle1.Trimmed(), "Hangar(12,50)  100,00  -250,25");
  EXPECT_EQ(state.udtPlotSettings.strPlotTitle2.Trimmed(), "LPD 14  Wid:5,00  CLR/CRS:8,13");
}

TEST(AutoPlotTitle, GlideSlopeTakesItsOwnCatalogueAndNoClearanceSeparation) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  SharedState state = Localizer();
  state.udtScenario.NavaidType = kNavaidGlideSlope;
  AutoPlotTitle(state, Grid("0", "1", "2"), false);
  EXPECT_EQ(state.udtPlotSettings.strPlotTitle2.Trimmed(), "Capture effect,Wid:5.00");
}

TEST(AutoPlotTitle, WithTheCriticalAreaWindowShownNamesOnlyTheScatterer) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  SharedState state = Localizer();
  // The angle is no number and the offsets are empty, so this title can only come out if those
  // cells are never read.
  AutoPlotTitle(state, Grid("not a number", "", ""), true);
  EXPECT_EQ(state.udtPlotSettings.strPlotTitle1.Trimmed(), "Scatterer:Hangar");
}

TEST(AutoPlotTitle, StopsSilentlyAtTheFirstErrorKeepingWhatWasWritten) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    const char* what;
    uint8_t navaid_type;
    uint8_t array_code;
    bool mark_entry_row_only;
    const char* angle;
    const char* title1;
    const char* title2;
  };
  // The early stops differ in how far they get. VOR returns before any work, and a bad angle fails
  // while title 1 is still being built, so both old titles stay. Array code 0 fails only in title
  // 2, when title 1 is already stored.
  const Case cases[] = {
      {"VOR gets no titles", kNavaidVor, 2, false, "1", "old 1", "old 2"},
      {"no scatterer in use", kNavaidLocalizer, 2, true, "1", "old 1", "old 2"},
      {"angle is no number", kNavaidLocalizer, 2, false, "abc", "old 1", "old 2"},
      {"array code outside the catalogue", kNavaidLocalizer, 0, false, "1",
       "Hangar(1.00),1.00,2.00", "old 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SharedState state = Localizer();
    state.udtScenario.NavaidType = c.navaid_type;
    state.udtScenario.ArrayCode = c.array_code;
    // The entry row is searched only with the critical-area window shown.
    const GridTexts grid =
        c.mark_entry_row_only ? Grid(c.angle, "1", "2", "", "X") : Grid(c.angle, "1", "2");
    AutoPlotTitle(state, grid, false);
    EXPECT_EQ(state.udtPlotSettings.strPlotTitle1.Trimmed(), c.title1);
    EXPECT_EQ(state.udtPlotSettings.strPlotTitle2.Trimmed(), c.title2);
  }
}

} // namespace
} // namespace tessaly
