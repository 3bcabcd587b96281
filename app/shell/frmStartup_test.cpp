#include <cstring>
#include <fstream>
#include <unistd.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>

#include "common/locale_seam.h"
#include "panel/panel_link_stub.h"
#include "panel/quiet_areas_test_support.h"
#include "platform/flex_grid.h"
#include "platform/loaded_windows.h"
#include "platform/picture_box.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatter_table_test_support.h"
#include "scenario/interface_stand_ins_test_support.h"
#include "services/interface_slot_test_support.h"
#include "services/message_requests.h"
#include "services/window_test_support.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell/frmTitle.h"
#include "shell/recent_updates.h"
#include "views/plan_view_frame.h"
#include "views/plan_view_spy.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Windows closed with WA_DeleteOnClose are destroyed once the deferred deletions run.
void RunDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class StartupWindowTest : public testing::WindowTest {
protected:
  // The panel records what the start-up writes into its boxes.
  testing::StubPanel panel_;
  testing::QuietNewScenario new_scenario_;
  // Refers to new_scenario_, so it has to be declared after it; the slot is then released before
  // the object it points to is destroyed.
  testing::SlotInstall<NewScenarioCommands> new_scenario_slot_{TheNewScenario, new_scenario_};
  StartupWindowTest() {
    // The process id and the test name keep tests that run side by side out of each other's
    // folders.
    folder_ = fs::temp_directory_path() /
              ("startup_window_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a folder left by an interrupted run could carry the same name;
    // its old settings file would turn a first start into an ordinary one.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    testing::InstallScatterTableFrame();
  }
  ~StartupWindowTest() override {
    // The main window goes before its program folder is removed. Some tests end without one,
    // either because the program ended or because they never started it, hence the question first.
    if (platform::IsFormLoaded("frmMain"))
      platform::UnloadAllButValidate();
    fs::remove_all(folder_);
  }
  // Binary mode keeps "\r\n" exactly as given, and the parent folders are made first because an
  // ofstream does not create them.
  void Write(const fs::path& relative, const std::string& bytes) {
    fs::create_directories((folder_ / relative).parent_path());
    std::ofstream(folder_ / relative, std::ios::binary) << bytes;
  }
  // A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
  // comparison and not as an exception.
  std::string Read(const fs::path& relative) {
    std::ifstream in(folder_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The splash's start-up; the main window it shows is kept in main_.
  void StartProgram() {
    // The splash is not deleted here: Form_Load closes it and WA_DeleteOnClose schedules the
    // deletion, which RunDeferredDeletes can carry out. main_ is assigned inside Form_Load, since
    // the callback runs there before the call returns.
    auto* splash = new frmTitle(folder_, [this] { main_ = new frmMain(folder_, ""); });
    splash->Form_Load();
  }
  // The two sets differ in number and content so that a test can tell which one was copied: Normal
  // has two files and "0.169", Regional has one file and "0,169".
  void ShippedSets() {
    Write("para/Normal/NULL_REF.gdu", "0.169");
    Write("para/Normal/LPD.lel", "1.0");
    Write("para/Regional/NULL_REF.gdu", "0,169");
  }
  // The word struct lets the parameter name a type that is defined after the class; it declares
  // FirstStartCase in the enclosing namespace, not inside the fixture.
  void FirstStart(const struct FirstStartCase& c);
  testing::QuietStartUpNeighbours quiet_neighbours_;
  fs::path folder_;
  testing::PlanViewSpy plan_view_;
  frmMain* main_ = nullptr;
};

// One first start: the button that answers the unit question, whether the locale's decimal sign is
// a point, the exact bytes expected in Veltrane.ini, and the bytes expected in para/NULL_REF.gdu.
struct FirstStartCase {
  const char* button;
  bool point;
  const char* settings;
  const char* copied;
};

// A first start in an empty program folder: the unit question, the settings file, the file
// set of the locale, then the first activation with its folders and the change notice.
void StartupWindowTest::FirstStart(const FirstStartCase& c) {
  ShippedSets();
  // Has to be in force before StartProgram, since the splash picks the file set by the decimal
  // sign. It lasts to the end of the function, so the activation and the panel's reading back run
  // under the same locale.
  ScopedNumericLocale locale(c.point ? ScopedNumericLocale::Point() : ScopedNumericLocale::Comma());
  // Queued in the order in which FirstRunSteps opens its windows. The validation box comes
  // although ShippedSets writes nothing but para files, because it depends on the copy being
  // attempted, not on how many files were copied. The examples get no reply, as they show a box
  // only on failure.
  responder_->Then({"frmMessage", "", {}, c.button});
  responder_->Then({"MsgBox", "", {}, "OK"}); // para files copied
  responder_->Then({"MsgBox", "", {}, "OK"}); // validation files copied
  StartProgram();
  // Closing the splash merely schedules its deletion; this carries it out before the check that
  // frmTitle is gone.
  RunDeferredDeletes();
  EXPECT_FALSE(platform::IsFormLoaded("frmTitle"));
  ASSERT_NE(main_, nullptr);
  EXPECT_EQ(Read("Veltrane.ini"), c.settings);
  EXPECT_EQ(Read("para/NULL_REF.gdu"), c.copied);
  // LPD.lel is in the Normal set alone, so its presence shows that the point set was taken and its
  // absence that the comma set was.
  EXPECT_EQ(fs::exists(folder_ / "para/LPD.lel"), c.point);
  const auto& shown = responder_->Shown();
  // Stops the test here on a wrong count, since the lines below index the list.
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].caption, "Unit Selection");
  EXPECT_EQ(shown[0].texts.at("lblmessage(1)"), "Please Select Units");
  EXPECT_EQ(shown[0].texts.at("cmdOK"), "Feet");
  EXPECT_EQ(shown[0].texts.at("cmdCancel"), "Meters");
  // The first 25 characters end with the line feed after "from"; what follows is left out of the
  // comparison. The count is 2 for Normal and 1 for Regional.
  EXPECT_EQ(shown[1].texts.at("qt_msgbox_label").substr(0, 25),
            c.point ? "2 Para Files copied from\n" : "1 Para Files copied from\n");
  EXPECT_TRUE(responder_->Problems().empty());

  // No RecentUpdates.tmp exists yet, so the first activation opens the change notice. Closing that
  // notice writes the file checked below.
  responder_->Then({"frmRecentUpdates", "", {}, ""});
  main_->Form_Activate();
  for (const char* name : {"scratch", "Data", "para", "Temp", "Validation"})
    EXPECT_TRUE(fs::is_directory(folder_ / name)) << name;
  // Where file names are case-sensitive, Scratch and scratch would be two separate folders.
  EXPECT_FALSE(fs::exists(folder_ / "Scratch")) << "a second scratch folder";
  EXPECT_EQ(Read("RecentUpdates.tmp"), "062310a\r\n");
  EXPECT_EQ(responder_->Shown().back().window, "frmRecentUpdates");
  EXPECT_EQ(main_->windowTitle().toStdString(), "Zeb Sarovan v062310a");
  // c.point also stands for the unit here, because the two cases pair feet with a point and meters
  // with a comma. A case such as meters under a point locale would need a field of its own.
  EXPECT_EQ(ThePanel().FieldText(Box::DistanceUnits), c.point ? "feet" : "meters");
  EXPECT_EQ(ThePanel().FieldText(Box::VelocityUnits), "knots");
  // The iteration boxes start at zero in the locale's form, which the panel reads back.
  for (Box box : {Box::IterateXStart, Box::IterateAngleIncrement})
    EXPECT_EQ(ThePanel().FieldText(box), c.point ? "0.0" : "0,0");
  ThePanel().GetValues(0);
  EXPECT_TRUE(responder_->Problems().empty());
  EXPECT_FALSE(ChangeNoticeNeeded(folder_)) << "shown once per version";
}

TEST_F(StartupWindowTest, FirstStartInFeetUnderAPointLocale) {
  // cmdOK is the button labelled Feet, which gives 0 on the third line of the settings file.
  FirstStart({"cmdOK", true, "0\r\n \r\n0\r\n2\r\n", "0.169"});
}

TEST_F(StartupWindowTest, FirstStartInMetersUnderACommaLocale) {
  // cmdCancel is labelled Meters, which gives 1 on the third line; the other lines are the same as
  // for feet.
  FirstStart({"cmdCancel", false, "0\r\n \r\n1\r\n2\r\n", "0,169"});
}

TEST_F(StartupWindowTest, RecordsAfterTheFirstActivationAreTheDefaults) {
  // An existing settings file keeps the splash from running its first-run steps, and the recorded
  // version keeps the change notice away, so no window should ask anything.
  Write("Veltrane.ini", "0\r\n \r\n0\r\n2\r\n");
  Write("RecentUpdates.tmp", "062310a\r\n");
  StartProgram();
  ASSERT_NE(main_, nullptr);
  main_->Form_Activate();
  EXPECT_TRUE(responder_->Shown().empty()) << "no question on an ordinary start";
  const SharedState& s = shared();
  // -1 is the number BooleanValue gives for true: the decimal sign is a point.
  EXPECT_EQ(s.intDecimalMode, -1);
  EXPECT_EQ(s.lngStateBits, 128);
  EXPECT_EQ(s.udtScenario.NavaidType, 0);
  EXPECT_EQ(s.udtScenario.CourseElementName, "LPD");
  EXPECT_EQ(s.udtScenario.ClearanceElementName, "LPD");
  EXPECT_FLOAT_EQ(s.udtScenario.IlsPointCDistance, 1000);
  EXPECT_FLOAT_EQ(s.udtScenario.RunwayHeadingDeg, 270);
  EXPECT_FLOAT_EQ(s.udtScenario.RunwayWidth, 100);
  EXPECT_EQ(s.udtScenario.GlidePathAngleDeg, 3);
  // The expected value carries the f suffix because 108.3 has no exact binary form, and the float
  // and double nearest to it differ.
  EXPECT_FLOAT_EQ(s.udtScenario.NavaidFrequencyMHz, 108.3f);
  EXPECT_FLOAT_EQ(s.udtScenario.ClearanceFrequencyMHz, 108.296f);
  EXPECT_EQ(s.udtScenario.RunwayLength, 10000);
  const PlotSettings& p = s.udtPlotSettings;
  EXPECT_EQ(p.bytOtherReload, 1);
  EXPECT_EQ(p.bytOtherSort, 1);
  EXPECT_EQ(p.bytCritPlotRebuild, 1);
  EXPECT_EQ(p.bytTraceCount, 1);
  EXPECT_EQ(p.bytVorTraceCount, 1);
  EXPECT_EQ(p.bytShowCompass, 1);
  EXPECT_FLOAT_EQ(p.sngCritBasePct, 25);
  EXPECT_EQ(p.bytScaleModeX, 2);
  EXPECT_EQ(p.bytXUnits, 2);
  // One X unit is 6076 feet, so the far limit of 24304 feet checked below lies at 24304 / 6076 = 4
  // on that axis.
  EXPECT_DOUBLE_EQ(p.dblXUnitFactor, 1.0 / 6076);
  EXPECT_EQ(p.bytSavedXUnits, 2);
  // Trace arrays are used from index 1: 1 to 4 are the numbered traces and 5 is the entry labelled
  // "Other".
  for (int t = 1; t <= 4; ++t) {
    EXPECT_EQ(p.bytTraceComponent[t], 2);
    EXPECT_EQ(p.bytTraceFilter[t], 1);
  }
  EXPECT_EQ(p.lngTraceColor[3], 0xC000);
  EXPECT_EQ(p.bytTraceColor[5], 8);
  EXPECT_EQ(p.strLegend[5].Trimmed(), "Other");
  EXPECT_EQ(p.strCritObjLabel.Trimmed(), "Object");
  EXPECT_EQ(p.strCritStdLabel[13], "Filter Status:");
  EXPECT_EQ(p.bytCritMarkerSize, 100);
  EXPECT_EQ(s.udtRunSettings.bytScaleUpdate, 1);
  EXPECT_EQ(s.udtRunSettings.bytRunType, 1);
  EXPECT_DOUBLE_EQ(s.udtRunSettings.dblSpeedToFtPerSec, 1.68780986);
  const IterSettings& it = s.udtIterSettings;
  EXPECT_EQ(it.intItOptions, 159);
  EXPECT_EQ(it.bytAnalysisOptions, 3);
  EXPECT_EQ(it.bytGroundType, 1);
  EXPECT_EQ(it.lngViewBits, 2);
  // The field is five characters wide: the comma and four blanks.
  EXPECT_EQ(it.strPrimaryDelimiter.Padded(), ",    ");
  EXPECT_EQ(it.dblRestrictFar, 24304);
  EXPECT_EQ(it.dblRestrictNear, 3500);
  EXPECT_EQ(s.strScatDir, (folder_ / "para").string());
  // Row 0 holds the headings and rows 1 to 100 the scatterers, which makes 101 rows.
  EXPECT_EQ(TableFrame().grdSelect->Rows(), 101);
  EXPECT_EQ(TableFrame().grdSelect->TextMatrix(100, 0), "100");
  EXPECT_EQ(TableFrame().grdSelect->TextMatrix(0, 3), "Scatterer                     ");
  EXPECT_EQ(ThePanel().FieldText(Box::IterateAngleStop), "0.0");
  EXPECT_TRUE(main_->mnuTest->isVisible()); // the validation's only way in
  EXPECT_TRUE(main_->mnuSwitchGS->isEnabled());
  EXPECT_FALSE(main_->mnuSwitchLoc->isEnabled());
  EXPECT_EQ(MessageForm().parentWidget(), main_);

  // The whole table of the start-up defaults in feet under a point locale.
  struct ByteField {
    const char* name;
    int value, expected;
  };
  const ScenarioRecord& sc = s.udtScenario;
  const ByteField bytes[] = {
      {"bytOtherRefThreshold", p.bytOtherRefThreshold, 0},
      {"bytOtherNoFlip", p.bytOtherNoFlip, 0},
      {"bytCritContour", p.bytCritContour, 0},
      {"bytShowAxisLegend", p.bytShowAxisLegend, 1},
      {"bytScaleModeY1", p.bytScaleModeY1, 2},
      {"bytScaleModeY2", p.bytScaleModeY2, 2},
      {"bytXDataUnits", p.bytXDataUnits, 2},
      {"bytY1Units", p.bytY1Units, 0},
      {"bytY2Units", p.bytY2Units, 0},
      {"bytCurTrace", p.bytCurTrace, 1},
      {"bytShowDirLine", p.bytShowDirLine, 1},
      {"bytShowArrows", p.bytShowArrows, 1},
      {"bytShowRunway", p.bytShowRunway, 1},
      {"bytCritHoldLineSize", p.bytCritHoldLineSize, 25},
      {"bytCritFacilitySize", p.bytCritFacilitySize, 50},
      {"bytScatGroupSize", it.bytScatGroupSize, 1},
      {"intScatRefBits", it.intScatRefBits, 0},
      {"bytFieldCalc", it.bytFieldCalc, 0},
      {"bytDistUnits", s.udtRunSettings.bytDistUnits, 0},
      {"bytSpeedUnits", s.udtRunSettings.bytSpeedUnits, 2},
      {"GsAntennaRotationDeg", static_cast<int>(sc.GsAntennaRotationDeg), 0},
      {"camera speed", PlanFrame().udtPlanView.bytCameraSpeed, 10},
      {"scenario flags", Shared().udtSession.bytScenarioFlags, 1},
      {"annotation count", PlanFrame().udtPlanView.bytAnnotationCount, 0},
      {"file being opened", Shared().udtSession.bytFileBeingOpened, 0},
      {"scatterer list state", TableFrame().bytListKeyState, 0},
  };
  // The checks share one line of code, so the trace is what tells which field failed.
  for (const ByteField& field : bytes) {
    SCOPED_TRACE(field.name);
    EXPECT_EQ(field.value, field.expected);
  }
  EXPECT_DOUBLE_EQ(sc.LengthUnitFactor, 1.0);
  EXPECT_FLOAT_EQ(p.sngArrowSize, 1.0f);
  EXPECT_DOUBLE_EQ(it.dblUserUnitScale, 1.0);
  EXPECT_EQ(it.strSecondaryDelimiter.Padded(), ",    ");
  EXPECT_EQ(TableFrame().strListDelimiter, ",");
  for (int t = 1; t <= 4; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(p.bytTraceOutput[t], 0);
    EXPECT_EQ(p.bytTraceSignal[t], 0);
  }
  const int32_t colours[] = {0xFF, 0xFF0000, 0xC000, 0xFF00FF, 0x80FF};
  const int colour_codes[] = {0, 1, 2, 3, 8};
  const char* legends[] = {"Trace 1", "Trace 2", "Trace 3", "Trace 4", "Other"};
  // Traces count from 1 and the expected arrays from 0: trace 3 takes colours[2], 0xC000, and code
  // 2.
  for (int t = 1; t <= 5; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(p.lngTraceColor[t], colours[t - 1]);
    EXPECT_EQ(p.bytTraceColor[t], colour_codes[t - 1]);
    EXPECT_EQ(p.bytTraceStyle[t], 0);
    // Legends are filled with blanks to 11 characters: "Trace 1" has 7 and gets 4, "Other" has 5
    // and gets 6. An expected legend longer than 11 would make the unsigned subtraction wrap.
    EXPECT_EQ(p.strLegend[t].Padded(),
              std::string(legends[t - 1]).append(11 - std::strlen(legends[t - 1]), ' '));
  }
  const char* std_labels[] = {"Date:",          "Array Type:",
                              "CRS Elem:",      "CRS Width:",
                              "RWY Len:",       "TCH:",
                              "Path Angle:",    "Filename:",
                              "CLR/CRS Sep:",   "CLR Elem:",
                              "CLR Width:",     "Setback:",
                              "Filter Status:", ""};
  for (int i = 1; i <= 14; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.strCritStdLabel[i], std_labels[i - 1]);
    EXPECT_EQ(p.strCritUserLabel[i], "");
  }
  EXPECT_EQ(p.strCritObjLabel.Padded(), "Object              ") << "blank-filled";
  // These fields have different widths, so each is compared with blanks of its own length; the
  // widths themselves are not checked.
  for (const std::string& empty :
       {p.strRwyDesig.Padded(), p.strPlotTitle1.Padded(), p.strPlotTitle2.Padded(),
        p.strPlotRunway.Padded(), p.strPlotRemarks.Padded(), p.strPlotAirport.Padded(),
        p.strCritXTitle.Padded(), p.strCritYTitle.Padded()})
    EXPECT_EQ(empty, std::string(empty.size(), ' '));
  EXPECT_FLOAT_EQ(PlanFrame().udtPlanView.udtEye.x, 500);
  EXPECT_FLOAT_EQ(PlanFrame().udtPlanView.udtEye.y, 500);
  EXPECT_FLOAT_EQ(PlanFrame().udtPlanView.udtEye.z, 500);
  EXPECT_FLOAT_EQ(PlanFrame().udtPlanView.udtLookAt.x, 20);
  EXPECT_FLOAT_EQ(PlanFrame().udtPlanView.udtLookAt.y, 20);
  EXPECT_FLOAT_EQ(PlanFrame().udtPlanView.udtLookAt.z, 0);
  EXPECT_FLOAT_EQ(PlanFrame().udtPlanView.sngZoomFactor, 1.0f);
  // Together these give the plan view's edges: X runs from -12000 to -12000 + 13000 = 1000, and Y
  // from 5000 at the top to 5000 - 10000 = -5000 at the bottom. The negative height makes Y grow
  // upwards.
  EXPECT_DOUBLE_EQ(PlanFrame().Plotter->ScaleWidth(), 13000);
  EXPECT_DOUBLE_EQ(PlanFrame().Plotter->ScaleLeft(), -12000);
  EXPECT_DOUBLE_EQ(PlanFrame().Plotter->ScaleTop(), 5000);
  EXPECT_DOUBLE_EQ(PlanFrame().Plotter->ScaleHeight(), -10000);
  // Three steps from each of the four first boxes give 12 checks.
  for (int i = 0; i <= 2; ++i)
    for (Box first :
         {Box::IterateXStart, Box::IterateYStart, Box::IterateZStart, Box::IterateAngleStart}) {
      SCOPED_TRACE(Index(Next(first, i)));
      EXPECT_EQ(ThePanel().FieldText(Next(first, i)), "0.0");
    }
  EXPECT_EQ(ThePanel().FieldText(Box::Filtering), "0.0");
  EXPECT_EQ(ThePanel().FieldText(Box::FieldComponent), "0.00");
  EXPECT_EQ(s.strAppPath, folder_.string());
  EXPECT_EQ(s.strCurrentDatFile, "");
}

