// The sketches of the preset generator: the plan of an ellipse and a wind turbine, each with
// the names of the measures its boxes ask for.
#pragma once

#include <QWidget>

namespace tessaly {

class EllipseSketch : public QWidget {
public:
  explicit EllipseSketch(QWidget* parent) : QWidget(parent) {}

protected:
  void paintEvent(QPaintEvent*) override;
};

class TurbineSketch : public QWidget {
public:
  explicit TurbineSketch(QWidget* parent) : QWidget(parent) {}

protected:
  void paintEvent(QPaintEvent*) override;
};

} // namespace tessaly
