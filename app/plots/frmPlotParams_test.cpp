/*
 * Drives the plot parameter dialog as a user would: the tests preset fields of the shared state,
 * open the dialog through the fixture, work its controls and check the shown text, the settings
 * record or the files that OK writes. Settings have to be in place before Open, because the dialog
 * fills its boxes then. Replies to message and file dialogs are queued in responder_ ahead of the
 * click that raises them, and Shown() lists what appeared. Boxes go by their txtInData number,
 * while chkTrace counts from zero: chkTrace[0] is trace 1 and chkTrace[4] is Other.
 */
#include "plots/frmPlotParams.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "common/text_lines.h"
#include "panel/panel_boxes.h"
#include "panel/panel_controls_test_support.h"
#include "panel/panel_link_stub.h"
#include "panel/panel_window.h"
#include "plots/plot_test_files.h"
#include "scenario/files/plot_params_block.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

// The baseline is two traces switched on, one Y axis, and scale mode 3 on each axis, which the
// dialog shows as Auto with the X limits locked. A test that types into a limit box has to choose
// another mode or enable the box first.
class PlotParamsDialogTest : public testing::WindowTest {
protected:
  PlotParamsDialogTest() {
    testing::SetUpIlsApproach(shared(), 2);
    shared().udtRunSettings.bytRunType = 1;
    PlotSettings& p = shared().udtPlotSettings;
    p.bytYAxisCount = 1;
    p.bytScaleModeX = p.bytScaleModeY1 = p.bytScaleModeY2 = 3;
    for (int t = 1; t <= 2; ++t) {
      p.bytTraceOn[t] = 1;
      p.strLegend[t] = "Trace " + std::to_string(t);
      p.bytTraceOutput[t] = 0;
    }
  }
  // The QPointer makes this work for both endings of a test: it still points at an open dialog, or
  // it became null when the dialog was destroyed after OK or Esc, and deleting null does nothing.
  ~PlotParamsDialogTest() override { delete dialog_; }

  // Replaces a dialog that is still open, so a test can change the settings and call it again to
  // see them loaded afresh. Pending events run before it returns, so that the test starts with the
  // window already shown.
  frmPlotParams& Open(QMainWindow* main = nullptr) {
    delete dialog_;
    dialog_ = new frmPlotParams(main, shared());
    dialog_->show();
    QApplication::processEvents();
    return *dialog_;
  }
  QLineEdit* Box(int i) { return dialog_->txtInData[i]; }
  std::string Text(int i) { return Box(i)->text().toStdString(); }

  QPointer<frmPlotParams> dialog_;
  ScratchFolder folder_;
};

TEST_F(PlotParamsDialogTest, OpeningShowsEmptyTitlesAsNoneAndFillsTheDate) {
  shared().udtPlotSettings.strPlotTitle1 = "";
  shared().udtPlotSettings.strPlotDate = "";
  Open();
  // The placeholder belongs to the box alone: the setting stays empty while box 0 reads (none).
  // The date works the other way, as opening the dialog writes it into the setting and box 2
  // repeats that text.
  EXPECT_EQ(shared().udtPlotSettings.strPlotTitle1.Trimmed(), "");
  EXPECT_EQ(Text(0), "(none)");
  const std::string date = shared().udtPlotSettings.strPlotDate.Trimmed();
  EXPECT_FALSE(date.empty());
  EXPECT_LE(date.size(), 8u);
  EXPECT_EQ(Text(2), date);
  EXPECT_EQ(shared().udtPlotSettings.bytOtherReload, 1);
}

// Scenario files of colleagues carry nine-character dates; OK must give them back whole.
TEST_F(PlotParamsDialogTest, AStoredNineCharacterDateSurvivesOK) {
  // With this navaid OK rewrites the scenario file, so a complete one has to stand at
  // strCurrentDatFile before the click. The stored date is one character longer than the dates the
  // dialog fills in itself; a cut to eight would leave 16-Dec-2.
  shared().udtScenario.NavaidType = kNavaidOffsetLocalizer;
  const fs::path scenario = folder_.Path() / "ofs.dat";
  std::ofstream(scenario, std::ios::binary)
      << testing::SourceTreeBytes("app/scenario/testdata/plotparams_offset_loc.dat");
  shared().strCurrentDatFile = scenario.string();
  shared().udtPlotSettings.strPlotDate = "16-Dec-26";
  Open();
  EXPECT_EQ(Text(2), "16-Dec-26");
  dialog_->cmdOK->click();
  EXPECT_EQ(shared().udtPlotSettings.strPlotDate.Trimmed(), "16-Dec-26");
}

