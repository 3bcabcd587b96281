/*
 * Checks the window's scenario read end to end: fixture files are copied or altered in a folder of
 * the test's own and read through ReadDatFile, then boxes, grid, labels, message texts and disk
 * contents are compared. Replies to dialogs are queued on responder_ before the read, because the
 * dialogs come up inside the call. The argument passed by reference tells the result, as these
 * tests expect it back empty after a failure.
 */
#include "scenario/files/dat_reader_window.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <unistd.h>

#include "common/text_lines.h"
#include "panel/panel_boxes.h"
#include "panel/panel_controls_test_support.h"
#include "panel/panel_link_stub.h"
#include "panel/panel_window.h"
#include "platform/flex_grid.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/hook_tables_test_support.h"
#include "scenario/testdata_path_test_support.h"
#include "services/service_dialog_hooks.h"
#include "shell/main_window_test_support.h"
#include "views/plan_view_spy.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps carriage returns and line feeds as they are on disk, which the line-end tests
// compare byte for byte.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ReadDatFileWindowTest : public testing::ScenarioLayerWindowTest {
protected:
  // What the reader writes reaches the window's boxes; the panel's procedures stay quiet.
  testing::StubPanel panel_{testing::StubPanel::BoxesOf{MainWindowPanel()}};
  ReadDatFileWindowTest() {
    // Process id and test name together keep tests that run at the same time out of each other's
    // folder.
    folder_ = fs::temp_directory_path() /
              ("read_dat_file_window_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "para");
    fs::create_directories(folder_ / "scratch");
    InstallServiceDialogHooks();
    main_ = testing::MakeMainWindow(folder_);
    // Assigned after the main window is made, so the read sees these paths whatever making the
    // window stored.
    shared().strAppPath = folder_.string();
    shared().strScatDir = (folder_ / "para").string();
  }
  ~ReadDatFileWindowTest() override {
    // The window is released by hand, because left to member destruction it would outlive the
    // folder.
    main_.reset();
    fs::remove_all(folder_);
  }

  // Opens a copy of a fixture as the current scenario file.
  std::string Open(const std::string& fixture, std::string name = "") {
    const fs::path path = folder_ / (name.empty() ? fixture : name);
    fs::copy_file(testing::FixturePath(fixture), path, fs::copy_options::overwrite_existing);
    shared().strCurrentDatFile = path.string();
    // A separate copy goes in by reference, so the returned text is what ReadDatFile left in it,
    // while strCurrentDatFile keeps its own string.
    std::string file = path.string();
    ReadDatFile(file);
    return file;
  }

  fs::path folder_;
  std::unique_ptr<QMainWindow> main_;
};

TEST_F(ReadDatFileWindowTest, DamagedLineEndsRepairedOnYes) {
  responder_->Then({"frmMessage", "", {}, "cmdOK"});
  const std::string file = Open("read_loc_lf_only.dat", "approach.v2.dat");
  ASSERT_EQ(responder_->Shown().size(), 1u);
  const platform::ShownWindow& question = responder_->Shown()[0];
  EXPECT_EQ(question.texts.at("lblmessage(0)"), "This file might have been corrupted");
  EXPECT_EQ(question.texts.at("lblmessage(1)"), "by an email client. It might be fixable");
  EXPECT_EQ(question.texts.at("lblmessage(2)"), "Attempt to fix file?");
  EXPECT_EQ(question.texts.at("cmdOK"), "Yes");
  EXPECT_EQ(question.texts.at("cmdCancel"), "No");
  EXPECT_EQ(question.texts.count("cmdOKMid"), 0u);

  // The backup is named by the base name before its first dot.
  EXPECT_EQ(Bytes(folder_ / "approach.bak"), Bytes(testing::FixturePath("read_loc_lf_only.dat")));
  // The repaired copy must equal the feet fixture byte for byte, so a change to one of the two
  // fixtures needs the same change in the other.
  EXPECT_EQ(Bytes(folder_ / "approach.v2.dat"), Bytes(testing::FixturePath("read_loc_feet.dat")));
  EXPECT_EQ(file, (folder_ / "approach.v2.dat").string());
  EXPECT_EQ(testing::PanelBox(*main_, Box::NavaidType)->text(), "Localizer");
  EXPECT_EQ(testing::PanelBox(*main_, ils_box::AntennaSetback)->text(), "1000.0");
  EXPECT_EQ(TableFrame().grdSelect->Rows(), 151);
  EXPECT_EQ(TableFrame().grdSelect->TextMatrix(0, 5), "X Offset        ");
  EXPECT_EQ(TableFrame().grdSelect->TextMatrix(1, 3), "fence");
  EXPECT_EQ(TableFrame().grdSelect->TextMatrix(3, 8), "-45.00");
  EXPECT_EQ(TableFrame().lblScatRefPoint->text(), "Center");
  EXPECT_EQ(TableFrame().lblScatDir->text().toStdString(), (folder_ / "para").string());
  EXPECT_TRUE(responder_->Problems().empty());
}

