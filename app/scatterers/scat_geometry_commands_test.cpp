/*
 * Drives the scatterer editor's geometry commands through its own buttons and Tools menu, then
 * compares the table's cells as text. A test fills rows, marks some of them, queues the answers
 * for the coming questions on the responder, and only then presses or chooses, because the
 * questions are answered while the command is still running. Expected texts depend on the numeric
 * locale, so tests that check computed numbers pin one for their whole length. The editor's
 * changed flag is zeroed once the rows are written, so a 1 later on comes from the command under
 * test.
 */
#include "scatterers/scat_geometry_commands.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include "common/locale_seam.h"
#include "panel/panel_boxes.h"
#include "panel/panel_controls_test_support.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "scatterers/scat_editor_window_fixture.h"

namespace tessaly {
namespace {

using Texts = std::vector<std::string>;

// An answer gives the window, its layout code, the values typed into its controls and the button
// pressed.
platform::ScriptedAnswer MessageBoxOK() { return {"MsgBox", "", {}, "OK"}; }
// With no button named, the dialog is closed by its close box, which the commands must treat as a
// cancel.
platform::ScriptedAnswer CloseBox(const char* layout) { return {"frmMessage", layout, {}, ""}; }
// Setting optChoice(2) turns the rows about the threshold, the point (0, 0). Left alone, each
// plate turns about its own middle: (0, 0) to (10, 0) by 90 becomes (5, 5) to (5, -5).
platform::ScriptedAnswer RotationAngle(const char* angle, bool threshold = false) {
  if (threshold)
    return {"frmMessage", "19", {{"txtInput", angle}, {"optChoice(2)", "1"}}, "cmdOKMid"};
  return {"frmMessage", "19", {{"txtInput", angle}}, "cmdOKMid"};
}
// The control names do not follow the order of the dialog's boxes: txtInput2 holds Delta X,
// txtInput holds Delta Y and txtInput3 the angle. Swapping the first two would make the refusal
// texts name the wrong box.
platform::ScriptedAnswer MoveAndTurn(const char* x, const char* y, const char* rotate) {
  return {
      "frmMessage", "24", {{"txtInput2", x}, {"txtInput", y}, {"txtInput3", rotate}}, "cmdOKMid"};
}
// Fits the layouts with a single box: code 12 for Add Width and 13 for the shift along X.
platform::ScriptedAnswer OneValue(const char* layout, const char* value) {
  return {"frmMessage", layout, {{"txtInput", value}}, "cmdOKMid"};
}

// Helpers shared by the tests. In the plate table, columns 1 to 3 hold the action, the unit and
// the material, 4 to 7 hold X1, Y1, X2 and Y2, 8 to 10 are carried along as they stand, and 11 is
// the comment.
class ScatGeometryTest : public testing::ScatEditorWindowFixture {
protected:
  ScatGeometryTest() : ScatEditorWindowFixture("scat_geometry_") {
    shared().udtScenario.NavaidType = 0;
    shared().udtScenario.NavaidFrequencyMHz = 110;
    // With 0 here the runway length box counts in ft: a length of 10000 is used as it stands for a
    // row in ft and as 3048 for a row in m.
    shared().udtRunSettings.bytDistUnits = 0;
  }

