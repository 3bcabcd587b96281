/*
 * Checks the calculator window against two in-memory grids. The fixture is itself the
 * ScatterGridLinks through which the window finds its grid, so a test picks the target with
 * editor_shown_ and then drives the real text box and buttons. Data cells start as "5", which
 * tells a changed cell from an untouched one.
 */
#include "services/frmCalculator.h"

#include <QLineEdit>
#include <QPushButton>

#include "platform/flex_grid.h"
#include "services/scatter_grid_links.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

class GridCalculatorWindowTest : public testing::WindowTest, public ScatterGridLinks {
protected:
  GridCalculatorWindowTest() {
    for (platform::FlexGrid* grid : {&main_grid_, &editor_grid_}) {
      grid->SetRows(5);
      grid->SetCols(6);
      for (int row = 1; row < 5; ++row)
        for (int col = 1; col < 6; ++col)
          grid->SetTextMatrix(row, col, "5");
    }
    TheScatterGrids.Install(this);
  }
  // The links are program-wide and point at this fixture, so they are withdrawn before it goes.
  ~GridCalculatorWindowTest() override { TheScatterGrids.Install(nullptr); }

  bool ScatEditorVisible() override { return editor_shown_; }
  platform::FlexGrid* EditorGrid() override { return &editor_grid_; }
  platform::FlexGrid* MainGrid() override { return &main_grid_; }

  platform::FlexGrid main_grid_;
  platform::FlexGrid editor_grid_;
  bool editor_shown_ = false;
};

TEST_F(GridCalculatorWindowTest, SubtractsTheTypedValueFromTheSelectedCells) {
  // The corner lies above and left of the current cell, so the block is rows 2 to 3 and columns 4
  // to 5. There 5 - 2 gives "3.00"; (1, 5) and (3, 3) lie just outside it.
  main_grid_.SetCurrentCell(3, 5);
  main_grid_.SetSelectionCorner(2, 4);
  frmCalculator calculator;
  testing::TypeText(calculator.txtData, "2");
  calculator.cmdOper[1]->click();
  EXPECT_EQ(main_grid_.TextMatrix(2, 4), "3.00");
  EXPECT_EQ(main_grid_.TextMatrix(3, 5), "3.00");
  EXPECT_EQ(main_grid_.TextMatrix(1, 5), "5");
  EXPECT_EQ(main_grid_.TextMatrix(3, 3), "5");
  EXPECT_EQ(editor_grid_.TextMatrix(3, 5), "5");
  EXPECT_FALSE(calculator.isVisible());
}

TEST_F(GridCalculatorWindowTest, WorksOnTheEditorGridWhileTheEditorIsShown) {
  editor_shown_ = true;
  editor_grid_.SetCurrentCell(1, 1);
  frmCalculator calculator;
  testing::TypeText(calculator.txtData, "999999");
  calculator.cmdOper[4]->click();
  EXPECT_EQ(editor_grid_.TextMatrix(1, 1), "Undefined");
  EXPECT_EQ(main_grid_.TextMatrix(1, 1), "5");
}

TEST_F(GridCalculatorWindowTest, DividingByZeroChangesNothingAndCloses) {
  main_grid_.SetCurrentCell(1, 1);
  frmCalculator calculator;
  // Shown first, so that the last check proves a close and not a window that was never open.
  calculator.show();
  testing::TypeText(calculator.txtData, "0");
  calculator.cmdOper[3]->click();
  EXPECT_EQ(main_grid_.TextMatrix(1, 1), "5");
  EXPECT_FALSE(calculator.isVisible());
}

TEST_F(GridCalculatorWindowTest, EnterEvaluatesAndTheNextKeyStartsAFreshValue) {
  frmCalculator calculator;
  EXPECT_EQ(calculator.txtData->text(), "");
  testing::TypeText(calculator.txtData, "2*3");
  testing::PressKey(calculator.txtData, Qt::Key_Return);
  EXPECT_EQ(calculator.txtData->text(), "6.000");
  testing::TypeText(calculator.txtData, "7");
  EXPECT_EQ(calculator.txtData->text(), "7");
  testing::PressKey(calculator.txtData, Qt::Key_Return);
  // A lone number comes back as typed, without the three decimals of "6.000".
  EXPECT_EQ(calculator.txtData->text(), "7");
}

} // namespace
} // namespace tessaly
