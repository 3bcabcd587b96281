/*
 * Presses the real buttons of a main window and checks the table cells, the iteration boxes, the
 * dialogs shown and the plan redraws. Each test works in its own temporary folder with copied
 * plate files, fills and selects rows, queues the dialog answers in the order the dialogs will
 * open, and then presses a button by its object name. The fixture's constructor prepares the
 * shared state and the window; TearDown fails a test whose dialogs did not match its queue. The
 * last tests cover the rows added from a plate file.
 */
#include "scatterers/scat_row_transforms_window.h"

#include <filesystem>
#include <memory>

#include <QLineEdit>
#include <QPushButton>
#include <unistd.h>

#include "panel/panel_controls_test_support.h"
#include "panel/panel_boxes.h"
#include "platform/flex_grid.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scatter_area_links.h"
#include "scatterers/scatter_table.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatterer_row.h"
#include "services/interface_slot_test_support.h"
#include "services/service_dialog_hooks.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"
#include "views/outline_gathering.h"
#include "views/plan_view_frame.h"
#include "views/plan_view_spy.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

const fs::path kTestdata = SCATTERERS_TESTDATA;

// The x value goes into txtInput2 and y into txtInput, so the boxes do not follow the order of the
// arguments. "17" is the layout the dialog must be showing when this answer is used.
platform::ScriptedAnswer RelativeDistances(const char* x, const char* y, const char* z) {
  return {"frmMessage", "17", {{"txtInput2", x}, {"txtInput", y}, {"txtInput3", z}}, "cmdOKMid"};
}
platform::ScriptedAnswer TurnAngle(const char* angle) {
  return {"frmMessage", "10", {{"txtInput", angle}}, "cmdOKMid"};
}
// The layout is empty because the iteration question is put together by hand and not asked for by
// a code.
platform::ScriptedAnswer IterationQuestion(const char* button) {
  return {"frmMessage", "", {}, button};
}
platform::ScriptedAnswer MessageBoxOK() { return {"MsgBox", "", {}, "OK"}; }