  // Every row gets different numbers, so a result written to the wrong row shows. Row 2, for
  // example, runs from (200, 20) to (250, 25).
  frmPlateScatCreate& OpenPlates(int rows) {
    frmPlateScatCreate& editor = Open("IP");
    for (int row = 1; row <= rows; ++row)
      SetRow(editor, row,
             {"add", "ft", "steel", std::to_string(row * 100), std::to_string(row * 10),
              std::to_string(row * 100 + 50), std::to_string(row * 10 + 5), "0", "20", "0",
              "plate " + std::to_string(row)});
    // Zeroed last, after the cells are written, so that the flag tells only of what the command
    // does.
    editor.DataChanged = 0;
    return editor;
  }
  // Table columns count from 1, so cells[0] goes to column 1. Columns past the end of the list
  // keep their text: seven cells replace a plate's ends but leave its comment from OpenPlates.
  static void SetRow(frmPlateScatCreate& editor, int row, const Texts& cells) {
    for (std::size_t col = 0; col < cells.size(); ++col)
      editor.grdScat->SetTextMatrix(row, static_cast<int>(col) + 1, cells[col]);
  }
  // The default columns are the four end coordinates of a plate row. A wire row has its ends in
  // columns 1 to 6, so those tests must pass the range.
  static Texts Row(const frmPlateScatCreate& editor, int row, int first = 4, int last = 7) {
    Texts texts;
    for (int col = first; col <= last; ++col)
      texts.push_back(editor.grdScat->TextMatrix(row, col));
    return texts;
  }
  // The current cell is one corner of the marked block and the selection corner the opposite one.
  // The second may lie above the first, as when a user drags upward.
  static void Mark(frmPlateScatCreate& editor, int row, int col, int row_sel, int col_sel) {
    editor.grdScat->SetCurrentCell(row, col);
    editor.grdScat->SetSelectionCorner(row_sel, col_sel);
  }
  static void Press(QPushButton* button) {
    button->click();
    QApplication::processEvents();
  }
  // Index 0 finds a menu entry by its own name. The entries under mnuTranslate share a name within
  // each group, so an index from 1 picks the entry by its place in the group.
  static void Choose(frmPlateScatCreate& editor, const char* name, int index = 0) {
    QAction* entry = nullptr;
    if (index == 0) {
      entry = editor.mnuTools->findChild<QAction*>(name);
    } else {
      const auto* translate = editor.mnuTools->findChild<QMenu*>("mnuTranslate");
      int seen = 0;
      for (QAction* action : translate->actions())
        if (action->objectName() == name && ++seen == index)
          entry = action;
    }
    // A failed ASSERT returns from this helper only. The calling test goes on, and its own checks
    // then fail on unchanged rows.
    ASSERT_NE(entry, nullptr) << name;
    ASSERT_TRUE(entry->isEnabled()) << name;
    entry->trigger();
    QApplication::processEvents();
  }
  void SetRunwayLength(const char* text) {
    testing::PanelBox(*main_, Box::Facility8)->setText(text);
  }
  // Collects the texts of all message boxes since the test began, in the order shown, so a test
  // that provokes several must compare counts or take the last. The key qt_msgbox_label is the
  // object name Qt gives a message box's text label.
  std::vector<std::string> MessageBoxTexts() const {
    std::vector<std::string> texts;
    for (const platform::ShownWindow& shown : responder_->Shown())
      if (shown.window == "MsgBox" && shown.texts.count("qt_msgbox_label") != 0)
        texts.push_back(shown.texts.at("qt_msgbox_label"));
    return texts;
  }
  // Counts questions and message boxes together; 0 proves that a command ran, or declined to run,
  // without a word.
  int DialogsShown() const {
    int count = 0;
    for (const platform::ShownWindow& shown : responder_->Shown())
      count += shown.window == "frmMessage" || shown.window == "MsgBox" ? 1 : 0;
    return count;
  }
};

TEST_F(ScatGeometryTest, FlipOverRowsMarkedUpwardLeavesOneCellInTheLastRow) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  frmPlateScatCreate& editor = OpenPlates(6);
  ASSERT_TRUE(editor.cmdFlip->isEnabled());
  // The current cell is in row 5 and the other corner in row 2, so the command has to put the two
  // in order before it walks from 2 to 5.
  Mark(editor, 5, 4, 2, 7);
  Press(editor.cmdFlip);
  EXPECT_EQ(Row(editor, 1), (Texts{"100", "10", "150", "15"}));
  // Flip mirrors the plate in the x axis and exchanges its ends: (200, 20) to (250, 25) becomes
  // (250, -25) to (200, -20). The X texts are moved as they are, while the negated Y values are
  // written anew with two decimals.
  EXPECT_EQ(Row(editor, 2), (Texts{"250", "-25.00", "200", "-20.00"}));
  EXPECT_EQ(Row(editor, 5), (Texts{"550", "-55.00", "500", "-50.00"}));
  EXPECT_EQ(Row(editor, 6), (Texts{"600", "60", "650", "65"}));
  const platform::FlexGrid& grid = *editor.grdScat;
  // After the walk both corners of the mark stand on the last row, in one column. Drawing has to
  // be switched on again too, or the grid would stay frozen.
  EXPECT_EQ(grid.Row(), 5);
  EXPECT_EQ(grid.RowSel(), 5);
  EXPECT_EQ(grid.Col(), grid.ColSel());
  EXPECT_TRUE(grid.Redraw());
  EXPECT_EQ(editor.DataChanged, 1);

