/*
 * Drives the conversion from the scenario file to the plot file, with stubbed panel calls
 * supplying the user's choices. The tests that need a real listing run the model first and then
 * read the plot file back by line position; the failure test copies a ready listing instead.
 * Dialogs are answered by a scripted responder, which also records what was shown.
 */
#include "scenario/run/vor_output_dialogs.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/text_lines.h"
#include "panel/panel_link.h"
#include "scenario/hook_tables_test_support.h"
#include "scenario/run/run_model.h"
#include "scenario/run/run_test_support.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

// The VOR conversion with the panel link standing in for the parameter panel.
class VorOutputDialogsTest : public testing::ScenarioLayerWindowTest {
protected:
  VorOutputDialogsTest() {
    shared().strAppPath = folder_.path().string();
    // The stub reads choice_ when it is called, so a test can change the selection after
    // construction.
    testing::StubPanelCalls().SegmentChoice = [this] { return choice_; };
    testing::StubPanelCalls().FlightTypeOption = [](int index) { return index == 1; }; // Radial
    choice_.lstPlotTypeSelected = {true, true};
    choice_.bytEntrySegment = {1, 2};
    // Trace arrays are indexed from 1; one trace on gives the "Traces:  1" of the plot file.
    shared().udtPlotSettings.bytTraceOn[1] = 1;
    shared().udtPlotSettings.bytTraceOutput[1] = 3;
  }

  // Works on a copy in the test's own folder, where the listing and the plot file then appear too.
  std::string Scenario(const std::string& fixture) { return folder_.Copy(fixture).string(); }

  testing::TestFolder folder_;
  VorSegmentChoice choice_;
};

TEST_F(VorOutputDialogsTest, OrvestResultBecomesThePlotFile) {
  std::string file = Scenario("run_vor_segments.dat");
  shared().udtScenario.NavaidType = kNavaidVor;
  RunModelExecutable(file);
  ASSERT_EQ(shared().udtIterSettings.bytErrorFlag, 0);
  uint8_t failed = 0;
  VOROutput(file, &failed);
  EXPECT_EQ(failed, 0);
  const auto lines = ReadTextLines(folder_.path() / "run_vor_segments.PTS");
  ASSERT_TRUE(lines.has_value());
  // Both list entries are selected, hence 2 segments. The counts are on the second line, the units
  // on the fifth, and the first segment row (segment 1, 5 points) follows them.
  EXPECT_EQ((*lines)[1], "   Flight Segments:  2      Traces:  1");
  EXPECT_EQ((*lines)[4], "                 (nmi)        (mag)");
  EXPECT_EQ((*lines)[5], "   1    5");
  EXPECT_EQ(lines->back(), "[plot parameters]");
}

