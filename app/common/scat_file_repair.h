// Repair of scatterer files whose CR LF line ends were turned into bare LFs on the way
// (mail clients do this). The program's own readers take CR as the line end, so such a
// file reads as one long line; the repair writes the CR LF ends back and keeps the old
// bytes in a backup beside it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tessaly {

// True when the file's first line, read up to the first CR, holds a LF.
bool HasDamagedLineEnds(const std::string& bytes);

// The bytes with every LF that follows no CR turned into CR LF, ending in CR LF.
std::string RepairedLineEnds(const std::string& bytes);

// Asks through the message dialog (question_first_line, then "by an email client. It might
// be fixable" and "Attempt to fix file?") whether to repair the damaged file at path. On "Y"
// the old bytes go to backup (an older backup is replaced) and the file is rewritten with
// CR LF line ends, replaced only once complete; the result is the repaired bytes. Any other
// answer gives nothing; so does a failing backup or write, after saying why (file_kind names
// the file in that message) and leaving the file as it was.
std::optional<std::string> OfferLineEndRepair(const std::filesystem::path& path,
                                              const std::string& bytes,
                                              const std::filesystem::path& backup,
                                              const std::string& question_first_line,
                                              const std::string& file_kind);

// Offers the repair through the message dialog when the file's line ends are damaged. On
// the answer "Y" the old bytes go to <folder>/<base name>.bak (an older backup is
// replaced) and the file is rewritten with CR LF line ends; the file is only replaced once
// the new bytes are complete. Any other answer, or a file that reads fine, changes
// nothing. A failing backup or write leaves the file as it was and says why.
void RepairScatFile(const std::filesystem::path& path);

} // namespace tessaly
