/*
 * Keeps the reference boxes and the location choice in one text file in the scratch folder, with
 * reader and writer sharing SiteFilePath and the same line order.
 */
#include "scatterers/scat_editor_site_file.h"

#include <vector>

#include "common/file_resolver.h"
#include "common/text_basics.h"
#include "common/text_lines.h"

namespace tessaly {

std::filesystem::path SiteFilePath(const std::filesystem::path& scratch) {
  return ResolveInFolder(scratch, "PlateScat.temp");
}

std::optional<SiteFileValues> ReadSiteFile(const std::filesystem::path& scratch) {
  const std::filesystem::path path = SiteFilePath(scratch);
  if (!std::filesystem::is_regular_file(path))
    return std::nullopt;
  const auto lines = ReadTextLines(path);
  if (!lines)
    return std::nullopt;
  SiteFileValues values;
  std::string last; // a read past the end keeps the last line read
  // With a file of three lines, entries 3 to 11 all repeat the third line.
  for (std::size_t i = 0; i < values.boxes.size(); ++i) {
    if (i < lines->size())
      last = (*lines)[i];
    values.boxes[i] = TrimBlanks(last);
  }
  if (lines->size() > values.boxes.size())
    last = (*lines)[values.boxes.size()];
  // Unlike the boxes this line is not trimmed, so a blank beside "True" stays and spoils the exact
  // match.
  values.relation_line = last;
  return values;
}

std::string WriteSiteFile(const std::filesystem::path& scratch,
                          const std::array<std::string, 12>& boxes, bool reference_location) {
  std::vector<std::string> lines;
  for (const std::string& box : boxes)
    lines.push_back(TrimBlanks(box));
  lines.push_back(reference_location ? "True" : "False");
  return WriteTextLines(SiteFilePath(scratch), lines);
}

} // namespace tessaly
