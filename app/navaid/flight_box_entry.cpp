/*
 * Turns the key and focus events of a dialog's line edits into calls on the text rules. The event
 * filter looks up the box's index, and that index selects the same box in boxes_, layout_.boxes
 * and layout_.focus_order, so all three must keep one order. Text goes to the rules as a
 * Windows-1252 string and is set back into the edit. The layout is held by reference and must
 * outlive the filter.
 */
#include "navaid/flight_box_entry.h"

#include <algorithm>

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/number_helpers.h"
#include "common/shared_state.h"
#include "platform/text_1252.h"

namespace tessaly {
namespace {

constexpr int kFirstPrintable = 32;
constexpr int kDelete = 127;

std::string BoxText(const QLineEdit* box) { return platform::ToWindows1252(box->text()); }

void SetBoxText(QLineEdit* box, const std::string& text) {
  box->setText(platform::FromWindows1252(text));
}

} // namespace

FlightBoxEntry::FlightBoxEntry(const FlightDialogLayout& layout, std::vector<QLineEdit*> boxes,
                               QWidget* after_last, QObject* parent)
    : QObject(parent), layout_(layout), boxes_(std::move(boxes)), after_last_(after_last) {
  for (QLineEdit* box : boxes_) {
    box->installEventFilter(this);
    Paint(box, false);
  }
}

void FlightBoxEntry::Paint(QLineEdit* box, bool focused) {
  box->setStyleSheet(focused ? "QLineEdit { background: rgb(0, 0, 255); color: white; "
                               "font-weight: bold; }"
                             : "QLineEdit { background: rgb(66, 63, 122); color: white; "
                               "font-weight: bold; }");
}

int FlightBoxEntry::BoxIndex(const QObject* watched) const {
  const auto found = std::find(boxes_.begin(), boxes_.end(), watched);
  return found == boxes_.end() ? -1 : static_cast<int>(found - boxes_.begin());
}

// The number is rewritten first, the altitude rule then compares the rewritten texts, and the
// focus moves last because leaving the box runs FocusOut on its final text.
void FlightBoxEntry::EndEntry(int box) {
  const FlightEntryRules& rules = layout_.rules;
  QLineEdit* edit = boxes_[static_cast<std::size_t>(box)];
  const bool clamp = std::find(rules.azimuth_clamp_boxes.begin(), rules.azimuth_clamp_boxes.end(),
                               box) != rules.azimuth_clamp_boxes.end();
  SetBoxText(edit, EndOfEntryText(BoxText(edit), clamp));
  // Either box triggers the rule but just the minimum changes: lowering the threshold to 50 with a
  // minimum of 60 sets the minimum to "50.0".
  if (rules.minimum_altitude_rule &&
      (box == kMinimumAltitudeThresholdBox || box == kMinimumAltitudeBox)) {
    QLineEdit* minimum = boxes_[kMinimumAltitudeBox];
    SetBoxText(minimum, MinimumAltitudeText(BoxText(boxes_[kMinimumAltitudeThresholdBox]),
                                            BoxText(minimum)));
  }
  const int next = layout_.focus_order[static_cast<std::size_t>(box)];
  if (next < 0)
    after_last_->setFocus();
  else
    boxes_[static_cast<std::size_t>(next)]->setFocus();
}

// True means the key is used up and the line edit does not see it; false lets the edit handle it.
bool FlightBoxEntry::KeyDown(int box, int key, Qt::KeyboardModifiers modifiers,
                             const QString& text) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    EndEntry(box);
    return true;
  }
  const FlightBox& layout_box = layout_.boxes[static_cast<std::size_t>(box)];
  // Qt's codes for A to Z equal the upper-case ASCII letters, so the cast below works with or
  // without Shift. Ctrl and Alt combinations are left out so that shortcuts such as Ctrl+C still
  // reach the edit.
  if (key >= Qt::Key_A && key <= Qt::Key_Z &&
      (modifiers & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
    const char letter = static_cast<char>(key);
    if (UnitLetterActs(letter, layout_box.kind, layout_.rules)) {
      const RunSettings& run = Shared().udtRunSettings;
      QLineEdit* edit = boxes_[static_cast<std::size_t>(box)];
      SetBoxText(edit, UnitLetterText(BoxText(edit), letter, layout_box.kind, run.bytDistUnits,
                                      run.bytSpeedUnits));
      // A unit letter ends the entry as Enter does, even in an angle box, where it converts
      // nothing.
      EndEntry(box);
      return true;
    }
  }
  if (text.isEmpty())
    return false;
  const int code = text.at(0).unicode();
  // Control keys (Backspace, Tab, Esc) keep their meaning; of the characters only the
  // number ones are typed.
  if (code < kFirstPrintable || code == kDelete)
    return false;
  return !BoxAcceptsCharacter(code);
}

// Selecting the number lets the first typed character replace it.
void FlightBoxEntry::FocusIn(int box) {
  QLineEdit* edit = boxes_[static_cast<std::size_t>(box)];
  const QString trimmed = edit->text().trimmed();
  edit->setSelection(0, static_cast<int>(trimmed.size()));
  Paint(edit, true);
}

void FlightBoxEntry::FocusOut(int box) {
  QLineEdit* edit = boxes_[static_cast<std::size_t>(box)];
  // Separators are changed before the number is read, since FocusOutText parses the locale's form:
  // with a decimal point, "12,5" must already be "12.5".
  const std::string text = LocaleSeparatorText(BoxText(edit), DecimalIsPoint());
  SetBoxText(edit, FocusOutText(text, layout_.rules));
  Paint(edit, false);
}

bool FlightBoxEntry::eventFilter(QObject* watched, QEvent* event) {
  const int box = BoxIndex(watched);
  if (box < 0)
    return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    return KeyDown(box, key->key(), key->modifiers(), key->text());
  }
  if (event->type() == QEvent::FocusIn)
    FocusIn(box);
  else if (event->type() == QEvent::FocusOut)
    FocusOut(box);
  // Focus events are passed on so that the line edit still does its own focus handling.
  return QObject::eventFilter(watched, event);
}

} // namespace tessaly
