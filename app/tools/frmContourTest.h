// frmContourTest: the test window of colour-grid smoothing. Its button builds the grids of
// contour_test.h; nothing is drawn.
#pragma once

#include <QDialog>

#include "tools/contour_test.h"

class QPushButton;

namespace platform {
class PictureBox;
}

namespace tessaly {

class frmContourTest : public QDialog {
  Q_OBJECT

public:
  explicit frmContourTest(QWidget* parent = nullptr);

  void Command1_Click();
  const ContourTestResult& LastResult() const { return result_; }

  platform::PictureBox* Plotter;
  QPushButton* Command1;

private:
  ContourTestResult result_;
};

} // namespace tessaly
