#include "plots/tolerance_vor_flight_info.h"

#include <filesystem>
#include <optional>

#include "common/text_basics.h"
#include "common/text_lines.h"
#include "common/units.h"
#include "navaid/vor_segment_file.h"

namespace tessaly {
namespace {

constexpr int kOrbitalSegment = 1;
constexpr int kFixSegment = 4;

// An item that is no number ends the reading; the values read before it stay.
struct NotANumber {};

double SegmentField(const std::string& line, int index) {
  if (const std::optional<double> value = ReadVorSegmentItem(line, index))
    return *value;
  throw NotANumber{};
}

} // namespace

void ReadVORFlightInfo(SharedState& state, const std::string& file_name) {
  std::error_code error;
  const std::string path = !file_name.empty() && std::filesystem::is_regular_file(file_name, error)
                               ? file_name
                               : state.strCurrentDatFile;
  const std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  if (!lines || lines->size() < 3)
    return;
  const std::string& line = (*lines)[2];
  try {
    int type = static_cast<int>(SegmentField(line, 1));
    if (TrimBlanks(line).ends_with("fix"))
      type = kFixSegment;
    if (type != kOrbitalSegment && type != kFixSegment)
      return;
    RunSettings& run = state.udtRunSettings;
    run.dblVorStartRadial = SegmentField(line, 2);
    if (run.dblFeetPerUnit == 0)
      return; // no display unit to convert the range into
    run.dblVorStartRange = SegmentField(line, 3) * kFeetPerNauticalMile / run.dblFeetPerUnit;
    run.dblVorStartAlt = SegmentField(line, 4);
    run.dblVorEndRadial = SegmentField(line, 5);
    run.dblVorEndAlt = SegmentField(line, 7);
    run.dblVorStep = SegmentField(line, 8);
  } catch (const NotANumber&) {
    // A field that is not a number ends the reading; the file is already closed.
  }
}

} // namespace tessaly
