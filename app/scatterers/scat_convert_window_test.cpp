/*
 * Runs the conversion with scripted dialogs on real files in the scatterer folder. Answers are
 * queued before the call, since the call does not return until its dialogs are answered;
 * afterwards the tests look at what was shown, the three returned strings and the bytes on disk.
 */
#include "scatterers/scat_convert_window.h"

#include "scatterers/scat_files_window_test_support.h"

namespace tessaly {
namespace {

using namespace scat_files_test;

class ScatConvertWindowTest : public ScatFilesWindowTest {
protected:
  // The three strings that CreateOneScatFromAnother takes by reference and changes.
  struct Outcome {
    std::string path, code, description;
  };
  // "before" marks the description, so a test can tell an untouched one from one taken from the
  // source file.
  Outcome Convert(const char* code, const std::string& base) {
    Outcome outcome{(scat() / base).string(), code, "before"};
    CreateOneScatFromAnother(outcome.path, outcome.code, outcome.description);
    return outcome;
  }
};

TEST_F(ScatConvertWindowTest, ProposesTheOtherFormAndWritesIt) {
  Copy("convert_ils_plate.PSC", scat() / "ROOF.PSC");
  responder_->Then(FileDialog(scat() / "ROOF_VOR.PSC"));
  const Outcome outcome = Convert("IP", "ROOF");
  // The proposal is the source name plus the suffix, without an extension; the extension appears
  // in the filter and in the written file.
  EXPECT_EQ(Text(0, "FileName"), (scat() / "ROOF_VOR").string());
  EXPECT_EQ(Text(0, "Filter"), "*.PSC|*.PSC");
  EXPECT_EQ(outcome.path, "ROOF_VOR");
  EXPECT_EQ(outcome.code, "VP");
  EXPECT_EQ(outcome.description, "Hangar roof");
  EXPECT_EQ(Bytes(scat() / "ROOF_VOR.PSC"), Bytes(kTestData / "convert_ils_plate_vor.PSC"));
}

// A name chosen with another extension is written with the kind's, and the header names
// the file written.
TEST_F(ScatConvertWindowTest, ChosenNameTakesTheKindsExtension) {
  Copy("convert_ils_wire_vor.WSC", scat() / "FENCE_VOR.WSC");
  responder_->Then(FileDialog(scat() / "FENCE_ILS.txt.bak"));
  const Outcome outcome = Convert("VW", "FENCE_VOR");
  EXPECT_EQ(outcome.path, "FENCE_ILS");
  EXPECT_EQ(outcome.code, "W ");
  EXPECT_EQ(Bytes(scat() / "FENCE_ILS.WSC"), Bytes(kTestData / "convert_vor_wire_ils.WSC"));
  // A cut at the last dot instead of the first would have produced this name.
  EXPECT_FALSE(fs::exists(scat() / "FENCE_ILS.txt.WSC"));
}

TEST_F(ScatConvertWindowTest, NoFileWrittenLeavesTheRowAlone) {
  struct Case {
    const char* name;
    std::vector<platform::ScriptedAnswer> answers;
    fs::path existing; // a target that holds "old" before
  };
  // Each case leaves ConvertScatFile at a different early return: no choice, target equal to
  // source, a star in the name, and a refused overwrite.
  const Case cases[] = {
      {"cancel", {CancelledFileDialog()}, {}},
      {"the source itself", {FileDialog(scat() / "ROOF.PSC")}, {}},
      {"a pattern", {FileDialog(scat() / "*.PSC")}, {}},
      {"overwrite refused",
       {FileDialog(scat() / "ROOF_VOR.PSC"), MessageDialog("cmdCancel")},
       scat() / "ROOF_VOR.PSC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Copy("convert_ils_plate.PSC", scat() / "ROOF.PSC");
    if (!c.existing.empty()) {
      ASSERT_EQ(WriteTextLines(c.existing, {"old"}), "");
    }
    for (const platform::ScriptedAnswer& answer : c.answers)
      responder_->Then(answer);
    // The responder's list keeps growing across the cases, so the dialogs of one case are counted
    // as a difference. Equality with the number of answers shows that no extra message appeared.
    const std::size_t shown = responder_->Shown().size();
    const Outcome outcome = Convert("IP", "ROOF");
    EXPECT_EQ(outcome.path, "");
    EXPECT_EQ(outcome.description, "before");
    EXPECT_EQ(responder_->Shown().size() - shown, c.answers.size());
    EXPECT_EQ(Bytes(scat() / "ROOF.PSC"), Bytes(kTestData / "convert_ils_plate.PSC"));
    // With no earlier target the file must still be absent, and a refused overwrite must leave the
    // old line with its line end.
    EXPECT_EQ(Bytes(scat() / "ROOF_VOR.PSC"), c.existing.empty() ? "<none>" : "old\r\n");
    // Removes the target so that the next case does not meet an overwrite question it has no
    // answer for.
    fs::remove(scat() / "ROOF_VOR.PSC");
  }
}

TEST_F(ScatConvertWindowTest, CylinderIsRefusedAfterTheNameAndTheQuestion) {
  ASSERT_EQ(WriteTextLines(scat() / "MAST.CSC", {"MAST.CSC       mast"}), "");
  ASSERT_EQ(WriteTextLines(scat() / "MAST_ILS.CSC", {"old"}), "");
  // The order matters: the file dialog, then consent to overwrite, then the notice that the
  // conversion is not available. The target still holds "old" afterwards although the overwrite
  // was allowed.
  responder_->Then(FileDialog(scat() / "MAST_ILS.CSC"))
      .Then(MessageDialog("cmdOK"))
      .Then(MessageDialog("cmdOKMid"));
  const Outcome outcome = Convert("VC", "MAST");
  ASSERT_EQ(responder_->Shown().size(), 3u);
  EXPECT_EQ(Text(0, "Filter"), "*.CSC|*.CSC");
  EXPECT_EQ(Text(1, "lblmessage(1)"), "File Exists!  OK to Overwrite?");
  EXPECT_EQ(Text(2, "lblmessage(1)"), "Conversion Feature Not Available..");
  EXPECT_EQ(outcome.path, "");
  // The code has already changed to the target's, while the empty path tells that no file exists
  // for it.
  EXPECT_EQ(outcome.code, "P ");
  EXPECT_EQ(Bytes(scat() / "MAST_ILS.CSC"), "old\r\n");
}

TEST_F(ScatConvertWindowTest, FaultySourceIsReportedAndWritesNothing) {
  std::vector<std::string> lines = ReadTextLines(kTestData / "convert_ils_plate.PSC").value();
  // Index 6 is the third line of the second card, so the first record converts before the fault is
  // met.
  lines[6] = "    100.00    0.00    abc    0.00    5.00    20.00    10.00";
  ASSERT_EQ(WriteTextLines(scat() / "ROOF.PSC", lines), "");
  responder_->Then(FileDialog(scat() / "ROOF_VOR.PSC")).Then(MessageBox("OK"));
  const Outcome outcome = Convert("IP", "ROOF");
  // The file dialog and the error box; there is no overwrite question because the target does not
  // exist yet.
  ASSERT_EQ(responder_->Shown().size(), 2u);
  EXPECT_EQ(Text(1, "qt_msgbox_label"),
            "'record 2, line 3: 'abc' is not a number' in ConvertScatFile");
  EXPECT_EQ(outcome.path, "");
  EXPECT_FALSE(fs::exists(scat() / "ROOF_VOR.PSC"));
}

} // namespace
} // namespace tessaly
