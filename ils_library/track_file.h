// The track of a moving group of plates (a track file written by the scatterer editor):
// a count of applied rows and the rows, a node count, then nodes x, y, z (feet), heading
// (degrees) and speed (feet per second). The group runs from node to node at each node's
// speed and is sampled once per flight point.
#pragma once

#include <atomic>
#include <string>

namespace lanvik {

class DynamicRecordStore;
class RunListing;
class TextLineReader;

struct TrackSampling {
  int point_count = 0;        // flight points, one record each
  double sample_time_s = 0.0; // mean time between flight points
};

// Reads the track from `track` (named `path` in messages) and puts one record per flight
// point into `records`: the segments sampled every speed x sample time, then the last
// node read, at rest, for the points the track does not reach. Returns 0, or -1 after
// writing into the listing why the track cannot be flown, or "Calculation interrupted."
// when `stop` was set while the records were made.
int sample_track(TextLineReader& track, const std::string& path, const TrackSampling& sampling,
                 DynamicRecordStore& records, RunListing& listing,
                 const std::atomic<bool>* stop = nullptr);

} // namespace lanvik