TEST_F(PlotParamsDialogTest, OneYAxisDisablesTheSecondAndEnterSkipsIt) {
  Open();
  for (int i : {17, 18, 19, 20, 21})
    EXPECT_FALSE(Box(i)->isEnabled()) << i;
  // A disabled widget cannot take the focus, so box 15 is enabled by hand here. Enter then has to
  // pass over the locked boxes of the second axis and land on the check box of trace 1.
  Box(15)->setEnabled(true);
  Box(15)->setFocus();
  testing::PressKey(Box(15), Qt::Key_Return);
  EXPECT_EQ(dialog_->focusWidget(), dialog_->chkTrace[0]);
}

TEST_F(PlotParamsDialogTest, XUnitStepsConvertTheShownValues) {
  PlotSettings& p = shared().udtPlotSettings;
  p.bytXUnits = 0;
  p.dblXLeft = -10000;
  p.dblXRight = 30380;
  p.dblXInc = 6076;
  Open();
  // The start is in feet: -10000 * 0.3048 = -3048.0 and 30380 * 0.3048 = 9259.824, shown as
  // 9259.82. With 6076 feet to the nautical mile, -10000 / 6076 = -1.6458 is shown as -1.65 and
  // 30380 / 6076 as 5.0, so a whole number keeps one decimal.
  const struct {
    const char* unit;
    const char* left;
    const char* right;
    const char* increment;
  } steps[] = {{"Meters", "-3048.0", "9259.82", "1851.96"}, {"Nmi", "-1.65", "5.0", "1.0"}};
  for (const auto& step : steps) {
    testing::PressKey(Box(7), Qt::Key_Space);
    EXPECT_EQ(Text(7), step.unit);
    EXPECT_EQ(Text(8), step.left);
    EXPECT_EQ(Text(9), step.right);
    EXPECT_EQ(Text(10), step.increment);
  }
  EXPECT_EQ(p.bytXDataUnits, 2);
}

TEST_F(PlotParamsDialogTest, KeysInBoxes) {
  Open();
  EXPECT_EQ(Text(11), "Auto");
  EXPECT_FALSE(Box(8)->isEnabled());
  // Mode 2 leaves box 8 open to keys. The first digit typed there moves the axis on to mode 1,
  // shown as Manual, and sets the lowest bit of bytScaleUpdate.
  shared().udtPlotSettings.bytScaleModeX = 2;
  Open();
  testing::TypeText(Box(8), "5");
  EXPECT_EQ(Text(11), "Manual");
  EXPECT_EQ(shared().udtPlotSettings.bytScaleModeX, 1);
  EXPECT_NE(shared().udtRunSettings.bytScaleUpdate & 1, 0);
  // The box already holds a number, so only the last three characters are compared. The slash gets
  // through the key filter, which is why a text like 1/2 can be typed and has to be caught when OK
  // is pressed.
  testing::TypeText(Box(9), "a1/2");
  EXPECT_EQ(Text(9).substr(Text(9).size() - 3), "1/2") << "letters refused";
  Box(3)->clear();
  testing::TypeText(Box(3), "27LX");
  EXPECT_EQ(Text(3), "27L");
  const std::string before = Text(6);
  testing::TypeText(Box(6), "x");
  EXPECT_NE(Text(6), before) << "a key steps a choice";
  EXPECT_EQ(Text(6), "Cat. I");
}

