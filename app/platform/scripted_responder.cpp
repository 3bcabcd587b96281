/*
 * Plays the user from a queue of answers. AnswerModal shows a window, records a snapshot and lets
 * ApplyNext consume answers until the window is gone; Poll does the same step by step for windows
 * handed to ShownModeless. File, colour, font and print requests build no window: they pass a
 * hand-filled ShownWindow to AnswerChooser. Only the front answer is considered, so the script
 * must follow the order in which the windows ask, and an answer that does not fit stays in the
 * queue.
 */
#include "platform/scripted_responder.h"

#include <exception>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QMouseEvent>

#include "platform/file_dialog.h"
#include "platform/text_1252.h"

namespace platform {
namespace {

std::string Name(const QObject& object) { return object.objectName().toStdString(); }

// A widget of another kind gives nullopt and stays out of the record, while an empty label or box
// is recorded as empty text.
std::optional<QString> VisibleText(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget))
    return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
    return button->text();
  if (const auto* box = qobject_cast<const QLineEdit*>(&widget))
    return box->text();
  if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
    return combo->currentText();
  return std::nullopt;
}

// A click as the mouse gives it, for controls that are no buttons (menu labels).
void ClickWidget(QWidget& widget) {
  const QPointF centre(widget.width() / 2.0, widget.height() / 2.0);
  const QPointF global = widget.mapToGlobal(centre);
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &press);
  // The left button is named as the cause but no longer counted among the buttons held down, as in
  // a real release.
  QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &release);
}

// The key goes where a user's key goes: to the control with the focus, else the window.
void PressKeyOn(QWidget& window, int key) {
  QWidget* target = window.focusWidget() != nullptr ? window.focusWidget() : &window;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &release);
}

} // namespace

ShownWindow SnapshotWindow(const QWidget& window) {
  ShownWindow shown;
  shown.window = Name(window);
  shown.layout = LayoutCodeOf(window);
  shown.caption = ToWindows1252(window.windowTitle());
  // The search goes through all levels of children. Visibility is asked relative to the window, so
  // a control counts even while the window itself is not on screen. Of two visible controls with
  // the same name, the later one found wins.
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    if (child->objectName().isEmpty() || !child->isVisibleTo(&window))
      continue;
    if (const auto text = VisibleText(*child))
      shown.texts[Name(*child)] = ToWindows1252(*text);
  }
  return shown;
}

// The responder in place before is kept and put back by the destructor, so nested responders must
// end in reverse order of their creation.
ScriptedResponder::ScriptedResponder() : previous_(InstallModalResponder(this)) {}

ScriptedResponder::~ScriptedResponder() { InstallModalResponder(previous_); }

ScriptedResponder& ScriptedResponder::Then(ScriptedAnswer answer) {
  script_.push_back(std::move(answer));
  return *this;
}

bool ScriptedResponder::Fits(const ScriptedAnswer& answer, const QWidget& window) const {
  return answer.window == Name(window) &&
         (answer.layout.empty() || answer.layout == LayoutCodeOf(window));
}

// True means that an answer was consumed, even if one of its controls could not be used; that
// shows up only in the problems. On false the script is unchanged.
bool ScriptedResponder::ApplyNext(QWidget& window, std::size_t record) {
  if (script_.empty() || !Fits(script_.front(), window)) {
    Problem("no answer for " + Name(window) + " showing layout '" + LayoutCodeOf(window) + "'" +
            (script_.empty() ? "" : ", next answer is for " + script_.front().window));
    return false;
  }
  // The answer is copied and removed before anything is pressed: the press may open another modal
  // window, which comes back here and must find the next answer at the front.
  const ScriptedAnswer answer = script_.front();
  script_.pop_front();
  for (const auto& [control_name, value] : answer.inputs) {
    auto* control = window.findChild<QWidget*>(QString::fromStdString(control_name));
    // The user property is the one Qt marks as a widget's main value, such as the text of a line
    // edit, so one write serves different controls. The string is converted to the property's
    // type.
    const QMetaProperty property =
        control != nullptr ? control->metaObject()->userProperty() : QMetaProperty();
    if (!property.isValid() || !control->isVisibleTo(&window) || !control->isEnabled()) {
      Problem("cannot enter a value into " + control_name + " of " + Name(window));
      continue;
    }
    // The focus stays on the last control filled, which is where a key from the same answer then
    // goes.
    control->setFocus();
    property.write(control, FromWindows1252(value));
  }
  if (answer.key != 0) {
    // Recorded before the press and through the index: windows opened by the press append to
    // shown_ and may move its elements.
    shown_[record].pressed.push_back("key " + QKeySequence(answer.key).toString().toStdString());
    PressKeyOn(window, answer.key);
    return true;
  }
  shown_[record].pressed.push_back(answer.button);
  if (answer.button.empty()) {
    window.close();
    return true;
  }
  auto* control = window.findChild<QWidget*>(QString::fromStdString(answer.button));
  if (control == nullptr || !control->isVisibleTo(&window) || !control->isEnabled()) {
    Problem("cannot press " + answer.button + " of " + Name(window));
    // Closing keeps the window from taking further answers that are meant for later windows.
    window.close();
    return true;
  }
  // click() does not move the focus by itself; moving it first lets the control filled last see
  // that it was left.
  control->setFocus();
  if (auto* button = qobject_cast<QAbstractButton*>(control))
    button->click();
  else
    ClickWidget(*control);
  return true;
}

