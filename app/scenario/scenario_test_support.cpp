#include "scenario/scenario_test_support.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace tessaly::scenario_test {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

fs::path Testdata(const std::string& name) { return fs::path("testdata") / name; }

ProgramFolder::ProgramFolder() {
  static std::atomic<int> counter{0};
  path_ = fs::path(::testing::TempDir()) /
          ("scenario_program_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
  fs::remove_all(path_);
  fs::create_directories(path_ / "scratch");
  fs::create_directories(path_ / "para");
}

ProgramFolder::~ProgramFolder() {
  std::error_code error;
  fs::remove_all(path_, error);
}

void ProgramFolder::PutFlightFile(const std::string& fixture) const {
  fs::copy_file(Testdata(fixture), path_ / "scratch" / "VORFlight.tmp",
                fs::copy_options::overwrite_existing);
}

void ProgramFolder::PutParaFile(const std::string& fixture) const {
  fs::copy_file(Testdata(fixture), path_ / "para" / fixture, fs::copy_options::overwrite_existing);
}

::testing::AssertionResult MatchesFixture(const std::string& bytes, const std::string& fixture) {
  if (bytes == ReadBytes(Testdata(fixture)))
    return ::testing::AssertionSuccess();
  const fs::path actual = fs::path(::testing::TempDir()) / (fixture + ".actual");
  WriteBytes(actual, bytes);
  return ::testing::AssertionFailure()
         << "differs from testdata/" << fixture << "; written to " << actual;
}

} // namespace tessaly::scenario_test
