// Orvest on a large VOR case: a conventional VOR with 20 buildings (rectangles), 5 tanks
// and towers (cylinders, two of them sectors) and 2 power lines (wires), flown on a full
// orbit of 3,600 points. Runs the whole computation at 1 thread, 2 threads and every
// hardware thread, and reports observation points per second and the speed-up over one
// thread; a run whose result listing differs from the one-thread run's is an error.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_files.h"
#include "bench/thread_scaling.h"
#include "vor_library/name_tables.h"
#include "vor_library/run_worker.h"

namespace {

namespace fs = std::filesystem;

// Radial 0 to 359.9 in steps of 0.1 degree.
constexpr int ORBIT_POINTS = 3600;

using bench::read_bytes;
using bench::write_bytes;

std::string line(const char* format, auto... values) {
  char text[200];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

std::string large_vor_case() {
  // VOR at 113 MHz on a 26 ft counterpoise 12 ft up, ground 100 ft above sea level; the
  // orbit at 5 NMi and 3,000 ft.
  std::string text = "113.00 1 4.0 26.0 12.0 0.0 0.0 100.0 2\n1\n1 0 5 3000 359.9 5 3000 0.1\n";
  // Hangars and terminal walls from 800 to 3,650 ft, all around the station.
  text += "20 1 buildings.scs\n";
  for (int i = 0; i < 20; ++i)
    text +=
        line("%d 1 %d\n%g %g 100 0 %g %g %g 0\n", i % 4 == 3 ? 2 : 1, 1 + i % 3, 800.0 + 150.0 * i,
             18.0 * i + 7.0, 120.0 + 20.0 * (i % 5), 30.0 + 10.0 * (i % 3), 25.0 * i);
  // Fuel tanks, a water tower and two curved walls (sectors).
  text += "5 1 tanks.scs\n";
  for (int i = 0; i < 5; ++i)
    text += line("%d 1 1\n%g %g 100 0 %g %g 0 0 %g %g\n", i == 4 ? 4 : 3, 1200.0 + 500.0 * i,
                 72.0 * i + 30.0, 30.0 + 10.0 * i, 40.0 + 15.0 * i, i < 2 ? 45.0 : 0.0,
                 i < 2 ? 225.0 : 0.0);
  // A power line across the field and a shorter line to a building.
  text += "2 1 lines.scs\n";
  text += "6 1\n2500 135 100 40 1500 0.1 45 90\n";
  text += "6 1\n1100 300 100 25 180 0.05 10 90\n";
  return text;
}

class LargeCase {
public:
  LargeCase() {
    std::string pattern = (fs::temp_directory_path() / "orvest_bench_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      throw fs::filesystem_error("cannot create the benchmark folder", std::error_code());
    folder_ = pattern;
    input_ = large_vor_case();
  }
  ~LargeCase() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  LargeCase(const LargeCase&) = delete;
  LargeCase& operator=(const LargeCase&) = delete;

  // One whole run as large_<threads>; false if it did not succeed.
  bool run(int threads) const {
    const std::string name = run_name(threads);
    write_bytes(folder_ / (name + ".dat"), input_);
    std::atomic<bool> stop{false};
    std::atomic<int> progress{0};
    return orvest::run_vor_model(folder_.string() + "/", name, {stop, progress},
                                 orvest::model_scatterer, threads) == orvest::RESULT_DONE;
  }
  std::string listing(int threads) const {
    return read_bytes(folder_ / (run_name(threads) + ".prn"));
  }

private:
  static std::string run_name(int threads) { return "large_" + std::to_string(threads); }

  fs::path folder_;
  std::string input_;
};

} // namespace

int main(int argc, char** argv) {
  const LargeCase large;
  return bench::RunThreadScaling(argc, argv,
                                 {"OrvestLargeOrbit", ORBIT_POINTS,
                                  [&large](int threads) { return large.run(threads); },
                                  [&large](int threads) { return large.listing(threads); },
                                  "see its .prn in the temporary folder"});
}
