/*
 * Runs the editor's Generate, Save, New and view check and compares three things afterwards: the
 * bytes of the profile file, the texts put on the message dialog, and the names left in the
 * folder. The fixture gives a test its own folder and a scripted dialog, and its helpers only read
 * them, so a test may call several commands in a row and judge their combined effect. Expected
 * bytes come from stored profiles or from literals. The two tests at the end need neither folder
 * nor dialog.
 */
#include "navaid/user_flight_commands.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/service_dialog_script.h"
#include "common/text_lines.h"
#include "navaid/navaid_test_support.h"
#include "navaid/profile_file.h"
#include "navaid/profile_units.h"
#include "navaid/user_flight_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::FlightGrid;
using testing::FlightSettings;

// Member order matters: path_ is built from folder_, so folder_ has to be declared first. The
// dialog's requests are never cleared, so within one test Shown() lists the messages of the
// commands so far, oldest first.
class UserFlightCommandsTest : public ::testing::Test {
protected:
  ~UserFlightCommandsTest() override { fs::remove_all(folder_); }

  std::string FileBytes() const { return ReadWholeFile(path_).value_or("(no file)"); }
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const MessageDialogRequest& request : dialog_.requests) {
      texts.push_back(request.mailbox);
      EXPECT_TRUE(request.lay_out_for_mailbox);
    }
    return texts;
  }
  // Every file the commands left in the folder.
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_ = testing::FreshProgramFolder("user_flight");
  fs::path path_ = folder_ / "approach.flt";
  testing::ServiceDialogScript dialog_;
};

TEST_F(UserFlightCommandsTest, GenerateSaveAndGenerateAgain) {
  RunSettings run = FlightSettings(0, 0, 50);
  // The example goes from x 0 to 1000 in steps of 50, which makes 20 steps and 21 points, z rising
  // 2.5 ft a step from 100 to 150.
  ASSERT_TRUE(GenerateUserFlight(path_, testing::ExampleGrid(), run));
  EXPECT_EQ(FileBytes(), testing::ProfileFixture("profile_cartesian_x.flt"));
  EXPECT_TRUE(Shown().empty());

  // Save over the complete file leaves the parameters alone, and they load.
  ASSERT_TRUE(SaveUserFlight(path_, testing::ExampleGrid(), run));
  EXPECT_EQ(FileBytes(), testing::ProfileFixture("profile_cartesian_x_parameters.flt"));
  EXPECT_EQ(Shown(), std::vector<std::string>{kMustRegenerate});
  const UserProfileReading saved = ReadUserProfile(path_, ProfileDetail::Everything);
  EXPECT_EQ(saved.error, "");
  EXPECT_EQ(saved.file.waypoints, (std::vector<UserProfileWaypoint>{{0, 0, 100}, {1000, 0, 150}}));

  ASSERT_TRUE(GenerateUserFlight(path_, testing::ExampleGrid(), run));
  EXPECT_EQ(FileBytes(), testing::ProfileFixture("profile_cartesian_x.flt"));
  // `para` is part of the expected folder; beyond it only the profile may remain, so a working
  // file left behind by a write would show here.
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"approach.flt", "para"}));
}

