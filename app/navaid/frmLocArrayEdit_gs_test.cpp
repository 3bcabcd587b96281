/*
 * Drives the As-Is and Adjust calculation through the editor's boxes and buttons and checks what
 * reaches the grids, the scenario and the panel. A typical test opens an array with OpenBuiltIn,
 * types an angle into box 5 or a ratio into box 6, runs cmdCalculate 0 (As-Is) or 1 (Adjust) and
 * reads the result through Cell, Box or Setback. The last two tests come in another way, by a
 * mailbox caption and a window activation. The scenario and run settings outlive an editor, so
 * what one opening stores is still there at the next, and tests set such values again where a
 * fresh start matters.
 */
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "navaid/array_editor_test_fixture.h"
#include "navaid/array_units.h"
#include "panel/panel_boxes.h"
#include "panel/panel_controls_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ArrayEditorTest;
using testing::kGlideSlope;

class GsAdjustTest : public ArrayEditorTest {
protected:
  // The frequency fixes the wavelength at about 2.96 ft, and one foot per unit makes setbacks read
  // directly in feet.
  GsAdjustTest() {
    shared().udtScenario.NavaidFrequencyMHz = 332.0f;
    shared().udtRunSettings.dblFeetPerUnit = 1;
  }
  // The scenario gets the name as well as the editor, because the ratio's default is looked up
  // through the scenario and not through the name box.
  frmLocArrayEdit& OpenBuiltIn(const std::string& name, uint8_t dist_units = 0) {
    shared().udtScenario.ArrayName = name;
    return Open(kGlideSlope, name, dist_units);
  }
  void SetBox(int index, const char* text) {
    editor_->txtInData[static_cast<std::size_t>(index)]->setText(text);
  }
  std::string Setback() const {
    return testing::PanelBox(*main_, ils_box::AntennaSetback)->text().toStdString();
  }
  // X, Y, Z of every row 1 to 4 of both grids.
  std::vector<std::string> Coordinates() const {
    // All nine columns are gathered, so comparing two results also covers the cells beside the
    // positions.
    std::vector<std::string> cells;
    for (int grid = 1; grid <= 2; ++grid)
      for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 9; ++col)
          cells.push_back(Cell(grid, row, col));
    return cells;
  }
  // The answer has to be queued before the click that raises the message.
  void AnswerPlainMessage() { responder_->Then({"frmMessage", "", {}, "cmdOKMid"}); }
};

TEST_F(GsAdjustTest, AdjustSetsTheSetbackForThePathAngle) {
  struct Case {
    const char* angle_box;
    uint8_t dist_units;
    const char* setback;
    const char* angle_next_load;
  };
  // An empty box counts as 3 degrees: 55 / (3 * 0.0174533) = 1050.42 ft. At 2.50 degrees the same
  // division gives 1260.51, and the metre case is 1050.42 / 3.28084 = 320.17.
  constexpr Case kCases[] = {
      {"", 0, "1050.42", "3.00"}, {"2.50", 0, "1260.51", "2.50"}, {"3", 1, "320.17", "3.00"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.angle_box);
    shared().udtRunSettings.dblFeetPerUnit = c.dist_units == 1 ? 3.280839895013123 : 1;
    OpenBuiltIn("SB_REF", c.dist_units);
    SetBox(5, c.angle_box);
    editor_->cmdCalculate[1]->click();
    EXPECT_EQ(Setback(), c.setback);
    const double setback = shared().udtScenario.CourseArrayX;
    // The panel text has two decimals, so it may differ from the stored number by up to half a
    // hundredth.
    EXPECT_NEAR(-setback, std::stod(c.setback), 0.005);
    EXPECT_EQ(shared().udtScenario.ClearanceArrayX, setback);
    // Cancelling does not take back the angle: the calculation already stored it in the scenario,
    // and the next opening shows it.
    editor_->cmdCancel_Click();
    OpenBuiltIn("SB_REF", c.dist_units);
    EXPECT_EQ(Box(5), c.angle_next_load);
  }
  // The scenario still holds the last case, the metre one, so the expected feet are divided by
  // 3.2808399.
  EXPECT_NEAR(shared().udtScenario.CourseArrayX, -55 / (3 * 0.017453292519943278) / 3.2808399,
              1e-4);
}

// Checks the stored number to four decimals, which the two-decimal panel text in the test above
// cannot show.
TEST_F(GsAdjustTest, AtTwoAndAHalfDegreesTheArrayStandsAt1260Feet) {
  OpenBuiltIn("NULL_REF");
  SetBox(5, "2.50");
  editor_->cmdCalculate_Click(1);
  EXPECT_NEAR(shared().udtScenario.CourseArrayX, -1260.5071, 5e-5);
  EXPECT_NEAR(shared().udtScenario.ClearanceArrayX, -1260.5071, 5e-5);
}

