// libFuzzer target: one moving-scatterer track file (.ds) read, written and read again.
// Besides the sanitizers' findings it aborts when a complete file, once written, reads back
// other nodes or applied rows, or when writing what was read back changes the file. The
// first byte chooses the decimal comma.
#include <cmath>
#include <cstdint>
#include <string>

#include "common/locale_seam.h"
#include "fuzz/fuzz_support.h"
#include "scatterers/track_file.h"

namespace tessaly {
namespace {

using fuzzing::Finding;

bool SameValue(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool SameNodes(const TrackContent& a, const TrackContent& b) {
  if (a.nodes.size() != b.nodes.size())
    return false;
  for (std::size_t i = 0; i < a.nodes.size(); ++i) {
    const TrackNode& n = a.nodes[i];
    const TrackNode& m = b.nodes[i];
    if (!SameValue(n.x_ft, m.x_ft) || !SameValue(n.y_ft, m.y_ft) || !SameValue(n.z_ft, m.z_ft) ||
        !SameValue(n.angle_deg, m.angle_deg) || !SameValue(n.speed_ftps, m.speed_ftps))
      return false;
  }
  return true;
}

} // namespace
} // namespace tessaly

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  if (size < 1 || size > 64 * 1024)
    return 0;
  const bool comma = data[0] % 2 == 1;
  ScopedNumericLocale locale(comma ? ScopedNumericLocale::Comma() : ScopedNumericLocale::Point());
  const std::filesystem::path& folder = fuzzing::WorkFolder("tracks");
  const std::filesystem::path input = folder / "input.ds";
  fuzzing::WriteBytes(input, fuzzing::AsText(data + 1, size - 1));

  const TrackReadResult read = ReadTrackFile(input);
  if (!read.opened || !read.complete)
    return 0;
  // The first write may shorten an applied line or round a value to its field; from then on
  // the file reads back the same and writes the same bytes.
  const std::filesystem::path first = folder / "first.ds";
  if (!WriteTrackFile(first, read.content).empty())
    return 0;
  const TrackReadResult first_read = ReadTrackFile(first);
  if (!first_read.complete)
    Finding("tracks", "a written track file does not read back", fuzzing::ReadBytes(first));
  const std::filesystem::path second = folder / "second.ds";
  if (!WriteTrackFile(second, first_read.content).empty())
    Finding("tracks", "a track file read back cannot be written again", fuzzing::ReadBytes(first));
  const TrackReadResult second_read = ReadTrackFile(second);
  if (!SameNodes(first_read.content, second_read.content) ||
      first_read.content.applied_lines != second_read.content.applied_lines)
    Finding("tracks", "the written track reads back other nodes or rows",
            fuzzing::ReadBytes(first) + "----\n" + fuzzing::ReadBytes(second));
  if (fuzzing::ReadBytes(first) != fuzzing::ReadBytes(second))
    Finding("tracks", "writing the track again changes it",
            fuzzing::ReadBytes(first) + "----\n" + fuzzing::ReadBytes(second));
  return 0;
}
