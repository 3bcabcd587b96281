/*
 * Turns the request in the mailbox into what the dialog shows. UpdateMessage reads the request,
 * ApplyLayout picks the case for its code, and small helpers set the lines, buttons and boxes. A
 * case sets just the fields it names, so on a dialog used before, the others keep what the last
 * layout gave them; LoadedMessageDialog is the starting state. Laying out can also change shared
 * values: a zero unit scale or start number becomes 1 in some cases.
 */
#include "services/message_dialog.h"

#include <filesystem>

#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/units.h"

namespace tessaly {
namespace {

// Rows of the three message lines, in twips from the top of the dialog.
constexpr int kLine0Top = 570;
constexpr int kLine1Top = 855;
constexpr int kLine2Top = 1133;

// The gap in a line where an input box lies. The count must not be negative: the cast would turn
// it into a huge length.
std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// The short word of the display length unit, the one its values are typed in.
std::string UnitWord(const SharedState& shared) {
  return DistanceUnitAbbreviation(shared.udtRunSettings.bytDistUnits);
}

void SetLines(MessageDialogState& dialog, std::string line0, std::string line1, std::string line2) {
  dialog.lblmessage = {std::move(line0), std::move(line1), std::move(line2)};
}

void Show(DialogButton& button, std::string caption) {
  button.caption = std::move(caption);
  button.visible = true;
}
// Sets the caption too, which then shows if later code only turns the button visible.
void Hide(DialogButton& button, std::string caption) {
  button.caption = std::move(caption);
  button.visible = false;
}

void PlaceBox(DialogTextBox& box, int left, int top, int width) {
  box.left = left;
  box.top = top;
  box.width = width;
}

// The single-input layouts: OK in the middle, the left and right buttons hidden.
void SingleOkButtons(MessageDialogState& dialog) {
  dialog.cmdOK.visible = false;
  Show(dialog.cmdOKMid, "OK");
  Hide(dialog.cmdCancel, "No");
}

void FolderChooserLayout(MessageDialogContext& c) {
  MessageDialogState& d = c.dialog;
  d.lblTitle = "Select New Scat Directory";
  SetLines(d, "", "", "");
  d.cmdOK.visible = false;
  d.cmdOKMid.visible = false;
  Show(d.cmdCancel, "Revert");
  d.cmdFarLeftOK.visible = true;
  const std::string& scat_dir = c.shared.strScatDir;
  // A shorter text such as "" or "/" counts as no folder, and both lists start at the root of the
  // program's path: with "/opt/sarovan" both show "/". "/data/scat" gives drive "/" and itself as
  // the folder.
  if (scat_dir.size() >= 2) {
    d.folderLists.drive = std::filesystem::path(scat_dir).root_path().string();
    d.folderLists.folder = scat_dir;
  } else {
    d.folderLists.drive = std::filesystem::path(c.shared.strAppPath).root_path().string();
    d.folderLists.folder = d.folderLists.drive;
  }
  d.folderLists.visible = true;
}

// Codes "17" and "24": three relative values in the rows of the three lines.
void RelativeValuesLayout(MessageDialogContext& c, bool overlay_editor_shown,
                          const std::string& last_line) {
  MessageDialogState& d = c.dialog;
  const std::string unit = UnitWord(c.shared);
  d.lblTitle = "Enter Relative Distances";
  SetLines(d, "Delta X =" + Blanks(24) + unit, "Delta Y =" + Blanks(24) + unit, last_line);
  for (DialogTextBox* box : {&d.txtInput, &d.txtInput2, &d.txtInput3})
    box->text = std::string("0");
  d.txtInput.left = d.txtInput2.left = d.txtInput3.left = 2325;
  // Delta X stands beside txtInput2 and Delta Y beside txtInput, since txtInput2 has the top row.
  // Code that reads the values must follow this order.
  d.txtInput2.top = kLine0Top;
  d.txtInput.top = kLine1Top;
  d.txtInput3.top = kLine2Top;
  d.txtInput.visible = d.txtInput2.visible = d.txtInput3.visible = true;
  // The third box still shows its "0" but takes no typing while the overlay editor is on the
  // screen.
  d.txtInput3.enabled = !overlay_editor_shown;
  SingleOkButtons(d);
}

void SingleValueLayout(MessageDialogContext& c, std::string title) {
  MessageDialogState& d = c.dialog;
  d.lblTitle = std::move(title);
  SetLines(d, "", Blanks(30) + UnitWord(c.shared), "");
  // The value is read when the layout runs, so dblMsgInputValue must be set before; 2.5 shows as
  // "2,5" in a comma locale.
  d.txtInput.text = WriteGeneralNumber(c.shared.udtIterSettings.dblMsgInputValue);
  d.txtInput.visible = true;
  SingleOkButtons(d);
}

// One case for each code and no default, so a compiler that warns about unhandled enumerators
// points here when a code is added.
void ApplyLayout(MessageDialogContext& c, const MessageRequest& request,
                 bool overlay_editor_shown) {
  MessageDialogState& d = c.dialog;
  IterSettings& iter = c.shared.udtIterSettings;
  switch (request.code) {
  case msgFileExists:
    d.lblTitle = "File Exists Warning";
    SetLines(d, "", "File Exists!  OK to Overwrite?", "");
    Show(d.cmdOK, "Yes");
    d.cmdOKMid.visible = false;
    Show(d.cmdCancel, "No");
    break;
  case msgExecuting:
    d.lblTitle = "Executing";
    // The name comes from the second mailbox label; lblTemp holds the code.
    SetLines(d, "Executing File:", TrimBlanks(c.mailbox.lblTempFilename.Caption()),
             "Please Wait....");
    // A progress window already on the screen keeps its buttons.
    if (!d.visible) {
      d.cmdOK.visible = false;
      Show(d.cmdOKMid, "Stop");
      Hide(d.cmdCancel, "No");
    }
    break;
  case msgNeedTwoWaypoints:
    d.lblTitle = "Error";
    SetLines(d, "", "Must give at least two waypoints", "");
    d.cmdOK.visible = false;
    // Caption left alone: "OK" on a fresh dialog.
    d.cmdOKMid.visible = true;
    Hide(d.cmdCancel, "No");
    break;
  case msgChangeUnitsValue:
    d.lblTitle = "Change Units Value";
    SetLines(d, "", "1 inch =" + Blanks(22) + "Units  ", "");
    // Written to the shared state, not just to the box, so a zero scale is 1 from here on, before
    // a button is pressed.
    if (iter.dblUserUnitScale == 0)
      iter.dblUserUnitScale = 1;
    d.txtInput.text = WriteGeneralNumber(iter.dblUserUnitScale);
    PlaceBox(d.txtInput, 1950, 855, 1230);
    d.txtInput.visible = true;
    SingleOkButtons(d);
    break;
  case msgExecutionComplete:
    d.lblTitle = "Executing";
    SetLines(d, "", "Execution Complete", "");
    d.cmdOKMid.visible = true;
    d.cmdOK.visible = false;
    Hide(d.cmdCancel, "No");
    d.ProgressBar1.visible = false;
    break;
  case msgWritingIterativeFiles:
    d.lblTitle = "Writing Iterative Files";
    d.lblmessage[0] = "Writing Iterative Files...";
    d.cmdOK.visible = d.cmdCancel.visible = d.cmdOKMid.visible = false;
    break;
  case msgKeepLayout:
    break;
  case msgSelectScatDir:
    FolderChooserLayout(c);
    break;
  case msgNumCrsElements:
  case msgNumClrElements:
    d.lblTitle = request.code == msgNumCrsElements ? "Enter Number of CRS Elements"
                                                   : "Enter Number of CLR Elements";
    SetLines(d, "", "", "");
    d.txtInput.text = WriteGeneralNumber(iter.dblUserUnitScale);
    d.txtInput.visible = true;
    SingleOkButtons(d);
    break;
  case msgScatFileFound:
    d.lblTitle = "Scatterer File Found";
    SetLines(d, "Scatter File " + request.text, "was found in the scat directory.",
             "Do you want to overwrite it?");
    Show(d.cmdOK, "Yes");
    d.cmdOKMid.visible = false;
    Show(d.cmdCancel, "No");
    break;
  case msgScatWidth:
    SingleValueLayout(c, "Enter Scatterer Width");
    break;
  case msgXTranslation:
    SingleValueLayout(c, "Enter X Translation");
    break;
  case msgYTranslation:
    SingleValueLayout(c, "Enter Y Translation");
    break;
  case msgZTranslation:
    SingleValueLayout(c, "Enter Z Translation");
    break;
  case msgRunwayParams: {
    const std::string unit = UnitWord(c.shared);
    d.lblTitle = "Change Runway Parameters";
    SetLines(d, " Length =" + Blanks(17) + unit, "  Width =" + Blanks(17) + unit, "");
    if (iter.dblUserUnitScale == 0)
      iter.dblUserUnitScale = 1;
    // The pattern gives at least one decimal and at most two: 10000 shows as "10000.0".
    d.txtInput2.text = FormatWithPattern(c.shared.udtScenario.RunwayLength, "#####0.0#");
    PlaceBox(d.txtInput2, 2450, 570, 900);
    d.txtInput.text = FormatWithPattern(c.shared.udtScenario.RunwayWidth, "####0.0#");
    PlaceBox(d.txtInput, 2450, 855, 900);
    d.txtInput.visible = d.txtInput2.visible = true;
    SingleOkButtons(d);
    break;
  }
  case msgRelativeXYZ:
    RelativeValuesLayout(c, overlay_editor_shown, "Delta Z =" + Blanks(24) + UnitWord(c.shared));
    break;
  case msgAircraftAngleSize:
    d.lblTitle = "Enter Aircraft Orientation Angle and Size";
    SetLines(d, "Angle -" + Blanks(14) + "deg", "", "");
    d.txtInput2.width = 600;
    d.txtInput2.left = 2400;
    d.txtInput2.text = "0";
    d.txtInput2.visible = true;
    d.sliderVisible = true;
    d.sldMag = 1000;
    // Also hides the far-left button, which SingleOkButtons does not touch.
    HideAllButtons(d);
    Show(d.cmdOKMid, "OK");
    break;
  case msgRotationAngle:
    d.lblTitle = "Enter Rotation Angle";
    SetLines(d, "", Blanks(30) + "deg", "  Rotate Around:" + Blanks(30));
    d.optChoiceVisible = true;
    d.txtInput.text = "0";
    d.txtInput.visible = true;
    SingleOkButtons(d);
    break;
  case msgWritingFile:
    d.lblTitle = "Writing File";
    d.lblmessage[0] = "Writing File...";
    d.cmdOK.visible = d.cmdCancel.visible = d.cmdOKMid.visible = false;
    break;
  case msgDistance:
    d.txtInput.text = "24304";
    d.lblTitle = "Enter Distance";
    SetLines(d, "", "  Distance. =" + Blanks(17) + UnitWord(c.shared), "");
    if (iter.dblUserUnitScale == 0)
      iter.dblUserUnitScale = 1;
    PlaceBox(d.txtInput, 2850, 855, 900);
    d.txtInput.visible = true;
    SingleOkButtons(d);
    break;
  case msgStartNumber:
    d.lblTitle = "Enter Start Number";
    SetLines(d, "", "Enter Start Num:", "");
    PlaceBox(d.txtInput, 3450, 855, 900);
    if (iter.lngItStartNumber == 0)
      iter.lngItStartNumber = 1;
    d.txtInput.text = FormatWithPattern(iter.lngItStartNumber, "####0");
    d.txtInput.visible = true;
    SingleOkButtons(d);
    break;
  case msgAirportIdent:
    d.lblTitle = "Enter Airport Ident";
    SetLines(d, "", "Enter Airport Ident:", "");
    PlaceBox(d.txtInput, 3450, 855, 900);
    d.txtInput.text.clear();
    d.txtInput.visible = true;
    SingleOkButtons(d);
    break;
  // Shares the rows of code "17", with an angle in place of Delta Z.
  case msgRelativeXYRotate:
    RelativeValuesLayout(c, overlay_editor_shown, "Rotate =" + Blanks(24) + "deg");
    break;
  case msgGlideSlopeMoved:
    HideAllButtons(d);
    d.lblTitle = "Glide Slope Moved";
    SetLines(d, "Automatically adjusting the", "antenna offsets/heights. Click",
             "Cancel to skip this step.");
    Show(d.cmdOK, "OK");
    Show(d.cmdCancel, "Cancel");
    break;
  case msgNewGSType:
    HideAllButtons(d);
    // Empties the title as well, so it must run before the new title is set.
    ClearAllLabels(d);
    d.lblTitle = "Select type of new GS:";
    Show(d.cmdOKMid, "OK");
    d.frmStartOverVisible = true;
    break;
  case msgLocateLFCU:
    HideAllButtons(d);
    d.lblTitle = "Locate LFCU Executable";
    SetLines(d, "LFCU Executable Location:", "", "(None)");
    Show(d.cmdOK, "Find");
    Show(d.cmdOKMid, "Ok");
    Show(d.cmdCancel, "Cancel");
    break;
  case msgViewUserFlight:
    d.lblTitle = "View User Flight";
    SetLines(d, "Select view style for flight: ", "", "");
    d.fraRunChoicesVisible = true;
    SingleOkButtons(d);
    break;
  // No button is touched, so a fresh dialog shows none; whoever asks a question must add them, as
  // PrepareYesNo does.
  case msgPlainText:
    d.lblTitle = "Message";
    SetLines(d, "", request.text, "");
    break;
  }
}

} // namespace

// The loaded values are the member initialisers of MessageDialogState; a new field gets its
// starting value there.
MessageDialogState LoadedMessageDialog() { return MessageDialogState{}; }

void UpdateMessage(MessageDialogContext context, bool overlay_editor_shown) {
  const MessageRequest request = ReadMessageRequest(context.mailbox.lblTemp);
  // Turned off for each request, "7" included; code "19" alone turns it on again.
  context.dialog.optChoiceVisible = false;
  ApplyLayout(context, request, overlay_editor_shown);
  // After "7" the old layout is still on the dialog, so its code must stay too.
  if (request.code != msgKeepLayout)
    context.dialog.layout = request.code;
}

// Captions stay as they are; some layouts call this first and then show the buttons they want.
void HideAllButtons(MessageDialogState& dialog) {
  dialog.cmdCancel.visible = false;
  dialog.cmdFarLeftOK.visible = false;
  dialog.cmdOK.visible = false;
  dialog.cmdOKMid.visible = false;
}

void ClearAllLabels(MessageDialogState& dialog) {
  dialog.lblmessage = {"", "", ""};
  dialog.lblTitle.clear();
}

} // namespace tessaly