TEST_F(ReadDatFileWindowTest, DamagedLineEndsKeptOnNoEndInTheErrorPath) {
  // The first reply refuses the repair, the second closes the error message that the read then
  // ends in.
  responder_->Then({"frmMessage", "", {}, "cmdCancel"}).Then({"MsgBox", "", {}, "OK"});
  const std::string file = Open("read_loc_lf_only.dat");
  ASSERT_EQ(responder_->Shown().size(), 2u);
  const std::string message = responder_->Shown()[1].texts.at("qt_msgbox_label");
  // Position 0 makes rfind a test of the start alone; what follows these words is left open.
  EXPECT_EQ(message.rfind("'Input past end of file' in ReadDatFile", 0), 0u) << message;
  EXPECT_EQ(file, "");
  EXPECT_FALSE(fs::exists(folder_ / "read_loc_lf_only.bak"));
  EXPECT_EQ(Bytes(folder_ / "read_loc_lf_only.dat"),
            Bytes(testing::FixturePath("read_loc_lf_only.dat")));
}

// A file of points reads under a comma locale; an item that is no number in either form is
// named by its file and line.
TEST_F(ReadDatFileWindowTest, OtherLocaleReadsAndANonNumberNamesFileAndLine) {
  // Reset first, because the argument of emplace is evaluated before the old value is destroyed;
  // this way the earlier locale object has ended when Comma() runs.
  locale_.reset();
  locale_.emplace(ScopedNumericLocale::Comma());
  EXPECT_NE(Open("read_loc_feet.dat"), "");
  EXPECT_TRUE(responder_->Shown().empty());

  std::vector<std::string> lines = ReadTextLines(testing::FixturePath("read_loc_feet.dat")).value();
  lines[5] = "   -11000.00     12x50     10.00      0.50    1";
  const fs::path broken = folder_ / "broken.dat";
  ASSERT_EQ(WriteTextLines(broken, lines), "");
  responder_->Then({"MsgBox", "", {}, "OK"});
  shared().strCurrentDatFile = broken.string();
  std::string file = broken.string();
  ReadDatFile(file);
  EXPECT_EQ(file, "");
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("qt_msgbox_label"),
            "'Type mismatch' in ReadDatFile\n" + broken.string() +
                " line 6: -11000.00     12x50     10.00      0.50    1");
}

TEST_F(ReadDatFileWindowTest, FailedVorFileResetsTheVorPanel) {
  std::vector<std::string> calls;
  panel_.calls.InitVOR = [&](uint8_t) { calls.push_back("InitVOR"); };
  panel_.calls.MainScreenSetup = [&](uint8_t kind) {
    calls.push_back("MainScreenSetup " + std::to_string(kind));
  };
  panel_.calls.ShowFacilityValues = [&](uint8_t, uint8_t) {
    calls.push_back("ShowFacilityValues");
  };
  testing::PlanViewSpy plan_view;
  plan_view.redrawn = [&] { calls.push_back("DrawAllCloseUp"); };
  std::vector<std::string> lines = ReadTextLines(testing::FixturePath("read_vor_feet.dat")).value();
  lines.pop_back();
  ASSERT_EQ(WriteTextLines(folder_ / "cut.dat", lines), "");
  // Starts at 1 so that the 0 expected below shows the flag was cleared by the failed read.
  Shared().udtSession.bytFileBeingOpened = 1;
  responder_->Then({"MsgBox", "", {}, "OK"});
  shared().strCurrentDatFile = (folder_ / "cut.dat").string();
  // The shared path itself is the argument, so emptying the argument empties strCurrentDatFile
  // too.
  ReadDatFile(shared().strCurrentDatFile);
  EXPECT_EQ(shared().strCurrentDatFile, "");
  EXPECT_EQ(Shared().udtSession.bytFileBeingOpened, 0);
  // ResetNavaidPanel accounts for one InitVOR and the three calls after it; the other InitVOR
  // comes earlier, while the file is read and shown.
  EXPECT_EQ(calls, (std::vector<std::string>{"InitVOR", "InitVOR", "MainScreenSetup 2",
                                             "ShowFacilityValues", "DrawAllCloseUp"}));
  // The grid keeps what was read ahead of the missing last line; the panel reset does not clear
  // it.
  EXPECT_EQ(TableFrame().grdSelect->TextMatrix(0, 5), "N Offset        ");
  EXPECT_EQ(TableFrame().grdSelect->TextMatrix(1, 3), "fence");
}

} // namespace
} // namespace tessaly
