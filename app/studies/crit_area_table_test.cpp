/*
 * Checks title lines, rows and the excess-list header as exact text, because readers find the
 * columns by position. Each test fills a settings state, row texts or an analysis result, passes
 * it to a formatter, and compares the whole line or the fields that IterationListFields cuts from
 * it. The helpers return fresh values, so the tests share no data. Two tests run under a comma
 * locale, where a wrong decimal sign shows up as extra fields. The expected strings are the file
 * format itself: editing one to make a test pass changes what readers receive.
 */
#include "studies/crit_area_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/locale_seam.h"
#include "studies/iteration_list_file.h"

namespace tessaly {
namespace {

// Sets just the settings that the title functions are tested with. Navaid types 0 and 4 give the
// Localizer line, 1 gives Glideslope and 2 gives VOR, so VOR cases use this helper too despite its
// name.
SharedState Ils(uint8_t navaid, uint8_t category, uint8_t units) {
  SharedState state;
  state.udtScenario.NavaidType = navaid;
  state.udtRunSettings.bytAnalysisCat = category;
  state.udtRunSettings.bytDistUnits = units;
  return state;
}

// height_change, rotation and max_range stay empty, and tests that need them set them. The row
// tests rely on this: an approach row prints the first two as 0 when empty, while orbit and
// level-run rows leave the fields blank.
CritAreaRowTexts SampleTexts() {
  CritAreaRowTexts t;
  t.position1 = "100.00";
  t.position2 = "-50.00";
  t.array_name = "LOC14";
  t.scatterer_name = "HANGAR";
  t.array_x = "100";
  t.array_y = "50";
  t.array_height = "20";
  t.array_rotation = "3.5";
  t.du_name = "P1";
  t.du_amplitude = "-1.50";
  t.du_phase = "10.00";
  t.du_antenna_x = "0.1235";
  return t;
}

TEST(CritAreaTable, IdentificationLines) {
  // The ILS lines end with a delimiter, also when it is two characters long; the VOR line ends
  // with the quoted scenario and nothing after it.
  EXPECT_EQ(CritAreaIdentificationLine(Ils(0, 2, 0), "", "", ","), "Cat2,Localizer,");
  EXPECT_EQ(CritAreaIdentificationLine(Ils(4, 3, 0), "", "", "/\\"), "Cat3/\\Localizer/\\");
  EXPECT_EQ(CritAreaIdentificationLine(Ils(1, 1, 0), "", "", ","), "Cat1,Glideslope,");
  EXPECT_EQ(CritAreaIdentificationLine(Ils(2, 0, 0), "FlightType", "/d/STUDY.dat", ","),
            "FlightType,VOR,\"/d/STUDY.dat\"");
}

// The plotter finds an approach table by the 15th character of the title line and its
// unit by the 17th.
TEST(CritAreaTable, ApproachTitlesMarkKindAndUnitWhereThePlotterLooks) {
  const struct {
    uint8_t units;
    char unit_letter;
    const char* height_title;
  } cases[] = {{0, 'f', "ScatdHTft"}, {1, 'm', "ScatdHTm"}, {2, 'n', "ScatdHTnmi"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    const std::string titles = CritAreaTitlesLine(CritAreaKind::Approach, c.units, ",");
    ASSERT_GE(titles.size(), 17u);
    // With a one-character delimiter, "ScatSB," and "ScatOS," take indexes 0 to 13, so the Z of
    // "Z2ft" falls on 14, the zone digit on 15 and the first letter of the unit on 16. Lengthening
    // either leading title, for instance with a unit, would move both marks.
    EXPECT_EQ(titles[14], 'Z');
    EXPECT_EQ(titles[16], c.unit_letter);
    const auto fields = IterationListFields(titles, ",");
    ASSERT_EQ(fields.size(), 29u);
    EXPECT_EQ(fields[16], c.height_title);
    EXPECT_EQ(fields[18], "ScatName");
    EXPECT_EQ(fields[23], "FacRt");
    EXPECT_EQ(fields[28], "95%");
  }
  EXPECT_EQ(CritAreaTitlesLine(CritAreaKind::Approach, 0, ","),
            "ScatSB,ScatOS,Z2ft,Z2uA,Z2%,Z3ft,Z3uA,Z3%,Z4ft,Z4uA,Z4%,Z5ft,Z5uA,Z5%,MaxZone,"
            "Angle(uA),ScatdHTft,ScatRT,ScatName,FacName,FacSB,FacOS,FacHt,FacRt,Ant/Pair,"
            "Magntd,Phase,AntX(ft),95%");
}

TEST(CritAreaTable, OtherTitleLines) {
  EXPECT_EQ(CritAreaTitlesLine(CritAreaKind::Orbit, 1, ","),
            "ScatSB,ScatOS,Angle,Width,Symmetry,90HzMinClrLoc,90HzMinClrVal,150HzMinClrLoc,"
            "150HzMinClrVal,ScatdHTft,ScatRT");
  EXPECT_EQ(CritAreaTitlesLine(CritAreaKind::LevelRun, 2, ","),
            "ScatSB,ScatOS,Angle,Width,Symmetry,StructureAngle,ScatdHTft,ScatRT");
  // VOR position titles carry the unit, as in "ScatNm"; the ILS titles above leave their positions
  // without one.
  EXPECT_EQ(CritAreaTitlesLine(CritAreaKind::Vor, 1, ","),
            "ScatNm,ScatEm,ScatZm,ScatRtm,ScatMaxRangem,AlignUA,Align%,R/SuA,R/S%,R/Sloc,BendUA,"
            "Bend%,BendLoc,ScatName");
  EXPECT_EQ(IterationListFields(CritAreaTitlesLine(CritAreaKind::Vor, 2, ","), ",")[0], "ScatNnmi");
}

TEST(CritAreaTable, MaxZoneTieRules) {
  struct Case {
    float pct[5];
    bool icao;
    int zone;
  };
  // Percentages of zones 1 to 5. In the last case zone 2 leads with 50, zone 3 takes over with 60,
  // the 90 of zone 4 is skipped and zone 5 wins with 95. The case before it proves the skip, since
  // there zone 4 would otherwise win.
  const Case cases[] = {
      {{40, 40, 120, 20, 0}, false, 3},
      {{50, 50, 10, 10, 10}, false, 2}, // zone 2 wins a tie with zone 1
      {{60, 50, 10, 10, 10}, false, 1},
      {{10, 50, 50, 10, 10}, false, 2}, // an equal later zone does not replace it
      {{10, 50, 60, 90, 10}, false, 4},
      {{10, 50, 60, 90, 10}, true, 3}, // ICAO never names zone 4
      {{10, 50, 60, 90, 95}, true, 5},
  };
  for (const Case& c : cases) {
    AnalysisResult r;
    r.sngZone1Pct = c.pct[0];
    r.sngZone2Pct = c.pct[1];
    r.sngZone3Pct = c.pct[2];
    r.sngZone4Pct = c.pct[3];
    r.sngZone5Pct = c.pct[4];
    EXPECT_EQ(MaxToleranceZone(r, c.icao), c.zone)
        << c.pct[0] << " " << c.pct[1] << " " << c.pct[2] << " " << c.pct[3] << " " << c.pct[4];
  }
}

// 3280.84 and 656.168 feet are 1000 and 200 metres, so the unit conversion has round results.
// Zones 4 and 5 keep their defaults, which the rows print as zeros.
AnalysisResult ApproachResult() {
  AnalysisResult r;
  r.sngZone2Pos = 3280.84f;
  r.sngZone2Dev = 4.256f;
  r.sngZone2Pct = 40;
  r.sngZone3Pos = 656.168f;
  r.sngZone3Dev = 12.5f;
  r.sngZone3Pct = 120;
  r.sngAlignment = -1.234f;
  r.bytPass95 = 1;
  return r;
}

TEST(CritAreaTable, ApproachRowInFeetAndAfterUnitConversion) {
  const AnalysisResult r = ApproachResult();
  // Distances and percentages take one decimal, deviations and the angle two: 3280.84 gives 3280.8
  // and 4.256 gives 4.26. The maximum zone is an argument that the row prints as given, so it has
  // to agree with the percentages.
  EXPECT_EQ(CritAreaApproachRow(SampleTexts(), r, 3, 1, 1, ","),
            "100.00,-50.00,3280.8,4.26,40.0,656.2,12.50,120.0,0.0,0.00,0.0,0.0,0.00,0.0,3,-1.23,"
            "0,0,\"LOC14\",\"HANGAR\",100,50,20,3.5,\"P1\",-1.50,10.00,0.1235,1");
  // A plot in feet shown in metres, and a plot in metres shown in metres: the same row.
  const std::string metres = CritAreaApproachRow(SampleTexts(), r, 3, 1, 3.28083989501, ",");
  // A distance is multiplied by the feet per X unit and divided by the feet per display unit.
  // 3280.84 × 1 / 3.28084 and 1000 × 3.28084 / 3.28084 both print as 1000.0; the two metre factors
  // differ only past the eleventh decimal, which the rounding hides.
  AnalysisResult in_metres = r;
  in_metres.sngZone2Pos = 1000;
  in_metres.sngZone3Pos = 200;
  EXPECT_EQ(CritAreaApproachRow(SampleTexts(), in_metres, 3, 3.280839895013123, 3.28083989501, ","),
            metres);
  const auto fields = IterationListFields(metres, ",");
  ASSERT_EQ(fields.size(), 29u);
  EXPECT_EQ(fields[2], "1000.0");
  EXPECT_EQ(fields[5], "200.0");
  EXPECT_EQ(fields[23], "3.5"); // FacRt, where the plotter reads the facility rotation
}

TEST(CritAreaTable, RowsKeepAPointUnderACommaLocale) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  const std::string row = CritAreaApproachRow(SampleTexts(), ApproachResult(), 3, 1, 1, ",");
  // A decimal comma would cut 3280,8 into two fields, so the count exposes it.
  EXPECT_EQ(IterationListFields(row, ",").size(), 29u);
  EXPECT_NE(row.find("3280.8,4.26,40.0"), std::string::npos) << row;
  AnalysisResult vor;
  vor.sngVorAlign = -0.5f;
  // Empty texts still take their places, so `{}` gives the full 14 fields.
  EXPECT_EQ(IterationListFields(CritAreaVorRow({}, vor, ","), ",").size(), 14u);
}

// Texts copied from a case's scenario file written under a comma locale ("-11000,00") carry
// a point in the table like every number, so "," as delimiter never splits them.
TEST(CritAreaTable, CopiedTextsTakeAPointUnderACommaLocale) {
  // Set before the rows are built, because the formatters run inside the kCases initializer below.
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  CritAreaRowTexts t = SampleTexts();
  t.position1 = "-9000,00";
  t.position2 = "300,00";
  t.height_change = "0,00";
  t.rotation = "5,57";
  t.array_x = "-11000,00";
  t.array_y = "0,00";
  t.array_height = "5,57";
  t.array_rotation = "0";
  t.du_amplitude = "-1,50";
  t.max_range = "999999,00";
  t.scatterer_name = "tail60";
  EXPECT_EQ(CritAreaPointText("-11000,00"), "-11000.00");
  EXPECT_EQ(CritAreaPointText("error"), "error");
  EXPECT_EQ(CritAreaPointText("12.5"), "12.5");
  struct Case {
    const char* name;
    std::string row;
    std::size_t fields;
  };
  const Case kCases[] = {
      {"approach", CritAreaApproachRow(t, AnalysisResult{}, 2, 1, 1, ","), 29},
      {"orbit", CritAreaOrbitRow(t, AnalysisResult{}, ","), 21},
      {"level run", CritAreaLevelRunRow(t, AnalysisResult{}, ","), 18},
      {"VOR", CritAreaVorRow(t, AnalysisResult{}, ","), 14},
      {"not computed", CritAreaNotComputedRow(CritAreaKind::Approach, t, ","), 29},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IterationListFields(c.row, ",").size(), c.fields) << c.row;
    // The two positions open the row in all five kinds tested, so one search serves them all.
    EXPECT_NE(c.row.find("-9000.00,300.00"), std::string::npos) << c.row;
  }
}

// A case not computed in full: every result field holds the mark, positions, names and the
// facility stay where they were.
TEST(CritAreaTable, NotComputedRowsMarkEveryResultField) {
  struct Case {
    CritAreaKind kind;
    std::size_t fields;
    std::vector<std::size_t> marked; // from 1
  };
  // For an approach, 3 to 16 are the zone figures, the maximum zone and the angle, and 29 is the
  // 95 % result. Fields 17 and 18 are height change and rotation, 19 to 28 the names and facility
  // data, which are known without a computation.
  const Case kCases[] = {
      {CritAreaKind::Approach, 29, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 29}},
      {CritAreaKind::Orbit, 21, {3, 4, 5, 6, 7, 8, 9}},
      {CritAreaKind::LevelRun, 18, {3, 4, 5, 6}},
      {CritAreaKind::Vor, 14, {6, 7, 8, 9, 10, 11, 12, 13}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.fields);
    CritAreaRowTexts t = SampleTexts();
    t.height_change = "0.00";
    t.rotation = "0.00";
    t.max_range = "999999.00";
    const std::vector<std::string> fields =
        IterationListFields(CritAreaNotComputedRow(c.kind, t, "/\\"), "/\\");
    ASSERT_EQ(fields.size(), c.fields);
    for (std::size_t n = 1; n <= fields.size(); ++n) {
      const bool marked = std::find(c.marked.begin(), c.marked.end(), n) != c.marked.end();
      // Compared both ways: a field outside the list must not read as not computed either.
      EXPECT_EQ(CritAreaFieldNotComputed(fields[n - 1]), marked) << n << " " << fields[n - 1];
    }
    EXPECT_EQ(fields[0], "100.00");
    EXPECT_EQ(fields[1], "-50.00");
  }
  const std::vector<std::string> approach =
      IterationListFields(CritAreaNotComputedRow(CritAreaKind::Approach, SampleTexts(), ","), ",");
  EXPECT_EQ(approach[18], "\"LOC14\"");
  EXPECT_EQ(approach[19], "\"HANGAR\"");
  EXPECT_EQ(approach[20], "100");
}

