// libFuzzer target: the antenna array files the array editors open: a localizer or glide-
// slope array (.ldu, .gdu), a TACAN array (.tdu) or an ASY element list (.asy), which the
// localizer editor takes into its grids and saves as an array file. Each is read, saved
// as its editor saves it and read again. Besides the sanitizers' findings it aborts when a
// saved file does not read, reads other cells, or changes when saved again. The first
// byte chooses the form (bits 0-1) and the decimal comma (bit 2).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "fuzz/fuzz_support.h"
#include "navaid/array_file.h"
#include "navaid/asy_file.h"
#include "navaid/asy_grid_rows.h"
#include "navaid/tdu_file.h"

namespace tessaly {
namespace {

using fuzzing::Finding;

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  return text;
}

// The lines the editor saves, or nothing when a cell is refused (the refusal names it).
std::optional<std::vector<std::string>> Saved(const ArrayFileToWrite& file) {
  auto formatted = FormatArrayFile(file);
  if (auto* fault = std::get_if<ArrayCellFault>(&formatted)) {
    if (fault->reason.empty())
      Finding("array_files", "a refused cell carries no reason");
    return std::nullopt;
  }
  return std::get<std::vector<std::string>>(std::move(formatted));
}

// Saves what the file gave, reads the save, and saves that again: the same lines.
void ArraySavedTwice(const ArrayFileToWrite& first) {
  const auto bytes = Saved(first);
  if (!bytes)
    return;
  auto reread = ParseArrayFile(*bytes);
  if (auto* fault = std::get_if<ArrayFileFault>(&reread))
    Finding("array_files",
            "the saved array does not read: line " + std::to_string(fault->line) + ": " +
                fault->reason,
            Joined(*bytes));
  const ArrayFileContents& second = std::get<ArrayFileContents>(reread);
  if (!second.course)
    Finding("array_files", "the saved array lost its course block", Joined(*bytes));
  const ArrayFileToWrite again{first.name, first.extension, 1.0, *second.course, second.clearance};
  const auto again_bytes = Saved(again);
  if (!again_bytes)
    Finding("array_files", "the read array cannot be saved again", Joined(*bytes));
  if (*again_bytes != *bytes)
    Finding("array_files", "saving the array again changes it",
            Joined(*bytes) + "----\n" + Joined(*again_bytes));
}

void ArrayFile(const std::vector<std::string>& lines) {
  auto parsed = ParseArrayFile(lines);
  if (std::holds_alternative<ArrayFileFault>(parsed))
    return;
  const ArrayFileContents& contents = std::get<ArrayFileContents>(parsed);
  ArraySavedTwice(
      {contents.name, ".ldu", 1.0, contents.course.value_or(ArrayBlock{}), contents.clearance});
}

void TduFile(const std::vector<std::string>& lines) {
  const TduRead first = ParseTduFile(lines);
  if (first.fault)
    return;
  std::array<TacanElementCells, kTacanElements> rows;
  if (first.rows.size() > kTacanElements)
    Finding("array_files", "the TACAN array holds more than its seven rows");
  for (std::size_t i = 0; i < first.rows.size(); ++i)
    rows[i] = first.rows[i];
  auto formatted = FormatTduFile("T", rows);
  if (std::holds_alternative<TduCellFault>(formatted))
    return;
  const auto& bytes = std::get<std::vector<std::string>>(formatted);
  const TduRead second = ParseTduFile(bytes);
  if (second.fault)
    Finding("array_files", "the saved TACAN array does not read: " + second.fault->reason,
            Joined(bytes));
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (i >= second.rows.size() || second.rows[i] != rows[i])
      Finding("array_files",
              "the saved TACAN array reads other cells in row " + std::to_string(i + 1),
              Joined(bytes));
}

void AsyFileTaken(const std::vector<std::string>& lines) {
  auto parsed = ParseAsyFile(lines);
  if (std::holds_alternative<AsyFault>(parsed))
    return;
  auto grid = AsyToGridRows(std::get<AsyFile>(parsed), 1.0);
  if (std::holds_alternative<std::string>(grid))
    return;
  const AsyGridRows& rows = std::get<AsyGridRows>(grid);
  ArrayFileToWrite file{"asy", ".ldu", 1.0, {}, std::nullopt};
  file.course.description = rows.description;
  file.course.elements = rows.course;
  if (rows.clearance) {
    file.clearance = ArrayBlock{};
    file.clearance->description = rows.description;
    file.clearance->clearance_width_deg = rows.clearance_width;
    file.clearance->elements = *rows.clearance;
  }
  ArraySavedTwice(file);
}

} // namespace
} // namespace tessaly

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  if (size < 1 || size > 64 * 1024)
    return 0;
  ScopedNumericLocale locale(data[0] & 4 ? ScopedNumericLocale::Comma()
                                         : ScopedNumericLocale::Point());
  const std::vector<std::string> lines = SplitTextLines(fuzzing::AsText(data + 1, size - 1));
  switch (data[0] & 3) {
  case 0:
  case 3:
    ArrayFile(lines);
    break;
  case 1:
    TduFile(lines);
    break;
  default:
    AsyFileTaken(lines);
    break;
  }
  return 0;
}
