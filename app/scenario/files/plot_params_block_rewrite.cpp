#include "scenario/files/plot_params_block_rewrite.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/atomic_file.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "scenario/files/plot_params_block.h"

namespace tessaly {
namespace {

constexpr std::string_view kBlockStart = "PS  ";
constexpr std::size_t kLinesBeforeTraces = 8; // header, 4 text lines, 3 axis lines
constexpr std::size_t kLinesPerTrace = 4;
constexpr int kMaxTraces = 4;

// The file's lines with their own line ends (CR LF, LF or a lone CR), so the lines
// around the block are written back byte for byte.
std::vector<std::string_view> LinesWithEnds(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos)
      end = bytes.size();
    else if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
      end += 2;
    else
      ++end;
    lines.push_back(bytes.substr(start, end - start));
    start = end;
  }
  return lines;
}

std::string WithoutLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
    line.remove_suffix(1);
  return std::string(line);
}

// The trace count of the old block, from field 1 of its X-axis line; nothing when the
// line is missing or holds no count the block can have.
std::optional<int> OldTraceCount(const std::vector<std::string_view>& lines, std::size_t header) {
  const std::size_t x_axis_line = header + 5;
  if (x_axis_line >= lines.size())
    return std::nullopt;
  std::string line = WithoutLineEnd(lines[x_axis_line]);
  const std::string field = GetField(line, 1, " ");
  double count = 0;
  try {
    count = ReadLocaleNumber(field);
  } catch (const RunTimeError&) {
    return std::nullopt;
  }
  if (count < 0 || count > kMaxTraces || count != std::floor(count))
    return std::nullopt;
  return static_cast<int>(count);
}

} // namespace

std::string RewritePlotParamsBlock(const std::filesystem::path& scenario_file,
                                   const PlotSettings& plot) {
  std::error_code exists_error;
  if (scenario_file.empty() || !std::filesystem::is_regular_file(scenario_file, exists_error))
    return {};
  const std::optional<std::string> bytes = ReadWholeFile(scenario_file);
  if (!bytes)
    return "the file cannot be read";
  const std::vector<std::string_view> lines = LinesWithEnds(*bytes);

  std::size_t header = 0;
  while (header < lines.size() && lines[header].substr(0, kBlockStart.size()) != kBlockStart)
    ++header;
  if (header == lines.size())
    return {};
  const std::optional<int> traces = OldTraceCount(lines, header);
  if (!traces)
    return "its plot-parameter block is damaged (no trace count of 0 to 4 on its X-axis line)";
  const std::size_t after =
      std::min(lines.size(),
               header + kLinesBeforeTraces + kLinesPerTrace * static_cast<std::size_t>(*traces));

  std::string out;
  for (std::size_t i = 0; i < header; ++i)
    out += lines[i];
  out += PlotParamsBlock(plot);
  for (std::size_t i = after; i < lines.size(); ++i)
    out += lines[i];

  std::string reason;
  if (!WriteFileAtomically(scenario_file, out, reason))
    return reason;
  return {};
}

} // namespace tessaly
