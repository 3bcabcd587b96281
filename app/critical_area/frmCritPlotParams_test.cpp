/*
 * Drives the plot parameters dialog through its boxes, buttons and keys, and checks what reaches
 * the shared plot settings, the files in the scratch folder and the screen. The tests start from
 * the same Manual scales in a folder of their own, which strAppPath points to. A dialog shows the
 * settings as they stood when it was built, so a test that changes them first calls Open again.
 * Host callbacks only count their calls, and message boxes are answered by a scripted responder
 * whose answers are queued before the action that raises them.
 */
#include "critical_area/frmCritPlotParams.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QToolButton>

#include <filesystem>
#include <fstream>

#include "common/locale_seam.h"
#include "common/shared_state.h"
#include "common/text_lines.h"
#include "platform/scripted_responder.h"
#include "platform/test_application.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Keeps one dialog open on known settings: X from -1000 to 1000 by 200, Y from -500 to 500 by 100,
// both Manual. The numbers differ from each other so that a box filled from the wrong setting
// shows up.
class CritPlotParamsTest : public ::testing::Test {
protected:
  // The order counts: the application object must exist before a widget is made, the shared
  // records are reset before the test's own values go in, and Open comes last because the new
  // dialog takes its boxes from those values.
  void SetUp() override {
    platform::testing::EnsureApplication();
    ResetSharedRecords(Shared());
    // The process number and the test name keep runs that go on at the same time out of each
    // other's folder.
    folder_ = fs::temp_directory_path() /
              ("crit.params.dir." + std::to_string(::getpid()) + "." +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was broken off may have left its files here, and some tests check that
    // plotparms.ini does not exist.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "scratch");
    Shared().strAppPath = folder_.string();
    PlotSettings& plot = Shared().udtPlotSettings;
    plot.dblCritXLeft = -1000;
    plot.dblCritXRight = 1000;
    plot.dblCritXInc = 200;
    plot.dblCritYBottom = -500;
    plot.dblCritYTop = 500;
    plot.dblCritYInc = 100;
    // Mode 1 is Manual and 0 is Default; in Default mode the scale boxes of that axis are
    // disabled.
    plot.bytCritXScaleMode = 1;
    plot.bytCritYScaleMode = 1;
    plot.sngCritBasePct = 25;
    plot.strPlotTitle1 = "Study";
    plot.strPlotTitle2 = "Second";
    Open();
  }
  // The dialog goes first, as it holds a pointer to last_ and callbacks into this fixture.
  void TearDown() override {
    dialog_.reset();
    fs::remove_all(folder_);
  }
  // Replaces the dialog by a new one on the present settings. The old one is destroyed only once
  // the new one is built, and last_ and the two counters carry over, so a test that counts per
  // round sets them back itself.
  void Open() {
    CritPlotParamsHost host;
    host.Last = &last_;
    host.AddCAParamsToCASFile = [this] { ++block_writes_; };
    host.SetupForm = [this] { ++setups_; };
    dialog_ = std::make_unique<frmCritPlotParams>(std::move(host));
    dialog_->show();
    // Focus checks and typed keys need an active window, and the activation takes effect only when
    // the events run.
    dialog_->activateWindow();
    QCoreApplication::processEvents();
  }
  // Boxes 0 and 1 are the plot titles and 2 and 3 the axis titles. Boxes 4 to 6 are X left, right
  // and increment, 7 to 9 the same for Y from bottom to top, 12 the Y quantity, 13 and 14 the
  // scale modes of X and Y.
  QLineEdit* In(int box) { return dialog_->txtInData[static_cast<size_t>(box)]; }
  // Goes through the dialog's key handling, which filters characters, converts units and steps the
  // toggle boxes. QLineEdit::setText passes all that by, so tests use it to put text in a box that
  // typing would refuse.
  void Type(int box, const QString& keys) {
    In(box)->setFocus();
    testing::TypeText(In(box), keys);
  }

  fs::path folder_;
  // The dialog writes the previous ranges here through host.Last, so this must outlive it.
  CritPreviousRanges last_;
  int block_writes_ = 0;
  int setups_ = 0;
  std::unique_ptr<frmCritPlotParams> dialog_;
};

// An emptied title becomes "(none)", an emptied X left 0, and an empty base percentage 25. The
// previous ranges are checked too, since OK must save the old scale before it overwrites it.
TEST_F(CritPlotParamsTest, OkTakesEmptyBoxesAsTheirDefaultsAndWritesTheFiles) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  In(1)->clear();
  In(4)->clear();
  dialog_->cmbCritArea->setCurrentText("");
  dialog_->cmdOK_Click();
  const PlotSettings& plot = Shared().udtPlotSettings;
  EXPECT_EQ(plot.strPlotTitle2.Trimmed(), "(none)");
  EXPECT_EQ(plot.dblCritXLeft, 0);
  EXPECT_EQ(plot.sngCritBasePct, 25);
  EXPECT_EQ(last_.dblXMinLast, -1000) << "the scale before OK becomes the previous one";
  EXPECT_EQ(block_writes_, 1);
  const auto lines = ReadTextLines(folder_ / "scratch" / "plotparms.ini");
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 15u);
  // The file holds one line a box, in box order, and takes the text as the box shows it: box 1 is
  // written empty although the setting became "(none)".
  EXPECT_EQ((*lines)[1], "\"\"");
  EXPECT_EQ((*lines)[5], "\"1000.0\"");
  EXPECT_EQ((*lines)[13], "\"Manual\"");
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
}

