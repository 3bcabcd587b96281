/*
 * Builds a small frameless panel of caption and value labels in two columns, and lets the whole
 * surface act as one handle for closing or dragging. The constructor creates the labels and makes
 * the panel the event filter of itself and of each label, so input on any of them reaches the same
 * code. The values start out blank and are filled through the public label array. A press, the
 * moves after it and the release share two fields, which tell a click from a drag.
 */
#include "services/frmToolTip.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace tessaly {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kRowHeight = 20;

QFont ToolTipFont(bool bold) {
  QFont font("Arial");
  font.setPointSizeF(8.25);
  font.setBold(bold);
  return font;
}

} // namespace

frmToolTip::frmToolTip(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName("frmToolTip");
  resize(5805 / kTwipsPerPixel, 2190 / kTwipsPerPixel);
  setStyleSheet(
      "QWidget#frmToolTip { background-color: rgb(255, 255, 192); border: 1px solid black; }"
      "QLabel { background: transparent; color: black; }");
  // A plain QWidget subclass does not paint its style sheet's background and border without this
  // attribute.
  setAttribute(Qt::WA_StyledBackground);
  // Captions of the values; Δ marks a change, Δθ a change of angle.
  const QString captions[13] = {"Array:",
                                "\u0394Fac    X:",
                                "\u0394Fac    Y:",
                                "\u0394Fac    Z:",
                                "Element:",
                                "\u0394Amp:",
                                "\u0394Phase:",
                                "Scatterer:",
                                "\u0394Scat    X:",
                                "\u0394Scat    Y:",
                                "\u0394Scat    Z:",
                                "\u0394\u03B8Scat       :",
                                "File:"};
  for (int i = 0; i < 13; ++i) {
    // Entries 0 to 6 fill the left column and 7 to 12 the right. Entry 9 gets column 1, row 2: its
    // caption stands at x = 196, y = 44 and its value at x = 284.
    const int column = i < 7 ? 0 : 1;
    const int row = i < 7 ? i : i - 7;
    auto* caption = new QLabel(captions[i], this);
    caption->setFont(ToolTipFont(true));
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setGeometry(4 + column * 192, 4 + row * kRowHeight, 84, kRowHeight);
    caption->installEventFilter(this);
    if (i == 4) {
      lblElementPair = caption;
      lblElementPair->setObjectName("lblElementPair");
    }
    lblOut[i] = new QLabel(this);
    lblOut[i]->setObjectName("lblOut(" + QString::number(i) + ")");
    lblOut[i]->setFont(ToolTipFont(false));
    lblOut[i]->setGeometry(92 + column * 192, 4 + row * kRowHeight, 100, kRowHeight);
    lblOut[i]->installEventFilter(this);
  }
  auto* hint = new QLabel("(Click Window To Hide)", this);
  hint->setFont(ToolTipFont(false));
  hint->setAlignment(Qt::AlignRight);
  // Measured from the panel's size, so resize() has to come first. At 387 by 146 pixels the hint
  // starts at y = 128, just under the right column, whose last row ends at 124.
  hint->setGeometry(width() - 160, height() - 18, 152, 16);
  hint->installEventFilter(this);
  installEventFilter(this);
}

// Returning true ends the event here. Otherwise a label would pass an unused mouse event on to the
// panel, and the filter would handle it a second time.
bool frmToolTip::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
  case QEvent::KeyPress:
    close();
    return true;
  case QEvent::MouseButtonPress:
    dragStart_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    dragged_ = false;
    return true;
  case QEvent::MouseMove: {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->buttons() & Qt::LeftButton) {
      const QPoint now = mouse->globalPosition().toPoint();
      // Global positions are used because the panel moves under the pointer. Each move adds only
      // the step since the last one, so dragStart_ must follow the pointer.
      move(pos() + (now - dragStart_));
      dragStart_ = now;
      dragged_ = true;
    }
    return true;
  }
  case QEvent::MouseButtonRelease:
    // Only a press and release without a left-button move between them closes the panel.
    if (!dragged_)
      close();
    return true;
  default:
    return QWidget::eventFilter(watched, event);
  }
}

} // namespace tessaly
