/*
 * Keeps one line of text in the program folder and compares its first item with kProgramVersion to
 * decide whether the change notice is due.
 */
#include "shell/recent_updates.h"

#include "common/file_resolver.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "shell/program_version.h"

namespace tessaly {

std::optional<std::string> ReadShownVersion(const std::filesystem::path& program_folder) {
  const auto lines = ReadTextLines(ResolveInFolder(program_folder, kRecentUpdatesName));
  if (!lines)
    return std::nullopt;
  if (lines->empty())
    return "Error";
  // An item of a line: up to the first comma, quotes stripped.
  std::string item = TrimBlanks((*lines)[0].substr(0, (*lines)[0].find(',')));
  // Blanks went first, so quotes followed by a blank before the comma are still at the ends here.
  return StripQuotes(item);
}

bool ChangeNoticeNeeded(const std::filesystem::path& program_folder) {
  // A missing file gives nullopt, which differs from every version, so the notice is needed then
  // too.
  return ReadShownVersion(program_folder) != std::optional<std::string>(kProgramVersion);
}

std::string WriteShownVersion(const std::filesystem::path& program_folder) {
  return WriteTextLines(ResolveInFolder(program_folder, kRecentUpdatesName), {kProgramVersion});
}

} // namespace tessaly
