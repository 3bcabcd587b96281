/*
 * Checks the scatterer entries of the scenario file: which table rows are written in each mode,
 * where the steps move them, and which message a bad file or number gives. The tests fill a
 * WriterBench with a scenario, a scatterer table and iteration steps, then compose the file in
 * memory; the last two save through WriteDatFile to see what happens to an existing file and which
 * message boxes appear. Table rows count from 1 and bytUse is indexed by that number, so its first
 * element belongs to no row. The composing tests fix a point locale, because both the table cells
 * and the expected text use a decimal point.
 */
#include "scenario/files/dat_writer_scatterers.h"

#include <array>
#include <fstream>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/platform_hooks.h"
#include "scenario/files/dat_writer_test_support.h"

namespace tessaly {
namespace {

using testing::GlideSlopeScenario;
using testing::ProgramFolder;
using testing::ReadBytes;
using testing::ReadFixture;
using testing::WriterBench;

// These repeat the option bits that the writer keeps in its own unnamed namespace; the two sets
// have to change together.
constexpr int16_t kStepSelected = 1024;
constexpr int16_t kDynamic = 16384;

// Z stands before the angle here, while the placement line has the rotation before the Z offset.
// The scatterer writer decides by steps.bytUse, not by the "X" in `use`, whether a row counts.
ScatGridRow Row(const char* use, const char* kind, const char* name, const char* description,
                const char* x, const char* y, const char* z, const char* angle) {
  return {use, kind, name, description, x, y, z, angle};
}

// The rows cover different paths of the writer: "IW" has no P and leads to a .wsc file, the others
// to .psc; the hangar's description has 27 characters, one more than is kept; the last row names
// the wall file again and leaves Z and angle empty, which count as 0.
std::vector<ScatGridRow> SiteTable() {
  return {Row("X", "IP", "wall", "Terminal wall", "1000", "200", "0", "30"),
          Row("", "IW", "fence", "Perimeter fence", "-500", "-300", "0", "0"),
          Row("X", "IP", "hangar", "Maintenance hangar building", "2000", "-800", "10", "-45"),
          Row("X", "IP", "box", "Box building", "3000", "500", "0", "0"),
          Row("X", "IP", "wall", "Second wall", "1500", "0", "", "")};
}

// The track file is set for every test but is read only when the dynamic option is on during an
// iterative write.
SharedState SiteScenario() {
  SharedState shared = GlideSlopeScenario("NULL_REF", 2);
  shared.strScatDir = testing::FixturePath("ils_scat").string();
  shared.strTrackFile = testing::FixturePath("ils_scat/ils_taxi.ds").string();
  return shared;
}

// The scatterer file that row 2 names once its name is spoilt to "gone".
std::string MissingScattererFile() { return testing::FixturePath("ils_scat/gone.wsc").string(); }

// The iteration settings and steps of one write of the site table.
struct SiteWrite {
  // With 0 a row is included only if its use is 1; with any other value every written row is
  // included.
  uint8_t writing_iterative = 0;
  int16_t options = 0;
  // Bit 1 selects scatterer groups; the bits under mask 30 hold the reference point's code.
  int16_t reference_bits = 0;
  // In step mode this is the last table row that is walked.
  uint8_t scat_index = 0;
  // Outside step mode a named scatterer is written only when this is above 0.
  uint8_t scat_count = 0;
  // When empty, a write outside step mode walks the whole table; when set, it writes this one name
  // with the values of row 1.
  const char* scatterer = "";
  std::array<uint8_t, 6> use{}; // per grid row 0 to 5
};

ComposedFile ComposeSite(const SiteWrite& w, const ProgramFolder& folder) {
  SharedState shared = SiteScenario();
  IterSettings& iter = shared.udtIterSettings;
  iter.intItOptions = w.options;
  iter.intScatRefBits = w.reference_bits;
  iter.bytItScatIndex = w.scat_index;
  iter.bytItScatCount = w.scat_count;
  WriterBench bench(shared, folder, "NULL_REF");
  bench.input.scatter_rows = SiteTable();
  bench.input.steps.bytUse.assign(w.use.begin(), w.use.end());
  bench.input.steps.bytWritingIterative = w.writing_iterative;
  bench.input.steps.strScatterer = w.scatterer;
  return ComposeScenarioFile(bench.input);
}

// The written bytes with the scatterer folder named as the fixtures name it, "testdata/...".
std::string AsTheFixturesNameTheFolder(std::string bytes) {
  const std::string folder = testing::TestdataFolder().string();
  // The search resumes at the replacement, so later occurrences are found too: the folder stands
  // in the SD line and, for rows of the track file, in SG lines.
  for (std::size_t at = bytes.find(folder); at != std::string::npos; at = bytes.find(folder, at))
    bytes.replace(at, folder.size(), "testdata");
  return bytes;
}

struct SiteCase {
  const char* fixture;
  SiteWrite write;
};

TEST(WriteScattererEntries, MatchTheExpectedFiles) {
  // The plain case leaves row 2 unused, so its placement flag is 0. The track case marks no row at
  // all, yet each is included because the write is iterative; its reference bits of 10 place the
  // scatterers by the centre of their extents.
  const SiteCase cases[] = {
      {"ils_scatterers_plain.dat", {0, 0, 0, 0, 0, "", {0, 1, 0, 1, 1, 1}}},
      {"ils_scatterers_track.dat", {1, kDynamic, 10, 0, 0, "", {0, 0, 0, 0, 0, 0}}},
  };
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  ProgramFolder folder;
  for (const SiteCase& c : cases) {
    SCOPED_TRACE(c.fixture);
    const ComposedFile file = ComposeSite(c.write, folder);
    ASSERT_TRUE(file.ok()) << file.failure;
    EXPECT_EQ(AsTheFixturesNameTheFolder(file.bytes), ReadFixture(c.fixture));
  }
}

// The scatterer-file lines ("CM  wall.psc ...") and placement flags of a write.
std::vector<std::string> EntryLines(const std::string& bytes) {
  std::vector<std::string> entries;
  std::size_t at = 0;
  // Stepping over CR LF makes the entry start at "CM" and leaves the line's own ending unsearched,
  // so a CM line that follows directly is found as well.
  while ((at = bytes.find("\r\nCM  ", at)) != std::string::npos) {
    at += 2;
    const std::size_t end = bytes.find("\r\n", at);
    // Twenty-four characters take in the flag and the X offset of a placement line (8 + 13) and
    // three more, which are blank for the Y offsets used here.
    entries.push_back(bytes.substr(at, std::min<std::size_t>(end - at, 24)));
  }
  return entries;
}

TEST(WriteScattererEntries, TheRowWalkByMode) {
  struct Case {
    const char* name;
    SiteWrite write;
    // Two lines for each scatterer: the file with its description, then the placement.
    std::vector<std::string> entries;
  };
  // The walk differs by mode. For single scatterers with index 2, row 1 is in use and takes the
  // name "box", while row 2 keeps its own name. For groups with index 4, rows 2 and 4 are not in
  // use and get an empty name, which here skips the row instead of ending the list. In single-name
  // mode the hangar file is written with the description and place of row 1, and a count of 0
  // leaves the name empty, so nothing is written.
  const Case cases[] = {
      {"plain save: every row, unmarked rows excluded",
       {0, 0, 0, 0, 0, "", {0, 1, 0, 1, 1, 1}},
       {"CM  wall.psc   Terminal ", "CM  1         1000.00   ", "CM  fence.wsc   Perimete",
        "CM  0         -500.00   ", "CM  hangar.psc   Mainten", "CM  1         2000.00   ",
        "CM  box.psc   Box buildi", "CM  1         3000.00   ", "CM  wall.psc   Second wa",
        "CM  1         1500.00   "}},
      {"step mode, single scatterers: the case's file in the stepped rows up to the index",
       {1, kStepSelected, 0, 2, 1, "box", {0, 1, 0, 0, 0, 0}},
       {"CM  box.psc   UNAVAIL", "CM  1         1000.00   ", "CM  fence.wsc   UNAVAIL",
        "CM  1         -500.00   "}},
      {"step mode, groups: only the group's rows",
       {1, kStepSelected, 1, 4, 1, "", {0, 1, 0, 1, 0, 0}},
       {"CM  wall.psc   UNAVAIL", "CM  1         1000.00   ", "CM  hangar.psc   UNAVAIL",
        "CM  1         2000.00   "}},
      {"single-name mode: one entry with row 1's place",
       {1, 0, 0, 0, 1, "hangar", {0, 1, 1, 1, 1, 1}},
       {"CM  hangar.psc   Termina", "CM  1         1000.00   "}},
      {"single-name mode without scatterer rows to step: none",
       {1, 0, 0, 0, 0, "hangar", {0, 1, 1, 1, 1, 1}},
       {}},
  };
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  ProgramFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ComposedFile file = ComposeSite(c.write, folder);
    ASSERT_TRUE(file.ok()) << file.failure;
    EXPECT_EQ(EntryLines(file.bytes), c.entries);
  }
}

TEST(WriteScattererEntries, StepsMoveTheSteppedRowsOnly) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  ProgramFolder folder;
  SharedState shared = SiteScenario();
  WriterBench bench(shared, folder, "NULL_REF");
  // The same row twice, so that any difference between the two placement lines comes from the
  // steps alone.
  bench.input.scatter_rows = {SiteTable()[3], SiteTable()[3]};
  DatFileSteps& steps = bench.input.steps;
  steps.dblItX = 10;
  steps.dblItY = -20;
  steps.dblItHeight = 5;
  steps.dblItT = 15;
  // The use value multiplies the steps: row 1 has 0 and stays at 3000, 500; row 2 has 1 and moves
  // to 3000 + 10 and 500 - 20, turned by 15 degrees and raised by 5 ft.
  steps.bytUse = {0, 0, 1};
  steps.bytWritingIterative = 1;
  const std::string bytes = ComposeScenarioFile(bench.input).bytes;
  EXPECT_EQ(EntryLines(bytes).size(), 4u);
  EXPECT_NE(bytes.find("CM  1         3000.00    500.00      0.00      0.00         0\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("CM  1         3010.00    480.00     15.00      5.00         0\r\n"),
            std::string::npos);
}

TEST(WriteScattererEntries, AnEmptyNameEndsTheListWithoutComplaint) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  ProgramFolder folder;
  SharedState shared = SiteScenario();
  WriterBench bench(shared, folder, "NULL_REF");
  bench.input.scatter_rows = SiteTable();
  // Blanks are trimmed before the test for an empty name, so this row ends the walk and rows 3 to
  // 5 are dropped although they are in use. The two lines counted below are the one entry of row
  // 1.
  bench.input.scatter_rows[1].Name = "  ";
  bench.input.steps.bytUse = {0, 1, 1, 1, 1, 1};
  const ComposedFile file = ComposeScenarioFile(bench.input);
  ASSERT_TRUE(file.ok()) << file.failure;
  EXPECT_EQ(EntryLines(file.bytes).size(), 2u);
  EXPECT_NE(file.bytes.find("SD  " + testing::FixturePath("ils_scat").string() + "\r\n"),
            std::string::npos);
}

