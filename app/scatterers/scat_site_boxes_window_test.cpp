/*
 * Drives an open scatterer editor with key events and focus changes, then reads back the box
 * texts, the focus widget, the editor's fields and the shared scenario. A key sent to a reference
 * box passes the event filter, which runs key down before key press; moving the focus runs
 * validation and focus loss of the old box before focus entry of the new one. Many tests therefore
 * set the boxes first and move the focus last, because leaving a position box rewrites its text
 * and may store the runway. The later tests commit coordinates through the table's cell box, which
 * are placed by these same boxes and options.
 */
#include <cctype>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/locale_seam.h"
#include "common/shared_state.h"
#include "platform/flex_grid.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_editor_window_fixture.h"

namespace tessaly {
namespace {

class SiteBoxWindowTest : public testing::ScatEditorWindowFixture {
protected:
  SiteBoxWindowTest() : ScatEditorWindowFixture("scat_site_boxes_") {}

  // Display units are feet with a factor of 1, so the length label shows plain feet. The window
  // must be active before a test starts: in an inactive window setFocus delivers no focus event,
  // and the handlers would not run.
  frmPlateScatCreate& Open(const std::string& mailbox_text, uint8_t navaid_type = 0) {
    shared().udtScenario.NavaidType = navaid_type;
    shared().udtRunSettings.bytDistUnits = 0;
    shared().udtRunSettings.dblFeetPerUnit = 1;
    frmPlateScatCreate& editor = ScatEditorWindowFixture::Open(mailbox_text);
    editor.activateWindow();
    QApplication::setActiveWindow(&editor);
    QApplication::processEvents();
    return editor;
  }
  static void Focus(QWidget* widget) {
    // The reason matters: the event filter ignores focus changes made by a window switch or a
    // popup menu.
    widget->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
  }
  static void Key(QWidget* target, int key, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &event);
  }
  // Types the characters one key at a time, as the user would.
  static void Type(QWidget* target, const std::string& text) {
    for (char c : text) {
      // Qt's codes for letters are those of the capitals, and for the other ASCII characters typed
      // here the code is the character itself. The event's text keeps the case, which the filter
      // of the position boxes depends on.
      const int key = std::isalpha(static_cast<unsigned char>(c))
                          ? Qt::Key_A + (std::toupper(static_cast<unsigned char>(c)) - 'A')
                          : static_cast<int>(c);
      Key(target, key, QString(QChar(c)));
    }
  }
  static std::string Text(const QLineEdit* box) { return box->text().toStdString(); }
  // The first text goes into box 2. setText passes by the key filter and the focus handlers, so a
  // text stays unconverted until its box is left or gets Enter.
  static void SetBoxes(frmPlateScatCreate& editor, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i)
      editor.txtInData[i + 2]->setText(QString::fromStdString(texts[i]));
  }
};

// Key down marks the data changed before key press decides on the character, so even a dropped key
// counts as a change. Box 8 takes no apostrophe, box 3 does.
TEST_F(SiteBoxWindowTest, NumberBoxesDropOtherCharactersButMarkTheDataChanged) {
  frmPlateScatCreate& editor = Open("IP");
  QLineEdit* magvar = editor.txtInData[9];
  magvar->clear();
  Focus(magvar);
  editor.DataChanged = 0;
  editor.FileSaved = 1;
  Type(magvar, "A +1");
  EXPECT_EQ(Text(magvar), "1");
  EXPECT_EQ(editor.DataChanged, 1);
  EXPECT_EQ(editor.FileSaved, 0);

  QLineEdit* bearing = editor.txtInData[8];
  bearing->clear();
  Focus(bearing);
  Type(bearing, "4'5");
  EXPECT_EQ(Text(bearing), "45");

  QLineEdit* longitude = editor.txtInData[3];
  longitude->clear();
  Focus(longitude);
  Type(longitude, "7'x7'");
  EXPECT_EQ(Text(longitude), "7'7'");
}

TEST_F(SiteBoxWindowTest, EnterAddsNoLineBreakAndEscapeDoesNotCloseTheEditor) {
  frmPlateScatCreate& editor = Open("IP");
  QLineEdit* name = editor.txtInData[0];
  name->setText("wall");
  Focus(name);
  name->end(false);
  Key(name, Qt::Key_Return, "\r");
  EXPECT_EQ(Text(name), "wall");
  EXPECT_EQ(QApplication::focusWidget(), editor.txtInData[1]);
  // The event filter consumes Escape, so the window's own handling of the key is not reached.
  Key(editor.txtInData[1], Qt::Key_Escape, QString(QChar(27)));
  QApplication::processEvents();
  EXPECT_EQ(OpenScatEditor(), &editor);
  EXPECT_TRUE(editor.isVisible());
}