TEST_F(StartupWindowTest, F12TogglesTheUnitAndEndsTheProgram) {
  // The stored unit is 1, meters, so the toggle has to arrive at 0, feet.
  Write("Veltrane.ini", "0\r\n \r\n1\r\n2\r\n");
  Write("RecentUpdates.tmp", "062310a\r\n");
  StartProgram();
  main_->Form_Activate();
  responder_->Then({"MsgBox", "", {}, "OK"});
  // 123 is the Windows virtual key code of F12.
  main_->Form_KeyDown(123);
  RunDeferredDeletes();
  EXPECT_EQ(responder_->Shown().back().texts.at("qt_msgbox_label"),
            " Units Changed to feet... Restart Software");
  EXPECT_FALSE(platform::IsFormLoaded("frmMain"));
  // The third line has changed from 1 to 0. The first and last numbers keep their values but come
  // back with a blank on either side, so the comparison is of exact bytes.
  EXPECT_EQ(Read("Veltrane.ini"), " 0 \r\n \r\n0\r\n 2 \r\n");
  // The window is gone, so the pointer must not be used again; the destructor asks IsFormLoaded
  // instead.
  main_ = nullptr;
}

// A program folder whose settings file cannot be made (a folder of that name is in the
// way, which stops the superuser too): the user is told, and the program ends instead of
// running on with no window at all.
TEST_F(StartupWindowTest, ASettingsFileThatCannotBeCreatedEndsTheProgram) {
  fs::create_directories(folder_ / "Veltrane.ini");
  responder_->Then({"MsgBox", "", {}, "OK"});
  bool main_shown = false;
  auto* splash = new frmTitle(folder_, [&main_shown] { main_shown = true; });
  splash->show();
  // Form_Load has to run inside exec: QCoreApplication::exit does nothing while no event loop is
  // running, so calling it directly would lose the exit code 1 and leave exec waiting.
  QTimer::singleShot(0, splash, [splash] { splash->Form_Load(); });
  QTimer still_running;
  still_running.setSingleShot(true);
  // A watchdog: if the program does not end by itself, exec returns 99 after 5 seconds and the
  // test fails instead of hanging.
  QObject::connect(&still_running, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  still_running.start(5000);
  EXPECT_EQ(QCoreApplication::exec(), 1) << "99: the program went on without a window";
  RunDeferredDeletes();
  // The failure path drops the callback before it closes the splash, so the main window is not
  // asked for.
  EXPECT_FALSE(main_shown);
  EXPECT_FALSE(platform::IsFormLoaded("frmTitle"));
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_NE(responder_->Shown()[0].texts.at("qt_msgbox_label").find("writable"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(folder_ / "Veltrane.ini")) << "nothing was removed";
}

TEST_F(StartupWindowTest, SystemInformationStartsTheProgramOfOtherIni) {
  // /bin/true exits at once, so the started program leaves nothing running after the test.
  Write("Other.ini", "\"/opt/lfcu/lfcu\"\r\n\"/bin/true\"\r\n");
  frmAbout about(folder_);
  about.cmdSysInfo_Click();
  EXPECT_TRUE(responder_->Shown().empty()) << "no message when the program starts";
}

TEST_F(StartupWindowTest, AboutBoxSaysWhenThereIsNoSystemInformation) {
  // The new folder holds no Other.ini, so there is no program to start and the message is
  // expected.
  frmAbout about(folder_);
  EXPECT_EQ(about.windowTitle().toStdString(), "About Quenby");
  responder_->Then({"MsgBox", "", {}, "OK"});
  about.cmdSysInfo_Click();
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("qt_msgbox_label"), kSysInfoUnavailable);
}

} // namespace
} // namespace tessaly