TEST(WriteScattererEntries, FailuresNameTheScattererFile) {
  struct Case {
    const char* name;
    // Changes one thing in an otherwise good setup; the folder is there for cases that write their
    // own scatterer file.
    std::function<void(SharedState&, DatWriterInput&, const ProgramFolder&)> spoil;
    std::string failure;
  };
  const Case cases[] = {
      {"a missing file in row 2 of 3",
       [](SharedState&, DatWriterInput& input, const ProgramFolder&) {
         // Row 1 still has its file, so the walk gets past it before it fails; the message then
         // has to name row 2.
         input.scatter_rows[1].Name = "gone";
       },
       "the scatterer file " + MissingScattererFile() + " of row 2 is missing"},
      {"an unknown unit letter",
       [](SharedState& shared, DatWriterInput&, const ProgramFolder& folder) {
         std::filesystem::create_directories(folder.path() / "scat");
         std::ofstream(folder.path() / "scat" / "wall.psc", std::ios::binary)
             << "CM  wall.PSC\r\nSP    x\r\n    n    0    1    2\r\n 0 0 1 0 0 1 0\r\n";
         shared.strScatDir = (folder.path() / "scat").string();
       },
       "the scatterer file wall.psc line 3: the unit letter 'n' is none of f, m, i and w; "
       "convert the card to one of them"},
      {"a card cut short",
       [](SharedState& shared, DatWriterInput&, const ProgramFolder& folder) {
         std::filesystem::create_directories(folder.path() / "scat");
         // The card ends after its unit line. Such a cut is reported while the cards are read,
         // before any of them is written, and the message gives no line number.
         std::ofstream(folder.path() / "scat" / "wall.psc", std::ios::binary)
             << "CM  wall.PSC\r\nSP    x\r\n    f    0    1    2\r\n";
         shared.strScatDir = (folder.path() / "scat").string();
       },
       "the scatterer file wall.psc ends inside a card"},
      // Cut in the middle of its line of numbers: the missing ones were taken from the first
      // ones again, and the plate written with a made-up height.
      {"a line of numbers cut short",
       [](SharedState& shared, DatWriterInput&, const ProgramFolder& folder) {
         std::filesystem::create_directories(folder.path() / "scat");
         std::ofstream(folder.path() / "scat" / "wall.psc", std::ios::binary)
             << "CM  wall.PSC\r\nSP    x\r\n    f    0    1    2\r\n 0 0 100 0 0 55\r\n";
         shared.strScatDir = (folder.path() / "scat").string();
       },
       "the scatterer file wall.psc line 4 holds 6 of the 7 numbers of a card; the file may be "
       "cut: correct it in the scatterer editor or choose another file"},
      {"an empty file",
       [](SharedState& shared, DatWriterInput&, const ProgramFolder& folder) {
         std::filesystem::create_directories(folder.path() / "scat");
         // An empty file has no cards and no faulty card either, so the loop over the cards does
         // nothing and the check after it has to refuse the file.
         std::ofstream(folder.path() / "scat" / "wall.psc", std::ios::binary) << "";
         shared.strScatDir = (folder.path() / "scat").string();
       },
       "the scatterer file wall.psc holds no plate or wire; the file may be empty or cut: "
       "correct it in the scatterer editor or choose another file"},
  };
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFolder folder;
    SharedState shared = SiteScenario();
    WriterBench bench(shared, folder, "NULL_REF");
    bench.input.scatter_rows = {SiteTable()[0], SiteTable()[1], SiteTable()[2]};
    bench.input.steps.bytUse = {0, 1, 1, 1};
    // Runs after the table and the steps are set, so a case can overwrite them. A new strScatDir
    // is also set only now, so the bench has to see later changes to `shared`.
    c.spoil(shared, bench.input, folder);
    EXPECT_EQ(ComposeScenarioFile(bench.input).failure, c.failure);
  }
}

