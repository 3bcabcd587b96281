/*
 * Checks the parameter box texts by filling a SharedState, running SetDefaultTitlesValues and
 * comparing labels and values line by line. Most cases start from the localizer state built by Ils
 * and change just the fields they are about. Some call the function twice on one state, to show
 * which lines are replaced and which survive.
 */
#include "critical_area/plot_default_titles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

// One expected row; the number indexes both label arrays, as it does in the function under test.
struct Line {
  int line;
  const char* label;
  const char* value;
};

// Inputs are picked so that formatting shows: the array name is longer than the 11 characters
// kept, the runway length has a fraction to round off, and the file name holds two dots.
SharedState Ils(bool capture, const std::string& clearance) {
  SharedState shared;
  auto& s = shared.udtScenario;
  s.NavaidType = kNavaidLocalizer;
  s.CaptureEffect = capture ? 1 : 0;
  s.ArrayName = "Twelve Element Array";
  s.CourseElementName = "LPD";
  s.ClearanceElementName = clearance;
  s.RunwayLength = 9000.4;
  // The array 1000 ft beyond the stop end: its X counts from the threshold.
  s.CourseArrayX = -10000.4;
  s.CourseArrayY = -25;
  shared.strCurrentDatFile = "/runs/site.a.dat";
  shared.udtRunSettings.dblAltAtThreshold = 55;
  shared.udtRunSettings.dblFlightElevation = 3;
  // Element 1 of each trace array is the one the titles read.
  shared.udtPlotSettings.dblTraceCrsWidth[1] = 4.5;
  shared.udtPlotSettings.dblTraceClrWidth[1] = 12.25;
  shared.udtPlotSettings.dblTraceClrCrsSep[1] = 10;
  shared.udtPlotSettings.bytTraceFilter[1] = 1;
  return shared;
}

// Compares only the rows listed, so a line left out of a table is not checked. The case name and
// line number identify a failure.
void Expect(const SharedState& shared, const std::vector<Line>& lines, const char* what) {
  for (const auto& l : lines) {
    EXPECT_EQ(shared.udtPlotSettings.strCritStdLabel[l.line], l.label) << what << " " << l.line;
    EXPECT_EQ(shared.udtPlotSettings.strCritUserLabel[l.line], l.value) << what << " " << l.line;
  }
}

TEST(DefaultTitlesTest, IlsLinesByCaptureEffect) {
  // The expected texts contain decimal points, such as 4.50, so the numeric locale is fixed for
  // the test's scope.
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  // These lines do not depend on capture effect, so every case below must produce them along with
  // its own three.
  const std::vector<Line> common{{1, "Date: ", "12-17-2026"},   {2, "Array Type: ", "Twelve Elem"},
                                 {3, "CRS Elem: ", "LPD"},      {4, "CRS Width: ", "4.50\xB0"},
                                 {5, "RWY Len: ", "9000'"},     {6, "TCH: ", "55'"},
                                 {7, "Path Ang: ", "3.00\xB0"}, {8, "Filename: ", "site"},
                                 {12, "Setback: ", "1000'"},    {13, "Offset: ", "-25'"},
                                 {14, "Filter: ", "Low Pass"}};
  struct Case {
    const char* what;
    bool capture;
    const char* clearance;
    std::vector<Line> lines;
  };
  const Case cases[] = {
      {"capture",
       true,
       "LPD-C",
       {{9, "CLR/CRS Sep: ", "10dB"},
        {10, "CLR Elem: ", "LPD-C"},
        {11, "CLR Width: ", "12.25\xB0"}}},
      {"no capture",
       false,
       "LPD-C",
       {{9, "CLR/CRS Sep: ", "(n/a)"}, {10, "CLR Elem: ", "(n/a)"}, {11, "CLR Width: ", "(n/a)"}}},
      {"no capture, no clearance element",
       false,
       "",
       {{9, "CLR/CRS Sep: ", "(n/a)"}, {10, "CLR Elem: ", " "}, {11, "CLR Width: ", "(n/a)"}}},
  };
  for (const auto& c : cases) {
    // A fresh state per case keeps texts of the case before from hiding a line that was not
    // written.
    SharedState shared = Ils(c.capture, c.clearance);
    SetDefaultTitlesValues(shared, "12-17-2026");
    Expect(shared, common, c.what);
    Expect(shared, c.lines, c.what);
  }

  // Metres, no array name, no filter.
  SharedState metres = Ils(true, "");
  metres.udtRunSettings.bytDistUnits = 1;
  metres.udtScenario.ArrayName.clear();
  metres.udtScenario.CourseElementName.clear();
  metres.udtPlotSettings.bytTraceFilter[1] = 0;
  // The date is passed through unparsed, so any text will do.
  SetDefaultTitlesValues(metres, "d");
  Expect(metres,
         {{2, "Array Type: ", " "},
          {3, "CRS Elem: ", " "},
          {5, "RWY Len: ", "9000m"},
          {6, "TCH: ", "55'"},
          {8, "Filename: ", " "},
          {13, "Offset: ", "-25m"},
          {14, "Filter: ", "Off"}},
         "metres");
}

