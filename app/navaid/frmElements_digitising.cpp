// The element pattern editor's digitising: the cross-hair over the plot, the right-button
// drags that set the origin, the direction of azimuth 90 and the scale on a scanned polar
// plot, the left-button clicks that take its points into the table, and the picture mover.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "navaid/element_pattern_cells.h"
#include "navaid/element_pattern_digitising.h"
#include "navaid/frmElements.h"
#include "platform/flex_grid.h"
#include "platform/overlay_line.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"

namespace tessaly {
namespace {

// The codes the mouse handlers below compare with. They test for equality, so a move with both
// buttons held, which comes in as 3, counts as neither a left nor a right drag.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kShiftOnly = 1;

int ButtonsOf(Qt::MouseButtons buttons) {
  return ((buttons & Qt::LeftButton) ? kLeftButton : 0) |
         ((buttons & Qt::RightButton) ? kRightButton : 0);
}

// Packs the modifiers as Shift 1, Control 2 and Alt 4. DrawAxisCross compares the sum with
// kShiftOnly, so Ctrl+Shift, which gives 3, does not move its label.
int ShiftOf(Qt::KeyboardModifiers modifiers) {
  return ((modifiers & Qt::ShiftModifier) ? 1 : 0) | ((modifiers & Qt::ControlModifier) ? 2 : 0) |
         ((modifiers & Qt::AltModifier) ? 4 : 0);
}

PlotRect PlotRectOf(const platform::PictureBox& plot) {
  return {plot.ScaleLeft(), plot.ScaleTop(), plot.ScaleWidth(), plot.ScaleHeight()};
}

QPointF PixelOf(const platform::PictureBox& plot, PlotXY point) {
  return {plot.DeviceX(point.x), plot.DeviceY(point.y)};
}

// Takes its ends in plot units and shows the line as well, so a line that was hidden comes back as
// soon as it is placed.
void Place(platform::OverlayLine* line, const platform::PictureBox& plot, const PlotSegment& at) {
  line->SetEnds(PixelOf(plot, at.from), PixelOf(plot, at.to));
  line->show();
}

} // namespace

// Starts a right-button drag. A polar plot takes one in steps 0 and 1 only; once step 2 is reached
// a right press changes nothing, so the calibration stays as it is while points are clicked.
void frmElements::picElem_MouseDown(int button, int /*shift*/, float x, float y) {
  if (bytDigitizeMode != 1 || button != kRightButton)
    return;
  const bool polar = optPolarRect[0]->isChecked();
  if (polar && bytDigitizeStep > 1)
    return;
  // The last point starts out equal to the press point and then follows the pointer through
  // DrawAxisCross or DrawScaleMarker. FinishScaleStep reads it as the scale point.
  sngDownX = sngLastX = x;
  sngDownY = sngLastY = y;
  // The press of the scale drag in step 1 must leave the origin alone, because the scale is
  // measured from it.
  if (polar && bytDigitizeStep == 0) {
    sngOriginX = x;
    sngOriginY = y;
  }
  bytDragActive = 1;
}

void frmElements::picElem_MouseMove(int button, int shift, float x, float y) {
  ShowCrossHair(x, y);
  if (bytDigitizeMode != 1)
    return;
  const bool polar = optPolarRect[0]->isChecked();
  if (button == kRightButton) {
    if (!polar) {
      // Both coordinates have to differ from the press point, so a pointer exactly level with it
      // or straight above it leaves the previous rectangle standing.
      if (bytDigitizeStep == 0 && x != sngDownX && y != sngDownY)
        DrawRubberBand(x, y);
    } else if (bytDigitizeStep == 0) {
      DrawAxisCross(shift, x, y);
    } else if (bytDigitizeStep == 1 && bytDragActive == 1) {
      DrawScaleMarker(x, y);
    }
  } else if (button == kLeftButton && polar && bytDigitizeStep == 2 &&
             chkLockAngles10s->isChecked()) {
    // With the lock on, the angle picks the row, so a sweep can write on each move. Without it
    // each move would use up another row, and so an unlocked point is taken on release only.
    TakeDigitisedPoint(x, y);
  }
}

void frmElements::picElem_MouseUp(int button, int /*shift*/, float x, float y) {
  if (bytDigitizeMode != 1)
    return;
  if (button == kLeftButton) {
    if (bytDigitizeStep == 2)
      TakeDigitisedPoint(x, y);
    return;
  }
  if (button != kRightButton || !optPolarRect[0]->isChecked())
    return;
  // The else is needed: FinishAxisStep raises the step to 1, and a second plain test would then
  // end the scale step with the same release.
  if (bytDigitizeStep == 0)
    FinishAxisStep(x, y);
  else if (bytDigitizeStep == 1)
    FinishScaleStep(x, y);
}

// The plot keeps its drawing, so the window system's repaints do not call this.
void frmElements::picElem_Paint() { DrawPattern(); }

// The coordinates are twips within the mover, not plot units, and any button counts. The new
// placement is stored before the redraw is asked for, so it is kept even if the plot's drawing is
// held off at that moment.
void frmElements::picJoystick_MouseUp(int /*button*/, int /*shift*/, float x, float y) {
  if (bytDigitizeMode != 1)
    return;
  PicturePlacement placement{sngPicZoom, sngPicOffsetX, sngPicOffsetY};
  ApplyPictureMoverClick(x, y, placement);
  sngPicZoom = placement.zoom;
  sngPicOffsetX = placement.offset_x;
  sngPicOffsetY = placement.offset_y;
  DrawPattern();
}

// Both arguments change meaning: plot coordinates go in, and the amplitude comes back in sngX and
// the azimuth in sngY. With the origin at (0, 0), the scale point at (0, -800), no azimuth offset
// and a range of 0 to 1, (400, 0) becomes 0.5 and 90. On false both are left untouched.
bool frmElements::ConvertDigitizedPoint(float& sngX, float& sngY) const {
  DigitisingCalibration calibration;
  calibration.origin_x = sngOriginX;
  calibration.origin_y = sngOriginY;
  calibration.scale_x = sngScaleX;
  calibration.scale_y = sngScaleY;
  calibration.azimuth_offset_deg = sngAzimuthOffset;
  // The range is read from the boxes for each point, so a change there applies to the next point
  // and not to rows already written.
  calibration.amplitude_max = ReadLocaleLeadingNumber(platform::ToWindows1252(txtMax->text()));
  calibration.amplitude_min = ReadLocaleLeadingNumber(platform::ToWindows1252(txtMin->text()));
  const std::optional<DigitisedPoint> point = DigitisedPointOf(calibration, sngX, sngY);
  if (!point)
    return false;
  sngX = point->amplitude;
  sngY = point->azimuth_deg;
  return true;
}

void frmElements::ShowCrossHair(float x, float y) {
  const PlotRect plot = PlotRectOf(*picElem);
  Place(linPointerX, *picElem, {{plot.left, y}, {plot.left + plot.width, y}});
  Place(linPointerY, *picElem, {{x, plot.top}, {x, plot.top + plot.height}});
  // repaint draws at once instead of waiting for the event loop, so the lines keep up with the
  // pointer.
  linPointerX->repaint();
  linPointerY->repaint();
}

void frmElements::DrawAxisCross(int shift, float x, float y) {
  sngLastX = x;
  sngLastY = y;
  const AxisCross cross = AxisCrossOf({sngDownX, sngDownY}, {x, y}, PlotRectOf(*picElem));
  // Without a slope the stored axis end and the label both stay as the previous move left them.
  if (cross.sloped) {
    sngAxisStartX = static_cast<float>(cross.x_axis.from.x);
    sngAxisStartY = static_cast<float>(cross.x_axis.from.y);
  }
  Place(linXAxis, *picElem, cross.x_axis);
  Place(linYAxis, *picElem, cross.y_axis);
  if (!cross.sloped)
    return;
  // The label sits up and left of its point by the size of "+X", beside the pointer, or
  // with Shift at the axis end where it stays readable.
  const PlotXY anchor = shift == kShiftOnly ? PlotXY{sngAxisStartX, sngAxisStartY} : PlotXY{x, y};
  const PlotXY corner{anchor.x - picElem->TextWidth("+X"), anchor.y - picElem->TextHeight("+X")};
  // The text comes first because the height below is taken from the label's size hint.
  lblScale->setText(QString::fromUtf8("90\u00B0"));
  lblScale->resize(picElem->PixelWidth() / 18, lblScale->sizeHint().height());
  lblScale->move(PixelOf(*picElem, corner).toPoint());
  lblScale->show();
  lblScale->raise();
}

void frmElements::DrawScaleMarker(float x, float y) {
  sngLastX = x;
  sngLastY = y;
  const ScaleMarker marker =
      ScaleMarkerAt({sngOriginX, sngOriginY}, {x, y}, PlotRectOf(*picElem).width);
  Place(linScale[1], *picElem, marker.bar);
  Place(linScale[2], *picElem, marker.stem);
}

// Each side runs from its corner to the next, and the remainder closes the figure. Dragged from
// (-100, -100) to (200, 300), side 1 goes from (-100, 300) to (200, 300).
void frmElements::DrawRubberBand(float x, float y) {
  const PlotXY corners[] = {{sngDownX, sngDownY}, {sngDownX, y}, {x, y}, {x, sngDownY}};
  for (std::size_t side = 0; side < 4; ++side)
    Place(linScale[side], *picElem, {corners[side], corners[(side + 1) % 4]});
}

// A release on the press point gives no direction, so the step stays 0 and the drag can be made
// again. A drag to the right gives offset 0, straight down 270, straight up 90.
void frmElements::FinishAxisStep(float x, float y) {
  const std::optional<float> offset = AzimuthOffsetOfAxis({sngDownX, sngDownY}, {x, y});
  if (!offset)
    return;
  sngOriginX = sngDownX;
  sngOriginY = sngDownY;
  sngAzimuthOffset = *offset;
  bytDigitizeStep = 1;
  imgCheck[1]->show();
}

void frmElements::FinishScaleStep(float x, float y) {
  if (x == sngDownX && y == sngDownY)
    return;
  // The scale point is the last point the drag passed, not the release point, so it depends on a
  // move having come before the release.
  sngScaleX = sngLastX;
  sngScaleY = sngLastY;
  bytDigitizeStep = 2;
  bytDragActive = 0;
  linScale[1]->hide();
  linScale[2]->hide();
  lblScale->hide();
  imgCheck[2]->show();
  cmdReset->show();
  // Row 0 is the heading. Making it current and setting the flag sends the first unlocked point to
  // row 1.
  grdScat->SetCurrentCell(0, grdScat->Col());
  bytFirstPoint = 1;
}

// The two locals hold plot coordinates until ConvertDigitizedPoint replaces them with the
// amplitude and the azimuth.
void frmElements::TakeDigitisedPoint(float x, float y) {
  float amplitude = x;
  float azimuth_deg = y;
  if (!ConvertDigitizedPoint(amplitude, azimuth_deg))
    return;
  const bool locked = chkLockAngles10s->isChecked();
  const std::optional<int> row =
      DigitisedRow(azimuth_deg, locked, bytFirstPoint == 1, grdScat->Row());
  // With the lock on, an angle too far from a multiple of ten, such as 45, has no row and is
  // dropped.
  if (!row)
    return;
  if (!locked)
    bytFirstPoint = 0;
  // Moving the current cell is also what makes unlocked points advance, since the next one is
  // placed from the grid's current row.
  grdScat->SetCurrentCell(*row, 0);
  grdScat->SetTextMatrix(*row, 0, DigitisedValueText(azimuth_deg));
  grdScat->SetCurrentCell(*row, 1);
  grdScat->SetTextMatrix(*row, 1, DigitisedValueText(amplitude));
}

bool frmElements::FilterPlotEvent(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease)
    return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPointF at = mouse->position();
  const PlotRect plot = PlotRectOf(*picElem);
  // Scales widget pixels to plot units: on a plot running from -1050 to 1050, the middle pixel
  // gives -1050 + 1050 = 0.
  const auto x = static_cast<float>(plot.left + at.x() * plot.width / picElem->PixelWidth());
  const auto y = static_cast<float>(plot.top + at.y() * plot.height / picElem->PixelHeight());
  const int shift = ShiftOf(mouse->modifiers());
  // A move carries no button of its own, so the held ones are read. Press and release need the
  // button that changed, which on release is no longer among those held.
  if (type == QEvent::MouseMove)
    picElem_MouseMove(ButtonsOf(mouse->buttons()), shift, x, y);
  else if (type == QEvent::MouseButtonPress)
    picElem_MouseDown(ButtonsOf(mouse->button()), shift, x, y);
  else
    picElem_MouseUp(ButtonsOf(mouse->button()), shift, x, y);
  return true;
}

bool frmElements::FilterMoverEvent(QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease)
    return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPointF at = mouse->position() * kTwipsPerPixel;
  picJoystick_MouseUp(ButtonsOf(mouse->button()), ShiftOf(mouse->modifiers()),
                      static_cast<float>(at.x()), static_cast<float>(at.y()));
  return true;
}

} // namespace tessaly
