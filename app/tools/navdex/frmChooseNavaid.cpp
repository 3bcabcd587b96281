/*
 * Builds the list dialog in which one navaid is picked, and passes the pick on as text. The caller
 * fills the grid cells and the count label, then shows the dialog modally. A click on a filled row
 * puts the row number into the shared mailbox and accepts; closing the dialog otherwise leaves the
 * mailbox alone, which is how the caller tells the two apart.
 */
#include "tools/navdex/frmChooseNavaid.h"

#include <cmath>
#include <string>

#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/text_basics.h"
#include "platform/flex_grid.h"
#include "services/mailbox.h"
#include "services/message_codes.h"
#include "tools/navdex/navdex_pages.h"

namespace tessaly {
namespace {

constexpr int kGridWidth = 560;
// Fractions of kGridWidth: 0.04 * 560 = 22.4 gives 22 pixels for the row numbers, and 0.23 * 560 =
// 128.8 gives 129.
constexpr double kColumnShares[] = {0.04, 0.229, 0.23, 0.23, 0.23};

} // namespace

frmChooseNavaid::frmChooseNavaid(QWidget* parent, bool vor)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("frmChooseNavaid");
  setWindowTitle("Select Navaid");
  lblNumNavaids = new QLabel("lblNumNavaids", this);
  lblNumNavaids->setObjectName("lblNumNavaids");
  QFont large = lblNumNavaids->font();
  large.setBold(true);
  large.setPointSizeF(large.pointSizeF() * 1.4);
  lblNumNavaids->setFont(large);
  grdDoc = new platform::FlexGrid(this);
  grdDoc->setObjectName("grdDoc");
  grdDoc->SetRows(navdex::kChooserRows + 1);
  grdDoc->SetCols(5);
  grdDoc->SetFixedRows(1);
  grdDoc->SetFixedCols(1);
  // The columns share the grid's width; the scroll bar and the frame come on top.
  grdDoc->setFixedWidth(kGridWidth + grdDoc->verticalScrollBar()->sizeHint().width() +
                        2 * grdDoc->frameWidth());
  for (int col = 0; col < 5; ++col)
    grdDoc->setColumnWidth(col, static_cast<int>(std::lround(kGridWidth * kColumnShares[col])));
  const char* titles[] = {"Navaid", "Type", vor ? "Location" : "Airport", vor ? "State" : "Runway"};
  for (int col = 1; col <= 4; ++col)
    grdDoc->SetTextMatrix(0, col, titles[col - 1]);
  // The number shown in column 0 equals the grid row, and so the number that a click answers.
  for (int row = 1; row <= navdex::kChooserRows; ++row)
    grdDoc->SetTextMatrix(row, 0, std::to_string(row));
  // The title row and five navaid rows show; the rest scroll.
  grdDoc->setFixedHeight(grdDoc->HeaderRowHeight() + 5 * grdDoc->rowHeight(1) +
                         2 * grdDoc->frameWidth());
  Label1 = new QLabel("Click on Navaid to Select", this);
  Label1->setObjectName("Label1");
  lblLat = new QLabel(this);
  lblLat->setObjectName("lblLat");
  lblIdent = new QLabel(this);
  lblIdent->setObjectName("lblIdent");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblNumNavaids);
  layout->addWidget(grdDoc);
  layout->addWidget(Label1);
  layout->addWidget(lblLat);
  layout->addWidget(lblIdent);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(grdDoc, &QTableWidget::cellClicked, this, [this] { grdDoc_Click(); });
}

// The title row and rows without a navaid are ignored, and the chooser stays open.
void frmChooseNavaid::grdDoc_Click() {
  const int row = grdDoc->Row();
  if (row < 1 || TrimBlanks(grdDoc->TextMatrix(row, 1)).empty())
    return;
  // The answer must be in place before accept() ends the modal loop, because the caller reads it
  // next. Row 3 answers the prefix followed by "3".
  MainMailbox().lblTemp.SetCaption(std::string(ansNavaidRow) + std::to_string(row));
  accept();
}

} // namespace tessaly
