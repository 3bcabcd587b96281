#include "scatterers/frmDynamicScatterer.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "common/number_text.h"
#include "common/platform_hooks.h"
#include "common/text_lines.h"
#include "navaid/navaid_test_support.h"
#include "platform/flex_grid.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/track_test_support.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;

const fs::path kTestData = SCATTERERS_TESTDATA;
constexpr uint8_t kFeet = 0, kMetres = 1;
constexpr uint8_t kFeetPerSecond = 0, kMetresPerSecond = 1, kKnots = 2;

class TrackEditorTest : public testing::WindowTest {
protected:
  TrackEditorTest() : folder_(testing::FreshProgramFolder("track_editor")) {
    main_ = testing::MakeMainWindow(folder_);
    platform::FlexGrid& list = *TableFrame().grdSelect;
    list.SetRows(8);
    if (list.Cols() < 4)
      list.SetCols(4);
    list.SetTextMatrix(2, 3, "hangar_door.psc");
    list.SetTextMatrix(5, 3, "fuel_truck.psc");
    Units(kFeet, kFeetPerSecond);
    Platform().ReadClipboardText = [this] { return clipboard_; };
    Platform().WriteClipboardText = [this](const std::string& text) { clipboard_ = text; };
    shared().strCurrentDatFile = (folder_ / "site.dat").string();
  }
  ~TrackEditorTest() override {
    editor_.reset();
    main_.reset();
    Platform() = PlatformHooks();
    EXPECT_TRUE(responder_->Problems().empty());
    EXPECT_EQ(responder_->Pending(), 0u);
    fs::remove_all(folder_);
  }

  void Units(uint8_t dist_units, uint8_t speed_units) {
    RunSettings& run = shared().udtRunSettings;
    run.bytDistUnits = dist_units;
    run.bytSpeedUnits = speed_units;
  }
  // An approach from 10000 to 5000 in steps of 100 at 100 ft/s: 51 points, one a second.
  void Approach() {
    RunSettings& run = shared().udtRunSettings;
    run.bytRunType = 1;
    run.dblFlightStart = 10000;
    run.dblFlightStop = 5000;
    run.dblFlightLinearStep = 100;
    run.sngVelocity = 100;
  }

  fs::path Copy(const char* fixture, const std::string& name) {
    const fs::path target = folder_ / name;
    fs::copy_file(kTestData / fixture, target, fs::copy_options::overwrite_existing);
    return target;
  }

  frmDynamicScatterer& Open() {
    editor_ = std::make_unique<frmDynamicScatterer>(*main_);
    editor_->show();
    QApplication::setActiveWindow(editor_.get());
    return *editor_;
  }

  std::string Cell(int row, int col) const { return editor_->grdPoints->TextMatrix(row, col); }
  void PutNode(int row, const std::array<const char*, 5>& values) {
    for (int col = 1; col <= 5; ++col)
      editor_->grdPoints->SetTextMatrix(row, col, values[static_cast<std::size_t>(col - 1)]);
  }
  // Types `typed` on the current cell and commits it with `commit_key`.
  void Type(const std::string& typed, int commit_key = Qt::Key_Return) {
    testing::TypeText(editor_->grdPoints, QString::fromStdString(typed.substr(0, 1)));
    testing::TypeText(editor_->txtData, QString::fromStdString(typed.substr(1)));
    testing::PressKey(editor_->txtData, commit_key);
  }
  void EnterCell(int row, int col, const std::string& typed) {
    editor_->grdPoints->SetCurrentCell(row, col);
    Type(typed);
  }

  void Answer(const char* button) { responder_->Then({"frmMessage", "", {}, button}); }
  void SaveAs(const fs::path& path) {
    responder_->Then({"FileDialog", "", {{"FileName", path.string()}}, "OK"});
  }
  // Every line of every message shown, joined per message.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const platform::ShownWindow& shown : responder_->Shown()) {
      if (shown.window != "frmMessage")
        continue;
      std::string text;
      for (const char* line : {"lblmessage(0)", "lblmessage(1)", "lblmessage(2)"})
        if (shown.texts.count(line) && !shown.texts.at(line).empty())
          text += (text.empty() ? "" : "|") + shown.texts.at(line);
      texts.push_back(text);
    }
    return texts;
  }

  fs::path folder_;
  std::unique_ptr<QMainWindow> main_;
  std::unique_ptr<frmDynamicScatterer> editor_;
  std::string clipboard_;
};

