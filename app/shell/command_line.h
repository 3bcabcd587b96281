// The main window's command line: one quoted path of a scenario (.dat) or of a plot-point
// file (.pts). A plot-point path makes the first later activation show its plot.
#pragma once

#include <string>

namespace tessaly {

struct CommandLineFile {
  bool plot_after_activation = false;
  std::string scenario_path; // the .dat path named, or the .dat beside a named .pts
};

// `command_line` is the program's arguments as one text, as the user's shell quoted them.
CommandLineFile ReadCommandLineFile(const std::string& command_line);

} // namespace tessaly
