// The common body of the ILS flight dialogs: a title line, the boxes of a layout with their
// labels and unit labels, the velocity hint, OK, Cancel and (where the layout has it) View.
// Filling and storing go through the layout's table; the records are read on load and
// written by OK, View and F3 only.
#pragma once

#include <string>
#include <vector>

#include <QDialog>

#include "navaid/ils_flight_tables.h"

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tessaly {

class FlightBoxEntry;
struct SharedState;

class IlsFlightDialog : public QDialog {
  Q_OBJECT

public:
  IlsFlightDialog(const FlightDialogLayout& layout, QWidget* parent);

  void FillFlightBoxes();
  // False, with a message naming the boxes, when a box holds no number; nothing is stored.
  bool StoreFlightBoxes();

  virtual void cmdOK_Click();
  void cmdCancel_Click();
  void cmdView_Click(); // also F3

  std::string Box(int index) const;
  void SetBox(int index, const std::string& text);

  std::vector<QLineEdit*> txtInData;
  std::vector<QLabel*> lblUnit; // per box
  QLabel* lblTitle;
  QLabel* lblVelocityAlt = nullptr;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdView = nullptr;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  // The row that holds the boxes' column; a dialog adds its own parts beside it.
  QHBoxLayout* BodyRow() { return body_row_; }
  QBoxLayout* ButtonRow() { return button_row_; }
  FlightBoxEntry& Entry() { return *entry_; }
  const FlightDialogLayout& Layout() const { return layout_; }
  SharedState& shared_;

private:
  void BuildControls();
  void ShowVelocityHint();

  const FlightDialogLayout& layout_;
  QHBoxLayout* body_row_ = nullptr;
  QBoxLayout* button_row_ = nullptr;
  FlightBoxEntry* entry_ = nullptr;
};

} // namespace tessaly
