/*
 * Checks the increment rule on its own, and the commit and restore of the iteration settings as a
 * pair, without opening a dialog. Most cases fill the fixture's plain dialog values, commit them,
 * and look at three outputs: the settings, the panel ranges and ScatList.tmp. Restore then reads
 * those same outputs back, so a change to a bit or a file field on one side only shows up as a
 * broken round trip. The fixture's members carry over between commits within a test, and later
 * steps lean on what earlier ones left.
 */
#include "studies/iteration_setup.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "common/locale_seam.h"
#include "common/records_scenario.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Equal start and stop count as upwards, so 5, 5, 0 gives 1.00. A typed sign carries no weight: -2
// on the way from 0 to 10 becomes 2.00. A fraction such as 1/2 is refused, not evaluated.
TEST(IterationSetup, IncrementPointsFromStartTowardsStop) {
  struct Case {
    const char *start, *stop, *increment, *expected;
    int bad_box;
  };
  constexpr Case kCases[] = {
      {"0", "10", "0", "1.00", -1},  {"10", "0", "0", "-1.00", -1}, {"0", "10", "", "1.00", -1},
      {"10", "2", "5", "-5.00", -1}, {"0", "10", "-2", "2.00", -1}, {"5", "5", "0", "1.00", -1},
      {"1/2", "10", "1", "", 0},     {"0", "--1", "1", "", 1},      {"0", "1", "x", "", 2},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.start) + " " + c.stop + " " + c.increment);
    const IncrementResult result = CorrectIncrement(c.start, c.stop, c.increment);
    EXPECT_EQ(result.text, c.expected);
    EXPECT_EQ(result.bad_box, c.bad_box);
  }
  // The comma locale holds until the end of the test. It changes the text written, -2,50, while
  // the typed 2.5 is still read with its point.
  const ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  EXPECT_EQ(CorrectIncrement("10", "0", "2.5").text, "-2,50");
  EXPECT_EQ(RangeBoxNumber("2,5"), 2.5);
  EXPECT_EQ(RangeBoxNumber(" "), 0.0);
}

// Each test gets an empty program folder named after the process id, so test processes running
// side by side do not share a ScatList.tmp. The scratch folder must exist before a commit that
// writes the list.
class IterationCommit : public ::testing::Test {
protected:
  IterationCommit() {
    app_ = fs::temp_directory_path() / ("iteration_setup_" + std::to_string(::getpid()));
    fs::remove_all(app_);
    fs::create_directories(app_ / "scratch");
    context_.app_path = app_.string();
    context_.delimiter = ",";
    context_.facility_catalogue_count = 3;
    dialog_.txtInData.fill("0.00");
  }
  ~IterationCommit() override { fs::remove_all(app_); }

  // The marker keeps a file that was never written apart from one written empty, which gives "".
  std::string ScatList() const {
    return ReadWholeFile(app_ / "scratch" / "ScatList.tmp").value_or("<missing>");
  }
  // Gives nothing on success and the message on refusal, so ASSERT_FALSE(Commit()) means that the
  // commit went through.
  std::optional<std::string> Commit() {
    return ApplyIterationSettings(dialog_, context_, settings_, panel_);
  }
  // Reads ScatList.tmp from the disk again at each call, so the round trip covers the bytes of the
  // file too.
  IterationRestore Restore(uint8_t navaid = kNavaidLocalizer) {
    return ShowIterationSettings(settings_, panel_, navaid,
                                 ReadWholeFile(app_ / "scratch" / "ScatList.tmp"),
                                 context_.delimiter);
  }

  fs::path app_;
  IterationCommitContext context_;
  IterationDialogValues dialog_;
  IterSettings settings_;
  PanelScatterRanges panel_;
};

TEST_F(IterationCommit, MethodBitsRoundTrip) {
  struct Case {
    int method;
    int16_t bits;
  };
  for (const Case c : {Case{1, 256}, Case{2, 512}, Case{0, 0}}) {
    SCOPED_TRACE(c.method);
    // Both method bits start set, so each case also proves that the stale one is cleared. 16384
    // stands for a bit outside the method choice, which must survive.
    settings_.intItOptions = 256 | 512 | 16384;
    dialog_.method = c.method;
    ASSERT_FALSE(Commit());
    EXPECT_EQ(settings_.intItOptions & (256 | 512), c.bits);
    EXPECT_EQ(settings_.intItOptions & 16384, 16384);
    EXPECT_EQ(Restore().method, c.method);
  }
  EXPECT_EQ(ScatList(), "<missing>"); // no stepping: the file is not touched
}

