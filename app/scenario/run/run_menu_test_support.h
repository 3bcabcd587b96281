// The window tests of the Run menu: a main window with the run menu installed, a stand-in
// scenario writer that saves a fixture as the scenario, the parameter panel's link and a
// plot window that records its opening. The runs themselves use the real libraries.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <QListWidget>
#include <gtest/gtest.h>

#include "panel/panel_controls_test_support.h"
#include "panel/panel_link_stub.h"
#include "panel/panel_window.h"
#include "platform/flex_grid.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/file_menu_test_support.h"
#include "scenario/iteration/iteration_box_link.h"
#include "scenario/iteration/iteration_boxes.h"
#include "scenario/postprocess/localizer_test_traces.h"
#include "scenario/run/run_commands.h"
#include "scenario/run/run_menu.h"
#include "scenario/run/run_test_support.h"
#include "services/critical_area_link.h"

namespace tessaly::run_menu_test {

namespace fs = std::filesystem;

// The request fixtures' localizer traces, on a scenario in feet.
inline void LocalizerScenario(SharedState& s) {
  scenario_test::LocalizerTraces(s);
  s.udtScenario.LengthUnitFactor = 1;
  s.udtRunSettings.dblFeetPerUnit = 1;
  s.udtIterSettings.bytGroundType = 0;
}

// The main window with the run menu; the save writes the fixture as the scenario, the
// panel link stands in for the parameter panel and the plot window records its opening.
class RunMenuTest : public file_menu_test::FileMenuWindowTest {
protected:
  RunMenuTest() {
    TheIterationBoxes.Install(&RunControlIterationBoxes());
    TheRunCommands.Install(&RunMenuCommands());
    TheScenarioWriter.Install(&fixture_writer_);
    TheApproachPlot.Install(&plot_window_);
    stub_panel_.calls.GetValues = [this](int flag) { panel_reads_.push_back(flag); };
    stub_panel_.calls.SegmentChoice = [this] {
      VorSegmentChoice choice;
      for (int row = 0; row < testing::SegmentList(*main_)->count(); ++row)
        choice.lstPlotTypeSelected.push_back(testing::SegmentList(*main_)->item(row)->isSelected());
      choice.bytEntrySegment = {1, 2};
      return choice;
    };
    stub_panel_.calls.FlightTypeOption = [](int index) { return index == 1; }; // Radial
    // The segment list is the main window's own.
    stub_panel_.calls.TickFirstSegmentIfNone = [] {
      return MainWindowPanel().TickFirstSegmentIfNone();
    };
    shared().udtRunSettings.sngVelocity = 140;
  }

  void Ils(const std::string& fixture) {
    fixture_ = fixture;
    LocalizerScenario(shared());
    shared().udtScenario.NavaidType = kNavaidLocalizer;
    shared().strCurrentDatFile = Data(fixture);
  }
  void Vor(const std::string& fixture, int segments) {
    fixture_ = fixture;
    shared().udtScenario.NavaidType = kNavaidVor;
    shared().udtPlotSettings.bytTraceOn[1] = 1;
    shared().udtPlotSettings.bytTraceOutput[1] = 3;
    shared().strCurrentDatFile = Data(fixture);
    for (int n = 1; n <= segments; ++n)
      testing::SegmentList(*main_)->addItem(QString("Segment %1").arg(n));
    if (TableFrame().grdSelect->Rows() < 3)
      TableFrame().grdSelect->SetRows(3);
    if (TableFrame().grdSelect->Cols() < 4)
      TableFrame().grdSelect->SetCols(4);
    TableFrame().grdSelect->SetTextMatrix(1, 2, "P");
    TableFrame().grdSelect->SetTextMatrix(1, 3, "shed");
  }
  std::string Data(const std::string& name) const { return (folder_ / "Data" / name).string(); }
  fs::path Scratch(const std::string& name) const { return folder_ / "scratch" / name; }
  uint8_t ErrorFlag() { return shared().udtIterSettings.bytErrorFlag; }
  // The texts of the modal message dialogs shown, line 1 of each.
  std::vector<std::string> MessagesShown() {
    std::vector<std::string> lines;
    for (const platform::ShownWindow& shown : responder_->Shown())
      if (shown.window == "frmMessage" && shown.texts.count("cmdOKMid") != 0)
        lines.push_back(shown.texts.count("lblmessage(1)") ? shown.texts.at("lblmessage(1)") : "");
    return lines;
  }

  std::string fixture_;
  testing::StubPanel stub_panel_; // stands in for the main window's panel
  std::vector<int> panel_reads_;
  std::vector<std::string> plots_opened_;
  int stale_plot_closes_ = 0;
  testing::ScenarioWriterStandIn fixture_writer_{
      [this](QWidget&, const fs::path& path, uint8_t, const std::vector<uint8_t>&) {
        written_.push_back(path.string());
        fs::copy_file(testing::FixturePath(fixture_), path, fs::copy_options::overwrite_existing);
        return true;
      }};
  testing::ApproachPlotStandIn plot_window_{[this](QWidget&, PlotStep step) {
    if (step == PlotStep::ShowPlotWindow)
      plots_opened_.push_back(shared().strPtsFile);
    if (step == PlotStep::CloseStalePlot)
      ++stale_plot_closes_;
  }};
};

} // namespace tessaly::run_menu_test
