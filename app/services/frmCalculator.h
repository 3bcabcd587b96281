// frmCalculator ("MathTool"): applies one operation with a typed value to the selected
// cells of the scatterer grid in use, then closes.
#pragma once

#include <array>

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tessaly {

class frmCalculator : public QDialog {
  Q_OBJECT

public:
  explicit frmCalculator(QWidget* parent = nullptr);

  void cmdEquals_Click();
  void cmdOper_Click(int index);

  QLineEdit* txtData;
  QPushButton* cmdEquals;
  std::array<QPushButton*, 5> cmdOper;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void Evaluate();
  bool typing_ = false; // the first key typed replaces the previous value
};

} // namespace tessaly