// Puts one bad entry at a time into the dialog and presses OK. All boxes must be checked before
// the first setting is written, or a late fault would leave the settings half changed.
TEST_F(CritPlotParamsTest, BadNumbersAreRefusedWithNothingApplied) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    int box;
    QString text;
  };
  // The four faults differ in kind: 12/3 is no number, 0 is an increment that never advances, 500
  // in Y bottom equals the Y top of the fixture, and x stands in a box outside the scales.
  for (const auto& c : {Case{5, "12/3"}, Case{6, "0"}, Case{7, "500"}, Case{16, "x"}}) {
    SCOPED_TRACE(c.box);
    Open();
    // A good change in the first box: were settings written as the boxes are read, the title would
    // no longer be "Study" after the refusal.
    In(0)->setText("changed");
    In(c.box)->setText(c.text);
    if (c.box == 16) {
      dialog_->chkShowObject->click();
    }
    platform::ScriptedResponder responder;
    responder.Then({"MsgBox", "", {}, "OK"});
    dialog_->cmdOK_Click();
    // One message only: the check stops at the first fault.
    ASSERT_EQ(responder.Shown().size(), 1u);
    EXPECT_EQ(Shared().udtPlotSettings.strPlotTitle1.Trimmed(), "Study");
    EXPECT_EQ(block_writes_, 0);
    EXPECT_FALSE(fs::exists(folder_ / "scratch" / "plotparms.ini"));
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(dialog_->focusWidget(), In(c.box));
  }
}

// Follows the X axis from Default to Manual by the drop list, then types a length in metres. Y
// starts in Default too, so that a mode change reaching the wrong axis would be seen.
TEST_F(CritPlotParamsTest, MetresTypedIntoAScaleBoxBecomeFeetAndManual) {
  Shared().udtPlotSettings.bytCritXScaleMode = 0;
  Shared().udtPlotSettings.bytCritYScaleMode = 0;
  Open();
  EXPECT_EQ(In(13)->text(), "Default");
  EXPECT_FALSE(In(4)->isEnabled());
  dialog_->imgDropList[0]->click();
  ASSERT_TRUE(dialog_->lstToggle->isVisible());
  // Row 1 of the list is Manual. It frees the X scale boxes and closes the list.
  dialog_->lstToggle_Click(1);
  EXPECT_FALSE(dialog_->lstToggle->isVisible());
  EXPECT_TRUE(In(4)->isEnabled());
  EXPECT_TRUE(In(6)->isEnabled());
  EXPECT_FALSE(In(7)->isEnabled()) << "the other axis keeps its mode";
  Type(4, "250");
  EXPECT_EQ(In(13)->text(), "Manual");
  EXPECT_EQ(Shared().udtPlotSettings.bytCritXScaleMode, 1);
  // The letter m converts what stands in the box: 250 / 0.3048 = 820.2099, shown as 820.21 feet.
  testing::TypeText(In(4), "m");
  EXPECT_EQ(In(4)->text(), "820.21");
  EXPECT_NE(dialog_->focusWidget(), In(4)) << "the unit letter moves on";
  platform::ScriptedResponder responder;
  // One answer for each of the characters a, ; and x typed below.
  for (int refusal = 0; refusal < 3; ++refusal)
    responder.Then({"MsgBox", "", {}, "OK"});
  Type(5, "a1;x");
  EXPECT_EQ(In(5)->text(), "1") << "only digits and separators reach a scale box";
  EXPECT_EQ(responder.Shown().size(), 3u) << "each other character is refused aloud";
}

