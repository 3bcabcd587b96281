/*
 * Drives the element pattern editor through its own handlers and checks the grid, the dialogs
 * shown, the bytes written and the colours plotted. Each test opens an editor through the fixture,
 * which also supplies the folder, the mailbox and the shared state. Dialog answers are queued in
 * the responder before the call that raises the dialog, in the order the dialogs will appear.
 * Where one test opens several editors, the helpers such as Cell and Points are read after the
 * latest Open.
 */
#include "navaid/frmElements.h"

#include <filesystem>
#include <memory>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <gtest/gtest.h>

#include "navaid/frmElements_test_fixture.h"
#include "platform/flex_grid.h"
#include "platform/overlay_line.h"
#include "platform/picture_box.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

// Covers three ways to open: with no name, with the name of an existing file and with a name that
// has no file.
TEST_F(ElementEditorTest, OpensOnTheMailboxName) {
  frmElements& empty = Open("");
  EXPECT_EQ(empty.windowTitle(), "Edit Element Pattern");
  EXPECT_EQ(Name(), "(none)");
  EXPECT_EQ(Cell(0, 0), "Azimuth (deg)");
  EXPECT_EQ(Cell(0, 1), "Amplitude (norm)");
  EXPECT_EQ(Cell(1, 0), "0");
  EXPECT_EQ(Cell(19, 0), "180");
  EXPECT_EQ(Cell(20, 0), "");
  // The grid starts with azimuths but no amplitudes, and points are counted by amplitude, so there
  // are none yet.
  EXPECT_EQ(Points(), 0);
  EXPECT_TRUE(empty.optUnit[0]->isChecked());
  EXPECT_TRUE(empty.cmdReset->isHidden());
  // One heading row and 360 rows for points.
  EXPECT_EQ(empty.grdScat->Rows(), 361);

  Install("element_37_points.lel", "LPD.lel");
  // The blanks around the name are dropped before the file is looked for.
  Open(" LPD ");
  EXPECT_EQ(Name(), "LPD");
  EXPECT_EQ(Points(), 37);
  EXPECT_EQ(Cell(1, 0), "-180.0000");
  EXPECT_EQ(Cell(37, 1), "1.0000");

  // Unlike an empty name, a missing file leaves the azimuth column blank as well.
  Open("missing");
  EXPECT_EQ(Name(), "missing");
  EXPECT_EQ(Cell(1, 0), "");
}

// Saving an untouched pattern must give back the fixture file byte for byte, so any change to the
// number format or the line ends shows here.
TEST_F(ElementEditorTest, SavingUnderANewNameWritesTheCountFormAndShowsTheName) {
  Install("element_37_points.lel", "LPD.lel");
  frmElements& editor = Open("LPD");
  AnswerFile(Para() / "NEW.lel");
  EXPECT_TRUE(editor.SaveElementFile());
  EXPECT_EQ(Name(), "NEW");
  EXPECT_EQ(Bytes(Para() / "NEW.lel"), Bytes("testdata/element_37_points.lel"));
  EXPECT_EQ(shared().strDataDir, Para().string());
  ASSERT_FALSE(responder_->Shown().empty());
  // The dialog proposes the name the pattern was opened under; "NEW" is only the answer given to
  // it.
  EXPECT_EQ(responder_->Shown()[0].texts.at("FileName"), (Para() / "LPD.lel").string());
  EXPECT_EQ(responder_->Shown()[0].texts.at("Filter"), "*.lel|*.lel");

  // Read back through Load, the unsorted count form comes out sorted with four decimals.
  Install("element_count_form.lel", "other.lel");
  responder_->Then({"FileDialog", "", {{"FileName", (Para() / "other.lel").string()}}, "Open"});
  editor.cmdLoad_Click();
  EXPECT_EQ(Name(), "other");
  EXPECT_EQ(Cell(1, 0), "-20.0000");
  EXPECT_EQ(Cell(1, 1), "0.7500");
  EXPECT_EQ(Cell(7, 0), "40.0000");
}

