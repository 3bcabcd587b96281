/*
 * Drives the text viewer through the caption of lblTemp: each test sets the caption, builds a
 * frmViewFile and checks the path label and the text shown. File dialogs are answered by replies
 * queued on responder_, so a reply has to be queued before the constructor or the click that opens
 * the dialog.
 */
#include "services/frmViewFile.h"

#include <QLabel>
#include <QTextEdit>

#include "services/window_test_support.h"

namespace tessaly {
namespace {

class TextViewerTest : public testing::WindowTest {};

TEST_F(TextViewerTest, ShowsTheFileTheMailboxNames) {
  // The trailing blank is deliberate: the label must show the trimmed name.
  mailbox().lblTemp.SetCaption("testdata/viewer_sample.txt ");
  frmViewFile viewer(mailbox(), shared());
  EXPECT_EQ(viewer.lblFile->text(), "testdata/viewer_sample.txt");
  // The degree sign checks that a character beyond ASCII arrives intact.
  EXPECT_TRUE(viewer.txtView->toPlainText().contains("Elevation 12\u00B0"));
}

TEST_F(TextViewerTest, AMissingOrEmptyNameShowsFileNotFound) {
  for (const char* caption : {"", "testdata/no_such_file.txt"}) {
    SCOPED_TRACE(caption);
    mailbox().lblTemp.SetCaption(caption);
    frmViewFile viewer(mailbox(), shared());
    EXPECT_EQ(viewer.lblFile->text(), "(File Not Found)");
    EXPECT_TRUE(viewer.txtView->toPlainText().isEmpty());
  }
}

TEST_F(TextViewerTest, AsksForTheFileAndKeepsTheViewWhenCancelled) {
  shared().strCurrentDatFile = "/data/approach.dat";
  mailbox().lblTemp.SetCaption("-=ASK=-");
  responder_->Then({"FileDialog", "", {{"FileName", "testdata/viewer_sample.txt"}}, "Save"});
  frmViewFile viewer(mailbox(), shared());
  EXPECT_EQ(viewer.lblFile->text(), "testdata/viewer_sample.txt");
  // The dialog opened with the current data file as its proposed name.
  EXPECT_EQ(responder_->Shown().back().texts.at("FileName"), "/data/approach.dat");

  responder_->Then({"FileDialog", "", {}, "Cancel"});
  viewer.imgChangeFile_Click();
  EXPECT_EQ(viewer.lblFile->text(), "testdata/viewer_sample.txt");
  EXPECT_FALSE(viewer.txtView->toPlainText().isEmpty());

  // A wildcard confirmed with "Save" names no file, so it changes as little as a cancel does.
  responder_->Then({"FileDialog", "", {{"FileName", "*.*"}}, "Save"});
  viewer.imgChangeFile_Click();
  EXPECT_EQ(viewer.lblFile->text(), "testdata/viewer_sample.txt");
  EXPECT_TRUE(responder_->Problems().empty());
}

} // namespace
} // namespace tessaly
