// Where the controls of the Plot Parameters dialog stand: the titles on top, the three axes
// side by side in their groups, one row per trace, and the import of the Other trace and the
// remaining options beside them.
#include "plots/frmPlotParams.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tessaly {
namespace {

// A box's caption, made its buddy so that the two stay paired wherever the layout puts them.
QLabel* Caption(const char* text, QLineEdit* box) {
  auto* label = new QLabel(text, box->parentWidget());
  label->setBuddy(box);
  return label;
}

void AddCaptionedBox(QGridLayout& grid, int row, const char* caption, QLineEdit* box) {
  grid.addWidget(Caption(caption, box), row, 0);
  grid.addWidget(box, row, 1);
}

} // namespace

// The controls are made first, in the order Tab visits them, and only then placed: moving a
// control into a group box of the same dialog keeps its place in the Tab order.
void frmPlotParams::LayOutControls() {
  auto* left = new QVBoxLayout();
  left->addLayout(TitleRows());
  auto* axes = new QHBoxLayout();
  axes->addWidget(AxisGroup("X-Axis", 7, "Left :", "Right :", false));
  // The plot draws the first value of a Y axis at its lower edge: the box that holds it is
  // captioned and placed as the bottom, so that the dialog reads as the plot is drawn.
  axes->addWidget(AxisGroup("Y-Axis #1", 12, "Bottom :", "Top :", true));
  axes->addWidget(AxisGroup("Y-Axis #2", 17, "Bottom :", "Top :", true));
  left->addLayout(axes);
  left->addWidget(TraceGroup());
  left->addStretch();

  auto* right = new QVBoxLayout();
  right->addWidget(LfcuGroup());
  right->addWidget(OptionsGroup());
  right->addStretch();
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  right->addLayout(buttons);

  auto* columns = new QHBoxLayout(this);
  columns->addLayout(left);
  columns->addLayout(right);
}

QLayout* frmPlotParams::TitleRows() {
  auto* grid = new QGridLayout();
  AddCaptionedBox(*grid, 0, "Title 1 :", txtInData[0]);
  AddCaptionedBox(*grid, 1, "Title 2 :", txtInData[1]);
  auto* place = new QHBoxLayout();
  place->addWidget(txtInData[2]);
  place->addWidget(Caption("Runway :", txtInData[3]));
  place->addWidget(txtInData[3]);
  place->addWidget(Caption("Airport :", txtInData[4]));
  place->addWidget(txtInData[4]);
  place->addStretch();
  grid->addWidget(Caption("Date :", txtInData[2]), 2, 0);
  grid->addLayout(place, 2, 1);
  AddCaptionedBox(*grid, 3, "Remarks :", txtInData[5]);
  auto* tolerance = new QHBoxLayout();
  tolerance->addWidget(txtInData[6]);
  tolerance->addStretch();
  grid->addWidget(Caption("Tolerance :", txtInData[6]), 4, 0);
  grid->addLayout(tolerance, 4, 1);
  return grid;
}

// Units, the two ends of the axis, its increment and its scale mode: five boxes in a row of
// the box array, from `units_box` on. With `second_end_above` the second end's box stands
// above the first's, and Tab visits them in that order.
QGroupBox* frmPlotParams::AxisGroup(const char* title, int units_box, const char* first_end,
                                    const char* second_end, bool second_end_above) {
  auto* group = new QGroupBox(title, this);
  auto* grid = new QGridLayout(group);
  const char* captions[] = {"Units :", first_end, second_end, "Increment :", "Scale :"};
  for (int k = 0; k < 5; ++k) {
    int row = k;
    if (second_end_above && (k == 1 || k == 2))
      row = 3 - k;
    AddCaptionedBox(*grid, row, captions[k], txtInData[units_box + k]);
  }
  if (second_end_above) {
    setTabOrder(txtInData[units_box], txtInData[units_box + 2]);
    setTabOrder(txtInData[units_box + 2], txtInData[units_box + 1]);
    setTabOrder(txtInData[units_box + 1], txtInData[units_box + 3]);
  }
  return group;
}

// One row per trace, its number on its check box, the Other trace last.
QGroupBox* frmPlotParams::TraceGroup() {
  auto* group = new QGroupBox("Traces", this);
  auto* grid = new QGridLayout(group);
  const char* headers[] = {"Legend", "Line Color", "Line Style"};
  for (int column = 0; column < 3; ++column)
    grid->addWidget(new QLabel(headers[column], group), 0, column + 1);
  for (int t = 0; t < 5; ++t) {
    const int row = t + 1;
    const bool other = t == 4;
    grid->addWidget(chkTrace[t], row, 0);
    grid->addWidget(txtInData[other ? 37 : 22 + t], row, 1);
    grid->addWidget(txtInData[other ? 38 : 26 + t], row, 2);
    grid->addWidget(txtInData[other ? 39 : 30 + t], row, 3);
    grid->addWidget(shpColor[t], row, 4);
    grid->addWidget(linType[t], row, 5);
  }
  return group;
}

// The import of the Other trace: its file, the converter's options and what the converter
// found in the file.
QGroupBox* frmPlotParams::LfcuGroup() {
  auto* group = new QGroupBox("LFCU Options", this);
  auto* rows = new QVBoxLayout(group);
  auto* file = new QHBoxLayout();
  file->addWidget(Caption("Other Filename:", txtInData[36]));
  file->addWidget(txtInData[36], 1);
  file->addWidget(cmdOtherFile);
  rows->addLayout(file);
  for (QCheckBox* box : {chkOtherSort, chkNegateILSDev, chkOrlixRefLOC})
    rows->addWidget(box);
  rows->addWidget(new QLabel("(When read, ILS Deviation is negated by default because Zeb uses "
                             "negative deviation as 90Hz for ILS)",
                             group));
  auto* found = new QGridLayout();
  const auto add = [found, group](int row, int column, const char* caption, QLabel* value) {
    found->addWidget(new QLabel(caption, group), row, column);
    found->addWidget(value, row, column + 1);
  };
  add(0, 0, "Run Type:", lblOrlixRunType);
  add(0, 2, "Data Points:", lblOrlixDataPoints);
  add(1, 0, "TH to GS (ft):", lblOrlixTH2GS);
  add(1, 2, "GS to LOC (ft):", lblOrlixGS2LOC);
  add(1, 4, "TH to LOC (ft):", lblOrlixTH2LOC);
  found->setColumnStretch(6, 1);
  rows->addLayout(found);
  return group;
}

QGroupBox* frmPlotParams::OptionsGroup() {
  auto* group = new QGroupBox("Plot Options", this);
  auto* rows = new QVBoxLayout(group);
  for (QCheckBox* box :
       {chkXAxisAtBottom, chkAutoTitle, chkPlotRemoveBias, chkShowPtCOnCatIII, chkKm})
    rows->addWidget(box);
  auto* flag = new QHBoxLayout();
  flag->addWidget(new QLabel("Scale Flag as:", group));
  flag->addWidget(optFlag[0]);
  flag->addWidget(optFlag[1]);
  flag->addStretch();
  rows->addLayout(flag);
  auto* limits = new QHBoxLayout();
  limits->addWidget(Caption("Limit VOR analysis to between", txtInData[34]));
  limits->addWidget(txtInData[34]);
  limits->addWidget(Caption("and", txtInData[35]));
  limits->addWidget(txtInData[35]);
  limits->addStretch();
  rows->addLayout(limits);
  return group;
}

} // namespace tessaly
