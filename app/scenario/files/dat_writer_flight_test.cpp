/*
 * Checks the flight profile record as exact text for each run type, for metric lengths and speeds,
 * and for a value too wide for its field. One helper supplies the run settings for all three
 * tests; each test adds a scenario record and a numeric locale before it calls the writer. Field
 * widths and the decimal sign are part of what is compared.
 */
#include "scenario/files/dat_writer_flight.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "scenario/files/dat_writer_input.h"

namespace tessaly {
namespace {

// Fills the fields of every pattern whatever the run type, so a line that took a value from
// another pattern's field would differ from the expected text. Only start and stop depend on the
// type.
RunSettings Flight(uint8_t run_type) {
  RunSettings run;
  run.bytRunType = run_type;
  run.dblFlightStart = run_type == 1 ? 20000 : -10;
  run.dblFlightStop = run_type == 1 ? 1000 : 10;
  run.dblFlightLinearStep = 100;
  run.dblFlightAngularStep = 0.5;
  run.dblFlightAzimuth = 0.25;
  run.dblFlightElevation = 3;
  run.dblRangeAtIntercept = 40000;
  run.dblAltAtThreshold = 50;
  run.dblMinAltitude = 35.5;
  run.dblFlightRange = 10000;
  run.dblFlightAltitude = 1500;
  run.sngVelocity = 200;
  run.dblUserFlightXOffset = -500;
  run.dblUserFlightYOffset = 25;
  // The blanks at both ends must not reach the file; the writer trims them and puts four of its
  // own in front.
  run.strUserFlightFile = "  /home/user/flights/circle.flt ";
  return run;
}

TEST(WriteFlightProfileBlock, LinesByRunType) {
  struct Case {
    uint8_t run_type;
    uint8_t course_side;
    const char* expected;
  };
  // Type 4 has the user offsets -500 and 25 where the other types have the array position, and it
  // ends with the profile's file name instead of a sweep and a speed.
  const Case cases[] = {
      {1, 0,
       "FP  Flight Profile\r\n    A    f    f    front\r\n"
       "     10000.00 -11000.00      0.00\r\n"
       "      20000.0    1000.0    100.00      0.25      3.00   40000.0     50.00     35.50\r\n"
       "       200.00\r\n"},
      {2, 1,
       "FP  Flight Profile\r\n    B    f    f    back\r\n"
       "     10000.00 -11000.00      0.00\r\n"
       "        -10.0      10.0    100.00      0.25   1500.00\r\n"
       "       200.00\r\n"},
      {3, 0,
       "FP  Flight Profile\r\n    D    f    f    front\r\n"
       "     10000.00 -11000.00      0.00\r\n"
       "        -10.0      10.0      0.50   10000.0   1500.00\r\n"
       "       200.00\r\n"},
      {4, 0,
       "FP  Flight Profile\r\n    U    f    f    front\r\n"
       "     10000.00   -500.00     25.00\r\n"
       "    /home/user/flights/circle.flt\r\n"},
      // A pattern the program does not know keeps its items in place and the runway line
      // the reader takes whatever the pattern.
      {7, 0,
       "FP  Flight Profile\r\n    -    f    f    front\r\n"
       "     10000.00 -11000.00      0.00\r\n"},
      {0, 1,
       "FP  Flight Profile\r\n    -    f    f    back\r\n"
       "     10000.00 -11000.00      0.00\r\n"},
  };
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  ScenarioRecord scenario;
  scenario.RunwayLength = 10000;
  scenario.CourseArrayX = -11000;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.run_type));
    RunSettings run = Flight(c.run_type);
    run.bytCourseSide = c.course_side;
    std::string out;
    WriteFlightProfileBlock(scenario, run, 1, out);
    EXPECT_EQ(out, c.expected);
  }
}

TEST(WriteFlightProfileBlock, MetresBecomeFeetAndSpeedsFeetPerSecond) {
  ScopedNumericLocale locale(ScopedNumericLocale::Comma());
  ScenarioRecord scenario;
  scenario.RunwayLength = 3048;
  scenario.CourseArrayX = -3352.8;
  RunSettings run = Flight(1);
  run.dblFlightStart = 6096;
  run.dblFlightStop = 304.8;
  run.dblFlightLinearStep = 30.48;
  run.dblRangeAtIntercept = 12192;
  // Unit 1 acts as metres per second: 60 times 3.28084 is written as 196,85.
  run.bytSpeedUnits = 1;
  run.sngVelocity = 60;
  std::string out;
  // The factor turns 3048 into 10000,00 and 6096 into 20000,0, while the angles 0.25 and 3 and the
  // heights 50 and 35.5 pass unscaled.
  WriteFlightProfileBlock(scenario, run, 3.28083989501, out);
  EXPECT_EQ(out, "FP  Flight Profile\r\n    A    f    f    front\r\n"
                 "     10000,00 -11000,00      0,00\r\n"
                 "      20000,0    1000,0    100,00      0,25      3,00   40000,0     50,00     "
                 "35,50\r\n"
                 "       196,85\r\n");
}

// A value that fills its field would join the one before it and read back as another
// number: the save is refused, naming the value, instead of written corrupt.
TEST(WriteFlightProfileBlock, AValueTooWideForItsFieldIsRefused) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  ScenarioRecord scenario;
  scenario.RunwayLength = 0;
  // As -100000.00 this takes all 10 columns of its field and leaves no blank in front; -99999.00
  // takes 9 and fits.
  scenario.CourseArrayX = -100000;
  std::string out;
  try {
    WriteFlightProfileBlock(scenario, Flight(0), 1, out);
    ADD_FAILURE() << "written: " << out;
  } catch (const ScenarioWriteFailure& failure) {
    EXPECT_NE(std::string(failure.what()).find("-100000.00"), std::string::npos);
    EXPECT_NE(std::string(failure.what()).find("flight profile"), std::string::npos);
  }
  scenario.CourseArrayX = -99999;
  // The refused call had already appended the title and pattern lines before it threw, so the text
  // is emptied for the second call.
  out.clear();
  WriteFlightProfileBlock(scenario, Flight(0), 1, out);
  EXPECT_NE(out.find("      0.00 -99999.00"), std::string::npos) << out;
}

} // namespace
} // namespace tessaly