// Azimuths 0 to 180 in 19 rows become 37 points when mirrored, not 38, because 0 belongs to both
// halves.
TEST_F(ElementEditorTest, MirrorAndFlipAHalfPattern) {
  frmElements& editor = Open("");
  for (int row = 1; row <= 19; ++row)
    editor.grdScat->SetTextMatrix(row, 1, "1");
  editor.cmdMirror_Click();
  EXPECT_EQ(Points(), 37);
  EXPECT_EQ(Cell(1, 0), "-180.0000");
  EXPECT_EQ(Cell(2, 0), "-170.0000");
  EXPECT_EQ(Cell(19, 0), "0.0000");
  EXPECT_EQ(Cell(37, 0), "180.0000");
  EXPECT_EQ(Cell(36, 0), "170.0000");

  editor.cmdMirror_Click(); // negative azimuths: nothing more
  EXPECT_EQ(Points(), 37);

  Open("");
  // Each amplitude equals its row number, so a point can be followed through the flip: the 19 at
  // azimuth 180 has to arrive in row 1 at -180, and the 1 at azimuth 0 in row 19.
  for (int row = 1; row <= 19; ++row)
    editor_->grdScat->SetTextMatrix(row, 1, std::to_string(row));
  editor_->Command1_Click();
  EXPECT_EQ(Points(), 19);
  EXPECT_EQ(Cell(1, 0), "-180.0000");
  EXPECT_EQ(Cell(1, 1), "19.0000");
  EXPECT_EQ(Cell(19, 0), "0.0000");
  EXPECT_EQ(Cell(19, 1), "1.0000");
}

// Goes from magnitudes to decibels, saves, and goes back, checking that the file holds magnitudes
// whatever unit the grid shows.
TEST_F(ElementEditorTest, DecibelsBothWaysAndASaveUnderDecibelsWritesMagnitudes) {
  frmElements& editor = Open("");
  SetRows({{"0", "1"}, {"10", "0.5"}, {"20", "0"}});
  editor.optUnit[1]->setChecked(true);
  editor.optunit_Click(1);
  // Half of full amplitude is 20 * log10(0.5) = -6.0206. Zero has no logarithm and is shown as
  // -99.
  EXPECT_EQ(Amplitudes(), (std::vector<std::string>{"0.0000", "-6.0206", "-99.0000"}));

  editor.txtInData[0]->setText("pattern");
  AnswerFile(Para() / "pattern.lel");
  EXPECT_TRUE(editor.SaveElementFile());
  // The header carries the number of points with a minus sign, followed by one line of azimuths
  // and one of amplitudes, each ended by a carriage return and line feed.
  EXPECT_EQ(Bytes(Para() / "pattern.lel"), "    -3    mag\r\n"
                                           "      0.0000     10.0000     20.0000\r\n"
                                           "      1.0000      0.5000      0.0000\r\n");
  // The save converts only what it writes; the grid still shows decibels.
  EXPECT_EQ(Cell(2, 1), "-6.0206");

  editor.optUnit[0]->setChecked(true);
  editor.optunit_Click(0);
  // The -99 turns back into about 0.00001, which four decimals show as zero.
  EXPECT_EQ(Amplitudes(), (std::vector<std::string>{"1.0000", "0.5000", "0.0000"}));
}

