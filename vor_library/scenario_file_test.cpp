// The main program's VOR scenario files, as its writer's tests expect them byte for byte,
// are this library's input: each is read and run as the host would run it.
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "input_reader.h"
#include "name_tables.h"
#include "run_worker.h"
#include "test_support.h"
#include "thread_locale.h"

namespace orvest {
namespace {

std::filesystem::path scenario_fixture(const std::string& name) {
  const char* root = std::getenv("SAROVAN_SOURCE_ROOT");
  return std::filesystem::path(root != nullptr ? root : "..") / "app" / "scenario" / "testdata" /
         name;
}

// The three readers in the worker's order, stopping at the first failure.
int read_input(const std::string& fixture, VorModel& model) {
  orvest_test::ScratchFolder folder;
  TextFile listing;
  EXPECT_TRUE(listing.create(folder.path() / "listing.prn"));
  LineReader reader(orvest_test::read_bytes(scenario_fixture(fixture)));
  int result = RESULT_DONE;
  for (auto read : {read_vor_parameters, read_flight_segments, read_scatterers}) {
    result = read(reader, listing, model);
    if (result != RESULT_DONE)
      break;
  }
  listing.close();
  return result;
}

int run_fixture(const std::string& fixture) {
  orvest_test::ScratchFolder folder;
  orvest_test::write_bytes(folder.path() / "case.dat",
                           orvest_test::read_bytes(scenario_fixture(fixture)));
  std::atomic<bool> stop{false};
  std::atomic<int> progress{0};
  return run_vor_model(folder.folder_argument(), "case", {stop, progress});
}

struct FixtureCase {
  const char* fixture;
  int segments;
  int scatterers; // records of included groups only
};

constexpr FixtureCase kFixtures[] = {
    {"vor_site_feet.dat", 0, 0},        {"vor_site_metres.dat", 0, 1},
    {"vor_segments_chosen.dat", 2, 0},  {"vor_segments_fix.dat", 2, 0},
    {"vor_groups.dat", 0, 2},           {"vor_iteration.dat", 0, 2},
    {"vor_reference_centre.dat", 0, 3},
};

TEST(ScenarioFiles, EveryVorFixtureReadsAndRuns) {
  ThreadLocaleScope locale;
  for (const FixtureCase& c : kFixtures) {
    SCOPED_TRACE(c.fixture);
    VorModel model;
    ASSERT_EQ(read_input(c.fixture, model), RESULT_DONE);
    EXPECT_EQ(model.segment_count(), c.segments);
    EXPECT_EQ(model.scatterer_count(), c.scatterers);
    EXPECT_EQ(run_fixture(c.fixture), RESULT_DONE);
  }
}

TEST(ScenarioFiles, PlacedRecordsArriveAsWritten) {
  ThreadLocaleScope locale;
  VorModel model;
  ASSERT_EQ(read_input("vor_groups.dat", model), RESULT_DONE);
  EXPECT_EQ(model.site_parameters().frequency_mhz, 113.0);
  EXPECT_EQ(model.ground_type(), 2);
  const ScattererRecord& plate = model.scatterer(0);
  EXPECT_EQ(plate.kind, SCATTERER_RECTANGLE);
  EXPECT_DOUBLE_EQ(plate.range_ft, 100);
  EXPECT_DOUBLE_EQ(plate.azimuth_deg, 0);
  const ScattererRecord& wire = model.scatterer(1);
  EXPECT_EQ(wire.kind, SCATTERER_WIRE);
  EXPECT_DOUBLE_EQ(wire.length_or_diameter_ft, 141.4214);
  EXPECT_DOUBLE_EQ(wire.tilt_deg, 90);

  VorModel fixes;
  ASSERT_EQ(read_input("vor_segments_fix.dat", fixes), RESULT_DONE);
  EXPECT_EQ(fixes.segment(0).type, SEGMENT_ORBITAL);
  EXPECT_DOUBLE_EQ(fixes.segment(1).start_radial_deg, 200);
}

TEST(ScenarioFiles, CommaFixtureRunsUnderACommaLocale) {
  orvest_test::CommaLocaleEnvironment comma;
  if (!comma.available())
    GTEST_SKIP() << "no locale with a decimal comma can be made on this machine";
  ThreadLocaleScope locale;
  VorModel model;
  ASSERT_EQ(read_input("vor_groups_comma.dat", model), RESULT_DONE);
  EXPECT_EQ(model.segment_count(), 1);
  EXPECT_EQ(model.scatterer_count(), 2);
  EXPECT_DOUBLE_EQ(model.scatterer(0).range_ft, 100.5);
  EXPECT_EQ(run_fixture("vor_groups_comma.dat"), RESULT_DONE);
}

// The listing's warnings of a run of the main program's shipped VOR example.
std::string example_warnings(const char* variant) {
  const char* root = std::getenv("SAROVAN_SOURCE_ROOT");
  const std::filesystem::path example = std::filesystem::path(root != nullptr ? root : "..") /
                                        "app" / "resources" / "Examples" / variant /
                                        "vor_turbine.dat";
  orvest_test::ScratchFolder folder;
  orvest_test::write_bytes(folder.path() / "vor_turbine.dat", orvest_test::read_bytes(example));
  std::atomic<bool> stop{false};
  std::atomic<int> progress{0};
  if (run_vor_model(folder.folder_argument(), "vor_turbine", {stop, progress}) != RESULT_DONE)
    return "the run failed";
  const std::string listing = orvest_test::read_bytes(folder.path() / "vor_turbine.prn");
  const std::size_t warning = listing.find("WARNING!");
  return warning == std::string::npos ? std::string() : listing.substr(warning);
}

// The shipped VOR example is a sound case: the building's two walls that face the station
// reflect onto every point of the orbit, and the only points computed without a scatterer
// lie behind the tower, on the radials 58 to 62 degrees, where its lit face looks away from
// the aircraft: the tower's shadow, which the README explains. In both number forms.
TEST(ScenarioFiles, TheVorExampleLeavesOutOnlyTheTowersShadow) {
  const auto shadow = [](const char* percent) {
    return "WARNING! " + std::string(percent) +
           " % of reflective cylinder 1 is not facing\r\n"
           "the system on segment 1.  Part or all of the field is not calculated.\r\n"
           "   Points 15 to 17\r\n";
  };
  EXPECT_EQ(example_warnings("Normal"), shadow("9.7"));
  orvest_test::CommaLocaleEnvironment comma;
  if (!comma.available())
    GTEST_SKIP() << "no locale with a decimal comma can be made on this machine";
  EXPECT_EQ(example_warnings("Regional"), shadow("9,7"));
}

} // namespace
} // namespace orvest