TEST_F(UserFlightCommandsTest, CurvedAndVerticalFlightsMatchTheirFixtures) {
  struct Case {
    const char* fixture;
    RunSettings run;
    UserFlightGrid grid;
  };
  // In the arc only the azimuth moves, from 0 to 90 degrees at range 10000 and elevation 3, so x
  // and y bend while z stays near 523 ft. In the climb only the height moves: 1000 ft in steps of
  // 50 gives 21 points, with the velocity wholly vertical.
  const Case cases[] = {
      {"profile_spherical_arc.flt", FlightSettings(1, 2, 50, 1),
       FlightGrid({{"10000", "3", "0"}, {"10000", "3", "90"}})},
      {"profile_cylindrical_climb.flt", FlightSettings(2, 2, 50),
       FlightGrid({{"5000", "0", "100"}, {"5000", "0", "1100"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    RunSettings run = c.run;
    ASSERT_TRUE(GenerateUserFlight(path_, c.grid, run));
    EXPECT_EQ(FileBytes(), testing::ProfileFixture(c.fixture));
  }
  EXPECT_TRUE(Shown().empty());
}

TEST_F(UserFlightCommandsTest, RefusedGenerationKeepsTheOldFile) {
  const std::string old_bytes = testing::ProfileFixture("profile_cartesian_x.flt");
  std::ofstream(path_, std::ios::binary) << old_bytes;
  RunSettings run = FlightSettings(0, 0, 50);

  // X is the reference variable and stays at 500 while only y changes, so the segment would have 0
  // steps and is refused; the next grid has a single waypoint and gives code 3.
  EXPECT_FALSE(
      GenerateUserFlight(path_, FlightGrid({{"500", "0", "100"}, {"500", "9", "100"}}), run));
  EXPECT_FALSE(GenerateUserFlight(path_, FlightGrid({{"500", "0", "100"}}), run));
  // A collected row after the counted waypoints that holds no number.
  EXPECT_FALSE(GenerateUserFlight(
      path_, FlightGrid({{"0", "0", "100"}, {"1000", "0", "150"}, {"x", "0", "0"}}), run));
  EXPECT_EQ(FileBytes(), old_bytes);
  // The third message comes from the command itself: CountWaypoints stops at the `x` cell with 2
  // waypoints, which GenerateProfile alone would accept.
  EXPECT_EQ(Shown(), (std::vector<std::string>{kCheckAllParameters, "3", kCheckAllParameters}));
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"approach.flt", "para"}));
}

TEST_F(UserFlightCommandsTest, AValueTooWideForTheFileIsNamedAndTheOldFileStays) {
  const std::string old_bytes = testing::ProfileFixture("profile_cartesian_x.flt");
  std::ofstream(path_, std::ios::binary) << old_bytes;
  // Cut to its column, this x would have been written as -1234567890.
  const UserFlightGrid far_x = FlightGrid({{"0", "0", "100"}, {"-123456789012", "0", "150"}});
  const std::string far_x_named = "Row 2, column 1: the flight file would hold "
                                  "\"-123456789012.000\", which does not fit its column. "
                                  "Enter a smaller value, then try again.";
  // Such waypoints do not generate; Save says so, then names the value it cannot write.
  RunSettings run = FlightSettings(0, 0, 50);
  // At a step of 50 this segment would need about 2.5 billion steps, far beyond the 32767 allowed.
  EXPECT_FALSE(GenerateUserFlight(path_, far_x, run));
  EXPECT_FALSE(SaveUserFlight(path_, far_x, run));
  // The grid generates at an ordinary speed; at 1e8 the velocity no longer fits the point columns,
  // so Save reports that first and then names the speed.
  run.sngVelocity = 1e8F;
  EXPECT_FALSE(SaveUserFlight(path_, testing::ExampleGrid(), run));
  EXPECT_EQ(FileBytes(), old_bytes);
  EXPECT_EQ(Shown(), (std::vector<std::string>{
                         kCheckAllParameters, kCheckAllParameters, far_x_named, kCheckAllParameters,
                         "Speed: the flight file would hold \"100000000.000\", which does not "
                         "fit its column. Enter a smaller value, then try again."}));
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"approach.flt", "para"}));
}

TEST_F(UserFlightCommandsTest, SaveWritesTheParametersAnewWhateverTheGeneration) {
  std::ofstream(path_, std::ios::binary) << testing::ProfileFixture("profile_cartesian_x.flt");
  RunSettings run = FlightSettings(0, 0, 50);
  // One waypoint: the parameters are saved without a word.
  ASSERT_TRUE(SaveUserFlight(path_, FlightGrid({{"500", "0", "100"}}), run));
  // The bytes show the fixed layout: a first column of 4 characters, then columns of 11, and none
  // of the generated points that were in the file before.
  EXPECT_EQ(FileBytes(), "   1     50.000    200.000\r\n    500.000      0.000    100.000\r\n");
  EXPECT_TRUE(Shown().empty());

  // Waypoints that cannot be generated are saved too, after the error.
  ASSERT_TRUE(SaveUserFlight(path_, FlightGrid({{"500", "0", "100"}, {"500", "9", "100"}}), run));
  EXPECT_EQ(ParseUserProfile(SplitTextLines(FileBytes()), ProfileDetail::Everything)
                .file.waypoints.size(),
            2u);
  EXPECT_EQ(Shown(), std::vector<std::string>{kCheckAllParameters});

  // No complete first row: the file stays.
  const std::string before = FileBytes();
  EXPECT_FALSE(SaveUserFlight(path_, FlightGrid({{"500", "", "100"}}), run));
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(UserFlightCommandsTest, SphericalThetaKeepsItsDegreesInEveryUnit) {
  constexpr double kFeetPerMetre = 3.280839895013123;
  RunSettings run = FlightSettings(1, 1, 50, 1, kFeetPerMetre);
  ASSERT_TRUE(SaveUserFlight(path_, FlightGrid({{"1000", "3", "45"}, {"1000", "4", "45"}}), run));
  const UserProfileReading saved = ReadUserProfile(path_, ProfileDetail::Everything);
  ASSERT_EQ(saved.file.waypoints.size(), 2u);
  // Reading back in metres and in feet has to give the same theta; a conversion that scaled the
  // angle would return 9.84 or 0.91 in one of them.
  for (const double feet_per_unit : {kFeetPerMetre, 1.0}) {
    SCOPED_TRACE(feet_per_unit);
    EXPECT_EQ(WaypointToGrid(saved.file.waypoints[0], 1, feet_per_unit)[1], 3.0);
  }
}

TEST_F(UserFlightCommandsTest, CommaLocaleWritesCommasAndReadsThemBack) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  RunSettings run = FlightSettings(0, 0, 50);
  ASSERT_TRUE(GenerateUserFlight(path_, testing::ExampleGrid(), run));
  std::string expected = testing::ProfileFixture("profile_cartesian_x.flt");
  std::replace(expected.begin(), expected.end(), '.', ',');
  EXPECT_EQ(FileBytes(), expected);

  const UserProfileReading comma_reading = ReadUserProfile(path_, ProfileDetail::Everything);
  // The fixture has decimal points and must be parsed under the point locale. comma_reading was
  // taken before the switch, and both sets of points are then formatted in one locale, so their
  // texts are comparable.
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  const UserProfileReading point_reading =
      ParseUserProfile(SplitTextLines(testing::ProfileFixture("profile_cartesian_x.flt")),
                       ProfileDetail::Everything);
  EXPECT_EQ(comma_reading.error, "");
  ASSERT_EQ(comma_reading.file.points.size(), point_reading.file.points.size());
  for (std::size_t k = 0; k < point_reading.file.points.size(); ++k)
    EXPECT_EQ(FormatProfilePoint(comma_reading.file.points[k]),
              FormatProfilePoint(point_reading.file.points[k]));
  EXPECT_EQ(comma_reading.file.waypoints, point_reading.file.waypoints);
}

