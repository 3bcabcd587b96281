// Save Iterative and the iterative run through the program's real main window, from a
// fresh program folder: the set's files as a user finds them on disk.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <gtest/gtest.h>

#include "common/platform_hooks.h"
#include "common/service_dialogs.h"
#include "common/text_lines.h"
#include "panel/panel_boxes.h"
#include "panel/panel_controls_test_support.h"
#include "platform/message_box.h"
#include "services/main_frame.h"
#include "services/window_test_support.h"
#include "shell/first_run.h"
#include "shell/main_window_test_support.h"
#include "shell/program_windows.h"
#include "studies/options_window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// The names of the other dialogs on the screen each time a window of the name is shown.
class WindowsShownWith : public QObject {
public:
  explicit WindowsShownWith(const char* name) : name_(name) { qApp->installEventFilter(this); }
  ~WindowsShownWith() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->objectName() == name_)
      for (QWidget* top : QApplication::topLevelWidgets())
        if (top != watched && top->isVisible() && qobject_cast<QDialog*>(top) != nullptr)
          others.push_back(top->objectName().toStdString());
    return false;
  }
  std::vector<std::string> others;

private:
  QString name_;
};

// The options tests' fresh program folder and main window, with the set's own steps.
class IterationSetWindowTest : public testing::OptionsWindowTest {
protected:
  void Type(Box box, const QString& text) {
    QLineEdit* field = testing::PanelBox(*main_, static_cast<int>(box));
    field->setFocus();
    field->selectAll();
    testing::TypeText(field, text);
    testing::PanelBox(*main_, static_cast<int>(box) + 1)->setFocus();
  }
  // The hangar example under the study's name, opened through File > Open.
  void OpenHangarStudy() { OpenExample("localizer_hangar.dat", "RUNWAY09.dat"); }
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
};

TEST_F(IterationSetWindowTest, SaveIterativeWritesTheCasesAndTheRunLoopRunsThem) {
  OpenHangarStudy();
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

  // Save Iterative said what it wrote.
  bool summary = false;
  for (const platform::ShownWindow& shown : responder_->Shown())
    for (const auto& [control, text] : shown.texts)
      summary =
          summary || (shown.window == "WrittenSet" &&
                      text.find("2 case files, RUNWAY_1.dat to RUNWAY_2.dat") != std::string::npos);
  EXPECT_TRUE(summary);

  // A second study in the folder gets the same eight-character case names: the user is
  // asked before the first study's cases are replaced, and No keeps them.
  const std::optional<std::string> first_case = ReadWholeFile(data_ / "RUNWAY_1.dat");
  responder_->Then({"FileDialog", "Save", {{"FileName", (data_ / "RUNWAY0B.dat").string()}}, "OK"});
  responder_->Then({"MsgBox", "", {}, "No"});
  // The progress box does not stand empty on the screen beside the question.
  WindowsShownWith behind("MsgBox");
  Choose({"File", "Save Iterative"});
  EXPECT_EQ(responder_->Pending(), 0u);
  EXPECT_EQ(std::ranges::count(behind.others, "frmMessage"), 0);
  // No keeps the title and the scenario it had: nothing is written under the new name.
  EXPECT_EQ(TheMainFrame().ScenarioPathShown().toStdString(), (data_ / "RUNWAY09.dat").string());
  EXPECT_EQ(shared().strCurrentDatFile, (data_ / "RUNWAY09.dat").string());
  EXPECT_FALSE(fs::exists(data_ / "RUNWAY0B.dat"));
  bool asked = false;
  for (const auto& [control, text] : responder_->Shown().back().texts)
    asked = asked || text.find("belong to the study list RUNWAY09.itl") != std::string::npos;
  EXPECT_TRUE(asked);
  EXPECT_EQ(ReadWholeFile(data_ / "RUNWAY_1.dat"), first_case);
  EXPECT_FALSE(fs::exists(data_ / "RUNWAY0B.itl"));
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
