#include "plots/recording_cache.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "plots/recording_fields.h"

namespace tessaly {

std::string WriteInspectionCache(const std::string& path, const InspectionCache& cache,
                                 float unit_factor) {
  const auto distance = [&](float value) {
    return FormatPointPattern(static_cast<double>(value / unit_factor), "#####0.0#####");
  };
  std::vector<std::string> lines;
  lines.push_back(std::to_string(cache.run_type) + "," + std::to_string(cache.declared_points) +
                  ",\"" + cache.unit_name + "\"," + distance(cache.th_to_gs) + "," +
                  distance(cache.gs_to_loc) + "," + distance(cache.th_to_loc) + ", " +
                  std::to_string(cache.ref_threshold) + " ");
  for (int32_t k = 1; k <= cache.points; ++k)
    lines.push_back(FormatPointPattern(cache.x[k], "######0.000####") + "," +
                    FormatPointPattern(cache.y[k], "######0.000####"));
  if (std::string failure = WriteTextLines(path, lines); !failure.empty())
    return failure;
  // The reader takes fields within the line's first 255 characters only, and a unit name
  // may hold what the file's lines do not keep: a first line that does not read back as
  // written is taken away again rather than left to be misread.
  const auto written = ReadTextLines(path);
  // Factor 1 leaves the distances in the file's unit; they are not compared. The flag reads back
  // as 0 or 1 only, so any other ref_threshold counts as a mismatch and the file is removed.
  const auto reread = written ? ReadInspectionCacheHeader(*written, 1) : std::nullopt;
  if (!reread || reread->unit_name != cache.unit_name || reread->run_type != cache.run_type ||
      reread->declared_points != cache.declared_points ||
      reread->ref_threshold != cache.ref_threshold) {
    // The error_code overload does not throw on a file system error; the caller gets the message
    // below whether or not the removal worked.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return "its first line would not read back: " + lines.front();
  }
  return {};
}

std::optional<InspectionCache> ReadInspectionCacheHeader(const std::vector<std::string>& lines,
                                                         double dblXUnitFactor) {
  if (lines.empty())
    return std::nullopt;
  const std::string& first = lines[0];
  const auto number = [&](int index) { return ReadPointNumber(RecordField(first, index)); };
  InspectionCache cache;
  const auto run_type = number(1), count = number(2);
  // The limits keep the casts below defined: a run type must fit uint8_t, and 2e9 stays under the
  // int32_t maximum of 2147483647. A negative count passes here and is treated as 0 when the
  // points are read.
  if (!run_type || !count || *run_type < 0 || *run_type > 255 || std::abs(*count) > 2e9)
    return std::nullopt;
  cache.run_type = static_cast<uint8_t>(*run_type);
  cache.declared_points = static_cast<int32_t>(*count);
  cache.unit_name = RecordField(first, 3);
  std::string text = first;
  // A line that ends with the unit name is still valid: the distances stay 0 and has_distances
  // stays false. Once there are more fields, all four must be numbers.
  if (CountFields(text, ",") > 3) {
    const auto th_gs = number(4), gs_loc = number(5), th_loc = number(6), flag = number(7);
    if (!th_gs || !gs_loc || !th_loc || !flag)
      return std::nullopt;
    cache.th_to_gs = static_cast<float>(*th_gs * dblXUnitFactor);
    cache.gs_to_loc = static_cast<float>(*gs_loc * dblXUnitFactor);
    cache.th_to_loc = static_cast<float>(*th_loc * dblXUnitFactor);
    cache.ref_threshold = *flag != 0 ? 1 : 0;
    cache.has_distances = true;
  }
  return cache;
}

bool ReadInspectionCachePoints(const std::vector<std::string>& lines, InspectionCache& cache) {
  const int32_t declared = std::max(cache.declared_points, 0);
  // Room for the points the file can hold, one a line after line 1, however many it declares.
  const std::size_t room =
      std::min(static_cast<std::size_t>(declared), lines.empty() ? 0 : lines.size() - 1) + 1;
  cache.x.assign(room, 0.0f);
  cache.y.assign(room, 0.0f);
  cache.points = 0;
  for (int32_t k = 1; k <= declared && static_cast<std::size_t>(k) < lines.size(); ++k) {
    const auto x = ReadPointNumber(RecordField(lines[k], 1));
    const auto y = ReadPointNumber(RecordField(lines[k], 2));
    if (!x || !y)
      return false;
    cache.x[k] = static_cast<float>(*x);
    cache.y[k] = static_cast<float>(*y);
    // Updated point by point, so after a false return it still tells how many points were read
    // before the bad line. A file shorter than declared is no failure; points is then below
    // declared_points.
    cache.points = k;
  }
  return true;
}

bool IsCachedUnitKnown(const std::string& unit_name) {
  // Only the angle units are matched without regard to case; the names compared with unit_name
  // itself must have the exact spelling, and "Micro" needs only to be the beginning.
  const std::string upper = UpperCase1252(unit_name);
  return upper == "DEG" || upper == "RADIAN" || upper == "RADIANS" || upper == "RAD" ||
         unit_name == "FEET" || unit_name.starts_with("Micro") || unit_name == "Nautical Miles";
}

} // namespace tessaly
