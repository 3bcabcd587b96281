// libFuzzer target: one post-processing call. An input is the request (ILSPOST.TMP), then
// the line "--- field file ---" and the bytes of the field file run.FLD; "{folder}" in
// the request names the call's folder. Besides the sanitizers' findings it aborts when a
// call that reports success wrote a number that is not finite into the plot file, or
// when a plot name climbed out of the request's folder.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "line_scan.h"
#include "sarovan/navaid_exports.h"

namespace {

constexpr std::string_view FIELD_FILE_MARKER = "\n--- field file ---\n";

[[noreturn]] void finding(const char* what) {
  std::fprintf(stderr, "ils_post_fuzz: %s\n", what);
  std::abort();
}

// The call's folder inside a folder of its own, so that a file written beside it (a plot
// name that climbs out) is seen.
const std::filesystem::path& outer_folder();

void remove_outer_folder() {
  std::error_code ignored;
  std::filesystem::remove_all(outer_folder(), ignored);
}

// Removed when the fuzzer exits (registered after the path itself, so it runs while the
// path still exists).
const std::filesystem::path& outer_folder() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ils_post_fuzz_" + std::to_string(::getpid()));
  static const bool registered = (std::atexit(remove_outer_folder), true);
  (void)registered;
  return folder;
}

void write_bytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string read_all(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string with_folder(std::string text, const std::string& folder) {
  const std::string token = "{folder}";
  for (std::size_t at = text.find(token); at != std::string::npos;
       at = text.find(token, at + folder.size()))
    text.replace(at, token.size(), folder);
  return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path outer = outer_folder();
  const std::filesystem::path folder = outer / "call";
  std::filesystem::remove_all(outer);
  std::filesystem::create_directories(folder);

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t marker = input.find(FIELD_FILE_MARKER);
  const std::string dir = folder.string() + "/";
  write_bytes(folder / "ILSPOST.TMP", with_folder(std::string(input.substr(0, marker)), dir));
  if (marker != std::string_view::npos)
    write_bytes(folder / "run.FLD", input.substr(marker + FIELD_FILE_MARKER.size()));

  const int result = ILSPost(dir.c_str());

  // The plot file goes to the request's folder line; when that is the call's folder, a
  // file beside it came from a plot or field name that climbs out.
  const std::string_view first_line = input.substr(0, input.find_first_of("\r\n"));
  if (first_line == "{folder}")
    for (const auto& entry : std::filesystem::directory_iterator(outer))
      if (entry.path() != folder)
        finding("the call wrote a file outside its folder");
  if (result == ILS_POST_DONE) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name.size() > 4 && name.substr(name.size() - 4) == ".PTS" &&
          !lanvik::first_non_finite_number(read_all(entry.path())).empty())
        finding("a successful call wrote a number that is not finite into the plot file");
    }
  }
  return 0;
}
