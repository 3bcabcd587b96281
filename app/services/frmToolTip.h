// frmToolTip: the panel that shows the parameters of one iteration case in a result view;
// any click or key closes it, dragging moves it.
#pragma once

#include <array>

#include <QPoint>
#include <QWidget>

class QLabel;

namespace tessaly {

class frmToolTip : public QWidget {
  Q_OBJECT

public:
  explicit frmToolTip(QWidget* parent = nullptr);

  std::array<QLabel*, 13> lblOut;
  QLabel* lblElementPair; // "Element:", or "Pair:" when the caller sets it

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QPoint dragStart_;
  bool dragged_ = false;
};

} // namespace tessaly
