// libFuzzer target: a wire file of the older wire editor (.WSC) loaded into its table, saved
// and loaded again. Besides the sanitizers' findings it aborts when a table that the save
// allows loads back with another name, description or row, or when saving it again changes
// the file. The first byte chooses the decimal comma.
#include <cstdint>
#include <string>
#include <vector>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "fuzz/fuzz_support.h"
#include "scatterers/older_wire_file.h"

namespace tessaly {
namespace {

using fuzzing::Finding;
using fuzzing::JoinedCrLf;

// A row of the table with nothing in it: the file ends before it.
bool Empty(const OlderWireRow& row) {
  if (!row.units.empty() || !row.comment.empty())
    return false;
  for (const std::string& value : row.values)
    if (!value.empty())
      return false;
  return true;
}

bool SameRow(const OlderWireRow& a, const OlderWireRow& b) {
  return a.units == b.units && a.values == b.values && a.comment == b.comment;
}

} // namespace
} // namespace tessaly

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  if (size < 1 || size > 64 * 1024)
    return 0;
  ScopedNumericLocale locale(data[0] & 1 ? ScopedNumericLocale::Comma()
                                         : ScopedNumericLocale::Point());
  const OlderWireFileContent first =
      ReadOlderWireFile(SplitTextLines(fuzzing::AsText(data + 1, size - 1)));
  if (!first.is_card_file)
    return 0;
  if (first.rows.size() > static_cast<std::size_t>(kOlderWireRows))
    Finding("older_wire", "the table received more rows than it holds");
  // A text the file cannot hold is refused with its row and column named.
  if (FirstCellThatCannotBeWritten(first.name, first.description, first.rows))
    return 0;
  const std::vector<std::string> saved =
      ComposeOlderWireFile(first.name, first.description, first.rows);
  // Read as the editor reads a file: the bytes split into lines again.
  const OlderWireFileContent second = ReadOlderWireFile(SplitTextLines(JoinedCrLf(saved)));
  if (!second.is_card_file || second.name != first.name || second.description != first.description)
    Finding("older_wire",
            "the saved header reads back as \"" + second.name + "\" / \"" + second.description +
                "\"",
            JoinedCrLf(saved));
  // Empty rows at the table's end are no wires: the file ends before them.
  std::vector<OlderWireRow> held = first.rows;
  while (!held.empty() && Empty(held.back()))
    held.pop_back();
  if (second.rows.size() != held.size() || second.wires_left_out != 0 || second.ends_inside_group ||
      !second.rows_without_unit.empty())
    Finding("older_wire", "the saved file does not load whole", JoinedCrLf(saved));
  for (std::size_t r = 0; r < held.size(); ++r)
    if (!SameRow(held[r], second.rows[r]))
      Finding("older_wire", "row " + std::to_string(r + 1) + " reads back otherwise",
              JoinedCrLf(saved));
  const std::vector<std::string> again =
      ComposeOlderWireFile(second.name, second.description, second.rows);
  if (again != saved)
    Finding("older_wire", "saving the table again changes the file",
            JoinedCrLf(saved) + "----\n" + JoinedCrLf(again));
  return 0;
}