// The readers and the library split the placement and card lines at blanks: a number that
// fills its field would join the one before it, and one wider than the first field would be
// cut. The save is refused instead, naming the row, the field and the text.
TEST(WriteScattererEntries, NumbersTooWideForTheirFieldsAreRefused) {
  struct Case {
    const char* name;
    std::function<void(std::vector<ScatGridRow>&)> spoil;
    std::string failure; // empty: written
  };
  // A field of 10 after the first has to keep a blank: 999999.50 has 9 characters and fits,
  // 1000000.00 has 10 and is refused. The first field may be filled, so X needs 14 characters to
  // fail. The angle is written with its sign turned, hence the minus in its message. In the last
  // case the offset 999950.00 fits, but the wall's x2 of 100 ft more does not.
  const Case cases[] = {
      {"Y offset of 999999.5 ft fits",
       [](std::vector<ScatGridRow>& rows) { rows[2].Offset2 = "999999.5"; }, ""},
      {"Y offset of 1000000 ft",
       [](std::vector<ScatGridRow>& rows) { rows[2].Offset2 = "1000000"; },
       "The Y offset (ft) 1000000.00 does not fit its field of the scenario file's placement "
       "line of table row 3 (10 characters). Enter a smaller value, then save again."},
      {"X offset beyond 13 characters",
       [](std::vector<ScatGridRow>& rows) { rows[0].Offset1 = "10000000000"; },
       "The X offset (ft) 10000000000.00 does not fit its field of the scenario file's "
       "placement line of table row 1 (13 characters). Enter a smaller value, then save again."},
      {"angle of a million degrees",
       [](std::vector<ScatGridRow>& rows) { rows[1].Angle = "1000000"; },
       "The rotation (degrees) -1000000.00 does not fit its field of the scenario file's "
       "placement line of table row 2 (10 characters). Enter a smaller value, then save again."},
      {"Z offset of a million feet", [](std::vector<ScatGridRow>& rows) { rows[0].Z = "1000000"; },
       "The Z offset (ft) 1000000.00 does not fit its field of the scenario file's placement "
       "line of table row 1 (10 characters). Enter a smaller value, then save again."},
      // The placement fits; the far end of the card lands a million feet out.
      {"card end beyond its field",
       [](std::vector<ScatGridRow>& rows) { rows[0].Offset1 = "999950"; },
       "The x2 (ft) 1000050.00 does not fit its field of the scenario file's card at line 4 of "
       "wall.psc, table row 1 (10 characters). Enter a smaller value, then save again."},
  };
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  ProgramFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SharedState shared = SiteScenario();
    WriterBench bench(shared, folder, "NULL_REF");
    bench.input.scatter_rows = {SiteTable()[0], SiteTable()[1], SiteTable()[2]};
    // Without the turn of 30 degrees the wall's far end lies at the X offset plus the card's own
    // x2, which gives the round figure in the last message.
    bench.input.scatter_rows[0].Angle = "0";
    bench.input.steps.bytUse = {0, 1, 1, 1};
    c.spoil(bench.input.scatter_rows);
    const ComposedFile composed = ComposeScenarioFile(bench.input);
    // The case that fits expects an empty failure, which shows that the limit does not refuse one
    // character too early.
    EXPECT_EQ(composed.failure, c.failure);
    // The refusal is the user's message as it stands, not a fault quoted with its procedure.
    EXPECT_EQ(composed.failure_is_message, !c.failure.empty());
  }
}

