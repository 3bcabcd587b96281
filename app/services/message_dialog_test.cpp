/*
 * Checks the layouts by calling UpdateMessage on a plain dialog state and comparing fields, with
 * no window. The helpers boil the buttons and inputs down to one text each, holding the visible
 * ones alone, so a control that shows by mistake fails the comparison as surely as one that is
 * missing. The fixture keeps the mailbox and the shared values through a test, and LayOut starts
 * each layout from a freshly loaded dialog.
 */
#include "services/message_dialog.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

// Spells out the gaps by count, since a miscounted run of blanks is hard to see in an expected
// line.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// What the user sees of the buttons: the visible ones, left to right, with captions.
std::string VisibleButtons(const MessageDialogState& d) {
  std::string text;
  const auto add = [&text](const char* name, const DialogButton& button) {
    if (button.visible)
      text += std::string(text.empty() ? "" : " ") + name + "=" + button.caption;
  };
  // The order of these calls fixes the order in the expected texts, as in "cmdOK=Yes
  // cmdCancel=No".
  add("cmdFarLeftOK", d.cmdFarLeftOK);
  add("cmdOK", d.cmdOK);
  add("cmdOKMid", d.cmdOKMid);
  add("cmdCancel", d.cmdCancel);
  return text;
}

// The visible inputs and choices with what they hold.
std::string VisibleInputs(const MessageDialogState& d) {
  std::string text;
  const auto add = [&text](const std::string& item) { text += (text.empty() ? "" : " ") + item; };
  // Goes by box name, not by row: code "16" reads "txtInput=150.0 txtInput2=10000.0" though the
  // length is in the upper row.
  if (d.txtInput.visible)
    add("txtInput=" + d.txtInput.text);
  if (d.txtInput2.visible)
    add("txtInput2=" + d.txtInput2.text);
  if (d.txtInput3.visible)
    add("txtInput3=" + d.txtInput3.text);
  if (d.optChoiceVisible)
    add("optChoice=" + std::to_string(d.optChoice));
  if (d.frmStartOverVisible)
    add("frmStartOver=" + std::to_string(d.optStartOver));
  if (d.fraRunChoicesVisible)
    add("fraRunChoices=" + std::to_string(d.optRunChoice));
  if (d.sliderVisible)
    add("sldMag=" + std::to_string(d.sldMag));
  if (d.folderLists.visible)
    add("Dir1=" + d.folderLists.folder);
  if (d.ProgressBar1.visible)
    add("ProgressBar1");
  return text;
}

class MessageLayoutTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A value with a decimal part, so the tests can tell the point from the comma.
    shared_.udtIterSettings.dblMsgInputValue = 2.5;
    shared_.udtScenario.RunwayLength = 10000;
    shared_.udtScenario.RunwayWidth = 150;
    shared_.strScatDir = "/data/scat";
    shared_.strAppPath = "/opt/sarovan";
    mailbox_.lblTempFilename.SetCaption("  run1.dat ");
  }
  // Returns a copy of the dialog, but what the layout writes into the shared values stays for the
  // next call.
  MessageDialogState LayOut(std::string_view caption, bool overlay_shown = false) {
    MessageDialogState dialog = LoadedMessageDialog();
    mailbox_.lblTemp.SetCaption(caption);
    UpdateMessage({dialog, mailbox_, shared_}, overlay_shown);
    return dialog;
  }

  // Keeps expected numbers such as "2.5" independent of the machine's locale.
  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
  SharedState shared_;
  Mailbox mailbox_;
};

