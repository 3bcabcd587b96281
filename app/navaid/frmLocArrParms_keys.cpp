// The localizer placement dialog's keys and focus: Enter and the unit letters move through
// the boxes, any other key steps a choice box, and a box shows blue while it has the focus
// and is tidied when it loses it.
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "navaid/frmLocArrParms.h"
#include "navaid/grid_cell_editing.h"
#include "navaid/loc_placement.h"
#include "platform/text_1252.h"
#include "platform/virtual_key.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr int kKeyCodeTab = 9;
constexpr int kKeyCodeEnter = 13;
constexpr int kKeyCodeShift = 16;
constexpr int kKeyCodeControl = 17;
constexpr int kKeyCodeAlt = 18;
constexpr int kKeyCodeEscape = 27;
constexpr int kKeyCodeF = 70;
constexpr int kKeyCodeM = 77;
constexpr int kKeyCodeN = 78;
constexpr int kKeyCodeF3 = 114;

bool IsUnitLetterOrEnter(int key_code) {
  return key_code == kKeyCodeEnter || key_code == kKeyCodeF || key_code == kKeyCodeM ||
         key_code == kKeyCodeN;
}

} // namespace

void frmLocArrParms::Form_KeyDown(int key_code) {
  if (key_code == kKeyCodeEscape)
    reject();
}

bool frmLocArrParms::txtInData_KeyDown(int index, int key_code) {
  if (IsUnitLetterOrEnter(key_code)) {
    if (!IsLocChoiceBox(index) && key_code != kKeyCodeEnter) {
      // The key has not reached the line edit yet, so its letter is added by hand for
      // ConvertLengthText to find the unit. With feet as the distance unit, 100 and M leave 328.08
      // in the box.
      std::string text = BoxText(index) + static_cast<char>(key_code);
      ConvertLengthText(text, Shared().udtRunSettings.bytDistUnits);
      SetBoxText(index, text);
    }
    MoveFocusFrom(index);
    return true;
  }
  // F3 is used up in every box but opens an editor for the two element boxes. It is tested before
  // the choice-box rule, which would otherwise step the element.
  if (key_code == kKeyCodeF3) {
    if (index == kLocCourseElementBox || index == kLocClearanceElementBox)
      EditElementPattern(index);
    return true;
  }
  // Tab and the modifier keys stay out so that leaving with Tab or Shift+Tab does not change the
  // choice; Escape has already gone to Form_KeyDown.
  if (IsLocChoiceBox(index) && key_code != kKeyCodeTab && key_code != kKeyCodeShift &&
      key_code != kKeyCodeControl && key_code != kKeyCodeAlt && key_code != kKeyCodeEscape) {
    NextLocChoice(index);
    return true;
  }
  return false;
}

bool frmLocArrParms::txtInData_KeyPress(int index, int key_ascii) {
  if (key_ascii == kKeyCodeEnter || IsLocChoiceBox(index))
    return false;
  return LocNumberBoxTakes(key_ascii);
}

void frmLocArrParms::MoveFocusFrom(int index) {
  // The clearance element box decides the route: from box 7 the next stop is box 8 if it is
  // enabled, OK if not.
  const int next = NextLocBox(index, txtInData[kLocClearanceElementBox]->isEnabled());
  // The focus handlers are called directly because setFocus brings no focus events while the
  // window is inactive.
  txtInData_LostFocus(index);
  if (next == kLocFocusOk) {
    // Set before setFocus, so the FocusOut this causes finds another value and does not tidy the
    // old box twice.
    focused_box_ = kLocFocusOk;
    cmdOK->setFocus();
    return;
  }
  txtInData[static_cast<std::size_t>(next)]->setFocus();
  txtInData_GotFocus(next);
}

void frmLocArrParms::txtInData_GotFocus(int index) {
  focused_box_ = index;
  QLineEdit* box = txtInData[static_cast<std::size_t>(index)];
  box->setText(platform::FromWindows1252(TrimBlanks(BoxText(index))));
  box->selectAll();
  box->setStyleSheet(kLocFocusedBoxStyle);
}

void frmLocArrParms::txtInData_LostFocus(int index) {
  QLineEdit* box = txtInData[static_cast<std::size_t>(index)];
  box->setStyleSheet(kLocBoxStyle);
  if (IsLocChoiceBox(index))
    return;
  // With a decimal point, 1,5 is repaired and shown as 1.50, and 109,9 in the frequency box as
  // 109.900. Text that is still no number, such as 1-2, stays for the user to correct.
  const std::string text = RepairDecimalSeparators(BoxText(index), DecimalIsPoint());
  const std::optional<double> value = TryReadLocaleNumber(TrimBlanks(text));
  if (!value) {
    SetBoxText(index, text);
    return;
  }
  SetBoxText(index, index == kLocClearanceFrequencyBox
                        ? FormatSingleWithPattern(static_cast<float>(*value), "###0.000##")
                        : FormatWithPattern(*value, "####0.00"));
}

bool frmLocArrParms::eventFilter(QObject* watched, QEvent* event) {
  const auto found = std::find(txtInData.begin(), txtInData.end(), watched);
  if (found == txtInData.end() || unloaded_)
    return QDialog::eventFilter(watched, event);
  const int index = static_cast<int>(found - txtInData.begin());
  switch (event->type()) {
  case QEvent::FocusIn:
    txtInData_GotFocus(index);
    return false;
  case QEvent::FocusOut:
    if (focused_box_ == index)
      txtInData_LostFocus(index);
    return false;
  case QEvent::KeyPress: {
    const auto* key = static_cast<QKeyEvent*>(event);
    const int key_code = platform::VirtualKeyCode(key->key());
    // Escape may close the dialog here, so unloaded_ is tested before the box handles the key.
    Form_KeyDown(key_code);
    if (unloaded_ || txtInData_KeyDown(index, key_code))
      return true;
    // txtInData_KeyPress says whether to keep the character, while a filter returns true to drop
    // it, hence the negation. Keys without a character give 0 and pass on to the line edit.
    const int typed = TypedCharacter(*key);
    return typed != 0 && !txtInData_KeyPress(index, typed);
  }
  default:
    return QDialog::eventFilter(watched, event);
  }
}

} // namespace tessaly