// The boxes show two decimals; OK gives back the stored value of a box the user left alone,
// and an axis left alone keeps its number of divisions.
TEST_F(PlotParamsDialogTest, OkKeepsTheValuesOfTheBoxesTheUserLeftAlone) {
  shared().udtScenario.NavaidType = kNavaidVor; // no scenario file to rewrite
  PlotSettings& p = shared().udtPlotSettings;
  p.bytScaleModeX = p.bytScaleModeY1 = 1;
  // These values would not survive being read back from two decimals: 0.125 could only return as
  // 0.12 or 0.13. The exact comparisons after OK therefore prove that an untouched box leaves its
  // stored value alone.
  p.dblXInc = 0.125;
  p.bytXScale = 7;
  p.dblYTop[1] = 1.005;
  p.dblYInc[1] = -0.015;
  p.bytY1Scale = 11;
  p.bytY2Scale = 9;
  Open();
  // Only the bottom of Y axis 1 is typed, over the selected text. That is enough to reset the
  // divisions of this axis from 11 to 10, while its own top and increment stay as stored.
  Box(14)->setFocus();
  Box(14)->selectAll();
  testing::TypeText(Box(14), "-2");
  dialog_->cmdOK->click();
  EXPECT_EQ(p.dblXInc, 0.125);
  EXPECT_EQ(p.bytXScale, 7);
  EXPECT_EQ(p.dblYTop[1], 1.005);
  EXPECT_EQ(p.dblYInc[1], -0.015);
  EXPECT_EQ(p.dblYBottom[1], -2);
  EXPECT_EQ(p.bytY1Scale, 10) << "an axis typed anew counts ten divisions";
  EXPECT_EQ(p.bytY2Scale, 9);
}

TEST_F(PlotParamsDialogTest, TickingOtherWithoutTheConverterSaysWhatItNeeds) {
  Open();
  responder_->Then({"MsgBox", "", {}, "OK"});
  dialog_->chkTrace[4]->click();
  ASSERT_EQ(responder_->Shown().size(), 1u);
  const std::string message = responder_->Shown()[0].texts.at("qt_msgbox_label");
  for (const char* named : {"LFCU converter", "Find", "Locate LFCU Executable", "Other.ini"})
    EXPECT_NE(message.find(named), std::string::npos) << named << " in: " << message;
  EXPECT_TRUE(dialog_->chkTrace[4]->isChecked());

  // Once strConverterExe names an existing file, the box is cleared and ticked again. The list of
  // shown windows still holds only the earlier message, so neither click raised another.
  shared().strConverterExe = folder_.Write("lfcu", "x");
  dialog_->chkTrace[4]->click();
  dialog_->chkTrace[4]->click();
  EXPECT_TRUE(dialog_->chkTrace[4]->isChecked());
  EXPECT_EQ(responder_->Shown().size(), 1u) << "nothing to say with the converter in place";
}

// The traces that are on form an unbroken run from trace 1, and bytCurTrace is the last of them.
// Clearing trace 2 of four therefore clears 3 and 4 too and leaves 1. Boxes 22 to 25 belong to
// traces 1 to 4 and are enabled along with them.
TEST_F(PlotParamsDialogTest, TraceCheckBoxesKeepALeadingRun) {
  PlotSettings& p = shared().udtPlotSettings;
  p.bytTraceCount = 4;
  for (int t = 1; t <= 4; ++t)
    p.bytTraceOn[t] = 1;
  Open();
  dialog_->chkTrace[1]->click(); // clear trace 2
  EXPECT_FALSE(dialog_->chkTrace[2]->isChecked());
  EXPECT_FALSE(dialog_->chkTrace[3]->isChecked());
  EXPECT_EQ(p.bytCurTrace, 1);
  EXPECT_FALSE(Box(23)->isEnabled());
  // A tick that would leave a gap in the run does not hold, so the box is clear again after the
  // click.
  dialog_->chkTrace[2]->click(); // trace 3 with trace 2 clear
  EXPECT_FALSE(dialog_->chkTrace[2]->isChecked());
  // Rising order matters here, since a trace can be ticked only when the one before it is on.
  for (int t = 1; t <= 3; ++t)
    dialog_->chkTrace[t]->click();
  EXPECT_EQ(p.bytCurTrace, 4);
  dialog_->chkTrace[3]->click(); // clear trace 4
  EXPECT_EQ(p.bytCurTrace, 3);
  EXPECT_TRUE(dialog_->chkTrace[2]->isChecked());
  EXPECT_FALSE(Box(25)->isEnabled());
  EXPECT_TRUE(Box(24)->isEnabled());
}

