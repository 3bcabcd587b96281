// "Exit and Keep" on the program as it runs: the looked-up navaid becomes a new scenario of
// the main window.
#include <filesystem>
#include <fstream>
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include "common/platform_hooks.h"
#include "common/service_dialogs.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "services/window_test_support.h"
#include "shell/first_run.h"
#include "shell/main_window_test_support.h"
#include "shell/program_windows.h"
#include "tools/navdex/frmChooseNavaid.h"
#include "tools/navdex/frmNavdexData.h"
#include "tools/navdex/navdex_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

class NavdexKeepTest : public testing::WindowTest {
protected:
  NavdexKeepTest() {
    EXPECT_TRUE(FillProgramFolder(folder_.Path(), TESSALY_INSTALL_FOLDER).empty());
    // No unit question, the change notice already seen.
    folder_.Write("Veltrane.ini", "0\r\n\"\"\r\n0\r\n2\r\n");
    folder_.Write("RecentUpdates.tmp", "062310a\r\n");
    folder_.Write("Other.ini", "\"\"\r\n\"\"\r\n\"" + server_.Host() + "\"\r\n\"\"\r\n");
    Platform() = PlatformHooks();
    ServiceDialogs() = ServiceDialogHooks();
    platform::InstallPlatformHooks();
    InstallProgramWindows();
    responder_.reset();
    user_.emplace();
    main_ = testing::MakeMainWindow(folder_.Path());
    // The first start of a filled folder restores the element files, says so and offers to
    // end the program, which the user declines.
    user_->Then({"MsgBox", "", {}, "OK"}).Then({"MsgBox", "", {}, "Cancel"});
    main_->show();
    QApplication::processEvents();
    started_ = user_->Shown().size();
  }

  // The messages shown since the program started, as "title: text".
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (std::size_t i = started_; i < user_->Shown().size(); ++i)
      texts.push_back(user_->Shown()[i].caption + ": " +
                      user_->Shown()[i].texts.at("qt_msgbox_label"));
    return texts;
  }
  ~NavdexKeepTest() override {
    main_.reset();
    user_.reset();
  }

  // The lookup: a search by the button `search`, row 1 picked, Exit and Keep.
  void LookUpAndKeep(int search) {
    user_->chooser_clicks = {1};
    user_->at_lookup = [search](frmNavdexData& lookup) {
      lookup.txtInData->setText("KSRV");
      lookup.cmdSearch[search]->click();
      QApplication::processEvents();
      lookup.Command1->click();
    };
    testing::MainMenuEntry(*main_, {"Parameters", "Get Info From Navdex"})->trigger();
    QApplication::processEvents();
  }

  testing::NavdexProgramFolder folder_;
  testing::FixtureServer server_;
  std::optional<testing::LookupUser> user_;
  std::unique_ptr<QMainWindow> main_;
  std::size_t started_ = 0;
};

TEST_F(NavdexKeepTest, LocGsPickOverAVorScenarioMakesAGlideSlope) {
  user_->Then({"MsgBox", "", {}, "No"}); // the start-up scenario is not saved
  testing::MainMenuEntry(*main_, {"File", "New", "VOR"})->trigger();
  QApplication::processEvents();
  ASSERT_EQ(shared().udtScenario.NavaidType, kNavaidVor);
  started_ = user_->Shown().size();
  server_.pages = {{"/pls/datasheet_prd/pkg_reports.pro_dismantle", "list_one.html"},
                   {"/pls/datasheet_prd/pkg_reports.sheet", "ils_sheet.html"}};
  LookUpAndKeep(1);
  const ScenarioRecord& r = shared().udtScenario;
  EXPECT_EQ(r.NavaidType, kNavaidGlideSlope);
  EXPECT_DOUBLE_EQ(r.CourseArrayX, -1000 * r.LengthUnitFactor);
  EXPECT_DOUBLE_EQ(r.CourseArrayY, 400 * r.LengthUnitFactor);
  EXPECT_FLOAT_EQ(r.NavaidFrequencyMHz, 335.0f);
  EXPECT_DOUBLE_EQ(r.ThresholdLat, 46.5);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(user_->Problems(), std::vector<std::string>{});
}

TEST_F(NavdexKeepTest, VorPickMakesAVorScenarioAndSetsTheReference) {
  server_.pages = {{"/pls/datasheet_prd/pkg_reports.pro_dismantle", "vor_list.html"},
                   {"/pls/datasheet_prd/pkg_reports.sheet", "vor_sheet.html"}};
  user_->Then({"MsgBox", "", {}, "OK"});
  LookUpAndKeep(2);
  const ScenarioRecord& r = shared().udtScenario;
  EXPECT_EQ(r.NavaidType, kNavaidVor);
  EXPECT_EQ(r.ArrayCode, 2);
  EXPECT_EQ(r.ArrayName, "Doppler");
  EXPECT_DOUBLE_EQ(r.GroundElevation, 1710.5);
  EXPECT_DOUBLE_EQ(r.MagneticVariationDeg, -12);
  EXPECT_NEAR(r.ReferenceLat, 46.491667, 1e-5);
  EXPECT_NEAR(r.ReferenceLon, -100.3375, 1e-5);
  EXPECT_EQ(Messages(), std::vector<std::string>{
                            "Tessaly: Scatterer Creation Reference is now set to this location"});
  EXPECT_EQ(user_->Problems(), std::vector<std::string>{});
}

} // namespace
} // namespace tessaly