class ScatRowButtonsTest : public testing::WindowTest {
protected:
  ScatRowButtonsTest() {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders; a leftover folder of the same name is removed before the copying.
    folder_ = fs::temp_directory_path() /
              ("tablemove_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "scat");
    fs::copy_file(kTestdata / "tablemove_offset.psc", folder_ / "scat" / "OFFSET.PSC");
    fs::copy_file(kTestdata / "tablemove_apron.psc", folder_ / "scat" / "apron.psc");
    InstallServiceDialogHooks();
    // Records the outline mark as it stands at the moment of the redraw. The mark is set to 1 at
    // the end of this set-up, so a recorded 0 proves that the button's own code cleared it before
    // drawing.
    plan_view_.redrawn = [this] { redraws_.push_back(PlanFrame().udtPlanView.bytOutlinesLoaded); };
    shared().udtScenario.NavaidType = kNavaidLocalizer;
    main_ = testing::MakeMainWindow(folder_);
    Shared().udtSession.bytFirstActivation = 1;
    ScatterTableOf();
    JoinScatRowTransforms();
    ScatterTableOf().ClearScatGrid();
    ScatterTableOf().SetScatGridHeader();
    main_->show();
    PlanFrame().udtPlanView.bytOutlinesLoaded = 1;
    shared().strScatDir = (folder_ / "scat").string();
    shared().strCurrentDatFile = (folder_ / "site.dat").string();
    // With this length a flip takes X to -10000 - X, the figure behind the expected offsets below.
    SetBox(ils_box::RunwayLength, "10000");
  }
  // The window goes first, while redraws_ still exists: that vector is the last member and would
  // be destroyed before main_, although the redraw callback writes into it. The folder is removed
  // once no window can use it.
  ~ScatRowButtonsTest() override {
    main_.reset();
    fs::remove_all(folder_);
  }
  // An answer still pending means that an expected dialog never opened, which the cell checks
  // alone could miss.
  void TearDown() override {
    for (const std::string& problem : responder_->Problems())
      ADD_FAILURE() << problem;
    EXPECT_EQ(responder_->Pending(), 0u);
  }

  platform::FlexGrid& grid() { return *TableFrame().grdSelect; }
  void Fill(int row, const ScattererRow& cells) { WriteScattererRow(CellsOf(grid()), row, cells); }
  ScattererRow Row(int row) { return ReadScattererRow(CellsOf(grid()), row); }
  void SetBox(Box box, const char* text) { testing::PanelBox(*main_, box)->setText(text); }
  std::string BoxText(Box box) { return testing::PanelBox(*main_, box)->text().toStdString(); }
  void Select(int row, int col, int row_sel, int col_sel) {
    grid().SetCurrentCell(row, col);
    grid().SetSelectionCorner(row_sel, col_sel);
  }
  // Works for a hidden button too, since click() does not depend on visibility.
  void Press(const char* button) { main_->findChild<QPushButton*>(button)->click(); }
  // An empty cell leaves its place between the blanks, so "abc 30  200" has an empty height and
  // "-100.00 0.00 0.00 " ends in an empty angle.
  std::string Offsets(int row) {
    const ScattererRow r = Row(row);
    return r.first_offset + " " + r.second_offset + " " + r.z_offset + " " + r.angle;
  }

  // As a member it is installed before the constructor's body builds the window, and it is removed
  // only after the window is gone.
  testing::SlotInstall<ScatterButtons> buttons_{TheScatterButtons, &RowTransformButtons()};
  fs::path folder_;
  testing::PlanViewSpy plan_view_;
  std::unique_ptr<QMainWindow> main_;
  std::vector<int> redraws_; // bytOutlinesLoaded at each plan redraw
};

TEST_F(ScatRowButtonsTest, MoveThresholdShiftsTheSelectionAndGivesItBack) {
  Fill(1, {"X", "IP", "OFFSET", "", "250", "", "", "5"});
  Fill(2, {"X", "IP", "OFFSET", "", "", "", "", ""}); // empty "ST" below stops no one
  Fill(3, {"", "", "", "", "7", "7", "7", "7"});
  Fill(4, {"X", "IP", "OFFSET", "", "1", "2", "3", ""});
  // Selected upwards, from row 4 to corner row 1, to show that the direction does not change which
  // rows move.
  Select(4, 5, 1, 6);
  responder_->Then(RelativeDistances("100", "", "0"));
  Press("cmdMoveTh");
  EXPECT_EQ(Offsets(1), "150.00 0.00 0.00 5");
  EXPECT_EQ(Offsets(2), "-100.00 0.00 0.00 ");
  // The row without "ST" keeps its cells as typed, and the rows after it are still handled.
  EXPECT_EQ(Offsets(3), "7 7 7 7");
  EXPECT_EQ(Offsets(4), "-99.00 2.00 3.00 ");
  EXPECT_EQ(responder_->Shown()[0].texts.at("lblTitle"), "Enter Relative Distances");
  EXPECT_EQ(redraws_, std::vector<int>{0});
  // The selection returns running downwards, rows 1 to 4, with its columns 5 and 6 unchanged.
  EXPECT_EQ(grid().Row(), 1);
  EXPECT_EQ(grid().RowSel(), 4);
  EXPECT_EQ(grid().Col(), 5);
  EXPECT_EQ(grid().ColSel(), 6);
}

TEST_F(ScatRowButtonsTest, MoveThresholdReadsACommaLocalesAnswer) {
  locale_.emplace(ScopedNumericLocale::Comma());
  Fill(1, {"X", "IP", "OFFSET", "", "10", "10", "10", "0"});
  Select(1, 5, 1, 5);
  responder_->Then(RelativeDistances("1,5", "", "2"));
  Press("cmdMoveTh");
  // 10 - 1,5 = 8,50: both the answer and the cells follow the comma locale, while the angle "0" is
  // not rewritten.
  EXPECT_EQ(Offsets(1), "8,50 10,00 8,00 0");
}

TEST_F(ScatRowButtonsTest, CancelledOrUnreadableAnswersChangeNothing) {
  Fill(1, {"X", "IP", "OFFSET", "", "10", "10", "10", "0"});
  Select(1, 5, 1, 5);
  // The first answer closes the dialog without a button, the second gives a text for x. Both must
  // end before the table is touched, so no redraw is recorded either.
  responder_->Then({"frmMessage", "17", {}, ""}).Then(RelativeDistances("ten", "0", "0"));
  Press("cmdMoveTh");
  Press("cmdMoveTh");
  EXPECT_EQ(Offsets(1), "10 10 10 0");
  EXPECT_TRUE(redraws_.empty());
}

TEST_F(ScatRowButtonsTest, SysFlipAsksAboutTheIterationBoxes) {
  Fill(1, {"X", "IP", "OFFSET", "", "500", "30", "", "200"});
  Fill(2, {"X", "IP", "OFFSET", "", "0", "0", "1", "180"});
  Select(1, 1, 2, 8);
  // Start, stop and step for X, then the same for Y. The empty box must become "0.00", and the
  // blanks around 10 must go.
  const char* before[] = {"-25", "25", "", " 10 ", "-0.5", "30"};
  for (int i = 0; i < 6; ++i)
    SetBox(Next(Box::IterateXStart, i), before[i]);
  // Lies outside the six boxes whose sign is turned, so it has to keep its value.
  SetBox(Box::IterateZStart, "5");
  responder_->Then(IterationQuestion("cmdOK"));
  Press("cmdSysFlip");
  EXPECT_EQ(Offsets(1), "-10500.00 -30.00 0.00 20.00");
  // An X of 0 lands at the far end, -10000, and 180 + 180 = 360 is written as 0.00.
  EXPECT_EQ(Offsets(2), "-10000.00 0.00 1.00 0.00");
  const platform::ShownWindow& question = responder_->Shown().at(0);
  EXPECT_EQ(question.texts.at("lblmessage(0)"), "Modify Iteration parameters to apply to");
  EXPECT_EQ(question.texts.at("lblmessage(1)"), "new scatterer locations?");
  EXPECT_EQ(question.texts.at("cmdOK"), "Yes");
  EXPECT_EQ(question.texts.at("cmdCancel"), "No");
  const char* after[] = {"25", "-25", "0.00", "-10", "0.5", "-30"};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(BoxText(Next(Box::IterateXStart, i)), after[i]) << "range box " << i;
  EXPECT_EQ(BoxText(Box::IterateZStart), "5");
  EXPECT_EQ(redraws_, std::vector<int>{0});
  // The flip also stores the feet per display unit, which is 1 for the unit this window starts
  // with.
  EXPECT_DOUBLE_EQ(shared().udtRunSettings.dblFeetPerUnit, 1);
}

TEST_F(ScatRowButtonsTest, AnsweringNoKeepsTheIterationBoxesAndBadRowsAreNamed) {
  Fill(1, {"X", "IP", "OFFSET", "", "abc", "30", "", "200"});
  Fill(2, {"X", "IP", "OFFSET", "", "1", "2", "", ""});
  Select(1, 1, 2, 1);
  SetBox(Box::IterateXStart, "-25");
  // The order matters: the notice about unreadable rows opens before the iteration question.
  responder_->Then(MessageBoxOK()).Then(IterationQuestion("cmdCancel"));
  Press("cmdSysFlip");
  EXPECT_EQ(Offsets(1), "abc 30  200");
  // The unreadable row 1 does not stop row 2: -(10000 + 1) = -10001, and its empty angle counts as
  // 0 before the 180 is added.
  EXPECT_EQ(Offsets(2), "-10001.00 -2.00 0.00 180.00");
  EXPECT_NE(responder_->Shown()[0].texts.at("qt_msgbox_label").find("not a number: 1."),
            std::string::npos);
  EXPECT_EQ(BoxText(Box::IterateXStart), "-25");
}

TEST_F(ScatRowButtonsTest, EmptyRunwayLengthFlipsNothingButFlipMoveStillMoves) {
  SetBox(ils_box::RunwayLength, "");
  Fill(1, {"X", "IP", "OFFSET", "", "500", "30", "", "200"});
  Select(1, 1, 1, 1);
  Press("cmdSysFlip");
  // Neither the notice nor the iteration question may open when there is no length to flip by.
  EXPECT_TRUE(responder_->Shown().empty());
  EXPECT_EQ(Offsets(1), "500 30  200");
  responder_->Then(RelativeDistances("100", "0", "0"));
  Press("Command5");
  ASSERT_EQ(responder_->Shown().size(), 1u);
  // 500 - 100 = 400 with Y still 30 and the angle still "200": only the move has run.
  EXPECT_EQ(Offsets(1), "400.00 30.00 0.00 200");
}

TEST_F(ScatRowButtonsTest, FlipMoveFlipsThenMoves) {
  Fill(1, {"X", "IP", "OFFSET", "", "500", "30", "2", "90"});
  Select(1, 1, 1, 1);
  responder_->Then(IterationQuestion("cmdCancel")).Then(RelativeDistances("-10000", "0", "2"));
  Press("Command5");
  // The flip gives -10500, and taking away -10000 leaves -500. The height goes from 2 to 0, and
  // the angle is 90 + 180 = 270.
  EXPECT_EQ(Offsets(1), "-500.00 -30.00 0.00 270.00");
}

// The plan view's placed outline points of row 1, for the reference point `code`.
std::vector<std::pair<double, double>> PlacedPoints(platform::FlexGrid& grid, int code) {
  GatherSettings settings;
  settings.scat_dir = Shared().strScatDir;
  settings.scenario = Shared().udtScenario;
  settings.reference_code = code;
  const ScattererRow row = ReadScattererRow(CellsOf(grid), 1);
  const ScatRowCells cells{row.use_flag,      row.kind,     row.name, row.first_offset,
                           row.second_offset, row.z_offset, row.angle};
  // Zero stands for no row before this one, as row 1 is read on its own.
  uint8_t previous_kind = 0;
  const RowGathering gathered = ReadScatRow(settings, cells, previous_kind);
  udtOutlineStore store;
  StoreRowOutlines(settings, 1, cells, gathered, store);
  std::vector<std::pair<double, double>> points;
  // Each stored outline gives its two ends, with the outline's offset added to the end's own
  // coordinates.
  for (const udtScatOutline& o : store.udtOutlines) {
    points.emplace_back(o.dblOffsetX + o.dblX1, o.dblOffsetY + o.dblY1);
    points.emplace_back(o.dblOffsetX + o.dblX2, o.dblOffsetY + o.dblY2);
  }
  return points;
}

TEST_F(ScatRowButtonsTest, FlipCarriesEveryPlacedPointToItsMirrorImage) {
  std::vector<std::pair<double, double>> first_points; // of each reference point
  for (int code : {0, 5}) {
    // Filled again for each code, because the flip of the round before has overwritten the row.
    Fill(1, {"X", "IP", "OFFSET", "", "-300", "12", "", "30"});
    Select(1, 1, 1, 1);
    const auto before = PlacedPoints(grid(), code);
    ASSERT_EQ(before.size(), 4u);
    first_points.push_back(before[0]);
    responder_->Then(IterationQuestion("cmdCancel"));
    Press("cmdSysFlip");
    EXPECT_EQ(Offsets(1), "-9700.00 -12.00 0.00 210.00");
    const auto after = PlacedPoints(grid(), code);
    ASSERT_EQ(after.size(), before.size());
    // Every point of the outline is compared, not just the offsets: mirroring the offsets without
    // turning the angle would leave the points away from the row's own place on the wrong side.
    // For the row itself, -10000 - (-300) = -9700.
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_NEAR(after[i].first, -10000 - before[i].first, 1e-6)
          << "code " << code << " point " << i;
      EXPECT_NEAR(after[i].second, -before[i].second, 1e-6) << "code " << code << " point " << i;
    }
  }
  EXPECT_NE(first_points[0], first_points[1]); // the reference point moved the file
}

