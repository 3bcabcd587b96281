/*
 * Checks the preset window by what it leaves in the plate editor's table and by what its own boxes
 * show. The table tests open the editor, let Presets script the entries and the button pressed,
 * and then read the grid; the others set boxes and send key and focus events straight to the
 * window that EllipseScatWindow hands out. Said reads back the texts of message windows from the
 * responder's record of shown windows. Boxes keep their entries between runs within a test, so a
 * later preset with no entries still works on what an earlier one typed, until a layout button
 * refills them.
 */
#include "scatterers/frmEllipseScat.h"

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
#include "platform/flex_grid.h"
#include "scatterers/preset_window_test_support.h"
#include "scatterers/scat_geometry_commands.h"

namespace tessaly {
namespace {

class EllipseScatTest : public testing::PresetWindowFixture {
protected:
  EllipseScatTest() : PresetWindowFixture("ellipse_scat_") {}

  using Texts = std::vector<std::string>;
  // The texts a control showed in every show of the window `window`.
  Texts Said(const std::string& window, const std::string& control) const {
    // The record covers the whole test and not just the last preset, so a test that loops over
    // cases has to read the last element. Shows that lack the control add nothing.
    Texts said;
    for (const platform::ShownWindow& shown : responder_->Shown())
      if (shown.window == window && shown.texts.count(control) != 0)
        said.push_back(shown.texts.at(control));
    return said;
  }
  static std::string Box(int index) {
    return EllipseScatWindow().txtInData[static_cast<size_t>(index)]->text().toStdString();
  }
  static void Key(QWidget* target, int key, const QString& text = {}) {
    // Only the press is sent, with no release. sendEvent delivers it to the target at once,
    // whichever widget has the focus, and processEvents then runs whatever the handler queued.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::processEvents();
  }
  static void Leave(QLineEdit* box) {
    // A made-up focus event runs the box's leaving rules while the real focus stays where it is,
    // so a box can be left twice in a row.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
    QApplication::processEvents();
  }
};

TEST_F(EllipseScatTest, GoWritesTheEllipseFromTheCurrentRowAndTheViewsCount) {
  frmPlateScatCreate& editor = Open("IP");
  // A note in column 11 alone does not make row 96 a held row: the ellipse still starts at row 95
  // and leaves the note standing.
  editor.grdScat->SetTextMatrix(96, 11, "north wall");
  editor.grdScat->SetCurrentCell(95, 1);
  // Ten segments from row 95 would need rows 95 to 104. The table takes plates up to row 100, so
  // the last four are dropped and the message says so.
  Presets(editor,
          {"frmEllipseScat",
           "",
           {{"txtInData(2)", "100"}, {"txtInData(3)", "50"}, {"txtInData(7)", "10"}},
           "cmdGo"},
          {{"frmMessage", "", {}, "cmdOKMid"}});
  EXPECT_FALSE(EllipseScatWindow().isVisible());
  EXPECT_EQ(editor.grdScat->TextMatrix(95, 1), "add");
  EXPECT_EQ(editor.grdScat->TextMatrix(100, 3), "steel");
  EXPECT_EQ(editor.grdScat->TextMatrix(96, 11), "north wall");
  EXPECT_EQ(editor.grdScat->Row(), 95);
  EXPECT_EQ(Said("frmMessage", "lblmessage(1)"), (Texts{"There were more than 100 plates"}));

  // Closing the editor unloads the generator.
  editor.DataChanged = 0;
  // With DataChanged at 0 CloseScatEditor asks nothing, so the close needs no scripted answer. The
  // editor deletes itself on close, so the reference must not be used after this.
  editor.close();
  QApplication::processEvents();
  EXPECT_FALSE(EllipseScatLoaded());
}

// A preset into a table that holds rows adds its plates after them: the octagon and the
// typed row are kept whole, and the new shape is not mixed into them. Started on an empty
// row with room below it, the preset writes there.
TEST_F(EllipseScatTest, APresetIntoATableHoldingRowsKeepsEveryOne) {
  frmPlateScatCreate& editor = Open("IP");
  // Column 0 is the grid's fixed column and holds no plate data, so a row is compared over columns
  // 1 to 11.
  const auto row_texts = [&](int row) {
    Texts texts;
    for (int col = 1; col <= 11; ++col)
      texts.push_back(editor.grdScat->TextMatrix(row, col));
    return texts;
  };
  for (int row = 1; row <= 8; ++row) {
    // Each row differs from the others, so a row that was moved or overwritten shows up: row 3
    // holds 30 in column 4, 35 in column 6 and "octagon 3" in column 11.
    const Texts plate{"add",
                      "ft",
                      "steel",
                      std::to_string(row * 10),
                      "0",
                      std::to_string(row * 10 + 5),
                      "5",
                      "0",
                      "20",
                      "0",
                      "octagon " + std::to_string(row)};
    for (std::size_t col = 0; col < plate.size(); ++col)
      editor.grdScat->SetTextMatrix(row, static_cast<int>(col) + 1, plate[col]);
  }
  std::vector<Texts> before;
  for (int row = 1; row <= 8; ++row)
    before.push_back(row_texts(row));
  // The current cell stands on a held row. Starting there would overwrite the octagon, so the
  // preset has to move on to row 9.
  editor.grdScat->SetCurrentCell(1, 1);
  Presets(editor, {"frmEllipseScat",
                   "",
                   {{"txtInData(2)", "100"},
                    {"txtInData(3)", "50"},
                    {"txtInData(7)", "4"},
                    {"txtInData(9)", "20"}},
                   "cmdGo"});
  for (int row = 1; row <= 8; ++row)
    EXPECT_EQ(row_texts(row), before[static_cast<std::size_t>(row - 1)]) << "row " << row;
  // The diamond, whole, after the octagon.
  for (int row = 9; row <= 12; ++row)
    EXPECT_EQ(editor.grdScat->TextMatrix(row, 1), "add") << row;
  EXPECT_EQ(editor.grdScat->TextMatrix(9, 11), "");
  // Four segments fill rows 9 to 12 exactly, which with the eight octagon rows gives the count of
  // 12 below.
  EXPECT_EQ(editor.grdScat->TextMatrix(13, 1), "");
  EXPECT_EQ(editor.CheckPlateScatterer(), 12);

  // The current row on empty rows with room for the shape: it starts there.
  editor.grdScat->SetCurrentCell(20, 1);
  // Nothing is typed, so the segments box still holds 4 and the shape takes rows 20 to 23. Row 13
  // staying empty shows that it was not appended after the diamond.
  Presets(editor, {"frmEllipseScat", "", {}, "cmdGo"});
  EXPECT_EQ(editor.grdScat->TextMatrix(20, 1), "add");
  EXPECT_EQ(editor.grdScat->TextMatrix(23, 1), "add");
  EXPECT_EQ(editor.grdScat->TextMatrix(13, 1), "");

  // A wind turbine on a table with one typed row keeps the row and follows the last one.
  editor.grdScat->SetCurrentCell(1, 1);
  // Row 1 is held again and the last held row is now 23, so the turbine begins at 24. The free
  // rows 13 to 19 are not filled.
  EllipseScatWindow().optWindmill->click();
  Presets(editor, {"frmEllipseScat", "", {}, "cmdGo"});
  for (int row = 1; row <= 8; ++row)
    EXPECT_EQ(row_texts(row), before[static_cast<std::size_t>(row - 1)]) << "row " << row;
  EXPECT_EQ(editor.grdScat->TextMatrix(24, 11), "BaseTop1");
}

// Entries that make no turbine are refused through the window, each with a message naming
// its box and what the box takes; the table stays as it was and the window stays open.
TEST_F(EllipseScatTest, TurbineEntriesThatMakeNoPlateAreRefusedByName) {
  frmPlateScatCreate& editor = Open("IP");
  struct Case {
    const char* box;
    const char* typed;
    const char* said;
  };
  const Case cases[] = {
      {"txtInData(0)", "-100", "Height takes a length greater than 0, not \"-100\"."},
      {"txtInData(0)", "0", "Height takes a length greater than 0, not \"0\"."},
      // Emptied, the box reads "0.0" once it is left.
      {"txtInData(0)", "", "Height takes a length greater than 0, not \"0.0\"."},
      {"txtInData(0)", "abc", "Height is not a number: \"abc\"."},
      {"txtInData(2)", "-22.6", "Base Width takes a length greater than 0, not \"-22.6\"."},
      {"txtInData(9)", "0", "Blade Width takes a length greater than 0, not \"0\"."},
      {"txtInData(12)", "x", "Rot. Ang is not a number: \"x\"."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed);
    // Choosing the turbine refills the boxes. Without it the "abc" typed into box 0 by one case
    // would still be there, and be refused, in the later cases about other boxes.
    EllipseScatWindow().optWindmill->click();
    // A refused run leaves the window open, so after the message is answered the script must also
    // press Command1 to end the show.
    Presets(editor, {"frmEllipseScat", "", {{c.box, c.typed}}, "cmdGo"},
            {{"MsgBox", "", {}, "OK"}, {"frmEllipseScat", "", {}, "Command1"}});
    // The texts of the earlier cases are in this list too, hence back(); the assertion before it
    // matters because back() on an empty vector is undefined.
    const Texts said = Said("MsgBox", "qt_msgbox_label");
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), c.said);
    EXPECT_EQ(editor.grdScat->TextMatrix(1, 1), "");
    EXPECT_EQ(editor.CheckPlateScatterer(), 0);
  }
}

