#include "scenario/run/vor_output_dialogs.h"

#include <gtest/gtest.h>

#include "common/text_lines.h"
#include "scenario/hook_tables_test_support.h"
#include "panel/panel_link.h"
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
    testing::StubPanelCalls().SegmentChoice = [this] { return choice_; };
    testing::StubPanelCalls().FlightTypeOption = [](int index) { return index == 1; }; // Radial
    choice_.lstPlotTypeSelected = {true, true};
    choice_.bytEntrySegment = {1, 2};
    shared().udtPlotSettings.bytTraceOn[1] = 1;
    shared().udtPlotSettings.bytTraceOutput[1] = 3;
  }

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
  EXPECT_EQ((*lines)[1], "   Flight Segments:  2      Traces:  1");
  EXPECT_EQ((*lines)[4], "                 (nmi)        (mag)");
  EXPECT_EQ((*lines)[5], "   1    5");
  EXPECT_EQ(lines->back(), "[plot parameters]");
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
    responder_.emplace();
    const bool message_box = std::string(c.window) == "MsgBox";
    responder_->Then({c.window, "", {}, message_box ? "OK" : "cmdOKMid"});
    std::string file = Scenario("run_vor_segments.dat");
    if (c.with_listing)
      folder_.Copy("run_vor_listing.prn", "run_vor_segments.prn");
    else
      std::filesystem::remove(folder_.path() / "run_vor_segments.prn");
    if (!c.scenario_present)
      file = (folder_.path() / "absent.dat").string();
    choice_.lstPlotTypeSelected = {c.any_selected, false};
    uint8_t failed = 0;
    VOROutput(file, &failed);
    EXPECT_EQ(failed, 1);
    ASSERT_EQ(responder_->Shown().size(), 1u);
    const platform::ShownWindow& shown = responder_->Shown()[0];
    EXPECT_EQ(shown.window, c.window);
    bool said = false;
    for (const auto& [name, text] : shown.texts)
      said = said || text.find(c.text) != std::string::npos;
    EXPECT_TRUE(said);
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "run_vor_segments.PTS"));
  }
}

} // namespace
} // namespace tessaly
