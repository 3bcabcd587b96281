/*
 * Shows up to five labels as a popup menu and reports the one clicked. ShowMenuAt fills and sizes
 * the dialog, then waits in a modal loop. Meanwhile the event filter turns mouse events on the
 * labels into a moved highlight or a choice. A choice travels through the shared byte, which is
 * written before the dialog closes and read once the loop ends.
 */
#include "shell/frmMenu.h"

#include <algorithm>

#include <QEvent>
#include <QLabel>

#include "platform/modal.h"

namespace tessaly {
namespace {

constexpr int kTwipsPerPixel = 15;

} // namespace

frmMenu::frmMenu(SharedState& shared, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint), shared_(shared) {
  setObjectName("frmMenu");
  resize(1335 / kTwipsPerPixel, 1140 / kTwipsPerPixel);
  QFont font("Arial");
  font.setPointSizeF(8.25);
  font.setBold(true);
  for (int i = 0; i < 5; ++i) {
    lblMenu[i] = new QLabel("lblmenu", this);
    lblMenu[i]->setObjectName("lblMenu(" + QString::number(i) + ")");
    lblMenu[i]->setFont(font);
    lblMenu[i]->setAutoFillBackground(true);
    // In pixels the rows are 14 high and start at 1, 15, 29, 43 and 57.
    lblMenu[i]->setGeometry(0, (15 + 210 * i) / kTwipsPerPixel, 1245 / kTwipsPerPixel,
                            210 / kTwipsPerPixel);
    // Without tracking, Qt sends move events only while a button is held.
    lblMenu[i]->setMouseTracking(true);
    lblMenu[i]->installEventFilter(this);
    lblMenu[i]->hide();
    Paint(i, false);
  }
}

// Item colours are the system's button colours; the highlighted item shows them inverted.
void frmMenu::Paint(int index, bool inverted) {
  QPalette colours = lblMenu[index]->palette();
  // Taken from the dialog's palette, not the label's, so repeated inversions cannot swap the
  // colours for good.
  const QColor face = palette().color(QPalette::Button);
  const QColor text = palette().color(QPalette::ButtonText);
  colours.setColor(QPalette::Window, inverted ? text : face);
  colours.setColor(QPalette::WindowText, inverted ? face : text);
  lblMenu[index]->setPalette(colours);
}

void frmMenu::lblMenu_MouseMove(int index) {
  if (index != highlighted_) {
    Paint(highlighted_, false);
    highlighted_ = index;
  }
  Paint(highlighted_, true);
}

void frmMenu::lblMenu_Click(int index) {
  shared_.bytMenuChoice = static_cast<uint8_t>(index);
  close();
}

bool frmMenu::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < 5; ++i) {
    if (watched != lblMenu[i])
      continue;
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
      lblMenu_MouseMove(i);
    else if (event->type() == QEvent::MouseButtonRelease)
      lblMenu_Click(i);
  }
  return QDialog::eventFilter(watched, event);
}

uint8_t ShowMenuAt(SharedState& shared, QWidget& owner, QPoint at,
                   const std::vector<QString>& items) {
  frmMenu menu(shared, &owner);
  const std::size_t shown = std::min<std::size_t>(items.size(), menu.lblMenu.size());
  for (std::size_t i = 0; i < shown; ++i) {
    menu.lblMenu[i]->setText(items[i]);
    menu.lblMenu[i]->show();
  }
  const QLabel& first = *menu.lblMenu[0];
  // Three items give 3 * 14 + 1 = 43 pixels.
  menu.setFixedHeight(static_cast<int>(shown) * first.height() + first.y());
  menu.move(at);
  platform::ShowModal(menu);
  return shared.bytMenuChoice;
}

} // namespace tessaly