TEST_F(MessageLayoutTest, EachCodeShowsItsTitleLinesButtonsAndInputs) {
  struct Case {
    const char* code;
    const char* title;
    std::string line0, line1, line2;
    const char* buttons;
    const char* inputs;
  };
  const std::string delta = Blanks(24);
  const Case cases[] = {
      {"1", "File Exists Warning", "", "File Exists!  OK to Overwrite?", "",
       "cmdOK=Yes cmdCancel=No", ""},
      {"2", "Executing", "Executing File:", "run1.dat", "Please Wait....", "cmdOKMid=Stop", ""},
      {"3", "Error", "", "Must give at least two waypoints", "", "cmdOKMid=OK", ""},
      {"4", "Change Units Value", "", "1 inch =" + Blanks(22) + "Units  ", "", "cmdOKMid=OK",
       "txtInput=1"},
      {"5", "Executing", "", "Execution Complete", "", "cmdOKMid=OK", ""},
      {"6", "Writing Iterative Files", "Writing Iterative Files...", "Please Wait", "", "", ""},
      {"7", "Message", "", "Please Wait", "", "", ""},
      {"8", "Select New Scat Directory", "", "", "", "cmdFarLeftOK=OK cmdCancel=Revert",
       "Dir1=/data/scat"},
      {"9", "Enter Number of CRS Elements", "", "", "", "cmdOKMid=OK", "txtInput=1"},
      {"10", "Enter Number of CLR Elements", "", "", "", "cmdOKMid=OK", "txtInput=1"},
      {"11", "Scatterer File Found", "Scatter File 11", "was found in the scat directory.",
       "Do you want to overwrite it?", "cmdOK=Yes cmdCancel=No", ""},
      {"12", "Enter Scatterer Width", "", Blanks(30) + "ft", "", "cmdOKMid=OK", "txtInput=2.5"},
      {"13", "Enter X Translation", "", Blanks(30) + "ft", "", "cmdOKMid=OK", "txtInput=2.5"},
      {"14", "Enter Y Translation", "", Blanks(30) + "ft", "", "cmdOKMid=OK", "txtInput=2.5"},
      {"15", "Enter Z Translation", "", Blanks(30) + "ft", "", "cmdOKMid=OK", "txtInput=2.5"},
      {"16", "Change Runway Parameters", " Length =" + Blanks(17) + "ft",
       "  Width =" + Blanks(17) + "ft", "", "cmdOKMid=OK", "txtInput=150.0 txtInput2=10000.0"},
      {"17", "Enter Relative Distances", "Delta X =" + delta + "ft", "Delta Y =" + delta + "ft",
       "Delta Z =" + delta + "ft", "cmdOKMid=OK", "txtInput=0 txtInput2=0 txtInput3=0"},
      {"18", "Enter Aircraft Orientation Angle and Size", "Angle -" + Blanks(14) + "deg", "", "",
       "cmdOKMid=OK", "txtInput2=0 sldMag=1000"},
      {"19", "Enter Rotation Angle", "", Blanks(30) + "deg", "  Rotate Around:" + Blanks(30),
       "cmdOKMid=OK", "txtInput=0 optChoice=1"},
      {"20", "Writing File", "Writing File...", "Please Wait", "", "", ""},
      {"21", "Enter Distance", "", "  Distance. =" + Blanks(17) + "ft", "", "cmdOKMid=OK",
       "txtInput=24304"},
      {"22", "Enter Start Number", "", "Enter Start Num:", "", "cmdOKMid=OK", "txtInput=1"},
      {"23", "Enter Airport Ident", "", "Enter Airport Ident:", "", "cmdOKMid=OK", "txtInput="},
      {"24", "Enter Relative Distances", "Delta X =" + delta + "ft", "Delta Y =" + delta + "ft",
       "Rotate =" + delta + "deg", "cmdOKMid=OK", "txtInput=0 txtInput2=0 txtInput3=0"},
      {"25", "Glide Slope Moved", "Automatically adjusting the", "antenna offsets/heights. Click",
       "Cancel to skip this step.", "cmdOK=OK cmdCancel=Cancel", ""},
      {"26", "Select type of new GS:", "", "", "", "cmdOKMid=OK", "frmStartOver=2"},
      {"27", "Locate LFCU Executable", "LFCU Executable Location:", "", "(None)",
       "cmdOK=Find cmdOKMid=Ok cmdCancel=Cancel", ""},
      {"28", "View User Flight", "Select view style for flight: ", "", "", "cmdOKMid=OK",
       "fraRunChoices=0"},
      {"Flight Step Cannot Be Zero!", "Message", "", "Flight Step Cannot Be Zero!", "", "", ""},
  };
  // The rows share one set of shared values, so a value that one layout corrects is seen by the
  // rows after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const MessageDialogState d = LayOut(c.code);
    EXPECT_EQ(d.lblTitle, c.title);
    EXPECT_EQ(d.lblmessage[0], c.line0);
    EXPECT_EQ(d.lblmessage[1], c.line1);
    EXPECT_EQ(d.lblmessage[2], c.line2);
    EXPECT_EQ(VisibleButtons(d), c.buttons);
    EXPECT_EQ(VisibleInputs(d), c.inputs);
  }
}

