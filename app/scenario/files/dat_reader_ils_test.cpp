/*
 * Runs the scenario file reader on localizer and glide-slope fixtures and checks what it leaves
 * behind. A test takes the fixture as a vector of lines, usually replaces some by zero-based
 * index, and passes it to Read, which fills the shared state_ and returns an outcome with the
 * failure text, box texts and grid cells. Panel callbacks are replaced by loggers, so the order of
 * initialisations can be compared too. Since state_ lasts through all reads of one test, many
 * tests first plant values the file cannot produce, to tell a written field from an untouched one.
 */
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/gs_array.h"
#include "panel/panel_link.h"
#include "scenario/files/dat_reader.h"
#include "scenario/files/dat_reader_test_support.h"
#include "scenario/files/other_params_block.h"
#include "scenario/files/plot_params_block.h"

namespace tessaly {
namespace {

using testing::BoxText;
using testing::CellText;
using testing::FixtureLines;

// Feet per metre as rounded for scenario lengths. The reader's spacing and speed factors use the
// longer 3.280839895013123, and the two must not be merged: 8 metres of spacing come back as about
// 8.0000000000076, which a 1e-12 tolerance tells from 8.
constexpr double kScenarioFeetPerMetre = 3.28083989501;

// Adds a log of panel calls and a way to supply measurable scatterers. The reader reaches the
// panel through panel_.calls, so replacing those functions is enough to observe it.
class IlsReaderTest : public testing::DatReaderTest {
protected:
  IlsReaderTest() {
    panel_.calls.InitLocalizer = [this](uint8_t, uint8_t) { Log("InitLocalizer"); };
    panel_.calls.InitGlideslope = [this](uint8_t) { Log("InitGlideslope"); };
    panel_.calls.InitVOR = [this](uint8_t) { Log("InitVOR"); };
    // The kind and the orbit's arc go into the log text because tests compare them; the arguments
    // of the three navaid calls are dropped.
    panel_.calls.InitILS3 = [this](uint8_t kind) { Log("InitILS3 " + std::to_string(kind)); };
    panel_.calls.InitLevelRunFlight = [this] { Log("InitLevelRunFlight"); };
    panel_.calls.InitOrbitFlight = [this](uint8_t arc) {
      Log("InitOrbitFlight " + std::to_string(arc));
    };
  }

  // Records each panel call and whether the scenario path was empty while it ran.
  void Log(const std::string& call) {
    // The path is looked at when the call happens, not afterwards, so the suffix shows whether the
    // reader had already stored the file's path at that moment.
    calls_.push_back(call + (state_.strCurrentDatFile.empty() ? "" : " (path set)"));
  }

