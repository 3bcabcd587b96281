// Helpers of the library's tests: a scratch folder per test, small text files, and a run
// of the library from start to its final state.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "run_context.h"

namespace lanvik::test {

// A fresh folder under the system's temporary folder, removed with its contents.
class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // The folder as the host passes it: with a trailing separator.
  std::string with_separator() const { return path_.string() + "/"; }

private:
  std::filesystem::path path_;
};

void write_file(const std::filesystem::path& path, std::string_view bytes);
std::string read_file(const std::filesystem::path& path);
// A fixture from the testdata folder beside the tests.
std::string read_fixture(const std::string& name);
// LF line ends turned into CR LF, to compare with what the library writes.
std::string crlf(std::string_view text);
// The text with every "{folder}" replaced by `folder` (fixtures that name files of a run).
std::string with_folder(std::string text, const std::string& folder);

struct RunOutcome {
  int start_result = -1;
  int state = -1;
  int percent = -1;
  std::string listing; // the run listing with its CR LF line ends
};

// Writes `input` as <folder>/<name>.dat, runs it with <folder> as input and output
// folder on a controller of its own, waits for the worker and collects the outcome.
RunOutcome run_input(const TempFolder& folder, const std::string& name, std::string_view input,
                     const RunOptions& options = {});

// Runs `input` as <folder>/case.dat with every "{folder}" in it replaced by the folder,
// after writing `profile`, when not empty, as <folder>/profile.flt.
RunOutcome run_case(const TempFolder& folder, const std::string& input,
                    const std::string& profile = "");

} // namespace lanvik::test
