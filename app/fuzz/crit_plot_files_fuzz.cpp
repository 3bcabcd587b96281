// libFuzzer target: the small files of the critical-area plot parameters dialog in the
// scratch folder, plotparms.ini (the last titles and scales) and ZoomMem.tmp (one remembered
// zoom), each read into the dialog's boxes, written and read again. Besides the sanitizers'
// findings it aborts when the boxes read back otherwise or a second write changes the file.
// The first byte chooses the file (bit 0) and the decimal comma (bit 1).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "critical_area/plot_params.h"
#include "fuzz/fuzz_support.h"

namespace tessaly {
namespace {

using fuzzing::Finding;
using fuzzing::JoinedCrLf;

bool SameBoxes(const PlotParmsBoxes& a, const PlotParmsBoxes& b) {
  return a.texts == b.texts && a.parameter == b.parameter && a.xMode == b.xMode &&
         a.yMode == b.yMode;
}

void PlotParmsIni(const std::vector<std::string>& lines) {
  PlotParmsBoxes first;
  uint8_t x_mode = 0;
  uint8_t y_mode = 1;
  if (!ReadPlotParmsIni(lines, first, x_mode, y_mode))
    return;
  const std::vector<std::string> saved = PlotParmsIniLines(first);
  PlotParmsBoxes second;
  uint8_t x_again = 0;
  uint8_t y_again = 1;
  if (!ReadPlotParmsIni(SplitTextLines(JoinedCrLf(saved)), second, x_again, y_again))
    Finding("crit_plot_files", "the written plotparms.ini is short", JoinedCrLf(saved));
  if (!SameBoxes(first, second) || x_again != x_mode || y_again != y_mode)
    Finding("crit_plot_files", "plotparms.ini reads back into other boxes", JoinedCrLf(saved));
  if (PlotParmsIniLines(second) != saved)
    Finding("crit_plot_files", "writing plotparms.ini again changes it", JoinedCrLf(saved));
}

void ZoomMem(const std::vector<std::string>& lines) {
  std::array<std::string, 6> first;
  if (!ReadZoomMem(lines, first))
    return;
  const std::vector<std::string> saved = ZoomMemLines(first);
  std::array<std::string, 6> second;
  if (!ReadZoomMem(SplitTextLines(JoinedCrLf(saved)), second))
    Finding("crit_plot_files", "the written ZoomMem.tmp is short", JoinedCrLf(saved));
  if (second != first)
    Finding("crit_plot_files", "ZoomMem.tmp reads back into other boxes", JoinedCrLf(saved));
  if (ZoomMemLines(second) != saved)
    Finding("crit_plot_files", "writing ZoomMem.tmp again changes it", JoinedCrLf(saved));
}

} // namespace
} // namespace tessaly

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  if (size < 1 || size > 64 * 1024)
    return 0;
  ScopedNumericLocale locale(data[0] & 2 ? ScopedNumericLocale::Comma()
                                         : ScopedNumericLocale::Point());
  const std::vector<std::string> lines = SplitTextLines(fuzzing::AsText(data + 1, size - 1));
  if (data[0] & 1)
    ZoomMem(lines);
  else
    PlotParmsIni(lines);
  return 0;
}