TEST(CritAreaTable, OrbitAndLevelRunRows) {
  AnalysisResult r;
  r.sngAngle = 0.004f;
  r.sngWidth = 6;
  r.sngSymmetry = 50;
  r.sngClr90 = 525;
  r.sngClr90At = 10.5f;
  r.sngClr150 = 500;
  r.sngClr150At = -10;
  r.sngStructure = 3;
  CritAreaRowTexts t = SampleTexts();
  t.position1 = "error";
  t.position2 = "error";
  const std::string orbit = CritAreaOrbitRow(t, r, ",");
  // A clearance puts its location before its value: 10.5 from sngClr90At, then 525.0 from
  // sngClr90. "error" passes through unquoted, while the array and scatterer names get quotes. The
  // adjoining commas after 500.0 are the empty height change and rotation.
  EXPECT_EQ(orbit, "error,error,0.00,6.00,50.00,10.5,525.0,-10.0,500.0,,,\"LOC14\",\"HANGAR\","
                   "100,50,20,3.5,\"P1\",-1.50,10.00,0.1235");
  EXPECT_EQ(IterationListFields(orbit, ",").size(), 21u);
  const std::string level = CritAreaLevelRunRow(t, r, ",");
  // 35 characters reach just past the two empty fields that follow the structure angle 3.00.
  EXPECT_EQ(level.substr(0, 35), "error,error,0.00,6.00,50.00,3.00,,,");
  EXPECT_EQ(IterationListFields(level, ",").size(), 18u);
}

