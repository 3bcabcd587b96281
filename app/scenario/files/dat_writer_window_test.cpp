/*
 * Drives WriteDatFile through a real main window built over a scratch program folder. A test fills
 * the shared records, the panel boxes and the scatterer table, queues the button that will answer
 * the expected window, and then calls the writer. The outcome is read from four places that have
 * to agree: the return value, bytErrorFlag, the windows the responder saw and the bytes on disk.
 * Refused writes are aimed at a file that already has content, so an unwanted overwrite shows up.
 */
#include "scenario/files/dat_writer_window.h"

#include "panel/panel_link.h"
#include "panel/panel_link_stub.h"
#include "platform/flex_grid.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/dat_writer_window_test_support.h"

namespace tessaly {
namespace {

using DatWriterWindowTest = testing::MainWindowTest;

TEST_F(DatWriterWindowTest, WriteDatFileTakesThePanelsTexts) {
  SharedState localizer = testing::LocalizerScenario();
  shared() = localizer;
  ThePanel().SetField(ils_box::ArrayType, " LOC_CE ");
  ThePanel().SetField(Box::ClearanceWidth, "2.2");
  const std::filesystem::path target = folder_.path() / "site.dat";
  EXPECT_TRUE(WriteDatFile(*main_, target, {}));
  const std::string written = testing::ReadBytes(target);
  // The width is the 2.2 typed above, not the fixture's 2.20, while -18.00 is still the fixture's
  // separation. The array name has lost the blanks typed around it and is followed directly by the
  // line end.
  EXPECT_NE(written.find("     2    wavelengths    mag    deg       2.2    -18.00    LOC_CE\r\n"),
            std::string::npos);

  // The same target is used again, so the last comparison proves that a refused array type leaves
  // the earlier file byte for byte as it was.
  ThePanel().SetField(ils_box::ArrayType, "NOPE");
  responder_->Then({"MsgBox", "", {}, "OK"});
  EXPECT_FALSE(WriteDatFile(*main_, target, {}));
  EXPECT_EQ(shared().udtIterSettings.bytErrorFlag, 1);
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(testing::ReadBytes(target), written);
}

TEST_F(DatWriterWindowTest, DynamicScatterersWithoutATrackAskFirst) {
  struct Case {
    const char* button;
    bool written;
  };
  for (const Case c : {Case{"cmdCancel", false}, Case{"cmdOK", true}}) {
    SCOPED_TRACE(c.button);
    // The whole state is replaced in each round, so the error flag set by the Cancel round cannot
    // carry over into the OK round.
    shared() = testing::GlideSlopeScenario("NULL_REF", 2);
    shared().strScatDir = testing::FixturePath("ils_scat").string();
    shared().strTrackFile.clear();
    shared().udtIterSettings.intItOptions = 16384;
    ThePanel().SetField(ils_box::ArrayType, "NULL_REF");
    TableFrame().grdSelect->SetTextMatrix(1, 2, "IP");
    TableFrame().grdSelect->SetTextMatrix(1, 3, "box");
    // The target starts with the old scenario's bytes; finding them again afterwards means that
    // nothing was written.
    const std::filesystem::path target = testing::WriteOldScenario(folder_);
    DatFileSteps steps;
    steps.bytWritingIterative = 1;
    responder_->Then({"frmMessage", "", {}, c.button});
    EXPECT_EQ(WriteDatFile(*main_, target, steps), c.written);
    // On Cancel the question itself counts as the explanation, so a second window telling the user
    // about the failure would be wrong.
    ASSERT_EQ(responder_->Shown().size(), 1u) << "no message box after the question";
    const platform::ShownWindow& shown = responder_->Shown()[0];
    EXPECT_EQ(shown.texts.at("lblmessage(0)"), "Dynamic Scattering is selected,");
    EXPECT_EQ(shown.texts.at("lblmessage(1)"), "but no .DS file exists");
    EXPECT_EQ(shown.texts.at("lblmessage(2)"), "Continue without Dynamic Scats?");
    EXPECT_EQ(shared().udtIterSettings.bytErrorFlag, c.written ? 0 : 1);
    // Both sides are truth values: after Cancel the old bytes remain (true == true), after OK they
    // are gone (false == false).
    EXPECT_EQ(testing::ReadBytes(target) == testing::kOldScenario, !c.written);
    // A new responder starts with an empty Shown(), so the count of 1 and index 0 refer to the
    // next round's own window.
    responder_.emplace();
  }
}

// A VOR or TACAN scenario on the main window: the station of the writers' fixtures, the
// flight file of three segments in the scratch folder and the scatterer files of testdata.
class VorTacanWindowTest : public testing::MainWindowTest {
protected:
  // Built after the base class has installed the real panel and before the constructor body sets
  // its calls; it is destroyed before the base deletes the window.
  testing::StubPanel stub_panel_{&MainWindowPanel()}; // the panel, with its flight list chosen
  VorTacanWindowTest() {
    // copy_file does not create folders, so the scratch folder has to exist first.
    std::filesystem::create_directories(folder_.path() / "scratch");
    std::filesystem::copy_file(testing::FixturePath("vor_flight_three.tmp"),
                               folder_.path() / "scratch" / "VORFlight.tmp");
    shared() = SharedState();
    shared().strScatDir = testing::TestdataFolder().string();
    ScenarioRecord& s = shared().udtScenario;
    s.NavaidType = kNavaidVor;
    s.NavaidFrequencyMHz = 113;
    s.ArrayCode = 1;
    s.AntennaHeight = 4;
    s.CounterpoiseRadius = 26;
    s.CounterpoiseHeight = 12;
    s.VorGroundType = 2;
    SetScatGridHeader(*TableFrame().grdSelect, kNavaidVor);
    // The panel's flight list shows segments 3, 2, 1 with entries 0 and 2 selected.
    stub_panel_.calls.SegmentChoice = [] {
      // Entry 0 stands for segment 3 and entry 2 for segment 1, so segment 2 is the one left out.
      // The reversed order makes a mix-up of entry index and segment number visible.
      VorSegmentChoice choice;
      choice.lstPlotTypeSelected = {true, false, true};
      choice.bytEntrySegment[0] = 3;
      choice.bytEntrySegment[1] = 2;
      choice.bytEntrySegment[2] = 1;
      return choice;
    };
    // Records the icon of each message box, then shows it for the responder.
    const auto show = Platform().ShowMessageBox;
    // `show` is a copy of the hook taken before the replacement, so the call inside reaches the
    // earlier function and does not recurse.
    Platform().ShowMessageBox = [this, show](const std::string& text, const std::string& title,
                                             MessageBoxIcon icon) {
      icons_.push_back(icon);
      show(text, title, icon);
    };
  }
  // Cells start at grid column 1 and column 0 is left alone: the third cell, such as "vor_fence",
  // lands in column 3.
  void PutRow(int row, std::vector<std::string> cells) {
    for (std::size_t column = 0; column < cells.size(); ++column)
      TableFrame().grdSelect->SetTextMatrix(row, static_cast<int>(column) + 1, cells[column]);
  }