  // The second click acts on the one row left marked.
  Press(editor.cmdFlip);
  EXPECT_EQ(Row(editor, 5), (Texts{"500", "50.00", "550", "55.00"}));
  // Row 4 still shows the first flip, so the second click reached row 5 alone.
  EXPECT_EQ(Row(editor, 4), (Texts{"450", "-45.00", "400", "-40.00"}));
}

TEST_F(ScatGeometryTest, AFlipIsNotLostWhenTheEditorCloses) {
  frmPlateScatCreate& editor = OpenPlates(1);
  Mark(editor, 1, 4, 1, 4);
  Press(editor.cmdFlip);
  // Cancel answers the question about saving, so the close is called off and the same editor must
  // still be the open one.
  responder_->Then({"frmMessage", "", {}, "cmdCancel"});
  editor.close();
  QApplication::processEvents();
  EXPECT_EQ(OpenScatEditor(), &editor);
  ASSERT_FALSE(responder_->Shown().empty());
  const platform::ShownWindow& question = responder_->Shown().back();
  EXPECT_EQ(question.texts.at("lblmessage(0)"), "Scatterer Data Changed...");
  EXPECT_EQ(question.texts.at("lblmessage(1)"), "Save file before exiting?");
}

TEST_F(ScatGeometryTest, SysFlipTurnsAboutTheRunwayMiddleAndNeedsALength) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  frmPlateScatCreate& editor = OpenPlates(2);
  SetRow(editor, 2, {"add", "m", "steel", "-1000", "200", "-1500", "200"});
  // An empty box and a 0 both count as no length. The command then leaves the rows, the mark and
  // the changed flag alone and shows no message.
  for (const char* box : {"", "0"}) {
    SCOPED_TRACE(box);
    SetRunwayLength(box);
    Mark(editor, 1, 4, 2, 7);
    Press(editor.cmdSysFlip);
    EXPECT_EQ(Row(editor, 1), (Texts{"100", "10", "150", "15"}));
    EXPECT_EQ(editor.grdScat->RowSel(), 2); // no walk over the rows
    EXPECT_EQ(editor.DataChanged, 0);
  }
  EXPECT_EQ(DialogsShown(), 0);
  SetRunwayLength("10000");
  // The rows marked in the last pass of the loop are still marked, so no new mark is needed.
  Press(editor.cmdSysFlip);
  // Both coordinates change sign about the point (-length / 2, 0): x becomes -length - x, so 100
  // gives -10000 - 100 = -10100. Unlike Flip, the ends keep their order.
  EXPECT_EQ(Row(editor, 1), (Texts{"-10100.00", "-10.00", "-10150.00", "-15.00"}));
  // This row is in m, so the length is converted first: 10000 ft is 3048 m, and -3048 + 1000 =
  // -2048.
  EXPECT_EQ(Row(editor, 2), (Texts{"-2048.00", "-200.00", "-1548.00", "-200.00"}));
  EXPECT_EQ(editor.DataChanged, 1);
}

TEST_F(ScatGeometryTest, RotateAsksForTheAngleAndTheCloseBoxCancels) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  frmPlateScatCreate& editor = OpenPlates(1);
  SetRow(editor, 1, {"add", "ft", "steel", "0", "0", "10", "0"});
  Mark(editor, 1, 4, 1, 4);
  responder_->Then(CloseBox("19"));
  Press(editor.cmdRotate);
  EXPECT_EQ(Row(editor, 1), (Texts{"0", "0", "10", "0"}));
  EXPECT_EQ(editor.DataChanged, 0);

  // An empty angle is refused by the box's name (BadEntries... below has the texts).
  responder_->Then(RotationAngle("")).Then(MessageBoxOK());
  Press(editor.cmdRotate);
  EXPECT_EQ(Row(editor, 1), (Texts{"0", "0", "10", "0"}));

  responder_->Then(RotationAngle("90"));
  Press(editor.cmdRotate);
  // The plate's middle is (5, 0). A positive angle turns clockwise with x to the right and y up,
  // so end 1, 5 to the left of the middle, goes to 5 above it.
  EXPECT_EQ(Row(editor, 1), (Texts{"5", "5", "5", "-5"}));
  EXPECT_EQ(editor.DataChanged, 1);
  EXPECT_EQ(responder_->Shown().back().texts.at("lblTitle"), "Enter Rotation Angle");

  // About the threshold, through the Tools menu.
  SetRow(editor, 1, {"add", "ft", "steel", "10", "0", "0", "10"});
  responder_->Then(RotationAngle("90", true));
  Choose(editor, "mnuRotate");
  // About the threshold (10, 0) goes to (0, -10) and (0, 10) to (10, 0). X1, the coordinate that
  // should come out as 0, is checked together with the rest in the next test.
  EXPECT_EQ(Row(editor, 1, 5, 7), (Texts{"-10", "10", "0"}));
}

