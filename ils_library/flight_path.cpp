/*
 * Turns an FP record into the run's flight points and into the sample time, time constant and
 * point count that head the field file. Patterns other than U are reduced to a FlightPlan, from
 * which each point follows by its index alone; pattern U reads its points from a profile file.
 * Both routes check every point for finite values, add up the flight time in path order and end in
 * set_results. Errors are written to the listing and come back as a nonzero result, which
 * read_flight passes on to its caller.
 */
#include "flight_path.h"

#include <algorithm>
#include <cmath>

#include "constants.h"
#include "line_scan.h"
#include "point_workers.h"
#include "run_listing.h"
#include "text_input.h"
#include "work_stores.h"

namespace lanvik {
namespace {

// A receiver time constant of 84.39 feet of flight.
constexpr double TIME_CONSTANT_FT = 84.39;

// Points made between two looks at the stop flag: a few milliseconds of work.
constexpr int POINTS_PER_STOP_CHECK = 1 << 16;

// Gives the size of a with the sign of b. A b of zero counts as positive, even -0.0, where
// std::copysign would give a negative result.
double copy_sign(double a, double b) { return b >= 0.0 ? std::fabs(a) : -std::fabs(a); }

double distance_between(const FlightPoint& a, const FlightPoint& b) {
  const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

int too_few_points(RunListing& listing, long long count) {
  listing.print("ERROR! Flight path has %lld point(s); it needs at least 2.\n", count);
  return -1;
}

// The count comes as a double because it may lie far beyond the range of int.
int too_many_points(RunListing& listing, double count, std::size_t max_points) {
  listing.print("ERROR! Flight path has %.0f points; a run takes at most %zu. Give a larger "
                "step or fewer profile points.\n",
                count, max_points);
  return -1;
}

bool point_finite(const FlightPoint& p) {
  for (const double value : {p.x, p.y, p.z, p.vx, p.vy, p.vz})
    if (!std::isfinite(value))
      return false;
  return true;
}

// Takes a zero-based index and prints it counted from 1.
int report_non_finite_point(RunListing& listing, int index, const char* what_to_check) {
  listing.print("ERROR! Flight point %d has a position or velocity that is not a finite "
                "number; check the %s.\n",
                index + 1, what_to_check);
  return -1;
}

// The values that head the field file; the receiver filter divides by them, so both must
// be finite and above 0.
int set_results(RunListing& listing, int point_count, double total_time_s, double speed_ft_per_s,
                FlightResults& results) {
  // The n points enclose n - 1 intervals: 501 points over 250 s give 0.5 s. The callers have
  // already turned away counts below 2, so the divisor is at least 1.
  const double sample_time_s = total_time_s / (point_count - 1);
  // A planned speed is negative when the path runs toward smaller values, hence the absolute
  // value. At 236.29 ft/s the constant is 84.39 / 236.29 = 0.357 s.
  const double time_constant_s = std::fabs(TIME_CONSTANT_FT / speed_ft_per_s);
  // isnormal turns away zero, subnormal, infinite and NaN values in one test. The results are
  // filled only after it, so a failed path leaves them untouched.
  if (!std::isnormal(sample_time_s) || !std::isnormal(time_constant_s)) {
    listing.print("ERROR! The flight path gives %g s between points and a receiver time "
                  "constant of %g s; both must be finite and above 0. Check the speed and the "
                  "spacing of the points.\n",
                  sample_time_s, time_constant_s);
    return -1;
  }
  results.flight_sample_time = sample_time_s;
  results.flight_time_constant = time_constant_s;
  results.flight_point_count = point_count;
  return 0;
}

// Expects the origin, both heights and the course direction in the plan already, as plan_flight
// sets them first. Distances are scaled to feet here, while the heights are used as they stand.
void set_up_approach(const FlightRecord& fp_record, char system_letter, FlightPlan& plan) {
  const double factor = fp_record.distance_factor;
  const double runway_length = fp_record.runway_length * factor;
  plan.start = fp_record.start * factor;
  plan.stop = fp_record.stop * factor;
  plan.step = fp_record.step * factor;
  plan.level_distance = fp_record.level_distance * factor;
  double azimuth_deg = fp_record.azimuth_deg;
  // This comes before the back course adds its 180 degrees, so a 'G' back course still points the
  // other way.
  if (system_letter == 'G') {
    plan.y0 = 0.0;
    azimuth_deg = 0.0;
  }
  // Chosen so that the origin cancels in x: on a front course x is d * cos(az), and on a back
  // course d counts from the far end of the runway. With a runway of 9000 ft and azimuth 0, d =
  // 1000 on the back course gives x = -10000.
  double s = -plan.x0;
  if (plan.back_course) {
    s = -plan.x0 - runway_length;
    azimuth_deg += 180.0;
  }
  const double az = azimuth_deg * DEG_TO_RAD;
  const double g = fp_record.path_angle_deg * DEG_TO_RAD;
  plan.azimuth_rad = az;
  plan.path_angle_rad = g;
  // Height of the glide path at the level distance. For 10000 ft, 3 degrees and a height of 50 ft
  // it is 524.08 + 50 = 574.08 ft.
  plan.z_level = std::fabs(plan.level_distance) * std::tan(g) + plan.height_ft;
  // Distance at which the glide path comes down to the minimum height. With the 574.08 ft above
  // and a minimum of 200 ft it is about 2862 ft.
  plan.d_min =
      std::fabs(plan.level_distance) - (plan.z_level - plan.minimum_height_ft) / std::tan(g);
  // Offset turns d into the distance p from the origin along the azimuth. The turn threshold below
  // picks the branch of approach_point: it is put 1 ft above the larger end for a straight path, 1
  // ft below the smaller end for a turned one, or at -offset, where p = 0 and both branches give
  // y0, so the track has no jump.
  plan.offset = s / std::cos(az);
  // Before the turn threshold the path runs along the x axis onto the runway.
  if (std::fabs(az) < 0.0001)
    plan.turn_threshold = std::max(plan.start, plan.stop) + 1.0;
  else if (std::fabs(plan.y0) < 0.005)
    plan.turn_threshold = -plan.offset;
  else
    plan.turn_threshold = std::min(plan.start, plan.stop) - 1.0;
}

// Needs the height in the plan first. A height of 1000 ft seen at 1 and 3 degrees gives 57290 and
// 19081 ft. An angle of 0 gives no finite distance, which plan_flight reports afterwards.
void set_up_level_run(const FlightRecord& fp_record, FlightPlan& plan) {
  double azimuth_deg = fp_record.azimuth_deg;
  if (plan.back_course)
    azimuth_deg += 180.0;
  plan.azimuth_rad = azimuth_deg * DEG_TO_RAD;
  // Elevation angles become ground distances at the level-run height.
  plan.start = plan.height_ft / std::tan(fp_record.start * DEG_TO_RAD);
  plan.stop = plan.height_ft / std::tan(fp_record.stop * DEG_TO_RAD);
  plan.step = fp_record.step * fp_record.distance_factor;
}

// Start, stop and step stay in degrees and only the radius is scaled to feet. A back course turns
// both ends by 180 degrees, so the length of the arc is unchanged.
void set_up_orbit(const FlightRecord& fp_record, FlightPlan& plan) {
  plan.start = fp_record.start;
  plan.stop = fp_record.stop;
  if (plan.back_course) {
    plan.start += 180.0;
    plan.stop += 180.0;
  }
  plan.step = fp_record.step;
  plan.radius = fp_record.radius * fp_record.distance_factor;
}

// Here d is the distance along the path in the terms of start and stop, and p the same position
// counted from the origin. Horizontal position and velocity are set first, because the glide
// branch at the end scales that velocity.
void approach_point(const FlightPlan& plan, double d, FlightPoint& point) {
  const double v = plan.speed_ft_per_s;
  const double az = plan.azimuth_rad;
  const double p = d + plan.offset;
  point.x = p * std::cos(az) + plan.x0;
  if (d > plan.turn_threshold) {
    point.y = p * std::sin(az) + plan.y0;
    point.vx = v * std::cos(az);
    point.vy = v * std::sin(az);
  } else {
    point.y = plan.y0;
    point.vx = plan.back_course ? -v : v;
    point.vy = 0.0;
  }
  // The level test comes first and so wins over the minimum height. With a level distance of 0,
  // every point with d of 0 or more flies level at z_level.
  if (d >= plan.level_distance) {
    point.z = plan.z_level;
    point.vz = 0.0;
  } else if (d <= plan.d_min) {
    point.z = plan.minimum_height_ft;
    point.vz = 0.0;
  } else {
    // The speed is tilted, not increased: the horizontal parts shrink by cos(g) while vz takes
    // sin(g). At -150 ft/s and 3 degrees that gives -149.79 along the track and -7.85 vertically.
    const double g = plan.path_angle_rad;
    point.z = d * std::tan(g) + plan.height_ft;
    point.vz = v * std::sin(g);
    point.vx *= std::cos(g);
    point.vy *= std::cos(g);
  }
}

// The flight time of a planned path, added point after point in path order (the same
// sum however the points were made), and the first point that is not finite.
class PlannedPathTime {
public:
  // Inbound paths carry a negative speed; the absolute value keeps the time growing.
  explicit PlannedPathTime(double speed_ft_per_s) : speed_ft_per_s_(std::fabs(speed_ft_per_s)) {}
  // False when the point's position or velocity is not finite.
  bool add(const FlightPoint& point) {
    if (!point_finite(point))
      return false;
    // The first point has no predecessor, so it adds no time and previous_ is not read before it
    // is set.
    if (points_ > 0)
      time_s_ += distance_between(point, previous_) / speed_ft_per_s_;
    previous_ = point;
    // A rejected point is not counted, so after a false return points() is its zero-based index,
    // which store_planned_points reports.
    ++points_;
    return true;
  }
  int points() const { return points_; }
  double time_s() const { return time_s_; }

private:
  double speed_ft_per_s_;
  double time_s_ = 0.0;
  FlightPoint previous_;
  int points_ = 0;
};

constexpr const char* PLANNED_PATH_INPUTS = "FP record's distances, angles and units";

// The points of a store in memory are made on all the run's threads, each from its index
// alone, then timed in path order; a scratch file takes them one after another.
int store_planned_points(const FlightPlan& plan, WorkStores& stores, FlightResults& results,
                         RunListing& listing, const std::atomic<bool>& stop_requested,
                         PointWorkers& workers) {
  const int n = plan.point_count;
  if (!stores.alloc_work_storage(static_cast<std::size_t>(n), &stop_requested, &workers))
    return report_interrupted(listing);
  PlannedPathTime path_time(plan.speed_ft_per_s);
  FlightPointStore& store = stores.flight_points;
  if (!store.is_file()) {
    if (!store.fill_memory(workers, stop_requested, [&plan](std::size_t i) {
          return flight_point(plan, static_cast<int>(i));
        }))
      return report_interrupted(listing);
    // Timing stays on this thread because a floating-point sum depends on its order. The finite
    // check is also done here, after all points have been made.
    for (std::size_t p = 0; p < store.memory_piece_count(); ++p)
      for (const FlightPoint& point : store.memory_piece(p))
        if (!path_time.add(point))
          return report_non_finite_point(listing, path_time.points(), PLANNED_PATH_INPUTS);
    return set_results(listing, n, path_time.time_s(), plan.speed_ft_per_s, results);
  }
  store.begin_writing();
  for (int i = 0; i < n; ++i) {
    // The flag is read at index 0 and then every 65536 points, so even a short path sees a stop
    // that was requested before it began.
    if (i % POINTS_PER_STOP_CHECK == 0 && stop_requested.load())
      return report_interrupted(listing);
    const FlightPoint point = flight_point(plan, i);
    if (!path_time.add(point))
      return report_non_finite_point(listing, i, PLANNED_PATH_INPUTS);
    store.put(point);
  }
  store.finish_writing();
  return set_results(listing, n, path_time.time_s(), plan.speed_ft_per_s, results);
}

// Pattern U: n points of position and velocity in free format after the count line.
int store_user_profile(const FlightRecord& fp_record, TextLineReader& profile, RunListing& listing,
                       WorkStores& stores, FlightResults& results,
                       const std::atomic<bool>& stop_requested, PointWorkers& workers) {
  profile.read_line();
  int n = 0;
  if (scan_items(profile.line(), n) < 1) {
    listing.input_error("FP User", 4, 1, profile);
    return -1;
  }
  // This test must come before the cast to size_t below, which would turn a negative count into a
  // huge one.
  if (n < 2)
    return too_few_points(listing, n);
  if (static_cast<std::size_t>(n) > stores.options.max_points)
    return too_many_points(listing, n, stores.options.max_points);
  // The profile's points are read before the field blocks are zeroed, so that a profile
  // that ends early costs no more memory than the points it holds.
  if (!stores.flight_points.prepare(static_cast<std::size_t>(n), stores.scratch_dir,
                                    stores.options.force_file_form, &stop_requested))
    return report_interrupted(listing);
  stores.flight_points.begin_writing();
  FreeFormatReader numbers(profile);
  // The origin is given in the record's distance units, like the profile's coordinates, and is
  // added after scaling.
  const double x0 = fp_record.origin_x * fp_record.distance_factor;
  const double y0 = fp_record.origin_y * fp_record.distance_factor;
  double time_s = 0.0, speed_sum = 0.0;
  FlightPoint previous;
  for (int i = 0; i < n; ++i) {
    if (i % POINTS_PER_STOP_CHECK == 0 && stop_requested.load())
      return report_interrupted(listing);
    double v[6];
    bool complete = true;
    // Once a number is missing, the short circuit keeps the rest of the point from being read.
    for (double& value : v)
      complete = complete && numbers.next_double(value);
    if (!complete) {
      listing.write("ERROR! Unexpected end of file while ");
      listing.write("reading user-defined flight profile.\n");
      return 1;
    }
    FlightPoint point;
    point.x = v[0] * fp_record.distance_factor + x0;
    point.y = v[1] * fp_record.distance_factor + y0;
    // Profile heights are scaled like x and y, unlike the heights of the planned patterns, which
    // are in feet already. The origin has no height to add.
    point.z = v[2] * fp_record.distance_factor;
    point.vx = v[3] * fp_record.velocity_factor;
    point.vy = v[4] * fp_record.velocity_factor;
    point.vz = v[5] * fp_record.velocity_factor;
    if (!point_finite(point))
      return report_non_finite_point(listing, i, "user-defined flight profile's numbers and units");
    // The speed of every point enters the mean, the first one included. Speed 0 is accepted only
    // at the first point, since no time is divided by it there.
    const double speed = std::sqrt(point.vx * point.vx + point.vy * point.vy + point.vz * point.vz);
    speed_sum += speed;
    if (i > 0) {
      // The time to a point is flown at that point's speed.
      if (speed == 0.0) {
        listing.print("ERROR! Point %d of the user-defined flight profile has speed 0.\n", i + 1);
        return -1;
      }
      time_s += distance_between(point, previous) / speed;
    }
    stores.flight_points.put(point);
    previous = point;
  }
  stores.flight_points.finish_writing();
  profile.close();
  if (!stores.field_blocks.prepare(static_cast<std::size_t>(n), stores.scratch_dir,
                                   stores.options.force_file_form, &stop_requested, &workers))
    return report_interrupted(listing);
  // The time constant rests on the mean of the point speeds, not on distance over time: speeds of
  // 10, 20 and 20 ft/s give 16.67 ft/s and 5.06 s.
  return set_results(listing, n, time_s, speed_sum / n, results);
}

} // namespace

int plan_flight(const FlightRecord& fp_record, char system_letter, RunListing& listing,
                FlightPlan& plan, std::size_t max_points) {
  // Clears whatever an earlier path left. The fields below must be filled before the set-up
  // functions run, because those read them.
  plan = FlightPlan{};
  plan.pattern_code = fp_record.pattern_code;
  plan.back_course = fp_record.course_direction == 'B';
  plan.x0 = fp_record.origin_x * fp_record.distance_factor;
  plan.y0 = fp_record.origin_y * fp_record.distance_factor;
  plan.height_ft = fp_record.height_ft;
  plan.minimum_height_ft = fp_record.minimum_height_ft;
  if (fp_record.pattern_code == 'A')
    set_up_approach(fp_record, system_letter, plan);
  else if (fp_record.pattern_code == 'B')
    set_up_level_run(fp_record, plan);
  else
    set_up_orbit(fp_record, plan);

  if (plan.step == 0.0) {
    listing.print("ERROR! Flight path step is 0; give a step other than 0.\n");
    return -1;
  }
  // Written as a negation so that NaN is turned away as well.
  if (!(fp_record.speed > 0.0)) {
    listing.print("ERROR! Flight speed %g is not above 0; give a positive speed.\n",
                  fp_record.speed);
    return -1;
  }
  if (!std::isfinite(fp_record.speed * fp_record.velocity_factor)) {
    listing.print("ERROR! Flight speed %g is too large to compute in feet per second.\n",
                  fp_record.speed);
    return -1;
  }
  if (!std::isfinite(plan.start) || !std::isfinite(plan.stop)) {
    listing.print("ERROR! Flight path start or stop lies at an infinite distance; "
                  "check the start and stop values.\n");
    return -1;
  }
  // The sign of the given step is ignored; step and speed both follow the direction from start to
  // stop. Flying from 50000 to 0 with step 100 and speed 200 gives -100 and -200. Equal ends count
  // as positive and yield a single point, which is reported below.
  plan.step = copy_sign(plan.step, plan.stop - plan.start);
  plan.speed_ft_per_s =
      copy_sign(fp_record.speed, plan.stop - plan.start) * fp_record.velocity_factor;
  // One is added for the start point and a half for rounding, so the last point is the one nearest
  // the stop. From 0 to 1000, a step of 300 gives 4.83, hence 4 points ending at 900; a step of
  // 400 gives 4 points ending at 1200, past the stop.
  const double count = (plan.stop - plan.start) / plan.step + 1.5;
  if (!std::isfinite(count)) {
    listing.print("ERROR! Flight path start %g, stop %g and step %g give no finite number of "
                  "points; check the FP record.\n",
                  plan.start, plan.stop, plan.step);
    return -1;
  }
  // Compared as a double before the cast, since converting a value outside the range of int is
  // undefined. With a limit of 1000, a count of 1000.9 passes as 1000 points and 1001.0 is
  // refused.
  if (count >= static_cast<double>(max_points) + 1.0)
    return too_many_points(listing, std::trunc(count), max_points);
  plan.point_count = static_cast<int>(count);
  if (plan.point_count < 2)
    return too_few_points(listing, plan.point_count);
  return 0;
}

// Uses nothing but the plan and the index, so threads may make points in any order and get the
// same bits. Multiplying the index by the step also keeps rounding errors from piling up along the
// path.
FlightPoint flight_point(const FlightPlan& plan, int index) {
  FlightPoint point;
  const double v = plan.speed_ft_per_s;
  switch (plan.pattern_code) {
  case 'A':
    approach_point(plan, index * plan.step + plan.start, point);
    break;
  case 'B': {
    const double d = index * plan.step + plan.start;
    point.x = d * std::cos(plan.azimuth_rad) + plan.x0;
    point.y = d * std::sin(plan.azimuth_rad);
    point.z = plan.height_ft;
    point.vx = v * std::cos(plan.azimuth_rad);
    point.vy = v * std::sin(plan.azimuth_rad);
    break;
  }
  default: { // orbit
    const double a = (index * plan.step + plan.start) * DEG_TO_RAD;
    point.x = plan.radius * std::cos(a) + plan.x0;
    point.y = plan.radius * std::sin(a) + plan.y0;
    point.z = plan.height_ft;
    // The velocity is tangent to the circle: a positive speed goes toward growing angles, a
    // negative one back. At angle 0 it is (0, v).
    point.vx = -v * std::sin(a);
    point.vy = v * std::cos(a);
    break;
  }
  }
  return point;
}

// Pattern U branches off before any planning, because its points and speeds come from the profile
// that read_flight_record was handed. The other patterns must pass plan_flight before storage is
// allocated.
int read_flight(TextLineReader& input, RunListing& listing, char system_letter, WorkStores& stores,
                FlightResults& results, const std::atomic<bool>& stop_requested,
                PointWorkers& workers) {
  FlightRecord fp_record;
  TextLineReader profile;
  if (read_flight_record(input, listing, fp_record, profile) != 0)
    return -1;
  if (fp_record.pattern_code == 'U')
    return store_user_profile(fp_record, profile, listing, stores, results, stop_requested,
                              workers);
  FlightPlan plan;
  if (plan_flight(fp_record, system_letter, listing, plan, stores.options.max_points) != 0)
    return -1;
  return store_planned_points(plan, stores, results, listing, stop_requested, workers);
}

} // namespace lanvik
