// What the main program's fuzz targets share: a work folder per fuzzer process, whole-file
// reads and writes, and the abort that reports a finding with the text that shows it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::fuzzing {

// A fresh folder under the temporary folder, removed when the fuzzer exits. `name` tells
// the targets' folders apart.
const std::filesystem::path& WorkFolder(const std::string& name);

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);
std::string AsText(const std::uint8_t* data, std::size_t size);
// The lines as a file holds them, each ended by CR LF.
std::string JoinedCrLf(const std::vector<std::string>& lines);

// Copies `from` with its subfolders into `to` (made first).
void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to);

// Prints the finding with `detail` and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Finding(const std::string& target, const std::string& what,
                          const std::string& detail = {});

} // namespace tessaly::fuzzing