TEST_F(EllipseScatTest, ARefusedRunKeepsTheWindowOpenAndWritesNothing) {
  frmPlateScatCreate& editor = Open("IP");
  // Only one of the two axis boxes is filled; the other keeps its zero, which is enough for a
  // refusal.
  Presets(editor, {"frmEllipseScat", "", {{"txtInData(2)", "50"}}, "cmdGo"},
          {{"MsgBox", "", {}, "OK"}, {"frmEllipseScat", "", {}, "Command1"}});
  EXPECT_EQ(editor.grdScat->TextMatrix(1, 1), "");
  EXPECT_EQ(Said("MsgBox", "qt_msgbox_label"), (Texts{"A and B must be non-zero"}));
}

TEST_F(EllipseScatTest, LayoutsResetTheBoxesAndCancelKeepsThem) {
  frmPlateScatCreate& editor = Open("IP");
  frmEllipseScat& window = EllipseScatWindow();
  // The window opens with 2 segments, while choosing the ellipse again below gives 4: the opening
  // values and the layout's reset values are not the same.
  EXPECT_EQ(Box(7), "2");
  EXPECT_TRUE(window.optEllipse->isChecked());
  window.optWindmill->click();
  EXPECT_EQ(Box(0), "344.5");
  EXPECT_EQ(Box(11), "41.3");
  EXPECT_FALSE(window.chkUseBothSides->text().isEmpty());
  window.optEllipse->click();
  EXPECT_EQ(Box(7), "4");
  EXPECT_EQ(Box(5), "360");
  EXPECT_EQ(Box(0), "0");

  // The second show types nothing, so 12.5 can only have come through the cancelled first one.
  Presets(editor, {"frmEllipseScat", "", {{"txtInData(0)", "12.5"}}, "Command1"});
  Presets(editor, {"frmEllipseScat", "", {}, "Command1"});
  EXPECT_EQ(Box(0), "12.5");
}