// The height follows from the width, so the 300 pixels asked for below do not last. The tolerances
// of 15 twips leave room for rounding to whole pixels.
TEST_F(ElementEditorTest, ResizingKeepsTheAspectAndASquarePlot) {
  frmElements& editor = Open("");
  // The aspect holds for the window less what the grid grew beyond its 2955 design twips.
  const int grid_extra_px = editor.grdScat->width() - 2955 / frmElements::kTwipsPerPixel;
  editor.resize(10005 / frmElements::kTwipsPerPixel + grid_extra_px, 300);
  editor.Form_Resize();
  const int height_twips = editor.height() * frmElements::kTwipsPerPixel;
  // 10005 * 8085 / 8760 is 9234.
  EXPECT_NEAR(height_twips, 9234, 15); // 8085 / 8760 of the width
  EXPECT_NEAR(editor.grdScat->height() * frmElements::kTwipsPerPixel, height_twips - 2940, 15);
  EXPECT_EQ(editor.picElem->width(), editor.picElem->height());
  EXPECT_EQ(editor.picElem->height(), editor.grdScat->height());
  EXPECT_EQ(editor.cmdSave->x() + editor.cmdSave->width(),
            editor.picElem->x() + editor.picElem->width());
  EXPECT_EQ(editor.optUnit[1]->x() + editor.optUnit[1]->width(), editor.picElem->width());

  editor.resize(100, 100); // below the least size
  editor.Form_Resize();
  // A window made too small is brought back to 8760 by 8085 twips, again without counting the
  // extra width of the grid.
  EXPECT_NEAR((editor.width() - grid_extra_px) * frmElements::kTwipsPerPixel, 8760, 15);
  EXPECT_NEAR(editor.height() * frmElements::kTwipsPerPixel, 8085, 15);
}

// The grid opened scrolled sideways, so the azimuth 120 read "20.0000", and its headings
// were cut to "Azimuth (deg" and "Amplitude (norr".
TEST_F(ElementEditorTest, GridOpensAtItsLeftEdgeWithWholeHeadingsAndValues) {
  Install("element_37_points.lel", "LPD.lel");
  frmElements& editor = Open("LPD");
  // The window has to be shown and its events handled first, since the column positions and the
  // scroll bar's visibility are settled by the layout.
  editor.show();
  QApplication::processEvents();
  const platform::FlexGrid& grid = *editor.grdScat;
  const QHeaderView& headers = *grid.horizontalHeader();
  const QFontMetrics heading_metrics(headers.font());
  const int heading_margin =
      headers.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &headers);
  const QFontMetrics cell_metrics(grid.font());
  // Allows for the space Qt's common style leaves on each side of an item's text, the focus frame
  // margin plus one pixel.
  const int cell_margin = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
  for (int col = 0; col < 2; ++col) {
    const QString heading = headers.model()->headerData(col, Qt::Horizontal).toString();
    EXPECT_LE(heading_metrics.horizontalAdvance(heading) + 2 * heading_margin,
              headers.sectionSize(col))
        << heading.toStdString() << " is cut";
    for (int row = 1; row <= Points(); ++row) {
      const QString value = QString::fromStdString(Cell(row, col));
      EXPECT_LE(cell_metrics.horizontalAdvance(value) + cell_margin, grid.columnWidth(col))
          << value.toStdString() << " is cut";
    }
  }
  // A scrolled grid would give the first column a negative position.
  EXPECT_EQ(grid.columnViewportPosition(0), 0) << "the grid opens scrolled sideways";
  EXPECT_LE(grid.columnViewportPosition(1) + grid.columnWidth(1), grid.viewport()->width());
  EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
  // The wider grid pushes the plot, which stays whole inside the window.
  EXPECT_LT(grid.x() + grid.width(), editor.picElem->x());
  EXPECT_LE(editor.picElem->x() + editor.picElem->width(), editor.width());
}

