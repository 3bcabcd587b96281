// A run computed on several threads writes the same bytes as on one: every point's record
// receives its additions in the serial order, and the blocks are written in point order.
#include <atomic>
#include <cmath>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "name_tables.h"
#include "run_worker.h"
#include "test_support.h"

namespace orvest {
namespace {

using orvest_test::read_bytes;
using orvest_test::ScratchFolder;
using orvest_test::testdata;
using orvest_test::write_bytes;

constexpr int kParallelThreads = 4;

// A conventional VOR at the site origin and three segments: a full orbit (181 points), a
// radial leg (101 points) and an RNAV leg.
const std::string kSite = "113.00 1 4.0 26.0 12.0 0.0 0.0 100.0 2\n";
const std::string kSegments = "3\n"
                              "1 0 3 3000 0 3 3000 2\n"
                              "2 45 1 2000 45 6 2500 0.05\n"
                              "3 10 6 4000 100 4 3500 0.1\n";
const std::string kRectangles = "2 1 walls.scs\n"
                                "1 1 3\n500 45 100 0 60 30 10 0\n"
                                "2 0 11\n520 47 100 0 20 10 15 5\n";
const std::string kCylinders = "2 1 tanks.scs\n"
                               "3 1 1\n800 120 100 0 20 40 0 0 30 90\n"
                               "4 1 2\n810 121 100 0 8 40 0 0 0 0\n";
// A short wire (its ends' standing wave included) and a long, nearly level one.
const std::string kWires = "2 1 lines.scs\n"
                           "6 0\n300 200 100 25 150 0.05 45 0\n"
                           "6 1\n400 250 100 30 600 0.1 90 80\n";

// One run of an input in its own scratch folder.
class CaseRun {
public:
  explicit CaseRun(const std::string& input) { write_bytes(folder_.path() / "case.dat", input); }

  int compute(int thread_count, const ScattererFactory& factory = model_scatterer) {
    return run_vor_model(folder_.folder_argument(), "case", {stop, progress}, factory,
                         thread_count);
  }
  std::string file(const std::string& extension) const {
    return read_bytes(folder_.path() / ("case" + extension));
  }

