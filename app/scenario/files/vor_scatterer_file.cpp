/*
 * Reads scatterer files into records of a type line and a value line, and turns value items, table
 * cells and header text into the forms the scenario writers use. ReadVorScatFile checks only the
 * line structure; numbers are parsed later, when ReadValueItem is asked for one. Problems on the
 * way are raised as ScenarioWriteFailure, which ComposeOrExplain turns into a failure text at the
 * outer end.
 */
#include "scenario/files/vor_scatterer_file.h"

#include <cmath>
#include <optional>

#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"

namespace tessaly {

VorScatKind VorScatKindFromCode(std::string_view kind_code) {
  const std::string code = UpperCase1252(kind_code);
  // P is tested before W, so a code holding both is a plate; an empty code falls through to
  // cylinder.
  if (code.find('P') != std::string::npos)
    return VorScatKind::Plate;
  if (code.find('W') != std::string::npos)
    return VorScatKind::Wire;
  return VorScatKind::Cylinder;
}

std::string VorScatExtension(VorScatKind kind) {
  switch (kind) {
  case VorScatKind::Plate:
    return ".psc";
  case VorScatKind::Wire:
    return ".wsc";
  // Leaves the switch for the shared return below, so the function returns a value on every path.
  case VorScatKind::Cylinder:
    break;
  }
  return ".csc";
}

std::filesystem::path ScatFilePath(const std::filesystem::path& folder, const std::string& name,
                                   VorScatKind kind) {
  return ResolveInFolder(folder, name + VorScatExtension(kind));
}

// Only builds the failure; raising it is left to the caller.
MissingScattererFailure MissingScatFile(const std::filesystem::path& path) {
  return MissingScattererFailure(
      "An error occured. Please check all scatterers: the scatterer file " + path.string() +
      " does not exist.");
}

VorScatFile ReadVorScatFile(const std::filesystem::path& path) {
  const std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  if (!lines)
    throw ScenarioWriteFailure("The scatterer file " + path.string() + " cannot be read.");
  // Must precede the pair check and front(): with no lines, size() - 1 would wrap round and there
  // would be no header to take.
  if (lines->empty())
    throw ScenarioWriteFailure("The scatterer file " + path.string() +
                               " is empty: it has no header line.");
  if ((lines->size() - 1) % 2 != 0)
    throw ScenarioWriteFailure("The scatterer file " + path.string() +
                               " ends after the type line " + std::to_string(lines->size()) +
                               " without its value line.");
  VorScatFile file{path, lines->front(), {}};
  // The index i is 0-based and points at a type line. For the first record i is 1, its value line
  // has index 2, and the stored number is i + 2 = 3.
  for (std::size_t i = 1; i + 1 < lines->size(); i += 2)
    file.Records.push_back({(*lines)[i], (*lines)[i + 1], i + 2});
  return file;
}

double ReadValueItem(const VorScatFile& file, const VorScatRecordLines& record, int index) {
  // GetField is given a copy, so the record stays intact for further items.
  std::string line = record.ValueLine;
  const std::string item = GetField(line, index, " ");
  if (const std::optional<double> number = ReadPointOrLocaleNumber(item))
    return *number;
  throw ScenarioWriteFailure("Type mismatch: item " + std::to_string(index) + " \"" + item +
                             "\" of line " + std::to_string(record.ValueLineNumber) + " of " +
                             file.Path.string() + " is not a number.");
}

std::vector<double> ReadValueItems(const VorScatFile& file, const VorScatRecordLines& record,
                                   int count) {
  std::vector<double> items;
  // Item 1 lands at position 0. The first item that is not a number ends the loop by its
  // exception, and no partial list is returned.
  for (int index = 1; index <= count; ++index)
    items.push_back(ReadValueItem(file, record, index));
  return items;
}

double GridCellNumber(std::string_view cell, std::size_t row, std::string_view column) {
  const std::string text = TrimBlanks(cell);
  if (text.empty())
    return 0;
  try {
    return ReadLocaleNumber(text);
  } catch (const RunTimeError& error) {
    // The program-wide error state is cleared because the error travels on as a
    // ScenarioWriteFailure; the text comes from the caught exception, not from that state.
    ProgramError().Clear();
    throw ScenarioWriteFailure(std::string(error.what()) + ": the " + std::string(column) + " \"" +
                               text + "\" of scatterer row " + std::to_string(row) +
                               " is not a number.");
  }
}

std::string VorScatDescription(const std::string& header) {
  if (CountOccurrences(header, "\"", true) == 4)
    return TrimBlanks(GetQuotedField(header, 2));
  const std::size_t dot = header.find('.');
  // Skips the dot and three letters: in "tank.csc big tank" the dot is at 4, so the text is taken
  // from position 8 and trimmed to "big tank".
  const std::size_t skip = dot == std::string::npos ? 3 : dot + 4;
  // The size test keeps substr from throwing on a header that ends before the skip position.
  return header.size() > skip ? TrimBlanks(header.substr(skip)) : std::string();
}

std::string ScenarioTypeLine(const std::string& type_line) {
  std::string line(1, ' ');
  line += TrimBlanks(type_line);
  return line;
}

// Exceptions of other types than the three caught here pass through to the caller.
ComposedFile ComposeOrExplain(const std::function<void(std::string& bytes)>& compose) {
  ComposedFile file;
  try {
    compose(file.bytes);
  } catch (const UserMessageFailure& failure) {
    file.failure = failure.what();
    // Set for this failure type alone, so the caller can tell a user message from the other
    // failure texts.
    file.failure_is_message = true;
  } catch (const ScenarioWriteFailure& failure) {
    file.failure = failure.what();
  } catch (const RunTimeError& failure) {
    ProgramError().Clear();
    file.failure = failure.what();
  }
  // The callback may have appended text before it failed; clearing it keeps a partial file from
  // being handed on.
  if (!file.ok())
    file.bytes.clear();
  return file;
}

} // namespace tessaly