TEST_F(PlotParamsDialogTest, PickedColourShowsOtherAndTheNextKeyRed) {
  Open();
  responder_->Then({"ColorDialog", "", {{"Color", "&H00FFFF"}}, "OK"});
  // The argument is the trace number counted from one, unlike the index of chkTrace. A picked
  // colour is stored as code 8, with the colour value itself in lngTraceColor.
  dialog_->shpColor_Click(1);
  EXPECT_EQ(Text(26), "Other");
  EXPECT_EQ(shared().udtPlotSettings.bytTraceColor[1], 8);
  EXPECT_EQ(shared().udtPlotSettings.lngTraceColor[1], 0x00FFFF);
  testing::PressKey(Box(26), Qt::Key_Space);
  EXPECT_EQ(Text(26), "Red");
  // Code 7 has to be shown as Other as well, and opening the dialog must not replace the colour
  // value stored beside it.
  shared().udtPlotSettings.bytTraceColor[2] = 7;
  shared().udtPlotSettings.lngTraceColor[2] = 0x123456;
  Open();
  EXPECT_EQ(Text(27), "Other") << "the record's own code for a picked colour";
  EXPECT_EQ(shared().udtPlotSettings.lngTraceColor[2], 0x123456);
}

TEST_F(PlotParamsDialogTest, FindWithoutConverterClearsOther) {
  const std::string recording = folder_.Write("flight.dat", "x");
  Open();
  // Find uses up three replies in this order: the chosen file, a first message, and the notice
  // about the missing program, which is why the notice is entry 2 of Shown().
  responder_->Then({"FileDialog", "", {{"FileName", recording}}, "OK"})
      .Then({"frmMessage", "27", {}, "cmdOKMid"})
      .Then({"frmMessage", "", {}, "cmdOKMid"});
  dialog_->cmdOtherFile->click();
  ASSERT_EQ(responder_->Shown().size(), 3u);
  const platform::ShownWindow& notice = responder_->Shown()[2];
  EXPECT_EQ(notice.texts.at("lblTitle"), "LFCU Program Not Found");
  EXPECT_EQ(notice.texts.at("lblmessage(0)"), "The LFCU program is required");
  EXPECT_EQ(notice.texts.at("cmdOKMid"), "Ok");
  EXPECT_FALSE(dialog_->chkTrace[4]->isChecked());
  EXPECT_EQ(shared().udtPlotSettings.bytOtherOn, 0);
  EXPECT_EQ(shared().strConverterExe, "");
  EXPECT_TRUE(responder_->Problems().empty());
}

TEST_F(PlotParamsDialogTest, BadNumberKeepsTheDialogAndWritesNothing) {
  shared().udtScenario.NavaidType = kNavaidOffsetLocalizer;
  const fs::path scenario = folder_.Path() / "ofs.dat";
  const std::string old_bytes =
      testing::SourceTreeBytes("app/scenario/testdata/plotparams_offset_loc.dat");
  std::ofstream(scenario, std::ios::binary) << old_bytes;
  shared().strCurrentDatFile = scenario.string();
  Open();
  // The title is valid and only box 14 is bad. A dialog that stored box after box until it met the
  // bad one would already have changed the title, so this checks that nothing is stored unless
  // every number can be read.
  Box(0)->setText("Changed");
  Box(14)->setText("1/2");
  responder_->Then({"MsgBox", "", {}, "OK"});
  dialog_->cmdOK->click();
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_NE(responder_->Shown()[0].texts.at("qt_msgbox_label").find("Y-Axis #1 Bottom"),
            std::string::npos);
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_NE(shared().udtPlotSettings.strPlotTitle1.Trimmed(), "Changed");
  EXPECT_EQ(*ReadWholeFile(scenario), old_bytes);
}

