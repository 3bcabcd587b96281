// libFuzzer target: a radar line-of-sight obstacle file (.prm) read into VOR plate editor
// rows, raw and converted to local feet. The file is only read (the editor writes its own
// format), so besides the sanitizers' findings it aborts only when the rows leave the
// editor's grid, outnumber the obstacle lines, or the unconverted count and its message or
// first row disagree. The first byte chooses the conversion and the decimal comma.
#include <algorithm>
#include <cstdint>
#include <string>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "fuzz/fuzz_support.h"
#include "tools/import/radar_los_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  using fuzzing::Finding;
  if (size < 1 || size > 64 * 1024)
    return 0;
  const bool convert = data[0] % 2 == 1;
  ScopedNumericLocale locale(data[0] / 2 % 2 == 0 ? ScopedNumericLocale::Point()
                                                  : ScopedNumericLocale::Comma());
  const std::string text = fuzzing::AsText(data + 1, size - 1);
  const auto path = fuzzing::WorkFolder("radar_los") / "obstacles.prm";
  fuzzing::WriteBytes(path, text);
  const std::optional<RadarLosImport> import = ReadRadarLosFile(path, convert);
  if (!import)
    return 0;
  const int obstacle_lines = static_cast<int>(SplitTextLines(text).size()) - 3;
  const int rows = static_cast<int>(import->rows.size());
  if (rows + import->unconverted > std::clamp(obstacle_lines, 0, kEditorDataRows))
    Finding("radar_los", std::to_string(rows) + " rows and " + std::to_string(import->unconverted) +
                             " unconverted for " + std::to_string(obstacle_lines) +
                             " obstacle lines");
  int previous = 0;
  for (const RadarLosRow& row : import->rows) {
    if (row.grid_row <= previous || row.grid_row > kEditorDataRows)
      Finding("radar_los",
              "row " + std::to_string(row.grid_row) + " after row " + std::to_string(previous));
    previous = row.grid_row;
  }
  if ((import->unconverted == 0) != (import->first_unconverted == 0) ||
      (import->unconverted == 0) != UnconvertedRowsMessage(*import).empty())
    Finding("radar_los", "the unconverted rows, their first row and the message disagree");
  return 0;
}
