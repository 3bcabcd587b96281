/*
 * Decides the kind code of each listed file, whether it suits the navaid and which table row it
 * goes into. ListedKindCodes turns the scan's lines into codes, opening a plate file only where
 * the code alone is ambiguous, and PlaceChosenEntries uses those codes to filter a selection.
 * Nothing is kept between calls.
 */
#include "scatterers/scat_file_list_rules.h"

#include <algorithm>
#include <optional>

#include "common/file_resolver.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "scenario/files/scenario_save.h"

namespace tessaly {

std::string ResolvedKindCode(const std::string& listed_code, bool card_form) {
  if (listed_code == "P " && !card_form)
    return "VP";
  return listed_code;
}

bool IsCardFormPlate(const std::filesystem::path& folder, const std::string& name) {
  const std::optional<std::vector<std::string>> lines =
      ReadTextLines(ResolveInFolder(folder, TrimBlanks(name) + ".PSC"));
  // A file that cannot be read or is empty counts as positional, so its plate becomes "VP".
  return lines && !lines->empty() && lines->front().rfind("CM ", 0) == 0;
}

std::vector<std::string> ListedKindCodes(const std::vector<std::string>& list_lines, int count,
                                         const ScatNameTable& names,
                                         const std::filesystem::path& folder) {
  std::vector<std::string> codes;
  // The line of an empty listing comes with a count of 0 and is left out here.
  const int listed = std::min(count, static_cast<int>(list_lines.size()));
  for (int k = 0; k < listed; ++k) {
    const std::string code = UpperCase1252(list_lines[static_cast<std::size_t>(k)].substr(0, 2));
    // Only "P " makes the file be opened; names count from 1, lines from 0.
    const bool card_form = code == "P " && IsCardFormPlate(folder, names[k + 1].Trimmed());
    codes.push_back(ResolvedKindCode(code, card_form));
  }
  return codes;
}

bool KindFitsNavaid(const std::string& kind_code, uint8_t navaid_type) {
  const bool vor_code = !kind_code.empty() && kind_code.front() == 'V';
  return vor_code == IsVorKind(navaid_type);
}

std::vector<ListPlacement> PlaceChosenEntries(const std::vector<bool>& chosen,
                                              const std::vector<std::string>& codes,
                                              uint8_t navaid_type, int first_row, int last_row) {
  std::vector<ListPlacement> placements;
  int row = first_row;
  const std::size_t entries = std::min(chosen.size(), codes.size());
  for (std::size_t k = 0; k < entries && row <= last_row; ++k) {
    // The row advances only for a placed entry, so skipped ones leave no gap.
    if (!chosen[k] || !KindFitsNavaid(codes[k], navaid_type))
      continue;
    placements.push_back({row, static_cast<int>(k)});
    ++row;
  }
  return placements;
}

int ListHeightInRows(int entries) { return entries > 3 ? 5 : entries; }

} // namespace tessaly
