/*
 * Forms, in memory, the scenario cases and the iteration list for a case table. The scatterer
 * rows, the column of each quantity, the listed scatterers and the facility types are settled
 * first; then each table row is crossed with each type and scatterer, and each combination adds a
 * case and its list lines. Any text that cannot be read ends the work with a refusal and no cases,
 * so callers must look at the refusal before they use the rest.
 */
#include "studies/dialog_iteration_set.h"

#include <cmath>
#include <cstdlib>

#include "common/number_text.h"
#include "common/paths.h"
#include "common/plain_file_name.h"
#include "common/records_scenario.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "studies/custom_grid.h"
#include "studies/iteration_list_file.h"
#include "studies/iteration_setup.h"
#include "studies/scat_list_file.h"

namespace tessaly {
namespace {

// The highest row number accepted. The flag vector has one entry more, so that a row number is its
// own index and entry 0 stays 0.
constexpr int kUseRows = 100;

// Changes ASCII letters only, whatever the locale.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// A whole row number as typed; nothing for text that is not one.
std::optional<long> RowNumber(const std::string& piece) {
  const std::optional<double> value = ReadPointOrLocaleNumber(TrimBlanks(piece));
  if (!value)
    return std::nullopt;
  // Fractions are rounded rather than refused: "2.0" is row 2 and "2.6" is row 3. The range is
  // left to the caller.
  return std::lround(*value);
}

std::string NotRows(const std::string& text) {
  return "Scatterer rows '" + text + "' are not row numbers 1 to " + std::to_string(kUseRows) + ".";
}

// The array of a case: the scenario's own for no chosen type, else the catalogue entry.
std::string CaseArray(const DialogIterationInput& input, std::optional<int16_t> type) {
  const NameCatalogue* catalogue = nullptr;
  if (IsLocalizerKind(input.navaid_type))
    catalogue = input.loc_arrays;
  else if (input.navaid_type == kNavaidGlideSlope)
    catalogue = input.gs_arrays;
  if (catalogue == nullptr)
    return "";
  // A chosen type goes before the scenario's own code. Either must be 1 to 50 before it may index
  // the catalogue; any other gives an empty name, as does a navaid kind without a catalogue.
  const int code = type ? *type : input.array_code;
  if (code < 1 || code > 50)
    return "";
  return (*catalogue)[code].Padded();
}

} // namespace

std::optional<std::vector<uint8_t>>
ScattererRowFlags(const std::string& text, const std::string& delimiter, std::string& refusal) {
  // `refusal` is written only on failure, so a caller passes it in empty or ignores it on success.
  std::vector<uint8_t> flags(kUseRows + 1, 0);
  const std::string trimmed = TrimBlanks(text);
  if (Lower(trimmed) == "all") {
    std::fill(flags.begin() + 1, flags.end(), uint8_t{1});
    return flags;
  }
  std::vector<std::string> pieces;
  if (!delimiter.empty() && trimmed.find(delimiter) != std::string::npos) {
    std::string list = trimmed;
    // One closing delimiter is forgiven: "1,2,4," reads as "1,2,4" instead of ending in an empty
    // piece.
    if (list.size() >= delimiter.size() &&
        list.compare(list.size() - delimiter.size(), delimiter.size(), delimiter) == 0)
      list.erase(list.size() - delimiter.size());
    std::size_t start = 0;
    for (;;) {
      const std::size_t at = list.find(delimiter, start);
      pieces.push_back(
          list.substr(start, at == std::string::npos ? std::string::npos : at - start));
      if (at == std::string::npos)
        break;
      start = at + delimiter.size();
    }
  } else {
    // No delimiter in the text, so all of it must be a single row number.
    pieces.push_back(trimmed);
  }
  for (const std::string& piece : pieces) {
    const std::optional<long> row = RowNumber(piece);
    if (!row || *row < 1 || *row > kUseRows) {
      refusal = NotRows(trimmed);
      return std::nullopt;
    }
    // A row named twice just sets the same flag again.
    flags[static_cast<std::size_t>(*row)] = 1;
  }
  return flags;
}

std::string DialogCaseBase(const std::string& base, int32_t number) {
  // The digits plus the underscore: 3 for case 12. "ABCDEFGH" then gives 3 + 8 = 11, over eight,
  // and loses three letters to become "ABCDE". A base no longer than the cut is kept whole, as
  // nothing would be left of it.
  const std::size_t cut = std::to_string(number).size() + 1;
  if (cut + base.size() > 8 && base.size() > cut)
    return base.substr(0, base.size() - cut);
  return base;
}

DialogIterationSet FormDialogIterationSet(const GridCellAccess& grid,
                                          const DialogIterationInput& input) {
  DialogIterationSet set;
  const std::string trimmed = TrimBlanks(input.delimiter);
  // One delimiter serves the rows box, the scatterer list and the iteration list alike; a blank
  // setting falls back to a comma.
  const std::string d = trimmed.empty() ? "," : trimmed;
  const std::optional<std::vector<uint8_t>> use = ScattererRowFlags(input.use_text, d, set.refusal);
  if (!use)
    return set;

  // A later column naming the same quantity wins.
  std::array<int, 7> columns{};
  for (int column = 1; column < kCustomGridCols; ++column)
    if (const std::optional<int> parameter = ParameterOfHeader(grid.read(0, column)))
      columns[static_cast<std::size_t>(*parameter)] = column;

  std::vector<std::string> scatterers;
  if (input.scat_count > 0) {
    const std::vector<std::string> lines =
        input.scat_list ? SplitTextLines(*input.scat_list) : std::vector<std::string>{};
    // Line s of the list must describe scatterer s. A missing list counts as no lines, so it is
    // refused at scatterer 1.
    for (int s = 0; s < input.scat_count; ++s) {
      const std::size_t at = static_cast<std::size_t>(s);
      const std::optional<ScatListEntry> entry =
          at < lines.size() ? ReadScatListLine(lines[at], d) : std::nullopt;
      if (!entry) {
        set.refusal = "ScatList.tmp holds no scatterer " + std::to_string(s + 1) + " of " +
                      std::to_string(input.scat_count) + ".";
        return set;
      }
      // The name becomes part of the case files' names, which stay in the study's folder.
      if (!IsPlainNamePart(entry->name)) {
        set.refusal = NotAPlainNameMessage(entry->name, "a case file",
                                           "Rename the scatterer in ScatList.tmp and save the "
                                           "study again.");
        return set;
      }
      scatterers.push_back(entry->name);
    }
  } else {
    // One empty name, so the loop over scatterers still runs once per row and type; further down
    // an empty name means that no scatterer is stepped.
    scatterers.emplace_back();
  }
  std::vector<std::optional<int16_t>> types;
  for (int16_t type : input.facility_types)
    types.emplace_back(type);
  // An empty entry stands for the scenario's own array and keeps the loop over types running once.
  if (types.empty())
    types.emplace_back(std::nullopt);
  // With several types every case needs a file of its own: they are numbered in turn.
  const bool consecutive = types.size() > 1;

  const std::string base = FileNameFromPath(input.study_file, 0);
  set.list_path = input.list_folder + "/" + base + ".itl";
  set.list_lines.push_back(IterationListNamesLine(IterationListForm::Dialog, d));
  const bool vor_kind = input.navaid_type == kNavaidVor || input.navaid_type == kNavaidTacan;
  const std::string run_type = IterationRunTypeWord(false, input.run_type);
  // A factor of zero would wipe out the scatterer steps, so it counts as 1.
  const double f = input.feet_per_unit == 0 ? 1 : input.feet_per_unit;
  int32_t number = 0;
  // A blank cell in column 1 ends the table, whichever quantity the column holds. Cells in the
  // other named columns must then be numbers, or the study is refused.
  for (int row = 1; row <= kCustomGridLastRow && !TrimBlanks(grid.read(row, 1)).empty(); ++row) {
    // Quantities without a column stay 0.
    std::array<double, 7> values{};
    for (std::size_t p = 0; p < 7; ++p) {
      if (columns[p] == 0)
        continue;
      const std::string text = grid.read(row, columns[p]);
      const std::optional<float> value = GridNumber(text);
      if (!value) {
        set.refusal = NotANumberText(text, "row " + std::to_string(row) + ", column \"" +
                                               TrimBlanks(grid.read(0, columns[p])) + "\"");
        // Earlier rows may already have added cases and lines; both lists are emptied, the names
        // line included. `list_path` stays set.
        set.list_lines.clear();
        set.cases.clear();
        return set;
      }
      values[p] = *value;
    }
    for (const std::optional<int16_t>& type : types)
      for (const std::string& scatterer : scatterers) {
        // With one type the number is the table row, and the scatterer's name tells the files of a
        // row apart. With two types and three scatterers row 1 takes 1 to 6 and row 2 goes on at
        // 7.
        number = consecutive ? number + 1 : row;
        DialogIterationCase item;
        // Joined without a separator, so `case_folder` must end in "/".
        item.path = input.case_folder + DialogCaseBase(base, number) + "_" +
                    std::to_string(number) + (scatterer.empty() ? "" : "_" + scatterer) + ".dat";
        const std::string array = vor_kind ? std::string() : CaseArray(input, type);
        IterationListCase line;
        line.case_path = item.path;
        line.run_type = run_type;
        line.array_name = array;
        line.scatterer = scatterer;
        line.fac_dx = values[0];
        line.fac_dy = values[1];
        line.fac_dt = values[2];
        line.scat_dx = values[3];
        line.scat_dy = values[4];
        line.scat_dz = values[5];
        line.scat_drot = values[6];
        // With none of the column bits set, the list holds batch commands for each case instead of
        // a table line.
        if ((input.options & kListColumnBits) != 0)
          set.list_lines.push_back(DialogCaseLine(line, input.options, d));
        else
          for (std::string& batch : IterationBatchLines(item.path))
            set.list_lines.push_back(std::move(batch));
        DatFileSteps& steps = item.steps;
        // The scenario writer takes scatterer steps in feet, the grid holds display units.
        steps.dblItX = static_cast<float>(values[3] * f);
        steps.dblItY = static_cast<float>(values[4] * f);
        steps.dblItHeight = values[5] * f;
        steps.dblItT = values[6];
        // The facility steps go over as they stand in the grid, unlike the scatterer lengths
        // above.
        steps.dblItFacX = static_cast<float>(values[0]);
        steps.dblItFacY = static_cast<float>(values[1]);
        steps.dblItFacT = static_cast<float>(values[2]);
        steps.bytUse = *use;
        steps.strScatterer = scatterer;
        // Set only for a type chosen in the dialog; otherwise it stays empty even when the list
        // line names the scenario's array.
        if (type && !array.empty())
          steps.strItArray = "\"" + array + "\"";
        // Without the flag the writer would leave the stepped scatterer out.
        steps.bytWritingIterative = scatterer.empty() ? 0 : 1;
        // Must stay last in the loop, since `item` is empty after the move.
        set.cases.push_back(std::move(item));
      }
  }
  return set;
}

} // namespace tessaly
