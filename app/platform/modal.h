// Showing windows modally and without waiting. Every modal show of the program goes
// through ShowModal, so that in tests a scripted responder answers the window instead of
// a user (see scripted_responder.h) and nothing blocks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class QWidget;

namespace platform {

struct FileDialogRequest;

// What the user chose in the print dialog: the page orientation, and a file that takes the
// document as PDF in place of the printer (empty for the printer).
struct PrintDialogChoice {
  bool landscape = false;
  std::string pdf_file;
};

// Whoever answers windows while no user does. Installed by the test responder.
class ModalResponder {
public:
  virtual ~ModalResponder() = default;
  // A window shown modally: answer it until it closes.
  virtual void AnswerModal(QWidget& window) = 0;
  // A window shown without waiting (a progress display).
  virtual void ShownModeless(QWidget& window) = 0;
  // The caller lets window events run between two steps of its work.
  virtual void Poll() = 0;
  // A file dialog: the chosen path, or nothing for Cancel.
  virtual std::optional<std::string> AnswerFileDialog(const FileDialogRequest& request) = 0;
  // A colour dialog opened on `initial` (&HBBGGRR): the chosen colour, or nothing for
  // Cancel. A responder that knows no colours cancels.
  virtual std::optional<std::uint32_t> AnswerColourDialog(std::uint32_t initial);
  // A font dialog opened on a font family: the chosen family, or nothing for Cancel.
  virtual std::optional<std::string> AnswerFontDialog(const std::string& initial_family);
  // The print dialog under a title, offering `pdf_file` for printing to a file: the choice,
  // or nothing for Cancel. A responder that knows no printers cancels.
  virtual std::optional<PrintDialogChoice> AnswerPrintDialog(const std::string& title,
                                                             const std::string& pdf_file);
};

// Puts a responder in place (nullptr removes it); returns the previous one.
ModalResponder* InstallModalResponder(ModalResponder* responder);
ModalResponder* CurrentModalResponder();

// Shows the window modally and returns when it has closed.
void ShowModal(QWidget& window);
// The same for a program-wide dialog that belongs to one window (the message dialog): for
// the time it is shown it belongs to the window that asks, the active one, so that it comes
// up over that window and leaves the others where they stand.
void ShowModalOverAskingWindow(QWidget& dialog);
// The window a question comes from: the active window, unless that is `dialog` itself or a
// window of its own; null when there is none.
QWidget* AskingWindow(const QWidget& dialog);
// Shows the window and returns at once; the caller keeps working and polls.
void ShowModeless(QWidget& window);
// Lets pending window events run (clicks on a progress display's Stop, key presses).
void LetEventsRun();

// The name of the layout a window shows, for responders and records: the window's
// "layoutCode" property (the message dialog's code), empty when it has none.
std::string LayoutCodeOf(const QWidget& window);

} // namespace platform
