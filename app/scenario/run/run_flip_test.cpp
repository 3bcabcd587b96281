/*
 * Runs the run-and-flip test on a localizer with one scatterer: the scenario as it stands, then
 * again with the scatterer mirrored, then the sum of both results. The fixture seeds the
 * scatterer's grid row and places a recording writer in front of the fixture writer, so a case can
 * check what the grid held at each save. Answers to dialogs are queued on responder_ before the
 * command starts, because the dialogs come up while it runs. The cases cover the full path, runs
 * that stop halfway and must put the scenario back, the message for VOR and TACAN, and the F10
 * key.
 */
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QLabel>
#include <gtest/gtest.h>

#include "common/text_lines.h"
#include "platform/flex_grid.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/run/run_flip.h"
#include "scenario/run/run_menu_test_support.h"
#include "services/entry_numbers.h"
#include "services/main_frame.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using file_menu_test::CancelledFileDialog;
using file_menu_test::FileDialog;
using file_menu_test::MessageBox;

// The test on a localizer with one scatterer row; each save records the scatterer's
// Y offset and angle as the grid held them.
class RunAndFlipTest : public run_menu_test::RunMenuTest {
protected:
  RunAndFlipTest() {
    Ils("flip_loc.dat");
    platform::FlexGrid& grid = *TableFrame().grdSelect;
    // Cell (1, 8) needs two rows and nine columns, as indexes start at 0; a grid that is already
    // larger keeps its size.
    if (grid.Rows() < 2)
      grid.SetRows(2);
    if (grid.Cols() < 9)
      grid.SetCols(9);
    grid.SetTextMatrix(1, 6, "120");
    grid.SetTextMatrix(1, 8, "30");
    TheScenarioWriter.Install(&cell_recorder_);
  }
  std::pair<std::string, std::string> RowOne() const {
    return {TableFrame().grdSelect->TextMatrix(1, 6), TableFrame().grdSelect->TextMatrix(1, 8)};
  }
  std::vector<std::pair<std::string, std::string>> saved_cells_;
  // Reads the cells before passing the save on to fixture_writer_, so a scenario file is still
  // written and the runs have something to read.
  testing::ScenarioWriterStandIn cell_recorder_{
      [this](QWidget& main, const fs::path& path, uint8_t code, const std::vector<uint8_t>& use) {
        saved_cells_.emplace_back(TableFrame().grdSelect->TextMatrix(1, 6),
                                  TableFrame().grdSelect->TextMatrix(1, 8));
        return fixture_writer_.Write(main, path, code, use);
      }};
};

using SavedCells = std::vector<std::pair<std::string, std::string>>;

TEST_F(RunAndFlipTest, F9RunsBothAndPlotsTheSum) {
  responder_->Then(FileDialog(Data("flip_loc.dat")));
  responder_->Then(FileDialog(Data("flip_loc_Flip.dat")));
  testing::MainMenuEntry(*main_, {"Run", "Run and Flip(Test)"})->trigger();
  EXPECT_EQ(ErrorFlag(), 0);
  // The first save holds the row as seeded, the second the mirrored one. The offset changes sign,
  // and the angle 30 becomes -210, the same direction as 150, which is 180 - 30.
  EXPECT_EQ(saved_cells_, (SavedCells{{"120", "30"}, {"-120", "-210"}}));
  std::vector<std::string> proposed; // the names the Save dialogs offered
  for (const platform::ShownWindow& shown : responder_->Shown())
    if (shown.window == "FileDialog")
      proposed.push_back(shown.texts.at("FileName"));
  EXPECT_EQ(proposed, (std::vector<std::string>{Data("flip_loc.dat"), Data("flip_loc_Flip.dat")}));

  const auto original = ReadTextLines(Data("flip_loc.PTS"));
  const auto flipped = ReadTextLines(Data("flip_loc_Flip.PTS"));
  const auto sum = ReadTextLines(Data("flip_loc_Sum.pts"));
  ASSERT_TRUE(original && flipped && sum);
  ASSERT_EQ(sum->size(), original->size());
  EXPECT_EQ((*sum)[0], (*original)[0]);
  EXPECT_EQ((*sum)[1], (*original)[1].substr(0, 38) + "3");
  // The same scenario both times (the stand-in writer saves the fixture): the sum doubles.
  for (std::size_t n = 10; n < sum->size(); ++n) { // after the two traces' header
    // A line holds four columns of 12 characters; the last three are the two equal traces and
    // their sum.
    const std::string& line = (*sum)[n];
    ASSERT_EQ(line.size(), 48u) << line;
    // An unreadable number becomes -1. If both columns were unreadable, -1 would be compared with
    // 2 * -1 = -2 and fail the 0.0015 tolerance, so bad text cannot pass as a match.
    const double value = TryReadLocaleNumber(line.substr(12, 12)).value_or(-1);
    EXPECT_EQ(line.substr(24, 12), line.substr(12, 12));
    EXPECT_NEAR(TryReadLocaleNumber(line.substr(36, 12)).value_or(-1), 2 * value, 0.0015);
  }
  EXPECT_EQ(testing::ReadBytes(Data("flip_loc_Sum.dat")),
            testing::ReadBytes(testing::FixturePath("flip_loc_Sum.dat")));

  // A completed test leaves the sum as the current scenario, and only the sum is plotted.
  EXPECT_EQ(shared().strCurrentDatFile, Data("flip_loc_Sum.dat"));
  EXPECT_EQ(plots_opened_, std::vector<std::string>{Data("flip_loc_Sum.pts")});
  const PlotSettings& plot = shared().udtPlotSettings;
  EXPECT_EQ(std::vector<int>({plot.bytTraceColor[1], plot.bytTraceColor[2], plot.bytTraceColor[3]}),
            std::vector<int>({4, 6, 1}));
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 0);
  EXPECT_FALSE(MessageForm().isVisible());
}