void ScriptedResponder::AnswerModal(QWidget& window) {
  // An answer may delete the window, so the loop tests the guard before each use.
  QPointer<QWidget> guard(&window);
  window.show();
  QCoreApplication::processEvents();
  // The index of this window's own entry; nested windows add theirs behind it, and all answers to
  // this window are noted under it.
  const std::size_t record = shown_.size();
  shown_.push_back(SnapshotWindow(window));
  // A window may stay open after a button (a file search, a failed entry): answer again.
  while (guard && guard->isVisible()) {
    // Without a fitting answer the window is closed, so a gap in the script does not leave the
    // test waiting for a user.
    if (!ApplyNext(*guard, record)) {
      guard->close();
      break;
    }
    QCoreApplication::processEvents();
  }
}

void ScriptedResponder::ShownModeless(QWidget& window) {
  modeless_.push_back({QPointer<QWidget>(&window), shown_.size(), 0});
  shown_.push_back(SnapshotWindow(window));
}

void ScriptedResponder::Poll() {
  for (Watched& watched : modeless_) {
    if (!watched.window || !watched.window->isVisible())
      continue;
    // Counts each poll at which the window is visible, whichever answer is at the front. With
    // at_poll 3 the first two polls pass and the third acts; with 0 the first one does.
    ++watched.polls;
    if (!script_.empty() && Fits(script_.front(), *watched.window) &&
        watched.polls >= script_.front().at_poll)
      ApplyNext(*watched.window, watched.record);
  }
  QCoreApplication::processEvents();
}

std::optional<std::string> ScriptedResponder::AnswerFileDialog(const FileDialogRequest& request) {
  ShownWindow shown;
  shown.window = "FileDialog";
  shown.caption = request.title;
  shown.texts = {{"FileName", request.file_name},
                 {"Folder", request.initial_folder},
                 {"Filter", request.filter}};
  return AnswerChooser(shown, "FileName", "", "the file dialog '" + request.title + "'");
}

std::optional<std::string> ScriptedResponder::AnswerChooser(const ShownWindow& shown,
                                                            const std::string& input,
                                                            const std::string& unanswered,
                                                            const std::string& description) {
  shown_.push_back(shown);
  // Only the window name is compared here, not the layout. On a mismatch the answer stays for a
  // later window.
  if (script_.empty() || script_.front().window != shown.window) {
    Problem("no answer for " + description);
    return std::nullopt;
  }
  const ScriptedAnswer answer = script_.front();
  script_.pop_front();
  shown_.back().pressed.push_back(answer.button);
  // Any button other than "Cancel" accepts. If the named input is missing, the caller's
  // `unanswered` value is returned, which differs from the nullopt of a cancel.
  if (answer.button == "Cancel")
    return std::nullopt;
  for (const auto& [name, value] : answer.inputs)
    if (name == input)
      return value;
  return unanswered;
}

std::optional<std::uint32_t> ScriptedResponder::AnswerColourDialog(std::uint32_t initial) {
  ShownWindow shown;
  shown.window = "ColorDialog";
  shown.texts = {{"Color", std::to_string(initial)}};
  const std::optional<std::string> chosen =
      AnswerChooser(shown, "Color", std::to_string(initial), "the colour dialog");
  if (!chosen)
    return std::nullopt;
  // Setting bit 0x20 turns 'H' into 'h', so both spellings match. "&H80FF80" loses its first two
  // characters and is read in base 16; "255" is read as decimal.
  const bool hex = chosen->size() > 2 && (*chosen)[0] == '&' && ((*chosen)[1] | 0x20) == 'h';
  try {
    return static_cast<std::uint32_t>(
        std::stoul(hex ? chosen->substr(2) : *chosen, nullptr, hex ? 16 : 10));
  } catch (const std::exception&) {
    // stoul throws when no number starts the text or it is too large; the test then sees a
    // recorded problem and a cancelled dialog.
    Problem("the colour '" + *chosen + "' is no number");
    return std::nullopt;
  }
}

std::optional<std::string> ScriptedResponder::AnswerFontDialog(const std::string& initial_family) {
  ShownWindow shown;
  shown.window = "FontDialog";
  shown.texts = {{"FontName", initial_family}};
  return AnswerChooser(shown, "FontName", initial_family, "the font dialog");
}

std::optional<PrintDialogChoice> ScriptedResponder::AnswerPrintDialog(const std::string& title,
                                                                      const std::string& pdf_file) {
  ShownWindow shown;
  shown.window = "PrintDialog";
  shown.caption = title;
  shown.texts = {{"FileName", pdf_file}};
  PrintDialogChoice choice;
  // The orientation must be read before AnswerChooser, which removes the answer from the script.
  // Any value but "Landscape" means portrait; without the input the default of PrintDialogChoice
  // stands.
  if (!script_.empty() && script_.front().window == shown.window)
    for (const auto& [name, value] : script_.front().inputs)
      if (name == "Orientation")
        choice.landscape = value == "Landscape";
  const std::optional<std::string> file =
      AnswerChooser(shown, "FileName", "", "the print dialog '" + title + "'");
  if (!file)
    return std::nullopt;
  choice.pdf_file = *file;
  return choice;
}

} // namespace platform