TEST(CritAreaTable, VorRowPercentagesKeepTheirSign) {
  AnalysisResult r;
  r.sngVorAlign = -0.5f;
  r.sngVorOrbitRS = 1.5f;
  r.sngVorOrbitRSAt = 123.44f;
  r.sngVorBend = 0.7f;
  r.sngVorBendAt = 270;
  CritAreaRowTexts t;
  t.position1 = "100.00";
  t.position2 = "0.00";
  t.height_change = "0.00";
  t.rotation = "0.00";
  t.max_range = "999999";
  t.scatterer_name = "TOWER";
  // Each percentage is the deviation over its tolerance: -0.5 / 2.5 is -20, 1.5 / 3.0 is 50 and
  // 0.7 / 3.5 is 20. Locations take one decimal, and the scatterer name is not quoted here as it
  // is in the ILS rows.
  EXPECT_EQ(CritAreaVorRow(t, r, ","),
            "100.00,0.00,0.00,0.00,999999,-0.50,-20.00,1.50,50.00,123.4,0.70,20.00,270.0,TOWER");
}

TEST(CritAreaTable, ExcessListHeaderAndPath) {
  // 99.6 is rounded, not cut, to 100. The ILS titles leave out the name and facility columns,
  // which makes 19 of the 29, and the position titles gain a unit that those of the table lack.
  EXPECT_EQ(CritAreaExcessHeader(Ils(0, 3, 0), 99.6f, ","),
            (std::vector<std::string>{
                "Cat3,Localizer,", "100",
                "ScatSBft,ScatOSft,Z2ft,Z2uA,Z2%,Z3ft,Z3uA,Z3%,Z4ft,Z4uA,Z4%,Z5ft,Z5uA,Z5%,"
                "MaxZone,Angle(uA),ScatdHTft,ScatRT,95%"}));
  EXPECT_EQ(CritAreaExcessHeader(Ils(1, 1, 2), 100, ",")[2].substr(0, 24),
            "ScatSBnmi,ScatOSnmi,Z2nm");
  EXPECT_EQ(CritAreaExcessHeader(Ils(2, 0, 1), 50, "/\\"),
            (std::vector<std::string>{"BRG/\\VOR/\\", "50",
                                      "ScatNm/\\ScatEm/\\ScatZft/\\ScatRtft/\\AlignUA/\\Align%/\\"
                                      "R/SuA/\\R/S%/\\R/Sloc/\\BendUA/\\Bend%/\\BendLoc"}));
  // The name is cut at its first dot, so "a.b.cas" loses ".b" as well; both slash styles and a
  // path without a folder are accepted.
  EXPECT_EQ(CritAreaExcessPath("D/a.b.cas"), "D/a.ca2");
  EXPECT_EQ(CritAreaExcessPath("D\\study.cas"), "D\\study.ca2");
  EXPECT_EQ(CritAreaExcessPath("study.cas"), "study.ca2");
}

} // namespace
} // namespace tessaly
