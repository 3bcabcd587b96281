/*
 * Checks the stepped element lines as exact text, with their column widths, leading blanks and
 * line ends. Each table case writes a small array file into a program folder, runs the writer over
 * it and compares everything written. Two further tests cover the end of a course block at its
 * clearance line and the rounding and wrapping of phases.
 */
#include "scenario/files/dat_writer_element_step.h"

#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "scenario/files/dat_writer_test_support.h"

namespace tessaly {
namespace {

// The array lines stand here without line ends, which Written adds; the expected text includes its
// own.
struct StepCase {
  const char* name;
  ElementBlock block;
  const char* count_line;
  int16_t options;
  const char* element_pair;
  double amplitude_step_db;
  double phase_step_deg;
  double x_step_ft;
  std::vector<std::string> lines;
  std::string expected;
};

// Every case reuses the name STEP.ldu, and truncating it keeps the lines of an earlier case out of
// the next.
std::string Written(const StepCase& c, const testing::ProgramFolder& folder) {
  std::ofstream array(folder.path() / "para" / "STEP.ldu", std::ios::binary | std::ios::trunc);
  for (const std::string& line : c.lines)
    array << line << "\r\n";
  // Closing flushes the lines to the file before ParameterFile opens it.
  array.close();
  DatFileSteps steps;
  steps.strElemPair = c.element_pair;
  steps.dblItFacAmp = c.amplitude_step_db;
  steps.dblItFacPhs = c.phase_step_deg;
  steps.dblItFacAntX = c.x_step_ft;
  ParameterFile file(folder.path(), "STEP.ldu");
  std::string out;
  // The request refers to steps rather than copying it, so steps must live until the call returns.
  // The result is dropped because no table case has a clearance line.
  WriteSteppedElementLines(file, {c.block, c.count_line, steps, c.options, 110.0f}, out);
  return out;
}

TEST(WriteSteppedElementLines, RebuildsTheSteppedElementOnly) {
  // A 6 dB step multiplies a magnitude by 10 to the power 6/20, so 1.0000 becomes 1.9953. Steps of
  // zero still rewrite the matching line, which shows the phase rounding alone: 90.50 becomes
  // 90.00, while -190.00 on an unmatched line keeps its text. In the radian case 90 degrees add
  // 1.5708, so -1.0000 becomes 0.5708.
  const StepCase cases[] = {
      {"0.5 mag + 6 dB, 179 deg + 5 deg",
       ElementBlock::GlideSlopeCourse,
       "     1    wavelengths    mag    deg",
       4096 | 8192,
       "2U",
       6,
       5,
       0,
       {" 2 U       0.000     0.000     9.554    0.5000     179.00    1.0000       0.00"},
       " 2 U       0.000     0.000     9.554    0.9976    -176.00    1.9953       5.00\r\n"},
      {"dB amplitudes add; phases rounded to even, -0 written 0, -190 kept",
       ElementBlock::Clearance,
       "     2    wavelengths    dB    deg      0.70       1.0",
       8192,
       "1L",
       0,
       0,
       0,
       {" 1 L       0.000     0.254     4.777   -3.0000       0.40   -6.0000      -0.40",
        " 1 U       0.000     0.254     4.777   -3.0000       2.50   -6.0000    -190.00"},
       " 1 L       0.000     0.254     4.777   -3.0000       0.00   -6.0000       0.00\r\n"
       " 1 U       0.000     0.254     4.777   -3.0000       2.50   -6.0000    -190.00\r\n"},
      {"pair key P3 changes element 3, not -3",
       ElementBlock::LocalizerCourse,
       "     2    feet    mag    deg",
       2048 | 4096,
       "P3",
       0,
       0,
       0,
       {" 3 L      12.000     0.750     0.000    0.8500      0.00    0.7000     90.50",
        "-3 R     -12.000    -0.750     0.000    0.8500      0.00    0.7000    -90.00"},
       "  3 L       12.000     0.750     0.000    0.8500       0.00    0.7000      90.00\r\n"
       " -3 R     -12.000    -0.750     0.000    0.8500      0.00    0.7000    -90.00\r\n"},
      {"1 ft X step on a wavelength array at 110 MHz",
       ElementBlock::LocalizerCourse,
       "     1    wavelengths    mag    deg",
       0,
       "1L",
       0,
       0,
       1,
       {" 1 L       0.000     0.250     0.000    1.0000      0.00    0.2500     90.00"},
       "  1 L        0.112     0.250     0.000    1.0000       0.00    0.2500      90.00\r\n"},
      {"a two-character element number keeps the last digit of Z",
       ElementBlock::Clearance,
       "     1    wavelengths    mag    deg",
       4096,
       "-1R",
       0,
       0,
       0,
       {"-1 R       0.000    -1.000     4.777    0.5000      0.00    0.0000      0.00"},
       " -1 R       0.000    -1.000     4.777    0.5000       0.00    0.0000       0.00\r\n"},
      {"radian phases take the step in radians",
       ElementBlock::Clearance,
       "     1    feet    mag    rad",
       8192,
       "1L",
       0,
       90,
       0,
       {" 1 L       0.000     0.254     4.777    0.5000     1.0000    0.5000     -1.0000"},
       " 1 L       0.000     0.254     4.777    0.5000     2.5708    0.5000     0.5708\r\n"},
  };
  // The expected texts use a decimal point, so the numeric locale is fixed for the whole test.
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  testing::ProgramFolder folder;
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Written(c, folder), c.expected);
  }
}

// The count line announces 4 elements but the file holds one before CL, so the loop has to stop
// early. The steps name no element, so the key "1L" does not match and the line is copied
// unchanged.
TEST(WriteSteppedElementLines, ACourseBlockEndsAtItsClearanceLine) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  testing::ProgramFolder folder;
  std::ofstream(folder.path() / "para" / "STEP.ldu", std::ios::binary)
      << " 1 L 0 0 0 1 0 1 0\r\nCL  Clearance Array\r\n";
  ParameterFile file(folder.path(), "STEP.ldu");
  DatFileSteps steps;
  std::string out;
  EXPECT_EQ(WriteSteppedElementLines(
                file, {ElementBlock::LocalizerCourse, "4 feet mag deg", steps, 4096, 110.0f}, out),
            "CL  Clearance Array");
  EXPECT_EQ(out, " 1 L 0 0 0 1 0 1 0\r\n");
}

TEST(SteppedPhaseDeg, RoundsHalvesToEvenThenWraps) {
  const struct {
    double phase, step, expected;
  } cases[] = {{179, 5, -176}, {0.5, 0, 0},    {1.5, 0, 2},     {2.5, 0, 2},     {-0.4, 0, 0},
               {180, 0, 180},  {181, 0, -179}, {-180, 0, -180}, {-190, 0, -190}, {725, 0, 5}};
  // EXPECT_EQ takes -0 and 0 as equal, so the -0.4 case checks the value only; the sign shows in
  // the written text of the dB case above.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phase);
    EXPECT_EQ(SteppedPhaseDeg(c.phase, c.step), c.expected);
  }
}

} // namespace
} // namespace tessaly
