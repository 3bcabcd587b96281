/*
 * Reads and writes whole files byte for byte and compares a result with its expected file.
 */
#include "scenario/scenario_test_support.h"

#include <fstream>
#include <iterator>

#include "scenario/testdata_path_test_support.h"

namespace tessaly::scenario_test {

namespace fs = std::filesystem;

// Binary mode keeps CR LF as it stands; a file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the file is complete on return.
  std::ofstream(path, std::ios::binary) << bytes;
}

fs::path Testdata(const std::string& name) { return testing::FixturePath(name); }

::testing::AssertionResult MatchesFixture(const std::string& bytes, const std::string& fixture) {
  if (bytes == ReadBytes(Testdata(fixture)))
    return ::testing::AssertionSuccess();
  const fs::path actual = fs::path(::testing::TempDir()) / (fixture + ".actual");
  WriteBytes(actual, bytes);
  return ::testing::AssertionFailure()
         << "differs from testdata/" << fixture << "; written to " << actual;
}

} // namespace tessaly::scenario_test