TEST_F(MessageLayoutTest, OnlyAWholeCodeIsALayout) {
  struct Case {
    const char* caption;
    MessageCode layout;
    const char* line1;
  };
  // " 16 " counts because blanks are trimmed first. Leading digits are not enough: "2 plates
  // moved" is a message. "29" lies past the last code, and "0" is refused though msgPlainText has
  // that number.
  const Case cases[] = {
      {" 16 ", msgRunwayParams, "  Width =                 ft"},
      {"20 files were copied", msgPlainText, "20 files were copied"},
      {"25 plates moved", msgPlainText, "25 plates moved"},
      {"2 plates moved", msgPlainText, "2 plates moved"},
      {"29", msgPlainText, "29"},
      {"0", msgPlainText, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    const MessageDialogState d = LayOut(c.caption);
    EXPECT_EQ(d.layout, c.layout);
    EXPECT_EQ(d.lblmessage[1], c.line1);
  }
}

TEST_F(MessageLayoutTest, AFileFoundRequestCarriesItsFileName) {
  MessageDialogState dialog = LoadedMessageDialog();
  // SetRequest marks the caption as a request, so the digits of "11" can be cut off and the rest,
  // "hangar.psc", taken as the name.
  mailbox_.lblTemp.SetRequest(msgScatFileFound, "hangar.psc");
  EXPECT_EQ(mailbox_.lblTemp.Caption(), "11hangar.psc");
  UpdateMessage({dialog, mailbox_, shared_}, false);
  EXPECT_EQ(dialog.layout, msgScatFileFound);
  EXPECT_EQ(dialog.lblmessage[0], "Scatter File hangar.psc");

  // The same text written as a plain caption is a message, not a request.
  EXPECT_EQ(LayOut("11hangar.psc").layout, msgPlainText);
}

TEST_F(MessageLayoutTest, UnitWordsFollowTheDistanceUnit) {
  struct Case {
    uint8_t units;
    const char* width_line;  // code 12
    const char* runway_line; // code 16
  };
  // Value 3 sits between length units but has no word; the line then ends in its 17 blanks.
  const Case cases[] = {
      {0, "ft", " Length =                 ft"},   {1, "m", " Length =                 m"},
      {2, "nmi", " Length =                 nmi"}, {4, "km", " Length =                 km"},
      {3, "", " Length =                 "}, // no length unit, no word
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.units));
    // The unit word is looked up at each layout, so setting the value before LayOut is enough.
    shared_.udtRunSettings.bytDistUnits = c.units;
    EXPECT_EQ(LayOut("12").lblmessage[1], Blanks(30) + c.width_line);
    EXPECT_EQ(LayOut("16").lblmessage[0], c.runway_line);
  }
}

