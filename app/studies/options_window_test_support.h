// The program's real main window on a fresh program folder, for the tests of the iteration
// options: the examples opened through File > Open, the menus chosen as a user chooses them,
// and a hand on the options dialog while it is open (keys, looks) before the scripted
// answer presses its buttons.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <gtest/gtest.h>

#include "common/platform_hooks.h"
#include "common/service_dialogs.h"
#include "common/text_lines.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "services/window_test_support.h"
#include "shell/first_run.h"
#include "shell/main_window_test_support.h"
#include "shell/program_windows.h"
#include "studies/frmOtherParameters.h"

namespace tessaly::testing {

// Hands the options dialog to a test step while it is on the screen, then lets the scripted
// responder answer it; every other window goes straight to the script.
class OptionsDialogHand : public platform::ModalResponder {
public:
  explicit OptionsDialogHand(platform::ScriptedResponder& scripted)
      : scripted_(scripted), previous_(platform::InstallModalResponder(this)) {}
  ~OptionsDialogHand() override { platform::InstallModalResponder(previous_); }
  OptionsDialogHand(const OptionsDialogHand&) = delete;
  OptionsDialogHand& operator=(const OptionsDialogHand&) = delete;

  std::function<void(frmOtherParameters&)> on_dialog;

  void AnswerModal(QWidget& window) override {
    if (auto* dialog = qobject_cast<frmOtherParameters*>(&window); dialog && on_dialog) {
      window.show();
      QApplication::processEvents();
      on_dialog(*dialog);
      QApplication::processEvents();
    }
    scripted_.AnswerModal(window);
  }
  void ShownModeless(QWidget& window) override { scripted_.ShownModeless(window); }
  void Poll() override { scripted_.Poll(); }
  std::optional<std::string> AnswerFileDialog(const platform::FileDialogRequest& request) override {
    return scripted_.AnswerFileDialog(request);
  }

private:
  platform::ScriptedResponder& scripted_;
  platform::ModalResponder* previous_;
};

class OptionsWindowTest : public WindowTest {
protected:
  OptionsWindowTest() {
    folder_ =
        std::filesystem::temp_directory_path() / ("studies_options_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    EXPECT_TRUE(FillProgramFolder(folder_, TESSALY_INSTALL_FOLDER).empty());
    EXPECT_TRUE(CopyFileSet(folder_, kParameterSet, "para", true).failed.empty());
    EXPECT_TRUE(CopyFileSet(folder_, kExampleSet, kExampleSet, true, TESSALY_INSTALL_FOLDER)
                    .failed.empty());
    // No unit question, the change notice already seen.
    std::ofstream(folder_ / "Veltrane.ini", std::ios::binary) << "0\r\n\"\"\r\n0\r\n2\r\n";
    std::ofstream(folder_ / "RecentUpdates.tmp", std::ios::binary) << "062310a\r\n";
    Platform() = PlatformHooks();
    ServiceDialogs() = ServiceDialogHooks();
    platform::InstallPlatformHooks();
    InstallProgramWindows();
    main_ = MakeMainWindow(folder_);
    main_->show();
    QApplication::processEvents();
    data_ = folder_ / "Data";
    std::filesystem::create_directories(data_);
    hand_.emplace(*responder_);
  }
  ~OptionsWindowTest() override {
    hand_.reset();
    main_.reset();
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override {
    EXPECT_EQ(responder_->Pending(), 0u);
    responder_->Then({"MsgBox", "", {}, "No"}); // leave without saving
    main_->close();
    main_.reset();
    for (const std::string& problem : responder_->Problems())
      ADD_FAILURE() << problem;
    if (HasFailure())
      for (const platform::ShownWindow& shown : responder_->Shown()) {
        std::string texts;
        for (const auto& [name, text] : shown.texts)
          texts += "\n    " + name + ": " + text;
        ADD_FAILURE() << shown.window << texts;
      }
  }

  void Choose(const std::vector<QString>& captions) {
    QAction* entry = MainMenuEntry(*main_, captions);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    QApplication::processEvents();
  }
  // An example of the program folder under `name` in Data, opened through File > Open.
  // `then` answers what the opening shows after the file dialog.
  std::filesystem::path OpenExample(const char* example, const std::string& name,
                                    std::vector<platform::ScriptedAnswer> then = {}) {
    for (const char* scatterer : {"hangar.psc", "aircraft.psc", "powerline.wsc", "turbine.csc"})
      if (std::filesystem::exists(folder_ / "Examples" / scatterer) &&
          !std::filesystem::exists(data_ / scatterer))
        std::filesystem::copy_file(folder_ / "Examples" / scatterer, data_ / scatterer);
    const std::filesystem::path file = data_ / name;
    std::filesystem::copy_file(folder_ / "Examples" / example, file,
                               std::filesystem::copy_options::overwrite_existing);
    std::optional<std::vector<std::string>> lines = ReadTextLines(file);
    EXPECT_TRUE(lines);
    if (lines) {
      for (std::string& line : *lines)
        if (line == "SD  .")
          line = "SD  " + (data_ / "").string();
      EXPECT_EQ(WriteTextLines(file, *lines), "");
    }
    responder_->Then({"FileDialog", "", {{"FileName", file.string()}}, "OK"});
    for (platform::ScriptedAnswer& answer : then)
      responder_->Then(std::move(answer));
    Choose({"File", "Open"});
    return file;
  }
  // Parameters > Other Parameters and Options, answered by `answer`.
  void OtherParameters(platform::ScriptedAnswer answer) {
    responder_->Then(std::move(answer));
    Choose({"Parameters", "Other Parameters and Options"});
  }

  std::filesystem::path folder_, data_;
  std::unique_ptr<QMainWindow> main_;
  std::optional<OptionsDialogHand> hand_;
};

} // namespace tessaly::testing
