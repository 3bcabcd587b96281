// Helpers of Orvest's tests: scratch folders, whole-file reading and writing, fixtures,
// and a user locale with a decimal comma.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace orvest_test {

// A new empty folder under the system's temporary folder, removed with its contents.
class ScratchFolder {
public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder as the host passes it, with a trailing separator.
  std::string folder_argument() const { return path_.string() + "/"; }

private:
  std::filesystem::path path_;
};

std::string read_bytes(const std::filesystem::path& path);
void write_bytes(const std::filesystem::path& path, const std::string& bytes);

// A file of the testdata folder beside the tests (the tests run in their source folder).
std::filesystem::path testdata(const std::string& name);

// Copies testdata/<fixture> to <folder>/<name>.
void copy_fixture(const std::string& fixture, const std::filesystem::path& folder,
                  const std::string& name);

// The first item of a result file that reads as a number but is not finite ("NAN",
// "-INF", "nan"), if any. Items are separated by blanks, line ends, ';', '=' and '"'.
std::optional<std::string> first_non_finite_number(const std::string& text);

// Replaces every "{key}" in text by value.
std::string substitute(std::string text, const std::string& key, const std::string& value);

// Makes the environment name a user locale whose decimal separator is a comma (building
// one with localedef into a scratch folder when the system has none) until destroyed.
// available() is false when no such locale can be had.
class CommaLocaleEnvironment {
public:
  CommaLocaleEnvironment();
  ~CommaLocaleEnvironment();
  CommaLocaleEnvironment(const CommaLocaleEnvironment&) = delete;
  CommaLocaleEnvironment& operator=(const CommaLocaleEnvironment&) = delete;

  bool available() const { return available_; }

private:
  std::optional<std::string> saved_lc_all_;
  std::optional<std::string> saved_locpath_;
  std::optional<ScratchFolder> compiled_locales_;
  bool available_ = false;
};

} // namespace orvest_test
