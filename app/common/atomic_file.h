// Writing a whole file so that the old one survives any failure on the way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// True for an existing file that the user marked read-only: the write bit of the class the
// user falls in (owner, group, others) is clear. The superuser, who may write anything,
// still sees such a file as read-only, as the file's home platform shows it. False for a
// missing file.
bool IsReadOnlyFile(const std::filesystem::path& path);

// Writes bytes to a temporary file beside path and renames it over path once it is complete
// and flushed. A file the user marked read-only is not replaced (a rename would ignore its
// mode); a file that is replaced keeps its permissions. On failure path is untouched, the
// temporary file is removed and errorText names the file and gives the system's reason;
// the result is then false.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& errorText);
bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                         std::string& errorText);

// The same through a temporary file of the caller's naming (a file format may name it).
bool WriteFileThrough(const std::filesystem::path& path, const std::filesystem::path& temporary,
                      std::string_view bytes, std::string& errorText);

// Gives the complete file `temporary` the name `path` in one step, with the rules of
// WriteFileAtomically; on failure `temporary` is removed and errorText says why.
bool ReplaceFileWith(const std::filesystem::path& path, const std::filesystem::path& temporary,
                     std::string& errorText);

// Copies the file `from` over `path` with the rules of WriteFileAtomically, so that a copy
// cut short never leaves half a file; a source that cannot be read fails with
// `cannot read "<from>": <the system's reason>`.
bool CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& path,
                        std::string& errorText);

// Whether files can be made in `folder`, which is created when missing: empty when they can,
// else `cannot write in "<folder>": <the system's reason>`. A file is made and removed to
// learn it, since a folder's mode does not tell (the superuser, a read-only mount).
std::string FolderWriteRefusal(const std::filesystem::path& folder);

// The texts of the two failures above, for a writer that streams a file line by line
// rather than replacing it whole: `cannot replace "<path>": the file is read-only` and
// `cannot write "<path>": <the system's reason for errno value system_error>`.
std::string ReadOnlyFileRefusal(const std::filesystem::path& path);
std::string WriteFailureText(const std::filesystem::path& path, int system_error);

} // namespace tessaly
