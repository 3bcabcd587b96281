// Where the preset generator's rows stand. Each shape shows its own rows of boxes: the rows
// the shape hides give up their place, so the shown ones follow one another without a gap,
// and the wind turbine's divider lines run in gaps of their own between its groups of boxes.
#include "scatterers/frmEllipseScat.h"

#include <algorithm>
#include <array>
#include <vector>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

// The window's header holds a guarded pointer to the editor, which needs the editor's class.
#include "scatterers/frmPlateScatCreate.h"

namespace tessaly {
namespace {

constexpr int kLeft = 10;
constexpr int kFirstRowTop = 60;
constexpr int kRowStep = 26;
constexpr int kRowHeight = 20;
// The extra room a divider line takes between two rows.
constexpr int kDividerGap = 10;
// Between the last row of boxes and the first check box.
constexpr int kChecksGap = 8;
constexpr int kCheckStep = 24;
constexpr int kRightCheckLeft = 220;
// Between a check box's caption and the check box to its right.
constexpr int kCheckGutter = 16;

// A row of boxes: its caption, the boxes and labels beside it, and the divider line that
// closes its group of rows.
struct BoxRow {
  QLabel* caption;
  std::vector<QWidget*> beside;
  QFrame* divider_below;
};

void MoveToTop(QWidget* control, int top) { control->move(control->x(), top); }

} // namespace

void frmEllipseScat::ArrangeRows() {
  const auto box = [this](int index) { return txtInData[static_cast<size_t>(index)]; };
  const auto unit = [this](int index) { return lblUnit[static_cast<size_t>(index)]; };
  const auto unit16 = [this](int index) { return Label16[static_cast<size_t>(index)]; };
  const std::vector<BoxRow> rows = {
      {Label1, {box(0), unit(0), box(1), unit(2)}, nullptr},
      {Label2, {box(2), unit(1), box(3), unit(3)}, nullptr},
      {lblOrigin2, {box(15), unit(10), box(16), unit(8)}, nullptr},
      {lblAxis2, {box(17), unit(11), box(18), unit(9)}, nullptr},
      {Label6, {box(4), unit16(0), box(5), Label19}, linDivide[0]},
      {Label13, {box(6), unit16(1), Label28, box(11), unit16(2)}, linDivide[1]},
      {Label14, {box(7), Label29, box(12), unit16(3)}, nullptr},
      {Label15, {box(8), unit(5), Label30, box(13), unit16(4)}, nullptr},
      {Label17, {box(9), unit(4), lblVertHeight}, nullptr},
      {Label18, {box(10), unit(6), Label31, box(14), unit16(5)}, linDivide[2]},
  };
  int top = kFirstRowTop;
  for (const BoxRow& row : rows) {
    if (!row.caption->isVisibleTo(this))
      continue;
    MoveToTop(row.caption, top);
    for (QWidget* control : row.beside)
      MoveToTop(control, top);
    top += kRowStep;
    if (row.divider_below != nullptr && row.divider_below->isVisibleTo(this)) {
      const int gap_top = top - kRowStep + kRowHeight;
      const int gap_bottom = top + kDividerGap;
      MoveToTop(row.divider_below, (gap_top + gap_bottom - row.divider_below->height()) / 2);
      top += kDividerGap;
    }
  }
  top = ArrangeCheckBoxes(top + kChecksGap);
  lblWMDefault->setGeometry(kLeft, top + 2, lblWMDefault->sizeHint().width(), kRowHeight);
}

int frmEllipseScat::ArrangeCheckBoxes(int top) {
  using CheckRow = std::array<QCheckBox*, 2>;
  const std::array<CheckRow, 3> rows = {
      {{Check1, nullptr}, {chkOutside, chkFaceParallel}, {chkUseBothSides, chkCylBase}}};
  // The right-hand column starts after the longest caption on its left.
  int right_left = kRightCheckLeft;
  for (const CheckRow& row : rows)
    if (row[1] != nullptr && row[0]->isVisibleTo(this))
      right_left = std::max(right_left, kLeft + row[0]->sizeHint().width() + kCheckGutter);
  for (const CheckRow& row : rows) {
    if (!row[0]->isVisibleTo(this) && (row[1] == nullptr || !row[1]->isVisibleTo(this)))
      continue;
    row[0]->setGeometry(kLeft, top, row[0]->sizeHint().width(), kRowHeight);
    if (row[1] != nullptr)
      row[1]->setGeometry(right_left, top, row[1]->sizeHint().width(), kRowHeight);
    top += kCheckStep;
  }
  return top;
}

} // namespace tessaly
