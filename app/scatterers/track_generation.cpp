/*
 * Works out where a moving scatterer stands at each point of a flight and writes the result into
 * the track file as its tail. GenerateTrackSamples first has CountFlightPoints check the settings,
 * then reads the track, turns each point's distance flown into a time, and lets SampleTrack place
 * the scatterer at those times. Problems come back as message lines and an empty list means
 * success. Every check is made before the single write at the end, so a refused run leaves the
 * file as it was.
 */
#include "scatterers/track_generation.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <optional>

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"

namespace tessaly {

namespace {

constexpr double kDegreesToRadians = 0.017453292519943278;

// The list has three entries even when only the first has text, so a message is never mistaken for
// the empty list that means success.
std::vector<std::string> Message(std::string first, std::string second = {},
                                 std::string third = {}) {
  return {std::move(first), std::move(second), std::move(third)};
}

// One point per step along the flight and one at its start; a count far beyond the limit
// stays a count, so the message can name it.
int64_t PointsForSteps(double steps) {
  // The cap at 9.0e15 keeps the cast to int64_t in range when a tiny step makes the ratio enormous
  // or infinite.
  if (!(steps < 2.0e9))
    return static_cast<int64_t>(std::min(std::ceil(steps), 9.0e15)) + 1;
  // A part step counts as a whole one: a length of 100 with a step of 30 is 3.33 steps, taken as
  // 4, which gives 5 points.
  return static_cast<int64_t>(CeilInt(steps)) + 1;
}

std::vector<std::string> TooManyPoints(int64_t count) {
  return Message("Number of steps to waypoint " +
                     FormatWithPattern(static_cast<double>(count), "#0"),
                 "is greater than 32767... Please adjust", "step for 32767 points or less.");
}

// The first comma-separated field of the profile's first line, its first blank-separated
// item, to the nearest whole number.
std::optional<int64_t> UserProfilePointCount(const std::string& path) {
  const std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  if (!lines || lines->empty())
    return std::nullopt;
  std::string first = lines->front();
  // Trimming comes first, as a leading blank would otherwise leave an empty item after the next
  // cut. Where a comma or blank is absent, find gives npos and the whole text is kept: " 250
  // pts,7" gives "250", and so does "250".
  std::string field = TrimBlanks(first.substr(0, first.find(',')));
  field = field.substr(0, field.find(' '));
  try {
    return static_cast<int64_t>(std::llround(ReadLocaleNumber(field)));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

float Distance(const TrackNode& a, const TrackNode& b) {
  const float dx = b.x_ft - a.x_ft, dy = b.y_ft - a.y_ft, dz = b.z_ft - a.z_ft;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

FlightPointCount CountFlightPoints(const RunSettings& flight) {
  FlightPointCount result;
  // The first failed check ends the count, so a caller sees one problem at a time. `refusal` stays
  // empty only when `count` has been set.
  const auto refuse = [&result](std::vector<std::string> lines) {
    result.refusal = std::move(lines);
    return result;
  };
  if (static_cast<float>(std::fabs(flight.dblFlightStart - flight.dblFlightStop)) == 0.0f)
    return refuse(Message("Flight Start and Stop are the same."));
  if (flight.bytRunType == 0)
    return refuse(Message("No Flight Profile Chosen"));
  if (flight.sngVelocity == 0.0f)
    return refuse(Message("Flight Velocity is Zero"));

  int64_t count = 0;
  // The run type decides what start and stop mean: positions along a line for 1, angles seen from
  // a fixed altitude for 2, and the ends of an angular sweep in the default case. Type 4 takes its
  // count from the profile file.
  switch (flight.bytRunType) {
  case 1: {
    if (flight.dblFlightLinearStep == 0)
      return refuse(Message("Flight Increment Value is Zero"));
    const double length = std::fabs(flight.dblFlightStart - flight.dblFlightStop);
    count = PointsForSteps(length / flight.dblFlightLinearStep);
    break;
  }
  case 4: {
    const std::string& path = flight.strUserFlightFile;
    std::error_code error;
    // With the error_code overload, a path that cannot be examined gives false instead of
    // throwing, and is refused like a missing file.
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
      return refuse(Message("User Filename Blank or Doesn't Exist"));
    const std::optional<int64_t> points = UserProfilePointCount(path);
    if (!points)
      return refuse(Message("The flight profile's first line gives no point count.",
                            "Check the profile file."));
    count = *points;
    break;
  }
  case 2: {
    // Altitude divided by the tangent of an angle is the horizontal distance at which the flight
    // is seen under that angle. Both tangents are divisors below, so zero is refused first.
    const double tan_start = std::tan(flight.dblFlightStart * kDegreesToRadians);
    const double tan_stop = std::tan(flight.dblFlightStop * kDegreesToRadians);
    if (tan_start == 0 && tan_stop == 0)
      return refuse(Message("Flight Angles are both Zero"));
    if (tan_start == 0)
      return refuse(Message("Flight Start Angle is Zero"));
    if (tan_stop == 0)
      return refuse(Message("Flight Stop Angle is Zero"));
    // Altitude 1000 from 45 to 135 degrees gives 1000 and -1000, a length of 2000; a step of 100
    // then makes 20 steps and 21 points. Rounding to single removes the tiny error of the
    // tangents, which could otherwise push the ratio just over 20 and add a point.
    const float length = static_cast<float>(
        std::fabs(flight.dblFlightAltitude / tan_stop - flight.dblFlightAltitude / tan_start));
    if (flight.dblFlightLinearStep == 0)
      return refuse(Message("Flight Increment Value is Zero"));
    count = PointsForSteps(length / flight.dblFlightLinearStep);
    break;
  }
  default: {
    // The range does not enter the count, but FlightDistanceAt multiplies by it, and a range of
    // zero would put every point at distance 0.
    if (flight.dblFlightRange == 0)
      return refuse(Message("Flight Range is Zero"));
    if (flight.dblFlightAngularStep == 0)
      return refuse(Message("Flight Increment Value is Zero"));
    // A sweep from 0 to 90 degrees in steps of 2 is 45 steps, so 46 points.
    const double sweep_deg = std::fabs(flight.dblFlightStart - flight.dblFlightStop);
    count = PointsForSteps(sweep_deg / flight.dblFlightAngularStep);
    break;
  }
  }
  // This has to come before the cast to int32_t, which could not hold the largest counts.
  if (count > kTrackMaxFlightPoints)
    return refuse(TooManyPoints(count));
  // A negative step or a negative number in a profile gives a count below zero, which becomes 0
  // here.
  result.count = static_cast<int32_t>(std::max<int64_t>(count, 0));
  return result;
}

// Points are numbered from 1, so point 1 lies at distance 0. The result is in the flight's own
// distance unit, not in feet.
double FlightDistanceAt(const RunSettings& flight, int32_t point) {
  const double steps = static_cast<double>(point) - 1.0;
  // Has to pick the same run types as the default case in CountFlightPoints, or count and
  // distances would use different steps.
  const bool orbit = flight.bytRunType != 1 && flight.bytRunType != 2 && flight.bytRunType != 4;
  // Arc length is the angle in radians times the range: with steps of 2 degrees and a range of
  // 1000, point 46 is 90 degrees on, at about 1570.8.
  if (orbit)
    return steps * flight.dblFlightAngularStep * kDegreesToRadians * flight.dblFlightRange;
  return steps * flight.dblFlightLinearStep;
}

std::vector<float> TrackNodeTimes(const std::vector<TrackNode>& nodes) {
  std::vector<float> times(nodes.size(), 0.0f);
  for (std::size_t k = 1; k < nodes.size(); ++k) {
    // Speed is taken to change evenly between two nodes, so the mean speed gives the time: 100 ft
    // from 10 to 30 ft/s takes 2 * 100 / 40 = 5 s. A sum of zero would divide by zero, and the
    // empty result reports it.
    const float speed_sum = nodes[k - 1].speed_ftps + nodes[k].speed_ftps;
    if (speed_sum == 0.0f)
      return {};
    times[k] = times[k - 1] + 2.0f * Distance(nodes[k - 1], nodes[k]) / speed_sum;
  }
  return times;
}

// Gives one sample for each time, in the same order, or none at all when the nodes have no usable
// times. Times are expected in ascending order.
std::vector<TrackSample> SampleTrack(const std::vector<TrackNode>& nodes,
                                     const std::vector<float>& times_s) {
  std::vector<TrackSample> samples;
  const std::vector<float> node_times = TrackNodeTimes(nodes);
  if (nodes.empty() || node_times.size() != nodes.size())
    return samples;
  float ux = 0, uy = 0, uz = 0; // direction of the last segment used
  // Once a time fits no segment, this sample and all later ones stand at the last node, without
  // another search.
  bool passed_last = false;
  for (const float t : times_s) {
    // nodes.size() means no segment was found. With a single node the search has nothing to try,
    // so that node is used with zero velocity.
    std::size_t segment = nodes.size();
    if (!passed_last) {
      for (std::size_t k = 0; k + 1 < nodes.size(); ++k) {
        // Both ends are included and the first match wins, so a time exactly on an inner node
        // belongs to the segment that ends there. With node times 0, 5 and 8, t = 5 is the end of
        // segment 0 and takes that segment's starting angle and speed.
        if (node_times[k] <= t && t <= node_times[k + 1]) {
          segment = k;
          break;
        }
      }
    }
    if (segment < nodes.size()) {
      const TrackNode& a = nodes[segment];
      const TrackNode& b = nodes[segment + 1];
      const float length = Distance(a, b);
      // Two nodes at one place: the scatterer turns on the spot, it does not move.
      ux = uy = uz = 0;
      if (length > 0) {
        ux = (b.x_ft - a.x_ft) / length;
        uy = (b.y_ft - a.y_ft) / length;
        uz = (b.z_ft - a.z_ft) / length;
      }
      const float dt = t - node_times[segment];
      // Position advances at the mean of the two node speeds, so the end node is reached just at
      // its time: 5 s at (10 + 30) / 2 gives the full 100 ft. Angle and velocity stay those of the
      // segment's first node throughout.
      const float travelled = dt == 0.0f ? 0.0f : dt * (a.speed_ftps + b.speed_ftps) / 2.0f;
      samples.push_back({a.x_ft + travelled * ux, a.y_ft + travelled * uy, a.z_ft + travelled * uz,
                         a.angle_deg, ux * a.speed_ftps, uy * a.speed_ftps, uz * a.speed_ftps});
    } else {
      passed_last = true;
      const TrackNode& last = nodes.back();
      // The direction left over from the last segment used gives the last node's speed its three
      // components.
      samples.push_back({last.x_ft, last.y_ft, last.z_ft, last.angle_deg, ux * last.speed_ftps,
                         uy * last.speed_ftps, uz * last.speed_ftps});
    }
  }
  return samples;
}

std::string FormatTrackSampleLine(const TrackSample& sample) {
  std::string line;
  const auto put = [&line](float value, const char* pattern) {
    line += PadToWidth(FormatSingleWithPattern(value, pattern), kTrackFieldWidth);
  };
  put(sample.x_ft, "######0.000");
  put(sample.y_ft, "######0.000");
  put(sample.z_ft, "######0.000");
  put(sample.angle_deg, "##0.000");
  put(sample.vx_ftps, "######0.000");
  put(sample.vy_ftps, "######0.000");
  put(sample.vz_ftps, "######0.000");
  return line;
}

std::vector<std::string> GenerateTrackSamples(const RunSettings& flight,
                                              const std::string& track_path) {
  // Flight settings are checked before the track file is touched, and the refusal is passed on
  // unchanged.
  const FlightPointCount points = CountFlightPoints(flight);
  if (!points.refusal.empty())
    return points.refusal;
  if (track_path.empty())
    return Message("DS Filename is Null");
  std::error_code error;
  if (!std::filesystem::is_regular_file(track_path, error))
    return Message("DS File Not Found");
  const std::optional<float> length_factor = TrackLengthToFeet(flight.bytDistUnits);
  const std::optional<float> speed_factor = TrackSpeedToFeetPerSecond(flight.bytSpeedUnits);
  if (!length_factor || !speed_factor)
    return Message("Track samples need lengths in feet, metres or nautical miles",
                   "and speeds in ft/s, m/s, knots or km/h.", "Change the units and try again.");

  TrackReadResult track = ReadTrackFile(track_path);
  // Has to come before the test of `complete`: a track with too many nodes is also incomplete and
  // would be reported as damaged.
  if (track.declared_nodes > kTrackMaxNodes)
    return Message("A track holds at most 50 nodes.", "Shorten the track in the track editor.");
  if (!track.complete)
    return Message("File Load Error", "The track file is damaged: " + track_path);
  const std::vector<TrackNode>& nodes = track.content.nodes;
  if (nodes.size() < 2)
    return Message("A track needs at least 2 nodes.", "Add nodes in the track editor.");
  // At least two nodes are known to exist here, so an empty result can only mean a pair of speeds
  // adding up to zero. SampleTrack would return no samples for such a track.
  if (TrackNodeTimes(nodes).empty())
    return Message("Two consecutive nodes have speeds that add up to zero.",
                   "Give the scatterer a speed between them.");

  std::vector<float> times_s;
  times_s.reserve(static_cast<std::size_t>(points.count));
  // CountFlightPoints has refused a zero velocity, so the division below has a non-zero divisor.
  // One nautical mile at 100 knots is 6076 / 168.78, about 36 s.
  const float feet_per_second = *speed_factor * flight.sngVelocity;
  for (int32_t i = 1; i <= points.count; ++i) {
    const float distance = static_cast<float>(FlightDistanceAt(flight, i));
    times_s.push_back(distance * *length_factor / feet_per_second);
  }

  // The track's own lines are copied as read, not formatted again, so they keep their text.
  // Stopping at `node_end` drops an earlier tail, so repeated runs replace the samples instead of
  // piling them up.
  std::vector<std::string> lines(track.lines.begin(),
                                 track.lines.begin() + static_cast<std::ptrdiff_t>(track.node_end));
  lines.push_back(std::string(60, '-'));
  // SampleTrack returns one sample for each time, so this count matches the number of sample lines
  // that follow.
  lines.push_back(std::to_string(points.count));
  for (const TrackSample& sample : SampleTrack(nodes, times_s))
    lines.push_back(FormatTrackSampleLine(sample));
  const std::string failure = WriteTextLines(track_path, lines);
  if (!failure.empty())
    return Message("File Save Error", failure);
  return {};
}

} // namespace tessaly