TEST_F(SiteBoxWindowTest, FocusColoursTheBoxAndSelectsItsText) {
  frmPlateScatCreate& editor = Open("IP");
  QLineEdit* box = editor.txtInData[7];
  box->setText("-77.25  ");
  Focus(box);
  EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0, 0, 255));
  // The selection covers the 6 characters without the trailing blanks; leaving the box then
  // removes the blanks themselves.
  EXPECT_EQ(box->selectedText().toStdString(), "-77.25");
  EXPECT_EQ(editor.ActiveRefBox, 7);
  Focus(editor.txtInData[9]);
  EXPECT_EQ(box->palette().color(QPalette::Base), QColor(66, 63, 122));
  EXPECT_EQ(Text(box), "-77.25");
  EXPECT_EQ(editor.ActiveRefBox, 9);
}

TEST_F(SiteBoxWindowTest, LeavingAThresholdBoxConvertsItAndWorksOutTheRunway) {
  frmPlateScatCreate& editor = Open("IP");
  SetBoxes(editor, {"", "-77", "38.9", "-77"});
  Focus(editor.txtInData[2]);
  Type(editor.txtInData[2], "38'52'30");
  Focus(editor.txtInData[3]);
  EXPECT_EQ(Text(editor.txtInData[2]), "38.875");
  const ScenarioRecord& scenario = shared().udtScenario;
  EXPECT_DOUBLE_EQ(scenario.ThresholdLat, 38.875);
  EXPECT_DOUBLE_EQ(scenario.StopEndLat, 38.9);
  // Both longitudes are -77 and the stop end lies further north, so the bearing is 0, which is
  // shown as a number and not as an empty box.
  EXPECT_EQ(Text(editor.txtInData[8]), "0.00");
  // 0.025 degree northwards at 38.89 degrees: the meridian's radius of curvature there,
  // 6386.1 km, makes it 9105.42 ft on the ellipsoid.
  EXPECT_NEAR(editor.SiteRunwayLength, 9105.42, 0.01);
  EXPECT_EQ(editor.lblRunwayLength->text().toStdString(), "9105.4");
}

TEST_F(SiteBoxWindowTest, HemisphereLettersCanBeTypedIntoThePositionBoxes) {
  frmPlateScatCreate& editor = Open("IP");
  SetBoxes(editor, {"0", "0", "0", "0"});
  QLineEdit* stop_end_lon = editor.txtInData[5];
  stop_end_lon->clear();
  Focus(stop_end_lon);
  Type(stop_end_lon, "W0-0-36");
  EXPECT_EQ(Text(stop_end_lon), "W0-0-36");
  // Enter converts in key down, before the focus moves: W0-0-36 is -(36/3600) = -0.01, and a stop
  // end due west of the threshold gives 270.
  Key(stop_end_lon, Qt::Key_Return, "\r");
  EXPECT_EQ(Text(stop_end_lon), "-0.01");
  EXPECT_EQ(QApplication::focusWidget(), editor.txtInData[6]);
  EXPECT_DOUBLE_EQ(shared().udtScenario.StopEndLon, -0.01);
  EXPECT_EQ(Text(editor.txtInData[8]), "270.00");
}

// Coincident ends have no bearing: the box is left empty rather than showing a number.
TEST_F(SiteBoxWindowTest, EqualThresholdAndStopEndLeaveTheBearingBoxEmpty) {
  frmPlateScatCreate& editor = Open("IP");
  SetBoxes(editor, {"0", "0", "0", ""});
  editor.SiteRunwayLength = 5000;
  Focus(editor.txtInData[5]);
  Focus(editor.txtInData[6]);
  // The empty box is rewritten as 0.00 before the runway is worked out from it.
  EXPECT_EQ(Text(editor.txtInData[5]), "0.00");
  EXPECT_EQ(Text(editor.txtInData[8]), "");
  EXPECT_EQ(editor.lblRunwayLength->text().toStdString(), "0.0");
}

TEST_F(SiteBoxWindowTest, AThresholdThatIsNoNumberLeavesTheRunwayAsItWas) {
  frmPlateScatCreate& editor = Open("IP");
  SetBoxes(editor, {"1", "2", "3", "4", "", "", "12.00"});
  // A marker: it survives only if no stop-end value is stored.
  shared().udtScenario.StopEndLat = 99;
  Focus(editor.txtInData[2]);
  // Set before box 2 is left. With four readable ends that focus change would store the stop end
  // and overwrite the marker; now storing ends after the threshold latitude.
  editor.txtInData[3]->setText("2'x");
  Focus(editor.txtInData[3]);
  Focus(editor.txtInData[4]);
  EXPECT_EQ(Text(editor.txtInData[3]), "2'x");
  EXPECT_DOUBLE_EQ(shared().udtScenario.ThresholdLat, 1);
  EXPECT_DOUBLE_EQ(shared().udtScenario.StopEndLat, 99);
  EXPECT_EQ(Text(editor.txtInData[8]), "12.00");
}

