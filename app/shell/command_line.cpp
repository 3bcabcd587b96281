/*
 * Looks for a quoted .dat path first and for a .pts only when there is none, so a .dat wins
 * wherever it stands; with neither, the result keeps its defaults.
 */
#include "shell/command_line.h"

#include "common/text_basics.h"

namespace tessaly {
namespace {

// The quoted path that ends in `extension` followed by a closing quote, without quotes.
std::string QuotedPathEnding(const std::string& command_line, const std::string& extension) {
  // Positions found in the lowered copy index the original, so lowering must keep the length.
  const std::string lower = LowerCase1252(command_line);
  const std::size_t end = lower.find(extension + "\"");
  if (end == std::string::npos)
    return {};
  const std::size_t open = command_line.rfind('"', end);
  const std::size_t start = open == std::string::npos ? 0 : open + 1;
  return command_line.substr(start, end + extension.size() - start);
}

} // namespace

CommandLineFile ReadCommandLineFile(const std::string& command_line) {
  CommandLineFile file;
  file.scenario_path = QuotedPathEnding(command_line, ".dat");
  if (!file.scenario_path.empty())
    return file;
  const std::string plot = QuotedPathEnding(command_line, ".pts");
  if (plot.empty())
    return file;
  file.plot_after_activation = true;
  // For run.pts, 7 - 4 characters leave run, giving run.dat.
  file.scenario_path = plot.substr(0, plot.size() - 4) + ".dat";
  return file;
}

} // namespace tessaly
