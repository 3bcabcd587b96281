/*
 * Runs real commands through RunAndWait and checks what reaches them and what comes back; the
 * relative testdata paths need the folder that holds testdata as the current one.
 */
#include "platform/process_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(RunAndWait, ArgumentsArriveExactlyAsGivenAndTheExitCodeComesBack) {
  const fs::path out = fs::path(::testing::TempDir()) / "run_and_wait_arguments.txt";
  fs::remove(out);
  // Apart from "plain", a shell parsing these would split, expand, unquote or drop them.
  const std::vector<std::string> arguments = {
      "plain", "two words", "\"double quoted\"",          "it's", "$HOME; echo $(id) | cat > x",
      "*",     "",          "C:\\Program Files\\lfcu.exe"};
  std::vector<std::string> command = {"testdata/echo_arguments.sh", out.string()};
  command.insert(command.end(), arguments.begin(), arguments.end());

  EXPECT_EQ(RunAndWait("/bin/sh", command), 7);

  std::ifstream in(out, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string expected;
  for (const std::string& argument : arguments)
    expected += argument + "\n";
  EXPECT_EQ(written, expected);
  // The redirection in the fifth argument would have created this file if a shell had read it.
  EXPECT_FALSE(fs::exists("x"));
}

TEST(RunAndWait, ReportsExitCodesSignalsAndProgramsThatCannotStart) {
  EXPECT_EQ(RunAndWait("true", {}), 0); // found on PATH
  EXPECT_EQ(RunAndWait("/bin/sh", {"-c", "exit 3"}), 3);
  // The shell kills itself with SIGTERM, number 15, so the result is 143 and not an exit code.
  EXPECT_EQ(RunAndWait("/bin/sh", {"-c", "kill -TERM $$"}), 128 + 15);
  EXPECT_EQ(RunAndWait("/nonexistent/lfcu", {"a"}), -1);
  EXPECT_EQ(RunAndWait("no-such-program-on-path-xyz", {}), -1);
  EXPECT_EQ(RunAndWait("", {}), -1);
  EXPECT_EQ(RunAndWait("testdata", {}), -1); // a folder is no program
}

} // namespace
} // namespace platform
