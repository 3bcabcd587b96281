// libFuzzer target: one multi-scatterer list (.msf) loaded into the scatterer table, saved
// and loaded again. Besides the sanitizers' findings it aborts when, after the first save,
// a saved list loads into another table or saving it again changes it. The first byte chooses the
// decimal comma.
#include <cstdint>
#include <string>
#include <vector>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "fuzz/fuzz_support.h"
#include "scatterers/msf_list.h"
#include "scatterers/scat_table_test_support.h"

namespace tessaly {
namespace {

using fuzzing::Finding;

// The table of the main window: rows 1 to 100 and the one it never writes.
constexpr int kTableRows = 101;

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\r\n";
  return text;
}

} // namespace
} // namespace tessaly

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  if (size < 1 || size > 64 * 1024)
    return 0;
  const bool comma = data[0] % 2 == 1;
  ScopedNumericLocale locale(comma ? ScopedNumericLocale::Comma() : ScopedNumericLocale::Point());
  const std::string delimiter = comma ? "/\\" : ",";

  // The first save may write an empty cell as "_" or a zero, which loads as "(none)" or
  // the zero; from then on a save loads into the same table and saves the same bytes.
  testing::MemoryScatTable table(kTableRows);
  FillRowsFromMsf(SplitTextLines(fuzzing::AsText(data + 1, size - 1)), table.Access(),
                  table.Rows());
  // A table whose cells would split at the delimiter is refused with the cell named.
  if (MsfUnwritableCell(table.Access(), table.Rows(), delimiter))
    return 0;
  testing::MemoryScatTable first(kTableRows);
  FillRowsFromMsf(ComposeMsfLines(table.Access(), table.Rows(), delimiter), first.Access(),
                  first.Rows());
  // Loading may lengthen a line ("_" becomes the quoted "(none)"); a table that has grown past
  // what a list line holds is refused at the next save, as the program tells its user.
  if (MsfUnwritableCell(first.Access(), first.Rows(), delimiter))
    return 0;
  const std::vector<std::string> saved = ComposeMsfLines(first.Access(), first.Rows(), delimiter);

  testing::MemoryScatTable loaded(kTableRows);
  FillRowsFromMsf(saved, loaded.Access(), loaded.Rows());
  for (int row = 1; row <= static_cast<int>(saved.size()); ++row)
    if (!(loaded.Row(row) == first.Row(row)))
      Finding("msf", "the saved list loads row " + std::to_string(row) + " differently",
              Joined(saved));
  const std::vector<std::string> again = ComposeMsfLines(loaded.Access(), loaded.Rows(), delimiter);
  if (again != saved)
    Finding("msf", "saving the list again changes it", Joined(saved) + "----\n" + Joined(again));
  return 0;
}