// The question belongs to no window: once it closes the window manager hands the focus to
// the main window, and the editor the user works in must come back in front of it. A turn
// by 90 or by nothing writes the numbers meant, not what single precision leaves of a 0.
TEST_F(ScatGeometryTest, AfterEachQuestionTheEditorIsInFrontWithTheNumbersMeant) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  frmPlateScatCreate& editor = OpenPlates(1);
  editor.show();
  SetRow(editor, 1, {"add", "ft", "steel", "10", "0", "0", "10", "0", "20", "0", "Wall"});
  Mark(editor, 1, 4, 1, 4);
  // Stands for the window the window manager hands the focus to once the question closes.
  QWidget other;
  other.show();
  // Checks that the other window really did take the front; otherwise the editor could pass simply
  // by never having lost it.
  const auto other_window_in_front = [&] {
    other.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &other);
  };
  struct Step {
    const char* what;
    platform::ScriptedAnswer answer;
    std::function<void()> command;
    Texts row_after; // X1 to Y2 of row 1
  };
  // The steps build on each other: each starts from the row the one before it left, so their order
  // matters. Add Width writes its new faces below and must leave row 1 as it was.
  const std::vector<Step> steps{
      {"Rotate +90 about the threshold", RotationAngle("90", true),
       [&] { Choose(editor, "mnuRotate"); }, Texts{"0", "-10", "10", "0"}},
      {"Rotate by 0", RotationAngle("0"), [&] { Press(editor.cmdRotate); },
       Texts{"0", "-10", "10", "0"}},
      {"Translate along X", OneValue("13", "5"), [&] { Choose(editor, "mnuTranslation", 1); },
       Texts{"5", "-10", "15", "0"}},
      {"Add Width", OneValue("12", "2"), [&] { Choose(editor, "mnuWidth"); },
       Texts{"5", "-10", "15", "0"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    other_window_in_front();
    responder_->Then(step.answer);
    step.command();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &editor);
    EXPECT_EQ(Row(editor, 1), step.row_after);
  }
}

TEST_F(ScatGeometryTest, MoveAndRotateReadsTheDialogInEitherDecimalForm) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  frmPlateScatCreate& editor = OpenPlates(1);
  SetRow(editor, 1, {"add", "ft", "steel", "10", "0", "0", "0"});
  Mark(editor, 1, 4, 1, 4);
  responder_->Then(MoveAndTurn("0", "0", "90"));
  Choose(editor, "mnuMoveAndRotate");
  // Here 90 takes (10, 0) to (0, 10), the opposite sense to the Rotate command, which takes it to
  // (0, -10). The results are written with two decimals and the locale's comma, zeros included.
  EXPECT_EQ(Row(editor, 1), (Texts{"0,00", "10,00", "0,00", "0,00"}));
  EXPECT_EQ(editor.DataChanged, 1);

  responder_->Then(CloseBox("24"));
  Choose(editor, "mnuMoveAndRotate");
  EXPECT_EQ(Row(editor, 1), (Texts{"0,00", "10,00", "0,00", "0,00"}));
}

