/*
 * Pins down how a finished search becomes a KeepPlan and how a record becomes the editor's site
 * file. The planning cases fill a NavdexState by hand, with no page fetched, pass it with an open
 * scenario record to PlanExitAndKeep and compare the returned plan. LocGsPick gives the LOC/GS
 * cases a complete sheet, from which a case erases or overrides only what it is about. The site
 * file cases start from a ScenarioRecord instead and repeat under a point and a comma locale, the
 * last one writing to a temporary folder on disk.
 */
#include "tools/navdex/navdex_apply.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly::navdex {
namespace {

// A LOC/GS pick as the lookup holds it after reading a sheet.
NavdexState LocGsPick() {
  NavdexState state;
  state.lngSearchKind = 1;
  state.lngNavaidDataOK = 1;
  state.chosen = {"ISRV", "LOC/GS", "KSRV", "09", ""};
  // The lengths all differ, so a value taken from the wrong key shows in the result. Positions
  // keep the sheet's form, dashes with a hemisphere letter, and the localizer offset is negative,
  // as SideLetterValue leaves a left offset.
  state.values = {{"txtRunwayBrg", "92.5"},     {"RunwayLength", "9000"},
                  {"RunwayWidth", "150"},       {"txtDistPtC", "3000"},
                  {"txtTHLat", "46-30-00.00N"}, {"txtTHLon", "100-15-00.00W"},
                  {"txtSELat", "46-30-30.00N"}, {"txtSELon", "100-12-52.00W"},
                  {"txtLOCFreq", "110.30"},     {"txtLOCSB", "600"},
                  {"txtLOCOS", "-250"},         {"txtGSFreq", "335.00"},
                  {"txtGSSB", "1000"},          {"txtGSOS", "400"}};
  return state;
}

// ArrayCode 7 and ArrayName "before" are markers: finding them in a plan shows that the open
// record's array was kept.
ScenarioRecord Scenario(uint8_t navaid_type, double unit_factor) {
  ScenarioRecord record;
  record.NavaidType = navaid_type;
  record.LengthUnitFactor = unit_factor;
  record.ArrayCode = 7;
  record.ArrayName = "before";
  record.MagneticVariationDeg = 3;
  return record;
}

// The open scenario's NavaidType decides which array is made from the same pick: 0 and 4 give a
// localizer, 1, 2 and 3 a glide slope.
TEST(NavdexKeep, LocGsArrayPositionByOpenScenario) {
  struct Case {
    uint8_t navaid_type;
    double factor;
    NewScenario made;
    double x, y, frequency, runway_length, runway_width;
  };
  // A localizer's x is minus the sum of runway length and setback, -(9000 + 600) = -9600, and its
  // y is the offset, -250. A glide slope's x is minus its own setback, -1000, and its y is 400.
  // Factor 0.3048 turns the runway length 9000 into 2743.2 but leaves the frequency alone.
  const Case cases[] = {
      {0, 1, NewScenario::Localizer, -9600, -250, 110.3, 9000, 150},
      {4, 1, NewScenario::Localizer, -9600, -250, 110.3, 9000, 150},
      {0, 0.3048, NewScenario::Localizer, -9600 * 0.3048, -250 * 0.3048, 110.3, 9000 * 0.3048,
       150 * 0.3048},
      {1, 1, NewScenario::GlideSlope, -1000, 400, 335, 9000, 150},
      // A LOC/GS pick over a VOR or TACAN scenario makes a glide slope.
      {2, 1, NewScenario::GlideSlope, -1000, 400, 335, 9000, 150},
      {3, 0.3048, NewScenario::GlideSlope, -1000 * 0.3048, 400 * 0.3048, 335, 9000 * 0.3048,
       150 * 0.3048},
  };
  for (const Case& c : cases) {
    // Joins type and factor into one label: type 3 with factor 0.3048 reads 30.3048.
    SCOPED_TRACE(int(c.navaid_type) * 10 + c.factor);
    const KeepPlan plan = PlanExitAndKeep(LocGsPick(), Scenario(c.navaid_type, c.factor));
    ASSERT_FALSE(plan.failed);
    EXPECT_EQ(plan.new_scenario, c.made);
    const ScenarioRecord& r = plan.record;
    EXPECT_DOUBLE_EQ(r.CourseArrayX, c.x);
    EXPECT_DOUBLE_EQ(r.CourseArrayY, c.y);
    EXPECT_DOUBLE_EQ(r.ClearanceArrayX, c.x);
    EXPECT_DOUBLE_EQ(r.ClearanceArrayY, c.y);
    EXPECT_FLOAT_EQ(r.NavaidFrequencyMHz, static_cast<float>(c.frequency));
    EXPECT_DOUBLE_EQ(r.RunwayLength, c.runway_length);
    EXPECT_FLOAT_EQ(r.RunwayWidth, static_cast<float>(c.runway_width));
    EXPECT_EQ(r.RunwayDesignator, "09");
    EXPECT_FLOAT_EQ(r.RunwayHeadingDeg, 92.5f);
    EXPECT_DOUBLE_EQ(r.RunwayBearingDeg, 92.5);
    // Expected as 3000 under both factors: unlike the runway's length and width, this distance is
    // not scaled.
    EXPECT_FLOAT_EQ(r.IlsPointCDistance, 3000);
    // 46-30-00 N is 46 + 30/60 = 46.5 and 100-15-00 W is -100.25. Single precision holds both
    // exactly, so they can be compared as doubles.
    EXPECT_DOUBLE_EQ(r.ThresholdLat, 46.5);
    EXPECT_DOUBLE_EQ(r.ThresholdLon, -100.25);
    EXPECT_DOUBLE_EQ(r.ReferenceLat, 46.5);
    EXPECT_DOUBLE_EQ(r.ReferenceLon, -100.25);
    // 46-30-30 is 46.508333..., which single precision cannot hold exactly, so the expected value
    // is rounded to float in the same way as the planned one.
    EXPECT_DOUBLE_EQ(r.StopEndLat, static_cast<float>(46.508333333333333));
    EXPECT_FALSE(plan.reference_message);
  }
}

// One gap fails the whole plan: the record must come back with the open scenario's own runway and
// array position, not half filled.
TEST(NavdexKeep, LocGsValueThatIsNotANumberAppliesNothing) {
  for (const char* missing : {"txtRunwayBrg", "RunwayLength", "txtLOCSB", "txtLOCOS"}) {
    SCOPED_TRACE(missing);
    NavdexState state = LocGsPick();
    state.values.erase(missing);
    const ScenarioRecord before = Scenario(0, 1);
    const KeepPlan plan = PlanExitAndKeep(state, before);
    EXPECT_TRUE(plan.failed);
    EXPECT_EQ(plan.new_scenario, NewScenario::None);
    EXPECT_EQ(plan.record.RunwayDesignator, before.RunwayDesignator);
    EXPECT_EQ(plan.record.CourseArrayX, before.CourseArrayX);
  }
}

// What a sheet lacks is named by its section, for the kind of scenario open.
TEST(NavdexKeep, AGapIsNamedBySectionForTheScenarioOpen) {
  struct Case {
    const char* what;
    uint8_t navaid_type;
    std::vector<const char*> erased;
    std::vector<std::string> missing;
  };
  // The distance to point C is listed under the glide slope section, yet a localizer needs it too,
  // so the second case still reports that one name. When several sections have gaps, the runway
  // line comes before the localizer line.
  const Case cases[] = {
      {"no glide slope section, glide slope",
       1,
       {"txtGSFreq", "txtGSSB", "txtGSOS", "txtDistPtC"},
       {"Glide slope section: GS Freq, GS Setback, GS Offset, Dist to Pt C missing"}},
      {"no glide slope section, localizer",
       0,
       {"txtGSFreq", "txtGSSB", "txtGSOS", "txtDistPtC"},
       {"Glide slope section: Dist to Pt C missing"}},
      {"a localizer without its offset and a runway without its width",
       4,
       {"txtLOCOS", "RunwayWidth"},
       {"Runway section: Runway Len/Wid missing", "Localizer section: LOC Offset missing"}},
      {"the glide slope's gaps only matter to a glide slope", 0, {"txtGSSB"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NavdexState state = LocGsPick();
    for (const char* name : c.erased)
      state.values.erase(name);
    const KeepPlan plan = PlanExitAndKeep(state, Scenario(c.navaid_type, 1));
    // A plan fails exactly when at least one line is listed, so the last case, with its empty
    // list, has to succeed.
    EXPECT_EQ(plan.failed, !c.missing.empty());
    EXPECT_EQ(plan.missing, c.missing);
  }
}

TEST(NavdexKeep, NothingAppliedWithoutAPick) {
  struct Case {
    int kind, data_ok, fix_found;
  };
  // The search kind decides which flag counts: {2, 0, 1} has a fix but no VOR data, and {3, 1, 0}
  // has navaid data but no fix. The state still holds a full set of LOC/GS values, which must not
  // be enough by themselves.
  for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{2, 0, 1}, Case{3, 1, 0}}) {
    NavdexState state = LocGsPick();
    state.lngSearchKind = c.kind;
    state.lngNavaidDataOK = c.data_ok;
    state.lngFixFound = c.fix_found;
    const KeepPlan plan = PlanExitAndKeep(state, Scenario(0, 1));
    EXPECT_EQ(plan.new_scenario, NewScenario::None) << c.kind;
    EXPECT_FALSE(plan.reference_lat) << c.kind;
    EXPECT_FALSE(plan.reference_message) << c.kind;
    EXPECT_FALSE(plan.failed) << c.kind;
  }
}

TEST(NavdexKeep, VorDopplerAndMagneticVariation) {
  struct Case {
    const char* doppler;
    const char* variation;
    uint8_t array_code;
    const char* array_name;
    std::optional<double> variation_deg;
  };
  // The variation is read after the slash and stored with east negative: "1985/E12" gives -12 and
  // "1985/W15" gives 15.
  const Case cases[] = {
      {"YES", "1985/E12", 2, "Doppler", -12},
      {"no", "1985/W15", 1, "Conventional", 15},
      {"N", "1985/e4", 1, "Conventional", 4}, // only a capital E is east
      {"", "E12", 7, "before", std::nullopt}, // empty Doppler keeps, no "/" keeps
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variation);
    NavdexState state;
    state.lngSearchKind = 2;
    state.lngNavaidDataOK = 1;
    state.values = {{"txtVORElev", "1710.5"},      {"txtVORFreq", "113.40"},
                    {"txtVORDoppler", c.doppler},  {"txtVORMagVar", c.variation},
                    {"txtVORLat", "46-29-30.00N"}, {"txtVORLon", "100-20-15.00W"}};
    const KeepPlan plan = PlanExitAndKeep(state, Scenario(0, 1));
    EXPECT_EQ(plan.new_scenario, NewScenario::VOR);
    EXPECT_EQ(plan.record.ArrayCode, c.array_code);
    EXPECT_EQ(plan.record.ArrayName, c.array_name);
    EXPECT_DOUBLE_EQ(plan.record.GroundElevation, 1710.5);
    EXPECT_FLOAT_EQ(plan.record.NavaidFrequencyMHz, 113.4f);
    EXPECT_EQ(plan.magnetic_variation_deg, c.variation_deg);
    // Ends the test here if a coordinate is absent, before the lines below dereference them.
    ASSERT_TRUE(plan.reference_lat && plan.reference_lon);
    // 46 + 29/60 + 30/3600 = 46.491667 and 100 + 20/60 + 15/3600 = 100.3375, negative for west.
    EXPECT_NEAR(*plan.reference_lat, 46.491666, 1e-5);
    EXPECT_NEAR(*plan.reference_lon, -100.3375, 1e-5);
    EXPECT_TRUE(plan.reference_message);
  }
}