TEST_F(RunAndFlipTest, AnIncompleteRunCombinesNothingAndRestoresTheScenario) {
  struct Case {
    const char* name;
    const char* scenario; // what the saves write
    bool cancel_first;
    const char* told;
  };
  const Case cases[] = {
      {"original cancelled", "flip_loc.dat", true,
       "The original run did not complete; nothing was combined."},
      {"original fails", "run_ils_unreadable.dat", false,
       "The original run did not complete; nothing was combined."},
      {"flipped cancelled", "flip_loc.dat", false,
       "The flipped run did not complete; nothing was combined."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh responder drops the windows of the case before, so back() and Pending() below speak
    // of this case alone.
    responder_.emplace();
    fixture_ = c.scenario;
    fs::remove(Data("flip_loc.dat"));
    // True for the third case only, whose message names the flipped run; it decides whether a
    // second Save dialog is expected.
    const bool flipped = std::string(c.told).find("flipped") != std::string::npos;
    // Plot files of an earlier test must not pass for this one's.
    testing::WriteBytes(Data("flip_loc.PTS"), "old\r\n");
    testing::WriteBytes(Data("flip_loc_Flip.PTS"), "old\r\n");
    if (c.cancel_first) {
      responder_->Then(CancelledFileDialog());
    } else {
      // The original run gets its save. If that run fails, no second Save dialog may follow, so
      // none is answered here.
      responder_->Then(FileDialog(Data("flip_loc.dat")));
      if (flipped)
        responder_->Then(CancelledFileDialog());
    }
    responder_->Then(MessageBox("OK"));
    RunFlipTest(*main_, 1);
    EXPECT_EQ(responder_->Shown().back().texts.at("qt_msgbox_label"), c.told);
    EXPECT_FALSE(fs::exists(Data("flip_loc_Sum.pts")));
    EXPECT_FALSE(fs::exists(Data("flip_loc_Sum.dat")));
    // The row must hold the seeded values again even when the flipped save was reached.
    EXPECT_EQ(RowOne(), std::make_pair(std::string("120"), std::string("30")));
    EXPECT_EQ(shared().strCurrentDatFile, Data("flip_loc.dat"));
    if (flipped) {
      EXPECT_EQ(TheMainFrame().ScenarioPathShown().toStdString(), Data("flip_loc.dat"));
    }
    EXPECT_TRUE(plots_opened_.empty());
    // An answer left over would mean that an expected dialog never appeared.
    EXPECT_EQ(responder_->Pending(), 0u);
  }
}

TEST_F(RunAndFlipTest, VorScenariosAreToldTheTestIsForIls) {
  for (uint8_t kind : {kNavaidVor, kNavaidTacan}) {
    responder_.emplace();
    shared().udtScenario.NavaidType = kind;
    responder_->Then(MessageBox("OK"));
    RunFlipTest(*main_, 1);
    EXPECT_NE(responder_->Shown().at(0).texts.at("qt_msgbox_label").find("ILS"), std::string::npos);
    // Nothing written means the message came before the first save.
    EXPECT_TRUE(written_.empty());
    EXPECT_EQ(RowOne(), std::make_pair(std::string("120"), std::string("30")));
  }
}

TEST_F(RunAndFlipTest, F10StartsTheTest) {
  shared().udtRunSettings.sngVelocity = 0; // the check refuses: nothing is saved
  responder_->Then(file_menu_test::MessageDialog("cmdOKMid"));
  testing::PressKey(main_.get(), Qt::Key_F10);
  EXPECT_TRUE(written_.empty());
  // The one window is the notice of the failed check, so no Save dialog came after it.
  EXPECT_EQ(responder_->Shown().size(), 1u);
}

} // namespace
} // namespace tessaly