// Two RNAV legs: from radial 0 to radial 90 at 2 nmi (2 sqrt 2 nmi), then out along
// radial 90 from 2 to 5 nmi (3 nmi). Laid end to end, the distance axis runs from the sum of
// the legs down to 0, whichever length unit the panel's tables hold the ranges in.
TEST_F(VorOutputDialogsTest, RnavLegsMakeTheDistanceAxisTheSumOfTheirLengths) {
  struct Case {
    const char* unit;
    uint8_t bytDistUnits;
    double units_per_nmi; // the panel's tables: nmi, or km under a metric length unit
  };
  // Feet keeps the factor 1 because the tables then still hold nautical miles; for metres and km
  // the 2 nmi range is stored as 3.704.
  const Case kCases[] = {{"nmi", 2, 1}, {"feet", 0, 1}, {"metres", 1, 1.852}, {"km", 3, 1.852}};
  const double legs_nmi = 2 * std::sqrt(2.0) + 3;
  testing::StubPanelCalls().FlightTypeOption = [](int index) { return index == 2; }; // RNAV
  std::string file = Scenario("run_vor_rnav.dat");
  shared().udtScenario.NavaidType = kNavaidVor;
  // One run serves all the cases: the listing stays the same and just the unit of the panel's
  // tables changes.
  RunModelExecutable(file);
  ASSERT_EQ(shared().udtIterSettings.bytErrorFlag, 0);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.unit);
    shared().udtRunSettings.bytDistUnits = c.bytDistUnits;
    testing::StubPanelCalls().SegmentTables = [&c] {
      VorSegmentTables tables;
      // The first leg joins two points 2 nmi out at a right angle, so its length is sqrt(4 + 4) =
      // 2.828 nmi. The second adds 5 - 2 = 3, which makes 5.828 in all; the offsets are 3 for the
      // first leg and 0 for the second.
      tables.dblSegStartRadial[0] = 0;
      tables.dblSegStartRange[0] = 2 * c.units_per_nmi;
      tables.dblSegEndRadial[0] = 90;
      tables.dblSegEndRange[0] = 2 * c.units_per_nmi;
      tables.dblSegStartRadial[1] = 90;
      tables.dblSegStartRange[1] = 2 * c.units_per_nmi;
      tables.dblSegEndRadial[1] = 90;
      tables.dblSegEndRange[1] = 5 * c.units_per_nmi;
      return tables;
    };
    uint8_t failed = 0;
    VOROutput(file, &failed);
    ASSERT_EQ(failed, 0);
    const auto lines = ReadTextLines(folder_.path() / "run_vor_rnav.PTS");
    ASSERT_TRUE(lines.has_value());
    // Rows: five heading lines, then per leg its segment row and its points.
    std::vector<double> positions;
    // Point rows are told from segment rows and the closing section by their length and their E
    // notation; the position fills the first 22 characters.
    for (std::size_t i = 5; i < lines->size(); ++i)
      if ((*lines)[i].size() > 22 && (*lines)[i].find('E') != std::string::npos)
        positions.push_back(std::stod((*lines)[i].substr(0, 22)));
    ASSERT_FALSE(positions.empty());
    EXPECT_NEAR(*std::max_element(positions.begin(), positions.end()), legs_nmi, 0.001);
    // The first point must also be the largest and the last the smallest, which shows that the
    // axis runs downwards.
    EXPECT_NEAR(positions.front(), legs_nmi, 0.001);
    EXPECT_NEAR(*std::min_element(positions.begin(), positions.end()), 0, 0.001);
    EXPECT_NEAR(positions.back(), 0, 0.001);
  }
}

TEST_F(VorOutputDialogsTest, EveryFailureIsToldAndFlagged) {
  struct Case {
    const char* what;
    bool scenario_present;
    bool with_listing;
    bool any_selected;
    const char* window;
    const char* text; // what the window says
  };
  const Case cases[] = {
      {"no segment chosen", true, true, false, "frmMessage", "No Flight Segments Selected!"},
      {"scenario missing", false, false, true, "frmMessage", "File Error!"},
      {"listing missing", true, false, true, "MsgBox", "' in VOROutput"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new responder per case, so the count of shown windows starts again at none.
    responder_.emplace();
    const bool message_box = std::string(c.window) == "MsgBox";
    responder_->Then({c.window, "", {}, message_box ? "OK" : "cmdOKMid"});
    std::string file = Scenario("run_vor_segments.dat");
    if (c.with_listing)
      folder_.Copy("run_vor_listing.prn", "run_vor_segments.prn");
    else
      std::filesystem::remove(folder_.path() / "run_vor_segments.prn");
    // The copied scenario still exists; the conversion is given the name of a file that does not.
    if (!c.scenario_present)
      file = (folder_.path() / "absent.dat").string();
    choice_.lstPlotTypeSelected = {c.any_selected, false};
    uint8_t failed = 0;
    VOROutput(file, &failed);
    EXPECT_EQ(failed, 1);
    // Exactly one window: a failure must not be told twice.
    ASSERT_EQ(responder_->Shown().size(), 1u);
    const platform::ShownWindow& shown = responder_->Shown()[0];
    EXPECT_EQ(shown.window, c.window);
    bool said = false;
    // A part of the text is enough, since the message box puts the reason in front of "' in
    // VOROutput".
    for (const auto& [name, text] : shown.texts)
      said = said || text.find(c.text) != std::string::npos;
    EXPECT_TRUE(said);
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "run_vor_segments.PTS"));
  }
}

} // namespace
} // namespace tessaly
