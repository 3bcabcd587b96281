#include <filesystem>
#include <string>
#include <vector>

#include <QAction>
#include <QLabel>
#include <QRadioButton>

#include "common/text_basics.h"
#include "common/text_lines.h"
#include "common/units.h"
#include "panel/panel_values_test_support.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/new_scenario.h"
#include "scenario/testdata_path_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using panel_test::PanelValuesTest;

const fs::path kFactoryCaptEff = testing::FixturePath("new_capt_eff_default.txt");

class NewScenarioTest : public PanelValuesTest {
protected:
  // Counts the clearings of the scatterer table.
  struct CountedTableReset : ScatterTableReset {
    explicit CountedTableReset(int& clears) : clears_(clears) {}
    void ClearScatGrid() override { ++clears_; }
    void SetScatGridHeader() override {}
    int& clears_;
  };
  // The ILS commands carry both the unit and the factor over their reset, so the two must agree
  // beforehand; otherwise the lengths would be scaled for another unit than the one shown.
  void InMetres() {
    shared().udtRunSettings.bytDistUnits = 1;
    shared().udtScenario.LengthUnitFactor = LengthUnitFactorFor(1);
  }
  fs::path Para(const std::string& name) { return folder_ / "para" / name; }
  // An unreadable file gives a marker text, so a failed comparison prints something legible
  // instead of the test throwing on an empty optional.
  std::string Bytes(const fs::path& path) { return ReadWholeFile(path).value_or("<missing>"); }
  int grid_clears_ = 0;
  CountedTableReset table_{grid_clears_};
  testing::SlotInstall<ScatterTableReset> table_slot_{TheScatterTableReset, table_};
};

TEST_F(NewScenarioTest, NewLocalizerInMetresKeepsTheUnits) {
  InMetres();
  shared().udtRunSettings.bytSpeedUnits = 2;
  testing::MainMenuEntry(*main_, {"File", "New", "Localizer"})->trigger();
  const SharedState& s = shared();
  // The defaults are in feet times 0.3048: -11000 ft gives -3352.8 m, and the far limit of 24304
  // ft gives 7407.8592 m.
  EXPECT_NEAR(s.udtScenario.CourseArrayX, -3352.8, 1e-9);
  EXPECT_NEAR(s.udtScenario.RunwayLength, 3048, 1e-9);
  // The width passes through a float on its way into the record, so it needs a wider tolerance
  // than the doubles around it.
  EXPECT_NEAR(s.udtScenario.RunwayWidth, 45.72, 1e-4);
  EXPECT_NEAR(s.udtIterSettings.dblRestrictFar, 7407.8592, 1e-9);
  EXPECT_NEAR(s.udtIterSettings.dblRestrictNear, 1066.8, 1e-9);
  EXPECT_EQ(s.udtRunSettings.bytDistUnits, 1);
  EXPECT_EQ(s.udtRunSettings.bytSpeedUnits, 2);
  EXPECT_EQ(s.udtScenario.LengthUnitFactor, LengthUnitFactorFor(1));
  EXPECT_EQ(Text(4), "304.80");
  EXPECT_EQ(Text(8), "3048.00");
  EXPECT_EQ(s.udtIterSettings.strPrimaryDelimiter.Trimmed(), ",");
  EXPECT_EQ(TableFrame().strListDelimiter, ",");
  EXPECT_FALSE(ThePanel().Filling());
  EXPECT_EQ(Shared().udtSession.bytScenarioFlags & 1, 1);
  EXPECT_EQ(grid_clears_, 1);
}

TEST_F(NewScenarioTest, NewLocalizerInFeetTwiceGivesEqualRecords) {
  testing::MainMenuEntry(*main_, {"File", "New", "Localizer"})->trigger();
  // A copy, not a reference: the second command overwrites the shared records that this one is
  // compared with.
  const SharedState first = shared();
  EXPECT_EQ(first.udtScenario.CourseArrayX, -11000);
  EXPECT_EQ(first.udtScenario.NavaidFrequencyMHz, 109.7F);
  testing::MainMenuEntry(*main_, {"File", "New", "Localizer"})->trigger();
  EXPECT_EQ(shared().udtScenario.CourseArrayX, first.udtScenario.CourseArrayX);
  EXPECT_EQ(shared().udtScenario.ArrayName, first.udtScenario.ArrayName);
  EXPECT_EQ(shared().udtScenario.RunwayLength, first.udtScenario.RunwayLength);
  EXPECT_EQ(shared().udtIterSettings.dblRestrictFar, first.udtIterSettings.dblRestrictFar);
  EXPECT_EQ(shared().udtRunSettings.dblFlightStart, first.udtRunSettings.dblFlightStart);
  EXPECT_EQ(shared().udtRunSettings.dblFlightStop, first.udtRunSettings.dblFlightStop);
}

