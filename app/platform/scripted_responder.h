// The test seam of modal windows: while a ScriptedResponder lives, every modal show, file
// dialog and progress display is answered from its script instead of by a user, and what
// each window showed is recorded. Windows and their controls are found by object name
// ("frmMessage", "txtInput", "cmdOKMid", "lblmessage(1)").
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "platform/modal.h"

namespace platform {

struct ScriptedAnswer {
  std::string window; // object name of the window; "FileDialog" for a file dialog
  std::string layout; // the layout code the window must show; empty accepts any
  // Values put into controls before the button: a box's text, "1" or "0" for an option
  // or check box, a slider's value, a folder list's path. A file dialog takes "FileName".
  std::vector<std::pair<std::string, std::string>> inputs;
  std::string button; // the control to press; empty closes the window by its close box
  int at_poll = 0;    // a window shown without waiting: act at this poll after the show
  // A key (Qt::Key) pressed on the control that holds the focus, in place of a button: what
  // a user's Return or Escape does to the window. The button is then not pressed.
  int key = 0;
};

// What one show put on the screen.
struct ShownWindow {
  std::string window;
  std::string layout;
  std::string caption;
  std::map<std::string, std::string> texts; // visible labels, buttons and boxes by name
  std::vector<std::string> pressed;         // buttons pressed, "" for the close box
};

class ScriptedResponder : public ModalResponder {
public:
  ScriptedResponder();
  ~ScriptedResponder() override;
  ScriptedResponder(const ScriptedResponder&) = delete;
  ScriptedResponder& operator=(const ScriptedResponder&) = delete;

  ScriptedResponder& Then(ScriptedAnswer answer);

  const std::vector<ShownWindow>& Shown() const { return shown_; }
  // Shows that found no fitting answer, and controls that could not be used.
  const std::vector<std::string>& Problems() const { return problems_; }
  std::size_t Pending() const { return script_.size(); }

  void AnswerModal(QWidget& window) override;
  void ShownModeless(QWidget& window) override;
  void Poll() override;
  std::optional<std::string> AnswerFileDialog(const FileDialogRequest& request) override;
  // "ColorDialog": the input "Color" as "&HBBGGRR" or a decimal number.
  std::optional<std::uint32_t> AnswerColourDialog(std::uint32_t initial) override;
  // "FontDialog": the input "FontName".
  std::optional<std::string> AnswerFontDialog(const std::string& initial_family) override;
  // "PrintDialog": the inputs "Orientation" ("Landscape" or "Portrait") and "FileName" (the
  // PDF file); the record's "FileName" is the PDF file the dialog offers.
  std::optional<PrintDialogChoice> AnswerPrintDialog(const std::string& title,
                                                     const std::string& pdf_file) override;

private:
  // Records a dialog answered without a window and takes its answer: the input `input`,
  // `unanswered` when the answer gives none, nothing for Cancel or a missing answer.
  std::optional<std::string> AnswerChooser(const ShownWindow& shown, const std::string& input,
                                           const std::string& unanswered,
                                           const std::string& description);
  struct Watched {
    QPointer<QWidget> window;
    std::size_t record;
    int polls = 0;
  };

  bool Fits(const ScriptedAnswer& answer, const QWidget& window) const;
  // Applies the front answer to the window; false when the script has none that fits.
  bool ApplyNext(QWidget& window, std::size_t record);
  void Problem(const std::string& text) { problems_.push_back(text); }

  ModalResponder* previous_;
  std::deque<ScriptedAnswer> script_;
  std::vector<ShownWindow> shown_;
  std::vector<std::string> problems_;
  std::vector<Watched> modeless_;
};

// The record of a window as it stands.
ShownWindow SnapshotWindow(const QWidget& window);

} // namespace platform
