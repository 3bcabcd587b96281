// libFuzzer target: what the plot window reads of a flight-inspection recording: the
// converter's answers to the mode and type queries, its conversion output, and the trace
// cache (.ORX) beside the recording. A conversion is kept as a cache and the cache read
// back; a cache is read, written again and read again. Besides the sanitizers' findings it
// aborts when a written cache does not read, reads another trace, or changes when written
// again (the first write may round once). The first byte chooses the file (bit 0), and for
// a conversion the run type, navaid and X-axis unit; the second whether ILS deviations are
// left unflipped.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/text_lines.h"
#include "fuzz/fuzz_support.h"
#include "plots/recording_cache.h"
#include "plots/recording_conversion.h"
#include "plots/recording_fields.h"

namespace tessaly {
namespace {

using fuzzing::Finding;

const std::filesystem::path& CachePath() {
  static const std::filesystem::path path = fuzzing::WorkFolder("recordings") / "flight_raw.ORX";
  return path;
}

std::string why_not_read;

// The cache read as the cache road reads it; nothing when the road would refuse it, and
// `why_not_read` says why.
std::optional<InspectionCache> ReadCache(double unit_factor) {
  const auto lines = ReadTextLines(CachePath());
  if (!lines)
    Finding("recordings", "the cache just written cannot be opened");
  auto cache = ReadInspectionCacheHeader(*lines, unit_factor);
  if (!cache) {
    why_not_read = "its first line does not read";
    return std::nullopt;
  }
  if (!ReadInspectionCachePoints(*lines, *cache)) {
    why_not_read = "a point does not read";
    return std::nullopt;
  }
  return cache;
}

// The cache's bytes; nothing when the writer refuses it (it says why).
std::optional<std::string> Written(const InspectionCache& cache, float unit_factor) {
  std::filesystem::remove(CachePath());
  if (!WriteInspectionCache(CachePath().string(), cache, unit_factor).empty())
    return std::nullopt;
  return fuzzing::ReadBytes(CachePath());
}

// Writes `cache`, reads it back and writes that again: the same bytes and trace.
void CacheSavedTwice(const InspectionCache& cache, float unit_factor) {
  const auto written = Written(cache, unit_factor);
  if (!written)
    return;
  const std::string& bytes = *written;
  const auto second = ReadCache(unit_factor);
  if (!second)
    Finding("recordings", "the written cache does not read: " + why_not_read, bytes);
  if (second->points != cache.points || second->run_type != cache.run_type ||
      second->declared_points != cache.declared_points)
    Finding("recordings", "the written cache reads another trace", bytes);
  const auto again = Written(*second, unit_factor);
  if (!again)
    Finding("recordings", "the read cache cannot be written again", bytes);
  if (*again != bytes)
    Finding("recordings", "writing the cache again changes it", bytes + "----\n" + *again);
}

void Conversion(const std::vector<std::string>& lines, uint8_t choice, uint8_t flags) {
  (void)RunTypeFromModeQuery(lines);
  (void)RunTypeFromTypeQuery(lines);
  const ConversionRequest request{
      static_cast<uint8_t>(1 + (choice >> 1) % 5), static_cast<uint8_t>((choice >> 4) % 3),
      static_cast<uint8_t>((choice >> 6) % 5), static_cast<uint8_t>(flags & 1), (flags & 2) != 0};
  const ConversionResult result = ReadConversionOutput(lines, request);
  if (result.invalid || request.info_only)
    return;
  if (result.points < 0 || result.points > result.declared_points ||
      static_cast<std::size_t>(result.points) >= result.x.size())
    Finding("recordings", "the conversion counts points it does not hold",
            std::to_string(result.points) + " points, " + std::to_string(result.declared_points) +
                " declared, room for " + std::to_string(result.x.size()));
  InspectionCache cache;
  cache.run_type = request.run_type;
  cache.declared_points = result.declared_points;
  cache.unit_name = result.unit_name;
  cache.th_to_gs = result.th_to_gs;
  cache.gs_to_loc = result.gs_to_loc;
  cache.th_to_loc = result.th_to_loc;
  cache.x = result.x;
  cache.y = result.y;
  cache.points = result.points;
  CacheSavedTwice(cache, result.unit_factor);
}

void Cache(const std::string& text) {
  fuzzing::WriteBytes(CachePath(), text);
  const auto first = ReadCache(1);
  if (!first)
    return;
  CacheSavedTwice(*first, 1);
}

} // namespace
} // namespace tessaly

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  if (size < 2 || size > 64 * 1024)
    return 0;
  const std::string text = fuzzing::AsText(data + 2, size - 2);
  if (data[0] % 2 == 0)
    Conversion(SplitTextLines(text), data[0], data[1]);
  else
    Cache(text);
  return 0;
}
