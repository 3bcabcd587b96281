// The iteration options dialog through the main window's Parameters menu: what OK stores,
// what Cancel keeps, the keys of its boxes, and the clearing of leftover run files.
#include <filesystem>
#include <fstream>
#include <set>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "common/shared_state.h"
#include "panel/panel_frame.h"
#include "panel/panel_link.h"
#include "platform/folder_lists.h"
#include "services/mailbox.h"
#include "studies/options_window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Each case opens an example scenario, drives the dialog by scripted answers and then reads the
// shared records, the panel or the scenario file to see what was kept.
class OtherParametersTest : public testing::OptionsWindowTest {
protected:
  // The pairs name a control and the value to give it before cmdOK is pressed; an empty list
  // accepts the dialog just as it opened.
  void Ok(std::vector<std::pair<std::string, std::string>> inputs) {
    OtherParameters({"frmOtherParameters", "", std::move(inputs), "cmdOK"});
  }
};

TEST_F(OtherParametersTest, ListColumnsAndScratchFolder) {
  OpenExample("localizer_hangar.dat", "RUNWAY09.dat");
  Ok({{"optItOutput(1)", "1"}});
  // The mask covers the four column bits (15) and the scratch-folder bit (64), so choosing
  // optItOutput(1) must leave none of the five set.
  EXPECT_EQ(Shared().udtIterSettings.intItOptions & (15 | 64), 0);
  // The caption is how the caller learns the outcome: "Y" after OK, "N" after Cancel.
  EXPECT_EQ(MainMailbox().lblTemp.Caption(), "Y");

  hand_->on_dialog = [](frmOtherParameters& dialog) {
    EXPECT_TRUE(dialog.optItOutput[1]->isChecked()) << ".BAT opens as .BAT";
    // The record holds no column bits at this point, yet the four boxes open checked. That is why
    // going back to optItOutput(0) below stores 15 without a box being touched.
    for (int k = 0; k < 4; ++k)
      EXPECT_TRUE(dialog.chkOption[static_cast<std::size_t>(k)]->isChecked());
    EXPECT_FALSE(dialog.chkOption[4]->isChecked());
  };
  Ok({{"optItOutput(0)", "1"}});
  EXPECT_EQ(Shared().udtIterSettings.intItOptions & 15, 15);

  // Whatever the record says, the scratch-folder box opens unchecked.
  Shared().udtIterSettings.intItOptions |= 64;
  hand_->on_dialog = [](frmOtherParameters& dialog) {
    EXPECT_FALSE(dialog.chkOption[4]->isChecked());
  };
  // With nothing touched, OK writes the unchecked box back, which clears the 64 set by hand above.
  Ok({});
  EXPECT_EQ(Shared().udtIterSettings.intItOptions & 64, 0);
}