TEST_F(ScatRowButtonsTest, HiddenTurnButtonTurnsAboutTheFixedPoint) {
  auto* turn = main_->findChild<QPushButton*>("Command8");
  ASSERT_NE(turn, nullptr);
  EXPECT_FALSE(turn->isVisible());
  EXPECT_EQ(turn->text(), "RA");
  Fill(1, {"X", "IP", "OFFSET", "", "1797.99", "10234.92", "4", "350"});
  Select(1, 1, 1, 1);
  responder_->Then(TurnAngle("30")).Then(IterationQuestion("cmdCancel"));
  turn->click();
  EXPECT_EQ(responder_->Shown()[0].texts.at("lblTitle"), "Enter Number of CLR Elements");
  // 100 north of the centre turned by 30 lies 50 east and 86.60 north of it, hence 1847.99 and
  // 10221.52. The height stays "4" because the turn never writes it, and 350 + 30 is not reduced.
  EXPECT_EQ(Offsets(1), "1847.99 10221.52 4 380.00");
  // An empty answer is no angle: the row stays, and no iteration answer is queued because that
  // question must not open.
  responder_->Then(TurnAngle(""));
  turn->click();
  EXPECT_EQ(Offsets(1), "1847.99 10221.52 4 380.00");
}

class AircraftOverlayButtonTest : public ScatRowButtonsTest {
protected:
  // Called by the test itself, so that the case of a missing list can be tried first. The letter
  // case of the file name differs from the one in the notice.
  void WithList() {
    fs::copy_file(kTestdata / "tablemove_acoverlay.txt", folder_ / "acoverlay.TXT");
  }
};

