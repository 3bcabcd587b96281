#include "critical_area/frmPlotter.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <fstream>
#include <memory>

#include "common/shared_state.h"
#include "platform/test_application.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

class FrmPlotterTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::testing::EnsureApplication();
    ResetSharedRecords(Shared());
    window_ = std::make_unique<frmPlotter>();
    folder_ = fs::temp_directory_path() /
              ("crit.plot.dir." +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    for (const char* name : {"a.cas", "b.cas", "c.cas"}) {
      std::ofstream(folder_ / name) << "Cat3\r\nScatSB,ScatOS,Z2ft\r\n-2000,100,1\r\n0,300,1\r\n";
    }
  }
  void TearDown() override {
    window_.reset();
    fs::remove_all(folder_);
  }

  void Open(const std::string& name) {
    window_->strCRTFile = (folder_ / name).string();
    window_->FormSwitch = 1;
    window_->show();
    QCoreApplication::processEvents();
  }

  fs::path folder_;
  std::unique_ptr<frmPlotter> window_;
};

TEST_F(FrmPlotterTest, OpensWithTheResultPlotAxes) {
  Open("a.cas");
  const PlotSettings& plot = Shared().udtPlotSettings;
  EXPECT_EQ(plot.strPlotTitle1.Trimmed(), "ILS Critical Area");
  EXPECT_DOUBLE_EQ(plot.dblCritXLeft, -12000);
  EXPECT_EQ(window_->windowTitle(), "Critical Area Plot");
  const QImage seen = window_->grab().toImage();
  EXPECT_FALSE(seen.isNull());
  EXPECT_TRUE(window_->optTolMode[0]->isVisible());
  EXPECT_FALSE(window_->cmbOSSB->isVisible());
}

TEST_F(FrmPlotterTest, CycleButtonsWrapRoundTheTablesOfTheFolder) {
  Open("c.cas");
  window_->cmdCycle[1]->click();
  EXPECT_EQ(window_->strCRTFile, (folder_ / "a.cas").string());
  window_->cmdCycle[0]->click();
  EXPECT_EQ(window_->strCRTFile, (folder_ / "c.cas").string());
}

TEST_F(FrmPlotterTest, CommaZoomsOutAboutTheCentreAndZeroTwiceRestores) {
  Open("a.cas");
  const PlotSettings& plot = Shared().udtPlotSettings;
  testing::PressKey(window_.get(), Qt::Key_Comma);
  EXPECT_DOUBLE_EQ(plot.dblCritXLeft, -19000);
  EXPECT_DOUBLE_EQ(plot.dblCritXRight, 9000);
  EXPECT_DOUBLE_EQ(plot.dblCritYBottom, -300);
  EXPECT_DOUBLE_EQ(plot.dblCritYTop, 900);
  testing::PressKey(window_.get(), Qt::Key_0);
  EXPECT_DOUBLE_EQ(plot.dblCritXLeft, -12000);
  testing::PressKey(window_.get(), Qt::Key_0);
  EXPECT_DOUBLE_EQ(plot.dblCritXLeft, -19000);
}

TEST_F(FrmPlotterTest, KeysTypedInTheTextBoxNeitherZoomNorToggle) {
  Open("a.cas");
  testing::TypeText(window_->txtInData8, ",A0");
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(Shared().udtPlotSettings.dblCritXLeft, -12000);
  EXPECT_EQ(Shared().udtIterSettings.bytAnalysisOptions & 4, 0);
  EXPECT_EQ(window_->txtInData8->text(), ",A0");
}

} // namespace
} // namespace tessaly