TEST_F(OtherParametersTest, HeadingGivesDesignator) {
  OpenExample("localizer_hangar.dat", "RUNWAY09.dat");
  struct Case {
    const char* typed;
    float heading;
    const char* designator;
  };
  // The heading wraps at 360, so 365 is stored as 5. The designator is the heading in tens with
  // halves going to the even number: 2.5 gives 2, 3.5 gives 4, and 0.5 gives 0, which is written
  // as 36.
  constexpr Case kCases[] = {{"365", 5, "36"}, {"25", 25, "2"}, {"35", 35, "4"}, {"0", 0, "36"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    Ok({{"txtInData(3)", c.typed}});
    EXPECT_EQ(Shared().udtScenario.RunwayHeadingDeg, c.heading);
    EXPECT_EQ(Shared().udtScenario.RunwayDesignator, c.designator);
  }
}

TEST_F(OtherParametersTest, DelimiterIsCutRefusedOrTaken) {
  OpenExample("localizer_hangar.dat", "RUNWAY09.dat");
  // Six characters go in and four are kept; a delimiter that is too long is cut without a refusal.
  Ok({{"txtInData(5)", "abcdef"}});
  EXPECT_EQ(Shared().udtIterSettings.strSecondaryDelimiter.Trimmed(), "abcd");

  // A point would split every number of the iteration files: refused, the dialog stays.
  responder_->Then({"frmOtherParameters", "", {{"txtInData(5)", "."}}, "cmdOK"});
  // The answers are queued in the order the windows appear, all before the menu is chosen. The
  // refusal leaves the dialog open, so it needs a second answer of its own, here Cancel, to close.
  responder_->Then({"MsgBox", "", {}, "OK"});
  responder_->Then({"frmOtherParameters", "", {}, "cmdCancel"});
  Choose({"Parameters", "Other Parameters and Options"});
  EXPECT_EQ(Shared().udtIterSettings.strSecondaryDelimiter.Trimmed(), "abcd");
  const auto& shown = responder_->Shown();
  ASSERT_GE(shown.size(), 2u);
  bool named = false;
  for (const platform::ShownWindow& message : shown)
    for (const auto& [name, text] : message.texts)
      named = named || (message.window == "MsgBox" && text.find("'.'") != std::string::npos);
  EXPECT_TRUE(named);
  EXPECT_EQ(MainMailbox().lblTemp.Caption(), "N");
}

TEST_F(OtherParametersTest, RestrictedStretchInEitherOrderOrByDefault) {
  OpenExample("localizer_hangar.dat", "RUNWAY09.dat");
  // Box 6 gets 3500 and box 7 gets 24304; the record must hold the larger as the far end and the
  // smaller as the near end. Bit 32 marks the restriction as switched on.
  Ok({{"chkRestrictAnalysis", "1"}, {"txtInData(6)", "3500"}, {"txtInData(7)", "24304"}});
  EXPECT_EQ(Shared().udtIterSettings.bytAnalysisOptions & 32, 32);
  EXPECT_EQ(Shared().udtIterSettings.dblRestrictFar, 24304);
  EXPECT_EQ(Shared().udtIterSettings.dblRestrictNear, 3500);
  // Emptied boxes must not be stored as zero: the stretch still runs from 3500 to 24304 after OK.
  Ok({{"txtInData(6)", ""}, {"txtInData(7)", ""}});
  EXPECT_EQ(Shared().udtIterSettings.dblRestrictFar, 24304);
  EXPECT_EQ(Shared().udtIterSettings.dblRestrictNear, 3500);
}

TEST_F(OtherParametersTest, ReferenceDesignatorAndImmediateClicks) {
  OpenExample("localizer_hangar.dat", "RUNWAY09.dat");
  // Bits 32 and 64 are set beforehand to show that the choice of reference replaces only its own
  // bits: 96 stays and 18 is added, giving 114.
  Shared().udtIterSettings.intScatRefBits = 32 | 64;
  Ok({{"optScatRef(9)", "1"}});
  EXPECT_EQ(Shared().udtIterSettings.intScatRefBits, 32 | 64 | 18);

  // A click on a designator button stores at once, without waiting for OK, so Cancel does not take
  // it back even though the caller is told "N".
  OtherParameters({"frmOtherParameters", "", {{"optDesig(2)", "1"}}, "cmdCancel"});
  EXPECT_EQ(Shared().udtPlotSettings.strRwyDesig.Trimmed(), "L") << "kept after Cancel";
  EXPECT_EQ(MainMailbox().lblTemp.Caption(), "N");

  // The arrows box wakes its slider; OK stores the slider's position as the size.
  Shared().udtPlotSettings.bytShowArrows = 0;
  hand_->on_dialog = [](frmOtherParameters& dialog) {
    EXPECT_FALSE(dialog.slidArrow->isEnabled());
    // A click toggles the box, which is why the record was set to 0 first; from a checked box the
    // same click would switch the slider off.
    dialog.chkShowArrows->click();
    EXPECT_TRUE(dialog.slidArrow->isEnabled());
  };
  Ok({{"slidArrow", "25"}});
  // The slider counts in tenths: position 25 is stored as 2.5.
  EXPECT_FLOAT_EQ(Shared().udtPlotSettings.sngArrowSize, 2.5f);
}

TEST_F(OtherParametersTest, KeysOfTheBoxes) {
  OpenExample("localizer_hangar.dat", "RUNWAY09.dat");
  hand_->on_dialog = [](frmOtherParameters& dialog) {
    // Qt gives a widget the keyboard focus only in the active window, and the focus check further
    // down depends on it.
    dialog.activateWindow();
    QLineEdit* width = dialog.txtInData[4];
    width->setFocus();
    width->clear();
    // The m is taken as a command and not entered as text: 100 / 0.3048 gives 328.084 feet.
    testing::TypeText(width, "100m");
    EXPECT_EQ(width->text(), "328.084") << "metres in a feet scenario";
    QLineEdit* heading = dialog.txtInData[3];
    heading->setFocus();
    // The box has to take Enter itself, since QDialog passes an unhandled Enter to its default
    // button, which would close the dialog.
    testing::PressKey(heading, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), width) << "Enter moves on to the width";
    // The dialog on the screen: its own dark blue around the groups.
    const QImage looks = dialog.grab().toImage();
    EXPECT_EQ(looks.pixelColor(2, 2), QColor(66, 63, 122));
  };
  Ok({});
  // What is stored is the converted figure shown in the box, not the 100 that was typed.
  EXPECT_FLOAT_EQ(Shared().udtScenario.RunwayWidth, 328.084f);
}

