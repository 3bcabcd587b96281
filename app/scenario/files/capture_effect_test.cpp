/*
 * Runs the check on array files in a ProgramFolder, some already there and some written here, and
 * compares the result, the message and every value it may change. The boxes start at "9" and the
 * numeric records at their initial zeros, so an untouched value can be told from one that was set.
 * A second test covers the scatterer folder label on its own.
 */
#include "scenario/files/capture_effect.h"

#include <fstream>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "scenario/files/dat_writer_test_support.h"

namespace tessaly {
namespace {

// One call and the full state expected after it. The width and separation are checked in the
// scenario and in all four traces, so a case fails if any of these copies is missed.
struct CheckCase {
  const char* name;
  uint8_t navaid;
  const char* array;
  bool new_array_chosen;
  bool validate_loaded;
  uint8_t result;
  const char* message;
  const char* width_box; // boxes 38 and 41 afterwards
  const char* separation_box;
  double width; // ClearanceCourseWidthDeg and every trace's clearance width afterwards
  double separation;
  double capture_angle;
};

TEST(CheckCaptureEffect, ResultMessageAndClearanceValues) {
  // In the validation case the boxes keep "9", and that text is converted, so width and separation
  // become 9 instead of the array's 2.5 and -16. The four-item lines have no clearance values: the
  // boxes take words from the line and the numbers fall back to the defaults.
  const CheckCase cases[] = {
      {"both files missing", 0, "NONE", true, false, 0, "", "9", "9", 0, 0, 0},
      {"empty name", 0, "   ", true, false, 0, "", "9", "9", 0, 0, 0},
      {"glide-slope array for a localizer", 0, "CAPT_EFF", true, false, 0,
       "Error:   LDU or LEL File Missing", "9", "9", 0, 0, 0},
      {"localizer array for a glide slope", 1, "LOC_CE", true, false, 0,
       "Error:   GDU or GEL File Missing", "9", "9", 0, 0, 0},
      {"single frequency", 1, "NULL_REF", true, false, 0, "", "9", "9", 0, 0, 0},
      {"flag clear: the result only", 0, "LOC_CE", false, false, 1, "", "9", "9", 0, 0, 0},
      {"new localizer array", 0, "LOC_CE", true, false, 1, "", "2.50", "-16.0", 2.5, -16, 0},
      {"new glide-slope array", 1, "CAPT_EFF", true, false, 1, "", "0.70", "1.0", 0.7, 1, 1.7},
      {"four-item clearance line", 4, "LOC4", true, false, 1, "", "wavelengths", "mag", 2.2, -18,
       0},
      {"four-item glide-slope line", 1, "GS4", true, false, 1, "", "wavelengths", "mag", 0.7, 1,
       1.7},
      {"validation loaded: boxes kept", 0, "LOC_CE", true, true, 1, "", "9", "9", 9, 9, 0},
      {"clearance line at the end", 0, "LOCEND", true, false, 1, "Error:   LDU or LEL File Corrupt",
       "9", "9", 0, 0, 0},
  };
  // The array files use decimal points, so "2.50" is read as 2.5 only with a point locale in
  // force.
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  testing::ProgramFolder folder;
  const auto para = folder.path() / "para";
  // These files also cover the spelling of the header: "cl" in small letters here, "CL" after two
  // blanks in the next file. The third is saved as locend.LDU but asked for as LOCEND, so the file
  // must be found regardless of case.
  std::ofstream(para / "LOC4.ldu", std::ios::binary)
      << "CM\r\nCO\r\n 1 wavelengths mag deg\r\n 1 L 0 0 0 1 0 0 0\r\ncl\r\n"
         " 1 wavelengths mag deg\r\n";
  std::ofstream(para / "GS4.gdu", std::ios::binary)
      << "CM\r\nCO\r\n 1 wavelengths mag deg\r\n 1 L 0 0 0 1 0 0 0\r\n  CL\r\n"
         " 1 wavelengths mag deg\r\n";
  std::ofstream(para / "locend.LDU", std::ios::binary)
      << "CM\r\nCO\r\n 1 wavelengths mag deg\r\n 1 L 0 0 0 1 0 0 0\r\nCL\r\n";
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh records for each case keep values from an earlier one out of the comparison.
    ScenarioRecord scenario;
    scenario.NavaidType = c.navaid;
    PlotSettings plot;
    ClearancePanelTexts panel{"9", "9", "/scat"};
    const CaptureEffectResult outcome = CheckCaptureEffect(
        c.array, {scenario, plot, panel, folder.path(), c.new_array_chosen, c.validate_loaded});
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(panel.clearance_width, c.width_box);
    EXPECT_EQ(panel.clearance_separation, c.separation_box);
    EXPECT_EQ(scenario.ClearanceCourseWidthDeg, c.width);
    EXPECT_EQ(scenario.ArrayClrCrsSeparation, c.separation);
    for (int trace = 1; trace <= 4; ++trace) {
      EXPECT_EQ(plot.dblTraceClrWidth[trace], c.width);
      EXPECT_EQ(plot.dblTraceClrCrsSep[trace], c.separation);
      EXPECT_EQ(plot.dblTraceCaptureAng[trace], c.capture_angle);
    }
  }
}

TEST(CheckCaptureEffect, ALocalizerFillsAnEmptyScattererFolderLabel) {
  testing::ProgramFolder folder;
  ScenarioRecord scenario;
  PlotSettings plot;
  ClearancePanelTexts panel{"", "", ""};
  // The new-array flag is off, which shows that the label is filled independently of the clearance
  // values. A folder already in the label is kept.
  CheckCaptureEffect("LOC_CE", {scenario, plot, panel, folder.path(), false, false});
  EXPECT_EQ(panel.scatter_folder, (folder.path() / "para").string());
  panel.scatter_folder = "/mine";
  CheckCaptureEffect("LOC_CE", {scenario, plot, panel, folder.path(), false, false});
  EXPECT_EQ(panel.scatter_folder, "/mine");
}

} // namespace
} // namespace tessaly