TEST_F(AircraftOverlayButtonTest, ListedPlatesBecomeRowsInFreeRows) {
  WithList();
  Fill(1, {"X", "IP", "APRON", "", "100", "", "", "10"});
  Fill(2, {"X", "IP", "OFFSET", "", "", "", "", ""});
  // A row with a kind and a name but no "X" still counts as taken, so the second aircraft must
  // pass over it to row 5.
  Fill(4, {"", "IP", "OFFSET", "", "", "", "", ""});
  Select(1, 3, 1, 3);
  Press("Command6");
  EXPECT_EQ(Row(3), (ScattererRow{"X", "SP", "B747", "", "120", "20", "0.00", "10"}));
  EXPECT_EQ(Row(4).name, "OFFSET");
  EXPECT_EQ(Row(5), (ScattererRow{"X", "SP", "A320", "", "100", "16.4", "0.00", "280"}));
  EXPECT_EQ(Row(6).name, "");
  // Two rows were added, but the plan is redrawn once, after both.
  EXPECT_EQ(redraws_, std::vector<int>{0});
  EXPECT_TRUE(responder_->Shown().empty());
}

TEST_F(AircraftOverlayButtonTest, MissingListOrPlateFileIsSaidAndChangesNothing) {
  Fill(1, {"X", "IP", "APRON", "", "", "", "", ""});
  Fill(2, {"X", "IP", "NOSUCH", "", "", "", "", ""});
  Select(1, 3, 1, 3);
  // No list has been copied yet, so the first press must end in the notice explaining what the
  // feature needs.
  responder_->Then(MessageBoxOK());
  Press("Command6");
  EXPECT_EQ(responder_->Shown()[0].texts.at("qt_msgbox_label"),
            "This feature requires a plate file with the aircraft locations and orientations and "
            "the number of the aircraft in the comment. It also requires an 'ACOverlay.txt' file "
            "with the comment numbers from the plates matched to their respective scatterer "
            "files [Ex: 1,747]");
  // With the list in place, the next obstacle is the plate file named by row 2, which is not in
  // the folder.
  WithList();
  Select(2, 3, 2, 3);
  responder_->Then(MessageBoxOK());
  Press("Command6");
  EXPECT_NE(responder_->Shown()[1].texts.at("qt_msgbox_label").find("NOSUCH.PSC"),
            std::string::npos);
  EXPECT_EQ(Row(3).name, "");
  EXPECT_TRUE(redraws_.empty());
}