TEST_F(TrackEditorTest, OpensOnTheMainListAndTheUnitFamily) {
  Units(kMetres, kKnots); // knots are not of the metres' family
  frmDynamicScatterer& editor = Open();
  EXPECT_EQ(editor.windowTitle(), "Dynamic Scatterer");
  ASSERT_EQ(editor.lstScats->count(), 2);
  EXPECT_EQ(editor.lstScats->item(0)->text(), "2 - hangar_door.psc");
  EXPECT_EQ(editor.lstScats->item(1)->text(), "5 - fuel_truck.psc");
  EXPECT_EQ(editor.optSpeed[0]->text(), "m/s");
  EXPECT_EQ(editor.optSpeed[1]->text(), "km/h");
  EXPECT_TRUE(editor.optSpeed[0]->isChecked());
  EXPECT_EQ(editor.bytGridSpeedUnits, 1);
  EXPECT_EQ(Cell(0, 0), "Num  ");
  EXPECT_EQ(Cell(0, 1).substr(0, 5), "X(m) ");
  EXPECT_EQ(Cell(0, 5), "Speed(m/s)     ");
  EXPECT_EQ(Cell(50, 0), "50");
  editor.grdPoints->SetCurrentCell(3, 4);
  EXPECT_EQ(editor.lblTip->text(), " Enter angle to add to current orientation");
}

TEST_F(TrackEditorTest, TypedEntriesFollowTheirColumns) {
  frmDynamicScatterer& editor = Open();
  EnterCell(2, 3, "2*50");
  EXPECT_EQ(Cell(2, 3), "100.000");
  EXPECT_EQ(editor.grdPoints->Col(), 4);
  Type("45");
  EXPECT_EQ(Cell(2, 4), "45.00");
  EXPECT_EQ(editor.bytTrackChanged, 1);

  // A length fills the rows of the selection; the current row becomes the upper one.
  editor.grdPoints->SetCurrentCell(7, 2);
  editor.grdPoints->SetSelectionCorner(3, 2);
  Type("12");
  for (int row = 1; row <= 8; ++row)
    EXPECT_EQ(Cell(row, 2), row >= 3 && row <= 7 ? "12" : "") << row;
  EXPECT_EQ(editor.grdPoints->Row(), 3);

  // Enter on the last column of the last row goes back to the angle.
  EnterCell(50, 5, "7");
  EXPECT_EQ(Cell(50, 5), "7.00");
  EXPECT_EQ(editor.grdPoints->Row(), 50);
  EXPECT_EQ(editor.grdPoints->Col(), 4);

  // Up commits too; Esc drops the entry.
  EnterCell(10, 1, "5");
  editor.grdPoints->SetCurrentCell(10, 1);
  Type("6", Qt::Key_Up);
  EXPECT_EQ(editor.grdPoints->Row(), 9);
  editor.grdPoints->SetCurrentCell(10, 1);
  editor.grdPoints_KeyPress('9');
  testing::PressKey(editor.txtData, Qt::Key_Escape);
  EXPECT_FALSE(editor.txtData->isVisible());
  EXPECT_EQ(Cell(10, 1), "6.0");

  // Enter on the grid moves on without editing, from column 5 to the next row's first.
  editor.grdPoints->SetCurrentCell(4, 5);
  editor.grdPoints_KeyPress(frmDynamicScatterer::kKeyEnter);
  EXPECT_EQ(editor.grdPoints->Row(), 5);
  EXPECT_EQ(editor.grdPoints->Col(), 1);
}

TEST_F(TrackEditorTest, CopyAndPasteOneCell) {
  frmDynamicScatterer& editor = Open();
  editor.grdPoints->SetTextMatrix(3, 2, "41.5");
  editor.grdPoints->SetCurrentCell(3, 2);
  testing::PressKey(editor.grdPoints, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard_, "41.5");
  clipboard_ = " 17.25\r\n";
  editor.grdPoints->SetCurrentCell(6, 5);
  testing::PressKey(editor.grdPoints, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Cell(6, 5), "17.25");
  EXPECT_FALSE(editor.txtData->isVisible());
  EXPECT_EQ(editor.bytTrackChanged, 1);
}

TEST_F(TrackEditorTest, SpeedOptionRoundTripKeepsTheValues) {
  frmDynamicScatterer& editor = Open();
  const char* typed[] = {"100.000", "12.340", "0.500"};
  for (int row = 1; row <= 3; ++row)
    editor.grdPoints->SetTextMatrix(row, 5, typed[row - 1]);
  editor.optSpeed[1]->click();
  EXPECT_EQ(editor.bytGridSpeedUnits, kKnots);
  EXPECT_EQ(Cell(0, 5), "Speed(knots)");
  EXPECT_EQ(Cell(1, 5), FormatSingleWithPattern(100.0f / 1.68780986f, "#####0.000####"));
  editor.optSpeed[0]->click();
  EXPECT_EQ(Cell(0, 5), "Speed(ft/s)");
  for (int row = 1; row <= 3; ++row)
    EXPECT_FLOAT_EQ(ReadLocaleSingle(Cell(row, 5)), ReadLocaleSingle(typed[row - 1])) << row;
  EXPECT_EQ(Cell(4, 5), "");
  EXPECT_EQ(editor.bytTrackChanged, 0);
}