// The carrier is written with its field's digits; a card in wavelengths is converted at that
// frequency, the one the library computes with and the reader places the row by.
TEST(WriteScattererEntries, WavelengthCardsTakeTheCarrierAsWritten) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  ProgramFolder folder;
  SharedState shared = SiteScenario();
  // The field keeps two decimals, so the file says 0.23. At so low a frequency the lost 0.003 MHz
  // shifts ten wavelengths by about 550 ft, far more than rounding could hide.
  shared.udtScenario.NavaidFrequencyMHz = 0.233f;
  shared.udtIterSettings.intScatRefBits = 10; // placed by its centre: the extents count too
  WriterBench bench(shared, folder, "NULL_REF");
  bench.input.scatter_rows = {Row("X", "IP", "mast", "Mast", "0", "0", "0", "0")};
  bench.input.steps.bytUse = {0, 1};
  const ComposedFile file = ComposeScenarioFile(bench.input);
  ASSERT_TRUE(file.ok()) << file.failure;
  // Proves that the carrier really is written shortened; otherwise the lengths checked next would
  // say nothing about which frequency was used.
  EXPECT_NE(file.bytes.find("\r\n       0.23\r\n"), std::string::npos);
  // Ten wavelengths at 0.23 MHz are 42763.96 ft (at 0.233 MHz 42213.35 ft), centred on 0.
  EXPECT_NE(file.bytes.find("\r\n    -21381.98      0.00  21381.98      0.00"), std::string::npos)
      << file.bytes;
}