TEST_F(IterationCommit, SingleScatterers) {
  dialog_.chkIterate[9] = true;
  dialog_.scats = {"alpha", "Beta", "gamma"};
  dialog_.scats_selected = {true, false, true};
  // Bit 1 is set beforehand because single scatterers must clear it, while stepping through marked
  // rows sets it. Both set 1024, and the restore has to tell box 9 from box 10.
  settings_.intScatRefBits = 1;
  ASSERT_FALSE(Commit());
  EXPECT_EQ(ScatList(), "\"alpha\",0,0,0,0\r\n\"gamma\",0,0,0,0\r\n");
  EXPECT_EQ(settings_.bytItScatCount, 2);
  EXPECT_EQ(settings_.intItOptions & (1 | 2 | 4 | 8 | 1024), 1 | 2 | 4 | 8 | 1024);
  EXPECT_EQ(settings_.intScatRefBits & 1, 0);
  const IterationRestore restore = Restore();
  EXPECT_EQ(restore.stepping_box, 9);
  EXPECT_EQ(restore.scat_names, (std::vector<std::string>{"alpha", "gamma"}));

  // With box 9 still checked but no entry selected, the list is written empty, replacing the two
  // earlier lines.
  dialog_.scats_selected = {false, false, false};
  ASSERT_FALSE(Commit());
  EXPECT_EQ(ScatList(), "");
  EXPECT_EQ(settings_.bytItScatCount, 0);
}

TEST_F(IterationCommit, SlashDelimitedListReadsBackTheSameEntries) {
  const ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  // The delimiter is two characters, a slash and a backslash, so the reader must split on the
  // whole text.
  context_.delimiter = "/\\";
  dialog_.chkIterate[9] = true;
  dialog_.scats = {"alpha", "Beta", "gamma"};
  dialog_.scats_selected = {false, true, true};
  ASSERT_FALSE(Commit());
  EXPECT_EQ(ScatList(), "\"Beta\"/\\0/\\0/\\0/\\0\r\n\"gamma\"/\\0/\\0/\\0/\\0\r\n");
  const IterationRestore restore = Restore();
  // The list searched here differs from the committed one in case and blanks, so the selection
  // comes back only through the tolerant name match.
  std::vector<bool> selected(dialog_.scats.size());
  for (const std::string& name : restore.scat_names)
    if (auto entry = FindListEntry({"ALPHA", " beta ", "Gamma"}, name))
      selected[*entry] = true;
  EXPECT_EQ(selected, dialog_.scats_selected);
}

TEST_F(IterationCommit, StepThroughMarkedRows) {
  dialog_.chkIterate[10] = true;
  context_.feet_per_unit = 3.280839895013123; // metres shown
  // Offsets are multiplied into feet: 10 gives 32.81 and -1 gives -3.28. The blank offset gives
  // 0.00 and the angle stays 10.00 unconverted. Row b has no mark and is left out.
  context_.table = {{"X", "a", "10", "", "-1", "10"}, {"", "b", "1", "1", "1", "1"}};
  ASSERT_FALSE(Commit());
  EXPECT_EQ(ScatList(), "\"a\",32.81,0.00,-3.28,10.00\r\n");
  EXPECT_EQ(settings_.bytItScatCount, 0); // one marked row steps through nothing
  EXPECT_EQ(settings_.intItOptions & 1024, 1024);
  EXPECT_EQ(settings_.intScatRefBits & 1, 1);
  EXPECT_EQ(Restore().stepping_box, 10);

  // Any text marks a row; the table ends at the first row without a name.
  context_.table = {{"x", "a", "1", "", "", ""},
                    {"?", "b", "", "", "", ""},
                    {"X", "c", "", "", "", ""},
                    {"X", " ", "", "", "", ""},
                    {"X", "d", "", "", "", ""}};
  ASSERT_FALSE(Commit());
  EXPECT_EQ(settings_.bytItScatCount, 3);
  EXPECT_EQ(SplitTextLines(ScatList()).size(), 3u);
}

