// The window tests of the scatterer file list and its controls: a main window with its
// scatterer table and list controls, a copy of the scatterer folder fixture as the
// scatterer folder, and the panel, plan view and editor seams recorded instead of run.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QFileDialog>
#include <unistd.h>

#include "panel/panel_link_stub.h"
#include "platform/flex_grid.h"
#include "platform/modal.h"
#include "scatterers/scat_cell_editor.h"
#include "scatterers/scat_editor_launch.h"
#include "scatterers/scat_file_list.h"
#include "scatterers/scat_list_controls.h"
#include "scatterers/scatter_area_links.h"
#include "scatterers/scatter_table.h"
#include "scatterers/scatter_table_frame.h"
#include "services/interface_slot_test_support.h"
#include "services/service_dialog_hooks.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"
#include "views/plan_view_frame.h"
#include "views/plan_view_spy.h"

namespace tessaly::scat_list_test {

namespace fs = std::filesystem;

inline const fs::path kFixtureFolder = fs::path(SCATTERERS_TESTDATA) / "scatlist_folder";

// Answers the folder picker, which has no name for the scripted responder: `choose` is
// taken, or the picker is cancelled when it is empty. Everything else goes on to the
// scripted responder.
class FolderPickerAnswer : public platform::ModalResponder {
public:
  FolderPickerAnswer() : next_(platform::InstallModalResponder(this)) {}
  ~FolderPickerAnswer() override { platform::InstallModalResponder(next_); }
  FolderPickerAnswer(const FolderPickerAnswer&) = delete;
  FolderPickerAnswer& operator=(const FolderPickerAnswer&) = delete;

  std::string choose;
  std::vector<std::string> titles; // of the pickers shown

  void AnswerModal(QWidget& window) override {
    auto* picker = qobject_cast<QFileDialog*>(&window);
    if (picker == nullptr) {
      next_->AnswerModal(window);
      return;
    }
    titles.push_back(picker->windowTitle().toStdString());
    if (choose.empty()) {
      picker->QDialog::reject();
      return;
    }
    picker->setDirectory(QString::fromStdString(choose));
    picker->QDialog::accept();
  }
  void ShownModeless(QWidget& window) override { next_->ShownModeless(window); }
  void Poll() override { next_->Poll(); }
  std::optional<std::string> AnswerFileDialog(const platform::FileDialogRequest& request) override {
    return next_->AnswerFileDialog(request);
  }

private:
  platform::ModalResponder* next_;
};

class ScatListWindowTest : public testing::WindowTest {
protected:
  // The parameter panel the code under test reads before it acts.
  testing::StubPanel stub_panel_;
  testing::SlotInstall<ScatFileListLink> file_list_{TheScatFileList, &MainWindowScatFileListLink()};
  ScatListWindowTest() {
    folder_ = fs::temp_directory_path() /
              ("scat_list_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(scat());
    for (const fs::directory_entry& file : fs::directory_iterator(kFixtureFolder))
      fs::copy_file(file.path(), scat() / file.path().filename());
    InstallServiceDialogHooks();
    plan_view_.redrawn = [this] {
      calls_.push_back("redraw, outlines " +
                       std::to_string(PlanFrame().udtPlanView.bytOutlinesLoaded));
    };
    stub_panel_.calls.GetValues = [this](int) { calls_.push_back("GetValues"); };
    main_ = testing::MakeMainWindow(folder_);
    Shared().udtSession.bytFirstActivation = 1; // the start-up's defaults are not under test
    ScatterTableOf();
    JoinScatFileList();
    ScatterTableOf().ClearScatGrid();
    ScatterTableOf().SetScatGridHeader();
    main_->show();
    PlanFrame().udtPlanView.bytOutlinesLoaded = 1;
    shared().strScatDir = scat().string();
    shared().udtScenario.NavaidType = kNavaidVor;
    list_ = &ScatFileListOf();
  }
  ~ScatListWindowTest() override {
    main_.reset();
    fs::remove_all(folder_);
  }

  // Every window shown was answered, and every answer used.
  void TearDown() override {
    for (const std::string& problem : responder_->Problems())
      ADD_FAILURE() << problem;
    EXPECT_EQ(responder_->Pending(), 0u);
  }

  fs::path scat() const { return folder_ / "scat"; }
  platform::FlexGrid& grid() { return *TableFrame().grdSelect; }
  ScatListControls& controls() { return ScatListControlsOf(); }
  std::string Text(std::size_t show, const char* control) {
    return responder_->Shown().at(show).texts.at(control);
  }

  fs::path folder_;
  testing::PlanViewSpy plan_view_;
  std::unique_ptr<QMainWindow> main_;
  ScatFileList* list_ = nullptr;
  std::vector<std::string> calls_; // the panel reads and plan redraws, in order
};

inline platform::ScriptedAnswer MessageDialog(const char* button) {
  return {"frmMessage", "", {}, button};
}
inline platform::ScriptedAnswer FileDialog(const fs::path& path) {
  return {"FileDialog", "", {{"FileName", path.string()}}, "OK"};
}
inline platform::ScriptedAnswer CancelledFileDialog() { return {"FileDialog", "", {}, "Cancel"}; }

} // namespace tessaly::scat_list_test