TEST_F(SiteBoxWindowTest, UnitLetterConvertsTheScaleAndLockCopiesIt) {
  for (const bool locked : {false, true}) {
    frmPlateScatCreate& editor = Open("IP");
    editor.chkLock->setChecked(locked);
    editor.txtInData[13]->setText("1.00");
    editor.txtInData[11]->setText("3");
    Focus(editor.txtInData[11]);
    Key(editor.txtInData[11], Qt::Key_M, "m");
    // 3 m are 9.843 ft; the box, left for the OK button, shows its two decimals.
    EXPECT_EQ(Text(editor.txtInData[11]), "9.84") << locked;
    // The length is copied twice when locked: as 9.843 on the key, then as 9.84 when the focus
    // moves on and box 11 is formatted. Unlocked, the Y length keeps its 1.00.
    EXPECT_EQ(Text(editor.txtInData[13]), locked ? "9.84" : "1.00") << locked;
    EXPECT_EQ(QApplication::focusWidget(), editor.cmdOK) << locked;
    editor.close();
  }
}

TEST_F(SiteBoxWindowTest, LeavingTheImageUnitBoxesCopiesNothing) {
  frmPlateScatCreate& editor = Open("IP");
  editor.chkLock->setChecked(true);
  editor.txtInData[10]->setText("2");
  editor.txtInData[11]->setText("7");
  editor.txtInData[12]->setText("5");
  Focus(editor.txtInData[10]);
  Key(editor.txtInData[10], Qt::Key_Return, "\r");
  EXPECT_EQ(Text(editor.txtInData[10]), "2.00");
  EXPECT_EQ(QApplication::focusWidget(), editor.txtInData[11]);
  EXPECT_EQ(Text(editor.txtInData[12]), "5");
  EXPECT_EQ(Text(editor.txtInData[11]), "7");
  // The real lengths are locked together, the image units are not.
  Focus(editor.txtInData[9]);
  EXPECT_EQ(Text(editor.txtInData[11]), "7.00");
  EXPECT_EQ(Text(editor.txtInData[13]), "7.00");
}

TEST_F(SiteBoxWindowTest, CommaLocaleWritesTheMagneticVariationWithAComma) {
  // Must outlive the whole test, as the separator is looked up each time a box is left. The filter
  // takes the typed point; validation turns it into a comma.
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  frmPlateScatCreate& editor = Open("IP");
  QLineEdit* magvar = editor.txtInData[9];
  magvar->clear();
  Focus(magvar);
  Type(magvar, "12.5");
  Focus(editor.txtInData[8]);
  EXPECT_EQ(Text(magvar), "12,50");
}

// For this navaid type Enter converts the position and stops short of the runway, so the threshold
// latitude stays 0 although box 2 reads 1. The focus has to stay in the box here, since leaving it
// would store the ends.
TEST_F(SiteBoxWindowTest, VorEnterConvertsTheReferenceButKeepsTheFocusAndRunway) {
  frmPlateScatCreate& editor = Open("VP", 2);
  SetBoxes(editor, {"1", "2", "3", "4", "", "", "12.00"});
  shared().udtScenario.ThresholdLat = 0;
  QLineEdit* reference = editor.txtInData[6];
  reference->setText("N38-52-30");
  Focus(reference);
  Key(reference, Qt::Key_Return, "\r");
  EXPECT_EQ(Text(reference), "38.875");
  EXPECT_EQ(QApplication::focusWidget(), reference);
  EXPECT_DOUBLE_EQ(shared().udtScenario.ThresholdLat, 0);
  EXPECT_EQ(Text(editor.txtInData[8]), "12.00");
}

TEST_F(SiteBoxWindowTest, EachReferenceOptionIsCaptionedByItsOwnAxes) {
  frmPlateScatCreate& editor = Open("IP");
  EXPECT_TRUE(editor.optRelMode[0]->text().startsWith("Runway Axes,  TH = (0,0,0)"));
  EXPECT_TRUE(editor.optRelMode[1]->text().startsWith("'Ref Location' = (0,0,0)"));
  editor.close();
  frmPlateScatCreate& vor = Open("VP", 2);
  EXPECT_FALSE(vor.optRelMode[0]->isEnabled());
  EXPECT_TRUE(vor.optRelMode[1]->isChecked());
}