  // Grows over all reads of a test and is not cleared between them: front() is the first call of
  // the first read, back() the last call of the latest one.
  std::vector<std::string> calls_;
  // A scatterer file of two plates measuring 0 to 100 ft by 0 to 40 ft.
  void PutMeasuredScatterer(const std::string& name) {
    // The name is used exactly as given, with or without an extension. copy_file creates no
    // directories, so the "para" folder must exist by now; overwriting allows the same name twice.
    std::filesystem::copy_file(testing::FixturePath("ils_scat/box.psc"), folder_ / "para" / name,
                               std::filesystem::copy_options::overwrite_existing);
  }
};

// Walks one complete localizer file through all its results: records, run settings, boxes,
// scatterer grid, panel calls and path. Only wall.psc is supplied, so only the second grid row has
// a file to be measured.
TEST_F(IlsReaderTest, LocalizerFileFillsRecordsPanelAndTable) {
  PutMeasuredScatterer("wall.psc");
  const DatReadOutcome out = Read(FixtureLines("read_loc_feet.dat"));
  ASSERT_EQ(out.failure, "");
  const ScenarioRecord& sc = state_.udtScenario;
  EXPECT_EQ(sc.NavaidType, kNavaidLocalizer);
  EXPECT_FLOAT_EQ(sc.NavaidFrequencyMHz, 109.7f);
  // The clearance frequency is derived, 0.004 MHz below the navaid frequency: 109.7 gives 109.696.
  EXPECT_FLOAT_EQ(sc.ClearanceFrequencyMHz, 109.7f - 0.004f);
  EXPECT_EQ(sc.CaptureEffect, 1);
  EXPECT_EQ(state_.udtIterSettings.bytFieldCalc, 1);
  EXPECT_EQ(state_.udtIterSettings.bytGroundType, 0);
  EXPECT_EQ(sc.ArrayName, "LPD_2");
  EXPECT_EQ(sc.CourseElementCount, 2);
  EXPECT_EQ(sc.CourseSpacingUnits, 2);
  EXPECT_EQ(sc.CourseAmpUnits, 1);
  EXPECT_EQ(sc.CoursePhaseUnits, 1);
  EXPECT_DOUBLE_EQ(sc.CourseArrayX, -11000);
  EXPECT_DOUBLE_EQ(sc.CourseArrayRotationDeg, 0.5);
  EXPECT_EQ(sc.RandomDuErrors, 1);
  EXPECT_EQ(sc.CourseElementName, "LPD");
  EXPECT_EQ(sc.ClearanceElementCount, 2);
  EXPECT_DOUBLE_EQ(sc.ClearanceCourseWidthDeg, 35);
  EXPECT_DOUBLE_EQ(sc.ClrCrsSeparation, 4);
  EXPECT_DOUBLE_EQ(sc.ClearanceArrayZ, 12);
  EXPECT_DOUBLE_EQ(sc.ClearanceArrayRotationDeg, -0.25);
  EXPECT_EQ(sc.ClearanceElementName, "LPD_C");
  EXPECT_DOUBLE_EQ(sc.ClearanceElementRotationDeg, 1.5);
  const RunSettings& rs = state_.udtRunSettings;
  EXPECT_EQ(rs.bytRunType, 1);
  EXPECT_DOUBLE_EQ(rs.dblFlightStart, 100000);
  EXPECT_DOUBLE_EQ(rs.dblRangeAtIntercept, 50000);
  EXPECT_DOUBLE_EQ(rs.dblMinAltitude, 40);
  EXPECT_FLOAT_EQ(rs.sngVelocity, 200);
  EXPECT_DOUBLE_EQ(sc.RunwayLength, 10000);

  // The clearance block's height and rotation take the boxes of the course array.
  const std::vector<std::pair<int, const char*>> boxes = {
      {0, "Localizer"}, {1, "109.70"},         {2, "LPD_2"},        {3, "LPD"},
      {4, "1000.0"},    {5, "12.5"},           {6, "12.0"},         {7, "-0.25"},
      {8, "10000.0"},   {9, "ILS 3/Approach"}, {10, "Front Course"}};
  // Box 4 is calculated, not copied: array X -11000 plus runway length 10000 leaves 1000, shown
  // without its sign. Boxes 6 and 7 show 12.0 and -0.25 from the clearance block, although the
  // course array's rotation is 0.5.
  for (const auto& [box, text] : boxes)
    EXPECT_EQ(BoxText(out, box), text) << "box " << box;

  const std::vector<std::vector<const char*>> rows = {
      {"X", "IP", "fence", "Airport fence", "-1000.00", "0.00", "0.00", "0.00"},
      {"", "IP", "wall", "", "100.00", "10.00", "5.00", "90.00"},
      {"X", "IW", "antenna", "Mast wire", "300.00", "200.00", "0.00", "-45.00"}};
  // Grid rows and columns count from 1, the expected table from 0. Row 2 holds shifted values: its
  // file gives X 120.00, and turning the plates' centre (50, 20) by 90 degrees moves X by -20, to
  // 100.00.
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 8; ++c)
      EXPECT_EQ(CellText(out, r, c), rows[r - 1][c - 1]) << "row " << r << " col " << c;
  // Three scatterers must leave no fourth row behind.
  EXPECT_FALSE(CellText(out, 4, 3));
  // 10 is the reference code that the second placement carries and the third takes over, stored as
  // bits 2 and 8.
  EXPECT_EQ(state_.udtIterSettings.intScatRefBits, 10);
  // Both localizer initialisations run while the path is still empty, and the flight
  // initialisation only after it is set. Moving the path assignment in the reader changes the
  // suffixes and fails here.
  EXPECT_EQ(calls_,
            (std::vector<std::string>{"InitLocalizer", "InitLocalizer", "InitILS3 0 (path set)"}));
  EXPECT_EQ(state_.strCurrentDatFile, (folder_ / "case.dat").string());
  EXPECT_EQ(out.grid_header_kind, kNavaidLocalizer);
  EXPECT_EQ(out.scat_dir_label, (folder_ / "para").string()); // a Windows folder is none here
}

TEST_F(IlsReaderTest, ReferenceCodeCarriesOverAndShiftsOnlyExistingFiles) {
  // The third entry's placement has six items: code 10 of the entry before applies. With
  // its file present it is shifted by the inverse of the writer's placement.
  PutMeasuredScatterer("antenna");
  // Starts from 293 with bits on both sides of the mask: 1 and 32 survive the read, 4 and 256 are
  // cleared, and code 10 is added, giving 43.
  state_.udtIterSettings.intScatRefBits = 1 | 4 | 32 | 256;
  const DatReadOutcome out = Read(FixtureLines("read_loc_feet.dat"));
  ASSERT_EQ(out.failure, "");
  EXPECT_EQ(CellText(out, 2, 5), "120.00"); // wall.psc missing: no shift
  // The plates' centre (50, 20) turned by the entry's -45 degrees is (49.50, -21.21). Added to the
  // file's 300 and 200 this gives 349.50 and 178.79.
  EXPECT_EQ(CellText(out, 3, 5), "349.50");
  EXPECT_EQ(CellText(out, 3, 6), "178.79");
  EXPECT_EQ(state_.udtIterSettings.intScatRefBits, 1 | 32 | 10); // bits 1, 32, 64, 128 stay
}

// Shows how the words of the second line map to codes. "far" depends on the system, giving 3 for a
// glide slope but 2 for a localizer, while "near" gives 3 for a localizer.
TEST_F(IlsReaderTest, SystemWordsAndFieldCalculation) {
  struct Case {
    const char* fixture;
    const char* line2;
    uint8_t field_calc;
    uint8_t capture;
    uint8_t ground;
  };
  const Case cases[] = {
      {"read_gs_capt_eff.dat", "     gs    sc    far    free", 3, 0, 1},
      {"read_loc_feet.dat", "    loc    ce    far    ground", 2, 1, 0},
      {"read_loc_feet.dat", "    loc    ce    near    ground", 3, 1, 0},
      {"read_loc_feet.dat", "    loc    xx    other    other", 7, 9, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line2);
    // 7 and 9 are codes that no known word yields. The last case expects them back, which proves
    // that unknown words leave the earlier setting alone instead of choosing a default.
    state_.udtIterSettings.bytFieldCalc = 7;
    state_.udtScenario.CaptureEffect = 9;
    state_.udtIterSettings.bytGroundType = 9;
    std::vector<std::string> lines = FixtureLines(c.fixture);
    lines[1] = c.line2;
    EXPECT_EQ(Read(lines).failure, "");
    EXPECT_EQ(state_.udtIterSettings.bytFieldCalc, c.field_calc);
    EXPECT_EQ(state_.udtScenario.CaptureEffect, c.capture);
    EXPECT_EQ(state_.udtIterSettings.bytGroundType, c.ground);
  }
}

// What the glide-slope writer takes from the records comes back into them: the antenna
// rotation of a built-in element and the clearance element's catalogue number, whatever
// the scenario open before held.
TEST_F(IlsReaderTest, GlideSlopeElementsComeBackAsTheWriterNamesThem) {
  // Catalogue numbers count from 1 in the order of adding, so DIPOLE becomes 1 and LPD 3 in the
  // checks below.
  for (const char* name : {"DIPOLE", "GRN-27", "LPD"})
    AppendCatalogueName(state_.strGsElementList, state_.bytGsElementCount, name);
  // Stale values from a scenario opened earlier; both must be replaced by what the file says.
  state_.udtScenario.GsAntennaRotationDeg = 7;
  state_.udtScenario.ClearanceElementCode = 9;
  std::vector<std::string> lines = FixtureLines("read_gs_capt_eff.dat");
  lines[9] = "      DIPOLE     -2.50";
  ASSERT_EQ(Read(lines).failure, "");
  EXPECT_EQ(state_.udtScenario.CourseElementCode, 1);
  EXPECT_DOUBLE_EQ(state_.udtScenario.GsAntennaRotationDeg, -2.5);
  EXPECT_EQ(state_.udtScenario.ClearanceElementName, "LPD");
  EXPECT_EQ(state_.udtScenario.ClearanceElementCode, 3);
  EXPECT_DOUBLE_EQ(state_.udtScenario.ClearanceElementRotationDeg, 1.5);
}

TEST_F(IlsReaderTest, LowerCaseSystemHeaderIsTakenForTheVorForm) {
  std::vector<std::string> lines = FixtureLines("read_loc_feet.dat");
  // Only the case of the first line's letters matters here. The navaid type, box 0 and the panel
  // call are already set for a VOR by the time the body is refused, so a failed read can still
  // leave these changes in place.
  lines[0] = "sy  System Parameters";
  const DatReadOutcome out = Read(lines);
  EXPECT_EQ(state_.udtScenario.NavaidType, kNavaidVor);
  EXPECT_EQ(BoxText(out, 0), "VOR");
  // Stops the test before front() is called on an empty vector, which would be undefined.
  ASSERT_FALSE(calls_.empty());
  EXPECT_EQ(calls_.front(), "InitVOR");
  EXPECT_NE(out.failure, ""); // an ILS body is no VOR site line
}

TEST_F(IlsReaderTest, RandomErrorFlagNeedsTheFifthItem) {
  const std::pair<const char*, uint8_t> cases[] = {
      {"   -11000.00     12.50     10.00      0.50", 0},
      {"   -11000.00     12.50     10.00      0.50    1", 1},
  };
  for (const auto& [line, expected] : cases) {
    SCOPED_TRACE(line);
    // With 7 planted, the four-item line shows that a missing flag is written as 0 and does not
    // keep the old value.
    state_.udtScenario.RandomDuErrors = 7;
    std::vector<std::string> lines = FixtureLines("read_loc_feet.dat");
    lines[5] = line;
    ASSERT_EQ(Read(lines).failure, "");
    EXPECT_EQ(state_.udtScenario.RandomDuErrors, expected);
  }
}

TEST_F(IlsReaderTest, GlideSlopeElementsInSpacingUnits) {
  // One wavelength at 333.2 MHz (held in single precision) in feet; an unknown spacing
  // letter leaves the factor 0.
  const double wavelength_ft = 983571056.4304461 / (1e6 * static_cast<double>(333.2f));
  const struct {
    const char* count_line;
    double factor;
  } cases[] = {{"    3  wavelengths  mag  deg    capt_eff", wavelength_ft},
               {"    3  feet  mag  deg    capt_eff", 1},
               {"    3  metres  mag  deg    capt_eff", 3.280839895013123},
               {"    3  xunits  mag  deg    capt_eff", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count_line);
    // Display unit 1 is metres, which is why the expected heights are feet divided by feet per
    // metre. It has to be set before Read, since lengths are converted while reading.
    state_.udtRunSettings.bytDistUnits = 1;
    std::vector<std::string> lines = FixtureLines("read_gs_capt_eff.dat");
    lines[4] = c.count_line;
    const DatReadOutcome out = Read(lines);
    // The height is stored before the angle is worked out, so it can be checked even though this
    // read fails; the remaining checks need a complete read and are skipped.
    if (c.factor == 0) {
      // Zero heights give no glide path: the angle's arcsine fails and the error path runs.
      EXPECT_DOUBLE_EQ(state_.udtScenario.CourseElemZ[1], 0);
      continue;
    }
    ASSERT_EQ(out.failure, "");
    // 8 is the element's height in the file's spacing unit. With wavelengths of about 2.95 ft that
    // is 23.6 ft, or about 7.2 m.
    EXPECT_NEAR(state_.udtScenario.CourseElemZ[1], 8 * c.factor / kScenarioFeetPerMetre, 1e-12);
    EXPECT_DOUBLE_EQ(state_.udtScenario.CourseSboPhase[2], 180);
    // The clearance block's own count line keeps wavelengths.
    EXPECT_NEAR(state_.udtScenario.ClearanceElemZ[1], 6 * wavelength_ft / kScenarioFeetPerMetre,
                1e-12);
  }
}

TEST_F(IlsReaderTest, GlidePathAngleFromStandardArrays) {
  // A reference into state_, so the same name shows the results of the second read as well.
  const ScenarioRecord& sc = state_.udtScenario;
  std::vector<std::string> lines = FixtureLines("read_gs_capt_eff.dat");
  ASSERT_EQ(Read(lines).failure, "");
  std::string name = "CAPT_EFF";
  const double wavelength_ft = 983571056.4304461 / (1e6 * static_cast<double>(333.2f));
  EXPECT_DOUBLE_EQ(sc.GlidePathAngleDeg,
                   GsPathAngle(name, 4 * wavelength_ft, 8 * wavelength_ft, 333.2f));
  EXPECT_EQ(sc.ArrayName, "CAPT_EFF");
  EXPECT_NE(sc.GlidePathAngleDeg, 3.0);

  // Only the array name changes while the heights stay, so the angle of exactly 3.0 comes from the
  // name not being a standard one, not from the geometry.
  lines[4] = "    3  wavelengths  mag  deg    MY_GS";
  ASSERT_EQ(Read(lines).failure, "");
  EXPECT_EQ(sc.GlidePathAngleDeg, 3.0);
  EXPECT_EQ(sc.ArrayName, "MY_GS");
}

// The course pattern line has two forms: a built-in element's name followed by its rotation, or
// four items with the rotation second and the element name last.
TEST_F(IlsReaderTest, GlideSlopePatternLines) {
  const struct {
    const char* line;
    const char* element;
    double rotation;
  } cases[] = {{"      DIPOLE      0.00", "DIPOLE", 0},
               {"    -37      1.50      D        LPD", "LPD", 1.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> lines = FixtureLines("read_gs_capt_eff.dat");
    lines[9] = c.line;
    const DatReadOutcome out = Read(lines);
    ASSERT_EQ(out.failure, "");
    EXPECT_EQ(state_.udtScenario.CourseElementName, c.element);
    EXPECT_DOUBLE_EQ(state_.udtScenario.CourseElementRotationDeg, c.rotation);
    EXPECT_EQ(BoxText(out, 3), c.element);
    // A glide slope has no use for the main height and runway length boxes, and the outcome lists
    // them as disabled in this order for either form.
    EXPECT_EQ(out.disabled_boxes, (std::vector<Box>{ils_box::MainHeight, ils_box::RunwayLength}));
  }
}

// An orbit has its own fields: start angle, angular step, range and altitude take the place of the
// approach's intercept values.
TEST_F(IlsReaderTest, OrbitFlightOfAGlideSlope) {
  const DatReadOutcome out = Read(FixtureLines("read_gs_capt_eff.dat"));
  ASSERT_EQ(out.failure, "");
  const RunSettings& rs = state_.udtRunSettings;
  EXPECT_EQ(rs.bytRunType, 3);
  EXPECT_EQ(BoxText(out, 9), "ILS 1/Orbit/Slice");
  EXPECT_EQ(calls_.back(), "InitOrbitFlight 1 (path set)");
  EXPECT_DOUBLE_EQ(rs.dblFlightStart, -25);
  EXPECT_DOUBLE_EQ(rs.dblFlightAngularStep, 0.5);
  EXPECT_DOUBLE_EQ(rs.dblFlightRange, 20000);
  EXPECT_DOUBLE_EQ(rs.dblFlightAltitude, 1000);
  EXPECT_FLOAT_EQ(rs.sngVelocity, 200);
  // Setback: the glide slope's own X; the localizer's X plus the runway.
  EXPECT_EQ(BoxText(out, 4), "1000.0");
  EXPECT_EQ(state_.udtIterSettings.bytFieldCalc, 3);
  EXPECT_EQ(calls_.front(), "InitGlideslope");
}

// The file holds feet and feet per second; reading converts them to the display units chosen
// beforehand. Distance units 0, 1 and 2 are feet, metres and nautical miles of 6076 ft, so 100000
// ft becomes about 16.46 miles. The minimum altitude stays 40 in each case.
TEST_F(IlsReaderTest, FlightProfileUnits) {
  const struct {
    uint8_t distance_unit;
    uint8_t speed_unit;
    const char* speed_line;
    double start;
    double min_altitude;
    double speed;
  } cases[] = {
      {0, 0, "       200.00", 100000, 40, 200},
      {1, 1, "       200.00", 100000 / kScenarioFeetPerMetre, 40, 200 / 3.280839895013123},
      // 100 knots written in feet per second reads back as 100 knots.
      {2, 2, "       168.78", 100000 / 6076.0, 40, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.distance_unit));
    state_.udtRunSettings.bytDistUnits = c.distance_unit;
    state_.udtRunSettings.bytSpeedUnits = c.speed_unit;
    std::vector<std::string> lines = FixtureLines("read_loc_feet.dat");
    lines[22] = c.speed_line;
    ASSERT_EQ(Read(lines).failure, "");
    EXPECT_NEAR(state_.udtRunSettings.dblFlightStart, c.start, 1e-9);
    EXPECT_DOUBLE_EQ(state_.udtRunSettings.dblMinAltitude, c.min_altitude);
    // The tolerance covers the two decimals of the written speed: 168.78 ft/s divided by 6076/3600
    // is 100.001 knots, not exactly 100.
    EXPECT_NEAR(state_.udtRunSettings.sngVelocity, c.speed, 0.005);
  }
}

TEST_F(IlsReaderTest, UserFlightNamesItsProfile) {
  const std::filesystem::path profile = folder_ / "approach.flt";
  // The fourth line supplies what is checked below: coordinate system 1, step 2.5 and velocity
  // 140.
  testing::WriteBytes(profile, "   2    12\r\n1\r\n2\r\n   1    2.500    140.000\r\nx\r\n");
  std::vector<std::string> lines = FixtureLines("read_loc_feet.dat");
  lines[19] = "    U    f    f    back";
  lines[20] = "     10000.00    100.00    -20.00";
  lines[21] = "    " + profile.string();
  // A user flight takes its velocity from the profile, so the speed line has to go. Left in, it
  // would stand where the reader expects the next block.
  lines.erase(lines.begin() + 22);
  const DatReadOutcome out = Read(lines);
  ASSERT_EQ(out.failure, "");
  const RunSettings& rs = state_.udtRunSettings;
  EXPECT_EQ(rs.bytRunType, 4);
  EXPECT_EQ(rs.bytCourseSide, 1);
  EXPECT_EQ(BoxText(out, 10), "Back Course");
  EXPECT_DOUBLE_EQ(rs.dblUserFlightYOffset, -20);
  EXPECT_EQ(rs.strUserFlightFile, profile.string());
  EXPECT_EQ(rs.bytFlightCoordSys, 1);
  EXPECT_DOUBLE_EQ(rs.dblFlightAngularStep, 2.5);
  EXPECT_FLOAT_EQ(rs.sngVelocity, 140);
}

// The file's angle has the opposite sign to the grid's: -30.00 shows as 30.00, and neither form of
// zero may show as "-0.00". Card letters are matched by case, so "SP" gives IP while "sp" falls to
// IW just as "SW" does.
TEST_F(IlsReaderTest, PlacementAndCardKinds) {
  const struct {
    const char* placement;
    const char* card;
    const char* x;
    const char* angle;
    const char* kind;
  } cases[] = {
      {"CM  1       -1000.00      0.00     -0.00      0.00         0", "SP  1", "-1000.00", "0.00",
       "IP"},
      {"CM  1       -1000.00      0.00      0.00      0.00         0", "SW  1", "-1000.00", "0.00",
       "IW"},
      {"CM  1          12.50      0.00    -30.00      0.00", "sp  1", "12.50", "30.00", "IW"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.placement);
    // Every read leaves reference bits in state_; clearing them gives each case the same start.
    state_.udtIterSettings.intScatRefBits = 0;
    std::vector<std::string> lines = FixtureLines("read_loc_feet.dat");
    lines[25] = c.placement;
    lines[26] = c.card;
    const DatReadOutcome out = Read(lines);
    ASSERT_EQ(out.failure, "");
    EXPECT_EQ(CellText(out, 1, 5), c.x);
    EXPECT_EQ(CellText(out, 1, 8), c.angle);
    EXPECT_EQ(CellText(out, 1, 2), c.kind);
  }
}

// A folder is taken over only if it exists and has scatterer files in it; otherwise the "para"
// folder is used. The empty folder comes right after an accepted one, so the fallback must also
// replace the folder of the previous read.
TEST_F(IlsReaderTest, ScattererFolderRecord) {
  const std::filesystem::path with_files = folder_ / "scat";
  const std::filesystem::path empty = folder_ / "empty";
  const std::filesystem::path versioned = folder_ / "scat v1.2";
  for (const auto& dir : {with_files, empty, versioned})
    std::filesystem::create_directories(dir);
  testing::WriteBytes(with_files / "a.psc", "x\r\n");
  testing::WriteBytes(versioned / "a.psc", "x\r\n");
  const std::string para = (folder_ / "para").string();
  const std::pair<std::string, std::string> cases[] = {
      {"SD  " + with_files.string(), with_files.string()},
      {"SD  " + empty.string(), para},
      {"SD  " + (folder_ / "missing").string(), para},
      {"SD  ", para},
      // A folder named with a version number stays the scatterer folder.
      {"SD  " + versioned.string(), versioned.string()},
  };
  for (const auto& [line, expected] : cases) {
    SCOPED_TRACE(line);
    std::vector<std::string> lines = FixtureLines("read_loc_feet.dat");
    // The folder record is the fixture's last line.
    lines.back() = line;
    const DatReadOutcome out = Read(lines);
    ASSERT_EQ(out.failure, "");
    EXPECT_EQ(state_.strScatDir, expected);
    EXPECT_EQ(out.scat_dir_label, expected);
  }
}

TEST_F(IlsReaderTest, TrailingBlocksGoToTheirReaders) {
  // A second state is filled and written out by the program's own block writers, so the test
  // covers writer and reader together. Values found in state_ can then only have come through the
  // text.
  SharedState saved;
  saved.udtPlotSettings.strPlotTitle1 = "Hangar study";
  saved.udtPlotSettings.bytTraceCount = 1;
  saved.udtPlotSettings.sngY1AxisX = 999999;
  saved.udtPlotSettings.dblXLeft = -2000;
  saved.udtScenario.RunwayHeadingDeg = 270;
  saved.udtRunSettings.dblFeetPerUnit = 1;
  // Planted as 3 so that the 2 expected at the end must have been set by the read.
  state_.udtRunSettings.bytScaleUpdate = 3;
  std::vector<std::string> lines = FixtureLines("read_loc_feet.dat");
  for (const std::string& line :
       SplitScenarioLines(PlotParamsBlock(saved.udtPlotSettings) + OtherParamsBlock(saved)))
    lines.push_back(line);
  ASSERT_EQ(Read(lines).failure, "");
  EXPECT_EQ(state_.udtPlotSettings.strPlotTitle1.Trimmed(), "Hangar study");
  // 999999 puts Y axis 1 at the X axis' left end.
  EXPECT_EQ(state_.udtPlotSettings.sngY1AxisX, -2000);
  EXPECT_EQ(state_.udtScenario.RunwayHeadingDeg, 270);
  EXPECT_EQ(state_.udtIterSettings.bytPlotParamsRead, 1);
  EXPECT_EQ(state_.udtRunSettings.bytScaleUpdate, 2);
}

TEST_F(IlsReaderTest, EndsOfFileWithoutFlightProfile) {
  // A localizer without "FP" fails; a glide slope may end after its clearance block.
  std::vector<std::string> localizer = FixtureLines("read_loc_feet.dat");
  // Keeps everything before the flight profile block, whose type line has index 19.
  localizer.resize(18);
  std::string path = (folder_ / "case.dat").string();
  DatReadOutcome out = Read(localizer);
  // rfind with position 0 tests for a prefix, as the message goes on with details after this text.
  EXPECT_EQ(out.failure.rfind("'Input past end of file' in ReadDatFile", 0), 0u) << out.failure;
  // A failed read leaves no file name behind, while the successful one below leaves the full path.
  EXPECT_EQ(file_, "");

  std::vector<std::string> glide_slope = FixtureLines("read_gs_capt_eff.dat");
  glide_slope.resize(17);
  out = Read(glide_slope);
  EXPECT_EQ(out.failure, "");
  EXPECT_EQ(state_.udtScenario.ClearanceElementName, "LPD");
  EXPECT_EQ(file_, path);

  // A file that ends with its flight profile block has no line after it to read.
  glide_slope = FixtureLines("read_gs_capt_eff.dat");
  glide_slope.resize(22);
  EXPECT_NE(Read(glide_slope).failure, "");
}

TEST_F(IlsReaderTest, CommaLocaleReadsFilesOfEitherSeparatorAndNamesTheLineOfANonNumber) {
  // The old locale guard has to end before the new one is made. With emplace alone, Comma() would
  // be evaluated first and the old guard destroyed after it.
  locale_.reset();
  locale_.emplace(ScopedNumericLocale::Comma());
  std::vector<std::string> lines = FixtureLines("read_loc_feet.dat");
  lines[2] = "       109,70      8,0";
  lines[5] = "   -11000,00     12,50     10,00      0,50    1";
  lines[8] = "    -37      0,00     mag       LPD";
  lines[12] = "     2    wavelengths    mag    deg      35,0       4,0    LPD_2";
  lines[16] = "    -37      1,50     mag     LPD_C";
  lines[13] = "   -11000,00      0,00     12,00     -0,25    1";
  lines[19] = "    U    f    f    front"; // keeps the point-written flight lines unread
  lines[20] = "     10000,00 -11000,00     12,50";
  lines[21] = "";
  // Drops the rest of the fixture, whose numbers are written with points, so that this file uses
  // commas throughout; an end record closes it.
  lines.erase(lines.begin() + 22, lines.end());
  lines.push_back("EN  End of Input");
  DatReadOutcome out = Read(lines);
  ASSERT_EQ(out.failure, "");
  EXPECT_FLOAT_EQ(state_.udtScenario.NavaidFrequencyMHz, 109.7f);
  EXPECT_FLOAT_EQ(state_.udtScenario.ClearanceFrequencyMHz, 109.7f - 0.004f);
  EXPECT_DOUBLE_EQ(state_.udtScenario.ClearanceArrayRotationDeg, -0.25);
  EXPECT_EQ(BoxText(out, 1), "109,70");

  // A colleague's file saved with points reads as it does under a point locale.
  out = Read(FixtureLines("read_loc_feet.dat"), "point.dat");
  ASSERT_EQ(out.failure, "");
  EXPECT_FLOAT_EQ(state_.udtScenario.NavaidFrequencyMHz, 109.7f);
  EXPECT_DOUBLE_EQ(state_.udtScenario.CourseArrayY, 12.5);
  // The separator in the file affects reading only; the box follows the locale and still shows a
  // comma.
  EXPECT_EQ(BoxText(out, 1), "109,70");

  // An item that is no number in either form is refused by its line.
  lines = FixtureLines("read_loc_feet.dat");
  lines[5] = "   -11000.00     12x50     10.00      0.50    1";
  out = Read(lines, "broken.dat");
  const std::string path = (folder_ / "broken.dat").string();
  EXPECT_EQ(out.failure, "'Type mismatch' in ReadDatFile\n" + path +
                             " line 6: -11000.00     12x50     10.00      0.50    1");
  EXPECT_EQ(file_, "");
  EXPECT_FALSE(out.reset_navaid_panel);
}

TEST_F(IlsReaderTest, UnknownDisplayUnitEndsAtTheFirstLength) {
  // 4 is none of the units 0 to 2 that the flight profile test converts with. The read stops with
  // an error at the first length instead of storing an unconverted one.
  state_.udtRunSettings.bytDistUnits = 4;
  const DatReadOutcome out = Read(FixtureLines("read_loc_feet.dat"));
  EXPECT_EQ(out.failure.rfind("'Division by zero' in ReadDatFile", 0), 0u) << out.failure;
}

} // namespace
} // namespace tessaly
