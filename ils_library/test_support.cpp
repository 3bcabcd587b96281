/*
 * Gives each test its own folder and carries an input text through a whole run: the text is
 * written as a .dat file, a controller runs it, and the listing is read back from the scratch
 * subfolder. Files are read and written as raw bytes, so comparisons see the exact line ends.
 */
#include "test_support.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "run_control.h"

namespace lanvik::test {

TempFolder::TempFolder() {
  // The process id separates test programs running at the same time, the counter the folders
  // within one of them.
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("lanvik_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  // A process id can come round again, so an earlier process may have left a folder of this name.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void write_file(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives an empty string, not an error.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string read_fixture(const std::string& name) {
  return read_file(std::filesystem::path("testdata") / name);
}

// Expects bare LF ends: a CR LF in the text would become CR CR LF.
std::string crlf(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n')
      out += '\r';
    out += c;
  }
  return out;
}

// The search goes on behind the inserted path, so a path that itself held "{folder}" could not
// cause an endless loop. The 8 is the length of that mark.
std::string with_folder(std::string text, const std::string& folder) {
  for (std::size_t at = text.find("{folder}"); at != std::string::npos;
       at = text.find("{folder}", at + folder.size()))
    text.replace(at, 8, folder);
  return text;
}

RunOutcome run_input(const TempFolder& folder, const std::string& name, std::string_view input,
                     const RunOptions& options) {
  write_file(folder.path() / (name + ".dat"), input);
  RunController controller;
  controller.set_options(options);
  RunOutcome outcome;
  const std::string dir = folder.with_separator();
  outcome.start_result = controller.start(name.c_str(), dir.c_str(), dir.c_str());
  // The state, the percentage and the listing are final only once the worker has ended.
  controller.wait();
  outcome.state = controller.get_progress(&outcome.percent);
  outcome.listing = read_file(folder.path() / "scratch" / (name + ".out"));
  return outcome;
}

RunOutcome run_case(const TempFolder& folder, const std::string& input,
                    const std::string& profile) {
  if (!profile.empty())
    write_file(folder.path() / "profile.flt", profile);
  return run_input(folder, "case", with_folder(input, folder.path().string()));
}

} // namespace lanvik::test
