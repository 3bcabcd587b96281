// Scenarios and program folders for the scenario writer's tests: a temporary program
// folder whose para folder is one of the parameter sets in testdata, and the records of a
// default localizer and glide slope.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/platform_hooks.h"

#include "common/shared_state.h"
#include "scenario/files/dat_writer.h"
#include "scenario/testdata_path_test_support.h"

namespace tessaly::testing {

// A new program folder, removed with its contents.
class ProgramFolder {
public:
  // `parameter_set` is a folder of testdata copied as para ("ils_para").
  explicit ProgramFolder(const std::string& parameter_set = "ils_para");
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // testdata/<fixture> as scratch/VORFlight.tmp, the scratch folder made first.
  void PutFlightFile(const std::string& fixture) const;
  // testdata/<fixture> as para/<fixture>.
  void PutParaFile(const std::string& fixture) const;

private:
  std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& path);

// The bytes of the scenario file a failed save must leave as they are.
inline constexpr const char* kOldScenario = "old scenario\r\n";
// Puts an old scenario file "site.dat" into `folder` and returns its path.
std::filesystem::path WriteOldScenario(const ProgramFolder& folder);
std::string ReadFixture(const std::string& name);

// A two-frequency localizer on the test array LOC_CE with the LPD element, flown on an
// orbit, in feet.
SharedState LocalizerScenario();
// A glide slope on `array` at X -1000 ft, Y 400 ft with the catalogue element `element_code`
// (1 DIPOLE, 2 GRN-27, 3 GS19, 4 GS37), flown on an approach, in feet.
SharedState GlideSlopeScenario(const std::string& array, uint8_t element_code);

// Records the message boxes shown while it lives instead of showing them.
class MessageBoxRecorder {
public:
  struct Shown {
    std::string text;
    MessageBoxIcon icon;
  };
  MessageBoxRecorder();
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;
  std::vector<std::string> Texts() const;
  std::vector<Shown> shown;

private:
  std::function<void(const std::string&, const std::string&, MessageBoxIcon)> saved_;
};

// A test of saving: point numbers, and the message boxes recorded.
class SaveTest : public ::testing::Test {
protected:
  MessageBoxRecorder boxes;
  ScopedNumericLocale locale{ScopedNumericLocale::Point()};
};

// A writer input over `shared` for the panel's array `array`.
struct WriterBench {
  WriterBench(SharedState& shared, const ProgramFolder& folder, std::string array);
  ClearancePanelTexts panel{"2.20", "-18.00", "/scat"};
  DatWriterInput input;
};

} // namespace tessaly::testing
