// Lanvik on large localizer cases. The mixed case: twelve antennas, 20 reflecting plates
// around the runway, a taxiing aircraft (a moving group of three plates), a power line and
// a short wire, and a 5,000-point approach. The long case: the same antennas and 20
// plates alone on a 50,000-point approach. Runs each whole computation at 1 thread, 2
// threads and every hardware thread, and reports flight points per second, the speed-up
// over one thread and the milliseconds of each phase of a run on the run's own thread; a
// run whose listing or field file differs from the one-thread run is an error.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/bench_files.h"
#include "bench/thread_scaling.h"
#include "run_control.h"
#include "run_phases.h"
#include "sarovan/navaid_exports.h"

namespace {

namespace fs = std::filesystem;

struct CaseShape {
  const char* name;
  int approach_points;
  bool moving_group_and_wires;
};

constexpr CaseShape MIXED_CASE{"LanvikLargeLocalizer", 5000, true};
constexpr CaseShape LONG_CASE{"LanvikLongApproach", 50000, false};

using bench::read_bytes;
using bench::write_bytes;

// A plate whose reflecting face looks toward the antennas at the origin: the face is on
// the right of the edge from end 1 to end 2.
std::string plate_card(double x, double y, double length, double height, int material) {
  const double x1 = y > 0.0 ? x : x + length;
  const double x2 = y > 0.0 ? x + length : x;
  char card[160];
  std::snprintf(card, sizeof card, "SP\nF 0 1 %d\n%g %g %g %g 0 %g 0\n", material, x1, y, x2, y,
                height);
  return card;
}

std::string large_localizer_case(const fs::path& folder, const CaseShape& shape) {
  std::string text = "SY\nLOC SINGLE AUTO GROUND\n110.1\nCO\n12 F M D\n0 0 0 0 0\n";
  const double csb[6] = {0.18, 0.35, 0.55, 0.75, 0.92, 1.0};
  const double sbo[6] = {0.35, 0.7, 0.95, 1.0, 0.8, 0.4};
  for (int e = 0; e < 12; ++e) {
    const int from_centre = e < 6 ? 5 - e : e - 6; // 0 next to the centre line
    char line[120];
    std::snprintf(line, sizeof line, "E%-5d0 %g 8 %g 0 %g %d\n", e + 1, (e - 5.5) * 6.5,
                  csb[5 - from_centre], sbo[from_centre], e < 6 ? 0 : 180);
    text += line;
  }
  text += "M 0\nFP\nA F F F\n10000 0 0\n";
  char approach[120];
  std::snprintf(approach, sizeof approach, "%d 10 10 0 3 50000 50\n140\n",
                10 + 10 * (shape.approach_points - 1));
  text += approach;
  // Hangars, terminals and sheds on both sides of the runway, the nearest ones inside
  // the array's far-field distance so they are lit element by element.
  for (int i = 0; i < 20; ++i) {
    const double side = i % 2 == 0 ? 1.0 : -1.0;
    text += plate_card(400.0 + 450.0 * i, side * (500.0 + 90.0 * (i % 5)), 120.0 + 20.0 * (i % 4),
                       35.0 + 5.0 * (i % 3), i % 3);
  }
  if (!shape.moving_group_and_wires)
    return text + "EN\n";
  // An aircraft taxiing across the approach end: fuselage, wing and tail fin.
  text += "SG 1   " + (folder / "taxi.trk").string() + "\n";
  text += "SP\nF 0 1 1\n1400 40 1400 -80 0 18 0\n";
  text += "SP\nF 0 1 1\n1420 -20 1380 -20 8 6 0\n";
  text += "SP\nF 0 1 1\n1440 -60 1440 -80 18 20 0\n";
  text += "SG    0\n";
  text += "SW\nF 0 0\n3000 -2000 3200 2000 45 50 0.08\n";
  text += "SW\nF 0 0\n900 -700 960 -600 15 25 0.05\n";
  text += "EN\n";
  // The track's nodes are the group's displacements from where its cards put it.
  write_bytes(folder / "taxi.trk", "0\n3\n0 -900 0 0 25\n0 900 0 0 25\n-200 1200 0 30 25\n");
  return text;
}

class LargeCase {
public:
  explicit LargeCase(const CaseShape& shape)
      : shape_(shape),
        folder_(fs::temp_directory_path() /
                ("lanvik_bench_" + std::string(shape.name) + "_" + std::to_string(::getpid()))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    write_bytes(folder_ / "large.dat", large_localizer_case(folder_, shape));
  }
  ~LargeCase() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  LargeCase(const LargeCase&) = delete;
  LargeCase& operator=(const LargeCase&) = delete;

  // One whole run; false if it did not reach its end.
  bool run(int threads) {
    lanvik::RunController controller;
    lanvik::RunOptions options;
    options.thread_count = threads;
    options.phase_times = &phases_;
    controller.set_options(options);
    const std::string dir = folder_.string() + "/";
    if (controller.start("large", dir.c_str(), dir.c_str()) != ILS_START_OK)
      return false;
    controller.wait();
    return controller.get_progress(nullptr) == RUN_STATE_FINISHED;
  }
  std::string outputs() const {
    return read_bytes(folder_ / "scratch" / "large.out") +
           read_bytes(folder_ / "scratch" / "large.fld");
  }
  std::vector<std::pair<std::string, double>> phases() const {
    return {{"read", phases_.reading_s},
            {"prepare", phases_.preparation_s},
            {"point_loop", phases_.point_loop_s},
            {"output", phases_.output_s}};
  }

  bench::ScalingCase scaling() {
    return {shape_.name,
            static_cast<double>(shape_.approach_points),
            [this](int threads) { return run(threads); },
            [this](int) { return outputs(); },
            "see the listing in the temporary folder",
            [this] { return phases(); }};
  }

private:
  CaseShape shape_;
  fs::path folder_;
  lanvik::RunPhaseTimes phases_;
};

} // namespace

int main(int argc, char** argv) {
  LargeCase mixed(MIXED_CASE);
  LargeCase long_approach(LONG_CASE);
  return bench::RunThreadScaling(argc, argv, {mixed.scaling(), long_approach.scaling()});
}
