// The array editor's window tests share one fixture: a fresh program folder with the
// installed "Normal" array set, a main window, and helpers to open the editor and read its
// grids and boxes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QLineEdit>
#include <gtest/gtest.h>

#include "common/number_text.h"
#include "common/text_lines.h"
#include "navaid/array_file_access.h"
#include "navaid/frmLocArrayEdit.h"
#include "navaid/navaid_test_support.h"
#include "panel/panel_window.h"
#include "platform/flex_grid.h"
#include "services/interface_slot_test_support.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"

namespace tessaly::testing {

namespace fs = std::filesystem;

constexpr uint8_t kLocalizer = 0;
constexpr uint8_t kGlideSlope = 1;

class ArrayEditorTest : public testing::WindowTest {
protected:
  // The editor rebuilds the panel's catalogues when it closes.
  testing::SlotInstall<PanelLink> panel_slot_{ThePanel, MainWindowPanel()};
  ArrayEditorTest() : folder_(testing::FreshProgramFolder("array_editor")) {
    InstallSet("Normal");
    main_ = testing::MakeMainWindow(folder_);
    shared().strAppPath = folder_.string();
    shared().udtScenario.NavaidFrequencyMHz = 110.1f;
  }
  ~ArrayEditorTest() override {
    editor_.reset();
    main_.reset();
    for (const std::string& problem : responder_->Problems())
      ADD_FAILURE() << problem;
    EXPECT_EQ(responder_->Pending(), 0u);
    fs::remove_all(folder_);
  }

  void InstallSet(const std::string& set) {
    for (const auto& entry : fs::directory_iterator(fs::path("../resources/para") / set))
      fs::copy_file(entry.path(), Para() / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
  }
  fs::path Para() const { return folder_ / "para"; }

  frmLocArrayEdit& Open(uint8_t navaid, const std::string& name, uint8_t dist_units = 0) {
    shared().udtScenario.NavaidType = navaid;
    shared().udtRunSettings.bytDistUnits = dist_units;
    editor_ = std::make_unique<frmLocArrayEdit>(name);
    return *editor_;
  }
  std::string Cell(int grid, int row, int col) const {
    return editor_->grdArray[static_cast<std::size_t>(grid)]->TextMatrix(row, col);
  }
  std::vector<std::string> Rows(int grid, int first_col, int last_col) const {
    std::vector<std::string> rows;
    for (int row = 1; !Cell(grid, row, 1).empty(); ++row) {
      std::string text = Cell(grid, row, first_col);
      for (int col = first_col + 1; col <= last_col; ++col) {
        text.push_back(' ');
        text.append(Cell(grid, row, col));
      }
      rows.push_back(text);
    }
    return rows;
  }
  std::string Box(int index) const {
    return editor_->txtInData[static_cast<std::size_t>(index)]->text().toStdString();
  }
  void AnswerFile(const fs::path& path) {
    responder_->Then({"FileDialog", "", {{"FileName", path.string()}}, "Save"});
  }
  // Loads a fixture copied into para as `name` and saves it under the File name it shows;
  // the lines written.
  std::vector<std::string> LoadAndSave(const std::string& fixture, const std::string& name) {
    fs::copy_file(fs::path("testdata") / fixture, Para() / name);
    AnswerFile(Para() / name);
    editor_->cmdLoad_Click();
    EXPECT_TRUE(editor_->WriteArrayFile(1));
    return ReadTextLines(Para() / (Box(0) + ".ldu")).value_or(std::vector<std::string>{});
  }
  void AnswerSaveQuestion(bool yes) {
    responder_->Then({"frmMessage", "", {}, yes ? "cmdOK" : "cmdCancel"});
  }
  // Positions of the filled rows, X, Y, Z as numbers.
  std::vector<double> Positions(int grid) const {
    std::vector<double> values;
    for (int row = 1; !Cell(grid, row, 1).empty(); ++row)
      for (int col = 3; col <= 5; ++col)
        values.push_back(ReadLocaleNumber(Cell(grid, row, col)));
    return values;
  }
  // Back to the first unit within the rounding of the three decimals shown.
  static void ExpectWithinRounding(const std::vector<double>& got,
                                   const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(got[i], want[i], 0.0011) << i;
  }
  std::string Bytes(const fs::path& path) const { return ReadWholeFile(path).value_or("<none>"); }

  fs::path folder_;
  std::unique_ptr<QMainWindow> main_;
  std::unique_ptr<frmLocArrayEdit> editor_;
};

} // namespace tessaly::testing
