/*
 * Checks the warning texts built from a small listing and its computation input, and the stretches
 * parsed back from them. The listing holds an orbit of five points and a segment of two points
 * flown by distance, followed by two warnings. The input has an excluded group between two
 * included ones, so the expected file names also prove the scatterer numbering.
 */
#include "scenario/run/vor_field_warnings.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// The tail of a result listing: one orbit block of five points and the library's warnings.
const std::vector<std::string> kListing = {
    "\"   Segment\"; \" Test Type\"; \"   Obs Pts\"",
    "1.00000E+000; 1.00000E+000; 5.00000E+000",
    "\"  Distance\"; \" Brg Error\"; \" Dir Field\"; \" Sct Field\"; \" Tot Field\"",
    "3.50000E+002; 0.00000E+000; 1.0E+000; 0.00000E+000; 1.0E+000",
    "3.55000E+002; 0.00000E+000; 1.0E+000; 0.00000E+000; 1.0E+000",
    "3.60000E+002; 1.00000E+000; 1.0E+000; 1.00000E-001; 1.0E+000",
    "3.65000E+002; 0.00000E+000; 1.0E+000; 0.00000E+000; 1.0E+000",
    "3.70000E+002; 0.00000E+000; 1.0E+000; 0.00000E+000; 1.0E+000",
    "\"   Segment\"; \" Test Type\"; \"   Obs Pts\"",
    "2.00000E+000; 2.00000E+000; 2.00000E+000",
    "\"  Distance\"; \" Brg Error\"; \" Dir Field\"; \" Sct Field\"; \" Tot Field\"",
    "1.00000E+000; 0.00000E+000; 1.0E+000; 0.00000E+000; 1.0E+000",
    "1.50000E+000; 0.00000E+000; 1.0E+000; 0.00000E+000; 1.0E+000",
    "WARNING! 80.0 % of reflective plate 2 is not facing",
    "the system on segment 1.  Part or all of the field is not calculated.",
    "   Points 1 to 2",
    "   Points 4 to 5",
    "WARNING! 100.0 % of reflective cylinder 3 is not facing",
    "the system on segment 2.  Part or all of the field is not calculated.",
    "   Points 1 to 2",
};

// Site line, one segment, then a group of one plate, excluded group, group of two records.
const std::vector<std::string> kScenario = {
    "110.10 3 39.37 0 0 0 0 0 1",
    "1",
    "1 0 1.07991 164.04 0 1.07991 164.04 1",
    "  1  1   0.0   0.0   0.0   0.0   \"shed.PSC\"   \"a shed\"",
    "1 1 1",
    "100 0 0 0 10 10 0 0",
    "  1  0   0.0   0.0   0.0   0.0   \"unused.PSC\"   \"\"",
    "1 1 1",
    "100 0 0 0 10 10 0 0",
    "  2  1   0.0   0.0   0.0   0.0   \"tanks.CSC\"   \"two tanks\"",
    "3 1 1",
    "100 0 0 0 10 10 0 0 0 0",
    "3 1 1",
    "100 0 0 0 10 10 0 0 0 0",
};

TEST(VorFieldWarnings, NameTheScattererFileAndTheStretchesInAzimuthOrDistance) {
  // Plate 2 is the first record of tanks.CSC because shed.PSC takes number 1 and the excluded
  // unused.PSC takes none; cylinder 3 is then the second record. Points 4 and 5 of the orbit lie
  // at 365 and 370 in the listing and have to appear as 5.0 and 10.0 degrees. Segment 2 has test
  // type 2, so its positions are distances with two decimals.
  const std::vector<std::string> warnings = VorFieldWarnings(kListing, kScenario);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0],
            "WARNING! 80.0 % of reflective plate 2 is not facing the system on segment 1.  Part "
            "or all of the field is not calculated.  Plate 2 is record 1 of tanks.CSC; not "
            "computed at points 1-2 (azimuth 350.0 to 355.0 deg), 4-5 (azimuth 5.0 to 10.0 "
            "deg).");
  EXPECT_EQ(warnings[1],
            "WARNING! 100.0 % of reflective cylinder 3 is not facing the system on segment 2.  "
            "Part or all of the field is not calculated.  Cylinder 3 is record 2 of tanks.CSC; "
            "not computed at points 1-2 (distance 1.00 to 1.50 nmi).");

  const std::vector<VorNotComputedStretch> stretches = VorNotComputedStretches(warnings);
  // The first warning gives two stretches and the second gives one, in the order of the texts.
  ASSERT_EQ(stretches.size(), 3u);
  EXPECT_EQ(stretches[0].segment, 1);
  EXPECT_EQ(stretches[1].first_point, 4);
  EXPECT_EQ(stretches[1].last_point, 5);
  EXPECT_EQ(stretches[2].segment, 2);
  EXPECT_EQ(stretches[2].last_point, 2);
}

TEST(VorFieldWarnings, AListingWithoutWarningsGivesNone) {
  // The first 13 lines are the two segment blocks; the first warning is the line after them.
  std::vector<std::string> clean(kListing.begin(), kListing.begin() + 13);
  EXPECT_TRUE(VorFieldWarnings(clean, kScenario).empty());
  // This text names neither a segment nor any points, so it is skipped rather than read as segment
  // 0.
  EXPECT_TRUE(VorNotComputedStretches({"WARNING! 12.5 % of reflective plate 4 is not facing the "
                                       "system.  Part or all of the field is not calculated."})
                  .empty());
}

} // namespace
} // namespace tessaly
