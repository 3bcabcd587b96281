// The window tests of the file commands: a program folder of the test's own, a main
// window with the parameter panel and the file menu installed, and a stand-in scenario
// writer that records each save.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/atomic_file.h"
#include "common/text_lines.h"
#include "panel/panel_link.h"
#include "panel/panel_window.h"
#include "scenario/files/file_menu.h"
#include "scenario/hook_tables_test_support.h"
#include "scenario/iteration/iteration_link.h"
#include "scenario/testdata_path_test_support.h"
#include "services/service_dialog_hooks.h"
#include "shell/main_window_test_support.h"
#include "views/plan_view_spy.h"

namespace tessaly::file_menu_test {

namespace fs = std::filesystem;

class FileMenuWindowTest : public testing::ScenarioLayerWindowTest {
protected:
  FileMenuWindowTest() {
    folder_ = fs::temp_directory_path() /
              ("file_menu_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "para");
    fs::create_directories(folder_ / "scratch");
    fs::create_directories(folder_ / "Data");
    // The catalogues of the panel want one file of each set.
    for (const char* name : {"LPD_2.ldu", "LPD.lel", "GS.gdu", "TCN.tdu", "TCN.tel"})
      WriteTextLines(folder_ / "para" / name, {"CM"});
    InstallServiceDialogHooks();
    TheScenarioFiles.Install(&FileMenuScenarioFiles());
    TheScenarioWriter.Install(&writer_);
    // The para files above are stand-ins without arrays: the capture-effect check and the
    // array reader, tested on their own, would only report them missing; they stay quiet.
    ThePanel.Install(&MainWindowPanel());
    TheNewScenario.Install(&MainWindowNewScenario());
    main_ = testing::MakeMainWindow(folder_);
    shared().strAppPath = folder_.string();
    shared().strScatDir = (folder_ / "para").string();
    shared().udtPlotSettings.bytCurTrace = 1; // as the start-up leaves it
  }
  ~FileMenuWindowTest() override {
    main_.reset();
    fs::remove_all(folder_);
  }

  // Every window shown was answered, and every answer used.
  void TearDown() override {
    for (const std::string& problem : responder_->Problems())
      ADD_FAILURE() << problem;
    EXPECT_EQ(responder_->Pending(), 0u);
  }

  // A copy of testdata/<fixture> in the test's folder.
  std::string Copy(const std::string& fixture, const std::string& name) {
    const fs::path path = folder_ / name;
    fs::copy_file(testing::FixturePath(fixture), path, fs::copy_options::overwrite_existing);
    return path.string();
  }

  static std::string Bytes(const fs::path& path) { return ReadWholeFile(path).value_or("<none>"); }

  const platform::ShownWindow& Shown(std::size_t index) { return responder_->Shown().at(index); }

  fs::path folder_;
  testing::PlanViewSpy plan_view_;
  std::unique_ptr<QMainWindow> main_;
  std::vector<std::string> written_;
  bool writer_fails_ = false;
  testing::ScenarioWriterStandIn writer_{
      [this](QWidget&, const fs::path& path, uint8_t, const std::vector<uint8_t>& use) {
        written_.push_back(path.string());
        if (writer_fails_) {
          shared().udtIterSettings.bytErrorFlag = 1;
          return false;
        }
        std::string error;
        return WriteFileAtomically(path, "stand-in scenario, rows " + std::to_string(use.size()),
                                   error);
      }};
};

inline platform::ScriptedAnswer FileDialog(const std::string& path) {
  return {"FileDialog", "", {{"FileName", path}}, "OK"};
}
inline platform::ScriptedAnswer CancelledFileDialog() { return {"FileDialog", "", {}, "Cancel"}; }
inline platform::ScriptedAnswer MessageBox(const char* button) {
  return {"MsgBox", "", {}, button};
}
inline platform::ScriptedAnswer MessageDialog(const char* button) {
  return {"frmMessage", "", {}, button};
}

} // namespace tessaly::file_menu_test
