// PictureBox: a widget that draws into a persistent image, so that what was drawn stays
// when the window is covered, resized or shown again, and can be read back and saved.
#pragma once

#include <QImage>
#include <QWidget>

#include "platform/drawing_surface.h"

namespace platform {

class PictureBox : public QWidget, public DrawingSurface {
  Q_OBJECT

public:
  explicit PictureBox(QWidget* parent = nullptr);
  ~PictureBox() override;

  // The picture as drawn so far, the size of the widget.
  const QImage& Image();
  QImage* RasterImage() override;
  // Kept for the windows that set it; the picture is always persistent.
  bool AutoRedraw() const { return autoRedraw_; }
  void AutoRedraw(bool on) { autoRedraw_ = on; }
  // Shows what has been drawn.
  void Refresh() { update(); }

protected:
  void paintEvent(QPaintEvent* event) override;
  QPaintDevice& Device() override;
  QSize DeviceSize() const override;
  double DeviceDotsPerInch() const override;
  void SyncDevice() override;

private:
  QImage image_;
  bool autoRedraw_ = true;
};

} // namespace platform