TEST_F(ScatGeometryTest, TranslateAndAddWidthAskForOneValue) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  frmPlateScatCreate& editor = OpenPlates(1);
  SetRow(editor, 1, {"add", "ft", "steel", "0", "0", "100", "0", "0", "20", "0", "Wall"});
  Mark(editor, 1, 4, 1, 4);
  responder_->Then(OneValue("13", "5"));
  Choose(editor, "mnuTranslation", 1);
  EXPECT_EQ(Row(editor, 1), (Texts{"5", "0", "105", "0"}));
  // Closed by its close box, the dialog keeps its last value; the command does nothing.
  responder_->Then(CloseBox("13"));
  Choose(editor, "mnuTranslation", 1);
  EXPECT_EQ(Row(editor, 1), (Texts{"5", "0", "105", "0"}));
  // Centring needs no value, so no answer is queued. The middle in X is (5 + 105) / 2 = 55, and
  // both ends move by -55.
  Choose(editor, "mnuTranslationAve", 1);
  EXPECT_EQ(Row(editor, 1), (Texts{"-50", "0", "50", "0"}));

  responder_->Then(OneValue("12", "10"));
  Choose(editor, "mnuWidth");
  // The plate runs from (-50, 0) to (50, 0), so its back face lies 10 to the left of that run, at
  // y = 10, and runs the other way. Columns 8 to 10 are copied, and the comment gets a suffix
  // naming the face.
  EXPECT_EQ(Row(editor, 2, 4, 11), (Texts{"50", "10", "-50", "10", "0", "20", "0", "WallBack"}));
  EXPECT_EQ(Row(editor, 3, 11, 11), Texts{"WallSide1"});
  EXPECT_EQ(Row(editor, 4, 11, 11), Texts{"WallSide2"});
  EXPECT_EQ(editor.DataChanged, 1);
}

// Add Width on a plate drawn in each of the four directions: the box stands behind the
// plate's reflecting face (the right of its run from end 1 to end 2), every face of the box
// looks out of it, and the plan shows the box at once.
TEST_F(ScatGeometryTest, AddWidthBuildsTheBoxBehindThePlateWithEveryFaceLookingOut) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  struct Direction {
    const char* what;
    Texts ends; // X1, Y1, X2, Y2
  };
  const Direction directions[] = {{"toward +x", {"10", "20", "110", "20"}},
                                  {"toward -x", {"110", "20", "10", "20"}},
                                  {"toward +y", {"10", "20", "10", "120"}},
                                  {"toward -y", {"10", "120", "10", "20"}}};
  frmPlateScatCreate& editor = OpenPlates(0);
  editor.show();
  for (const Direction& d : directions) {
    SCOPED_TRACE(d.what);
    // Clears the box left by the previous direction, all eleven columns of it, so that rows 2 to 4
    // are free again.
    for (int row = 1; row <= 4; ++row)
      SetRow(editor, row, Texts(11, ""));
    SetRow(
        editor, 1,
        {"add", "ft", "steel", d.ends[0], d.ends[1], d.ends[2], d.ends[3], "0", "20", "0", "Wall"});
    // Draws the bare plate before the picture is taken; with the old box still in the plan, the
    // comparison below would prove little.
    editor.RedrawCompleteRows();
    QApplication::processEvents();
    const QImage plan_before = editor.Plotter->grab().toImage();
    Mark(editor, 1, 4, 1, 4);
    responder_->Then(OneValue("12", "10"));
    Choose(editor, "mnuWidth");
    QApplication::processEvents();
    EXPECT_NE(editor.Plotter->grab().toImage(), plan_before) << "the plan was not redrawn";

    struct Face {
      double x1, y1, x2, y2;
    };
    // Round the box: the plate, "Side1", "Back", "Side2" (rows 1, 3, 2, 4).
    std::vector<Face> faces;
    // The table holds the back face before the sides, so the rows are taken out of order to follow
    // the outline from corner to corner.
    for (int row : {1, 3, 2, 4}) {
      const Texts cells = Row(editor, row);
      faces.push_back(
          {std::stod(cells[0]), std::stod(cells[1]), std::stod(cells[2]), std::stod(cells[3])});
    }
    EXPECT_EQ(Row(editor, 2, 11, 11), Texts{"WallBack"});
    EXPECT_TRUE(Row(editor, 5, 1, 1)[0].empty());
    double centre_x = 0, centre_y = 0;
    for (const Face& f : faces) {
      // Four faces with two ends each give eight points. Each corner counts twice, so dividing by
      // 8 gives the middle of the box.
      centre_x += (f.x1 + f.x2) / 8;
      centre_y += (f.y1 + f.y2) / 8;
    }
    // The right of a run: positive when the point lies to its right.
    const auto right_of = [](const Face& f, double x, double y) {
      // The sign of the cross product of the run and the line from end 1 to the point. For (10,
      // 20) to (110, 20) and a box centre at (60, 25) it is 100 * 5 - 0 = 500, not negative, so
      // the centre is on the left, behind the face.
      return (f.x2 - f.x1) * (y - f.y1) - (f.y2 - f.y1) * (x - f.x1) < 0;
    };
    EXPECT_FALSE(right_of(faces[0], centre_x, centre_y)) << "the box is on the lit side";
    for (std::size_t i = 0; i < faces.size(); ++i) {
      SCOPED_TRACE("face " + std::to_string(i + 1));
      const Face& f = faces[i];
      // Even places are the plate and its back, 100 long; odd places are the sides, as long as the
      // width entered.
      EXPECT_NEAR(std::hypot(f.x2 - f.x1, f.y2 - f.y1), i % 2 == 0 ? 100 : 10, 1e-4);
      EXPECT_FALSE(right_of(f, centre_x, centre_y)) << "the face looks into the box";
      // Each face begins where the one before it ends: one closed box.
      const Face& next = faces[(i + 1) % faces.size()];
      // The modulo joins the last side to the plate again, so the check also covers the corner
      // that closes the box.
      EXPECT_NEAR(f.x2, next.x1, 1e-4);
      EXPECT_NEAR(f.y2, next.y1, 1e-4);
    }
  }
}