TEST_F(OtherParametersTest, LdaOnlyForALocalizer) {
  // Opening offers to move the glide-slope antennas: No.
  OpenExample("glideslope_powerline.dat", "GS.dat", {{"frmMessage", "25", {}, "cmdCancel"}});
  // An assertion that stops the case, because the checks below mean nothing unless a glide slope
  // is loaded.
  ASSERT_EQ(Shared().udtScenario.NavaidType, kNavaidGlideSlope);
  hand_->on_dialog = [](frmOtherParameters& dialog) {
    EXPECT_EQ(Shared().udtScenario.NavaidType, kNavaidGlideSlope);
    EXPECT_FALSE(dialog.chkLDA->isEnabled());
  };
  Ok({});
  // The disabled LDA box must not count as an answer: OK leaves the navaid type as it was.
  EXPECT_EQ(Shared().udtScenario.NavaidType, kNavaidGlideSlope);
  OpenExample("localizer_hangar.dat", "RUNWAY09.dat");
  hand_->on_dialog = [](frmOtherParameters& dialog) { EXPECT_TRUE(dialog.chkLDA->isEnabled()); };
  OtherParameters({"frmOtherParameters", "", {{"chkLDA", "1"}}, "cmdCancel"});
}

TEST_F(OtherParametersTest, OkRewritesOnlyTheOtherParameterBlock) {
  const fs::path file = OpenExample("localizer_hangar.dat", "RUNWAY09.dat");
  // Read before the dialog runs, as OK rewrites this same file.
  const std::string before = ReadWholeFile(file).value_or("");
  Ok({{"chkICAOTolerances", "1"}, {"txtInData(3)", "275"}});
  const std::string after = ReadWholeFile(file).value_or("");
  // The leading line break ties the match to the start of a line. The offset therefore points at
  // the break, and the comparison of the new block skips two characters to begin at "OP".
  const std::size_t block = before.find("\r\nOP  ");
  ASSERT_NE(block, std::string::npos);
  EXPECT_EQ(after.substr(0, block), before.substr(0, block));
  // The fallback text differs from any real block, so an unreadable expected file fails the
  // comparison.
  const std::string expected =
      ReadWholeFile(fs::path(STUDIES_TESTDATA) / "hangar_op_block.txt").value_or("<missing>");
  EXPECT_EQ(after.substr(block + 2), expected);

  const fs::path vor = OpenExample("vor_turbine.dat", "VOR.dat");
  const std::string vor_before = ReadWholeFile(vor).value_or("");
  Ok({{"chkICAOTolerances", "1"}});
  // For the VOR example the file must stay byte for byte the same, although the same option is
  // ticked.
  EXPECT_EQ(ReadWholeFile(vor).value_or(""), vor_before);
}

// The panel shows the runway length too, and each reading of the panel stores what it shows:
// a length set in the dialog must be the panel's afterwards, or the next reading undoes it.
TEST_F(OtherParametersTest, RunwayLengthSetInTheDialogIsThePanelsAndStays) {
  struct Case {
    const char* example;
    const char* name;
    std::vector<platform::ScriptedAnswer> opening;
  };
  const Case cases[] = {
      {"localizer_hangar.dat", "RUNWAY09.dat", {}},
      // Opening offers to move the glide-slope antennas: No.
      {"glideslope_powerline.dat", "GS.dat", {{"frmMessage", "25", {}, "cmdCancel"}}},
  };
  QLineEdit* runway_box = MainPanelFrame().txtInData[8];
  auto shown = [](const QLineEdit* box) { return box->text().toStdString(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    OpenExample(c.example, c.name, c.opening);
    ScenarioRecord& scenario = Shared().udtScenario;
    // These are copies because scenario is a reference and will show the new values after OK.
    const double runway_before = scenario.RunwayLength;
    const double course_x_before = scenario.CourseArrayX;
    const double clearance_x_before = scenario.ClearanceArrayX;
    const std::string setback = shown(MainPanelFrame().txtInData[4]);

    Ok({{"txtInData(8)", "8000"}});
    EXPECT_EQ(shown(runway_box), "8000.00");
    // Reads the panel back into the scenario, the step that would restore the old length if the
    // box had not been updated.
    ThePanel().GetValues(0);
    EXPECT_EQ(scenario.RunwayLength, 8000);
    EXPECT_EQ(shown(MainPanelFrame().txtInData[4]), setback);
    // A localizer stands behind the stop end, which moves with the length; a glide slope
    // stands beside the threshold, which does not.
    const double stop_end_moved = IsLocalizerKind(scenario.NavaidType) ? runway_before - 8000 : 0;
    // X grows as the runway shortens: cutting 9000 to 8000 would move both localizer arrays by
    // +1000, while the setback shown in the panel keeps its text.
    EXPECT_DOUBLE_EQ(scenario.CourseArrayX, course_x_before + stop_end_moved);
    EXPECT_DOUBLE_EQ(scenario.ClearanceArrayX, clearance_x_before + stop_end_moved);
    hand_->on_dialog = [&](frmOtherParameters& dialog) {
      EXPECT_EQ(shown(dialog.txtInData[8]), "8000.00");
    };
    OtherParameters({"frmOtherParameters", "", {}, "cmdCancel"});
    // Left in place, the hook would run for the next example, whose dialog first opens on that
    // runway's own length and not on 8000.00.
    hand_->on_dialog = nullptr;
  }

  // A length typed into the panel and not yet confirmed is what the dialog opens on, and
  // Cancel leaves it in the panel.
  OpenExample("localizer_hangar.dat", "RUNWAY09.dat");
  main_->activateWindow();
  runway_box->setFocus();
  QApplication::processEvents();
  testing::TypeText(runway_box, "9000");
  // Makes sure the typing replaced the old length and was not added to it.
  ASSERT_EQ(shown(runway_box), "9000");
  hand_->on_dialog = [&](frmOtherParameters& dialog) {
    EXPECT_EQ(shown(dialog.txtInData[8]), "9000.00");
  };
  OtherParameters({"frmOtherParameters", "", {}, "cmdCancel"});
  // The panel keeps the text as typed, without the decimals the dialog shows, yet the scenario
  // already holds 9000 although the dialog was cancelled.
  EXPECT_EQ(shown(runway_box), "9000");
  EXPECT_EQ(Shared().udtScenario.RunwayLength, 9000);
}

class FileMaintenanceDialogTest : public testing::OptionsWindowTest {
protected:
  // Binary mode keeps the line end as written, since text mode on Windows would add a second
  // carriage return. The temporary stream closes at the end of the statement, so the file is
  // complete before the dialog looks at it.
  void Put(const fs::path& file, const std::string& first_line) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << first_line << "\r\n";
  }
  // A sorted set, because a directory is listed in no fixed order.
  std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.insert(entry.path().filename().string());
    return names;
  }
};

