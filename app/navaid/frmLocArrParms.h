// frmLocArrParms: the modal "Localizer Parameters" dialog. It chooses the localizer array,
// the course and clearance elements and the random DU errors, sets the clearance carrier
// frequency and places the course and clearance arrays, all in the scenario record; the
// panel shows the record again once it has closed. Choices go into the record at once;
// Cancel puts back what they changed, OK stores the typed values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace tessaly {

struct ScenarioRecord;

class frmLocArrParms : public QDialog {
  Q_OBJECT

public:
  explicit frmLocArrParms(QWidget* parent = nullptr);

  // Event handlers, as the window system calls them; tests call them directly. Key codes
  // as the keyboard gives them (13 Enter, 27 Escape, 70 F, 77 M, 78 N, 114 F3); the
  // KeyDown handlers answer whether they used the key, KeyPress whether the box keeps the
  // character.
  void Form_KeyDown(int key_code);
  void cmdOK_Click();
  void cmdCancel_Click();
  void Command1_Click();
  void Image1_Click();
  void imgNewArrayType_Click();
  void imgDropList_Click(int index);
  void lstToggle_Click();
  void txtInData_GotFocus(int index);
  void txtInData_LostFocus(int index);
  bool txtInData_KeyDown(int index, int key_code);
  bool txtInData_KeyPress(int index, int key_ascii);

  // The box that has the focus last given by the dialog; -1 for the OK button.
  int FocusedBox() const { return focused_box_; }
  bool Unloaded() const { return unloaded_; }

  std::array<QLineEdit*, 15> txtInData{};
  std::array<QToolButton*, 15> imgDropList{}; // 0, 2, 3 and 8
  std::array<QLabel*, 3> lblUnit{};
  QListWidget* lstToggle;
  QPushButton* Command1; // "Freq. - 4kHz"
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QToolButton* imgNewArrayType;
  QToolButton* Image1;

  // Cancel, Escape and the close box: the choices made are taken back.
  void reject() override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // What the choices change in the record before OK; Cancel puts it back.
  struct ChoiceFields {
    uint8_t ArrayCode = 0;
    uint8_t RandomDuErrors = 0;
    uint8_t CourseElementCode = 0;
    uint8_t ClearanceElementCode = 0;
    uint8_t CaptureEffect = 0;
    uint8_t ClearanceArrayDefined = 0;
    uint8_t CourseArrayDefined = 0;
    float ClearanceFrequencyMHz = 0;
  };

  void BuildControls();
  void FillLocalizerParams();
  // False, with the box named and focused, when a number box does not read as a number.
  bool StoreLocalizerParams();
  void ShowLocChoice(int intIndex, int bytCode);
  void NextLocChoice(int intIndex);
  void ShowLocChoiceList(int intIndex);
  void ApplyCaptureEffect(const std::string& strArrayName);
  void EditElementPattern(int intIndex);
  void MoveFocusFrom(int index);
  void SetBoxText(int index, const std::string& text);
  std::string BoxText(int index) const;

  ChoiceFields loaded_;
  int list_box_ = 0;
  int focused_box_ = 0;
  bool unloaded_ = false;
};

// Shows the dialog modally with its top-left corner on the panel's element box.
void ShowLocArrParms();

} // namespace tessaly
