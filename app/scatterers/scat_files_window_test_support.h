// The window tests of the scatterer file commands: the file commands' test window, with
// its para folder as the scatterer folder, and the reopen of the scenario recorded
// instead of done.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/text_lines.h"
#include "panel/panel_link_stub.h"
#include "scenario/files/file_menu_test_support.h"

namespace tessaly::scat_files_test {

namespace fs = std::filesystem;

inline const fs::path kTestData = SCATTERERS_TESTDATA;

class ScatFilesWindowTest : public file_menu_test::FileMenuWindowTest {
protected:
  // The main window's panel, but for the offer to move the glide-slope antennas.
  testing::StubPanel stub_panel_{&MainWindowPanel()};
  ScatFilesWindowTest() {
    reopen_.run = [this](QWidget&, ScenarioStep step, const std::string&) {
      steps_.push_back(step == ScenarioStep::GoOpenFile ? "GoOpenFile" : "other");
    };
    TheScenarioFiles.Install(&reopen_);
    stub_panel_.calls.PromptMoveGSAntennas = [this] { steps_.push_back("PromptMoveGSAntennas"); };
    fs::create_directories(scat());
    shared().strScatDir = scat().string();
  }

  fs::path scat() const { return folder_ / "scat"; }
  fs::path Copy(const char* fixture, const fs::path& target) {
    fs::copy_file(kTestData / fixture, target, fs::copy_options::overwrite_existing);
    return target;
  }
  std::string Text(std::size_t show, const char* control) {
    return responder_->Shown().at(show).texts.at(control);
  }

  std::vector<std::string> steps_; // the reopen's calls, in order
  testing::ScenarioFilesStandIn reopen_;
};

// The answers of the file commands' window tests serve here too.
using file_menu_test::CancelledFileDialog;
using file_menu_test::MessageBox;
using file_menu_test::MessageDialog;
inline platform::ScriptedAnswer FileDialog(const fs::path& path) {
  return file_menu_test::FileDialog(path.string());
}

} // namespace tessaly::scat_files_test
