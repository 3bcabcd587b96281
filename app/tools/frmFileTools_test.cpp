/*
 * Drives three tool windows through their public widgets: the file alignment, the scatterer sync
 * question and the contour test. Answers to dialogs are queued on responder_ before the click that
 * opens them, because the click does not return until the dialog has been answered. The alignment
 * is judged by the files left on disk, the other windows by their state.
 */
#include "tools/frmFileTools.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/folder_lists.h"
#include "platform/modal.h"
#include "tools/frmContourTest.h"
#include "tools/frmSync.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode, so that a comparison of two files also covers their line ends.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test a fresh folder holding a copy of the example list. Aligning writes beside the
// input, so working on a copy keeps the output out of testdata.
class FileToolsTest : public testing::WindowTest {
protected:
  // One folder per test: the tests run in parallel.
  FileToolsTest()
      : folder_(fs::temp_directory_path() /
                (std::string("shell_file_tools_") +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Clears what an interrupted earlier run may have left; an old example.adj would upset the
    // test that expects none.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::copy_file("testdata/align_step_example.csv", folder_ / "example.csv");
  }
  ~FileToolsTest() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(FileToolsTest, AlignsTheBrowsedFileBesideItself) {
  frmFileTools tools;
  EXPECT_EQ(tools.lblFilename[0]->text(), "None");
  EXPECT_TRUE(tools.chkMultiple[0]->isChecked());
  // The queued answer fills in the file name and presses Open.
  responder_->Then({"FileDialog", "", {{"FileName", (folder_ / "example.csv").string()}}, "Open"});
  tools.cmdBrowse[0]->click();
  EXPECT_EQ(tools.lblFilename[0]->text().toStdString(), (folder_ / "example.csv").string());

  tools.cmbAlignStep->setEditText(".1");
  tools.cmdAlignStep->click();
  EXPECT_EQ(ReadBytes(folder_ / "example.adj"), ReadBytes("testdata/align_step_example.adj"));
  EXPECT_TRUE(responder_->Problems().empty());
}

TEST_F(FileToolsTest, UncheckedRowsAndCancelledBrowsesAreLeftAlone) {
  frmFileTools tools;
  // The answers are used in order: the browse of row 1 gets the file and the browse of row 2 is
  // cancelled.
  responder_->Then({"FileDialog", "", {{"FileName", (folder_ / "example.csv").string()}}, "Open"})
      .Then({"FileDialog", "", {}, "Cancel"});
  tools.cmdBrowse[1]->click();
  tools.cmdBrowse[2]->click();
  EXPECT_EQ(tools.lblFilename[2]->text(), "None");
  tools.cmdAlignStep->click(); // row 1 is not checked, row 0 has no file
  EXPECT_FALSE(fs::exists(folder_ / "example.adj"));
  // Ticking row 1 is the only change between the two clicks, so the file that now appears is due
  // to the check box.
  tools.chkMultiple[1]->setChecked(true);
  tools.cmdAlignStep->click();
  EXPECT_TRUE(fs::exists(folder_ / "example.adj"));
}

TEST_F(FileToolsTest, AStepThatIsNoNumberIsExplained) {
  frmFileTools tools;
  tools.cmbAlignStep->setEditText("fine");
  responder_->Then({"MsgBox", "", {}, "OK"});
  tools.cmdAlignStep->click();
  // Exactly one box may appear. The assertion also guards the access to the first entry below.
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("qt_msgbox_label"),
            "Align to Step must be a number, for example .01.");
}

TEST_F(FileToolsTest, ScatterSyncStaysOpenOnYesAndClosesOnNo) {
  // The path must be set before the window is built, since the constructor reads it. With folder_
  // as the program folder, Dir1 opens on its parent, the temporary folder.
  shared().strAppPath = folder_.string();
  frmSync sync(shared());
  EXPECT_EQ(sync.Dir1->Path().toStdString(), fs::temp_directory_path().string());
  // Both answers go to a single showing: cmdOK leaves the window open, so it is still there for
  // cmdCancel, which ends ShowModal.
  responder_->Then({"frmSync", "", {}, "cmdOK"}).Then({"frmSync", "", {}, "cmdCancel"});
  platform::ShowModal(sync);
  EXPECT_FALSE(sync.isVisible());
  EXPECT_EQ(responder_->Shown().back().pressed, (std::vector<std::string>{"cmdOK", "cmdCancel"}));
}

TEST_F(FileToolsTest, ContourTestBuildsItsGridsAndDrawsNothing) {
  frmContourTest test;
  test.Command1->click();
  // Stops the test here if the size is wrong, because elements 0 and 9 are read next.
  ASSERT_EQ(test.LastResult().upsampled.size(), 100u);
  EXPECT_EQ(test.LastResult().upsampled[0], 0xFFFFFF);
  EXPECT_EQ(test.LastResult().upsampled[9], 0xFF0000);
}

} // namespace
} // namespace tessaly
