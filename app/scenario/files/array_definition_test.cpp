/*
 * Exercises define_array through both of its sources: a block read from a scenario file cursor,
 * and a block looked up in an array file of the para folder. The first fixture runs a table of
 * cases through one loop, each with its input lines, a check on the shared state and the cursor's
 * next line, and sometimes a failure text. The second fixture adds an array file, an element file
 * and catalogue entries, then passes a path. Results are read back from state_ and failures from
 * boxes_, so the navaid type has to be in state_ before the call.
 */
#include "scenario/files/array_definition.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/text_basics.h"
#include "scenario/files/sim_params_test_support.h"

namespace tessaly {
namespace {

using scenario_test::CursorOf;
using scenario_test::ScenarioTest;
using Lines = std::vector<std::string>;

// Has the same digits as kRadiansPerDegree, because several checks compare boresights with
// EXPECT_EQ and a differently rounded constant could miss by the last bit.
constexpr double kDeg = 0.017453292519943278;

// Joins the parts in the order define_array reads them: count line, position line, element lines,
// pattern. The "CO" or "CL" header is left out because reading starts at the count line.
Lines Block(const std::string& count_line, const std::string& position, const Lines& elements,
            const Lines& pattern) {
  Lines lines = {count_line, position};
  lines.insert(lines.end(), elements.begin(), elements.end());
  lines.insert(lines.end(), pattern.begin(), pattern.end());
  return lines;
}

Lines Repeat(const std::string& line, int times) { return Lines(times, line); }

// Gives eight lines: seven of angles and one with all 37 gains. The first angle is 5 and the
// others are -180 + 10 * i, so index 1 holds -170 and index 36 holds 180; the 5 in front shows
// whether file order is kept.
Lines ThirtySevenAngleTable() {
  // Six to a line, the last line holding one; not sorted.
  Lines lines;
  std::string line;
  for (int i = 0; i < 37; ++i) {
    line += ' ';
    line += std::to_string(i == 0 ? 5 : -180 + 10 * i);
    // Lines close after indices 5, 11 and so on up to 35; index 36 closes the seventh line with
    // its single angle. The clear below also leaves the string empty for the gains.
    if (i % 6 == 5 || i == 36) {
      lines.push_back(line);
      line.clear();
    }
  }
  for (int i = 0; i < 37; ++i)
    line += " 0.5";
  lines.push_back(line);
  return lines;
}

class ArrayDefinitionTest : public ScenarioTest {
protected:
  // Reads the block from a scenario file and gives the line the file is left at.
  std::string Define(int index, const Lines& lines) {
    ScenarioFileCursor file = CursorOf(lines);
    define_array(state_, index, "", &file);
    // The line after the block shows how far define_array read. "<end>" stands in when nothing is
    // left, so a case can end with its pattern and no read goes past the last line.
    return file.AtEnd() ? "<end>" : file.ReadLine();
  }
  const AntennaArrayRecord& Array(int index) const {
    return state_.udtAntennaArray[static_cast<std::size_t>(index)];
  }
};

TEST_F(ArrayDefinitionTest, ScenarioFileBlocks) {
  // One row of the table. A null failure means that no message box may appear; otherwise exactly
  // one box with this text is expected. The check runs in both situations, so a failing case can
  // also test what was stored before the failure.
  struct Case {
    const char* name;
    uint8_t navaid;
    int index;
    Lines lines;
    std::function<void(const SharedState&, const std::string& next_line)> check;
    const char* failure = nullptr;
  };
  // Becomes WavelengthFt in the loop below, so an element at 1.0 wavelengths lies 8.5 feet out
  // before the array position is added.
  const double lambda = 8.5;
  const Case cases[] = {
      {"localizer in wavelengths turned 10 degrees counter-clockwise, then placed",
       kNavaidLocalizer, 0,
       Block(" 1 wavelengths mag deg    LOC10", "   -100.00  20.00  5.00  10.00    0",
             {" 1 L  1.0  0.0  0.5  1 0 1 0"}, {"      GRN-27      0.00"}),
       [&](const SharedState& s, const std::string&) {
         // The fourth item of the position line is the turn. The element at (8.5, 0) feet goes to
         // about (8.371, 1.476) and then, with the position added, to (-91.629, 21.476). Turning
         // after placing would swing the array position round as well. The height involves no sine
         // or cosine, hence the exact comparison with 4.25 + 5.
         const AntennaArrayRecord& a = s.udtAntennaArray[0];
         EXPECT_NEAR(a.ElemX[0], lambda * std::cos(10 * kDeg) - 100, 1e-12);
         EXPECT_NEAR(a.ElemY[0], lambda * std::sin(10 * kDeg) + 20, 1e-12);
         EXPECT_EQ(a.ElemZ[0], lambda * 0.5 + 5);
         EXPECT_EQ(s.udtScenario.ArrayName, "LOC10");
         EXPECT_EQ(s.udtScenario.CourseArrayX, -100);
         EXPECT_EQ(s.udtScenario.CourseArrayY, 20);
       }},
      {"the same block of a glide slope is not turned", kNavaidGlideSlope, 0,
       Block(" 1 wavelengths mag deg    GS10", "   -100.00  20.00  5.00  10.00",
             {" 1 L  1.0  0.0  0.5  1 0 1 0"}, {"      GRN-27      0.00"}),
       [&](const SharedState& s, const std::string&) {
         // The turn of 10 is still in the position line, yet x is exactly 8.5 - 100 = -91.5 and y
         // stays 20.
         EXPECT_EQ(s.udtAntennaArray[0].ElemX[0], lambda - 100);
         EXPECT_EQ(s.udtAntennaArray[0].ElemY[0], 20);
       }},
      {"a glide-slope line of 8 items is read from item 1, the number as x", kNavaidGlideSlope, 0,
       Block(" 1 feet mag deg    GS8", "0 0 0 0", {" 3  0  7  2  0  1  0  0"},
             {"      GRN-27      0.00"}),
       [](const SharedState& s, const std::string&) {
         // With 8 items the seven values start at item 1: x 3, y 0, z 7, CSB amplitude 2 and phase
         // 0. Starting at item 3, as for the 9-item lines, would give x 7.
         const AntennaArrayRecord& a = s.udtAntennaArray[0];
         EXPECT_EQ(a.ElemX[0], 3);
         EXPECT_EQ(a.ElemZ[0], 7);
         EXPECT_EQ(a.CsbCurrent[0], (ComplexPair{2, 0}));
       }},
      {"dB 0 and phase 0 of a localizer: CSB (1, 0), SBO a quarter period ahead", kNavaidLocalizer,
       0,
       Block(" 1 feet dB deg    DB", "0 0 0 0", {" 1 L 0 0 0 0 0 0 0"}, {"      GRN-27      0.00"}),
       [](const SharedState& s, const std::string&) {
         // 0 dB is 10^(0 / 20) = 1, so both amplitudes are 1. The quarter period turns SBO to (0,
         // 1); its real part is only near zero because the cosine of a rounded quarter circle is
         // not exactly 0.
         const AntennaArrayRecord& a = s.udtAntennaArray[0];
         EXPECT_EQ(a.CsbCurrent[0], (ComplexPair{1, 0}));
         EXPECT_NEAR(a.SboCurrent[0].Re, 0, 1e-14);
         EXPECT_EQ(a.SboCurrent[0].Im, 1);
       }},
      {"radian phases and magnitudes are taken as they are", kNavaidGlideSlope, 0,
       Block(" 1 feet mag rad    RAD", "0 0 0 0", {" 1 L 0 0 0 2 3.14159265358979 0.5 0"},
             {"      GRN-27      0.00"}),
       [](const SharedState& s, const std::string&) {
         // A phase of pi turns amplitude 2 into -2. SBO stays exactly (0.5, 0), which also shows
         // that a glide slope gets no quarter period.
         EXPECT_NEAR(s.udtAntennaArray[0].CsbCurrent[0].Re, -2, 1e-12);
         EXPECT_EQ(s.udtAntennaArray[0].SboCurrent[0], (ComplexPair{0.5, 0}));
       }},
      {"a spacing word in inches places every element at the array position", kNavaidLocalizer, 0,
       Block(" 2 inches mag deg    IN", "   -50.00  4.00  6.00  0.00",
             {" 1 L 3 4 5 1 0 1 0", " 1 R -3 -4 5 1 0 1 180"}, {"      GRN-27      0.00"}),
       [](const SharedState& s, const std::string&) {
         const AntennaArrayRecord& a = s.udtAntennaArray[0];
         for (int j = 0; j < 2; ++j) {
           EXPECT_EQ(a.ElemX[j], -50);
           EXPECT_EQ(a.ElemY[j], 4);
           EXPECT_EQ(a.ElemZ[j], 6);
         }
         EXPECT_EQ(a.Centroid[0], -50);
       }},
      {"-37 angles on seven lines, then 37 values from the eighth line", kNavaidGlideSlope, 0,
       [] {
         // The minus sign of the count announces that angles come before the values; the number of
         // points is 37. On the same line stand the boresight of 2 degrees, the dB unit and the
         // element name.
         Lines lines = Block(" 1 feet mag deg    T37", "0 0 0 0", {" 1 L 0 0 0 1 0 1 0"},
                             {"   -37      2.00     dB      ELEM"});
         for (const std::string& line : ThirtySevenAngleTable())
           lines.push_back(line);
         lines.push_back("FP  Flight Profile");
         return lines;
       }(),
       [](const SharedState& s, const std::string& next) {
         const AntennaArrayRecord& a = s.udtAntennaArray[0];
         EXPECT_EQ(a.PatternKind, 0);
         EXPECT_EQ(a.PatternPoints, 37);
         EXPECT_EQ(a.PatternAngleDeg[0], 5);
         EXPECT_EQ(a.PatternAngleDeg[1], -170);
         EXPECT_EQ(a.PatternAngleDeg[36], 180);
         // The 0.5 dB of the table is held as a ratio, 10^(0.5 / 20), about 1.059.
         EXPECT_EQ(a.PatternGain[36], std::pow(10.0, 0.5 / 20));
         EXPECT_EQ(a.PatternBoresight, 2 * kDeg);
         EXPECT_EQ(s.udtScenario.CourseElementName, "ELEM");
         EXPECT_EQ(next, "FP  Flight Profile");
       }},
      {"19 values without angles stand at 0 to 180 degrees", kNavaidGlideSlope, 0,
       Block(" 1 feet mag deg    T19", "0 0 0 0", {" 1 L 0 0 0 1 0 1 0"},
             {"    19      0.00    mag      ELEM", " 1 2 3 4 5 6", " 7 8 9 10 11 12",
              " 13 14 15 16 17 18", " 19", "FP  Flight Profile"}),
       [](const SharedState& s, const std::string& next) {
         const AntennaArrayRecord& a = s.udtAntennaArray[0];
         EXPECT_EQ(a.PatternPoints, 19);
         // Index 18 is the last of the 19 points and has to fall on 180 although the file gives no
         // angles.
         EXPECT_EQ(a.PatternAngleDeg[18], 180);
         EXPECT_EQ(a.PatternGain[18], 19);
         EXPECT_EQ(next, "FP  Flight Profile");
       }},
      {"a table cut short by the FP record leaves that line to the caller", kNavaidGlideSlope, 0,
       Block(" 1 feet mag deg    CUT", "0 0 0 0", {" 1 L 0 0 0 1 0 1 0"},
             {"     5      0.00    mag      ELEM", " 0.1 0.2", "FP  Flight Profile"}),
       [](const SharedState& s, const std::string& next) {
         // The count stays at the announced 5 although only two values were present, and no
         // failure is expected. The FP line has to remain unread, since the caller needs it as the
         // next record.
         EXPECT_EQ(s.udtAntennaArray[0].PatternPoints, 5);
         EXPECT_EQ(s.udtAntennaArray[0].PatternGain[1], 0.2);
         EXPECT_EQ(next, "FP  Flight Profile");
       }},
      {"GRN-27 with boresight 0: no table read", kNavaidGlideSlope, 0,
       Block(" 1 feet mag deg    G", "0 0 0 0", {" 1 L 0 0 0 1 0 1 0"},
             {"      GRN-27      0.00", "FP  Flight Profile"}),
       [](const SharedState& s, const std::string& next) {
         EXPECT_EQ(s.udtAntennaArray[0].PatternKind, 3);
         EXPECT_EQ(s.udtAntennaArray[0].PatternPoints, 0);
         EXPECT_EQ(s.udtScenario.CourseElementName, "GRN-27");
         EXPECT_EQ(next, "FP  Flight Profile");
       }},
      {"dipole in lower case with boresight 5: held once in radians", kNavaidGlideSlope, 0,
       Block(" 1 feet mag deg    D", "0 0 0 0", {" 1 L 0 0 0 1 0 1 0"}, {"  dipole  5.00"}),
       [](const SharedState& s, const std::string&) {
         // The exact comparison catches a second conversion to radians, which would shrink the
         // boresight by another factor of about 57. The name is stored in the built-in spelling,
         // not as typed.
         EXPECT_EQ(s.udtAntennaArray[0].PatternKind, 1);
         EXPECT_EQ(s.udtAntennaArray[0].PatternBoresight, 5 * kDeg);
         EXPECT_EQ(s.udtScenario.CourseElementName, "Dipole");
       }},
      {"the EL form names the element and gives the count on its next line", kNavaidLocalizer, 1,
       Block("     1           feet    mag    deg    3.50     -20.00    LOCX", "0 0 0 0",
             {" 1 L 0 0 0 1 0 1 0"}, {"EL  LPD14", "     2     -3.00    mag", " 0.25 0.75"}),
       [](const SharedState& s, const std::string&) {
         // Index 1 fills the clearance fields. Items 5 and 6 of the count line are the course
         // width 3.5 and the separation -20, which moves the array name to item 7.
         const AntennaArrayRecord& a = s.udtAntennaArray[1];
         EXPECT_EQ(a.PatternGain[1], 0.75);
         EXPECT_EQ(a.PatternBoresight, -3 * kDeg);
         EXPECT_EQ(s.udtScenario.ClearanceElementName, "LPD14");
         EXPECT_EQ(s.udtScenario.ClearanceCourseWidthDeg, 3.5);
         EXPECT_EQ(s.udtScenario.ArrayClrCrsSeparation, -20);
         EXPECT_EQ(s.udtScenario.ArrayName, "LOCX");
       }},
      {"a glide-slope clearance line of 5 items: defaults 0.7 and 1.0, the name from item 5",
       kNavaidGlideSlope, 1,
       Block("     1           feet    mag    deg    CAPT_EFF", "0 0 0 0", {" 1 U 0 0 9 1 0 0 0"},
             {"      GRN-27      0.00"}),
       [](const SharedState& s, const std::string&) {
         EXPECT_EQ(s.udtScenario.ClearanceCourseWidthDeg, 0.7);
         EXPECT_EQ(s.udtScenario.ArrayClrCrsSeparation, 1.0);
         EXPECT_EQ(s.udtScenario.ArrayName, "CAPT_EFF");
         EXPECT_EQ(s.udtScenario.ClearanceElementCount, 1);
       }},
      {"a blank line inside a table fails", kNavaidGlideSlope, 0,
       Block(" 1 feet mag deg    B", "0 0 0 0", {" 1 L 0 0 0 1 0 1 0"},
             {"     3      0.00    mag      ELEM", " 0.1", "", " 0.3"}),
       [](const SharedState& s, const std::string& next) {
         // The value before the blank line stays stored. The blank line itself has been consumed,
         // so the cursor stands at the third value.
         EXPECT_EQ(s.udtAntennaArray[0].PatternGain[0], 0.1);
         EXPECT_EQ(next, " 0.3");
       },
       "'Type mismatch' in define_array"},
      {"102 elements: the 102nd line is out of range, the centroid not computed", kNavaidGlideSlope,
       0,
       [] {
         // The block needs no pattern, because reading stops at the last element line.
         Lines lines = {"102 feet mag deg    BIG", "0 0 0 0"};
         for (const std::string& line : Repeat(" 1 L 1 2 3 1 0 1 0", 102))
           lines.push_back(line);
         return lines;
       }(),
       [](const SharedState& s, const std::string&) {
         // Index 100, the 101st element, is the last that fits. The scenario's count already holds
         // 102 when the failure comes, while the centroid still has its initial 0.
         EXPECT_EQ(s.udtAntennaArray[0].ElemX[100], 1);
         EXPECT_EQ(s.udtAntennaArray[0].Centroid[0], 0);
         EXPECT_EQ(s.udtScenario.CourseElementCount, 102);
       },
       "'Subscript out of range' in define_array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty state and no boxes; otherwise values of an earlier case could
    // satisfy a check, or spoil one such as the centroid of 0 expected after a failure.
    state_ = {};
    state_.udtScenario.NavaidType = c.navaid;
    state_.udtScenario.WavelengthFt = lambda;
    state_.udtScenario.LengthUnitFactor = 1;
    boxes_.clear();
    const std::string next = Define(c.index, c.lines);
    c.check(state_, next);
    // Comparing the whole vector also rejects a second box. In the other branch the streamed
    // front() is evaluated only when the check fails, that is, when there is a box to show.
    if (c.failure)
      EXPECT_EQ(boxes_, (std::vector<std::string>{c.failure}));
    else
      EXPECT_TRUE(boxes_.empty()) << boxes_.front();
  }
}

class ArrayFileTest : public ArrayDefinitionTest {
protected:
  // Catalogue positions count from 1: LPD14 is localizer element 1, GRN-27 is glide-slope element
  // 2. TWO.ldu has a "CO" block only and, unlike a scenario block, no position line between the
  // count line and the elements.
  ArrayFileTest() {
    std::filesystem::create_directories(folder_ / "para");
    state_.udtScenario.NavaidType = kNavaidLocalizer;
    AppendCatalogueName(state_.strLocElementList, state_.bytLocElementCount, "LPD14");
    AppendCatalogueName(state_.strGsElementList, state_.bytGsElementCount, "DIPOLE");
    AppendCatalogueName(state_.strGsElementList, state_.bytGsElementCount, "GRN-27");
    state_.udtScenario.CourseElementCode = 1;
    WriteScenario("para/TWO.ldu", {"CM  TWO.ldu", "CO  Course Array", " 2 feet mag deg",
                                   " 1 L       0.000     2.000     0.000    1.0000      0.00"
                                   "    1.0000      0.00",
                                   " 1 R       0.000    -2.000     0.000    1.0000      0.00"
                                   "    1.0000    180.00"});
    // Two points with their own angles, -90 and 90. The file name is in lower case while the
    // catalogue says LPD14, so the tests depend on the lookup bridging that difference.
    WriteScenario("para/lpd14.lel", {"    -2  mag", " -90 90", " 0.5 0.5"});
  }
  std::string ArrayPath(const char* name) { return (folder_ / "para" / name).string(); }
};

TEST_F(ArrayFileTest, PositionsInFeetAndTheWritersBoresightConvertedOnce) {
  state_.udtRunSettings.dblFeetPerUnit = 3.28083989501;
  state_.udtScenario.CourseArrayX = -1000; // metres
  state_.udtScenario.CourseElementRotationDeg = 4;
  // The second call must give the same numbers as the first. Were the position in feet written
  // back to the scenario, it would be converted again, to about -10764.
  for (int call = 0; call < 2; ++call) {
    define_array(state_, 0, ArrayPath("TWO.ldu"));
    const AntennaArrayRecord& a = Array(0);
    EXPECT_DOUBLE_EQ(a.PositionX, -3280.83989501);
    // The element's own x is 0, so it stands exactly at the array position.
    EXPECT_DOUBLE_EQ(a.ElemX[0], -3280.83989501);
    EXPECT_EQ(a.PatternBoresight, 4 * kDeg);
    EXPECT_EQ(a.PatternPoints, 2);
    EXPECT_EQ(a.PatternAngleDeg[1], 90);
  }
  EXPECT_EQ(state_.udtScenario.ArrayName, "TWO");
  EXPECT_EQ(state_.udtScenario.CourseElementName, "LPD14");
  EXPECT_EQ(state_.udtScenario.CourseElementCode, 1);
  EXPECT_TRUE(boxes_.empty()) << boxes_.front();
}

TEST_F(ArrayFileTest, BuiltInGlideSlopeElementsTakeTheAntennaRotation) {
  state_.udtScenario.NavaidType = kNavaidGlideSlope;
  state_.udtScenario.CourseElementCode = 2;
  state_.udtScenario.GsAntennaRotationDeg = -2.5;
  // A different value on purpose: the boresight has to come from GsAntennaRotationDeg, and a
  // result of 9 degrees would mean that the wrong field was read.
  state_.udtScenario.CourseElementRotationDeg = 9;
  WriteScenario("para/G.gdu",
                {"CM  G.gdu", "CO  Course Array", " 1 feet mag deg", " 1 L 0 0 14 1 0 1 0"});
  define_array(state_, 0, ArrayPath("G.gdu"));
  EXPECT_EQ(Array(0).PatternKind, 3);
  EXPECT_EQ(Array(0).PatternBoresight, -2.5 * kDeg);
  EXPECT_EQ(state_.udtScenario.CourseElementName, "GRN-27");
}

TEST_F(ArrayFileTest, MissingFilesAndBlocks) {
  // Neither a missing file nor a missing block is reported: no box appears, and the clearance
  // array keeps its element count of 0.
  define_array(state_, 0, ArrayPath("none.ldu"));
  define_array(state_, 1, ArrayPath("TWO.ldu")); // no CL block
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(Array(1).ElementCount, 0);

  // The file and its "CO" block exist here, so the failure comes from the element code: 0 lies
  // below the first catalogue position.
  state_.udtScenario.CourseElementCode = 0; // no catalogue entry
  define_array(state_, 0, ArrayPath("TWO.ldu"));
  EXPECT_EQ(boxes_, (std::vector<std::string>{"'Subscript out of range' in define_array"}));
}

} // namespace
} // namespace tessaly
