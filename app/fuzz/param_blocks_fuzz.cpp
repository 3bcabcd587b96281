// libFuzzer target: the parameter blocks a scenario carries besides its records: the plot
// block "PS" of an ILS scenario (read by either of its two readers), the plot-parameter
// file (.ppp) beside a VOR or TACAN scenario, and the other-parameter block "OP". Each is
// read, written as the scenario's save writes it and read again. Besides the sanitizers'
// findings it aborts when a written block does not read, or changes when written again.
// The first byte chooses the block (bits 0-1), the decimal comma (bit 2), the second
// plot-block reader (bit 3) and metres as the display unit (bit 4).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/locale_seam.h"
#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "common/text_lines.h"
#include "fuzz/fuzz_support.h"
#include "scenario/files/dat_writer_input.h"
#include "scenario/files/other_params_block.h"
#include "scenario/files/plot_params_block.h"

namespace tessaly {
namespace {

using fuzzing::Finding;

// The block's lines after its header, read by the chosen reader; nothing when the reader
// raises the error that the scenario reader reports.
std::optional<PlotSettings> ReadPlotBlock(const std::vector<std::string>& lines, bool alt) {
  PlotSettings plot;
  try {
    BlockCursor block{lines};
    if (alt)
      ReadPlotParamsBlockAlt(block, plot);
    else
      ReadPlotParamsBlock(block, plot);
  } catch (const RunTimeError&) {
    ProgramError().Clear();
    return std::nullopt;
  }
  return plot;
}

std::vector<std::string> WithoutHeader(const std::string& block) {
  std::vector<std::string> lines = SplitTextLines(block);
  if (!lines.empty())
    lines.erase(lines.begin());
  return lines;
}

void PlotBlock(const std::string& text, bool alt) {
  const auto first = ReadPlotBlock(SplitTextLines(text), alt);
  if (!first)
    return;
  const std::string bytes = PlotParamsBlock(*first);
  const auto second = ReadPlotBlock(WithoutHeader(bytes), alt);
  if (!second)
    Finding("param_blocks", "the written plot block does not read", bytes);
  const std::string again = PlotParamsBlock(*second);
  if (again != bytes)
    Finding("param_blocks", "writing the plot block again changes it", bytes + "----\n" + again);
}

std::optional<std::string> PlotFileRead(const std::filesystem::path& path) {
  PlotSettings plot;
  RunSettings run;
  uint8_t unit = 1;
  try {
    ReadPlotParamFileAt(path, plot, run, unit);
  } catch (const RunTimeError&) {
    ProgramError().Clear();
    return std::nullopt;
  }
  return PlotParamFileText(plot, unit);
}

void PlotFile(const std::string& text) {
  const std::filesystem::path path = fuzzing::WorkFolder("param_blocks") / "case.ppp";
  fuzzing::WriteBytes(path, text);
  const auto bytes = PlotFileRead(path);
  if (!bytes)
    return;
  fuzzing::WriteBytes(path, *bytes);
  const auto again = PlotFileRead(path);
  if (!again)
    Finding("param_blocks", "the written plot-parameter file does not read", *bytes);
  if (*again != *bytes)
    Finding("param_blocks", "writing the plot-parameter file again changes it",
            *bytes + "----\n" + *again);
}

std::optional<std::string> OtherBlockRead(const std::vector<std::string>& lines, bool metres) {
  if (lines.size() < 3)
    return std::nullopt;
  SharedState shared;
  shared.udtRunSettings.dblFeetPerUnit = metres ? 3.28083989501 : 1;
  try {
    ReadOtherParamsBlock({lines[0], lines[1], lines[2]}, shared);
  } catch (const RunTimeError&) {
    ProgramError().Clear();
    return std::nullopt;
  }
  // A text the block cannot hold (a double quote between its quotes) is refused by the save,
  // which names it.
  try {
    return OtherParamsBlock(shared);
  } catch (const ScenarioWriteFailure&) {
    return std::nullopt;
  }
}

void OtherBlock(const std::string& text, bool metres) {
  const auto bytes = OtherBlockRead(SplitTextLines(text), metres);
  if (!bytes)
    return;
  const auto again = OtherBlockRead(WithoutHeader(*bytes), metres);
  if (!again)
    Finding("param_blocks", "the written other-parameter block does not read", *bytes);
  if (*again != *bytes)
    Finding("param_blocks", "writing the other-parameter block again changes it",
            *bytes + "----\n" + *again);
}

} // namespace
} // namespace tessaly

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  if (size < 1 || size > 64 * 1024)
    return 0;
  ScopedNumericLocale locale(data[0] & 4 ? ScopedNumericLocale::Comma()
                                         : ScopedNumericLocale::Point());
  const std::string text = fuzzing::AsText(data + 1, size - 1);
  switch (data[0] & 3) {
  case 0:
  case 3:
    PlotBlock(text, (data[0] & 8) != 0);
    break;
  case 1:
    PlotFile(text);
    break;
  default:
    OtherBlock(text, (data[0] & 16) != 0);
    break;
  }
  return 0;
}