// The table's coordinate entries on the window: the reference boxes and options are read,
// and a text that names no position keeps the cell box open.
class CoordinateCellWindowTest : public SiteBoxWindowTest {
protected:
  // Enters a text as a user would for one table cell. The cell box must be shown before it gets
  // the focus, because a hidden widget cannot take it.
  void Commit(frmPlateScatCreate& editor, int row, int col, const char* text) {
    editor.grdScat->SetCurrentCell(row, col);
    editor.txtData->setText(text);
    editor.txtData->show();
    Focus(editor.txtData);
    Key(editor.txtData, Qt::Key_Return, "\r");
  }
  static double Number(frmPlateScatCreate& editor, int row, int col) {
    return std::stod(editor.grdScat->TextMatrix(row, col));
  }
};

TEST_F(CoordinateCellWindowTest, RunwayAxesOptionPlacesPointsFromTheThreshold) {
  frmPlateScatCreate& editor = Open("IP");
  // Boxes 2 to 9: a runway due north along longitude 0, and the reference at longitude 0.01. The
  // point typed is 0.06 north and 36/3600 = 0.01 east. From the threshold it lies along the
  // runway, negative towards the stop end, and to the right; from the reference it lies due north,
  // so column 4 is 0.
  SetBoxes(editor, {"0", "0", "0.05", "0", "0", "0.01", "0.00", "0"});
  for (const bool runway_axes : {true, false}) {
    editor.optRelMode[runway_axes ? 0 : 1]->setChecked(true);
    Commit(editor, 2, 4, "0.06'");
    Commit(editor, 2, 5, "0'0'36'");
    // Geodesic offsets (geographiclib 2.0, Geodesic.WGS84.Inverse).
    if (runway_axes) {
      EXPECT_NEAR(Number(editor, 2, 4), -21766.58991981, 0.01); // beyond the stop end
      EXPECT_NEAR(Number(editor, 2, 5), 3652.21293877, 0.01);   // right of the centre line
    } else {
      EXPECT_NEAR(Number(editor, 2, 4), 0, 0.01); // north of the reference
      EXPECT_NEAR(Number(editor, 2, 5), 21766.58980856, 0.01);
    }
  }
}

// The stop end of a 7693 ft runway typed into the table lands on the centre line, though
// the bearing box shows the runway's bearing 15.0167 only as 15.02 (geodesic values by
// geographiclib 2.0, Geodesic.WGS84.Inverse).
TEST_F(CoordinateCellWindowTest, StopEndTypedIntoTheTableLandsOnTheCentreLine) {
  frmPlateScatCreate& editor = Open("IP");
  SetBoxes(editor, {"38.8455", "-77.0461", "38.8659", "-77.0391", "38.85", "-77.04", "15.02", "0"});
  editor.optRelMode[0]->setChecked(true);
  Commit(editor, 2, 4, "38.8659'");
  Commit(editor, 2, 5, "-77.0391'");
  EXPECT_NEAR(Number(editor, 2, 4), -7692.76776857, 0.01);
  // The tolerance excludes the rounded bearing: 0.0033 degree over 7693 ft would put the point
  // about 0.44 ft off the line.
  EXPECT_NEAR(Number(editor, 2, 5), 0, 0.01);
}

TEST_F(CoordinateCellWindowTest, UnreadablePositionKeepsTheBoxOpenAndTheCell) {
  frmPlateScatCreate& editor = Open("VP", 2);
  // A value to lose: the refused entry must not replace it.
  editor.grdScat->SetTextMatrix(3, 3, "12");
  Commit(editor, 3, 3, "38''30");
  EXPECT_TRUE(editor.txtData->isVisible());
  EXPECT_EQ(editor.txtData->text().toStdString(), "38''30");
  EXPECT_EQ(editor.grdScat->TextMatrix(3, 3), "12");
  EXPECT_FALSE(editor.txtData->toolTip().isEmpty());
}

TEST_F(CoordinateCellWindowTest, VorPolarPointAndEntryMethodGoThroughTheWindow) {
  frmPlateScatCreate& editor = Open("VP", 2);
  editor.txtInData[9]->setText("10");
  Commit(editor, 1, 3, "1000<90");
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 3), "1000.00");
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 4), "0.00");
  EXPECT_FALSE(editor.txtData->isVisible());
  editor.grdScat->SetTextMatrix(1, 4, "<90");
  editor.grdScat->SetTextMatrix(1, 5, "0");
  Commit(editor, 1, 6, "<0");
  // The distance 1000 from the first commit now meets a bearing of 90 less the variation 10 of box
  // 9: 1000 * sin 80 = 984.81 and 1000 * cos 80 = 173.65. The first commit, with distance and
  // bearing in one text, gave 1000 and 0, unturned.
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 3), "984.81");
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 4), "173.65");
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 6), "173.65");
}

} // namespace
} // namespace tessaly
