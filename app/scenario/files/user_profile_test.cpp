/*
 * Feeds small .flt texts to LoadUserProfile and checks which run settings they change. The fixture
 * collects the message boxes in messages_ and supplies one temporary file, which each Write
 * replaces. One test takes intact files through the step, unit and speed rules; the other takes
 * damaged and missing ones.
 */
#include "scenario/files/user_profile.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "common/platform_hooks.h"

namespace tessaly {
namespace {

class UserProfileTest : public ::testing::Test {
protected:
  UserProfileTest() {
    Platform().ShowMessageBox = [this](const std::string& text, const std::string&,
                                       MessageBoxIcon) { messages_.push_back(text); };
  }
  // The message hook holds a pointer to this fixture, so it must be reset before the fixture is
  // gone.
  ~UserProfileTest() override {
    Platform() = PlatformHooks();
    std::filesystem::remove(path_);
  }
  std::string Write(const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // path is returned. Binary mode keeps the CR LF as given.
    std::ofstream(path_, std::ios::binary) << bytes;
    return path_.string();
  }

  // One file per test process: the tests run side by side.
  std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                ("user_profile_test_" + std::to_string(::getpid()) + ".flt");
  std::vector<std::string> messages_;
};

TEST_F(UserProfileTest, HeaderCodeDecidesWhereTheStepGoes) {
  struct Case {
    const char* bytes;
    uint8_t coord_sys_before;
    double feet_per_unit;
    double factor;
    double linear;
    double angular;
    float speed;
  };
  const Case cases[] = {
      {"   5    12\r\n1\r\n2\r\n3\r\n4\r\n5\r\n   3    2.500  140.000\r\na\r\nb\r\nc\r\n", 0, 1, 1,
       0, 2.5, 140},
      // No header: the count line comes first and the coordinate system stays.
      {"   2  100.000  200.000\r\na\r\nb\r\n", 0, 0, 0, 100, 0, 200},
      {"   2    21\r\n1\r\n2\r\n   0    3.000   10.000\r\n", 0, 1, 2, 0, 3, 5},
      {"   2    22\r\n1\r\n2\r\n   0    3.000   10.000\r\n", 0, 1, 2, 3, 0, 5},
      // Metres on display: the linear step in feet becomes metres, an angle stays.
      {"   2    20\r\n1\r\n2\r\n   0  328.084   10.000\r\n", 0, 3.280839895013123, 1, 100.0000032,
       0, 10},
      {"   2    21\r\n1\r\n2\r\n   0    3.000   10.000\r\n", 0, 3.280839895013123, 1, 0, 3, 10},
  };
  // Codes 12 and 21 send the step to the angular field, 22 and 20 to the linear one. A linear
  // 328.084 ft over 3.280839895013123 becomes 100.0000032, and a speed of 10 with factor 2 becomes
  // 5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    RunSettings run;
    run.bytFlightCoordSys = c.coord_sys_before;
    run.dblFeetPerUnit = c.feet_per_unit;
    std::string file = Write(c.bytes);
    double factor = c.factor;
    LoadUserProfile(file, factor, run);
    EXPECT_EQ(run.strUserFlightFile, file);
    EXPECT_NEAR(run.dblFlightLinearStep, c.linear, 1e-5);
    EXPECT_DOUBLE_EQ(run.dblFlightAngularStep, c.angular);
    EXPECT_FLOAT_EQ(run.sngVelocity, c.speed);
    // The second case passes 0; the loader must replace it by 1 in the caller's own variable.
    EXPECT_NE(factor, 0);
  }
  EXPECT_TRUE(messages_.empty());
}

TEST_F(UserProfileTest, DamagedFilesKeepWhatWasTaken) {
  RunSettings run;
  std::string file = Write("   5    1x\r\n");
  double factor = 1;
  LoadUserProfile(file, factor, run);
  // The code's first digit was taken before the "x" behind it failed.
  EXPECT_EQ(run.bytFlightCoordSys, 1);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "'Type mismatch' in LoadUserProfile");

  // The header promises five lines and only one follows.
  file = Write("   5    12\r\n1\r\n");
  LoadUserProfile(file, factor, run);
  EXPECT_EQ(messages_.back(), "'Input past end of file' in LoadUserProfile");

  std::string missing = (std::filesystem::temp_directory_path() / "no_such_profile.flt").string();
  RunSettings untouched;
  LoadUserProfile(missing, factor, untouched);
  // A missing file returns before even its name is stored.
  EXPECT_EQ(untouched.strUserFlightFile, "");
}

} // namespace
} // namespace tessaly
