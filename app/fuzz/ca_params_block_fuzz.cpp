// libFuzzer target: the model-parameter block of a critical-area table alone (the titles,
// the "Edit Titles" state and the labels after the table's "END"), read, written into the
// table as the plot window keeps it and read again. Besides the sanitizers' findings it
// aborts when the block reads back otherwise or writing it again changes the table. The
// first byte chooses the delimiter and the labels marked to be read.
#include <cstdint>
#include <string>
#include <vector>

#include "common/records_settings.h"
#include "common/text_lines.h"
#include "critical_area/plot_params_block.h"
#include "fuzz/fuzz_support.h"

namespace tessaly {
namespace {

using fuzzing::Finding;
using fuzzing::JoinedCrLf;

PlotSettings Marked(std::uint8_t bits) {
  PlotSettings plot;
  for (int i = 0; i < 14; ++i)
    plot.bytCritManLabel[i] = (bits >> (i % 4)) & 1;
  return plot;
}

std::string Block(const PlotSettings& plot, int editTitles) {
  std::string text = plot.strPlotTitle1.Trimmed() + "|" + plot.strPlotTitle2.Trimmed() + "|" +
                     plot.strCritXTitle.Trimmed() + "|" + plot.strCritYTitle.Trimmed() + "|" +
                     std::to_string(editTitles);
  for (int i = 1; i <= 14; ++i)
    if (plot.bytCritManLabel[i - 1] == 1)
      text += "|" + plot.strCritStdLabel[i] + "|" + plot.strCritUserLabel[i];
  return text;
}

} // namespace
} // namespace tessaly

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  if (size < 1 || size > 64 * 1024)
    return 0;
  const char* const delimiters[] = {",", ";", "\t", " "};
  const std::string delimiter = delimiters[data[0] & 3];
  const std::vector<std::string> table = SplitTextLines(fuzzing::AsText(data + 1, size - 1));
  PlotSettings first = Marked(data[0] >> 2);
  int edit_first = 0;
  if (ReadCAParamsBlock(table, first, edit_first) == 0)
    return 0;
  const std::vector<std::string> saved = TableWithParamsBlock(table, first, edit_first, delimiter);
  PlotSettings second = Marked(data[0] >> 2);
  int edit_second = 0;
  if (ReadCAParamsBlock(SplitTextLines(JoinedCrLf(saved)), second, edit_second) != 1)
    Finding("ca_params_block", "the written block does not read", JoinedCrLf(saved));
  if (Block(second, edit_second) != Block(first, edit_first))
    Finding("ca_params_block",
            "the block reads back otherwise: " + Block(first, edit_first) + " / " +
                Block(second, edit_second),
            JoinedCrLf(saved));
  const std::vector<std::string> again =
      TableWithParamsBlock(SplitTextLines(JoinedCrLf(saved)), second, edit_second, delimiter);
  if (again != saved)
    Finding("ca_params_block", "writing the block again changes the table",
            JoinedCrLf(saved) + "----\n" + JoinedCrLf(again));
  return 0;
}