TEST(NavdexKeep, FixSetsOnlyTheReference) {
  NavdexState state;
  state.lngSearchKind = 3;
  state.lngFixFound = 1;
  // The form NormalizeLatLonText leaves: apostrophes between the parts and a minus for west. 46 +
  // 31/60 + 12/3600 = 46.52, and 100 + 9/60 + 36/3600 = 100.16, which takes its sign after the
  // sum.
  state.fix = {"46'31'12", "-100'09'36"};
  const ScenarioRecord before = Scenario(1, 1);
  const KeepPlan plan = PlanExitAndKeep(state, before);
  EXPECT_EQ(plan.new_scenario, NewScenario::None);
  EXPECT_NEAR(*plan.reference_lat, 46.52, 1e-6);
  EXPECT_NEAR(*plan.reference_lon, -100.16, 1e-6);
  EXPECT_TRUE(plan.reference_message);
  EXPECT_EQ(plan.record.ArrayName, before.ArrayName);
  EXPECT_EQ(plan.record.NavaidType, before.NavaidType);
}

TEST(NavdexKeep, SiteFileLinesFollowTheLocale) {
  ScenarioRecord record;
  record.ThresholdLat = 46.5;
  record.ThresholdLon = -100.25;
  record.RunwayHeadingDeg = 92.5f;
  record.MagneticVariationDeg = -12;
  {
    ScopedNumericLocale point(ScopedNumericLocale::Point());
    // The first two lines are the threshold, the seventh and eighth the runway heading and the
    // magnetic variation. The four zeros between them are positions this record leaves unset.
    const std::vector<std::string> expected{
        "46.500000",  "-100.250000", "0.000000", "0.000000", "0.000000", "0.000000", "92.500000",
        "-12.000000", "1",           "1.00",     "1",        "1.00",     " 1 "};
    EXPECT_EQ(SiteFileLines(record), expected);
  }
  // The point locale ended with its block above, so the two scopes do not overlap.
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  const auto lines = SiteFileLines(record);
  EXPECT_EQ(lines[0], "46,500000");
  EXPECT_EQ(lines[9], "1,00");
}