TEST_F(GsAdjustTest, ZeroRatioRecallsTheDefaultOfTheScenariosArray) {
  struct Case {
    const char* array;
    const char* after_calculation;
  };
  constexpr Case kCases[] = {{"SB_REF", "3.00"}, {"NULL_REF", "2.00"}, {"CAPT_EFF", "2.00"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.array);
    OpenBuiltIn(c.array);
    SetBox(6, "0");
    editor_->cmdCalculate[0]->click();
    EXPECT_EQ(Box(6), c.after_calculation);
    // Leaving the box with a 0 in it has to recall the same default as the calculation does.
    SetBox(6, "0");
    editor_->txtInData_LostFocus(6);
    EXPECT_EQ(Box(6), c.after_calculation);
  }

  // A user's own array has no default: the calculation stores the 0, while leaving the
  // box brings back the ratio the scenario held.
  fs::copy_file(Para() / "SB_REF.gdu", Para() / "MY_GS.gdu");
  // Set before opening, so that the editor loads 2.50 as the ratio to fall back on.
  shared().udtScenario.AntennaHeightRatio = 2.5;
  OpenBuiltIn("MY_GS");
  SetBox(6, "0");
  editor_->txtInData_LostFocus(6);
  EXPECT_EQ(Box(6), "2.50");
  SetBox(6, "0");
  // The handler is called directly because the calculation buttons are disabled for an array that
  // is not a standard one.
  editor_->cmdCalculate_Click(0);
  EXPECT_EQ(Box(6), "0.00");
  EXPECT_EQ(shared().udtScenario.AntennaHeightRatio, 0);
}

TEST_F(GsAdjustTest, EachTypeFillsOnlyItsOwnRows) {
  struct Case {
    const char* array;
    std::vector<std::pair<int, int>> changed; // (grid, row)
  };
  // CAPT_EFF fills three rows of the first grid and two of the second; the other two types fill
  // two rows of the first grid and leave the second alone.
  const Case kCases[] = {{"CAPT_EFF", {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}}},
                         {"NULL_REF", {{1, 1}, {1, 2}}},
                         {"SB_REF", {{1, 1}, {1, 2}}}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.array);
    OpenBuiltIn(c.array);
    // Marks in every cell of the first four rows show which cells the calculation wrote.
    for (int grid = 1; grid <= 2; ++grid)
      for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 9; ++col)
          editor_->grdArray[static_cast<std::size_t>(grid)]->SetTextMatrix(row, col, "#");
    editor_->cmdCalculate[0]->click();
    for (int grid = 1; grid <= 2; ++grid)
      for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 9; ++col) {
          const bool position = col >= 3 && col <= 5;
          const bool filled = position && std::find(c.changed.begin(), c.changed.end(),
                                                    std::make_pair(grid, row)) != c.changed.end();
          // The comparison works both ways: a position cell that kept its mark fails, and so does
          // a cell outside columns 3 to 5 or outside the listed rows that lost it.
          EXPECT_EQ(Cell(grid, row, col) != "#", filled) << grid << " " << row << " " << col;
        }
  }
}

TEST_F(GsAdjustTest, HeightsComeInTheWorkingUnit) {
  OpenBuiltIn("SB_REF");
  editor_->cmdCalculate[0]->click();
  const double upper_ft = ReadLocaleNumber(Cell(1, 2, 5));
  // Grid rows count from 1 and the scenario's elements from 0, so row 2 goes with index 1.
  const double scenario_z = shared().udtScenario.CourseElemZ[1];
  EXPECT_NEAR(upper_ft, scenario_z, 0.0005); // feet displayed: the table's own values
  editor_->optunit[2]->setChecked(true);
  editor_->cmdCalculate[0]->click();
  // Unit 2 is the wavelength, so the height shown must be the height in feet divided by about
  // 2.96.
  const double wavelength_ft = ArrayUnitToFeet(2, 332.0f);
  EXPECT_NEAR(ReadLocaleNumber(Cell(1, 2, 5)), scenario_z / wavelength_ft, 0.0005);
  // A point must stand as decimal sign, with no minus, exponent or blank in the cell.
  EXPECT_EQ(Cell(1, 2, 5).find_first_not_of("0123456789."), std::string::npos);
}