TEST_F(PlotParamsDialogTest, OkRewritesThePsBlockOfAnOffsetLocalizer) {
  for (const NumericLocale& numbers :
       {ScopedNumericLocale::Point(), ScopedNumericLocale::Comma()}) {
    SCOPED_TRACE(numbers.DecimalSeparator);
    locale_.reset();
    locale_.emplace(numbers);
    shared().udtScenario.NavaidType = kNavaidOffsetLocalizer;
    const fs::path scenario = folder_.Path() / "ofs.dat";
    const std::string old_bytes =
        testing::SourceTreeBytes("app/scenario/testdata/plotparams_offset_loc.dat");
    std::ofstream(scenario, std::ios::binary | std::ios::trunc) << old_bytes;
    shared().strCurrentDatFile = scenario.string();
    Open();
    Box(0)->setText("New title");
    // The number is entered with the separator of the locale in force, and the file has to carry
    // the same one: -1000.5 in the first round, -1000,5 in the second.
    Box(8)->setText(numbers.DecimalSeparator == "," ? "-1000,5" : "-1000.5");
    dialog_->cmdOK->click();
    QApplication::processEvents();
    EXPECT_FALSE(dialog_);
    const std::string first = *ReadWholeFile(scenario);
    const std::size_t block = first.find("PS  ");
    ASSERT_NE(block, std::string::npos);
    // The file is compared in three parts, split at the PS and OP labels: the bytes before and
    // after the block must be unchanged, and the block must equal what PlotParamsBlock makes of
    // the settings just stored.
    EXPECT_EQ(first.substr(0, block), old_bytes.substr(0, old_bytes.find("PS  ")));
    EXPECT_EQ(first.substr(first.find("OP  ")), old_bytes.substr(old_bytes.find("OP  ")));
    EXPECT_EQ(first.substr(block, first.find("OP  ") - block),
              PlotParamsBlock(shared().udtPlotSettings));
    EXPECT_NE(first.find("\"New title "), std::string::npos);
    EXPECT_NE(first.find("-1000" + numbers.DecimalSeparator + "5"), std::string::npos);

    Open();
    dialog_->cmdOK->click();
    EXPECT_EQ(*ReadWholeFile(scenario), first) << "a second OK gives the same bytes";
  }
}

TEST_F(PlotParamsDialogTest, OkInTacanWritesThePlotParameterFile) {
  shared().udtScenario.NavaidType = kNavaidTacan;
  PlotSettings& p = shared().udtPlotSettings;
  p.bytTraceColor[1] = 1;
  p.bytTraceStyle[1] = 2;
  p.bytTraceOn[2] = 0;
  const fs::path scenario = folder_.Path() / "tacan.dat";
  shared().strCurrentDatFile = scenario.string();
  // The unit button checked in the main window comes back as the last line of the file, 1 or 2.
  // Both rounds write tacan.ppp, so the second one also shows that an existing file is replaced.
  for (const bool db : {true, false}) {
    SCOPED_TRACE(db);
    std::unique_ptr<QMainWindow> main = testing::MakeMainWindow(folder_.Path());
    testing::StubPanel panel(&MainWindowPanel()); // the window's own panel answers
    testing::UnitsButton(*main, db ? 1 : 2)->setChecked(true);
    Open(main.get());
    Box(22)->setText("Bearing");
    dialog_->cmdOK->click();
    const std::optional<std::vector<std::string>> lines =
        ReadTextLines(folder_.Path() / "tacan.ppp");
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ((*lines)[7], " 1  1  0 2  0");
    EXPECT_EQ(lines->back(), db ? " 1" : " 2");
    // Seven letters and four blanks: the legend reaches the panel padded to eleven characters.
    EXPECT_EQ(testing::PanelBox(*main, Box::Legend1)->text().toStdString(), "Bearing    ");
    EXPECT_FALSE(testing::PanelBox(*main, Box::Legend2)->isEnabled());
    // isHidden() tells whether the widget itself was hidden, and so gives a useful answer even
    // when its window is not on the screen.
    EXPECT_FALSE(main->findChild<QWidget*>("imgCheck(1)")->isHidden());
    EXPECT_TRUE(main->findChild<QWidget*>("imgCheck(2)")->isHidden());

    // Reading into new records keeps the values in the shared state from covering up a field that
    // the file lost.
    PlotSettings read;
    RunSettings run;
    uint8_t unit = 0;
    ReadPlotParamFile(scenario, read, run, unit);
    EXPECT_EQ(unit, db ? 1 : 2);
    EXPECT_EQ(read.strLegend[1].Trimmed(), "Bearing");
    EXPECT_EQ(read.bytTraceColor[1], 1);
    EXPECT_EQ(read.bytTraceStyle[1], 2);
    EXPECT_EQ(read.bytTraceOn[2], 0);
    EXPECT_EQ(read.dblXRight, p.dblXRight);
    EXPECT_EQ(read.strPlotTitle1, p.strPlotTitle1);
  }
}

