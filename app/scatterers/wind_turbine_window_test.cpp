/*
 * Drives the turbine through the real windows: the plate editor is opened, the generator is
 * switched to " Windmill", and scripted answers press its buttons. The tests then read the
 * editor's grid and the list of windows shown, which also holds the texts of the messages. The
 * answers must name the windows in the order in which they appear. The generator starts with the
 * cylindrical base, so a full turbine takes 20 + 4 + 30 = 54 rows.
 */
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>

#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "scatterers/frmEllipseScat.h"
#include "scatterers/preset_window_test_support.h"
#include "scatterers/scat_geometry_commands.h"

namespace tessaly {
namespace {

class WindTurbineWindowTest : public testing::PresetWindowFixture {
protected:
  WindTurbineWindowTest() : PresetWindowFixture("wind_turbine_") {}
};

TEST_F(WindTurbineWindowTest, GoWithWindmillFillsTheTableAndThePlan) {
  frmPlateScatCreate& editor = Open("IP");
  editor.grdScat->SetCurrentCell(1, 1);
  QApplication::processEvents();
  // Pending events are processed before this grab and the later one, so that the images differ by
  // the turbine and not by a paint still outstanding.
  const QImage plan_before = editor.Plotter->grab().toImage();
  // The user picks " Windmill", which lays the window out with the turbine's defaults.
  EllipseScatWindow().optWindmill->click();
  Presets(editor, {"frmEllipseScat", "", {}, "cmdGo"});
  EXPECT_FALSE(EllipseScatWindow().isVisible());
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 1), "add");
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 2), "ft");
  // The generator opens with the cylindrical base checked and both blade sides drawn.
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 11), "BaseTop1");
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 4), "4.14");
  EXPECT_EQ(editor.grdScat->TextMatrix(21, 11), "Nac F");
  EXPECT_EQ(editor.grdScat->TextMatrix(25, 11), "B01 P01F");
  // Row 54 is the last plate, the rear of the third blade's seventh step; the row after it must
  // stay empty.
  EXPECT_EQ(editor.grdScat->TextMatrix(54, 11), "B03 P07R");
  EXPECT_EQ(editor.grdScat->TextMatrix(55, 1), "");
  QApplication::processEvents();
  EXPECT_NE(editor.Plotter->grab().toImage(), plan_before) << "the plan does not show the turbine";
}

TEST_F(WindTurbineWindowTest, PlatesPastTheLastRowAreReportedOnce) {
  frmPlateScatCreate& editor = Open("IP");
  // Rows 80 to 100 hold 21 of the 54 plates: both rings and the first nacelle plate. The other 33
  // are dropped together and must cause a single message.
  editor.grdScat->SetCurrentCell(80, 1);
  EllipseScatWindow().optWindmill->click();
  Presets(editor, {"frmEllipseScat", "", {}, "cmdGo"}, {{"frmMessage", "", {}, "cmdOKMid"}});
  EXPECT_EQ(editor.grdScat->TextMatrix(80, 11), "BaseTop1");
  EXPECT_EQ(editor.grdScat->TextMatrix(100, 1), "add");
  int said = 0;
  for (const platform::ShownWindow& shown : responder_->Shown())
    if (shown.window == "frmMessage")
      said += shown.texts.count("lblmessage(1)") != 0 &&
              shown.texts.at("lblmessage(1)") == "There were more than 100 plates";
  EXPECT_EQ(said, 1);
}

TEST_F(WindTurbineWindowTest, ARefusedBladeCountKeepsTheWindowAndTheTable) {
  frmPlateScatCreate& editor = Open("IP");
  EllipseScatWindow().optWindmill->click();
  // After the message box the generator has to be answered a second time, with Command1, which
  // shows that the refusal did not close it.
  Presets(editor, {"frmEllipseScat", "", {{"txtInData(7)", "-2"}}, "cmdGo"},
          {{"MsgBox", "", {}, "OK"}, {"frmEllipseScat", "", {}, "Command1"}});
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 1), "");
  bool said = false;
  for (const platform::ShownWindow& shown : responder_->Shown())
    if (shown.window == "MsgBox" && shown.texts.count("qt_msgbox_label") != 0)
      said = shown.texts.at("qt_msgbox_label") == "# of Blades must be between 0 and 254.";
  EXPECT_TRUE(said);
}

// The main window's hidden test button hands the generator its fixed turbine case: the
// window opens on " Windmill" with the case's boxes, not the generator's 344.5.
TEST_F(WindTurbineWindowTest, TheFixedTurbineCaseOpensOnItsBoxesAndGoFillsTheTable) {
  frmPlateScatCreate& editor = Open("IP");
  // The answer is queued before the call because the window is opened and answered inside
  // ShowWindTurbinePreset.
  responder_->Then({"frmEllipseScat", "", {}, "cmdGo"});
  ShowWindTurbinePreset(editor, WindTurbinePresetBoxes());
  QApplication::processEvents();
  const platform::ShownWindow& shown = responder_->Shown().back();
  ASSERT_EQ(shown.window, "frmEllipseScat");
  EXPECT_EQ(shown.texts.at("txtInData(0)"), "334.5");
  EXPECT_EQ(shown.texts.at("txtInData(11)"), "41.3");
  EXPECT_TRUE(EllipseScatWindow().optWindmill->isChecked());
  // The editor opened without a current row: the plates start on the first row.
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 11), "BaseTop1");
  EXPECT_EQ(editor.grdScat->TextMatrix(21, 11), "Nac F");
  EXPECT_EQ(editor.grdScat->TextMatrix(54, 11), "B03 P07R");
  // The editor's own check agrees with the row count; the lower height of 334.5 changes the
  // plates' sizes but not their number.
  EXPECT_EQ(editor.CheckPlateScatterer(), 54);
}

} // namespace
} // namespace tessaly