// Add Width takes a width of 0 or more; Move and Rotate and Rotate take numbers. A box holding
// what they cannot take is refused by its name, with what it takes, and nothing is moved.
TEST_F(ScatGeometryTest, BadEntriesInAddWidthMoveAndRotateAndRotateAreRefusedByName) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  frmPlateScatCreate& editor = OpenPlates(1);
  const Texts row_before = Row(editor, 1, 1, 11);
  struct Case {
    const char* what;
    platform::ScriptedAnswer answer;
    const char* command;
    const char* said; // empty: nothing to say
  };
  // Empty boxes are treated differently: in Move and Rotate they count as 0, so only the case of
  // all three is refused, while Rotate refuses an empty angle. 1e40 is a valid double but lies
  // beyond the largest single-precision value, about 3.4e38, and is refused as no number.
  const Case cases[] = {
      {"letters in Delta X", MoveAndTurn("abc", "0", "0"), "mnuMoveAndRotate",
       "Delta X takes a number, a distance in ft; \"abc\" is none. Nothing was moved."},
      {"letters in Delta Y", MoveAndTurn("0", "north", "0"), "mnuMoveAndRotate",
       "Delta Y takes a number, a distance in ft; \"north\" is none. Nothing was moved."},
      {"letters in Rotate", MoveAndTurn("", "", "ten"), "mnuMoveAndRotate",
       "Rotate takes a number, an angle in degrees; \"ten\" is none. Nothing was moved."},
      {"all empty", MoveAndTurn("", "", ""), "mnuMoveAndRotate",
       "Delta X, Delta Y and Rotate are all 0: nothing was moved. Enter a distance or an angle."},
      {"all zero", MoveAndTurn("0", "0", "0"), "mnuMoveAndRotate",
       "Delta X, Delta Y and Rotate are all 0: nothing was moved. Enter a distance or an angle."},
      {"letters in the rotation angle", RotationAngle("x1"), "mnuRotate",
       "Rotation Angle takes a number, an angle in degrees; \"x1\" is none. Nothing was "
       "rotated."},
      {"an empty rotation angle", RotationAngle(""), "mnuRotate",
       "Rotation Angle takes a number, an angle in degrees; the box is empty. Nothing was "
       "rotated."},
      {"an angle about the threshold past single precision", RotationAngle("1e40", true),
       "mnuRotate",
       "Rotation Angle takes a number, an angle in degrees; \"1e40\" is none. Nothing was "
       "rotated."},
      {"a negative width", OneValue("12", "-5"), "mnuWidth",
       "Enter Scatterer Width takes a width of 0 or more (the depth of the box behind each "
       "plate). Nothing was written."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t told = MessageBoxTexts().size();
    responder_->Then(c.answer).Then(MessageBoxOK());
    Choose(editor, c.command);
    // Exactly one more box than before: a second message, or none, fails the case here before its
    // text is compared.
    ASSERT_EQ(MessageBoxTexts().size(), told + 1);
    EXPECT_EQ(MessageBoxTexts().back(), c.said);
    EXPECT_EQ(Row(editor, 1, 1, 11), row_before);
    EXPECT_TRUE(Row(editor, 2, 1, 1)[0].empty());
  }
}

