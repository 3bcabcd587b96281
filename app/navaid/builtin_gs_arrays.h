// The three standard glide-slope arrays as the program delivers them: null reference,
// sideband reference and capture effect. Their numbers follow the user's decimal
// separator, since every array reader takes numbers in the locale's form.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

constexpr int kBuiltInGsArrayCount = 3;

// "NULL_REF.GDU", "SB_REF.GDU", "CAPT_EFF.GDU" for 0, 1, 2; empty for any other index.
std::string BuiltInGsFileName(int index);

// The lines of built-in array `index` (0 to 2) with `decimal_separator` in its numbers;
// the comment line's file name keeps its dot.
std::vector<std::string> BuiltInGsLines(int index, std::string_view decimal_separator);

// Writes built-in array `index` into `para_folder` over the file of that name in any letter
// case, clearing its read-only state first. Returns the path written, or an empty path
// with `error` saying why.
std::filesystem::path WriteBuiltInGsFile(const std::filesystem::path& para_folder, int index,
                                         std::string& error);

// Writes `para/NULL_REF_DEFAULT.txt`, `CAPT_EFF_DEFAULT.txt` and `SB_REF_DEFAULT.txt`
// under `program_folder`, each only when no file of that name exists in any letter case.
// Returns the reasons of the writes that failed, empty when all went well.
std::vector<std::string> WriteDefaultGSArrayFiles(const std::filesystem::path& program_folder);

} // namespace tessaly
