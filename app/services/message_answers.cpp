/*
 * Turns what the user does in the message dialog into its effect. A button, a close, a box left or
 * a slider moved is judged by the dialog's texts and visible parts and by the request in lblTemp;
 * the result goes into the shared settings or back into lblTemp as the answer. An answer
 * overwrites the request, so the code has to be read before anything is written. The Press
 * functions that return a bool give false when the dialog is to stay open.
 */
#include "services/message_answers.h"

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "common/file_resolver.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "services/aircraft_outline.h"
#include "services/critical_area_link.h"
#include "services/entry_numbers.h"
#include "services/relative_values.h"

namespace tessaly {
namespace {

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// These three tests know a dialog by the start of its shown text, so the wording acts as a key:
// changing a caption or label elsewhere changes which branch a button takes.
bool IsUnitSelection(const MessageDialogState& dialog) { return StartsWith(dialog.caption, "Uni"); }
bool IsInvalidScatFile(const MessageDialogState& dialog) {
  return StartsWith(dialog.lblmessage[1], "Not a");
}
bool IsConverterLocation(const MessageDialogState& dialog) {
  return StartsWith(dialog.lblmessage[0], "LFC");
}

// A box's number: nothing for an empty box; a text that is no number fails the rule.
class NoNumber {};
std::optional<double> BoxNumber(const DialogTextBox& box) {
  const std::string text = TrimBlanks(box.text);
  if (text.empty())
    return std::nullopt;
  if (const auto value = TryReadLocaleNumber(text))
    return value;
  throw NoNumber();
}

// A typed 0 counts as not given, so a scale or a runway size never becomes 0; text that is no
// number still throws NoNumber.
double BoxNumberOr(const DialogTextBox& box, double empty_or_zero) {
  const auto value = BoxNumber(box);
  return value && *value != 0 ? *value : empty_or_zero;
}

// A relative distance of codes "17", "21" and "24"; "0" for an empty box.
std::string RelativeValueText(const DialogTextBox& box) {
  return WriteRelativeValue(BoxNumber(box));
}

void SetUnits(SharedState& shared, uint8_t distance, uint8_t speed) {
  shared.udtRunSettings.bytDistUnits = distance;
  shared.udtRunSettings.bytSpeedUnits = speed;
}

// A file that does not exist counts as a failure as well, because remove then returns false. The
// error_code form reports a file system error through the result instead of throwing.
bool DeleteInvalidScatFile(MessageDialogContext& c) {
  const std::string name = LowerCase1252(TrimBlanks(c.dialog.lblmessage[0]));
  std::error_code error;
  return std::filesystem::remove(ResolveInFolder(c.shared.strScatDir, name), error) && !error;
}

// Tries the folder of the converter already located, then that of the default one, then the
// program folder. A path that cannot be examined counts as no file and moves on to the next
// choice.
std::string ConverterInitialFolder(const SharedState& shared) {
  std::error_code error;
  if (!shared.strConverterExe.empty()) {
    const auto path = ResolveCaseInsensitive(shared.strConverterExe);
    if (std::filesystem::is_regular_file(path, error))
      return path.parent_path().string();
  }
  const std::filesystem::path fallback(kDefaultConverterExe);
  if (std::filesystem::is_regular_file(fallback, error))
    return fallback.parent_path().string();
  return shared.strAppPath;
}

void LocateConverter(MessageDialogContext& c, const MessageDialogServices& services) {
  if (!services.ChooseConverterExe)
    return;
  ConverterFileRequest request;
  request.initial_folder = ConverterInitialFolder(c.shared);
  const std::optional<std::string> chosen = services.ChooseConverterExe(request);
  if (!chosen)
    return; // cancelled: nothing changes
  // An empty choice differs from a cancel: it clears the stored path.
  if (chosen->empty()) {
    c.shared.strConverterExe.clear();
    c.dialog.lblmessage[2] = "(none)";
    return;
  }
  c.shared.strConverterExe = *chosen;
  // Only the label is shortened; the setting keeps the full path.
  c.dialog.lblmessage[2] = ShortenPathToFit(*chosen, 50);
}

// The number rules of the middle button; a failing rule leaves everything as it was.
void AnswerNumberCode(MessageDialogContext& c, double code, OverlayRow* overlay_row) {
  MessageDialogState& d = c.dialog;
  MailboxLabel& mailbox = c.mailbox.lblTemp;
  IterSettings& iter = c.shared.udtIterSettings;
  const auto is = [code](MessageCode m) { return code == static_cast<int>(m); };
  if (is(msgChangeUnitsValue)) {
    iter.dblUserUnitScale = BoxNumberOr(d.txtInput, 1);
  } else if (is(msgRunwayParams)) {
    // Both boxes are read before either value is stored, so a width that is no number throws while
    // the old length still stands.
    const double length = BoxNumberOr(d.txtInput2, 10000);
    const double width = BoxNumberOr(d.txtInput, 150);
    c.shared.udtScenario.RunwayLength = length;
    c.shared.udtScenario.RunwayWidth = static_cast<float>(width);
  } else if (is(msgRelativeXYZ) || is(msgRelativeXYRotate)) {
    if (is(msgRelativeXYRotate)) {
      // A box that holds no number leaves the request standing with the box's name and its
      // text behind it, so that Move and Rotate can say which box it could not take.
      const std::pair<const DialogTextBox*, const char*> boxes[] = {
          {&d.txtInput2, "Delta X"}, {&d.txtInput, "Delta Y"}, {&d.txtInput3, "Rotate"}};
      // Checks all three boxes before any answer is built and reports the first bad one. With
      // "abc" in Delta Y the caption becomes the code, a tab, "Delta Y", a tab and "abc".
      for (const auto& [box, name] : boxes) {
        const std::string text = TrimBlanks(box->text);
        if (!text.empty() && !TryReadLocaleNumber(text)) {
          mailbox.SetRequest(msgRelativeXYRotate, std::string("\t") + name + "\t" + text);
          return;
        }
      }
    }
    const std::string join = is(msgRelativeXYZ) ? "," : "|";
    // The boxes are out of step with their names: txtInput2 is X, txtInput is Y, and txtInput3 is
    // Z or the rotation. All three texts exist before the caption is replaced, so a box that
    // throws leaves the code standing.
    const std::string x = RelativeValueText(d.txtInput2);
    const std::string y = RelativeValueText(d.txtInput);
    const std::string z = RelativeValueText(d.txtInput3);
    mailbox.SetCaption(x + join + y + join + z);
  } else if (code >= static_cast<int>(msgScatWidth) && code <= static_cast<int>(msgZTranslation)) {
    // The branch takes a range of codes, so it depends on their numeric order; a code with a
    // branch of its own further up never gets here.
    iter.dblMsgInputValue = BoxNumber(d.txtInput).value_or(0);
  } else if ((is(msgNumCrsElements) || is(msgNumClrElements) || is(msgRotationAngle)) &&
             TrimBlanks(d.txtInput.text).empty()) {
    // An empty box is answered with an empty caption. This has to come before the count branch,
    // which dereferences BoxNumber without testing it.
    mailbox.SetCaption("");
  } else if (is(msgNumCrsElements) || is(msgNumClrElements)) {
    const auto count = RoundToInteger(*BoxNumber(d.txtInput));
    if (!count)
      throw NoNumber();
    mailbox.SetCaption(std::to_string(*count));
  } else if (is(msgRotationAngle)) {
    // An angle that is no number, or none a Single holds, leaves the request standing with
    // the box's name and text behind it, so that Rotate can say what it could not take.
    const std::string text = TrimBlanks(d.txtInput.text);
    const std::optional<double> typed = TryReadLocaleNumber(text);
    // Written as a negated comparison so that a NaN fails it too. Converting a double beyond
    // FLT_MAX to float would be undefined, hence the test before the cast.
    if (!typed || !(std::fabs(*typed) <= FLT_MAX)) {
      mailbox.SetRequest(msgRotationAngle, "\tRotation Angle\t" + text);
      return;
    }
    // Both centres answer in the locale's form; "T" marks rotation about the threshold.
    const auto angle = static_cast<float>(*typed);
    std::string answer = WriteGeneralSingle(angle);
    if (d.optChoice == 2)
      answer.insert(0, 1, 'T');
    mailbox.SetCaption(answer);
  } else if (is(msgExecuting)) {
    mailbox.SetCaption(ansStop);
  } else if (is(msgAircraftAngleSize)) {
    ApplyAircraftOutline(d, c.shared, overlay_row);
  } else if (is(msgDistance)) {
    mailbox.SetCaption(RelativeValueText(d.txtInput) + ",");
  } else if (is(msgStartNumber)) {
    const auto typed = BoxNumber(d.txtInput);
    const auto start = RoundToLong(typed.value_or(0));
    if (!start)
      throw NoNumber();
    // The first number is 1 for an empty box, for 0 and for a fraction that rounds to 0.
    iter.lngItStartNumber = *start == 0 ? 1 : *start;
  } else if (is(msgAirportIdent)) {
    mailbox.SetCaption(TrimBlanks(d.txtInput.text));
  }
}

// Searches in a fixed order, far left, OK, middle, Cancel, and gives None when all four are
// hidden.
MessageControl FirstVisibleButton(const MessageDialogState& d) {
  if (d.cmdFarLeftOK.visible)
    return MessageControl::cmdFarLeftOK;
  if (d.cmdOK.visible)
    return MessageControl::cmdOK;
  if (d.cmdOKMid.visible)
    return MessageControl::cmdOKMid;
  if (d.cmdCancel.visible)
    return MessageControl::cmdCancel;
  return MessageControl::None;
}

// Points into the dialog state itself, so the caller edits the box in place; null for a control
// that is no text box.
DialogTextBox* Box(MessageDialogState& d, MessageControl box) {
  switch (box) {
  case MessageControl::txtInput:
    return &d.txtInput;
  case MessageControl::txtInput2:
    return &d.txtInput2;
  case MessageControl::txtInput3:
    return &d.txtInput3;
  default:
    return nullptr;
  }
}

void ReplaceAll(std::string& text, char from, char to) {
  for (char& ch : text)
    if (ch == from)
      ch = to;
}

} // namespace

// Dialogs known by their texts are tested first, the mailbox code after them. False keeps the
// dialog open after a scatterer file that could not be deleted, a visit to the converter choice,
// or a unit scale that is no number.
bool PressOK(MessageDialogContext c, const MessageDialogServices& services) {
  const std::string s = TrimBlanks(c.mailbox.lblTemp.Caption());
  if (IsUnitSelection(c.dialog)) {
    SetUnits(c.shared, 0, 2); // feet and knots
  } else if (IsInvalidScatFile(c.dialog)) {
    if (!DeleteInvalidScatFile(c))
      return false;
  } else if (IsConverterLocation(c.dialog)) {
    LocateConverter(c, services);
    return false; // the user closes with "Ok" or "Cancel"
  } else if (s == CodeText(msgChangeUnitsValue)) {
    try {
      c.shared.udtIterSettings.dblUserUnitScale = BoxNumberOr(c.dialog.txtInput, 1);
    } catch (const NoNumber&) {
      return false;
    }
  } else if (s == CodeText(msgExecuting)) {
    // The stop goes through the service alone and the caption keeps its code; the middle button
    // writes ansStop instead.
    if (services.StopIlsRun)
      services.StopIlsRun();
  } else {
    c.mailbox.lblTemp.SetCaption(ansYes);
  }
  return true;
}

bool PressOKMid(MessageDialogContext c, OverlayRow* overlay_row) {
  MailboxLabel& mailbox = c.mailbox.lblTemp;
  const std::string s = TrimBlanks(mailbox.Caption());
  // The two option frames go before the caption: while one is visible it decides the answer,
  // whatever request is waiting. Each is hidden once used, or it would take the next press as
  // well.
  if (c.dialog.frmStartOverVisible) {
    mailbox.SetCaption(std::to_string(c.dialog.optStartOver));
    c.dialog.frmStartOverVisible = false;
  } else if (c.dialog.fraRunChoicesVisible) {
    // A choice outside 1 to 3 closes the dialog with the caption unchanged.
    if (c.dialog.optRunChoice >= 1 && c.dialog.optRunChoice <= 3)
      mailbox.SetCaption(std::to_string(c.dialog.optRunChoice));
    c.dialog.fraRunChoicesVisible = false;
  } else if (const auto code = TryReadLocaleNumber(s)) {
    // Only a caption that is a number as a whole gets here; a code followed by a file name falls
    // through to the plain answers below.
    try {
      AnswerNumberCode(c, *code, overlay_row);
    } catch (const NoNumber&) {
      // The dialog closes with no answer: the mailbox keeps the code.
    }
  } else if (s == msgSaveQuestion) {
    // For the save question the middle button means No; OK gives Yes and Cancel gives ansCancel.
    mailbox.SetCaption(ansNo);
  } else {
    mailbox.SetCaption(ansYes);
  }
  return true;
}

// Cancel is a real choice in some dialogs: it selects metric units, or resets the scatterer
// folder, without writing an answer to the mailbox.
bool PressCancel(MessageDialogContext c) {
  if (c.mailbox.lblTemp.Caption() == msgSaveQuestion) {
    c.mailbox.lblTemp.SetCaption(ansCancel);
  } else if (IsUnitSelection(c.dialog)) {
    SetUnits(c.shared, 1, 1); // metres and metres per second
  } else if (IsConverterLocation(c.dialog)) {
    // the caller keeps or drops the located path
  } else if (c.dialog.folderLists.visible) {
    // Falls back to "para" under the program folder, not to the folder that was set before.
    c.shared.strScatDir = (std::filesystem::path(c.shared.strAppPath) / "para").string();
  } else {
    c.mailbox.lblTemp.SetCaption(ansNo);
  }
  return true;
}

// The folder lists are hidden once their folder is taken, because a visible list would make a
// later PressCancel reset strScatDir.
bool PressFarLeftOK(MessageDialogContext c) {
  c.shared.strScatDir = TrimBlanks(c.dialog.folderLists.folder);
  c.dialog.folderLists.visible = false;
  c.dialog.cmdFarLeftOK.visible = false;
  return true;
}

// Closing the window never gives Yes: the save question is cancelled, a run whose middle button is
// showing is stopped, and the rest get No. Unlike PressCancel, it leaves units and folders alone.
void CloseWithoutButton(MessageDialogContext c) {
  MailboxLabel& mailbox = c.mailbox.lblTemp;
  if (mailbox.Caption() == msgSaveQuestion)
    mailbox.SetCaption(ansCancel);
  else if (c.dialog.layout == msgExecuting && c.dialog.cmdOKMid.visible)
    mailbox.SetCaption(ansStop);
  else
    mailbox.SetCaption(ansNo);
}

// Sets only a state bit and leaves the caption alone; ProgressStopRequested finds the bit there
// when it is next asked.
void PressEscape(SharedState& shared) { shared.lngStateBits |= kStateStopRequested; }

void LeaveBox(MessageDialogContext c, MessageControl box, OverlayRow* overlay_row) {
  DialogTextBox* text_box = Box(c.dialog, box);
  if (text_box == nullptr)
    return;
  // Either decimal sign may be typed: "2.5" becomes "2,5" where the locale uses a comma, so the
  // text reads as a number later.
  if (DecimalIsPoint())
    ReplaceAll(text_box->text, ',', '.');
  else
    ReplaceAll(text_box->text, '.', ',');
  if (box == MessageControl::txtInput2 &&
      TrimBlanks(c.mailbox.lblTemp.Caption()) == CodeText(msgAircraftAngleSize)) {
    // The outline is applied before the plotter calls, so that they work with the new size.
    ApplyAircraftOutline(c.dialog, c.shared, overlay_row);
    PlotterGetValues();
    PlotterShowCRTFile();
  }
}

// Enter runs through txtInput2, txtInput and txtInput3, then to the first visible button. From
// txtInput2 a hidden txtInput leads straight to the button, even if txtInput3 is showing. A
// control that is no text box keeps the focus.
MessageControl FocusAfterEnter(const MessageDialogState& d, MessageControl box) {
  switch (box) {
  case MessageControl::txtInput:
    return d.txtInput3.visible ? MessageControl::txtInput3 : FirstVisibleButton(d);
  case MessageControl::txtInput2:
    return d.txtInput.visible ? MessageControl::txtInput : FirstVisibleButton(d);
  case MessageControl::txtInput3:
    return FirstVisibleButton(d);
  default:
    return box;
  }
}

void MoveSlider(MessageDialogContext c, int value, OverlayRow* overlay_row) {
  // Stored first, because ApplyAircraftOutline takes the slider's value from the dialog state it
  // is handed.
  c.dialog.sldMag = value;
  ApplyAircraftOutline(c.dialog, c.shared, overlay_row);
  PlotterShowCRTFile();
}

// An empty caption counts as yes, and text that is neither an answer nor a number as 0. A number
// is passed on if it fits the byte: "2" gives 2, while "300" and "-1" give 0.
uint8_t YesNoAnswer(std::string_view caption) {
  const std::string answer = UpperCase1252(caption);
  if (answer.empty() || answer == ansYes)
    return 1;
  if (answer == ansNo)
    return 0;
  const auto value = TryReadLocaleNumber(answer);
  if (!value)
    return 0;
  const auto whole = RoundToInteger(*value);
  return whole && *whole >= 0 && *whole <= 255 ? static_cast<uint8_t>(*whole) : 0;
}

// A stop arrives by two routes, ansStop in the caption or the Escape bit. The bit survives a later
// write to the caption; ansStop does not.
bool ProgressStopRequested(const Mailbox& mailbox, const SharedState& shared) {
  return mailbox.lblTemp.Caption() == ansStop || (shared.lngStateBits & kStateStopRequested) != 0;
}

void PrepareYesNo(MessageDialogState& dialog, uint8_t style, std::string_view text,
                  std::string_view line2, std::string_view line0) {
  HideAllButtons(dialog);
  if (style == 1) {
    dialog.cmdOK = {"Yes", true};
    dialog.cmdCancel = {"No", true};
    dialog.lblmessage[1] = text;
  } else if (style == 2) {
    dialog.cmdOK = {"OK", true};
    dialog.lblmessage[1] = text;
  }
  dialog.lblmessage[2] = line2;
  dialog.lblmessage[0] = line0;
}

} // namespace tessaly