// Yes to the erase question empties the grid before the picture dialog opens, so cancelling that
// dialog leaves the points gone and digitising off.
TEST_F(ElementEditorTest, DrawThenCancelInThePictureDialogStaysPlain) {
  frmElements& editor = Open("");
  SetRows({{"0", "1"}, {"10", "0.5"}});
  AnswerQuestion(true);
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  editor.cmdDraw_Click();
  EXPECT_EQ(editor.bytDigitizeMode, 0);
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(Cell(1, 0), "");
  EXPECT_TRUE(editor.cmdReset->isHidden());
  EXPECT_TRUE(editor.txtMinX->isHidden());
  ASSERT_EQ(responder_->Shown().size(), 2u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("lblmessage(1)"), "Erase all Data in Grid?");
  EXPECT_EQ(responder_->Shown()[0].texts.at("cmdOK"), "Yes");
  EXPECT_EQ(responder_->Shown()[0].texts.at("cmdCancel"), "No");
  EXPECT_EQ(responder_->Shown()[1].texts.at("Filter"), "*.bmp;*.gif;*.jpg|*.bmp;*.gif;*.jpg");

  // No keeps the points; a picture turns digitising on with the picture fitted.
  SetRows({{"0", "1"}});
  const fs::path picture = WhitePicture(200, 100);
  AnswerQuestion(false);
  responder_->Then({"FileDialog", "", {{"FileName", picture.string()}}, "Open"});
  editor.cmdDraw_Click();
  EXPECT_EQ(editor.bytDigitizeMode, 1);
  EXPECT_EQ(Points(), 1);
  // The plot box is square and the picture is wider than it is high, so the width sets the zoom; a
  // box 400 pixels wide would give 2.
  EXPECT_FLOAT_EQ(editor.sngPicZoom, static_cast<float>(editor.picElem->width()) / 200);
  EXPECT_FALSE(editor.cmdReset->isHidden());
  EXPECT_FALSE(editor.txtMinX->isEnabled());
  EXPECT_EQ(editor.txtMaxX->text(), "360.00");
  editor.optPolarRect[1]->setChecked(true);
  editor.optPolarRect_Click(1);
  // The limits can be edited only after the second plot choice is taken; until then they show
  // fixed values.
  EXPECT_TRUE(editor.txtMaxX->isEnabled());

  editor.cmdDraw_Click(); // off again
  EXPECT_EQ(editor.bytDigitizeMode, 0);
  EXPECT_TRUE(editor.cmdReset->isHidden());
}

// Escape asks whether to save, while Cancel closes without asking. Answering Yes closes the window
// only if a file was really written.
TEST_F(ElementEditorTest, EscapeAsksAndClosesCancelClosesAtOnce) {
  frmElements& editor = Open("");
  AnswerQuestion(false);
  testing::PressKey(editor.grdScat, Qt::Key_Escape);
  EXPECT_TRUE(editor.Unloaded());
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].caption, "Save Element File?");
  EXPECT_EQ(responder_->Shown()[0].texts.at("lblmessage(1)"), " Save Element File Before Exiting?");
  // The answer No is passed back to the caller through the mailbox.
  EXPECT_EQ(mailbox().lblTemp.Caption(), "N");

  frmElements& again = Open("");
  again.cmdCancel_Click();
  EXPECT_TRUE(again.Unloaded());
  // Still the one dialog from the Escape above, so Cancel raised none.
  EXPECT_EQ(responder_->Shown().size(), 1u);

  // Yes, then no file written: the window stays open with the pattern.
  frmElements& kept = Open("");
  AnswerQuestion(true);
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  kept.cmdOK_Click();
  EXPECT_FALSE(kept.Unloaded());
  AnswerQuestion(true);
  AnswerFile(Para() / "kept.lel");
  kept.cmdOK_Click();
  EXPECT_TRUE(kept.Unloaded());
  // The prefilled azimuths have no amplitudes, so the file is a header with a count of 0 and no
  // data lines.
  EXPECT_EQ(Bytes(Para() / "kept.lel"), "    0    mag\r\n");
}