TEST_F(NewScenarioTest, NewVorStartsFromTheVorDefaults) {
  Write(fs::path("Scratch") / "VORFlight.tmp", "old flight\r\n");
  shared().udtScenario.ArrayName = "Doppler";
  shared().udtScenario.NavaidFrequencyMHz = 113.1F;
  testing::MainMenuEntry(*main_, {"File", "New", "VOR"})->trigger();
  const SharedState& s = shared();
  EXPECT_EQ(s.udtScenario.NavaidType, kNavaidVor);
  EXPECT_EQ(TrimBlanks(s.udtScenario.ArrayName), "Conventional");
  EXPECT_EQ(s.udtScenario.NavaidFrequencyMHz, 108.0F);
  EXPECT_EQ(s.udtScenario.GroundElevation, 0);
  // Only the old content is ruled out, so the test holds whether the file is gone or has been
  // written anew.
  EXPECT_NE(Bytes(folder_ / "Scratch" / "VORFlight.tmp"), "old flight\r\n");
  EXPECT_EQ(grid_clears_, 1);
}

TEST_F(NewScenarioTest, NewVorFromTheLookupKeepsTheSixValues) {
  ScenarioRecord& scenario = shared().udtScenario;
  scenario.ReferenceLat = 47.5;
  scenario.ReferenceLon = -122.25;
  scenario.GroundElevation = 420;
  scenario.ArrayCode = 2;
  scenario.NavaidFrequencyMHz = 113.1F;
  scenario.ArrayName = "Doppler";
  // Not among the values carried over, so the fresh record must bring it back to 0.
  scenario.StationNorth = 55;
  NewVORClick(1);
  const ScenarioRecord& after = shared().udtScenario;
  EXPECT_EQ(after.ReferenceLat, 47.5);
  EXPECT_EQ(after.ReferenceLon, -122.25);
  EXPECT_EQ(after.GroundElevation, 420);
  EXPECT_EQ(after.ArrayCode, 2);
  EXPECT_EQ(after.NavaidFrequencyMHz, 113.1F);
  EXPECT_EQ(TrimBlanks(after.ArrayName), "Doppler");
  EXPECT_EQ(after.StationNorth, 0);
}

TEST_F(NewScenarioTest, SwitchOnlyFromTheOtherIlsKindAndKeepsTheTable) {
  struct Case {
    uint8_t kind;
    std::vector<QString> command;
    uint8_t expected;
  };
  // The first four rows are refusals, where the expected number is the code of the starting kind:
  // an offset localizer stays 4 and a VOR stays 2. The last two are the real switches, 0 to 1 and
  // 1 to 0.
  for (const Case& c : std::vector<Case>{
           {kNavaidOffsetLocalizer, std::vector<QString>{"File", "Switch to", "Glide Slope"}, 4},
           {kNavaidVor, std::vector<QString>{"File", "Switch to", "Glide Slope"}, 2},
           {kNavaidVor, std::vector<QString>{"File", "Switch to", "Localizer"}, 2},
           {kNavaidLocalizer, std::vector<QString>{"File", "Switch to", "Localizer"}, 0},
           {kNavaidLocalizer, std::vector<QString>{"File", "Switch to", "Glide Slope"}, 1},
           {kNavaidGlideSlope, std::vector<QString>{"File", "Switch to", "Localizer"}, 0}}) {
    // Cast because a uint8_t would be streamed as a character, not as a number.
    SCOPED_TRACE(int(c.kind));
    shared().udtScenario.NavaidType = c.kind;
    shared().udtScenario.RunwayLength = 1234;
    QAction* entry = testing::MainMenuEntry(*main_, c.command);
    // Qt ignores trigger() on a disabled action, so without this a refusal could come from the
    // menu and not from the command's own check of the kind.
    entry->setEnabled(true);
    entry->trigger();
    EXPECT_EQ(shared().udtScenario.NavaidType, c.expected);
  }
  // Both switches ask for the scatterers to be preserved, so the count stays 0 over all the
  // rounds.
  EXPECT_EQ(grid_clears_, 0);
}

