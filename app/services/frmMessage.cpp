/*
 * Keeps one message dialog in step with a MessageDialogState. User events change that state or
 * pass it, with the mailbox and the shared values, to the free answer functions; Render then
 * brings the widgets back in line. While rendering_ is set the edit handlers ignore changes, so
 * the dialog's own updates are not taken for the user's. A button first finishes the edited boxes,
 * then runs its rule, and the rule's result decides between unloading and staying open. Unloading
 * restores the loaded state, so an answer has to be read from the mailbox or the shared values.
 */
#include "services/frmMessage.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>

#include "platform/answer_keys.h"
#include "platform/file_dialog.h"
#include "platform/folder_lists.h"
#include "platform/library_loader.h"
#include "platform/text_1252.h"
#include "services/critical_area_link.h"

namespace tessaly {

frmMessage::frmMessage(Mailbox& mailbox, SharedState& shared, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      mailbox_(mailbox), shared_(shared) {
  setObjectName("frmMessage");
  setStyleSheet("QDialog { background-color: black; }");
  services_.StopIlsRun = [] { platform::StopIlsRun(); };
  services_.ChooseConverterExe = [this](const ConverterFileRequest& request) {
    platform::FileDialogRequest ask;
    ask.title = "Locate LFCU Executable";
    ask.initial_folder = request.initial_folder;
    ask.file_name = request.file_name;
    ask.filter = request.filter;
    ask.must_exist = true;
    return platform::AskFileName(this, ask);
  };
  // The widgets have to exist before they are connected, and both before the first Render.
  BuildControls();
  ConnectControls();
  // Passed as a function because the buttons shown change with each request and each Edit.
  platform::InstallAnswerKeys(*this, [this] { return AnswerButtonsShown(); });
  Render();
}

// Return gives the first answer shown: the middle OK that closes a dialog, else the
// left-hand OK or Yes; Escape gives Cancel, or the only answer of a notice. A box to type in
// has no answer for Escape here: Escape closes it unanswered (eventFilter).
platform::AnswerButtons frmMessage::AnswerButtonsShown() const {
  // The list order is the priority for Return. isVisibleTo tells what would show once the dialog
  // is open, so the answer also holds before it is shown.
  std::vector<QPushButton*> shown;
  for (QPushButton* button : {cmdOKMid, cmdOK, cmdFarLeftOK, cmdCancel})
    if (button->isVisibleTo(this))
      shown.push_back(button);
  platform::AnswerButtons buttons;
  if (shown.empty())
    return buttons;
  buttons.default_button = shown.front();
  if (cmdCancel->isVisibleTo(this))
    buttons.cancel_button = cmdCancel;
  else if (shown.size() == 1 && !IsPrompt())
    buttons.cancel_button = shown.front();
  return buttons;
}

void frmMessage::ConnectControls() {
  connect(cmdOK, &QPushButton::clicked, this, &frmMessage::cmdOK_Click);
  connect(cmdOKMid, &QPushButton::clicked, this, &frmMessage::cmdOKMid_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmMessage::cmdCancel_Click);
  connect(cmdFarLeftOK, &QPushButton::clicked, this, &frmMessage::cmdFarLeftOK_Click);
  const std::pair<QLineEdit*, MessageControl> boxes[] = {{txtInput, MessageControl::txtInput},
                                                         {txtInput2, MessageControl::txtInput2},
                                                         {txtInput3, MessageControl::txtInput3}};
  // The init capture copies the control, since a lambda could not capture a structured binding
  // directly before C++20.
  for (const auto& [box, control] : boxes) {
    connect(box, &QLineEdit::textChanged, this,
            [this, control = control](const QString& text) { BoxEdited(control, text); });
  }
  // Index 0 of optChoice is never created and stays null, so the loop starts at 1.
  for (int i = 1; i <= 2; ++i)
    connect(optChoice[i], &QRadioButton::toggled, this, [this, i](bool on) {
      // Choosing one option also toggles the former one off; only the one switched on may write
      // the state.
      if (on && !rendering_)
        state_.optChoice = i;
    });
  for (int i = 0; i < 4; ++i)
    connect(optStartOver[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on && !rendering_)
        state_.optStartOver = i;
    });
  for (int i = 1; i <= 3; ++i)
    connect(optRunChoice[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on && !rendering_)
        state_.optRunChoice = i;
    });
  connect(sldMag, &QSlider::valueChanged, this, [this](int value) {
    if (rendering_)
      return;
    // MoveSlider works on the state and the asking row, so Render is needed to show what it
    // changed, such as the magnification text.
    MoveSlider(Context(), value, overlayRow_);
    Render();
  });
  // The drive is not stored here: the folder enters the state only through Dir1's PathChanged
  // below.
  connect(Drive1, &platform::DriveListBox::DriveChanged, this, [this](const QString& drive) {
    if (!rendering_)
      Dir1->SetPath(drive);
  });
  connect(Dir1, &platform::DirListBox::PathChanged, this, [this](const QString& path) {
    if (!rendering_)
      state_.folderLists.folder = platform::ToWindows1252(path);
  });
}

