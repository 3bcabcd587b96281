#include <fstream>

#include <QCoreApplication>
#include <QLineEdit>

#include "common/locale_seam.h"
#include "platform/flex_grid.h"
#include "platform/loaded_windows.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell/frmTitle.h"
#include "shell/message_requests.h"
#include "shell/recent_updates.h"
#include "shell/window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Windows closed with WA_DeleteOnClose are destroyed once the deferred deletions run.
void RunDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class StartupWindowTest : public testing::WindowTest {
protected:
  StartupWindowTest() {
    folder_ = fs::temp_directory_path() /
              (std::string("startup_window_test_") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~StartupWindowTest() override {
    if (platform::IsFormLoaded("frmMain"))
      platform::UnloadAllButValidate();
    fs::remove_all(folder_);
  }
  void Write(const fs::path& relative, const std::string& bytes) {
    fs::create_directories((folder_ / relative).parent_path());
    std::ofstream(folder_ / relative, std::ios::binary) << bytes;
  }
  std::string Read(const fs::path& relative) {
    std::ifstream in(folder_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The splash's start-up; the main window it shows is kept in main_.
  void StartProgram() {
    auto* splash = new frmTitle(folder_, [this] { main_ = new frmMain(folder_, ""); });
    splash->Form_Load();
  }
  void ShippedSets() {
    Write("para/Normal/NULL_REF.gdu", "0.169");
    Write("para/Normal/LPD.lel", "1.0");
    Write("para/Regional/NULL_REF.gdu", "0,169");
  }
  void FirstStart(const struct FirstStartCase& c);
  fs::path folder_;
  frmMain* main_ = nullptr;
};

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
  ScopedNumericLocale locale(c.point ? ScopedNumericLocale::Point() : ScopedNumericLocale::Comma());
  responder_->Then({"frmMessage", "", {}, c.button});
  responder_->Then({"MsgBox", "", {}, "OK"}); // para files copied
  responder_->Then({"MsgBox", "", {}, "OK"}); // validation files copied
  StartProgram();
  RunDeferredDeletes();
  EXPECT_FALSE(platform::IsFormLoaded("frmTitle"));
  ASSERT_NE(main_, nullptr);
  EXPECT_EQ(Read("Veltrane.ini"), c.settings);
  EXPECT_EQ(Read("para/NULL_REF.gdu"), c.copied);
  EXPECT_EQ(fs::exists(folder_ / "para/LPD.lel"), c.point);
  const auto& shown = responder_->Shown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].caption, "Unit Selection");
  EXPECT_EQ(shown[0].texts.at("lblmessage(1)"), "Please Select Units");
  EXPECT_EQ(shown[0].texts.at("cmdOK"), "Feet");
  EXPECT_EQ(shown[0].texts.at("cmdCancel"), "Meters");
  EXPECT_EQ(shown[1].texts.at("qt_msgbox_label").substr(0, 25),
            c.point ? "2 Para Files copied from\n" : "1 Para Files copied from\n");
  EXPECT_TRUE(responder_->Problems().empty());

  responder_->Then({"frmRecentUpdates", "", {}, ""});
  main_->Form_Activate();
  for (const char* name : {"Scratch", "Data", "para", "Temp", "Validation"})
    EXPECT_TRUE(fs::is_directory(folder_ / name)) << name;
  EXPECT_EQ(Read("RecentUpdates.tmp"), "062310a\r\n");
  EXPECT_EQ(responder_->Shown().back().window, "frmRecentUpdates");
  EXPECT_EQ(main_->windowTitle().toStdString(), "Zeb Sarovan v062310a");
  EXPECT_EQ(main_->txtInData[11]->text().toStdString(), c.point ? "feet" : "meters");
  EXPECT_EQ(main_->txtInData[12]->text().toStdString(), "knots");
  EXPECT_TRUE(responder_->Problems().empty());
  EXPECT_FALSE(ChangeNoticeNeeded(folder_)) << "shown once per version";
}

TEST_F(StartupWindowTest, FirstStartInFeetUnderAPointLocale) {
  FirstStart({"cmdOK", true, "0\r\n \r\n0\r\n2\r\n", "0.169"});
}

TEST_F(StartupWindowTest, FirstStartInMetersUnderACommaLocale) {
  FirstStart({"cmdCancel", false, "0\r\n \r\n1\r\n2\r\n", "0,169"});
}

TEST_F(StartupWindowTest, RecordsAfterTheFirstActivationAreTheDefaults) {
  Write("Veltrane.ini", "0\r\n \r\n0\r\n2\r\n");
  Write("RecentUpdates.tmp", "062310a\r\n");
  StartProgram();
  ASSERT_NE(main_, nullptr);
  main_->Form_Activate();
  EXPECT_TRUE(responder_->Shown().empty()) << "no question on an ordinary start";
  const SharedState& s = shared();
  EXPECT_EQ(s.intDecimalMode, -1);
  EXPECT_EQ(s.lngStateBits, 128);
  EXPECT_EQ(s.udtScenario.NavaidType, 0);
  EXPECT_EQ(s.udtScenario.CourseElementName, "LPD");
  EXPECT_EQ(s.udtScenario.ClearanceElementName, "LPD");
  EXPECT_FLOAT_EQ(s.udtScenario.IlsPointCDistance, 1000);
  EXPECT_FLOAT_EQ(s.udtScenario.RunwayHeadingDeg, 270);
  EXPECT_FLOAT_EQ(s.udtScenario.RunwayWidth, 100);
  EXPECT_EQ(s.udtScenario.GlidePathAngleDeg, 3);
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
  EXPECT_DOUBLE_EQ(p.dblXUnitFactor, 1.0 / 6076);
  EXPECT_EQ(p.bytSavedXUnits, 2);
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
  EXPECT_EQ(it.strPrimaryDelimiter.Padded(), ",    ");
  EXPECT_EQ(it.dblRestrictFar, 24304);
  EXPECT_EQ(it.dblRestrictNear, 3500);
  EXPECT_EQ(s.strScatDir, (folder_ / "para").string());
  EXPECT_EQ(main_->grdSelect->Rows(), 101);
  EXPECT_EQ(main_->grdSelect->TextMatrix(100, 0), "100");
  EXPECT_EQ(main_->grdSelect->TextMatrix(0, 3), "Scatterer                     ");
  EXPECT_EQ(main_->txtInData[44]->text().toStdString(), "0.0");
  EXPECT_FALSE(main_->mnuTest->isVisible());
  EXPECT_TRUE(main_->mnuSwitchGS->isEnabled());
  EXPECT_FALSE(main_->mnuSwitchLoc->isEnabled());
  EXPECT_EQ(&main_->lblTemp, &MainMailbox().lblTemp);
  EXPECT_EQ(MessageForm().parentWidget(), main_);
}

TEST_F(StartupWindowTest, F12TogglesTheUnitAndEndsTheProgram) {
  Write("Veltrane.ini", "0\r\n \r\n1\r\n2\r\n");
  Write("RecentUpdates.tmp", "062310a\r\n");
  StartProgram();
  main_->Form_Activate();
  responder_->Then({"MsgBox", "", {}, "OK"});
  main_->Form_KeyDown(123);
  RunDeferredDeletes();
  EXPECT_EQ(responder_->Shown().back().texts.at("qt_msgbox_label"),
            " Units Changed to feet... Restart Software");
  EXPECT_FALSE(platform::IsFormLoaded("frmMain"));
  EXPECT_EQ(Read("Veltrane.ini"), " 0 \r\n \r\n0\r\n 2 \r\n");
  main_ = nullptr;
}

TEST_F(StartupWindowTest, AboutBoxSaysWhenThereIsNoSystemInformation) {
  frmAbout about(folder_);
  EXPECT_EQ(about.windowTitle().toStdString(), "About Quenby");
  responder_->Then({"MsgBox", "", {}, "OK"});
  about.cmdSysInfo_Click();
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("qt_msgbox_label"), kSysInfoUnavailable);
}

} // namespace
} // namespace tessaly