// Two traces defined, the second one off: OK gives the main window back every legend it
// had, the legends of the traces that are off or beyond the count included.
TEST_F(PlotParamsDialogTest, OkKeepsTheLegendsOfTracesThatAreOff) {
  PlotSettings& p = shared().udtPlotSettings;
  p.bytTraceOn[2] = 0;
  p.strLegend[3] = "Trace 3";
  p.strLegend[4] = "Trace 4";
  std::unique_ptr<QMainWindow> main = testing::MakeMainWindow(folder_.Path());
  testing::StubPanel panel(&MainWindowPanel());
  Open(main.get());
  dialog_->cmdOK->click();
  // Inside a fixture test the bare name Box finds the fixture's function, so the enumeration needs
  // its namespace here. In front of :: functions are not considered, which is why Box::Legend1
  // works without it.
  const std::pair<tessaly::Box, const char*> kExpected[] = {{tessaly::Box::Legend1, "Trace 1"},
                                                            {tessaly::Box::Legend2, "Trace 2"},
                                                            {tessaly::Box::Legend3, "Trace 3"},
                                                            {tessaly::Box::Legend4, "Trace 4"}};
  for (const auto& [box, legend] : kExpected) {
    SCOPED_TRACE(legend);
    EXPECT_EQ(testing::PanelBox(*main, box)->text().trimmed().toStdString(), legend);
  }
  for (int t = 1; t <= 4; ++t)
    EXPECT_EQ(p.strLegend[t].Trimmed(), "Trace " + std::to_string(t));
}

TEST_F(PlotParamsDialogTest, AFailedPlotParameterFileIsReportedAndTheOldOneKept) {
  shared().udtScenario.NavaidType = kNavaidVor;
  const fs::path scenario = folder_.Path() / "vor.dat";
  shared().strCurrentDatFile = scenario.string();
  const std::string old_file = folder_.Write("vor.ppp", "old\r\n");
  fs::path blocker = old_file;
  // += adds to the file name without a path separator, giving for process 4711 the name
  // vor.ppp.tmp-4711. A directory with something in it at that place makes the save fail before
  // vor.ppp is touched.
  blocker += ".tmp-" + std::to_string(::getpid());
  fs::create_directories(blocker / "x");
  Open();
  responder_->Then({"MsgBox", "", {}, "OK"});
  dialog_->cmdOK->click();
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_NE(responder_->Shown()[0].texts.at("qt_msgbox_label").find("vor.ppp"), std::string::npos);
  EXPECT_EQ(*ReadWholeFile(old_file), "old\r\n");
}

