// Samples of a moving scatterer at every flight point: how many points the flight has, when
// the aircraft passes each, and where the scatterer then is along its track's nodes. The
// samples are appended to the track file as a tail that replaces any earlier one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/records_settings.h"
#include "scatterers/track_file.h"

namespace tessaly {

constexpr int32_t kTrackMaxFlightPoints = 32767;

// The flight point count, or the message lines that refuse the flight.
struct FlightPointCount {
  int32_t count = 0;
  std::vector<std::string> refusal;
};
FlightPointCount CountFlightPoints(const RunSettings& flight);

// Distance flown since the first flight point, in the display length unit, at point i
// (1-based).
double FlightDistanceAt(const RunSettings& flight, int32_t point);

struct TrackSample {
  float x_ft = 0, y_ft = 0, z_ft = 0;
  float angle_deg = 0;
  float vx_ftps = 0, vy_ftps = 0, vz_ftps = 0;
};

// Node times in seconds (node 1 at 0): each segment is covered at the mean of its two
// node speeds. Speeds that add up to zero leave an empty result.
std::vector<float> TrackNodeTimes(const std::vector<TrackNode>& nodes);

// The scatterer at the flight's times (seconds, rising); along a segment it keeps the
// angle and speed of the segment's first node, after the last node it stays there.
std::vector<TrackSample> SampleTrack(const std::vector<TrackNode>& nodes,
                                     const std::vector<float>& times_s);

// One tail line: seven values right-aligned in fields of 15.
std::string FormatTrackSampleLine(const TrackSample& sample);

// Checks the flight and the track file named by `track_path`, then rewrites the file with
// the samples as its tail. Returns the message lines of the first refusal (nothing is
// then written), or nothing on success.
std::vector<std::string> GenerateTrackSamples(const RunSettings& flight,
                                              const std::string& track_path);

} // namespace tessaly
