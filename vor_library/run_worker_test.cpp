#include "run_worker.h"

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "name_tables.h"
#include "test_support.h"

namespace orvest {
namespace {

using orvest_test::copy_fixture;
using orvest_test::read_bytes;
using orvest_test::ScratchFolder;
using orvest_test::testdata;

// Stands in for a scatterer model: re-radiates a tenth of the direct field, in phase,
// from 90 degrees beside the observer's azimuth, so every point shows the classical
// error atan(0.1) = 5.710593 degrees.
class QuarterTurnScatterer : public Scatterer {
public:
  explicit QuarterTurnScatterer(std::function<void()> on_field = {})
      : on_field_(std::move(on_field)) {}
  ElementGrid prepare(const VorSite&, const GroundMedium&) override { return ElementGrid::Formed; }
  Complex ScatteredField(const Vec3& point_m, const VorSite& site, const GroundMedium&,
                         ObservationRecord& record) const override {
    if (on_field_)
      on_field_();
    const Vec3& reference = site.reference_point();
    const double observer_azimuth = std::atan2(point_m.y - reference.y, point_m.x - reference.x);
    const Complex field = record.direct_field() * 0.1;
    record.add_scattered_field(field, observer_azimuth - 0.5 * 3.141592653589793);
    return field;
  }

private:
  std::function<void()> on_field_;
};

// Runs testdata/<name>.dat as the run <name> in a scratch folder.
class RunWorker : public testing::Test {
protected:
  int run(const std::string& name, const ScattererFactory& factory = model_scatterer,
          int thread_count = run_thread_count()) {
    name_ = name;
    copy_fixture(name + ".dat", folder_.path(), name + ".dat");
    return run_vor_model(folder_.folder_argument(), name, {stop_, progress_}, factory,
                         thread_count);
  }
  std::string output(const std::string& extension) const {
    return read_bytes(folder_.path() / (name_ + extension));
  }
  std::string expected(const std::string& extension) const {
    return read_bytes(testdata(name_ + extension));
  }

  ScratchFolder folder_;
  std::string name_;
  std::atomic<bool> stop_{false};
  std::atomic<int> progress_{0};
};

TEST_F(RunWorker, OrbitAndRadialWithoutScatterers) {
  EXPECT_EQ(run("orbit_radial"), RESULT_DONE);
  EXPECT_EQ(output(".prn"), expected(".prn"));
  EXPECT_EQ(output(".TXT"), expected(".TXT"));
  EXPECT_EQ(progress_.load(), 100);
}

TEST_F(RunWorker, CommaLocaleReadsAndWritesDecimalCommas) {
  orvest_test::CommaLocaleEnvironment comma;
  if (!comma.available())
    GTEST_SKIP() << "no locale with a decimal comma can be made on this machine";
  EXPECT_EQ(run("orbit_radial_comma"), RESULT_DONE);
  EXPECT_EQ(output(".prn"), expected(".prn"));
  EXPECT_EQ(output(".TXT"), expected(".TXT"));
}

TEST_F(RunWorker, ShortSiteLineEndsWithTheFormatError) {
  EXPECT_EQ(run("short_site"), RESULT_FORMAT_ERROR);
  EXPECT_EQ(output(".prn"), expected(".prn"));
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "short_site.TXT"));
}

TEST_F(RunWorker, StopDuringSegmentTwoKeepsSegmentOne) {
  int objects_made = 0;
  const ScattererFactory factory = [&](const VorModel&, int) -> std::unique_ptr<Scatterer> {
    if (++objects_made == 2)
      stop_.store(true); // the host presses Stop while segment 2 is computed
    return std::make_unique<QuarterTurnScatterer>();
  };
  EXPECT_EQ(run("stop_run", factory), RESULT_STOPPED);
  EXPECT_EQ(output(".prn"), expected(".prn"));
}

TEST_F(RunWorker, ProgressRisesToOneHundred) {
  std::vector<int> seen;
  const ScattererFactory factory = [&](const VorModel&, int) -> std::unique_ptr<Scatterer> {
    return std::make_unique<QuarterTurnScatterer>([&] { seen.push_back(progress_.load()); });
  };
  progress_.store(57); // left over from an earlier run
  // One thread, so that the percentage seen at each point is the serial one.
  EXPECT_EQ(run("stop_run", factory, 1), RESULT_DONE);
  ASSERT_EQ(seen.size(), 10u); // 5 + 5 points, one scatterer
  EXPECT_EQ(seen.front(), 0);
  for (std::size_t i = 1; i < seen.size(); ++i)
    EXPECT_LE(seen[i - 1], seen[i]);
  EXPECT_GE(seen[5], 50); // segment 2 starts from segment 1's share
  EXPECT_EQ(progress_.load(), 100);
}