TEST(DefaultTitlesTest, SetbackIsTheArraysAsThePanelShowsIt) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  struct Case {
    uint8_t navaid;
    double array_x, runway_length;
    const char* setback;
  };
  // The sums are 11000 - 10000 = 1000, 9500 - 10000 = -500 and, with the runway length left out,
  // 1000. The negative one shows that the sign is kept.
  const Case cases[] = {
      {kNavaidLocalizer, -11000, 10000, "1000'"},      // beyond the stop end
      {kNavaidOffsetLocalizer, -9500, 10000, "-500'"}, // towards the threshold
      {kNavaidGlideSlope, -1000, 10000, "1000'"},      // from the threshold
  };
  for (const Case& c : cases) {
    SharedState shared = Ils(false, "");
    shared.udtScenario.NavaidType = c.navaid;
    shared.udtScenario.CourseArrayX = c.array_x;
    shared.udtScenario.RunwayLength = c.runway_length;
    SetDefaultTitlesValues(shared, "12-17-2026");
    EXPECT_EQ(shared.udtPlotSettings.strCritUserLabel[12], c.setback) << int{c.navaid};
  }
}

TEST(DefaultTitlesTest, ACompositeIsNamedForItselfNotForTheCurrentScenario) {
  for (const bool vor : {false, true}) {
    SharedState shared = Ils(false, "");
    if (vor)
      shared.udtScenario.NavaidType = kNavaidVor;
    SetDefaultTitlesValues(shared, "12-17-2026", "/runs/sensitive-critical.cmb");
    EXPECT_EQ(shared.udtPlotSettings.strCritUserLabel[8], "sensitive-critical") << vor;
    // The second call on the same state shows that the composite's name does not stick once no
    // composite is given.
    SetDefaultTitlesValues(shared, "12-17-2026");
    EXPECT_EQ(shared.udtPlotSettings.strCritUserLabel[8], "site") << vor;
  }
}

TEST(DefaultTitlesTest, VorSetsNineLinesAndKeepsTheRest) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  SharedState shared = Ils(true, "LPD-C");
  // Fills all 14 lines, so that the later VOR call has texts in 10 to 14 to leave alone.
  SetDefaultTitlesValues(shared, "01-02-2026"); // an earlier ILS plot
  // A reference into shared, so the changes made through it, including those further down, reach
  // the next call.
  auto& s = shared.udtScenario;
  s.NavaidType = kNavaidVor;
  s.ArrayCode = 2;
  s.VorGroundType = 6;
  s.StationNorth = 120.6;
  s.StationEast = -40;
  s.AntennaHeight = 15;
  s.CounterpoiseHeight = 12;
  s.CounterpoiseRadius = 25;
  shared.udtRunSettings.bytDistUnits = 1;
  SetDefaultTitlesValues(shared, "12-17-2026");
  Expect(shared,
         {{1, "Date: ", "12-17-2026"},
          {2, "VOR Type: ", "Doppler"},
          {3, "N Ofst: ", "121m"},
          {4, "E Ofst: ", "-40m"},
          {5, "Ant Ht: ", "15m"},
          {6, "Cntrp Ht: ", "12m"},
          {7, "Cntrp Rd: ", "25m"},
          {8, "Filename: ", "site"},
          {9, "Gnd Plane: ", "Salt Wtr"},
          {10, "CLR Elem: ", "LPD-C"},
          {11, "CLR Width: ", "12.25\xB0"},
          {12, "Setback: ", "1000'"},
          {13, "Offset: ", "-25'"},
          {14, "Filter: ", "Low Pass"}},
         "vor");

  // Unknown codes keep the value shown before.
  s.ArrayCode = 9;
  // The array code 9 lies above its range of 1 to 3 and the ground type 0 below its range of 1 to
  // 6, so one bound of each check is exercised.
  s.VorGroundType = 0;
  SetDefaultTitlesValues(shared, "12-17-2026");
  Expect(shared, {{2, "VOR Type: ", "Doppler"}, {9, "Gnd Plane: ", "Salt Wtr"}}, "unknown codes");
}

TEST(DefaultTitlesTest, TodayIsMonthDayYear) {
  // The value depends on the clock, so only the form is checked.
  const std::string today = TodayForTitles();
  // Stops the test on a wrong length, before the text is indexed and cut below.
  ASSERT_EQ(today.size(), 10u) << today;
  for (std::size_t k = 0; k < today.size(); ++k) {
    if (k == 2 || k == 5)
      EXPECT_EQ(today[k], '-') << today;
    else
      EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(today[k]))) << today;
  }
  // The first two digits can exceed 12 only if they are not a month.
  EXPECT_LE(std::stoi(today.substr(0, 2)), 12) << "month first";
}

} // namespace
} // namespace tessaly