TEST_F(AircraftOverlayButtonTest, EmptyKindRowAddsNothingButRedraws) {
  WithList();
  // Makes sure the table lists a scatterer, which RedrawAfterRowChange requires before it redraws.
  Fill(1, {"X", "IP", "OFFSET", "", "", "", "", ""});
  Fill(2, {"", "", "APRON", "", "", "", "", ""});
  Select(2, 3, 2, 3);
  Press("Command6");
  EXPECT_EQ(Row(3).name, "");
  EXPECT_EQ(redraws_, std::vector<int>{0});
}

TEST_F(AircraftOverlayButtonTest, AFullTableSaysHowManyWereNotPlaced) {
  WithList();
  // Rows() counts the header row 0, so this is the index of the last usable row. The loop stops
  // short of it and leaves exactly one free row for the two aircraft; the row above it is then
  // refilled as the plate row.
  const int last = grid().Rows() - 1;
  for (int row = 1; row < last; ++row)
    Fill(row, {"X", "IP", "OFFSET", "", "", "", "", ""});
  Fill(last - 1, {"X", "IP", "APRON", "", "", "", "", ""});
  Select(last - 1, 3, last - 1, 3);
  responder_->Then(MessageBoxOK());
  Press("Command6");
  EXPECT_EQ(Row(last).name, "B747");
  EXPECT_NE(
      responder_->Shown()[0].texts.at("qt_msgbox_label").find("1 of 2 aircraft were not placed"),
      std::string::npos);
}

} // namespace
} // namespace tessaly
