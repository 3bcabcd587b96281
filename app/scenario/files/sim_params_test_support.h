// Test support of the scenario readers and the request writer: a scratch folder per test,
// scenario texts written with CR LF, the post_ fixtures, and the messages shown.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/platform_hooks.h"
#include "common/shared_state.h"
#include "common/text_lines.h"
#include "scenario/postprocess/sbo_adjustment.h"
#include "scenario/files/sim_params_file.h"
#include "scenario/testdata_path_test_support.h"

namespace tessaly::scenario_test {

using testing::FixturePath;

inline std::string FixtureText(const std::string& name) {
  return ReadWholeFile(FixturePath(name)).value_or("");
}

inline ScenarioFileCursor CursorOf(std::vector<std::string> lines) {
  return ScenarioFileCursor(std::move(lines));
}

// Every test gets fresh records in feet, a point locale, a scratch folder, and records of
// the message boxes and "Error!" dialogs shown.
class ScenarioTest : public ::testing::Test {
protected:
  ScenarioTest() : locale_(ScopedNumericLocale::Point()) {
    std::random_device seed;
    folder_ = std::filesystem::temp_directory_path() /
              ("scenario_post_" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(folder_);
    state_.strAppPath = folder_.string();
    state_.udtScenario.LengthUnitFactor = 1;
    state_.udtRunSettings.dblFeetPerUnit = 1;
    Platform().ShowMessageBox = [this](const std::string& text, const std::string&,
                                       MessageBoxIcon) { boxes_.push_back(text); };
    ArrayNumericsDialogs().ShowError = [this](const std::string& text, ErrorDialogRepeat) {
      errors_.push_back(text);
    };
    ArrayNumericsDialogs().ValidationLoaded = nullptr;
  }
  ~ScenarioTest() override {
    Platform().ShowMessageBox = nullptr;
    ArrayNumericsDialogs() = {};
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Writes the lines with CR LF ends into the scratch folder.
  std::string WriteScenario(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
      text += line + "\r\n";
    const std::filesystem::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  ScopedNumericLocale locale_;
  std::filesystem::path folder_;
  SharedState state_;
  std::vector<std::string> boxes_;
  std::vector<std::string> errors_;
};

} // namespace tessaly::scenario_test
