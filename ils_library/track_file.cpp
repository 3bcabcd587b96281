/*
 * Turns a track of nodes into one position, velocity and rotation record per flight point.
 * TrackReader pulls lines in file order, keeps the line number and writes the error messages,
 * while sample_track handles a segment as soon as its end node is read, so two nodes are held at a
 * time. Records are put in flight-point order, and the store is closed for writing after the last
 * one. Errors and stops return early, before that closing call.
 */
#include "track_file.h"

#include <cmath>
#include <cstdio>

#include "constants.h"
#include "dynamic_records.h"
#include "line_scan.h"
#include "run_listing.h"
#include "text_input.h"

namespace lanvik {
namespace {

// A node's speed and rotation apply to the segment that starts there, not to the one that ends
// there.
struct TrackNode {
  double x = 0.0, y = 0.0, z = 0.0;
  double rotation = 0.0; // radians, the heading turned into a counterclockwise angle
  double speed = 0.0;    // feet per second
};

// Reads the track's lines and counts them for the messages.
class TrackReader {
public:
  TrackReader(TextLineReader& file, const std::string& path, RunListing& listing)
      : file_(file), path_(path), listing_(listing) {}

  // The number goes up even when the read fails, so a message names the line that was sought.
  bool next_line() {
    ++line_number_;
    return file_.read_line();
  }

  bool read_count(int& count, const char* what) {
    if (next_line() && scan_items(file_.line(), count) == 1)
      return true;
    fail("line %d: the number of %s is missing.", line_number_, what);
    return false;
  }

  bool read_node(int node_number, int node_count, TrackNode& node) {
    if (!next_line()) {
      fail("ends at line %d, before node %d of its %d nodes.", line_number_, node_number,
           node_count);
      return false;
    }
    double heading_deg = 0.0;
    if (scan_items(file_.line(), node.x, node.y, node.z, heading_deg, node.speed) < 5) {
      fail("line %d: node %d needs five numbers: x, y, z, heading, speed.", line_number_,
           node_number);
      return false;
    }
    // A heading of 90 degrees becomes -pi/2.
    node.rotation = -heading_deg * DEG_TO_RAD;
    return true;
  }

  int line_number() const { return line_number_; }

  template <typename... Args> void fail(const char* format, Args... args) {
    char reason[256];
    std::snprintf(reason, sizeof reason, format, args...);
    listing_.print("ERROR! Track file %s %s\n", path_.c_str(), reason);
  }

private:
  // These are references, so the file, path and listing must outlive the reader.
  TextLineReader& file_;
  const std::string& path_;
  RunListing& listing_;
  int line_number_ = 0;
};

// Records made between two looks at the stop flag: a few megabytes of fresh memory.
constexpr int RECORDS_PER_STOP_CHECK = 1 << 16;

// Zero is a multiple too, so a stop that is already set ends the work before the first record.
bool stop_due(int made, const std::atomic<bool>* stop) {
  return made % RECORDS_PER_STOP_CHECK == 0 && stop != nullptr && stop->load();
}

} // namespace

int sample_track(TextLineReader& track, const std::string& path, const TrackSampling& sampling,
                 DynamicRecordStore& records, RunListing& listing, const std::atomic<bool>* stop) {
  TrackReader reader(track, path, listing);
  int applied_count = 0;
  if (!reader.read_count(applied_count, "applied rows"))
    return -1;
  for (int row = 0; row < applied_count; ++row)
    if (!reader.next_line())
      break; // the node count is then missing, reported below
  int node_count = 0;
  if (!reader.read_count(node_count, "nodes"))
    return -1;
  if (node_count < 1) {
    reader.fail("line %d: the track has no nodes.", reader.line_number());
    return -1;
  }
  TrackNode previous;
  if (!reader.read_node(1, node_count, previous))
    return -1;

  const int point_count = sampling.point_count;
  int made = 0;
  // Reading ends once there are enough records, so nodes beyond that point are neither read nor
  // checked. A track of one node skips this loop and rests there throughout.
  for (int i = 1; i < node_count && made < point_count; ++i) {
    TrackNode node;
    if (!reader.read_node(i + 1, node_count, node))
      return -1;
    const double dx = node.x - previous.x, dy = node.y - previous.y, dz = node.z - previous.z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double v = previous.speed;
    // Written as a negation so that a NaN speed is refused as well. The bad speed belongs to the
    // node read before this one, hence the line number less one.
    if (!(v > 0.0)) {
      reader.fail("line %d: node %d has speed %g; every node before the last needs a speed "
                  "above 0.",
                  reader.line_number() - 1, i, v);
      return -1;
    }
    if (length == 0.0) {
      reader.fail("line %d: node %d is at the same place as node %d; consecutive nodes must "
                  "differ.",
                  reader.line_number(), i + 1, i);
      return -1;
    }
    const DynamicRecord moving{
        0.0, 0.0, 0.0, v * dx / length, v * dy / length, v * dz / length, previous.rotation};
    // Rounds to the nearest whole number of samples: 1000 feet at 100 feet per second and 3
    // seconds gives 3.33 + 0.5, cut to 3, so records lie 333.3 feet apart. A short segment still
    // gets one, which also keeps the divisions by samples valid.
    double samples = std::trunc(length / (v * sampling.sample_time_s) + 0.5);
    if (samples == 0.0)
      samples = 1.0;
    // The samples start at the segment's first node and stop short of its end node, which the next
    // segment or the rest below supplies; no node is recorded twice.
    for (double q = 0.0; q < samples && made < point_count; q += 1.0, ++made) {
      if (stop_due(made, stop))
        return report_interrupted(listing);
      DynamicRecord record = moving;
      record.offset_x = previous.x + q * dx / samples;
      record.offset_y = previous.y + q * dy / samples;
      record.offset_z = previous.z + q * dz / samples;
      records.put(record);
    }
    previous = node;
  }
  // The group waits at the last node read.
  for (; made < point_count; ++made) {
    if (stop_due(made, stop))
      return report_interrupted(listing);
    records.put({previous.x, previous.y, previous.z, 0.0, 0.0, 0.0, previous.rotation});
  }
  records.finish_writing();
  return 0;
}

} // namespace lanvik