TEST_F(UserFlightCommandsTest, CutFlightIsWrittenAndTheUserTold) {
  RunSettings run = FlightSettings(0, 0, 50);
  // 35000 ft in steps of 50 makes 700 steps and 701 points, of which the file keeps 500.
  ASSERT_TRUE(
      GenerateUserFlight(path_, FlightGrid({{"0", "0", "100"}, {"35000", "0", "100"}}), run));
  // The header counts the points written, 500, and ends in system 0 and reference variable 0.
  EXPECT_EQ(FileBytes().substr(0, 12), " 500    00\r\n");
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_NE(Shown()[0].find("cut to 500 points"), std::string::npos);
  EXPECT_TRUE(dialog_.requests[0].show_ok_mid);
}

TEST_F(UserFlightCommandsTest, UnwritableFileSaysWhy) {
  RunSettings run = FlightSettings(0, 0, 50);
  const fs::path missing_folder = folder_ / "gone" / "approach.flt";
  EXPECT_FALSE(GenerateUserFlight(missing_folder, testing::ExampleGrid(), run));
  EXPECT_FALSE(SaveUserFlight(missing_folder, testing::ExampleGrid(), run));
  ASSERT_EQ(Shown().size(), 2u);
  // rfind at position 0 finds only a prefix; the length check below then asks for a reason after
  // it.
  EXPECT_EQ(Shown()[0].rfind("Flight file not written: ", 0), 0u) << Shown()[0];
  EXPECT_GT(Shown()[0].size(), std::string("Flight file not written: ").size());
}

TEST_F(UserFlightCommandsTest, GeneratedPointsViewAsksForTheParameters) {
  EXPECT_TRUE(RequireParametersView(true));
  EXPECT_FALSE(RequireParametersView(false));
  EXPECT_EQ(Shown(), std::vector<std::string>{kSelectParametersView});
}

TEST(UserFlightPaths, ExtensionAppendedUnlessPresent) {
  struct Case {
    const char* path;
    const char* extension;
    const char* expected;
  };
  // The comparison ignores case and the path stays as typed. `flt` has no dot and is shorter than
  // the four characters compared.
  const Case cases[] = {
      {"/data/flight1", ".flt", "/data/flight1.flt"},
      {"/data/flight1.FlT", ".FLT", "/data/flight1.FlT"},
      {"/data/flight1.dat", ".FLT", "/data/flight1.dat.FLT"},
      {"flt", ".flt", "flt.flt"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WithProfileExtension(c.path, c.extension), c.expected);
}

TEST(UserFlightGrid, NewEmptiesEveryRow) {
  // Starts longer than 100 rows and filled, so neither trimming the list nor leaving old texts in
  // place would pass.
  UserFlightGrid grid(300, UserFlightGridRow{"1", "2", "3"});
  ClearPointGrid(grid);
  ASSERT_EQ(grid.size(), 100u);
  EXPECT_TRUE(std::all_of(grid.begin(), grid.end(),
                          [](const UserFlightGridRow& row) { return row == UserFlightGridRow{}; }));
}

} // namespace
} // namespace tessaly
