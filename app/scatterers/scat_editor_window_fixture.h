// A main window and the scatterer editor's installation in a folder of their own per test,
// for the editor's window tests; everything is put back when the test ends.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <unistd.h>

#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scatter_area_links.h"
#include "services/scatter_grid_links.h"
#include "services/service_dialog_hooks.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"
#include "views/plan_view_spy.h"

namespace tessaly::testing {

// The editor's file reader and writer as a test gives them.
class ScatEditorFilesStandIn final : public ScatEditorFileLink {
public:
  std::function<void(frmPlateScatCreate&, const std::string&)> load = [](frmPlateScatCreate&,
                                                                         const std::string&) {};
  std::function<bool(frmPlateScatCreate&)> save = [](frmPlateScatCreate&) { return false; };

  void LoadScatFile(frmPlateScatCreate& editor, const std::string& path) override {
    load(editor, path);
  }
  bool SaveScatFile(frmPlateScatCreate& editor) override { return save(editor); }
};

class ScatEditorWindowFixture : public WindowTest {
protected:
  explicit ScatEditorWindowFixture(const std::string& folder_prefix) {
    folder_ = std::filesystem::temp_directory_path() /
              (folder_prefix + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "scratch");
    InstallServiceDialogHooks();
    InstallScatEditor();
    main_ = testing::MakeMainWindow(folder_);
    shared().strAppPath = folder_.string();
    shared().udtIterSettings.dblUserUnitScale = 1;
  }
  ~ScatEditorWindowFixture() override {
    if (frmPlateScatCreate* editor = OpenScatEditor()) {
      editor->DataChanged = 0;
      editor->FileSaved = 0;
      editor->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main_.reset();
    TheScatEditorFiles.Install(nullptr);
    TheScatterGrids.Install(nullptr);
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override {
    for (const std::string& problem : responder_->Problems())
      ADD_FAILURE() << problem;
    EXPECT_EQ(responder_->Pending(), 0u);
  }

  // Opens the editor as the main window does: mailbox text, then the seam.
  frmPlateScatCreate& Open(const std::string& mailbox_text) {
    mailbox().lblTemp.SetCaption(mailbox_text);
    TheScatEditor().ShowScatEditor();
    QApplication::processEvents();
    frmPlateScatCreate* editor = OpenScatEditor();
    EXPECT_NE(editor, nullptr);
    return *editor;
  }

  // The texts of the message boxes shown so far, without their OK.
  std::vector<std::string> MessagesShown() const {
    std::vector<std::string> texts;
    for (const platform::ShownWindow& shown : responder_->Shown())
      if (shown.window == "MsgBox")
        for (const auto& [name, text] : shown.texts)
          if (!text.empty() && text != "OK")
            texts.push_back(text);
    return texts;
  }

  std::filesystem::path folder_;
  testing::PlanViewSpy plan_view_;
  // Installed by a test that gives the editor's files itself.
  ScatEditorFilesStandIn files_;
  std::unique_ptr<QMainWindow> main_;
};

} // namespace tessaly::testing