TEST_F(IterationCommit, RangesGoToTheRecordsAndThePanel) {
  dialog_.chkIterate[1] = true;
  dialog_.txtInData[1] = "-100";
  dialog_.txtInData[2] = "100";
  dialog_.txtInData[3] = "50";
  // Box 6 is the second scatterer range, so its texts 13 to 15 land in panel slot 1. Slot 0,
  // checked below, must lose its check because box 5 is off.
  dialog_.chkIterate[6] = true;
  dialog_.txtInData[13] = "1";
  dialog_.txtInData[14] = "2";
  dialog_.txtInData[15] = "0.50";
  dialog_.chkIterate[4] = true;
  dialog_.facilities_selected = {false, true, true, true}; // the fourth is past the catalogue
  dialog_.txtInData[22] = "abc";
  panel_.checked[0] = true;
  panel_.boxes[0] = {"7", "8", "9"};
  settings_.dblItGridAngle = 5;
  ASSERT_FALSE(Commit());
  EXPECT_EQ(settings_.dblItFacXStart, -100);
  EXPECT_EQ(settings_.dblItFacXInc, 50);
  // The first element is the number of facilities stored. The entries after it count from 1, so
  // list positions 1 and 2 are kept as 2 and 3, and the restore turns them back.
  EXPECT_EQ(settings_.intItFacTypes[0], 2);
  EXPECT_EQ(settings_.intItFacTypes[1], 2);
  EXPECT_EQ(settings_.intItFacTypes[2], 3);
  EXPECT_EQ(settings_.dblItGridAngle, 0); // not a number gives 0
  EXPECT_EQ(panel_.checked, (std::array<bool, 4>{false, true, false, false}));
  EXPECT_EQ(panel_.boxes[0][0], "7"); // an unchecked box keeps its texts
  EXPECT_EQ(panel_.boxes[1][2], "0.50");

  // The test sets this mask by hand before restoring; it is not an outcome checked after the
  // commit.
  settings_.bytItParamMask = 1;
  const IterationRestore restore = Restore();
  EXPECT_TRUE(restore.facility_checked[0]);
  EXPECT_EQ(restore.facility_texts[0][0], "-100");
  EXPECT_EQ(restore.facility_entries, (std::vector<int>{1, 2}));
  EXPECT_EQ(restore.grid_angle, "0.00");
  EXPECT_FALSE(Restore(kNavaidVor).restore_facility);
  EXPECT_FALSE(restore.du);
  settings_.intScatRefBits = 64; // a DU X position iteration alone
  EXPECT_TRUE(Restore().du);
}

// Three commits in a row: a bad box, then a folder that cannot take the list, then a good one. Box
// 9 has a valid selection from the start, so the missing file after the first refusal proves that
// the boxes are read before anything is written.
TEST_F(IterationCommit, ARefusedCommitChangesNothing) {
  dialog_.chkIterate[13] = true;
  dialog_.txtInData[38] = "12m";
  dialog_.chkIterate[9] = true;
  dialog_.scats = {"a"};
  dialog_.scats_selected = {true};
  dialog_.method = 1;
  const IterSettings before = settings_;
  EXPECT_EQ(Commit(), "\"12m\" in \"Stop\" of \"Iterate Scat. Max Range\" is not a number.");
  EXPECT_EQ(settings_.intItOptions, before.intItOptions);
  EXPECT_EQ(settings_.intScatRefBits, before.intScatRefBits);
  EXPECT_EQ(ScatList(), "<missing>");

  dialog_.txtInData[38] = "12";
  context_.app_path = (app_ / "no such folder").string();
  const std::optional<std::string> refused = Commit();
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->find("ScatList.tmp"), std::string::npos);
  EXPECT_EQ(settings_.intItOptions, before.intItOptions);

  context_.app_path = app_.string();
  ASSERT_FALSE(Commit());
  EXPECT_EQ(settings_.intScatRefBits & 32, 32);
  EXPECT_EQ(settings_.dblItMaxRangeStop, 12);
  EXPECT_EQ(Restore().max_range_texts[1], "12");
}

} // namespace
} // namespace tessaly