TEST_F(EllipseScatTest, AVorScenarioOpensOnTheWindTurbineInMetres) {
  // Both settings must be in place before the first call of EllipseScatWindow, because the window
  // takes its layout and units when it loads.
  shared().udtScenario.NavaidType = 2;
  shared().udtRunSettings.bytDistUnits = 1;
  frmEllipseScat& window = EllipseScatWindow();
  EXPECT_FALSE(window.optEllipse->isEnabled());
  EXPECT_TRUE(window.optWindmill->isChecked());
  EXPECT_TRUE(window.chkUseBothSides->isChecked());
  // These are the turbine's feet values in metres: 344.5 ft is 105 m and 41.3 ft is 12.6 m. The
  // first entry spells out std::pair so that the braced ones after it take its type.
  for (auto [box, text] : {std::pair{0, "105"},
                           {2, "6.9"},
                           {3, "0.0"},
                           {4, "4.3"},
                           {6, "2.3"},
                           {8, "45"},
                           {9, "4.4"},
                           {11, "12.6"}})
    EXPECT_EQ(Box(box), text) << box;
  window.show();
  QApplication::processEvents();
  EXPECT_FALSE(window.txtInData[5]->isVisible());
  EXPECT_EQ(window.Label6->text().toStdString(), "Top Width");
  EXPECT_EQ(window.Label16[0]->text().toStdString(), "m");
  // click() does nothing on a disabled button, so the box is enabled first. Choosing chkOutside
  // must then clear it, as the two exclude each other.
  window.chkFaceParallel->setEnabled(true);
  window.chkFaceParallel->click();
  window.chkOutside->click();
  EXPECT_FALSE(window.chkFaceParallel->isChecked());
}