TEST_F(TrackEditorTest, SaveWritesTheAppliedRowsAndNodes) {
  frmDynamicScatterer& editor = Open();
  PutNode(1, {"0", "0", "0", "0", "10"});
  PutNode(2, {"100", "0", "0", "5", "20"});
  const fs::path track = folder_ / "taxi";
  SaveAs(track);
  editor.cmdSave_Click();
  const auto field = [](const char* value) { return std::string(15 - strlen(value), ' ') + value; };
  const std::string node_lines = field("0.000") + field("0.000") + field("0.000") + field("0.000") +
                                 field("10.000") + "\r\n" + field("100.000") + field("0.000") +
                                 field("0.000") + field("5.000") + field("20.000") + "\r\n";
  // Nothing ticked: the count 0, then straight the node count.
  EXPECT_EQ(FileBytes(folder_ / "taxi.ds"), "0\r\n2\r\n" + node_lines);
  EXPECT_EQ(shared().strTrackFile, (folder_ / "taxi.ds").string());
  EXPECT_EQ(editor.lblFile->text(), "taxi");
  EXPECT_EQ(editor.bytTrackChanged, 0);

  editor.lstScats->item(1)->setCheckState(Qt::Checked);
  EXPECT_EQ(editor.bytTrackChanged, 1);
  SaveAs(track);
  Answer("cmdOK"); // overwrite
  editor.cmdSave_Click();
  EXPECT_EQ(FileBytes(folder_ / "taxi.ds"), "1\r\n5 - fuel_truck.psc\r\n2\r\n" + node_lines);
}

TEST_F(TrackEditorTest, SaveRefusesAGapInTheNodesAndKeepsTheOldFile) {
  const fs::path track = Copy("track_metres_knots_point.ds", "old.ds");
  const std::string before = FileBytes(track);
  frmDynamicScatterer& editor = Open();
  editor.cmdNone_Click();
  for (int row = 1; row <= 50; ++row)
    for (int col = 1; col <= 5; ++col)
      editor.grdPoints->SetTextMatrix(row, col, "");
  PutNode(1, {"1", "2", "3", "4", "5"});
  PutNode(2, {"6", "7", "8", "9", "10"});
  PutNode(4, {"11", "12", "13", "14", "15"});
  SaveAs(track);
  Answer("cmdOK"); // overwrite
  Answer("cmdOK"); // the error
  editor.cmdSave_Click();
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1].substr(0, 16), "File Save Error|");
  EXPECT_NE(Messages()[1].find("row 3 "), std::string::npos);
  EXPECT_EQ(FileBytes(track), before);
  EXPECT_EQ(editor.bytTrackChanged, 1);
}

TEST_F(TrackEditorTest, LoadAndSaveKeepTheFixtureBytes) {
  const struct {
    const char* fixture;
    NumericLocale locale;
  } cases[] = {{"track_metres_knots_point.ds", ScopedNumericLocale::Point()},
               {"track_metres_knots_comma.ds", ScopedNumericLocale::Comma()}};
  Units(kMetres, kMetresPerSecond);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    ScopedNumericLocale locale(c.locale);
    shared().strTrackFile = Copy(c.fixture, "loaded.ds").string();
    frmDynamicScatterer& editor = Open();
    EXPECT_EQ(editor.AppliedChecks(), (std::vector<bool>{true, true}));
    EXPECT_EQ(editor.lblFile->text(), "loaded");
    EXPECT_EQ(Cell(2, 1), "150" + c.locale.DecimalSeparator + "500");
    const fs::path copy = folder_ / (std::string("copy_") + c.fixture);
    SaveAs(copy);
    editor.cmdSave_Click();
    EXPECT_EQ(FileBytes(copy), FileBytes(kTestData / c.fixture));
    editor_.reset();
  }
}