void frmMessage::UpdateMessage(OverlayRow* overlay_row) {
  // Taken over even when null, which lets go of the former request's row. The pointer is not
  // owned, so the row has to outlive its use here.
  overlayRow_ = overlay_row;
  state_.visible = isVisible();
  // Only a hidden dialog is placed; one already open stays where the user moved it.
  if (!isVisible())
    CentreOnOwner();
  // The qualifier is needed: inside the class the plain name finds the member and not the free
  // function.
  tessaly::UpdateMessage(Context(), OverlayEditorShown());
  Render();
}

void frmMessage::HideAllButtons() {
  tessaly::HideAllButtons(state_);
  Render();
}

void frmMessage::ClearAllLabels() {
  tessaly::ClearAllLabels(state_);
  Render();
}

void frmMessage::Edit(const std::function<void(MessageDialogState&)>& change) {
  change(state_);
  Render();
}

// Everything is reset before the dialog is hidden, so an event raised by hiding finds the loaded
// state, no overlay row and no box waiting to be finished. The flag makes closeEvent return at
// once if done() leads there; otherwise a button's answer could be replaced by that of the close
// box.
void frmMessage::Unload() {
  state_ = LoadedMessageDialog();
  overlayRow_ = nullptr;
  editedBoxes_.clear();
  if (isVisible()) {
    unloading_ = true;
    done(QDialog::Rejected);
    unloading_ = false;
  }
  Render();
}

void frmMessage::CentreOnOwner() {
  // The parent comes first, then the active window, then the primary screen; with none of them the
  // rectangle stays null and the dialog is not moved. An owner at left 100 and 800 wide puts a 300
  // wide dialog at 100 + (800 - 300) / 2 = 350.
  const QWidget* owner = parentWidget() != nullptr ? parentWidget() : QApplication::activeWindow();
  QRect area;
  if (owner != nullptr && owner != this)
    area = owner->frameGeometry();
  else if (const QScreen* screen = QGuiApplication::primaryScreen())
    area = screen->availableGeometry();
  if (!area.isNull())
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

void frmMessage::cmdOK_Click() {
  // A click from code or a key press need not move the focus, so the rules for leaving a box are
  // run here before PressOK reads the state.
  FinishEditing();
  AfterButton(PressOK(Context(), services_));
}

void frmMessage::cmdOKMid_Click() {
  FinishEditing();
  AfterButton(PressOKMid(Context(), overlayRow_));
}

void frmMessage::cmdCancel_Click() {
  FinishEditing();
  AfterButton(PressCancel(Context()));
}

void frmMessage::cmdFarLeftOK_Click() {
  FinishEditing();
  AfterButton(PressFarLeftOK(Context()));
}

// A rule may keep the dialog open, as the button that picks the converter file does; the state it
// changed is then drawn again.
void frmMessage::AfterButton(bool closes) {
  if (closes)
    Unload();
  else
    Render();
}

// The boxes typed in lose the focus before a button acts on their text.
void frmMessage::FinishEditing() {
  // BoxLeft erases from editedBoxes_, which would invalidate the iterators of a loop over the
  // member itself, so the loop runs over a copy.
  const std::vector<MessageControl> edited = editedBoxes_;
  for (const MessageControl box : edited)
    BoxLeft(box);
}

void frmMessage::BoxEdited(MessageControl box, const QString& text) {
  if (rendering_)
    return;
  const std::string bytes = platform::ToWindows1252(text);
  switch (box) {
  case MessageControl::txtInput:
    state_.txtInput.text = bytes;
    break;
  case MessageControl::txtInput2:
    state_.txtInput2.text = bytes;
    break;
  case MessageControl::txtInput3:
    state_.txtInput3.text = bytes;
    break;
  default:
    return;
  }
  // Each box is listed once, in the order of first editing, however many keys were typed in it.
  if (std::find(editedBoxes_.begin(), editedBoxes_.end(), box) == editedBoxes_.end())
    editedBoxes_.push_back(box);
}

void frmMessage::BoxLeft(MessageControl box) {
  // Taken off the list first, so a button pressed later does not run the leaving rule again for
  // the same edit.
  editedBoxes_.erase(std::remove(editedBoxes_.begin(), editedBoxes_.end(), box),
                     editedBoxes_.end());
  LeaveBox(Context(), box, overlayRow_);
  Render();
}

QLineEdit* frmMessage::BoxWidget(MessageControl box) const {
  switch (box) {
  case MessageControl::txtInput:
    return txtInput;
  case MessageControl::txtInput2:
    return txtInput2;
  case MessageControl::txtInput3:
    return txtInput3;
  default:
    return nullptr;
  }
}

// Text boxes fall through to BoxWidget; a control that is neither gives null, which the Enter
// handling takes as no place to move to.
QWidget* frmMessage::ControlWidget(MessageControl control) const {
  switch (control) {
  case MessageControl::cmdFarLeftOK:
    return cmdFarLeftOK;
  case MessageControl::cmdOK:
    return cmdOK;
  case MessageControl::cmdOKMid:
    return cmdOKMid;
  case MessageControl::cmdCancel:
    return cmdCancel;
  default:
    return BoxWidget(control);
  }
}

MessageControl frmMessage::BoxOf(const QObject* widget) const {
  if (widget == txtInput)
    return MessageControl::txtInput;
  if (widget == txtInput2)
    return MessageControl::txtInput2;
  if (widget == txtInput3)
    return MessageControl::txtInput3;
  return MessageControl::None;
}

// Sees keys and focus changes before the watched widgets do. Escape works from any of them, while
// Enter and the focus rules apply to the three text boxes alone. Returning true keeps a handled
// key from the widget and from QDialog.
bool frmMessage::eventFilter(QObject* watched, QEvent* event) {
  const MessageControl box = BoxOf(watched);
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
      if (IsPrompt())
        close(); // as the close box: the question is not answered
      else
        PressEscape(shared_);
      return true;
    }
    if (box != MessageControl::None &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      // Enter never reaches the text: it moves the focus on, and the box is left. Moved on to
      // the one button there is, it presses it: the entry is complete.
      leavingByEnter_ = true;
      // The box is left here once; leavingByEnter_ stops the FocusOut that setFocus raises from
      // running the same rule a second time.
      BoxLeft(box);
      QWidget* next = ControlWidget(FocusAfterEnter(state_, box));
      if (next != nullptr)
        next->setFocus(Qt::TabFocusReason);
      leavingByEnter_ = false;
      // Clicked only after the flag is cleared, because the click may unload the dialog.
      if (QPushButton* only = OnlyButton(); only != nullptr && next == only)
        only->click();
      return true;
    }
  } else if (box != MessageControl::None && event->type() == QEvent::FocusIn) {
    // Delayed until the current event is done: a mouse press that brings the focus would otherwise
    // place the cursor afterwards and drop the selection.
    QTimer::singleShot(0, BoxWidget(box), &QLineEdit::selectAll);
  } else if (box != MessageControl::None && event->type() == QEvent::FocusOut && !rendering_ &&
             !leavingByEnter_ && BoxWidget(box)->isVisible()) {
    // Switching to another window is no leaving of the box.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      BoxLeft(box);
  }
  return QDialog::eventFilter(watched, event);
}

