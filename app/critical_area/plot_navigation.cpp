// Table stepping and keyboard zoom of the critical-area plot.
#include "critical_area/plot_navigation.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "common/file_resolver.h"
#include "common/text_basics.h"

namespace tessaly {

// Looks up the file's own place among the folder's entries of its kind and takes the neighbour
// there, counting modulo the number of entries. A name with no dot, one missing from the list or
// one alone in it clears strPara.
void NextFileOfType(std::string& strPara, int intDir) {
  const std::filesystem::path path(strPara);
  const std::string name = path.filename().string();
  // The kind is everything from the first dot of the file's own name: a dot in a folder
  // name says nothing about it.
  const auto dot = name.find('.');
  if (dot == std::string::npos) {
    strPara.clear();
    return;
  }
  const std::filesystem::path folder = path.parent_path();
  std::string pattern = "*";
  // The dot itself goes along behind the star: "a.std.cas" gives "*.std.cas", which "b.cas" does
  // not match.
  pattern.append(name, dot, std::string::npos);
  const std::vector<std::string> entries =
      ListFolderFiles(folder.empty() ? std::filesystem::path(".") : folder, pattern);
  const auto at = std::find_if(entries.begin(), entries.end(), [&](const std::string& entry) {
    return EqualsIgnoringCase(entry, name);
  });
  if (at == entries.end() || entries.size() < 2) {
    strPara.clear();
    return;
  }
  const auto index = static_cast<std::size_t>(at - entries.begin());
  const std::size_t count = entries.size();
  // Adding count before taking 1 off keeps the unsigned index from running below 0: with 3
  // entries, a step back from 0 gives (0 + 3 - 1) % 3 = 2.
  const std::size_t next = intDir != 0 ? (index + 1) % count : (index + count - 1) % count;
  strPara = (folder / entries[next]).string();
}

bool KeyboardZoom(PlotSettings& plot, CritPreviousRanges& last, double x, double y, double f) {
  const double w = plot.dblCritXRight - plot.dblCritXLeft;
  const double h = plot.dblCritYTop - plot.dblCritYBottom;
  // Must come before the divisions by w and h and before last is written, so that a refused zoom
  // keeps the remembered ranges.
  if (w == 0 || h == 0) {
    return false;
  }
  const double fx = (x - plot.dblCritXLeft) / w;
  const double fy = (y - plot.dblCritYBottom) / h;
  last.dblXMinLast = plot.dblCritXLeft;
  last.dblXMaxLast = plot.dblCritXRight;
  last.dblYMinLast = plot.dblCritYBottom;
  last.dblYMaxLast = plot.dblCritYTop;
  const double w2 = w * f;
  const double h2 = h * f;
  // With X from -2000 to 1000, x = -500 and f = 2, fx is 0.5 and w2 is 6000, so left is -500 -
  // 3000 = -3500 and right 2500. A downward axis works too, as w and w2 are then both negative.
  const auto left = static_cast<float>(x - w2 * fx);
  const auto right = static_cast<float>(left + w2);
  const auto bottom = static_cast<float>(y - h2 * fy);
  const auto top = static_cast<float>(bottom + h2);
  plot.dblCritXLeft = left;
  plot.dblCritXRight = right;
  plot.dblCritYBottom = bottom;
  plot.dblCritYTop = top;
  return true;
}

void SwapWithPreviousRanges(PlotSettings& plot, CritPreviousRanges& last) {
  std::swap(plot.dblCritXLeft, last.dblXMinLast);
  std::swap(plot.dblCritXRight, last.dblXMaxLast);
  std::swap(plot.dblCritXInc, last.dblXIncLast);
  std::swap(plot.dblCritYBottom, last.dblYMinLast);
  std::swap(plot.dblCritYTop, last.dblYMaxLast);
  std::swap(plot.dblCritYInc, last.dblYIncLast);
}

CritPreviousRanges RangesOf(const PlotSettings& plot) {
  // Filled by position, so this order must follow the field order of CritPreviousRanges.
  return {plot.dblCritXLeft,   plot.dblCritXRight, plot.dblCritXInc,
          plot.dblCritYBottom, plot.dblCritYTop,   plot.dblCritYInc};
}

} // namespace tessaly
