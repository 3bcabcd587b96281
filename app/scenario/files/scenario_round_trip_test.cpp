// Every file the scenario writer produced for its fixtures, opened with the reader and
// saved again, gives the same bytes: what a user saves is what the next open gets back.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "panel/panel_link_stub.h"
#include "scenario/files/dat_reader.h"
#include "scenario/files/dat_writer.h"
#include "scenario/files/dat_writer_test_support.h"
#include "scenario/files/read_outcome_table.h"
#include "scenario/files/scratch_flight_file.h"

namespace tessaly {
namespace {

using testing::ProgramFolder;
using testing::ReadFixture;

// What a fixture was written with besides the records the reader takes back: the user's
// display units and VOR reference point, and the iteration case's settings, which no
// scenario file carries.
struct CaseSettings {
  uint8_t distance_unit = 0; // 0 feet, 1 metres
  uint8_t speed_unit = 0;
  int16_t scat_ref_bits = 0; // VOR
  uint8_t writing_iterative = 0;
  std::string track_file;   // a file of testdata
  std::string element_pair; // with the element steps of the writer's fixtures
  // VOR and TACAN group lines hold the table's offsets in feet to 0.1 ft, so offsets in
  // metres come back rounded to that once; from then on the file stays as it is.
  bool offsets_rounded_once = false;
};

struct RoundTripCase {
  const char* fixture;
  const char* parameter_set; // testdata folder copied as para
  NumericLocale locale;
  std::vector<const char*> para_files; // further testdata files put into para
  CaseSettings settings;
};

const NumericLocale kPoint = ScopedNumericLocale::Point();
const NumericLocale kComma = ScopedNumericLocale::Comma();
const CaseSettings kMetres{1, 1, 0, 0, "", "", false}; // metres and metres per second
const CaseSettings kVorMetres{1, 0, 0, 0, "", "", true};

// The iteration cases whose steps land in what the file gives back (the station, record
// heights, offsets: vor_iteration, tacan_element_pair, tacan_stepping, tacan_steps) are no
// saves: written again with their steps they would step twice.
const RoundTripCase kCases[] = {
    {"ils_localizer_two_frequency.dat", "ils_para", kPoint, {}, {}},
    {"ils_localizer_two_frequency_comma.dat", "ils_para_comma", kComma, {}, {}},
    {"ils_localizer_step.dat", "ils_para", kPoint, {}, {0, 0, 0, 0, "", "-1R", false}},
    {"ils_glide_slope_grn27.dat", "ils_para", kPoint, {}, {}},
    {"ils_capt_eff_feet.dat", "ils_para", kPoint, {}, {}},
    {"ils_capt_eff_metres.dat", "ils_para", kPoint, {}, kMetres},
    {"ils_capt_eff_metres_comma.dat", "ils_para_comma", kComma, {}, kMetres},
    {"ils_scatterers_plain.dat", "ils_para", kPoint, {}, {}},
    // Reference code 10 (the 0-100 by 0-40 ft box among them) with angles 30 and -45.
    {"ils_scatterers_track.dat",
     "ils_para",
     kPoint,
     {},
     {0, 0, 0, 1, "ils_scat/ils_taxi.ds", "", false}},
    // A turned scatterer placed by its centre, whose turned offset (4.41498..) lies so near
    // half a hundredth that the nearest table offset wrote an origin 0.01 ft lower on
    // every save.
    {"ils_reference_offset_drift.dat", "ils_para", kPoint, {}, {}},
    {"vor_site_feet.dat", "ils_para", kPoint, {}, {}},
    {"vor_site_metres.dat", "ils_para", kPoint, {}, kVorMetres},
    {"vor_segments_chosen.dat", "ils_para", kPoint, {}, {}},
    {"vor_segments_fix.dat", "ils_para", kPoint, {}, {}},
    {"vor_groups.dat", "ils_para", kPoint, {}, {}},
    {"vor_groups_comma.dat", "ils_para", kComma, {}, {}},
    {"vor_reference_centre.dat", "ils_para", kPoint, {}, {0, 0, 10, 0, "", "", false}},
    {"tacan_plain.dat", "ils_para", kPoint, {"tacan_array.tdu", "tacan_dipole.tel"}, {}},
    {"tacan_table_metres.dat",
     "ils_para",
     kPoint,
     {"tacan_array.tdu", "tacan_omni.tel"},
     kVorMetres},
    {"tacan_comma.dat", "ils_para", kComma, {"tacan_array.tdu", "tacan_dipole.tel"}, {}},
    // A carrier of four decimals in a field of three, and a card in wavelengths placed by its
    // centre: the cards were converted at the unwritten digits and moved on the next save.
    {"ils_wavelength_carrier.dat", "ils_para", kPoint, {}, {0, 0, 0, 0, "", "", true}},
    {"ils_wavelength_carrier_comma.dat", "ils_para_comma", kComma, {}, {0, 0, 0, 0, "", "", true}},
};

// The fixtures name the scatterer files of testdata "testdata/ils_scat/..." and their folder
// line may name a user's folder: both are pointed at the scatterer files of testdata by
// their absolute path, which the reader finds from any current folder.
std::string ScenarioWithFindableFolder(std::string bytes) {
  const std::string folder = testing::FixturePath("ils_scat").string();
  const std::string named = "testdata/ils_scat";
  for (std::size_t at = bytes.find(named); at != std::string::npos;
       at = bytes.find(named, at + folder.size()))
    bytes.replace(at, named.size(), folder);
  const std::size_t at = bytes.find("\r\nSD  ");
  if (at == std::string::npos)
    return bytes;
  const std::size_t start = at + 6;
  return bytes.replace(start, bytes.find("\r\n", start) - start, folder);
}

// The flight list after the reading: every segment of the scratch flight file chosen.
std::vector<uint8_t> AllSegments(const std::filesystem::path& program_folder) {
  std::vector<uint8_t> chosen;
  const auto flight = ReadScratchFlightFile(program_folder);
  for (uint8_t segment = 1; flight && segment <= flight->Count; ++segment)
    chosen.push_back(segment);
  return chosen;
}

// The catalogues the panel's start-up builds from the para folder.
void FillCatalogues(SharedState& state) {
  for (const char* name : {"DIPOLE", "GRN-27", "GS19", "GS37"})
    AppendCatalogueName(state.strGsElementList, state.bytGsElementCount, name);
}

// Opens `saved` as <program folder>/case.dat and composes its save.
ComposedFile OpenAndCompose(const RoundTripCase& c, const std::string& saved) {
  ProgramFolder folder(c.parameter_set);
  std::filesystem::create_directories(folder.path() / "scratch");
  for (const char* file : c.para_files)
    std::filesystem::copy_file(testing::FixturePath(file), folder.path() / "para" / file);
  const std::filesystem::path path = folder.path() / "case.dat";
  std::ofstream(path, std::ios::binary) << saved;

  SharedState state;
  FillCatalogues(state);
  state.udtRunSettings.bytDistUnits = c.settings.distance_unit;
  state.udtRunSettings.bytSpeedUnits = c.settings.speed_unit;
  state.udtIterSettings.intScatRefBits = c.settings.scat_ref_bits;
  state.strAppPath = folder.path().string();
  state.strScatDir = testing::TestdataFolder().string();
  state.strCurrentDatFile = path.string();
  std::string strFile = path.string();
  const DatReadOutcome read = ReadDatFileRecords(state, strFile, DatReaderContext{});
  EXPECT_EQ(read.failure, "");

  if (!c.settings.track_file.empty())
    state.strTrackFile = testing::FixturePath(c.settings.track_file).string();
  // The panel shows the clearance values the reading stored.
  ClearancePanelTexts panel{FormatWithPattern(state.udtScenario.ClearanceCourseWidthDeg, "0.00"),
                            FormatWithPattern(state.udtScenario.ClrCrsSeparation, "0.00"),
                            state.strScatDir};
  DatWriterInput input{state, BoxTextOf(read, Box::Facility2),
                       panel, folder.path(),
                       {},    false,
                       false, {},
                       {},    {},
                       false, 1,
                       {}};
  input.scatter_rows = TableRowsOf(read);
  input.steps.bytUse = UseFlagsOf(input.scatter_rows);
  input.steps.bytWritingIterative = c.settings.writing_iterative;
  input.steps.strElemPair = c.settings.element_pair;
  input.steps.dblItFacAmp = 6;
  input.steps.dblItFacPhs = 5;
  input.chosen_segments = AllSegments(folder.path());
  return ComposeScenarioFile(input);
}

// Opens `saved` as <program folder>/case.dat and saves it again; the saved bytes.
std::string OpenAndSave(const RoundTripCase& c, const std::string& saved) {
  const ComposedFile again = OpenAndCompose(c, saved);
  EXPECT_TRUE(again.ok()) << again.failure;
  return again.bytes;
}

// A glide slope is always computed in the near field once opened, whatever word its
// file holds.
std::string AsOpenedGlideSlope(std::string bytes) {
  const std::size_t system = bytes.find("\r\n     gs    ");
  if (system == std::string::npos)
    return bytes;
  const std::size_t word = bytes.find("    auto", system);
  if (word != std::string::npos && word < bytes.find("\r\n", system + 2))
    bytes.replace(word, 8, "    near");
  return bytes;
}

TEST(ScenarioRoundTrip, EveryWrittenFixtureReadsBackAndWritesTheSameBytes) {
  testing::StubPanel panel; // the reader initialises the panel, which has nothing to show
  for (const RoundTripCase& c : kCases) {
    SCOPED_TRACE(c.fixture);
    ScopedNumericLocale locale(c.locale);
    const std::string saved = ScenarioWithFindableFolder(ReadFixture(c.fixture));
    const std::string again = OpenAndSave(c, saved);
    if (c.settings.offsets_rounded_once)
      EXPECT_EQ(OpenAndSave(c, again), again) << "a second save changes the file again";
    else
      EXPECT_EQ(again, AsOpenedGlideSlope(saved));
  }
}

// A file that opens but whose save cannot be written as it would read back: the save is
// refused, naming the row, the field and the number, and nothing is written.
TEST(ScenarioRoundTrip, ASaveThatWouldNotReadBackIsRefusedByName) {
  struct Case {
    const char* fixture;
    const char* failure;
  };
  const Case cases[] = {
      {"ils_placement_fills_its_field.dat",
       "The Y offset (ft) 1000000.00 does not fit its field of the scenario file's placement "
       "line of table row 1 (10 characters). Enter a smaller value, then save again."},
  };
  testing::StubPanel panel;
  ScopedNumericLocale locale(kPoint);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const RoundTripCase opened{c.fixture, "ils_para", kPoint, {}, {}};
    EXPECT_EQ(OpenAndCompose(opened, ScenarioWithFindableFolder(ReadFixture(c.fixture))).failure,
              c.failure);
  }
}

// A scatterer turned by 179.33 degrees and placed by its centre, 4.41 ft off the file's
// origin: opened and saved ten times, the file keeps every number.
TEST(ScenarioRoundTrip, ATurnedScattererPlacedByItsCentreKeepsItsNumbersOverTenSaves) {
  testing::StubPanel panel;
  ScopedNumericLocale locale(kPoint);
  const RoundTripCase drift{"ils_reference_offset_drift.dat", "ils_para", kPoint, {}, {}};
  const std::string original = ScenarioWithFindableFolder(ReadFixture(drift.fixture));
  ASSERT_NE(original.find("CM  1            0.00    954.20    179.33    -30.00        10"),
            std::string::npos);
  const std::string opened = AsOpenedGlideSlope(original);
  std::string saved = original;
  for (int save = 1; save <= 10; ++save) {
    SCOPED_TRACE("save " + std::to_string(save));
    saved = OpenAndSave(drift, saved);
    EXPECT_EQ(saved, opened);
  }
}

} // namespace
} // namespace tessaly