TEST_F(PlotParamsDialogTest, EnterChainOfATraceRowAndTheSeparatorFix) {
  Open();
  // Enter walks along a trace row from the legend to boxes 26 and 30 and then to the check box of
  // the next trace. From box 6 it goes straight to 11, past the X unit and the limits.
  const struct {
    int from;
    QWidget* to;
  } chain[] = {{22, Box(26)}, {26, Box(30)}, {30, dialog_->chkTrace[1]}, {0, Box(1)}, {6, Box(11)}};
  for (const auto& step : chain) {
    Box(step.from)->setFocus();
    testing::PressKey(Box(step.from), Qt::Key_Return);
    EXPECT_EQ(dialog_->focusWidget(), step.to) << step.from;
  }
  // The events are sent straight to the box, so the colours can be checked without the window
  // having to be active.
  QFocusEvent focus_in(QEvent::FocusIn);
  QCoreApplication::sendEvent(Box(3), &focus_in);
  EXPECT_NE(Box(3)->styleSheet().indexOf("rgb(0,0,255)"), -1);
  QFocusEvent focus_out(QEvent::FocusOut);
  QCoreApplication::sendEvent(Box(3), &focus_out);
  EXPECT_NE(Box(3)->styleSheet().indexOf("rgb(66,63,122)"), -1);
  // Validation turns the separator into that of the current locale, in both directions, so the
  // same box is checked under a point and then under a comma locale.
  Box(8)->setText("1,5");
  dialog_->txtInData_Validate(8);
  EXPECT_EQ(Text(8), "1.5");
  locale_.reset();
  locale_.emplace(ScopedNumericLocale::Comma());
  dialog_->txtInData_Validate(8);
  EXPECT_EQ(Text(8), "1,5");
  Box(0)->setText("a.b");
  dialog_->txtInData_Validate(0);
  EXPECT_EQ(Text(0), "a.b") << "only number boxes";
}

TEST_F(PlotParamsDialogTest, AutoTitlingReadsTheDialogFirst) {
  Open();
  // Ticking automatic titles has to store the typed boxes first; otherwise the second title
  // entered here would be lost. The choice itself is kept as the bit of value 4 in bytPlotFlags.
  Box(1)->setText("Typed second title");
  dialog_->chkAutoTitle->click();
  EXPECT_EQ(shared().udtPlotSettings.strPlotTitle2.Trimmed(), "Typed second title");
  EXPECT_NE(shared().udtPlotSettings.bytPlotFlags & 4, 0);
}

TEST_F(PlotParamsDialogTest, OtherFileInformation) {
  PlotSettings& p = shared().udtPlotSettings;
  p.strOtherFile = "/data/run.orx";
  p.bytOtherRunType = 3;
  p.lngOtherPoints = -1;
  // The distance is held in metres because bytXUnits is 1, and is shown in feet: 300 / 0.3048 =
  // 984.2520.
  p.sngOtherThToGs = 300;
  p.bytXUnits = 1;
  shared().udtRunSettings.bytRunType = 1;
  Open();
  EXPECT_EQ(dialog_->lblOrlixRunType->text().toStdString(), "ILS III");
  EXPECT_EQ(dialog_->lblOrlixDataPoints->text().toStdString(), "Not Read");
  EXPECT_EQ(dialog_->lblOrlixTH2GS->text().toStdString(), "984.2520") << "metres back to feet";
  // ShowOtherFileInfo reads the settings at each call, so the dialog need not be opened again. Run
  // type 4 shows n/a although the distance of 300 is still stored.
  p.bytOtherRunType = 4;
  dialog_->ShowOtherFileInfo();
  EXPECT_EQ(dialog_->lblOrlixRunType->text().toStdString(), "VOR Rad");
  EXPECT_EQ(dialog_->lblOrlixTH2GS->text().toStdString(), "n/a");
}

TEST_F(PlotParamsDialogTest, VorToleranceIsStoredAsTheMenuCode) {
  shared().udtScenario.NavaidType = kNavaidVor;
  Open();
  // One key step in box 6 reaches the VOR choice, and OK must store its number, not its text.
  testing::PressKey(Box(6), Qt::Key_Space);
  EXPECT_EQ(Text(6), "VOR Tol.");
  dialog_->cmdOK->click();
  EXPECT_EQ(shared().udtRunSettings.bytAnalysisCat, 1);
}

TEST_F(PlotParamsDialogTest, EscClosesWithoutReading) {
  Open();
  Box(0)->setText("Typed");
  // Esc destroys the dialog as OK does, but drops what was typed. Running the events first lets
  // the destruction finish before the pointer is checked.
  testing::PressKey(Box(0), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(dialog_);
  EXPECT_NE(shared().udtPlotSettings.strPlotTitle1.Trimmed(), "Typed");
}

} // namespace
} // namespace tessaly
