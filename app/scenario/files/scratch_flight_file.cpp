/*
 * Loads the flight file in one go, checks its first line against the number of lines after it, and
 * hands the announced segments back as unparsed text. A missing file gives an empty result and a
 * damaged one throws, so a caller can tell the two apart.
 */
#include "scenario/files/scratch_flight_file.h"

#include <cmath>

#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_lines.h"
#include "navaid/vor_segment_file.h"
#include "scenario/files/vor_scatterer_file.h"

namespace tessaly {

std::optional<ScratchFlightSegments>
ReadScratchFlightFile(const std::filesystem::path& strAppPath) {
  const std::filesystem::path path = VorFlightFilePath(strAppPath.string());
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error))
    return std::nullopt;
  const std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  if (!lines)
    throw ScenarioWriteFailure("The flight file " + path.string() + " cannot be read.");
  if (lines->empty())
    throw ScenarioWriteFailure("The flight file " + path.string() +
                               " is empty: it has no segment count line.");
  ScratchFlightSegments flight;
  try {
    // The number is rounded before the range check, halves going to the even neighbour in the
    // default rounding mode: 2.5 counts as 2, 3.5 as 4.
    flight.Count =
        CheckedByte(static_cast<int64_t>(std::nearbyint(ReadLocaleNumber(lines->front()))));
  } catch (const RunTimeError& failure) {
    ProgramError().Clear();
    throw ScenarioWriteFailure(std::string(failure.what()) + ": the segment count \"" +
                               lines->front() + "\" on line 1 of " + path.string() +
                               " is not a number from 0 to 255.");
  }
  // The subtraction cannot wrap, since an empty file was turned away above. Surplus lines are
  // ignored: a count of 2 before 3 lines keeps the first 2.
  if (lines->size() - 1 < flight.Count)
    throw ScenarioWriteFailure("The flight file " + path.string() + " announces " +
                               std::to_string(flight.Count) + " segments but holds " +
                               std::to_string(lines->size() - 1) + ".");
  flight.Segments.assign(lines->begin() + 1, lines->begin() + 1 + flight.Count);
  return flight;
}

} // namespace tessaly