void frmMessage::closeEvent(QCloseEvent* event) {
  event->accept();
  if (unloading_)
    return;
  // The window's close box: the buttons unload without it.
  CloseWithoutButton(Context());
  // Comes after CloseWithoutButton, which still needs the state of the question being closed.
  Unload();
}

void frmMessage::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  state_.visible = true;
  // In the runway layout txtInput2 is the box to fill in first, so it takes the focus from the
  // default choice.
  if (state_.layout == msgRunwayParams && txtInput2->isVisible() && txtInput2->isEnabled())
    txtInput2->setFocus();
}

// QDialog's own Escape handling ends here. Unload calls done() directly, so ignoring the call for
// a notice cannot keep the dialog from unloading.
void frmMessage::reject() {
  if (IsPrompt())
    close();
}

bool frmMessage::ShowsTextBox() const {
  return txtInput->isVisible() || txtInput2->isVisible() || txtInput3->isVisible();
}

// A visible progress bar outweighs a text box: such a display must not close on Escape.
bool frmMessage::IsPrompt() const { return ShowsTextBox() && !ProgressBar1->isVisible(); }

// Gives null for no button as well as for two or more, and also while the dialog is hidden, since
// isVisible is then false.
QPushButton* frmMessage::OnlyButton() const {
  QPushButton* only = nullptr;
  int shown = 0;
  for (QPushButton* button : {cmdOK, cmdOKMid, cmdCancel, cmdFarLeftOK})
    if (button->isVisible()) {
      only = button;
      ++shown;
    }
  return shown == 1 ? only : nullptr;
}

void frmMessage::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (QPushButton* only = OnlyButton(); !ShowsTextBox() && only != nullptr) {
      only->click();
      return;
    }
  }
  // With a text box or several buttons, Return is left to QDialog and its default button.
  QDialog::keyPressEvent(event);
}

} // namespace tessaly
