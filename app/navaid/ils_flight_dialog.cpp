/*
 * Builds a dialog from a layout table, one row of label, edit box and unit label per entry, and
 * moves values between the boxes and the shared run settings and scenario. An entry's index in the
 * layout is also its index in txtInData and lblUnit. The constructor only builds the controls;
 * FillFlightBoxes puts in the texts and unit labels afterwards. OK, View and F3 go through
 * StoreFlightBoxes and carry on only when it succeeds.
 */
#include "navaid/ils_flight_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/shared_state.h"
#include "navaid/flight_box_entry.h"
#include "navaid/frmFlightPlot.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"

namespace tessaly {
namespace {

QString Text(const std::string& bytes) { return platform::FromWindows1252(bytes); }

} // namespace

// Keeps a reference to `layout`, not a copy, so the layout must outlive the dialog, as the
// function-local statics of the layout functions do.
IlsFlightDialog::IlsFlightDialog(const FlightDialogLayout& layout, QWidget* parent)
    : QDialog(parent), shared_(Shared()), layout_(layout) {
  BuildControls();
}

void IlsFlightDialog::BuildControls() {
  setWindowTitle(Text(layout_.caption));
  auto* outer = new QVBoxLayout(this);
  body_row_ = new QHBoxLayout;
  outer->addLayout(body_row_);
  auto* column = new QVBoxLayout;
  body_row_->addLayout(column);
  lblTitle = new QLabel(Text(layout_.title_line), this);
  lblTitle->setObjectName("lblTitle");
  column->addWidget(lblTitle);
  auto* grid = new QGridLayout;
  column->addLayout(grid);
  int grid_row = 0;
  // `grid_row` runs ahead of `index` once the velocity hint has taken a row: with velocity as box
  // 8, its hint sits in row 9 and box 9 in row 10.
  for (std::size_t index = 0; index < layout_.boxes.size(); ++index, ++grid_row) {
    const FlightBox& layout_box = layout_.boxes[index];
    const int row = static_cast<int>(index);
    auto* label = new QLabel(Text(layout_box.label), this);
    auto* box = new QLineEdit(this);
    box->setObjectName(QString("txtInData(%1)").arg(row));
    auto* unit = new QLabel(this);
    unit->setObjectName(QString("lblUnit(%1)").arg(row));
    grid->addWidget(label, grid_row, 0);
    grid->addWidget(box, grid_row, 1);
    grid->addWidget(unit, grid_row, 2);
    // A hidden box is still created and appended, which keeps the indexes in step with the layout;
    // it is filled and stored like the others.
    label->setVisible(!layout_box.hidden);
    box->setVisible(!layout_box.hidden);
    unit->setVisible(!layout_box.hidden);
    txtInData.push_back(box);
    lblUnit.push_back(unit);
    if (layout_box.note != nullptr) {
      auto* note = new QLabel(Text(layout_box.note), this);
      note->setObjectName(QString("lblNote(%1)").arg(row));
      grid->addWidget(note, grid_row, 3);
    }
    if (layout_box.kind == FlightBoxKind::Velocity) {
      lblVelocityAlt = new QLabel("(100 ft/sec)", this);
      lblVelocityAlt->setObjectName("lblVelocityAlt");
      lblVelocityAlt->setStyleSheet("color: grey;");
      // A row of its own under the velocity box: the next box would cover it.
      grid->addWidget(lblVelocityAlt, ++grid_row, 1);
      // textChanged also fires when setText changes the text, so filling the dialog updates the
      // hint as typing does.
      connect(box, &QLineEdit::textChanged, this, [this] { ShowVelocityHint(); });
    }
  }
  column->addStretch();

  auto* buttons = new QHBoxLayout;
  button_row_ = buttons;
  outer->addLayout(buttons);
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdCancel = new QPushButton("Cancel", this);
  cmdCancel->setObjectName("cmdCancel");
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  if (layout_.has_view) {
    cmdView = new QPushButton("View", this);
    cmdView->setObjectName("cmdView");
    buttons->addWidget(cmdView);
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
  }
  // Buttons in a QDialog are auto-default in Qt, so Enter in a box could click one; this turns
  // that off. cmdView is null when the layout has no view.
  for (QPushButton* button : {cmdOK, cmdCancel, cmdView})
    if (button != nullptr)
      button->setAutoDefault(false);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  // Created last because it is handed the finished txtInData and cmdOK.
  entry_ = new FlightBoxEntry(layout_, txtInData, cmdOK, this);
}

std::string IlsFlightDialog::Box(int index) const {
  return platform::ToWindows1252(txtInData.at(static_cast<std::size_t>(index))->text());
}

void IlsFlightDialog::SetBox(int index, const std::string& text) {
  txtInData.at(static_cast<std::size_t>(index))->setText(Text(text));
}

void IlsFlightDialog::FillFlightBoxes() {
  const RunSettings& run = shared_.udtRunSettings;
  for (std::size_t index = 0; index < layout_.boxes.size(); ++index) {
    const FlightBox& layout_box = layout_.boxes[index];
    lblUnit[index]->setText(
        Text(UnitLabelText(layout_box.unit, run.bytDistUnits, run.bytSpeedUnits)));
    SetBox(static_cast<int>(index), FillText(layout_box, run, shared_.udtScenario));
  }
}

bool IlsFlightDialog::StoreFlightBoxes() {
  std::vector<std::string> texts;
  for (std::size_t index = 0; index < txtInData.size(); ++index)
    texts.push_back(Box(static_cast<int>(index)));
  const std::vector<std::string> not_numbers =
      StoreFlightTexts(layout_.boxes, texts, shared_.udtRunSettings, shared_.udtScenario);
  if (not_numbers.empty())
    return true;
  platform::ShowMessageBox(NotANumberBoxesMessage(not_numbers), layout_.caption);
  return false;
}

void IlsFlightDialog::cmdOK_Click() {
  if (StoreFlightBoxes())
    accept();
}

void IlsFlightDialog::cmdCancel_Click() { reject(); }

// Stores before plotting. Cancel afterwards only rejects the dialog, so values stored here stay in
// the records.
void IlsFlightDialog::cmdView_Click() {
  if (StoreFlightBoxes())
    ShowFlightPlot(this, true);
}

void IlsFlightDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F3 && layout_.has_view) {
    cmdView_Click();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Reached only through the velocity box's signal, connected just after lblVelocityAlt is created;
// without such a box the label stays null.
void IlsFlightDialog::ShowVelocityHint() {
  for (std::size_t index = 0; index < layout_.boxes.size(); ++index)
    if (layout_.boxes[index].kind == FlightBoxKind::Velocity)
      lblVelocityAlt->setText(Text(
          VelocityHintText(Box(static_cast<int>(index)), shared_.udtRunSettings.bytSpeedUnits)));
  lblVelocityAlt->repaint();
}

} // namespace tessaly
