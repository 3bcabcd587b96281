// libFuzzer target: the critical-area overlay editor's loads: an overlay file (.ovr), or a
// scatterer file's plates taken in as lines, read into the grid from a start row, saved and
// read again. Besides the sanitizers' findings it aborts when a load leaves the grid's row
// range, when a save that the editor allows does not read back into the same rows, or when
// saving those rows again changes the file. The first byte chooses the decimal comma (bit 0),
// the scatterer-file import (bit 1), metres as the display unit (bit 2) and the start row (the
// upper bits: row 1, or near the grid's end).
#include <cstdint>
#include <string>

#include "common/locale_seam.h"
#include "critical_area/overlay_rows.h"
#include "fuzz/fuzz_support.h"

namespace tessaly {
namespace {

using fuzzing::Finding;

void CheckInsideGrid(const OverlayLoadResult& result, const char* what) {
  if (result.NextRow < 1 || result.NextRow > kOverlayRowCount)
    Finding("overlay", std::string(what) + " names row " + std::to_string(result.NextRow) +
                           ", outside the grid");
}

} // namespace
} // namespace tessaly

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  if (size < 1 || size > 64 * 1024)
    return 0;
  ScopedNumericLocale locale(data[0] & 1 ? ScopedNumericLocale::Comma()
                                         : ScopedNumericLocale::Point());
  const bool plates = (data[0] & 2) != 0;
  const double feet_per_unit = data[0] & 4 ? 3.280839895013123 : 1;
  const int start_row = data[0] >> 3 == 0 ? 1 : kOverlayRowCount - 32 + (data[0] >> 3);
  const std::string text = fuzzing::AsText(data + 1, size - 1);

  OverlayRows first = EmptyOverlayRows();
  const OverlayLoadResult loaded =
      plates ? ReadScattererPlates(text, "plates", feet_per_unit, first, start_row - 1)
             : ReadOverlayFile(text, first, start_row);
  CheckInsideGrid(loaded, "the load");
  if (loaded.Status == OverlayLoadStatus::Corrupted || loaded.Status == OverlayLoadStatus::NoData)
    return 0;
  // A cell the file cannot hold is refused with its row and column named.
  if (FirstOverlayCellThatCannotBeWritten(first))
    return 0;
  const std::string saved = WriteOverlayFile(first);
  if (saved.empty())
    return 0;
  OverlayRows second = EmptyOverlayRows();
  const OverlayLoadResult reloaded = ReadOverlayFile(saved, second, 1);
  CheckInsideGrid(reloaded, "the reload");
  if (reloaded.Status != OverlayLoadStatus::Loaded || reloaded.ItemsLeftOut != 0)
    Finding("overlay", "the saved overlay does not load whole", saved);
  const int count = LastOverlayRowWithX1(first);
  for (int row = 1; row <= count; ++row) {
    const OverlayGridRow& a = first[static_cast<std::size_t>(row - 1)];
    const OverlayGridRow& b = second[static_cast<std::size_t>(row - 1)];
    for (std::size_t c = 0; c < a.Cells.size(); ++c)
      if (a.Cells[c] != b.Cells[c])
        Finding("overlay",
                "row " + std::to_string(row) + " cell " + std::to_string(c + 1) +
                    " reads back as \"" + b.Cells[c] + "\", not \"" + a.Cells[c] + "\"",
                saved);
  }
  const std::string again = WriteOverlayFile(second);
  if (again != saved)
    Finding("overlay", "saving the overlay again changes it", saved + "----\n" + again);
  return 0;
}