// What the Right box cannot take is refused with a message naming the box and what it takes,
// and nothing is applied: typed letters leave the box and the scale mode as they were; an
// empty right end or one equal to the left end is refused by OK. A right end below the left
// end is an axis that runs downwards, and OK takes it.
TEST_F(CritPlotParamsTest, BadEntriesInTheRightBoxAreRefusedWithNothingApplied) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  // With 100 on the left, the typed 100 makes the ends equal, and 360 is the value that must
  // survive the refused letters.
  Shared().udtPlotSettings.dblCritXLeft = 100;
  Shared().udtPlotSettings.dblCritXRight = 360;
  struct Case {
    const char* name;
    QString typed;
    const char* message; // null: accepted
    int focus = 5;       // the box the refusal names
  };
  // Equal ends concern both boxes, and that refusal puts the focus on X Left, box 4, not on the
  // box just typed into.
  const Case cases[] = {
      {"letters", "abc", "X Right takes a number: digits, a minus sign and the decimal separator"},
      {"empty", "", "X Right is empty: it takes a number other than X Left"},
      {"equal", "100", "The two X limits are equal: the axis has no length.", 4},
      {"negative", "-50", nullptr},
      {"zero", "0", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Accepted cases leave a count and a file behind, which would spoil the checks of the next
    // round.
    block_writes_ = 0;
    fs::remove(folder_ / "scratch" / "plotparms.ini");
    Open();
    // Taken anew each round because accepted cases change the settings: the round with 0 starts
    // from a right end of -50.
    const PlotSettings before = Shared().udtPlotSettings;
    platform::ScriptedResponder responder;
    // Three answers serve the three letters of abc; the other cases use one or none of them.
    for (int i = 0; i < 3; ++i)
      responder.Then({"MsgBox", "", {}, "OK"});
    In(5)->setFocus();
    In(5)->selectAll();
    if (c.typed == "abc") {
      // Letters are refused as they are typed, one message each, so OK is not pressed in this
      // case.
      testing::TypeText(In(5), c.typed);
      EXPECT_EQ(In(5)->text(), "360.0") << "the number stands";
      ASSERT_EQ(responder.Shown().size(), 3u);
    } else {
      if (c.typed.isEmpty())
        In(5)->clear();
      else
        testing::TypeText(In(5), c.typed);
      dialog_->cmdOK_Click();
      if (c.message == nullptr) {
        EXPECT_TRUE(responder.Shown().empty());
        EXPECT_EQ(Shared().udtPlotSettings.dblCritXRight, c.typed.toDouble());
        EXPECT_EQ(block_writes_, 1);
        EXPECT_EQ(dialog_->result(), QDialog::Accepted);
        // An accepted entry has changed the right end, so the checks for unchanged settings below
        // do not apply.
        continue;
      }
      ASSERT_EQ(responder.Shown().size(), 1u);
      EXPECT_TRUE(dialog_->isVisible());
      EXPECT_EQ(dialog_->focusWidget(), In(c.focus));
      EXPECT_EQ(block_writes_, 0);
      EXPECT_FALSE(fs::exists(folder_ / "scratch" / "plotparms.ini"));
    }
    EXPECT_EQ(Shared().udtPlotSettings.dblCritXRight, before.dblCritXRight);
    EXPECT_EQ(Shared().udtPlotSettings.dblCritXLeft, before.dblCritXLeft);
    const std::string shown = responder.Shown().front().texts.at("qt_msgbox_label");
    EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
    EXPECT_NE(shown.find("Nothing has been changed."), std::string::npos) << shown;
  }
}

TEST_F(CritPlotParamsTest, CtrlASelectsTheWholeBoxSoThatTypingReplacesIt) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  // The two titles, the scale boxes of both axes.
  for (int box : {0, 1, 4, 6, 7, 9}) {
    SCOPED_TRACE(box);
    In(box)->setFocus();
    QCoreApplication::processEvents();
    In(box)->end(false); // the caret after the old value, nothing selected
    testing::PressKey(In(box), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(In(box)->selectedText(), In(box)->text());
    // Without the selection the digits would be added to the old text: -1000.0 would become
    // -1000.012.
    testing::TypeText(In(box), "12");
    EXPECT_EQ(In(box)->text(), "12");
  }
  EXPECT_EQ(In(13)->text(), "Manual");
  EXPECT_EQ(In(14)->text(), "Manual");
}

