#include "shell/path_label.h"

#include <QPainter>
#include <QStyle>

namespace tessaly {

PathLabel::PathLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  // The width a path would want is not asked for; the label takes the room the header gives
  // it, and never less than a short word.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("M\u2026M")));
}

void PathLabel::SetPath(const QString& path) {
  setText(path);
  setToolTip(path);
  update();
}

QString PathLabel::ShownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

void PathLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                        isEnabled(), ShownText(), foregroundRole());
}

} // namespace tessaly