// A program folder of its own for one case, removed afterwards.
class ProgramFolder {
public:
  // The process id keeps test processes running side by side apart, and the counter separates
  // folders made within one process.
  explicit ProgramFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() /
              (name + "_" + std::to_string(::getpid()) + "_" + std::to_string(++count_))) {
    std::filesystem::create_directories(path_);
  }
  ~ProgramFolder() {
    // The error_code overload reports a filesystem error instead of throwing it, since an
    // exception leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

private:
  static inline int count_ = 0;
  std::filesystem::path path_;
};

// Binary mode keeps line ends untranslated, so files are compared byte for byte.
std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(NavdexKeep, SiteFileRewrittenOnlyWhenPresent) {
  ScenarioRecord record;
  record.ThresholdLat = 46.5;
  record.ThresholdLon = -100.25;
  record.StopEndLat = 46.508333;
  record.StopEndLon = -100.214444;
  record.ReferenceLat = 46.5;
  record.ReferenceLon = -100.25;
  record.RunwayHeadingDeg = 92.5f;
  record.MagneticVariationDeg = -12;
  for (const auto& [locale, expected] :
       {std::pair{ScopedNumericLocale::Point(), "testdata/PlateScat_point.temp"},
        std::pair{ScopedNumericLocale::Comma(), "testdata/PlateScat_comma.temp"}}) {
    SCOPED_TRACE(expected);
    ScopedNumericLocale scoped(locale);
    ProgramFolder program("navdex_site");
    // Neither folder nor file exists yet, so this call must not create the file.
    RewriteSiteFileIfPresent(program.Path(), record);
    EXPECT_FALSE(std::filesystem::exists(program.Path() / "scratch" / "PlateScat.temp"));
    // The editor's folder may be spelled "Scratch"; the file is found as the editor finds it.
    std::filesystem::create_directories(program.Path() / "Scratch");
    // The stream is a temporary that closes at the end of this statement, so the old text is on
    // disk before the rewrite looks for it.
    std::ofstream(program.Path() / "Scratch" / "PlateScat.temp") << "old\r\n";
    RewriteSiteFileIfPresent(program.Path(), record);
    // The expected files have relative paths, so the test has to run from the folder that holds
    // testdata.
    EXPECT_EQ(Bytes(program.Path() / "Scratch" / "PlateScat.temp"), Bytes(expected));
  }
}

} // namespace
} // namespace tessaly::navdex
