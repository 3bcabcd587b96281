/*
 * Runs the window's WriteDatFile on a main window whose message boxes are answered by a scripted
 * responder. Each test sets the shared scenario and the panel's boxes first, then checks the
 * returned flag, the error flag, the windows shown and the bytes of the target file.
 */
#include "scenario/dat_writer_window.h"

#include "platform/flex_grid.h"
#include "scenario/dat_writer_window_test_support.h"

namespace tessaly {
namespace {

using DatWriterWindowTest = testing::MainWindowTest;

TEST_F(DatWriterWindowTest, WriteDatFileTakesThePanelsTexts) {
  SharedState localizer = testing::LocalizerScenario();
  shared() = localizer;
  main_->txtInData[2]->setText(" LOC_CE ");
  main_->txtInData[38]->setText("2.2");
  const std::filesystem::path target = folder_.path() / "site.dat";
  EXPECT_TRUE(WriteDatFile(*main_, target, {}));
  const std::string written = testing::ReadBytes(target);
  // The blanks around the name typed into box 2 are gone, and the 2.2 of box 38 stands in the
  // clearance width field.
  EXPECT_NE(written.find("     2    wavelengths    mag    deg       2.2    -18.00    LOC_CE\r\n"),
            std::string::npos);

  // An array name that cannot be used makes the second write fail: one message box appears and the
  // file keeps the bytes of the first write.
  main_->txtInData[2]->setText("NOPE");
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
    shared() = testing::GlideSlopeScenario("NULL_REF", 2);
    shared().strScatDir = "testdata/ils_scat";
    shared().strTrackFile.clear();
    shared().udtIterSettings.intItOptions = 16384;
    main_->txtInData[2]->setText("NULL_REF");
    main_->grdSelect->SetTextMatrix(1, 2, "IP");
    main_->grdSelect->SetTextMatrix(1, 3, "box");
    const std::filesystem::path target = testing::WriteOldScenario(folder_);
    DatFileSteps steps;
    steps.bytWritingIterative = 1;
    responder_->Then({"frmMessage", "", {}, c.button});
    EXPECT_EQ(WriteDatFile(*main_, target, steps), c.written);
    ASSERT_EQ(responder_->Shown().size(), 1u) << "no message box after the question";
    const platform::ShownWindow& shown = responder_->Shown()[0];
    EXPECT_EQ(shown.texts.at("lblmessage(0)"), "Dynamic Scattering is selected,");
    EXPECT_EQ(shown.texts.at("lblmessage(1)"), "but no .DS file exists");
    EXPECT_EQ(shown.texts.at("lblmessage(2)"), "Continue without Dynamic Scats?");
    EXPECT_EQ(shared().udtIterSettings.bytErrorFlag, c.written ? 0 : 1);
    // The old text must survive exactly when the question was answered with cancel.
    EXPECT_EQ(testing::ReadBytes(target) == testing::kOldScenario, !c.written);
    // A fresh responder starts with no shown windows, so the count of one holds for the next case
    // too.
    responder_.emplace();
  }
}

} // namespace
} // namespace tessaly