  std::atomic<bool> stop{false};
  std::atomic<int> progress{0};

private:
  ScratchFolder folder_;
};

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// The model's own scatterer, with a hook that runs on the worker thread before each of
// its fields at a point.
class ProbedScatterer : public Scatterer {
public:
  using Probe = std::function<void(const Vec3& point_m)>;
  ProbedScatterer(std::unique_ptr<Scatterer> inner, Probe probe)
      : inner_(std::move(inner)), probe_(std::move(probe)) {}
  ElementGrid prepare(const VorSite& site, const GroundMedium& ground) override {
    return inner_->prepare(site, ground);
  }
  Complex ScatteredField(const Vec3& point_m, const VorSite& site, const GroundMedium& ground,
                         ObservationRecord& record) const override {
    probe_(point_m);
    return inner_->ScatteredField(point_m, site, ground, record);
  }

private:
  std::unique_ptr<Scatterer> inner_;
  Probe probe_;
};

ScattererFactory probed(ProbedScatterer::Probe probe) {
  return [probe](const VorModel& model, int index) -> std::unique_ptr<Scatterer> {
    return std::make_unique<ProbedScatterer>(model.create_scatterer(index), probe);
  };
}

TEST(ParallelRun, EveryScattererKindWritesTheSameFilesOnOneAndOnFourThreads) {
  struct Case {
    const char* name;
    std::string input;
    std::size_t segments;
  };
  const Case cases[] = {
      {"no scatterers", kSite + kSegments, 3},
      {"rectangles", kSite + kSegments + kRectangles, 3},
      {"cylinders", kSite + kSegments + kCylinders, 3},
      {"wires", kSite + kSegments + kWires, 3},
      {"all kinds", kSite + kSegments + kRectangles + kCylinders + kWires, 3},
      // A Doppler VOR over every kind, and scatterers left out with a note.
      {"scatterers fixture", read_bytes(testdata("scatterers.dat")), 1},
      {"left-out fixture", read_bytes(testdata("left_out.dat")), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaseRun serial(c.input);
    CaseRun parallel(c.input);
    ASSERT_EQ(serial.compute(1), RESULT_DONE);
    ASSERT_EQ(parallel.compute(kParallelThreads), RESULT_DONE);
    const std::string listing = serial.file(".prn");
    EXPECT_EQ(count_of(listing, "\"   Segment\""), c.segments);
    EXPECT_EQ(parallel.file(".prn"), listing);
    EXPECT_EQ(parallel.file(".TXT"), serial.file(".TXT"));
    EXPECT_EQ(parallel.progress.load(), 100);
  }
}

TEST(ParallelRun, HostStopBetweenScatterersLeavesTheSameListing) {
  // The host presses Stop while the fourth scatterer object is made: segment 2's second
  // rectangle. Segment 1's block stays, segment 2 writes nothing.
  std::string listings[2];
  const int thread_counts[2] = {1, kParallelThreads};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(thread_counts[i]);
    CaseRun run(kSite + kSegments + kRectangles);
    int objects_made = 0;
    const ScattererFactory factory = [&](const VorModel& model, int index) {
      if (++objects_made == 4)
        run.stop.store(true);
      return model.create_scatterer(index);
    };
    EXPECT_EQ(run.compute(thread_counts[i], factory), RESULT_STOPPED);
    listings[i] = run.file(".prn");
    EXPECT_EQ(count_of(listings[i], "\"   Segment\""), 1u);
    EXPECT_TRUE(listings[i].ends_with("\r\nCalculation interrupted.\r\n"));
  }
  EXPECT_EQ(listings[1], listings[0]);
}

TEST(ParallelRun, StopDuringASweepIsHonouredWithinOnePointPerThread) {
  // Segment 1 takes 2 x 181 fields; the 400th field, in segment 2, presses Stop.
  std::string listings[2];
  const int thread_counts[2] = {1, kParallelThreads};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(thread_counts[i]);
    CaseRun run(kSite + kSegments + kRectangles);
    std::atomic<int> fields{0};
    std::atomic<int> started_after_stop{0};
    const ScattererFactory factory = probed([&](const Vec3&) {
      if (run.stop.load())
        started_after_stop.fetch_add(1);
      if (fields.fetch_add(1) + 1 == 400)
        run.stop.store(true);
    });
    EXPECT_EQ(run.compute(thread_counts[i], factory), RESULT_STOPPED);
    // Only a thread that had tested the flag just before it was set starts one more point.
    EXPECT_LE(started_after_stop.load(), thread_counts[i] - 1);
    EXPECT_LE(fields.load(), 400 + thread_counts[i] - 1);
    listings[i] = run.file(".prn");
    EXPECT_EQ(count_of(listings[i], "\"   Segment\""), 1u);
  }
  EXPECT_EQ(listings[1], listings[0]);
}

TEST(ParallelRun, TheLowestFailingPointDecidesTheResult) {
  // One radial leg of 101 points; the point's index is its distance from the VOR.
  const std::string input = kSite + "1\n2 45 1 2000 45 6 2500 0.05\n" + kRectangles;
  auto point_index = [](const Vec3& point_m) {
    return static_cast<int>(std::lround((std::hypot(point_m.x, point_m.y) / 1852.0 - 1.0) / 0.05));
  };
  struct Case {
    const char* name;
    int runtime_error_point; // -1: none
    int no_memory_point;
    int expected;
    const char* last_line;
  };
  const Case cases[] = {
      // A serial run meets point 30 first, even when a thread fails at 90 sooner.
      {"run-time error below", 30, 90, RESULT_RUNTIME_ERROR, "ERROR:  Run-time error.\r\n"},
      {"memory below", 95, 2, RESULT_NO_MEMORY, "ERROR:  Insufficient memory.\r\n"},
      {"memory alone", -1, 60, RESULT_NO_MEMORY, "ERROR:  Insufficient memory.\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScattererFactory factory = probed([&](const Vec3& point_m) {
      const int index = point_index(point_m);
      if (index == c.runtime_error_point)
        throw std::runtime_error("field failed");
      if (index == c.no_memory_point)
        throw std::bad_alloc();
    });
    CaseRun serial(input);
    ASSERT_EQ(serial.compute(1, factory), c.expected);
    const std::string listing = serial.file(".prn");
    EXPECT_TRUE(listing.ends_with(c.last_line));
    EXPECT_EQ(count_of(listing, "\"   Segment\""), 0u);
    // The threads reach the failing points in a different order from run to run.
    for (int repeat = 0; repeat < 10; ++repeat) {
      CaseRun parallel(input);
      ASSERT_EQ(parallel.compute(kParallelThreads, factory), c.expected) << "repeat " << repeat;
      ASSERT_EQ(parallel.file(".prn"), listing) << "repeat " << repeat;
    }
  }
}

TEST(ParallelRun, ProgressNeverFallsBackAndEndsAtOneHundred) {
  CaseRun run(kSite + kSegments + kRectangles + kWires);
  run.progress.store(73); // left over from an earlier run
  std::mutex seen_mutex;
  std::vector<int> seen;
  const ScattererFactory factory = probed([&](const Vec3&) {
    std::lock_guard lock(seen_mutex);
    seen.push_back(run.progress.load());
  });
  ASSERT_EQ(run.compute(kParallelThreads, factory), RESULT_DONE);
  ASSERT_EQ(seen.size(), (181u + 101u + 73u) * 4u);
  EXPECT_LT(seen.front(), 5); // the earlier run's value is replaced at once
  for (std::size_t i = 1; i < seen.size(); ++i)
    ASSERT_LE(seen[i - 1], seen[i]) << "at field " << i;
  EXPECT_GE(seen.back(), 95);
  EXPECT_EQ(run.progress.load(), 100);
}

} // namespace
} // namespace orvest
