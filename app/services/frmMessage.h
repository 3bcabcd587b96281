// frmMessage: the program-wide message and input dialog. It shows a MessageDialogState
// and hands every button, key and edit to the answer rules of message_answers.h.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QDialog>

#include "services/message_answers.h"
#include "services/message_dialog.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;

namespace platform {
struct AnswerButtons;
class DirListBox;
class DriveListBox;
} // namespace platform

namespace tessaly {

class frmMessage : public QDialog {
  Q_OBJECT

public:
  frmMessage(Mailbox& mailbox, SharedState& shared, QWidget* parent = nullptr);

  // Lays the dialog out for the request in the mailbox; never shows it. `overlay_row` is
  // the overlay editor's row that code "18" sizes the aircraft symbol on, kept until the
  // next request or the unload; without one only the magnification is shown.
  void UpdateMessage(OverlayRow* overlay_row = nullptr);
  void HideAllButtons();
  void ClearAllLabels();

  const MessageDialogState& State() const { return state_; }
  // Callers set captions, lines, buttons and the progress bar through this.
  void Edit(const std::function<void(MessageDialogState&)>& change);

  // Closes the dialog and discards every change: the next use starts from the loaded state.
  void Unload();

  // Event handlers, as a user's click calls them.
  void cmdOK_Click();
  void cmdOKMid_Click();
  void cmdCancel_Click();
  void cmdFarLeftOK_Click();

  // The service of the converter file dialog (code "27"); tests may replace the loader.
  MessageDialogServices& Services() { return services_; }

  QLabel* lblTitle;
  std::array<QLabel*, 3> lblmessage;
  QLineEdit* txtInput;
  QLineEdit* txtInput2;
  QLineEdit* txtInput3;
  QPushButton* cmdOK;
  QPushButton* cmdOKMid;
  QPushButton* cmdCancel;
  QPushButton* cmdFarLeftOK;
  QProgressBar* ProgressBar1;
  platform::DriveListBox* Drive1;
  platform::DirListBox* Dir1;
  std::array<QRadioButton*, 3> optChoice{}; // 1 and 2 used
  QGroupBox* frmStartOver;
  std::array<QRadioButton*, 4> optStartOver;
  QGroupBox* fraRunChoices;
  std::array<QRadioButton*, 4> optRunChoice{}; // 1 to 3 used
  QSlider* sldMag;
  QLabel* lblMag;
  QLabel* lblSliderLabels;
  QLabel* Label1;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Esc keeps a notice or a progress display open (there it asks the run to stop); a prompt
  // with a box to type in closes as by its close box.
  void reject() override;
  // Return presses the one button of a notice that shows no box to type in.
  void keyPressEvent(QKeyEvent* event) override;

private:
  bool ShowsTextBox() const;
  bool IsPrompt() const;
  QPushButton* OnlyButton() const; // the one button shown, or null
  MessageDialogContext Context() { return {state_, mailbox_, shared_}; }
  platform::AnswerButtons AnswerButtonsShown() const;
  void BuildControls();
  void ConnectControls();
  void Render();
  void FitLinesToText();
  void CentreOnOwner();
  void FinishEditing();
  void BoxEdited(MessageControl box, const QString& text);
  void BoxLeft(MessageControl box);
  void AfterButton(bool closes);
  QLineEdit* BoxWidget(MessageControl box) const;
  QWidget* ControlWidget(MessageControl control) const;
  MessageControl BoxOf(const QObject* widget) const;

  Mailbox& mailbox_;
  SharedState& shared_;
  MessageDialogServices services_;
  MessageDialogState state_;
  OverlayRow* overlayRow_ = nullptr;
  QFrame* panel_;
  bool rendering_ = false;
  bool unloading_ = false;
  bool leavingByEnter_ = false;
  std::vector<MessageControl> editedBoxes_; // typed in since they last lost the focus
};

} // namespace tessaly
