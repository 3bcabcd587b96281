#include "navaid/frmILS2Parms.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "common/shared_state.h"
#include "navaid/level_run_points.h"
#include "scenario/files/file_menu_messages.h"

namespace tessaly {
namespace {

constexpr int kPictureWidth = 170;
constexpr int kPictureHeight = 150;
const QColor kSky(66, 63, 122); // the boxes' own back colour
const QColor kGround(96, 160, 96);
const QColor kRay(255, 255, 255);
const QColor kTrack(255, 255, 0);
const QColor kArray(255, 128, 128);

// The level run seen from the side: the array on the ground, the rays of the start and stop
// elevations, and the track at the altitude between the points where it meets them. The
// labels name the boxes that set each part.
QPixmap LevelRunPicture() {
  QPixmap picture(kPictureWidth, kPictureHeight);
  picture.fill(kSky);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font = painter.font();
  font.setPointSize(7);
  painter.setFont(font);

  const QPointF array(14, 124);
  const double ground_y = array.y();
  const double track_y = 38;
  const QPointF start(154, track_y); // low elevation: far out
  const QPointF stop(62, track_y);   // high elevation: close in

  painter.setPen(QPen(kGround, 2));
  painter.drawLine(QPointF(4, ground_y), QPointF(kPictureWidth - 4, ground_y));

  QPen ray(kRay, 1, Qt::DashLine);
  painter.setPen(ray);
  painter.drawLine(array, start);
  painter.drawLine(array, stop);

  // The altitude, measured from the ground up to the track.
  painter.setPen(QPen(kRay, 1));
  const double altitude_x = 110;
  painter.drawLine(QPointF(altitude_x, ground_y - 2), QPointF(altitude_x, track_y + 2));
  painter.drawText(QRectF(altitude_x + 3, 80, 50, 12), Qt::AlignLeft, "Altitude");

  painter.setPen(QPen(kTrack, 3));
  painter.drawLine(start, stop);
  // The flight runs from the start elevation to the stop elevation.
  QPainterPath arrow;
  arrow.moveTo(stop);
  arrow.lineTo(stop + QPointF(8, -4));
  arrow.lineTo(stop + QPointF(8, 4));
  arrow.closeSubpath();
  painter.fillPath(arrow, kTrack);

  painter.setPen(QPen(kRay, 1));
  painter.drawText(QRectF(start.x() - 60, track_y - 22, 60, 12), Qt::AlignRight, "Start");
  painter.drawText(QRectF(stop.x() - 8, track_y - 22, 40, 12), Qt::AlignLeft, "Stop");
  painter.drawText(QRectF(array.x() + 30, ground_y - 16, 90, 12), Qt::AlignLeft,
                   "Elevation angles");

  painter.setPen(QPen(kArray, 3));
  painter.drawLine(array + QPointF(-5, 0), array + QPointF(5, 0));
  painter.drawLine(array + QPointF(0, -6), array);
  return picture;
}

} // namespace

frmILS2Parms::frmILS2Parms(QWidget* parent) : IlsFlightDialog(LevelRunLayout(), parent) {
  setObjectName("frmILS2Parms");
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setPixmap(LevelRunPicture());
  Image1->setFixedSize(kPictureWidth, kPictureHeight);
  BodyRow()->insertWidget(0, Image1, 0, Qt::AlignTop);
  FillFlightBoxes();
}

void frmILS2Parms::cmdOK_Click() {
  if (!StoreFlightBoxes())
    return;
  // A count that cannot be computed is a ground distance beyond any count: too many too.
  const std::optional<int32_t> points = CountLevelRunPoints(shared_.udtRunSettings);
  if (!points || *points > kMaxLevelRunPoints) {
    ShowPlainMessageOK("Error: Flight Points > 999");
    return;
  }
  accept();
}

} // namespace tessaly
