// The zoom box over the editor's plan: a rectangle outline laid on the picture, its place
// kept in the plan's scale.
#pragma once

#include <cstdint>

#include <QWidget>

#include "views/plan_mouse_zoom.h"

namespace tessaly {

class CloseUpZoomBoxShape : public QWidget {
public:
  explicit CloseUpZoomBoxShape(QWidget* host);
  PlanZoomBox box;
  uint32_t BorderColor() const { return border_colour_; }
  // A Windows colour value (&HBBGGRR).
  void BorderColor(uint32_t colour);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  uint32_t border_colour_ = 0xFF0000;
};

} // namespace tessaly
