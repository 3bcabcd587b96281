/*
 * Keeps the picture in an image the size of the widget and copies the exposed part to the screen.
 * Drawing and reading both pass through SyncDevice, which replaces the image once the size has
 * changed.
 */
#include "platform/picture_box.h"

#include <cmath>

#include <QPaintEvent>
#include <QPainter>

#include "platform/windows_colour.h"

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

// Done here because image_ is destroyed before the DrawingSurface base.
PictureBox::~PictureBox() { FinishPainting(); }

// An empty widget still gets one pixel, since a QImage without area is null and cannot be painted
// on.
QSize PictureBox::DeviceSize() const { return size().expandedTo(QSize(1, 1)); }

double PictureBox::DeviceDotsPerInch() const { return logicalDpiX() > 0 ? logicalDpiX() : 96; }

void PictureBox::SyncDevice() {
  if (image_.size() == DeviceSize()) {
    return;
  }
  FinishPainting();
  // The picture keeps what was drawn at its top left; new area takes the back colour.
  QImage resized(DeviceSize(), QImage::Format_RGB32);
  // 96 dots per inch give 96 / 0.0254 = 3779.5, stored as 3780.
  const int dotsPerMetre = static_cast<int>(std::lround(DeviceDotsPerInch() / 0.0254));
  resized.setDotsPerMeterX(dotsPerMetre);
  resized.setDotsPerMeterY(dotsPerMetre);
  resized.fill(ToQColor(BackColor()));
  if (!image_.isNull()) {
    QPainter copier(&resized);
    copier.drawImage(0, 0, image_);
  }
  image_ = resized;
}

QPaintDevice& PictureBox::Device() {
  SyncDevice();
  return image_;
}

QImage* PictureBox::RasterImage() {
  SyncDevice();
  FinishPainting();
  return &image_;
}

const QImage& PictureBox::Image() { return *RasterImage(); }

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect().topLeft(), Image(), event->rect());
}

} // namespace platform
