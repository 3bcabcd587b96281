/*
 * Puts a plotting surface above one button in a small dialog. A click runs RunContourTest and
 * keeps its result in result_, which LastResult hands out; the surface itself is not painted.
 */
#include "tools/frmContourTest.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "platform/picture_box.h"

namespace tessaly {

frmContourTest::frmContourTest(QWidget* parent) : QDialog(parent) {
  setObjectName("frmContourTest");
  // The integer divisions give 372 by 314 pixels.
  resize(5580 / 15, 4710 / 15);
  Plotter = new platform::PictureBox(this);
  Plotter->setObjectName("Plotter");
  Plotter->ScaleLeft(0);
  Plotter->ScaleTop(10);
  Plotter->ScaleWidth(261);
  Plotter->ScaleHeight(-184.5);
  Command1 = new QPushButton("Command1", this);
  Command1->setObjectName("Command1");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Plotter, 1);
  layout->addWidget(Command1);
  connect(Command1, &QPushButton::clicked, this, &frmContourTest::Command1_Click);
}

void frmContourTest::Command1_Click() { result_ = RunContourTest(); }

} // namespace tessaly