TEST_F(FileMaintenanceDialogTest, GoClearsTheCaseFilesOfScratch) {
  const fs::path scratch = folder_ / "scratch";
  Put(scratch / "run_1.dat", "SY  System Parameters");
  Put(scratch / "run_1.bat", "SY  System Parameters");
  Put(scratch / "run_1.out", "listing");
  Put(scratch / "run1.dat", "SY  System Parameters");
  const std::set<std::string> others = Names(scratch);
  responder_->Then({"frmOtherParameters", "", {{"chkDir", "0"}}, "Command1"});
  hand_->on_dialog = [](frmOtherParameters& dialog) {
    EXPECT_EQ(dialog.lblStatus->text(), "Status: Idle");
    EXPECT_EQ(dialog.Command1->text(), "Go");
  };
  // Go leaves the dialog open, so a second answer is needed to close it.
  responder_->Then({"frmOtherParameters", "", {}, "cmdCancel"});
  Choose({"Parameters", "Other Parameters and Options"});
  std::set<std::string> left = Names(scratch);
  EXPECT_EQ(left.count("run_1.dat") + left.count("run_1.out"), 0u);
  // Both survivors share the first line of the erased run_1.dat, so that line alone does not
  // condemn a file: one has another extension, the other no underscore in its name.
  EXPECT_EQ(left.count("run_1.bat") + left.count("run1.dat"), 2u);
}

TEST_F(FileMaintenanceDialogTest, EveryFileOfAChosenFolderOnlyAfterYes) {
  const fs::path mine = folder_ / "mine";
  Put(mine / "site.dat", "SY  System Parameters");
  Put(mine / "site.pts", "   DATA FILE");
  hand_->on_dialog = [&](frmOtherParameters& dialog) {
    dialog.Dir1->SetPath(QString::fromStdString(mine.string()));
  };
  // Unticking chkItFilesOnly widens the clearing from run files to every file of the listed types,
  // and that brings up the question answered next.
  responder_->Then({"frmOtherParameters", "", {{"chkItFilesOnly", "0"}}, "Command1"});
  responder_->Then({"frmMessage", "", {}, "cmdCancel"}); // "No"
  responder_->Then({"frmOtherParameters", "", {}, "cmdCancel"});
  Choose({"Parameters", "Other Parameters and Options"});
  EXPECT_EQ(Names(mine), (std::set<std::string>{"site.dat", "site.pts"}));
  bool asked = false;
  // The whole question is compared, so the types, the chosen folder and the count of 2, one for
  // each file put there, must all be right.
  for (const platform::ShownWindow& shown : responder_->Shown())
    for (const auto& [name, text] : shown.texts)
      asked = asked ||
              text == "Erase all .DAT, .PTS, .FLD, .OUT files in " + mine.string() + "? (2 files)";
  EXPECT_TRUE(asked);
}

} // namespace
} // namespace tessaly