// A letter typed into box 13 puts the X axis back to Default: both ends become 0, the increment
// stays 200, the axis title returns to its standard text and the plot is set up once.
TEST_F(CritPlotParamsTest, ALetterInTheScaleModeBoxGoesBackToDefault) {
  Type(13, "q");
  const PlotSettings& plot = Shared().udtPlotSettings;
  EXPECT_EQ(In(13)->text(), "Default");
  EXPECT_EQ(plot.bytCritXScaleMode, 0);
  EXPECT_FALSE(In(4)->isEnabled());
  EXPECT_EQ(plot.dblCritXLeft, 0);
  EXPECT_EQ(plot.dblCritXRight, 0);
  EXPECT_EQ(plot.dblCritXInc, 200);
  EXPECT_EQ(plot.strCritXTitle.Trimmed(), "Distance From Threshold(Ft)");
  EXPECT_EQ(In(2)->text(), "Distance From Threshold(Ft)");
  EXPECT_EQ(setups_, 1);
  // Each letter in box 12 steps the Y quantity on; two steps reach Rotation.
  Type(12, "x");
  Type(12, "x");
  EXPECT_EQ(In(12)->text(), "Rotation");
  Type(13, "q");
  EXPECT_EQ(In(3)->text(), "Distance From Runway Centerline(Ft)")
      << "the titles follow the set-up when the mode steps back only";
}

