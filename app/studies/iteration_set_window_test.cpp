// Save Iterative and the iterative run through the program's real main window, from a
// fresh program folder: the set's files as a user finds them on disk.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <gtest/gtest.h>

#include "common/platform_hooks.h"
#include "common/service_dialogs.h"
#include "common/text_lines.h"
#include "panel/panel_boxes.h"
#include "panel/panel_controls_test_support.h"
#include "platform/message_box.h"
#include "services/window_test_support.h"
#include "shell/first_run.h"
#include "shell/main_window_test_support.h"
#include "shell/program_windows.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

class IterationSetWindowTest : public testing::WindowTest {
protected:
  IterationSetWindowTest() {
    folder_ = fs::temp_directory_path() / ("studies_window_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    // The installed sets reach the new program folder as on a first start.
    EXPECT_TRUE(FillProgramFolder(folder_, TESSALY_INSTALL_FOLDER).empty());
    EXPECT_TRUE(CopyFileSet(folder_, kParameterSet, "para", true).failed.empty());
    EXPECT_TRUE(CopyFileSet(folder_, kExampleSet, kExampleSet, true).failed.empty());
    // No unit question, the change notice already seen.
    std::ofstream(folder_ / "Veltrane.ini", std::ios::binary) << "0\r\n\"\"\r\n0\r\n2\r\n";
    std::ofstream(folder_ / "RecentUpdates.tmp", std::ios::binary) << "062310a\r\n";
    Platform() = PlatformHooks();
    ServiceDialogs() = ServiceDialogHooks();
    platform::InstallPlatformHooks();
    InstallProgramWindows();
    main_ = testing::MakeMainWindow(folder_);
    main_->show();
    QApplication::processEvents();
    data_ = folder_ / "Data";
    fs::create_directories(data_);
  }
  ~IterationSetWindowTest() override {
    main_.reset();
    fs::remove_all(folder_);
  }
  void TearDown() override {
    EXPECT_EQ(responder_->Pending(), 0u);
    // The user leaves without saving what the study changed.
    responder_->Then({"MsgBox", "", {}, "No"});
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
    QAction* entry = testing::MainMenuEntry(*main_, captions);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    QApplication::processEvents();
  }
  void Type(Box box, const QString& text) {
    QLineEdit* field = testing::PanelBox(*main_, static_cast<int>(box));
    field->setFocus();
    field->selectAll();
    testing::TypeText(field, text);
    testing::PanelBox(*main_, static_cast<int>(box) + 1)->setFocus();
  }
  // The hangar example under the study's name, opened through File > Open.
  void OpenExample() {
    for (const char* name : {"localizer_hangar.dat", "hangar.psc", "aircraft.psc"})
      fs::copy_file(folder_ / "Examples" / name,
                    data_ / (name == std::string("localizer_hangar.dat") ? "RUNWAY09.dat" : name));
    std::optional<std::vector<std::string>> lines = ReadTextLines(data_ / "RUNWAY09.dat");
    ASSERT_TRUE(lines);
    for (std::string& line : *lines)
      if (line == "SD  .")
        line = "SD  " + (data_ / "").string();
    ASSERT_EQ(WriteTextLines(data_ / "RUNWAY09.dat", *lines), "");
    responder_->Then({"FileDialog", "", {{"FileName", (data_ / "RUNWAY09.dat").string()}}, "OK"});
    Choose({"File", "Open"});
  }
  void SaveIterativeAs(const fs::path& file) {
    responder_->Then({"FileDialog", "Save", {{"FileName", file.string()}}, "OK"});
    if (fs::exists(file))
      responder_->Then({"MsgBox", "", {}, "Yes"}); // "File Exists! Overwrite?"
    Choose({"File", "Save Iterative"});
  }
  std::string Fixture(const char* name) const {
    std::string bytes =
        ReadWholeFile(fs::path(STUDIES_TESTDATA) / name).value_or("<missing fixture>");
    for (std::size_t at = bytes.find("@DATA@"); at != std::string::npos; at = bytes.find("@DATA@"))
      bytes.replace(at, 6, data_.string());
    return bytes;
  }

  fs::path folder_, data_;
  std::unique_ptr<QMainWindow> main_;
};

TEST_F(IterationSetWindowTest, SaveIterativeWritesTheCasesAndTheRunLoopRunsThem) {
  OpenExample();
  // The study's list runs each case by batch lines: ".BAT for use with Lanvik" in the options.
  responder_->Then({"frmOtherParameters", "", {{"optItOutput(1)", "1"}}, "cmdOK"});
  Choose({"Parameters", "Other Parameters and Options"});
  testing::IterateBox(*main_, 0)->click();
  Type(Box::IterateXStart, "0");
  Type(Box::IterateXStop, "10");
  Type(Box::IterateXIncrement, "10");
  SaveIterativeAs(data_ / "RUNWAY09.dat");
  EXPECT_EQ(ReadWholeFile(data_ / "RUNWAY09.itl"), Fixture("hangar_batch.itl"));
  for (const char* name : {"RUNWAY_1.dat", "RUNWAY_2.dat"}) {
    SCOPED_TRACE(name);
    const std::optional<std::vector<std::string>> lines = ReadTextLines(data_ / name);
    ASSERT_TRUE(lines.has_value());
    ASSERT_FALSE(lines->empty());
    EXPECT_EQ(lines->front(), "SY  System Parameters");
  }
  EXPECT_FALSE(fs::exists(data_ / "RUNWAY_3.dat"));
  // The case moves the scatterers by its change: the two case files differ.
  EXPECT_NE(ReadWholeFile(data_ / "RUNWAY_1.dat"), ReadWholeFile(data_ / "RUNWAY_2.dat"));

  // Run > Iterative Analysis > Iterate / Run Full writes the set again and runs each case
  // once: the post-processing lines are no cases.
  Choose({"Run", "Iterative Analysis", "Iterate / Run Full"});
  EXPECT_EQ(shared().udtIterSettings.bytErrorFlag, 0);
  EXPECT_TRUE(fs::exists(data_ / "RUNWAY_1.PTS"));
  EXPECT_TRUE(fs::exists(data_ / "RUNWAY_2.PTS"));
  EXPECT_EQ(ReadWholeFile(data_ / "RUNWAY09.itl"), Fixture("hangar_batch.itl"));
  EXPECT_EQ(shared().strCurrentDatFile, (data_ / "RUNWAY09.dat").string());
}

TEST_F(IterationSetWindowTest, ARefusedSetKeepsTheListOnDisk) {
  const std::string old_list = "\"x\"\r\nFilename\r\n\"x_1.dat\"\r\n";
  std::ofstream(data_ / "EMPTY.itl", std::ios::binary) << old_list;
  Choose({"File", "New", "Localizer"});
  QApplication::processEvents();
  // Groups of the marked rows, as the Scatterer Iteration dialog stores them, over a
  // table without a scatterer.
  shared().udtIterSettings.intItOptions = 1024 | 15;
  shared().udtIterSettings.intScatRefBits = 1;
  shared().udtIterSettings.bytScatGroupSize = 4;
  responder_->Then({"FileDialog", "Save", {{"FileName", (data_ / "EMPTY.dat").string()}}, "OK"});
  responder_->Then({"MsgBox", "", {}, "OK"});
  Choose({"File", "Save Iterative"});
  ASSERT_FALSE(responder_->Shown().empty());
  const platform::ShownWindow& refusal = responder_->Shown().back();
  EXPECT_EQ(refusal.window, "MsgBox");
  bool named = false;
  for (const auto& [control, text] : refusal.texts)
    named = named || text == "Not enough scatterers for groups of 1!";
  EXPECT_TRUE(named);
  EXPECT_EQ(ReadWholeFile(data_ / "EMPTY.itl"), old_list);
  EXPECT_FALSE(fs::exists(data_ / "EMPTY_1.dat"));
}

} // namespace
} // namespace tessaly