TEST_F(ScatGeometryTest, RevSideWritesTheBackSidesAndKeepsTheirComments) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  frmPlateScatCreate& editor = OpenPlates(3);
  for (int row = 4; row <= 6; ++row)
    editor.grdScat->SetTextMatrix(row, 11, "note " + std::to_string(row));
  editor.ComplexFaceMode = 1; // as the Complex Face switch leaves it
  Press(editor.cmdReverse);
  // The back sides follow the filled rows, so with 3 plates row 1 gives row 4 and row 3 gives row
  // 6, each with its ends exchanged. Rows 4 to 6 held only a comment, so they count as free, and
  // that comment stays instead of the plate's own.
  EXPECT_EQ(Row(editor, 4, 1, 11),
            (Texts{"add", "ft", "steel", "150", "15", "100", "10", "0", "20", "0", "note 4"}));
  EXPECT_EQ(Row(editor, 6, 4, 7), (Texts{"350", "35", "300", "30"}));
  EXPECT_EQ(editor.grdScat->Col(), 1);
  EXPECT_EQ(editor.DataChanged, 1);
  EXPECT_EQ(DialogsShown(), 0);
}

TEST_F(ScatGeometryTest, RevSideRefusesFiftyOnePlates) {
  frmPlateScatCreate& editor = OpenPlates(51);
  editor.ComplexFaceMode = 1;
  responder_->Then(MessageBoxOK());
  Press(editor.cmdReverse);
  ASSERT_EQ(MessageBoxTexts().size(), 1u);
  EXPECT_NE(MessageBoxTexts()[0].find("needs 102 rows"), std::string::npos) << MessageBoxTexts()[0];
  // Row 52 would be the first back side; it must stay empty, since the refusal comes before
  // anything is written.
  EXPECT_TRUE(editor.grdScat->TextMatrix(52, 1).empty());
  EXPECT_EQ(Row(editor, 51), (Texts{"5100", "510", "5150", "515"}));
  EXPECT_EQ(editor.DataChanged, 0);
}

TEST_F(ScatGeometryTest, WireTablesRefuseTheEndPointCommands) {
  frmPlateScatCreate& editor = Open("IW");
  // A wire row holds X, Y and height for each end in turn, in columns 1 to 6. A command that took
  // columns 4 to 7 for plate ends would overwrite the wrong cells, hence the refusal.
  SetRow(editor, 1, {"0", "0", "10", "100", "0", "10", "", ""});
  editor.DataChanged = 0;
  Mark(editor, 1, 1, 1, 1);
  responder_->Then(MessageBoxOK());
  Choose(editor, "mnuRotate");
  ASSERT_EQ(MessageBoxTexts().size(), 1u);
  EXPECT_NE(MessageBoxTexts()[0].find("ILS wire"), std::string::npos) << MessageBoxTexts()[0];
  EXPECT_EQ(Row(editor, 1, 1, 6), (Texts{"0", "0", "10", "100", "0", "10"}));
  EXPECT_EQ(editor.DataChanged, 0);
  // Reverse works in every layout: the wire's ends change places with their heights.
  Press(editor.cmdReverse);
  EXPECT_EQ(Row(editor, 1, 1, 6), (Texts{"100", "0", "10", "0", "0", "10"}));
}

// Opens a plate table without filling any row, so the commands have to be enabled before there is
// anything to work on.
TEST_F(ScatGeometryTest, ThePresetsAndTheOtherCommandsAreThere) {
  frmPlateScatCreate& editor = Open("IP");
  EXPECT_TRUE(editor.cmdPresets->isEnabled());
  for (const char* name : {"mnuWidth", "mnuMoveAndRotate", "mnuRotate", "mnuDivide"})
    EXPECT_TRUE(editor.mnuTools->findChild<QAction*>(name)->isEnabled()) << name;
  for (QPushButton* button :
       {editor.cmdFlip, editor.cmdSysFlip, editor.cmdReverse, editor.cmdRotate})
    EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
}

} // namespace
} // namespace tessaly