TEST_F(MessageLayoutTest, ZeroSharedValuesAreTakenAsOne) {
  LayOut("22");
  EXPECT_EQ(shared_.udtIterSettings.lngItStartNumber, 1);
  for (const char* code : {"4", "16", "21"}) {
    SCOPED_TRACE(code);
    // Zeroed again for each code, or the 1 left by the code before would let the check pass by
    // itself.
    shared_.udtIterSettings.dblUserUnitScale = 0;
    LayOut(code);
    EXPECT_EQ(shared_.udtIterSettings.dblUserUnitScale, 1);
  }
}

TEST_F(MessageLayoutTest, AVisibleProgressWindowKeepsItsButtons) {
  MessageDialogState dialog = LoadedMessageDialog();
  // Being visible is what makes code "2" leave the buttons alone; the lines are still rewritten.
  dialog.visible = true;
  // Captions that no layout uses, so a button that was overwritten would show in the result.
  dialog.cmdOKMid = {"Close", false};
  dialog.cmdCancel = {"Abort", true};
  mailbox_.lblTemp.SetCaption("2");
  UpdateMessage({dialog, mailbox_, shared_}, false);
  EXPECT_EQ(VisibleButtons(dialog), "cmdCancel=Abort");
  EXPECT_EQ(dialog.lblmessage[1], "run1.dat");
}

TEST_F(MessageLayoutTest, TheOverlayEditorDisablesTheThirdBox) {
  EXPECT_TRUE(LayOut("17").txtInput3.enabled);
  // The flag reaches one helper that both codes use, so Delta Z and the rotation are disabled
  // alike.
  EXPECT_FALSE(LayOut("17", true).txtInput3.enabled);
  EXPECT_FALSE(LayOut("24", true).txtInput3.enabled);
}

TEST_F(MessageLayoutTest, FolderChooserStartsAtTheProgramRootWithoutAScatFolder) {
  // Too short for a folder, so both lists start at the root of "/opt/sarovan", which is "/".
  shared_.strScatDir = "";
  const MessageDialogState d = LayOut("8");
  EXPECT_EQ(d.folderLists.drive, "/");
  EXPECT_EQ(d.folderLists.folder, "/");
}

TEST_F(MessageLayoutTest, NumbersInBoxesUseTheLocalesSeparator) {
  // Overrides the fixture's point locale. The point in the pattern "#####0.0#" stands for the
  // locale's own mark, hence "10000,0".
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  EXPECT_EQ(LayOut("12").txtInput.text, "2,5");
  EXPECT_EQ(LayOut("16").txtInput2.text, "10000,0");
}

TEST_F(MessageLayoutTest, KeepLayoutChangesNothing) {
  MessageDialogState dialog = LayOut("1");
  mailbox_.lblTemp.SetCaption("7");
  // Copied before the second call, because UpdateMessage changes the dialog in place.
  const MessageDialogState before = dialog;
  UpdateMessage({dialog, mailbox_, shared_}, false);
  EXPECT_EQ(dialog.lblTitle, before.lblTitle);
  EXPECT_EQ(VisibleButtons(dialog), VisibleButtons(before));
  // Code "7" is not recorded as a layout; the dialog still reports the question it shows.
  EXPECT_EQ(dialog.layout, msgFileExists);
}

TEST(MessageDialogHelpers, HideAllButtonsKeepsCaptionsAndClearAllLabelsEmptiesText) {
  MessageDialogState dialog = LoadedMessageDialog();
  // A caption other than the loaded "OK", to prove that hiding leaves it.
  dialog.cmdOK = {"Yes", true};
  dialog.cmdFarLeftOK.visible = true;
  HideAllButtons(dialog);
  EXPECT_FALSE(dialog.cmdOK.visible || dialog.cmdOKMid.visible || dialog.cmdCancel.visible ||
               dialog.cmdFarLeftOK.visible);
  EXPECT_EQ(dialog.cmdOK.caption, "Yes");
  ClearAllLabels(dialog);
  EXPECT_EQ(dialog.lblTitle, "");
  EXPECT_EQ(dialog.lblmessage[1], "");
}

} // namespace
} // namespace tessaly