// The As-Is run supplies the coordinates to expect. The odd 777 values are then planted in the
// panel and the scenario, so that a setback written despite the zero angle would show.
TEST_F(GsAdjustTest, ZeroAngleAdjustWarnsOnceAndFillsAsAsIs) {
  OpenBuiltIn("CAPT_EFF");
  SetBox(5, "0");
  editor_->cmdCalculate[0]->click();
  const std::vector<std::string> as_is = Coordinates();
  testing::PanelBox(*main_, ils_box::AntennaSetback)->setText("777.00");
  shared().udtScenario.CourseArrayX = -777;

  OpenBuiltIn("CAPT_EFF");
  SetBox(5, "0");
  AnswerPlainMessage();
  editor_->cmdCalculate[1]->click();
  // The count covers the whole test, so it also proves that the As-Is run showed no message.
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("lblmessage(1)"), "Glide Path Angle is 0!");
  EXPECT_EQ(Coordinates(), as_is);
  EXPECT_EQ(Setback(), "777.00");
  EXPECT_EQ(shared().udtScenario.CourseArrayX, -777);
}

TEST_F(GsAdjustTest, UnsetFeetPerUnitIsTakenFromTheDisplayUnit) {
  for (const uint8_t dist_units : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(int{dist_units});
    shared().udtRunSettings.dblFeetPerUnit = dist_units == 1 ? 3.280839895013123 : 1;
    OpenBuiltIn("CAPT_EFF", dist_units);
    SetBox(5, "3");
    editor_->cmdCalculate[1]->click();
    const std::vector<std::string> known = Coordinates();
    const std::string setback = Setback();

    // Zero stands for a factor not yet set. The calculation must derive it from the display unit
    // and so repeat the results of the run that had it given.
    shared().udtRunSettings.dblFeetPerUnit = 0;
    OpenBuiltIn("CAPT_EFF", dist_units);
    SetBox(5, "3");
    editor_->cmdCalculate[1]->click();
    EXPECT_EQ(Coordinates(), known);
    EXPECT_EQ(Setback(), setback);
  }
}

// MY_GS is a byte copy of SB_REF, so the buttons go by the array's name and not by its contents.
// The lower-case name shows that case does not matter.
TEST_F(GsAdjustTest, AsIsAndAdjustOnlyForTheStandardArrays) {
  fs::copy_file(Para() / "SB_REF.gdu", Para() / "MY_GS.gdu");
  for (const char* name : {"NULL_REF", "sb_ref", "CAPT_EFF", "MY_GS"}) {
    SCOPED_TRACE(name);
    const bool standard = std::string(name) != "MY_GS";
    OpenBuiltIn(name);
    EXPECT_EQ(editor_->cmdCalculate[0]->isEnabled(), standard);
    EXPECT_EQ(editor_->cmdCalculate[1]->isEnabled(), standard);
  }
}

TEST_F(GsAdjustTest, MovedGlideSlopeRecalculatesAndSavesWithoutAQuestion) {
  shared().udtScenario.GlidePathAngleDeg = 2.75;
  shared().udtScenario.AntennaHeightRatio = 3;
  frmLocArrayEdit& editor = OpenBuiltIn("SB_REF");
  const std::string before = Bytes(Para() / "SB_REF.gdu");
  // The caption is the request, the activation event makes the editor act on it, and a caption of
  // "Y" afterwards is its answer.
  mailbox().lblTemp.SetCaption("MoveGSAntennas");
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&editor, &activate);
  EXPECT_TRUE(editor.Unloaded());
  EXPECT_TRUE(responder_->Shown().empty());
  EXPECT_EQ(mailbox().lblTemp.Caption(), "Y");
  EXPECT_EQ(shared().udtScenario.ArrayName, "SB_REF");
  EXPECT_NE(shared().udtScenario.ArrayCode, 0);
  const std::string after = Bytes(Para() / "SB_REF.gdu");
  EXPECT_NE(after, before); // heights for 2.75 degrees, not the installed ones
  const double upper_z = ReadLocaleNumber(Cell(1, 2, 5));
  OpenBuiltIn("SB_REF"); // the saved heights read back
  // The tolerance leaves room for the rounding of the heights in the file.
  EXPECT_NEAR(ReadLocaleNumber(Cell(1, 2, 5)), upper_z, 0.01);
}

// With the array file gone there is nothing to recalculate. The editor must still close, but
// without creating a file and without answering "Y".
TEST_F(GsAdjustTest, MovedGlideSlopeNeverWritesAnArrayItCouldNotRead) {
  fs::remove(Para() / "NULL_REF.gdu");
  responder_->Then({"MsgBox", "", {}, "OK"}); // the array file is missing
  frmLocArrayEdit& editor = OpenBuiltIn("NULL_REF");
  std::vector<fs::path> before;
  for (const auto& entry : fs::directory_iterator(Para()))
    before.push_back(entry.path());
  mailbox().lblTemp.SetCaption("MoveGSAntennas");
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&editor, &activate);
  EXPECT_TRUE(editor.Unloaded());
  std::vector<fs::path> after;
  for (const auto& entry : fs::directory_iterator(Para()))
    after.push_back(entry.path());
  EXPECT_EQ(after, before);
  EXPECT_NE(mailbox().lblTemp.Caption(), "Y");
}

} // namespace
} // namespace tessaly
