// The entry rules of the array editor's value boxes txtInData(0) to (7): the focus
// colours, the number filter of the clearance width and separation, Enter moving to the
// next box, two decimals on leaving, and the separator of the locale.
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "navaid/array_gs_adjust.h"
#include "navaid/frmLocArrayEdit.h"
#include "platform/text_1252.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

// These are indexes into txtInData. LostFocus and KeyDown test single boxes, while NumberOnlyBox
// groups the two that take the number filter and the separator change.
constexpr int kWidthBox = 3;
constexpr int kSeparationBox = 4;
constexpr int kRatioBox = 6;
constexpr int kLastBox = 7;

bool NumberOnlyBox(int index) { return index == kWidthBox || index == kSeparationBox; }

void Colour(QLineEdit* box, const QColor& background) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, background);
  palette.setColor(QPalette::Text, Qt::white);
  box->setPalette(palette);
}

} // namespace

void frmLocArrayEdit::txtInData_GotFocus(int index) {
  QLineEdit* box = txtInData[static_cast<std::size_t>(index)];
  Colour(box, QColor(0, 0, 255));
  const std::string trimmed = TrimBlanks(platform::ToWindows1252(box->text()));
  box->setSelection(0, static_cast<int>(trimmed.size()));
}

// Returns true when the character may be typed. In the two number boxes the range from ',' to '9'
// lets through the comma, minus, point, slash and digits, so either decimal separator can be
// entered and txtInData_Validate settles it later. The other boxes take free text.
bool frmLocArrayEdit::txtInData_KeyPress(int index, int key_ascii) {
  bytModified = 1;
  if (key_ascii == kKeyEnter)
    return false;
  if (NumberOnlyBox(index))
    return key_ascii == kKeyBackspace || (key_ascii >= ',' && key_ascii <= '9');
  return true;
}

void frmLocArrayEdit::txtInData_KeyDown(int index, int key_code) {
  bytModified = 1;
  if (key_code != kKeyEnter)
    return;
  if (index == kLastBox) {
    cmdOK->setFocus();
    return;
  }
  int next = index + 1;
  // A disabled box 2 is stepped over, so Enter in box 1 goes to box 3. A disabled target elsewhere
  // leaves the focus where it is.
  if (index == 1 && !txtInData[2]->isEnabled())
    next = 3;
  QLineEdit* target = txtInData[static_cast<std::size_t>(next)];
  if (target->isEnabled())
    target->setFocus();
}

void frmLocArrayEdit::txtInData_LostFocus(int index) {
  QLineEdit* box = txtInData[static_cast<std::size_t>(index)];
  Colour(box, QColor(66, 63, 122));
  const std::string text = platform::ToWindows1252(box->text());
  // Text that does not read as a number stays as typed, so descriptions survive leaving their box.
  if (const std::optional<double> value = TryReadLocaleNumber(text))
    box->setText(platform::FromWindows1252(FormatWithPattern(*value, "####0.00")));
  if (index == kRatioBox)
    box->setText(platform::FromWindows1252(
        RecallAntennaHeightRatio(platform::ToWindows1252(box->text()), shared_.udtScenario)));
}

void frmLocArrayEdit::txtInData_Validate(int index) {
  if (!NumberOnlyBox(index))
    return;
  QLineEdit* box = txtInData[static_cast<std::size_t>(index)];
  QString text = box->text();
  if (DecimalIsPoint())
    text.replace(',', '.');
  else
    text.replace('.', ',');
  box->setText(text);
}

bool frmLocArrayEdit::FilterValueBoxEvent(int index, QEvent* event) {
  switch (event->type()) {
  case QEvent::FocusIn:
    txtInData_GotFocus(index);
    return false;
  case QEvent::FocusOut:
    // Validate has to run before LostFocus, which reads the number by the locale. With a point
    // locale "1,5" first becomes "1.5" and then "1.50".
    txtInData_Validate(index);
    txtInData_LostFocus(index);
    return false;
  case QEvent::KeyPress: {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape)
      return false;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    txtInData_KeyDown(index, enter ? kKeyEnter : key->key());
    if (enter)
      return true;
    if (key->text().isEmpty())
      return false;
    const int typed = key->text().at(0).unicode();
    // Control characters other than Backspace, and Delete with code 127, skip the number filter
    // and go to the line edit, so editing keys keep working.
    if (typed != kKeyBackspace && (typed < ' ' || typed == 127))
      return false;
    // The filter reports true for a key it swallows, the opposite of KeyPress, which reports true
    // for one it accepts.
    return !txtInData_KeyPress(index, typed);
  }
  default:
    return false;
  }
}

} // namespace tessaly