TEST_F(NewScenarioTest, NewGlideSlopeRefreshesTheBuiltInArrays) {
  // The window's load wrote the factory texts.
  EXPECT_EQ(Bytes(Para("CAPT_EFF_DEFAULT.txt")), Bytes(kFactoryCaptEff));
  EXPECT_TRUE(fs::exists(Para("NULL_REF_DEFAULT.txt")));
  Write(fs::path("para") / "CAPT_EFF.gdu", "CM  changed by the user\r\n");
  // With its factory text gone, this array takes the other branch of the refresh: the text is
  // written again and the user's .gdu is left alone until a later refresh.
  fs::remove(Para("SB_REF_DEFAULT.txt"));
  Write(fs::path("para") / "SB_REF.gdu", "CM  own sideband\r\n");
  testing::MainMenuEntry(*main_, {"File", "New", "GlideSlope"})->trigger();
  EXPECT_EQ(Bytes(Para("CAPT_EFF.gdu")), Bytes(kFactoryCaptEff));
  EXPECT_EQ(Bytes(Para("CAPT_EFF_DEFAULT.txt")), Bytes(kFactoryCaptEff));
  EXPECT_EQ(Bytes(Para("SB_REF.gdu")), "CM  own sideband\r\n");
  EXPECT_TRUE(fs::exists(Para("SB_REF_DEFAULT.txt")));
  EXPECT_EQ(shared().udtScenario.NavaidType, kNavaidGlideSlope);
  EXPECT_EQ(TrimBlanks(shared().udtScenario.ArrayName), "CAPT_EFF");
  EXPECT_EQ(grid_clears_, 1);
}

TEST_F(NewScenarioTest, UnwritableArrayFileIsNamedAndTheOthersAreRefreshed) {
  // A folder in the array file's place cannot be replaced by a file.
  fs::remove(Para("CAPT_EFF.gdu"));
  Write(fs::path("para") / "CAPT_EFF.gdu" / "keep.txt", "kept");
  Write(fs::path("para") / "NULL_REF.gdu", "CM  changed\r\n");
  // Queued before the trigger, because the message box opens and waits for its answer while the
  // command is still running.
  responder_->Then({"MsgBox", "", {}, "OK"});
  testing::MainMenuEntry(*main_, {"File", "New", "GlideSlope"})->trigger();
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_NE(responder_->Shown()[0].texts.at("qt_msgbox_label").find("CAPT_EFF.gdu"),
            std::string::npos);
  EXPECT_EQ(Bytes(Para("CAPT_EFF.gdu") / "keep.txt"), "kept");
  // The refresh collects failures and goes on, so the array after the blocked one still gets its
  // factory text.
  EXPECT_EQ(Bytes(Para("NULL_REF.gdu")), Bytes(Para("NULL_REF_DEFAULT.txt")));
  EXPECT_EQ(shared().udtScenario.NavaidType, kNavaidGlideSlope);
}

TEST_F(NewScenarioTest, WriteProtectedParaKeepsTheOldFilesAndSaysSo) {
  Write(fs::path("para") / "CAPT_EFF.gdu", "CM  changed by the user\r\n");
  fs::permissions(folder_ / "para", fs::perms::owner_write, fs::perm_options::remove);
  responder_->Then({"MsgBox", "", {}, "OK"});
  RefreshBuiltInGsArrays(folder_);
  // Restored before the skip and the assertions, either of which may leave the test early with the
  // folder still protected.
  fs::permissions(folder_ / "para", fs::perms::owner_write, fs::perm_options::add);
  if (::geteuid() == 0)
    GTEST_SKIP() << "the superuser writes into a protected folder";
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_NE(responder_->Shown()[0].texts.at("qt_msgbox_label").find("CAPT_EFF.gdu"),
            std::string::npos);
  EXPECT_EQ(Bytes(Para("CAPT_EFF.gdu")), "CM  changed by the user\r\n");
}

} // namespace
} // namespace tessaly
