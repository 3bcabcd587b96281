/*
 * Turns table rows into ScattererRow values and back, and works out which file a row names, which
 * rows are in use and how long the list is. Cells are reached only through the read and write
 * functions of GridCellAccess, so no grid is needed. Two further functions read the units and the
 * comment from the first two lines of a scatterer file.
 */
#include "scatterers/scatterer_row.h"

#include <array>

#include "common/file_resolver.h"
#include "common/text_basics.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

// "P" and "W" are short forms: they share family, shape and extension with "IP" and "IW", and the
// editor takes the long code.
constexpr std::array<ScatKindCode, 9> kKindCodes = {{
    {"P", ScatFamily::Ils, ScatShape::Plate, ".psc", "IP"},
    {"IP", ScatFamily::Ils, ScatShape::Plate, ".psc", "IP"},
    {"SP", ScatFamily::Ils, ScatShape::Plate, ".psc", "SP"},
    {"W", ScatFamily::Ils, ScatShape::Wire, ".wsc", "IW"},
    {"IW", ScatFamily::Ils, ScatShape::Wire, ".wsc", "IW"},
    {"SW", ScatFamily::Ils, ScatShape::Wire, ".wsc", "SW"},
    {"VP", ScatFamily::Vor, ScatShape::Plate, ".psc", "VP"},
    {"VW", ScatFamily::Vor, ScatShape::Wire, ".wsc", "VW"},
    {"VC", ScatFamily::Vor, ScatShape::Cylinder, ".csc", "VC"},
}};

} // namespace

std::optional<ScatKindCode> KindOfCode(std::string_view kind_cell) {
  const std::string code = UpperCase1252(TrimBlanks(kind_cell));
  for (const ScatKindCode& kind : kKindCodes)
    if (kind.code == code)
      return kind;
  return std::nullopt;
}

bool ScattererRow::Used() const { return UpperCase1252(use_flag) == "X"; }

ScattererRow ReadScattererRow(const GridCellAccess& cells, int row) {
  // The order must follow the members of ScattererRow: all are strings, so a swapped pair would
  // still compile.
  return {cells.read(row, kScatColUse),         cells.read(row, kScatColKind),
          cells.read(row, kScatColName),        cells.read(row, kScatColDescription),
          cells.read(row, kScatColFirstOffset), cells.read(row, kScatColSecondOffset),
          cells.read(row, kScatColZOffset),     cells.read(row, kScatColAngle)};
}

void WriteScattererRow(const GridCellAccess& cells, int row, const ScattererRow& scatterer) {
  cells.write(row, kScatColUse, scatterer.use_flag);
  cells.write(row, kScatColKind, scatterer.kind);
  cells.write(row, kScatColName, scatterer.name);
  cells.write(row, kScatColDescription, scatterer.description);
  cells.write(row, kScatColFirstOffset, scatterer.first_offset);
  cells.write(row, kScatColSecondOffset, scatterer.second_offset);
  cells.write(row, kScatColZOffset, scatterer.z_offset);
  cells.write(row, kScatColAngle, scatterer.angle);
}

std::optional<std::filesystem::path> ScattererRowFile(const std::filesystem::path& strScatDir,
                                                      const ScattererRow& scatterer) {
  const std::optional<ScatKindCode> kind = KindOfCode(scatterer.kind);
  const std::string name = TrimBlanks(scatterer.name);
  if (!kind || name.empty())
    return std::nullopt;
  return ResolveInFolder(strScatDir, name + std::string(kind->extension));
}

std::vector<uint8_t> ScatUseFlags(const GridCellAccess& cells, int rows) {
  // At least one element, even for a table of no rows.
  std::vector<uint8_t> use(static_cast<std::size_t>(std::max(rows, 1)), 0);
  // The bound is tested before the read, so a full table never asks for a row past its end.
  for (int row = 1; row < rows && !cells.read(row, kScatColName).empty(); ++row)
    use[static_cast<std::size_t>(row)] = UpperCase1252(cells.read(row, kScatColUse)) == "X" ? 1 : 0;
  return use;
}

int CountListedScatterers(const GridCellAccess& cells, int rows) {
  int count = 0;
  // Emptiness is tested untrimmed: a kind cell holding one blank counts as filled.
  for (int row = 1; row < rows && !cells.read(row, kScatColKind).empty() &&
                    !cells.read(row, kScatColName).empty();
       ++row)
    ++count;
  return count;
}

int GetScatFileUnits(const std::filesystem::path& path) {
  if (path.empty())
    return 0;
  const std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  if (!lines || lines->empty())
    return 0;
  const std::string first = TrimBlanks((*lines)[0]);
  if (first.empty())
    return 0;
  // A first line "CM  wall.psc       m " ends in m once trimmed and gives 1; a capital M falls to
  // the default.
  switch (first.back()) {
  case 'm':
    return 1;
  case 'n':
    return 2;
  default:
    return 0;
  }
}

std::string GetScatFileComment(const std::filesystem::path& path) {
  const std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  std::string comment;
  // Index 4 and a length of 36 give characters 5 to 40. The size test also keeps substr from
  // throwing on a line shorter than four.
  if (lines && lines->size() >= 2 && (*lines)[1].size() > 4)
    comment = TrimBlanks(std::string_view((*lines)[1]).substr(4, 36));
  return comment.empty() ? "(none)" : comment;
}

} // namespace tessaly
