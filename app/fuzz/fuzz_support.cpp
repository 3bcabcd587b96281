/*
 * Gives the fuzz targets their scratch folders, raw file access and the one way they report a
 * failure. A target asks for its folder by name, writes the input bytes there and hands the path
 * to the reader under test. A failed write is itself reported as a finding, which ends the
 * process.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

namespace tessaly::fuzzing {
namespace {

std::map<std::string, std::filesystem::path>& Folders() {
  static std::map<std::string, std::filesystem::path> folders;
  return folders;
}

void RemoveFolders() {
  std::error_code ignored;
  for (const auto& [name, folder] : Folders())
    std::filesystem::remove_all(folder, ignored);
}

} // namespace

const std::filesystem::path& WorkFolder(const std::string& name) {
  static const bool registered = (std::atexit(RemoveFolders), true);
  (void)registered;
  // Only the first call for a name empties and creates the folder; later inputs find the files
  // earlier ones left. "cas_header" in process 4711 gives cas_header_fuzz_4711, so parallel runs
  // stay apart.
  auto [at, made] = Folders().try_emplace(name);
  if (made) {
    at->second =
        std::filesystem::temp_directory_path() / (name + "_fuzz_" + std::to_string(::getpid()));
    std::error_code ignored;
    std::filesystem::remove_all(at->second, ignored);
    std::filesystem::create_directories(at->second);
  }
  return at->second;
}

std::string ReadBytes(const std::filesystem::path& path) {
  // A file that cannot be opened reads as empty text.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream in a failed state, so this catches it too.
  if (!out)
    Finding("fuzz", "the work folder cannot be written", path.string());
}

std::string AsText(const std::uint8_t* data, std::size_t size) {
  // The explicit size keeps zero bytes inside the input.
  return std::string(reinterpret_cast<const char*>(data), size);
}

std::string JoinedCrLf(const std::vector<std::string>& lines) {
  std::string text;
  // The last line gets an ending too; no lines give empty text.
  for (const std::string& line : lines)
    text += line + "\r\n";
  return text;
}

void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::create_directories(to);
  // Files found only in the target folder stay.
  std::filesystem::copy(from, to,
                        std::filesystem::copy_options::recursive |
                            std::filesystem::copy_options::overwrite_existing);
}

void Finding(const std::string& target, const std::string& what, const std::string& detail) {
  std::fprintf(stderr, "%s_fuzz: %s\n", target.c_str(), what.c_str());
  // Written by length, since the detail may hold zero bytes.
  std::fwrite(detail.data(), 1, detail.size(), stderr);
  std::fputc('\n', stderr);
  // Callers rely on this not returning: they dereference results right after a failed check.
  std::abort();
}

} // namespace tessaly::fuzzing