using ScattererSaveTest = testing::SaveTest;

TEST_F(ScattererSaveTest, AMissingFileInRowTwoKeepsTheOldFile) {
  ProgramFolder folder;
  const std::filesystem::path target = testing::WriteOldScenario(folder);
  SharedState shared = SiteScenario();
  WriterBench bench(shared, folder, "NULL_REF");
  bench.input.scatter_rows = {SiteTable()[0], SiteTable()[1], SiteTable()[2]};
  // Row 1 is composed before the failure, so this also shows that a half-finished text never
  // reaches the target.
  bench.input.scatter_rows[1].Name = "gone";
  bench.input.steps.bytUse = {0, 1, 1, 1};
  EXPECT_FALSE(WriteDatFile(target, bench.input));
  EXPECT_EQ(ReadBytes(target), testing::kOldScenario);
  EXPECT_EQ(shared.udtIterSettings.bytErrorFlag, 1);
  // A missing scatterer file is a plain ScenarioWriteFailure, so the box quotes the text and adds
  // the procedure, unlike the messages for numbers that are too wide.
  EXPECT_EQ(boxes.Texts(),
            std::vector<std::string>{"'the scatterer file " + MissingScattererFile() +
                                     " of row 2 is missing' in WriteDatFile"});
}

TEST_F(ScattererSaveTest, NoTrackFileAsksAndNoAbandonsWithoutAMessage) {
  for (const bool answer : {false, true}) {
    SCOPED_TRACE(answer);
    // The list of boxes outlives a round of the loop, so it is emptied for each answer.
    boxes.shown.clear();
    ProgramFolder folder;
    const std::filesystem::path target = testing::WriteOldScenario(folder);
    SharedState shared = SiteScenario();
    shared.strTrackFile = testing::FixturePath("ils_scat/none.ds").string();
    // The question is asked only if this option and the iterative write set below are both on;
    // without either, the track file is not looked at.
    shared.udtIterSettings.intItOptions = kDynamic;
    WriterBench bench(shared, folder, "NULL_REF");
    bench.input.scatter_rows = SiteTable();
    bench.input.steps.bytWritingIterative = 1;
    int asked = 0;
    bench.input.continue_without_track = [&] {
      ++asked;
      return answer;
    };
    // Yes carries on without track rows and the save succeeds. No marks the write as abandoned by
    // the user, so it fails and sets the error flag but shows no box.
    EXPECT_EQ(WriteDatFile(target, bench.input), answer);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(shared.udtIterSettings.bytErrorFlag, answer ? 0 : 1);
    // The file must equal the old one exactly when the answer was no, so both outcomes are checked
    // in one comparison.
    EXPECT_EQ(ReadBytes(target) == testing::kOldScenario, !answer);
  }
}

} // namespace
} // namespace tessaly
