// The program-wide message dialog `frmMessage` as a plain state value: what each control
// shows, and the layouts that `UpdateMessage` gives it for the code in the mailbox. The
// Qt window shows this state; tests read it directly.
#pragma once

#include <array>
#include <string>

#include "common/shared_state.h"
#include "services/mailbox.h"

namespace tessaly {

struct DialogButton {
  std::string caption;
  bool visible = false;
};

// Places are in twips within the dialog's area of 4995 by 1965.
struct DialogTextBox {
  std::string text;
  bool visible = false;
  bool enabled = true;
  int left = 1950;
  int top = 855;
  int width = 1230;
};

struct DialogProgressBar {
  int minimum = 0;
  int maximum = 100;
  int value = 0;
  bool visible = false;
};

// The drive list `Drive1` and folder list `Dir1` of the folder chooser (code "8"). Every
// drive of the Windows original stands for the one file tree here: the drive is its root.
struct DialogFolderLists {
  bool visible = false;
  std::string drive;
  std::string folder;
};

struct MessageDialogState {
  bool visible = false; // shown on the screen
  std::string caption = "Message";
  std::string lblTitle = "Message";
  std::array<std::string, 3> lblmessage{"", "Please Wait", ""};
  DialogTextBox txtInput{"Text1", false, true, 1950, 855, 1230};
  DialogTextBox txtInput2{"150.0", false, true, 1950, 570, 1230};
  DialogTextBox txtInput3{"150.0", false, true, 1950, 1133, 1230};
  DialogButton cmdOK{"OK"};
  DialogButton cmdOKMid{"OK"};
  DialogButton cmdCancel{"Cancel"};
  DialogButton cmdFarLeftOK{"OK"};
  DialogProgressBar ProgressBar1;
  DialogFolderLists folderLists;
  bool optChoiceVisible = false;
  int optChoice = 1; // 1 "Scat. Cntr", 2 "Threshold"
  bool frmStartOverVisible = false;
  int optStartOver = 2; // 0 Null Reference ... 3 Other; "Capture Effect" when loaded
  bool fraRunChoicesVisible = false;
  int optRunChoice = 0; // 1 to 3 for ILS I to III; 0 none chosen
  // The size slider `sldMag` with `lblMag`, `lblSliderLabels` and `Label1` (code "18").
  bool sliderVisible = false;
  int sldMag = 0;
  std::string lblMag = "1x";
  // The code of the last layout, for the window's owner and the test responder.
  MessageCode layout = msgPlainText;
};

// What the dialog reads and writes besides its own controls.
struct MessageDialogContext {
  MessageDialogState& dialog;
  Mailbox& mailbox;
  SharedState& shared;
};

// The state of a freshly loaded dialog.
MessageDialogState LoadedMessageDialog();

// Lays the dialog out for the request in the mailbox; never shows it. `overlay_editor_shown`
// is whether the critical-area overlay editor is on the screen (codes "17" and "24").
void UpdateMessage(MessageDialogContext context, bool overlay_editor_shown);

void HideAllButtons(MessageDialogState& dialog);
void ClearAllLabels(MessageDialogState& dialog);

} // namespace tessaly