TEST_F(TrackEditorTest, ReplacedScattererLoadsUnselected) {
  shared().strTrackFile = Copy("track_metres_knots_point.ds", "moved.ds").string();
  TableFrame().grdSelect->SetTextMatrix(5, 3, "crane.psc");
  TableFrame().grdSelect->SetTextMatrix(2, 3, "");
  Answer("cmdOK");
  Answer("cmdOK");
  frmDynamicScatterer& editor = Open();
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "Scatterer #2 doesn't match|File Scat = hangar_door.psc|Current Scat = ",
                "Scatterer #5 doesn't match|File Scat = fuel_truck.psc|Current Scat = "
                "crane.psc"}));
  ASSERT_EQ(editor.lstScats->count(), 1);
  EXPECT_EQ(editor.AppliedChecks(), std::vector<bool>{false});
  EXPECT_FALSE(Cell(3, 1).empty()); // the nodes are read all the same
  EXPECT_EQ(editor.bytTrackChanged, 0);
}

TEST_F(TrackEditorTest, DamagedFileShowsWhatCameBefore) {
  const fs::path track = folder_ / "short.ds";
  std::ofstream(track, std::ios::binary) << "0\r\n3\r\n1 2 3 4 5\r\n6 7 8 9 10\r\n";
  shared().strTrackFile = track.string();
  Answer("cmdOK");
  frmDynamicScatterer& editor = Open();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].substr(0, 16), "File Load Error|");
  EXPECT_EQ(Cell(2, 1), "6.000");
  EXPECT_EQ(Cell(3, 1), "");
  EXPECT_EQ(editor.lblFile->text(), "");
}

TEST_F(TrackEditorTest, NewThenGenerateUsesTheFileStillNamed) {
  Approach();
  const fs::path track = Copy("track_metres_knots_point.ds", "a.v2.ds");
  shared().strTrackFile = track.string();
  frmDynamicScatterer& editor = Open();
  Answer("cmdOK"); // clear the grid
  editor.cmdNew_Click();
  EXPECT_EQ(Cell(1, 1), "");
  EXPECT_EQ(editor.AppliedChecks(), (std::vector<bool>{false, false}));
  EXPECT_EQ(editor.bytTrackChanged, 0);
  editor.cmdOK_Click();
  EXPECT_TRUE(editor.Unloaded());
  const std::vector<std::string> lines = ReadTextLines(track).value();
  ASSERT_EQ(lines.size(), 7u + 2u + 51u);
  EXPECT_EQ(lines[7], std::string(60, '-'));
  EXPECT_EQ(lines[8], "51");
  EXPECT_EQ(shared().strTrackFile, track.string());
}

TEST_F(TrackEditorTest, GenerateOffersToSaveAndReportsARefusal) {
  // No flight chosen: the generation refuses, after the edits were saved, and the window
  // closes all the same.
  frmDynamicScatterer& editor = Open();
  PutNode(1, {"0", "0", "0", "0", "10"});
  PutNode(2, {"100", "0", "0", "0", "10"});
  editor.grdPoints_KeyPress(frmDynamicScatterer::kKeyTab);
  const fs::path track = folder_ / "gen.ds";
  Answer("cmdOK"); // save changes
  SaveAs(track);
  Answer("cmdOK"); // the refusal
  editor.cmdOK_Click();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Track Data Changed!|Save changes?",
                                                  "Flight Start and Stop are the same."}));
  EXPECT_EQ(ReadTextLines(track).value().size(), 4u);
  EXPECT_TRUE(editor.Unloaded());
}

TEST_F(TrackEditorTest, ClosingWithEditsAsksToSave) {
  frmDynamicScatterer& editor = Open();
  PutNode(1, {"0", "0", "0", "0", "10"});
  editor.cmdAll_Click();
  // Yes, then a cancelled dialog: the window stays with its edits.
  Answer("cmdOK");
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  editor.reject();
  EXPECT_FALSE(editor.Unloaded());
  Answer("cmdCancel"); // No: the edits go
  editor.reject();
  EXPECT_TRUE(editor.Unloaded());
  EXPECT_EQ(Messages().size(), 2u);
  EXPECT_EQ(shared().strTrackFile, "");
}

TEST_F(TrackEditorTest, ShownModallyThroughItsOneEntry) {
  Approach();
  const fs::path track = Copy("track_metres_knots_point.ds", "shown.ds");
  shared().strTrackFile = track.string();
  responder_->Then({"frmDynamicScatterer", "", {}, "cmdOK"});
  ShowTrackEditor(*main_);
  const std::vector<std::string> lines = ReadTextLines(track).value();
  EXPECT_EQ(lines.size(), 7u + 2u + 51u);
  ASSERT_FALSE(responder_->Shown().empty());
  EXPECT_EQ(responder_->Shown()[0].caption, "Dynamic Scatterer");
}

} // namespace
} // namespace tessaly
