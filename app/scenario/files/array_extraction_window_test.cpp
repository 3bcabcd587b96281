/*
 * Runs the extraction command against copies of fixture scenarios and compares the files left in
 * the para folder byte for byte. The command opens modal dialogs, so the answers are queued on the
 * responder beforehand, one for each dialog in the order of appearance. What the dialogs showed is
 * read back afterwards.
 */
#include "scenario/files/array_extraction_window.h"

#include <QAction>

#include "scenario/files/file_menu_test_support.h"

namespace tessaly {
namespace {

using namespace file_menu_test;

class ArrayExtractionWindowTest : public FileMenuWindowTest {
protected:
  // The message the extraction ended with.
  std::string FinalMessage() { return responder_->Shown().back().texts.at("lblmessage(1)"); }
};

TEST_F(ArrayExtractionWindowTest, CourseAndClearanceBlocksBecomeALocalizerArrayFile) {
  shared().strCurrentDatFile = Copy("file_loc_arrays.dat", "wide.dat");
  responder_->Then(MessageDialog("cmdOKMid"));
  // Going through the menu entry also proves that it is connected to the command; the other tests
  // call the handler directly.
  testing::MainMenuEntry(*main_, {"Tools", "Extract from Data File", "Array"})->trigger();
  EXPECT_EQ(FinalMessage(), "Array File MK14_WIDE Created.");
  EXPECT_EQ(Bytes(folder_ / "para" / "MK14_WIDE.ldu"),
            Bytes(testing::FixturePath("file_loc_arrays.ldu")));
}

TEST_F(ArrayExtractionWindowTest, GlideSlopeArraysGoToAGlideSlopeArrayFile) {
  shared().strCurrentDatFile = Copy("file_loc_arrays.dat", "gs.dat");
  // The scenario file is the same as for the localizer. Only the navaid type in the shared record
  // differs, and that alone turns the extension into gdu.
  shared().udtScenario.NavaidType = kNavaidGlideSlope;
  responder_->Then(MessageDialog("cmdOKMid"));
  mnuExtractArray_Click(*main_);
  EXPECT_TRUE(fs::exists(folder_ / "para" / "MK14_WIDE.gdu"));
  EXPECT_FALSE(fs::exists(folder_ / "para" / "MK14_WIDE.ldu"));
}

TEST_F(ArrayExtractionWindowTest, ExistingArrayFileKeptOnNo) {
  shared().strCurrentDatFile = Copy("file_loc_arrays.dat", "wide.dat");
  // The name differs from MK14_WIDE.ldu in case only and must still count as the same file.
  const fs::path existing = folder_ / "para" / "Mk14_Wide.LDU";
  ASSERT_EQ(WriteTextLines(existing, {"CM  old"}), "");
  responder_->Then(MessageDialog("cmdCancel"));
  mnuExtractArray_Click(*main_);
  // One dialog means that the command stopped at the question and showed no closing notice.
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("lblmessage(0)"), "Scatter File MK14_WIDE");
  EXPECT_EQ(Bytes(existing), "CM  old\r\n");

  // Consent leads to two dialogs, the question and then the success notice, so two answers are
  // queued. The new content lands in the existing file under its old spelling.
  responder_->Then(MessageDialog("cmdOK")).Then(MessageDialog("cmdOKMid"));
  mnuExtractArray_Click(*main_);
  EXPECT_EQ(Bytes(existing), Bytes(testing::FixturePath("file_loc_arrays.ldu")));
}

TEST_F(ArrayExtractionWindowTest, NothingExtractedIsAnError) {
  struct Case {
    const char* name;
    std::string scenario;
    std::string reason;
  };
  const std::string gone = (folder_ / "gone.dat").string();
  const Case kCases[] = {
      {"VOR scenario", Copy("vor_site_feet.dat", "vor.dat"),
       "The scenario file holds no array block."},
      {"no scenario", "", "No scenario file is open."},
      {"missing scenario", gone, gone + " cannot be read."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    shared().strCurrentDatFile = c.scenario;
    responder_->Then(MessageDialog("cmdOKMid"));
    mnuExtractArray_Click(*main_);
    EXPECT_EQ(FinalMessage(), "Error Extracting Array!");
    // The headline is in label 1 and the reason in label 2.
    EXPECT_EQ(responder_->Shown().back().texts.at("lblmessage(2)"), c.reason);
  }
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_ / "para"))
    ++files;
  EXPECT_EQ(files, 8); // the catalogue files and the factory texts written at load
}

} // namespace
} // namespace tessaly