TEST_F(EllipseScatTest, BoxesConvertUnitsKeepNumbersAndFillEmptiedOnes) {
  frmEllipseScat& window = EllipseScatWindow();
  window.show();
  QApplication::processEvents();
  QLineEdit* box = window.txtInData[0];
  box->setFocus();
  box->setText("12");
  // A letter that is no unit leaves the number alone. The "m" after it reads 12 as metres, writes
  // 12 / 0.3048 = 39.37 feet and moves the focus to the next box.
  Key(box, Qt::Key_A, "a");
  Key(box, Qt::Key_M, "m");
  EXPECT_EQ(Box(0), "39.37");
  EXPECT_EQ(QApplication::focusWidget(), window.txtInData[1]);

  window.txtInData[2]->setText("");
  Leave(window.txtInData[2]);
  EXPECT_EQ(Box(2), "0.0");

  // From here to the end of the test numbers are written with a decimal comma; a point typed by
  // the user is still read and comes back as a comma.
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  window.txtInData[3]->setText("2.5");
  Leave(window.txtInData[3]);
  EXPECT_EQ(Box(3), "2,5");
}

TEST_F(EllipseScatTest, TheVerticalHeightIsKeptWhenTheTiltBoxIsLeftAgain) {
  frmEllipseScat& window = EllipseScatWindow();
  window.show();
  window.txtInData[9]->setText("10");
  window.txtInData[10]->setText("60");
  Leave(window.txtInData[10]);
  // The plate is 10 long and tilted by 60 degrees, so it stands 10 x cos 60 = 5 high.
  EXPECT_EQ(window.lblVertHeight->text().toStdString(), "(Vert. Height=5.000)");
  EXPECT_EQ(Box(9), "10");

  window.chkUseBothSides->setChecked(true);
  Leave(window.txtInData[10]);
  // With both sides in use the 10 counts as the vertical height, so the plate becomes 10 / cos 60
  // = 20 long. Leaving the box again must not take the 20 for a height and make it 40.
  EXPECT_EQ(Box(9), "20.000");
  Leave(window.txtInData[10]);
  EXPECT_EQ(Box(9), "20.000");
  EXPECT_EQ(window.lblVertHeight->text().toStdString(), "(Vert. Height=10)");
  const QImage seen = window.grab().toImage();
  EXPECT_FALSE(seen.isNull());
}

// The boxes take the keys a user types in any box: Ctrl+A then a value replaces the text,
// End then a digit appends it; the readout follows the height as it is left; with the
// horizontal cylinder the boxes that set the strips' Y say so.
TEST_F(EllipseScatTest, BoxesTakeTheEditingKeysAndSayWhatTheyHold) {
  frmEllipseScat& window = EllipseScatWindow();
  window.show();
  QLineEdit* segments = window.txtInData[7];
  const auto press = [](QWidget* target, int key, Qt::KeyboardModifiers modifiers,
                        const QString& text) {
    // Key sends no modifiers, so this test needs its own press. Ctrl+A carries the control
    // character 1 as its text, as a real keyboard sends it.
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &event);
    QApplication::processEvents();
  };
  segments->setFocus();
  segments->setText("0.1");
  // With no selection an "8" would be added to "0.1"; only a working Ctrl+A makes it replace the
  // text.
  segments->deselect();
  press(segments, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
  press(segments, Qt::Key_8, Qt::NoModifier, "8");
  EXPECT_EQ(Box(7), "8");
  // Home moves the cursor to the front first, so that "80" proves End moved it back; otherwise the
  // result would be "08".
  press(segments, Qt::Key_Home, Qt::NoModifier, {});
  press(segments, Qt::Key_End, Qt::NoModifier, {});
  press(segments, Qt::Key_0, Qt::NoModifier, "0");
  EXPECT_EQ(Box(7), "80");

  // A 20 ft plate standing upright: the readout says so when the height box is left.
  window.txtInData[10]->setText("0");
  window.txtInData[9]->setText("20");
  Leave(window.txtInData[9]);
  EXPECT_EQ(window.lblVertHeight->text().toStdString(), "(Vert. Height=20)");

  // The first click switches to the strips' captions and the second must undo all of it. The
  // isVisible checks hold only because the window was shown above.
  window.Check1->click();
  EXPECT_EQ(window.Label15->text().toStdString(), "Start Y:");
  EXPECT_EQ(window.Label17->text().toStdString(), "End Y:");
  EXPECT_FALSE(window.txtInData[10]->isEnabled());
  EXPECT_FALSE(window.lblVertHeight->isVisible());
  window.Check1->click();
  EXPECT_EQ(window.Label15->text().toStdString(), "Base Elevation:");
  EXPECT_EQ(window.Label17->text().toStdString(), "Plate Height:");
  EXPECT_TRUE(window.txtInData[10]->isEnabled());
  EXPECT_TRUE(window.lblVertHeight->isVisible());
}

} // namespace
} // namespace tessaly