TEST_F(RunWorker, ScatterersOfEveryKindAddTheirFields) {
  // Rectangle, negative rectangle, cylinder sector, negative cylinder and wire, seen by a
  // Doppler VOR along an RNAV leg.
  EXPECT_EQ(run("scatterers"), RESULT_DONE);
  EXPECT_EQ(output(".prn"), expected(".prn"));
  EXPECT_EQ(output(".TXT"), expected(".TXT"));
}

TEST_F(RunWorker, ScatterersThatCannotBeCutIntoElementsAreNamedAndLeftOut) {
  // A plate whose bottom edge passes through the VOR's reference point, a wire a million
  // miles long and a cylinder 200 ft across standing around the VOR; the cylinder beside
  // them still adds its field.
  EXPECT_EQ(run("left_out"), RESULT_DONE);
  EXPECT_EQ(output(".prn"), expected(".prn"));
}

// Stands in for a scatterer whose field at the third point it is asked for cannot be
// given: it throws, or it hands the record a NaN.
class FailingScatterer : public Scatterer {
public:
  explicit FailingScatterer(bool throws) : throws_(throws) {}
  ElementGrid prepare(const VorSite&, const GroundMedium&) override { return ElementGrid::Formed; }
  Complex ScatteredField(const Vec3&, const VorSite&, const GroundMedium&,
                         ObservationRecord& record) const override {
    const bool failing_point = ++calls_ == 3;
    if (failing_point && throws_)
      throw std::domain_error("the observation point lies on a segment centre");
    const Complex field = failing_point ? Complex{std::nan(""), 0.0} : Complex{0.0, 0.0};
    record.add_scattered_field(field, 0.0);
    return field;
  }

private:
  bool throws_;
  mutable int calls_ = 0;
};

TEST_F(RunWorker, AFieldThatCannotBeComputedEndsTheRunWithAnError) {
  struct Case {
    bool throws;
    int result;
    const char* error_line;
    const char* last_line;
  };
  // A NaN comes from values that can only give nonsense: invalid input data.
  const Case cases[] = {
      {true, RESULT_RUNTIME_ERROR,
       "ERROR! Scatterer 1, observation point 3 of flight segment 2: the observation "
       "point lies on a segment centre. Move the scatterer or the flight segment.\r\n",
       "ERROR:  Run-time error.\r\n"},
      {false, RESULT_INVALID_DATA,
       "ERROR! The field at observation point 3 of flight segment 2 is not a finite "
       "number. Check the scatterers close to that point.\r\n",
       "ERROR:  Invalid input data.\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.throws ? "throws" : "NaN");
    int objects_made = 0;
    const ScattererFactory factory = [&](const VorModel&, int) -> std::unique_ptr<Scatterer> {
      if (++objects_made == 2) // segment 2
        return std::make_unique<FailingScatterer>(c.throws);
      return std::make_unique<QuarterTurnScatterer>();
    };
    // One thread, so that the third call is the third point.
    EXPECT_EQ(run("stop_run", factory, 1), c.result);
    const std::string listing = output(".prn");
    EXPECT_NE(listing.find(c.error_line), std::string::npos) << listing;
    EXPECT_EQ(listing.find("nan"), std::string::npos) << listing;
    // Segment 1 stands; segment 2 has no block.
    EXPECT_NE(listing.find("\"   Segment\""), std::string::npos);
    EXPECT_EQ(listing.find("\"   Segment\"", listing.find("\"   Segment\"") + 1),
              std::string::npos);
    const std::string last_line = c.last_line;
    ASSERT_GE(listing.size(), last_line.size());
    EXPECT_EQ(listing.substr(listing.size() - last_line.size()), last_line);
  }
}

TEST_F(RunWorker, FindsTheInputWhateverItsLetterCase) {
  name_ = "orbit_radial";
  copy_fixture("orbit_radial.dat", folder_.path(), "ORBIT_RADIAL.DAT");
  EXPECT_EQ(run_vor_model(folder_.folder_argument(), name_, {stop_, progress_}), RESULT_DONE);
  // The results carry the exact names of the run.
  EXPECT_EQ(output(".prn"), expected(".prn"));
  EXPECT_EQ(output(".TXT"), expected(".TXT"));
}

TEST_F(RunWorker, SummaryThatCannotBeCreatedLeavesANoteAndTheRunGoesOn) {
  std::filesystem::create_directory(folder_.path() / "orbit_radial.TXT");
  EXPECT_EQ(run("orbit_radial"), RESULT_DONE);
  const std::string note = "NOTE: Could not write the input summary file " +
                           folder_.folder_argument() + "orbit_radial.TXT.\r\n";
  const std::string without_note = expected(".prn");
  const std::size_t first_segment = without_note.find("\"   Segment\"");
  ASSERT_NE(first_segment, std::string::npos);
  EXPECT_EQ(output(".prn"),
            without_note.substr(0, first_segment) + note + without_note.substr(first_segment));
}

} // namespace
} // namespace orvest
