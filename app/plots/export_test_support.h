// Test support of the plot's export and baseline windows: what a shown window said, a
// written file's bytes, and a falling trace to plot.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/scripted_responder.h"
#include "plots/plot_test_files.h"

namespace tessaly::testing {

// Every text of the window, each followed by "|".
inline std::string AllTexts(const platform::ShownWindow& shown) {
  std::string all;
  for (const auto& [name, text] : shown.texts)
    all += text + "|";
  return all;
}

inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// A one-trace ILS plot file whose X falls from 10000 by 1000 per point, with Y texts y_of(k)
// for points k = 0, 1, ...
inline std::string FallingTracePlotFile(int points, const std::function<std::string(int)>& y_of) {
  IlsPlotFile file;
  file.point_count = points;
  file.parameter_lines.push_back("Tr 1 CDI CRS:     4.00    0.040      0.0");
  file.trace_units.push_back("(uA)");
  for (int k = 0; k < points; ++k)
    file.rows.push_back({std::to_string(10000 - 1000 * k) + ".0", y_of(k)});
  return file.Text();
}

} // namespace tessaly::testing
