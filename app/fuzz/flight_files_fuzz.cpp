// libFuzzer target: the flight files of the flight editors: a user profile (.flt), the VOR
// and TACAN segment file (scratch/VORFlight.tmp and its .vft copy) and the flight history
// (scratch/VORFlightHistory.tmp, read only). A profile or segment file is read, written as
// its editor writes it and read again. Besides the sanitizers' findings it aborts when a
// written file does not read, or changes when written again (the first write may round
// once). The first byte chooses the file (bits 0-1), the decimal comma (bit 2) and for the
// history its km texts (bit 3).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/locale_seam.h"
#include "common/run_time_error.h"
#include "common/text_lines.h"
#include "fuzz/fuzz_support.h"
#include "navaid/profile_file.h"
#include "navaid/vor_flight_history.h"
#include "navaid/vor_segment_file.h"
#include "navaid/vor_segment_rows.h"

namespace tessaly {
namespace {

using fuzzing::Finding;

// The profile as the flight editor writes it back; nothing when a value is refused (the
// overflow error that the editor reports).
std::optional<std::string> WrittenProfile(const UserProfileFile& file) {
  try {
    std::vector<std::string> lines;
    if (file.header)
      lines.push_back(FormatProfileHeader(file.header->point_count,
                                          CoordSysOfCode(file.header->code),
                                          RefVarOfCode(file.header->code)));
    for (const UserProfilePoint& point : file.points)
      lines.push_back(FormatProfilePoint(point));
    if (file.count_line)
      lines.push_back(FormatProfileCountLine(file.count_line->parameter_count,
                                             file.count_line->step,
                                             file.count_line->speed_ft_per_s));
    for (const UserProfileWaypoint& waypoint : file.waypoints)
      lines.push_back(FormatProfileParameter(waypoint));
    return JoinProfileLines(lines);
  } catch (const RunTimeError&) {
    ProgramError().Clear();
    return std::nullopt;
  }
}

void Profile(const std::string& text) {
  const UserProfileReading first =
      ParseUserProfile(SplitTextLines(text), ProfileDetail::Everything);
  ProgramError().Clear();
  if (!first.error.empty())
    return;
  const auto bytes = WrittenProfile(first.file);
  if (!bytes)
    return;
  const UserProfileReading second =
      ParseUserProfile(SplitTextLines(*bytes), ProfileDetail::Everything);
  if (!second.error.empty())
    Finding("flight_files", "the written profile does not read: " + second.error, *bytes);
  if (FlightPointCount(second.file) != FlightPointCount(first.file))
    Finding("flight_files", "the written profile holds another number of points", *bytes);
  const auto again = WrittenProfile(second.file);
  if (!again)
    Finding("flight_files", "the read profile cannot be written again", *bytes);
  if (*again != *bytes)
    Finding("flight_files", "writing the profile again changes it", *bytes + "----\n" + *again);
}

// The segment file as the flight editor writes it: the count line and one line a segment.
std::optional<std::string> WrittenSegments(const std::vector<VorSegmentItems>& segments) {
  std::string bytes = VorCountLine(static_cast<int>(segments.size())) + "\r\n";
  for (const VorSegmentItems& segment : segments) {
    if (!VorSegmentItemsTooWide(segment.value).empty())
      return std::nullopt;
    bytes += FormatVorSegmentLine(segment.value) + (segment.fix_word ? " fix" : "") + "\r\n";
  }
  return bytes;
}

std::optional<std::vector<VorSegmentItems>> ReadSegments(const std::vector<std::string>& lines) {
  if (lines.empty())
    return std::nullopt;
  const std::optional<int> count = ReadVorCountLine(lines[0]);
  if (!count || *count < 0 || static_cast<std::size_t>(*count) >= lines.size())
    return std::nullopt;
  std::vector<VorSegmentItems> segments;
  for (int i = 1; i <= *count; ++i) {
    auto segment = SplitVorSegmentLine(lines[static_cast<std::size_t>(i)]);
    if (!segment)
      return std::nullopt;
    segments.push_back(std::move(*segment));
  }
  return segments;
}

void Segments(const std::string& text) {
  const auto first = ReadSegments(SplitTextLines(text));
  ProgramError().Clear();
  if (!first)
    return;
  const auto bytes = WrittenSegments(*first);
  if (!bytes)
    return;
  const auto second = ReadSegments(SplitTextLines(*bytes));
  if (!second)
    Finding("flight_files", "the written segment file does not read", *bytes);
  const auto again = WrittenSegments(*second);
  if (!again)
    Finding("flight_files", "the read segment file cannot be written again", *bytes);
  if (*again != *bytes)
    Finding("flight_files", "writing the segment file again changes it",
            *bytes + "----\n" + *again);
}

void History(const std::string& text, bool km) {
  const std::filesystem::path path = fuzzing::WorkFolder("flight_files") / "VORFlightHistory.tmp";
  fuzzing::WriteBytes(path, text);
  const FlightHistory history = ReadFlightHistory(path, km);
  ProgramError().Clear();
  if (history.entries.size() > static_cast<std::size_t>(kFlightHistoryEntries))
    Finding("flight_files", "the history holds more entries than its list");
  for (const FlightHistoryItem& item : history.items) {
    if (item.entry < 0 || static_cast<std::size_t>(item.entry) >= history.entries.size())
      Finding("flight_files", "a listed history item names no entry");
    (void)FlightHistoryRow(history.entries[static_cast<std::size_t>(item.entry)]);
  }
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
    Profile(text);
    break;
  case 1:
    Segments(text);
    break;
  default:
    History(text, (data[0] & 8) != 0);
    break;
  }
  return 0;
}
