/*
 * Drives the answer rules as plain calls on state values, with no window: a test lays the dialog
 * out for a caption, edits a box or line as the user would, presses a button, and then reads the
 * mailbox and the shared values. The return value tells whether the dialog closes, so a test that
 * expects it to stay open can press again on the same state. Services are lambdas that record
 * their calls.
 */
#include "services/message_answers.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

class MessageAnswerTest : public ::testing::Test {
protected:
  MessageDialogContext Context() { return {dialog_, mailbox_, shared_}; }
  // Gives a fresh dialog but keeps the shared values, so a folder or unit set earlier in a test is
  // still there.
  void LayOut(std::string_view caption) {
    dialog_ = LoadedMessageDialog();
    mailbox_.lblTemp.SetCaption(caption);
    UpdateMessage(Context(), false);
  }

  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
  MessageDialogState dialog_ = LoadedMessageDialog();
  Mailbox mailbox_;
  SharedState shared_;
};

TEST_F(MessageAnswerTest, ClosingWithoutAButtonNeverAnswersYes) {
  struct Case {
    const char* caption;
    const char* answer;
  };
  // "Save" and "Overwrite?" are no codes and get the same plain layout, yet closing answers C to
  // the first, the three-button question, and N to the second.
  const Case cases[] = {{"1", "N"}, {"Save", "C"}, {"2", "Stop"}, {"11", "N"}, {"Overwrite?", "N"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    LayOut(c.caption);
    CloseWithoutButton(Context());
    EXPECT_EQ(mailbox_.lblTemp.Caption(), c.answer);
    EXPECT_EQ(YesNoAnswer(mailbox_.lblTemp.Caption()), 0);
  }
}

TEST_F(MessageAnswerTest, UnitSelectionSetsFeetAndKnotsOrMetres) {
  dialog_.caption = "Unit Selection";
  ASSERT_TRUE(PressOK(Context(), {}));
  EXPECT_EQ(shared_.udtRunSettings.bytDistUnits, 0);
  EXPECT_EQ(shared_.udtRunSettings.bytSpeedUnits, 2);
  ASSERT_TRUE(PressCancel(Context()));
  EXPECT_EQ(shared_.udtRunSettings.bytDistUnits, 1);
  EXPECT_EQ(shared_.udtRunSettings.bytSpeedUnits, 1);
}

TEST_F(MessageAnswerTest, OkOnARunningProgressStopsTheIlsRunAndKeepsTheCode) {
  LayOut("2");
  int stops = 0;
  MessageDialogServices services;
  services.StopIlsRun = [&stops] { ++stops; };
  EXPECT_TRUE(PressOK(Context(), services));
  EXPECT_EQ(stops, 1);
  // Closing the window would write "Stop" here; OK stops the run through the service and leaves
  // the code alone.
  EXPECT_EQ(mailbox_.lblTemp.Caption(), "2");
}

TEST_F(MessageAnswerTest, UnitsValueWithNoNumberKeepsTheDialogOpen) {
  LayOut("4");
  shared_.udtIterSettings.dblUserUnitScale = 3;
  dialog_.txtInput.text = "abc";
  EXPECT_FALSE(PressOK(Context(), {}));
  EXPECT_EQ(shared_.udtIterSettings.dblUserUnitScale, 3);
  dialog_.txtInput.text = "0";
  EXPECT_TRUE(PressOK(Context(), {}));
  EXPECT_EQ(shared_.udtIterSettings.dblUserUnitScale, 1);
}

TEST_F(MessageAnswerTest, InvalidScatFileIsDeletedOnYes) {
  const auto folder = std::filesystem::temp_directory_path() / "shell_invalid_scat";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // PressOK looks for it.
  std::ofstream(folder / "Hangar.PSC") << "CM Hangar.psc wall\r\n";
  shared_.strScatDir = folder.string();

  LayOut("Not a valid scat file... Ignoring");
  dialog_.lblmessage[0] = "HANGAR.psc";
  EXPECT_TRUE(PressOK(Context(), {}));
  EXPECT_FALSE(std::filesystem::exists(folder / "Hangar.PSC"));
  // A file that is gone already cannot be deleted: the dialog stays.
  EXPECT_FALSE(PressOK(Context(), {}));
  std::filesystem::remove_all(folder);
}

TEST_F(MessageAnswerTest, LocatingTheConverterKeepsTheDialogOpen) {
  LayOut("27");
  shared_.strAppPath = "/opt/sarovan";
  shared_.strConverterExe = "/opt/old/lfcu.exe";
  std::optional<std::string> chosen;
  std::string asked_folder;
  MessageDialogServices services;
  // Returns whatever chosen holds at the time of the call, so one lambda plays cancel, a path and
  // an empty name in turn.
  services.ChooseConverterExe = [&](const ConverterFileRequest& request) {
    asked_folder = request.initial_folder;
    EXPECT_EQ(request.file_name, "lfcu.exe");
    return chosen;
  };

  EXPECT_FALSE(PressOK(Context(), services)); // cancelled
  EXPECT_EQ(asked_folder, "/opt/sarovan");    // the old path names no file
  EXPECT_EQ(shared_.strConverterExe, "/opt/old/lfcu.exe");
  // "(None)" is the layout's own text and shows that a cancel wrote nothing; the "(none)" further
  // down is what an empty name writes.
  EXPECT_EQ(dialog_.lblmessage[2], "(None)");

  chosen = "/home/pilot/tools/converter/lfcu.exe";
  EXPECT_FALSE(PressOK(Context(), services));
  EXPECT_EQ(shared_.strConverterExe, "/home/pilot/tools/converter/lfcu.exe");
  EXPECT_EQ(dialog_.lblmessage[2], "/home/pilot/tools/converter/lfcu.exe");

  chosen = "";
  EXPECT_FALSE(PressOK(Context(), services));
  EXPECT_EQ(shared_.strConverterExe, "");
  EXPECT_EQ(dialog_.lblmessage[2], "(none)");

  EXPECT_TRUE(PressCancel(Context()));
  EXPECT_EQ(mailbox_.lblTemp.Caption(), "27");
}

TEST_F(MessageAnswerTest, FolderChooserTakesTheFolderOrRevertsToPara) {
  shared_.strAppPath = "/opt/sarovan";
  shared_.strScatDir = "/data/scat";
  LayOut("8");
  dialog_.folderLists.folder = " /data/other ";
  EXPECT_TRUE(PressFarLeftOK(Context()));
  EXPECT_EQ(shared_.strScatDir, "/data/other");
  EXPECT_FALSE(dialog_.folderLists.visible);

  // The shared folder is now "/data/other", so the expected path can only come from the program
  // folder plus "para".
  LayOut("8");
  EXPECT_TRUE(PressCancel(Context()));
  EXPECT_EQ(shared_.strScatDir, "/opt/sarovan/para");
  EXPECT_EQ(mailbox_.lblTemp.Caption(), "8");
}

TEST_F(MessageAnswerTest, EscapeAsksTheLoopToStop) {
  LayOut("6");
  EXPECT_FALSE(ProgressStopRequested(mailbox_, shared_));
  PressEscape(shared_);
  EXPECT_TRUE(shared_.lngStateBits & kStateStopRequested);
  // The mailbox still holds "6", so this answer rests on the bit alone.
  EXPECT_TRUE(ProgressStopRequested(mailbox_, shared_));
  EXPECT_TRUE(shared_.lngStateBits & kStateShowAllScatterers); // other bits kept
}

TEST_F(MessageAnswerTest, LeavingABoxWritesTheLocalesDecimalMark) {
  LayOut("17");
  dialog_.txtInput.text = "1,5";
  LeaveBox(Context(), MessageControl::txtInput);
  EXPECT_EQ(dialog_.txtInput.text, "1.5");
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  dialog_.txtInput3.text = "2.25";
  LeaveBox(Context(), MessageControl::txtInput3);
  EXPECT_EQ(dialog_.txtInput3.text, "2,25");
}

TEST_F(MessageAnswerTest, EnterMovesTheFocusOn) {
  struct Case {
    const char* code;
    MessageControl from;
    MessageControl to;
  };
  // Code "17" puts txtInput2 in the top row (570), txtInput in the middle (855) and txtInput3
  // below (1133), so Enter runs down the screen and ends on the OK button. Code "27" ends on
  // cmdOK, its Find button.
  const Case cases[] = {
      {"17", MessageControl::txtInput2, MessageControl::txtInput},
      {"17", MessageControl::txtInput, MessageControl::txtInput3},
      {"17", MessageControl::txtInput3, MessageControl::cmdOKMid},
      {"12", MessageControl::txtInput, MessageControl::cmdOKMid},
      {"18", MessageControl::txtInput2, MessageControl::cmdOKMid},
      {"27", MessageControl::txtInput, MessageControl::cmdOK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    LayOut(c.code);
    EXPECT_EQ(FocusAfterEnter(dialog_, c.from), c.to);
  }
}

TEST(YesNoAnswer, ReadsTheMailbox) {
  struct Case {
    const char* caption;
    int result;
  };
  // "300" gives 0 and not its low byte 44, and "-1" gives 0 and not 255; "2" passes through, so a
  // result other than 0 need not be 1.
  const Case cases[] = {{"", 1},  {"Y", 1}, {"y", 1},   {"N", 0},  {"n", 0},
                        {"C", 0}, {"2", 2}, {"300", 0}, {"-1", 0}, {"Stop", 0}};
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(YesNoAnswer(c.caption), c.result);
  }
}

TEST(PrepareYesNo, BuildsTheQuestionOnTheDialog) {
  MessageDialogState dialog = LoadedMessageDialog();
  dialog.cmdOKMid.visible = true;
  PrepareYesNo(dialog, 1, "Delete it?", "line two", "");
  EXPECT_TRUE(dialog.cmdOK.visible && dialog.cmdCancel.visible);
  EXPECT_FALSE(dialog.cmdOKMid.visible);
  EXPECT_EQ(dialog.cmdOK.caption, "Yes");
  EXPECT_EQ(dialog.cmdCancel.caption, "No");
  EXPECT_EQ(dialog.lblmessage, (std::array<std::string, 3>{"", "Delete it?", "line two"}));

  PrepareYesNo(dialog, 2, "Done.", "", "");
  EXPECT_TRUE(dialog.cmdOK.visible);
  EXPECT_FALSE(dialog.cmdCancel.visible);
  EXPECT_EQ(dialog.cmdOK.caption, "OK");

  PrepareYesNo(dialog, 3, "ignored", "", "top");
  EXPECT_EQ(dialog.lblmessage[1], "Done.");
  EXPECT_EQ(dialog.lblmessage[0], "top");
}

} // namespace
} // namespace tessaly