// The ground colour of a box near its right end, past its text, as the screen shows it.
QColor ShownGround(QDialog& dialog, QLineEdit& box) {
  // The repaint and the event round must come before the grab, or the picture could still show the
  // box in its earlier state.
  dialog.repaint();
  QCoreApplication::processEvents();
  const QImage shown =
      dialog.screen()->grabWindow(dialog.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  // The picture starts at the dialog's corner, so the point is mapped from the box to the dialog.
  // It is used as a picture pixel, which holds at a device pixel ratio of 1.
  const QPoint at = box.mapTo(&dialog, QPoint(box.width() - 6, box.height() / 2));
  return shown.pixelColor(at);
}

TEST_F(CritPlotParamsTest, ScaleBoxesOutOfUseInDefaultModeLookSo) {
  // The reference colour is taken while the box is still in use. Box 7, which stays enabled, is
  // compared at the end to show that the change comes from disabling and not from the repaint.
  const QColor enabled = ShownGround(*dialog_, *In(4));
  Type(13, "q"); // the X scale back to Default: its three boxes are out of use
  ASSERT_FALSE(In(4)->isEnabled());
  ASSERT_TRUE(In(7)->isEnabled());
  EXPECT_NE(ShownGround(*dialog_, *In(4)), enabled);
  EXPECT_EQ(ShownGround(*dialog_, *In(7)), enabled) << "the Y scale stays Manual and usable";
}

TEST_F(CritPlotParamsTest, PreviousZoomTwiceRestoresAndMemoryRecallsSixBoxes) {
  // Previous Zoom exchanges the present scale with last_, so the first click shows 1 to 6 and the
  // second brings the fixture's scale back.
  last_ = {1, 2, 3, 4, 5, 6};
  dialog_->Image1->click();
  EXPECT_EQ(In(4)->text(), "1.0");
  dialog_->Image1->click();
  EXPECT_EQ(In(4)->text(), "-1000.0");
  EXPECT_EQ(In(9)->text(), "100.0");

  platform::ScriptedResponder responder;
  responder.Then({"frmMessage", "", {}, "cmdOKMid"});
  responder.Then({"frmMessage", "", {}, "cmdOKMid"});
  dialog_->cmdZoomPlus->click();
  // Overwriting the six boxes proves that the recall fills them from the memory and does not just
  // leave them alone.
  for (int box = 4; box <= 9; ++box)
    In(box)->setText("7");
  dialog_->cmdZoomRecall->click();
  EXPECT_EQ(In(4)->text(), "-1000.0");
  EXPECT_EQ(In(8)->text(), "500.0");
  ASSERT_EQ(responder.Shown().size(), 2u);
  EXPECT_EQ(responder.Shown()[0].texts.at("lblmessage(1)"), "Current Zoom Saved");
  EXPECT_EQ(responder.Shown()[1].texts.at("lblmessage(1)"), "Zoom Memory Point Restored");
  EXPECT_EQ(responder.Shown()[1].texts.at("lblTitle"), "Memory");
  EXPECT_EQ(Shared().udtPlotSettings.dblCritXLeft, -1000) << "M+ and MR change no setting";
}

TEST_F(CritPlotParamsTest, MemoryThatCannotBeWrittenSaysWhy) {
  fs::remove_all(folder_ / "scratch");
  // A plain file named scratch makes it impossible to create ZoomMem.tmp under that path. The
  // temporary stream closes at the end of the statement.
  std::ofstream(folder_ / "scratch") << "a file where the folder belongs";
  platform::ScriptedResponder responder;
  responder.Then({"frmMessage", "", {}, "cmdOKMid"});
  dialog_->cmdZoomPlus->click();
  ASSERT_EQ(responder.Shown().size(), 1u);
  EXPECT_NE(responder.Shown()[0].texts.at("lblmessage(1)"), "Current Zoom Saved");
  // A short file restores what it has, quietly.
  fs::remove(folder_ / "scratch");
  fs::create_directories(folder_ / "scratch");
  // Two lines for six boxes: X left and X right get 11 and 12, while the increment keeps its
  // 200.0.
  std::ofstream(folder_ / "scratch" / "ZoomMem.tmp") << "11\r\n12\r\n";
  dialog_->cmdZoomRecall->click();
  EXPECT_EQ(In(5)->text(), "12");
  EXPECT_EQ(In(6)->text(), "200.0");
  EXPECT_EQ(responder.Shown().size(), 1u);
}

// Runs under a decimal comma. Leaving a parameter box turns its first [deg] into the degree sign
// and leaves a second one; leaving a scale box turns a point into the comma.
TEST_F(CritPlotParamsTest, DegreeTagSeparatorsAndSliders) {
  ScopedNumericLocale locale(ScopedNumericLocale::Comma());
  dialog_->chkManLabel[0]->click();
  dialog_->txtParam[0]->setText("3 [deg] tilt [deg]");
  dialog_->txtTitle[0]->setText("Tilt [deg]");
  dialog_->txtParam[0]->setFocus();
  In(0)->setFocus();
  EXPECT_EQ(dialog_->txtParam[0]->text(), "3 \u00B0 tilt [deg]");
  EXPECT_EQ(dialog_->txtTitle[0]->text(), "Tilt [deg]");
  In(4)->setFocus();
  In(4)->setText("1.5");
  In(0)->setFocus();
  EXPECT_EQ(In(4)->text(), "1,5");
  struct Slider {
    QSlider* slider;
    QLabel* label;
    int value;
    const char* text;
  };
  // The middle setting differs by slider: the line size counts 4% a step (25 gives 100%, 100 gives
  // 400%), the facility size 2% and the marker size 1%.
  for (const auto& s : {Slider{dialog_->sldHoldLineSize, dialog_->lblCritLineSize, 25, "100%"},
                        Slider{dialog_->sldFacSize, dialog_->lblFacilitySize, 50, "100%"},
                        Slider{dialog_->sldMarkerSize, dialog_->lblMarkerSize, 100, "100%"},
                        Slider{dialog_->sldHoldLineSize, dialog_->lblCritLineSize, 100, "400%"}}) {
    s.slider->setValue(s.value);
    EXPECT_EQ(s.label->text(), s.text);
  }
}

// Writes the file, reads it into a new dialog and writes it again, with point and with comma. The
// second file must equal the first byte for byte, so nothing is lost or reformatted on the way.
TEST_F(CritPlotParamsTest, PlotParmsIniComesBackIntoTheBoxes) {
  for (const auto& numeric : {ScopedNumericLocale::Point(), ScopedNumericLocale::Comma()}) {
    ScopedNumericLocale locale(numeric);
    Open();
    In(4)->setText(QString("-12") + numeric.DecimalSeparator.c_str() + "5");
    dialog_->PutPlotParmsIni();
    const auto first = ReadWholeFile(folder_ / "scratch" / "plotparms.ini");
    // Back to Default before the new dialog opens, so that the Manual found afterwards can only
    // come from the file.
    Shared().udtPlotSettings.bytCritXScaleMode = 0;
    Open();
    dialog_->GetPlotParmsIni();
    EXPECT_EQ(In(4)->text(), QString("-12") + numeric.DecimalSeparator.c_str() + "5");
    EXPECT_EQ(In(13)->text(), "Manual");
    EXPECT_EQ(Shared().udtPlotSettings.bytCritXScaleMode, 1);
    dialog_->PutPlotParmsIni();
    EXPECT_EQ(ReadWholeFile(folder_ / "scratch" / "plotparms.ini"), first);
  }
}

} // namespace
} // namespace tessaly