  // Grows with each message box in the order shown; a test that loops over cases has to clear it
  // itself.
  std::vector<MessageBoxIcon> icons_;
};

TEST_F(VorTacanWindowTest, AVorScenarioTakesThePanelsSegmentsAndWritesItsPlotFile) {
  // The second dot is deliberate: the plot file expected below is vor.ppp, so its name is cut at
  // the first dot and not at the last.
  const std::filesystem::path target = folder_.path() / "vor.site.dat";
  EXPECT_TRUE(WriteDatFile(*main_, target, {}));
  EXPECT_EQ(testing::ReadBytes(target), testing::ReadFixture("vor_segments_chosen.dat"));
  EXPECT_TRUE(std::filesystem::is_regular_file(folder_.path() / "vor.ppp"));
  EXPECT_EQ(shared().udtIterSettings.bytErrorFlag, 0);
  EXPECT_TRUE(responder_->Shown().empty());
}

// Runs the same failure for both kinds: row 2 names a scatterer whose file cannot be found, and
// neither the scenario nor a plot file may be touched.
TEST_F(VorTacanWindowTest, AMissingScattererFileIsReportedAndKeepsTheOldFiles) {
  struct Case {
    const char* name;
    uint8_t navaid_type;
  };
  for (const Case c : {Case{"VOR", kNavaidVor}, Case{"TACAN", kNavaidTacan}}) {
    SCOPED_TRACE(c.name);
    shared().udtScenario.NavaidType = c.navaid_type;
    shared().udtScenario.ArrayName = "tacan_array";
    shared().udtScenario.CourseElementName = "tacan_dipole";
    // The copies are made in both rounds, and without overwrite_existing the second round would
    // fail on the files left by the first.
    std::filesystem::copy_file(testing::FixturePath("tacan_array.tdu"),
                               folder_.path() / "para" / "tacan_array.tdu",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(testing::FixturePath("tacan_dipole.tel"),
                               folder_.path() / "para" / "tacan_dipole.tel",
                               std::filesystem::copy_options::overwrite_existing);
    PutRow(1, {"X", "VP", "vor_fence", "", "100", "0", "", "0"});
    PutRow(2, {"X", "VP", "vor_missing", "", "0", "0", "", "0"});
    const std::filesystem::path target = testing::WriteOldScenario(folder_);
    icons_.clear();
    responder_->Then({"MsgBox", "", {}, "OK"});
    EXPECT_FALSE(WriteDatFile(*main_, target, {}));
    EXPECT_EQ(shared().udtIterSettings.bytErrorFlag, 1);
    EXPECT_EQ(testing::ReadBytes(target), testing::kOldScenario);
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "site.ppp"));
    ASSERT_EQ(responder_->Shown().size(), 1u);
    // qt_msgbox_label is the object name Qt gives to the text label of a QMessageBox.
    const std::string text = responder_->Shown()[0].texts.at("qt_msgbox_label");
    // rfind with position 0 matches only at the start, so this is a prefix test; the spelling has
    // to equal the message's own.
    EXPECT_EQ(text.rfind("An error occured. Please check all scatterers", 0), 0u) << text;
    EXPECT_NE(text.find("vor_missing.psc"), std::string::npos) << text;
    EXPECT_EQ(icons_, std::vector<MessageBoxIcon>{MessageBoxIcon::Critical});
    // The shared state is not rebuilt between rounds here, so the flag is cleared to make sure the
    // TACAN round's 1 comes from its own write.
    shared().udtIterSettings.bytErrorFlag = 0;
    responder_.emplace();
  }
}

} // namespace
} // namespace tessaly
