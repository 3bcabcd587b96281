// Typing in the parameter panel's fifty fields: what a field does when it gets the focus,
// which keys and characters it takes, how a typed value is accepted, re-formatted and
// checked, how the focus moves with Enter and the arrows, what is asked when a field is
// left, and the tool tips. One instance lives on each main window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QObject>

class QKeyEvent;
class QWidget;

namespace tessaly {

class PanelTyping : public QObject {
  Q_OBJECT

public:
  explicit PanelTyping(QWidget& main);

  // Handlers of the fields, by field index.
  void txtInData_GotFocus(int index);
  // True when the key was taken here; false lets the field act on it.
  bool txtInData_KeyDown(int index, const QKeyEvent& key);
  void txtInData_Validate(int index);
  void txtInData_LostFocus(int index);
  void txtInData_Click(int index);
  void txtInData_MouseDown(int index);
  void txtInData_MouseMove(int index);
  void txtInData_Change(int index);

  void ModifyFormat(int intIndex);
  void CheckIterationRange(int intIndex);
  void IncrementFocus(int intIndex);
  void DecrementFocus(int intIndex);
  void ShowOffsetLocalizerFlag();
  // The panel was filled from the records (a scenario opened or made): the field being
  // edited starts again from what it now shows, as if it had just got the focus, and the
  // quick help shows its sentence for the navaid kind now in force.
  void TakeFocusValue();

  double dblFocusValue = 0;       // value of the field when it got the focus (0: none)
  double dblPrevRunwayLength = 0; // runway length at the last key in any field

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The key handling itself; txtInData_KeyDown adds the change mark.
  bool FieldKey(int index, const QKeyEvent& key);
  void AcceptField(int index);
  void StoreRotations(int index);
  void AskToMoveGlideSlopeAntennas(int index);
  void KeepClearanceWithRunway();
  void ReadPanel();
  void Refresh();
  void FocusField(int index);
  bool Usable(int index) const;
  void SetText(int index, const std::string& text);
  std::string Text(int index) const;
  std::vector<std::string> Texts() const; // every field's text, by index
  int IndexOf(QObject* watched) const;

  QWidget& main_;
  // The runway length the clearance array was last kept in step with while field 8 has
  // the focus; nothing once it has been kept with the field's new value.
  std::optional<double> runway_kept_from_;
  bool leaving_ = false;
  int entered_field_ = -1; // the field whose focus entry ran last, until it is left
};

// The typing of a main window, created on first use.
PanelTyping& PanelTypingOf(QWidget& main);

// The value of a text in the user locale, nothing for one that is not a number.
std::optional<double> LocaleValue(const std::string& text);

} // namespace tessaly