TEST_F(ElementEditorTest, ResetStartsTheDigitisingStepsAgain) {
  frmElements& editor = Open("");
  // Set by hand to imitate a digitising run that was left half way.
  editor.bytDigitizeStep = 2;
  editor.sngOriginX = 5;
  editor.cmdReset_Click(); // no axis drawn yet: no message
  EXPECT_EQ(editor.bytDigitizeStep, 0);
  // The axis start goes back to 99999, not to 0 like the origin.
  EXPECT_EQ(editor.sngAxisStartX, 99999);
  EXPECT_EQ(editor.sngOriginX, 0);
  EXPECT_TRUE(responder_->Shown().empty());

  // A visible axis line is what makes the reset announce itself with a message.
  editor.linXAxis->show();
  responder_->Then({"MsgBox", "", {}, "OK"});
  editor.cmdReset_Click();
  EXPECT_EQ(LastMessageBox(), "Resetting Digitizing Procedure");
  EXPECT_TRUE(editor.linXAxis->isHidden());
  EXPECT_TRUE(editor.cmdReset->isHidden());
}

// Tries a read-only target and then three faulty patterns; each save must return false, give its
// own message and leave the file alone.
TEST_F(ElementEditorTest, RefusedSavesLeaveTheFileUntouched) {
  const fs::path target = Para() / "kept.lel";
  // An empty result from WriteTextLines means the file was written.
  ASSERT_TRUE(WriteTextLines(target, {"    -1    mag", "0", "1"}).empty());
  const std::string before = Bytes(target);
  frmElements& editor = Open("kept");
  ASSERT_EQ(Points(), 1);

  fs::permissions(target, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  AnswerFile(target);
  responder_->Then({"MsgBox", "", {}, "OK"});
  EXPECT_FALSE(editor.SaveElementFile());
  EXPECT_EQ(LastMessageBox(), "Element file is read only. Must save under a different name.");
  EXPECT_EQ(editor.intReadOnly, 1);
  // Write permission is given back so that the cases below get past the read-only check and reach
  // the checks on the pattern.
  fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);

  struct Case {
    int points;
    // Rows are filled from 1, so 0 in either blank-row field means that no cell is left blank.
    int blank_azimuth_row;
    const char* message;
    int blank_amplitude_row = 0;
  };
  // In turn: a gap at row 4 with an amplitude in row 5, one point more than the 254 a file holds,
  // and a blank azimuth in row 3 of an otherwise complete list.
  const Case cases[] = {
      {6, 0,
       "The element file was not saved; row 4: the amplitude is blank while row 5 below it "
       "holds one. Correct the table and save again.",
       4},
      {255, 0,
       "The element file was not saved; the pattern has 255 points and an element file holds "
       "at most 254. Correct the table and save again."},
      {5, 3,
       "The element file was not saved; row 3: the azimuth \"\" is not a number. Correct the "
       "table and save again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    // The cases differ in length, so rows left by a longer one would otherwise count in the next.
    editor.ClearPatternGrid();
    for (int row = 1; row <= c.points; ++row) {
      editor.grdScat->SetTextMatrix(row, 0, row == c.blank_azimuth_row ? "" : std::to_string(row));
      // A single space instead of an empty text also checks that blanks are trimmed before the
      // test for a gap.
      editor.grdScat->SetTextMatrix(row, 1, row == c.blank_amplitude_row ? " " : "1");
    }
    AnswerFile(target);
    responder_->Then({"MsgBox", "", {}, "OK"});
    EXPECT_FALSE(editor.SaveElementFile());
    EXPECT_EQ(LastMessageBox(), c.message);
    EXPECT_EQ(Bytes(target), before);
  }
}

TEST_F(ElementEditorTest, ACorruptFileNamesItsLineAndKeepsTheRowsRead) {
  ASSERT_TRUE(WriteTextLines(Para() / "BAD.lel", {"  -3    mag", "0 10 20", "1 x 0.5"}).empty());
  responder_->Then({"MsgBox", "", {}, "OK"});
  Open("BAD");
  EXPECT_EQ(LastMessageBox(), "The element file " + (Para() / "BAD.lel").string() +
                                  " could not be read at line 3: \"x\" is not a number. The rows "
                                  "read before it are shown; check the file before saving "
                                  "over it.");
  EXPECT_EQ(Name(), "BAD");
  EXPECT_EQ(Cell(1, 1), "1.0000");
  EXPECT_EQ(Cell(3, 0), "20.0000");
  EXPECT_EQ(Points(), 1);
}

TEST_F(ElementEditorTest, PlotPlacesPointsInBothModesAndBothUnits) {
  frmElements& editor = Open("");
  // Two points in the same direction, because a single point draws no line. The curve is the short
  // stretch from radius 1 to 0.9 on the positive x axis, so 0.85 and the vertical axis must stay
  // free of yellow.
  SetRows({{"90", "1"}, {"90", "0.9"}});
  editor.DrawPattern();
  EXPECT_TRUE(ColourNear(kYellow, 0.995, 0));
  EXPECT_FALSE(ColourNear(kYellow, 0.85, 0));
  EXPECT_FALSE(ColourNear(kYellow, 0, 0.95));

  editor.bytDigitizeMode = 1;
  editor.DrawPattern();
  // The digitising factor of -1000 puts the same stretch between x -1000 and -900.
  EXPECT_TRUE(ColourNear(kYellow, -995, 0));
  EXPECT_FALSE(ColourNear(kYellow, 995, 0));
  editor.bytDigitizeMode = 0;

  SetRows({{"0", "0"}, {"90", "-6.0206"}});
  editor.optUnit[1]->setChecked(true);
  editor.DrawPattern();
  // The line from the unit ring at 0 degrees to radius 0.5 at 90 degrees.
  EXPECT_TRUE(ColourNear(kYellow, 0.02, 0.96));
  EXPECT_TRUE(ColourNear(kYellow, 0.48, 0.04));
  // The straight line from (0, 1) to (0.5, 0) passes x = 0.25 at y = 0.5, well away from this
  // spot.
  EXPECT_FALSE(ColourNear(kYellow, 0.25, 0.25));
}

// An offset of exactly 0 counts as left, the same as a negative one. Each offset is tried in both
// modes, and the opposite corner must hold no green at all.
TEST_F(ElementEditorTest, RunwayArrowFollowsTheCourseArrayOffset) {
  struct Case {
    double offset;
    bool right;
  };
  for (const Case c : {Case{0, false}, Case{-3, false}, Case{5, true}}) {
    SCOPED_TRACE(c.offset);
    shared().udtScenario.CourseArrayY = c.offset;
    for (uint8_t mode : {0, 1}) {
      frmElements& editor = Open("");
      editor.bytDigitizeMode = mode;
      editor.DrawPattern();
      EXPECT_GT(CornerPixels(kGreen, c.right), 0);
      EXPECT_EQ(CornerPixels(kGreen, !c.right), 0);
    }
  }
}

// The redraw takes 250 points. With 251 the plot changes, since the error text is printed on it,
// but row 1 keeps its typed "250", unsorted and unformatted.
TEST_F(ElementEditorTest, MoreThanTheRedrawHoldsIsAPlotErrorAndLeavesTheGridUnsorted) {
  frmElements& editor = Open("");
  editor.DrawPattern();
  // A copy of its own, so that later drawing cannot change the picture compared against.
  const QImage before = editor.picElem->Image().copy();
  for (int row = 1; row <= 251; ++row) {
    // Azimuths fall from 250 to 0, so a sort would be seen in the first row.
    editor.grdScat->SetTextMatrix(row, 0, std::to_string(251 - row));
    editor.grdScat->SetTextMatrix(row, 1, "1");
  }
  editor.DrawPattern();
  EXPECT_EQ(Cell(1, 0), "250");
  EXPECT_NE(editor.picElem->Image(), before);

  // Blanking the last amplitude drops azimuth 0 from the list, which leaves 1 as the lowest after
  // sorting.
  editor.grdScat->SetTextMatrix(251, 1, ""); // 250 points are drawn, sorted
  editor.DrawPattern();
  EXPECT_EQ(Cell(1, 0), "1.0000");
}

} // namespace
} // namespace tessaly
