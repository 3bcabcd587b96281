/*
 * Runs a small calculator window over a cell grid. Enter or the equals button replaces the typed
 * expression with its result, while an operator button applies the typed text to the selected
 * cells of the grid that CalculatorTargetGrid gives at that moment and then closes the window. The
 * arithmetic sits in the grid_calculator functions; the window hands them Windows-1252 text and
 * lets them reach the cells through two callbacks.
 */
#include "services/frmCalculator.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "platform/flex_grid.h"
#include "platform/text_1252.h"
#include "services/grid_calculator.h"
#include "services/scatter_grid_links.h"

namespace tessaly {

frmCalculator::frmCalculator(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName("frmCalculator");
  setWindowTitle("MathTool");
  resize(1935 / 15, 1200 / 15);
  txtData = new QLineEdit(this);
  txtData->setObjectName("txtData");
  txtData->setAlignment(Qt::AlignRight);
  txtData->installEventFilter(this);
  cmdEquals = new QPushButton("=", this);
  cmdEquals->setObjectName("cmdEquals");
  // A caption's position is the index that cmdOper_Click casts to CalculatorOperator, so this
  // order has to match that enum.
  const char* captions[] = {"+ ( )", "- ( )", "x ( )", "/ ( )", "( )"};
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(1);
  layout->addWidget(txtData, 0, 0, 1, 2);
  layout->addWidget(cmdEquals, 0, 2);
  for (int i = 0; i < 5; ++i) {
    cmdOper[i] = new QPushButton(captions[i], this);
    cmdOper[i]->setObjectName("cmdOper(" + QString::number(i) + ")");
    // Push buttons in a QDialog are auto-default; left so, Return could press one and change the
    // grid.
    cmdOper[i]->setAutoDefault(false);
    layout->addWidget(cmdOper[i], 1 + i / 3, i % 3);
    connect(cmdOper[i], &QPushButton::clicked, this, [this, i] { cmdOper_Click(i); });
  }
  cmdEquals->setAutoDefault(false);
  connect(cmdEquals, &QPushButton::clicked, this, &frmCalculator::cmdEquals_Click);
}

void frmCalculator::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  txtData->setFocus();
}

void frmCalculator::Evaluate() {
  const std::string text = platform::ToWindows1252(txtData->text());
  txtData->setText(platform::FromWindows1252(EvaluateCalculatorEntry(text)));
}

void frmCalculator::cmdEquals_Click() { Evaluate(); }

void frmCalculator::cmdOper_Click(int index) {
  // With no grid in use nothing is applied, but the window still closes.
  if (platform::FlexGrid* grid = CalculatorTargetGrid()) {
    const GridSelection selection{grid->Row(), grid->Col(), grid->RowSel(), grid->ColSel()};
    const GridCellAccess access{
        [grid](int row, int col) { return grid->TextMatrix(row, col); },
        [grid](int row, int col, const std::string& text) { grid->SetTextMatrix(row, col, text); }};
    ApplyCalculatorOperator(static_cast<CalculatorOperator>(index),
                            platform::ToWindows1252(txtData->text()), selection, access);
  }
  close();
}

bool frmCalculator::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtData && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      Evaluate();
      typing_ = false;
      return true;
    }
    // A key without text, such as an arrow, neither clears the old value nor counts as the first
    // key typed. The event goes on to the box afterwards, so the character lands in the emptied
    // text.
    if (!typing_ && !key->text().isEmpty()) {
      txtData->clear();
      typing_ = true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

} // namespace tessaly
