// The mouse on the critical-area plot: the background picture gestures, the zoom box, the
// pan, the cross-hair and the hold-line reading.
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

#include "common/shared_state.h"
#include "critical_area/frmPlotter.h"
#include "critical_area/plot_mouse.h"
#include "platform/picture_box.h"
#include "render/text_primitives.h"

namespace tessaly {
namespace {

int ButtonsOf(Qt::MouseButtons buttons) {
  return (buttons.testFlag(Qt::LeftButton) ? kMouseLeft : 0) |
         (buttons.testFlag(Qt::RightButton) ? kMouseRight : 0) |
         (buttons.testFlag(Qt::MiddleButton) ? kMouseMiddle : 0);
}

int ShiftOf(Qt::KeyboardModifiers mods) {
  return (mods.testFlag(Qt::ShiftModifier) ? kShiftKey : 0) |
         (mods.testFlag(Qt::ControlModifier) ? kCtrlKey : 0) |
         (mods.testFlag(Qt::AltModifier) ? kAltKey : 0);
}

// Hands the mouse events of Plotter to the window's handlers in its scale units.
class PlotterMouse : public QObject {
public:
  PlotterMouse(frmPlotter& host, platform::PictureBox& box)
      : QObject(&box), host_(host), box_(box) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &box_) {
      return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(event);
      const auto X = static_cast<float>(e->position().x() * box_.ScaleWidth() / box_.width());
      const auto Y = static_cast<float>(e->position().y() * box_.ScaleHeight() / box_.height());
      const int shift = ShiftOf(e->modifiers());
      if (event->type() == QEvent::MouseMove) {
        host_.Plotter_MouseMove(ButtonsOf(e->buttons()), shift, X, Y);
        return true;
      }
      // Buttons beyond the three (back, forward) do nothing on the plot.
      const int button = ButtonsOf(e->button());
      if (button == 0) {
        return true;
      }
      if (event->type() == QEvent::MouseButtonRelease) {
        host_.Plotter_MouseUp(button, shift, X, Y);
        return true;
      }
      // The second press of a double click comes as the double click: it is still a press,
      // or its release would end a gesture that never began.
      host_.Plotter_MouseDown(button, shift, X, Y);
      if (event->type() == QEvent::MouseButtonDblClick) {
        host_.Plotter_DblClick();
      }
      return true;
    }
    default:
      return false;
    }
  }

private:
  frmPlotter& host_;
  platform::PictureBox& box_;
};

CritScale ScaleOfPlotter(platform::PictureBox& box) {
  CritScale scale;
  scale.ScaleWidth = box.ScaleWidth();
  scale.ScaleHeight = box.ScaleHeight();
  scale.PixelWidth = box.width();
  scale.PixelHeight = box.height();
  return scale;
}

// 0x00BBGGRR of a picture pixel.
std::int32_t ColourOf(QRgb p) { return qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16); }

} // namespace

void frmPlotter::ConnectMouse() {
  Plotter->setMouseTracking(true);
  Plotter->installEventFilter(new PlotterMouse(*this, *Plotter));
}

float frmPlotter::PixelX(float X) const {
  return static_cast<float>(X * Plotter->width() / Plotter->ScaleWidth());
}

float frmPlotter::PixelY(float Y) const {
  return static_cast<float>(Y * Plotter->height() / Plotter->ScaleHeight());
}

void frmPlotter::ScreenToPlot(float X, float Y, float& x, float& y) const {
  tessaly::ScreenToPlot(Shared().udtPlotSettings, area_, ScaleOfPlotter(*Plotter), X, Y, x, y);
}

void frmPlotter::PlotToScreen(float x, float y, float& X, float& Y) const {
  tessaly::PlotToScreen(Shared().udtPlotSettings, area_, ScaleOfPlotter(*Plotter), x, y, X, Y);
}

void frmPlotter::MouseRedraw() {
  GetValues();
  ShowCRTFile();
  Plotter->Refresh();
}

void frmPlotter::SyncMarks() {
  const QImage& now = Plotter->Image();
  if (marksShown_.isNull() || now != marksShown_) {
    // The plot was drawn again since the marks were shown: it took them away.
    marks_ = Marks{};
    marksBase_ = now.copy();
    marksShown_ = marksBase_;
  }
}

void frmPlotter::ShowMarks() {
  QImage& image = *Plotter->RasterImage();
  image = marksBase_.copy();
  const CritPlotArea& a = area_;
  {
    QPainter p(&image);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    if (marks_.zoom) {
      // Inverted outline: XOR with white.
      p.setPen(QPen(Qt::white, 1));
      p.drawRect(QRectF(QPointF(marks_.sngZoomStartX, marks_.sngZoomStartY),
                        QPointF(marks_.sngTrackX, marks_.sngTrackY))
                     .normalized());
    }
    const QColor teal(0x00, 0x80, 0x80); // &H808000
    if (marks_.cross) {
      p.setPen(QPen(teal, 1));
      p.drawLine(QPointF(a.sngAreaLeft, marks_.sngTrackY),
                 QPointF(a.sngAreaRight, marks_.sngTrackY));
      p.drawLine(QPointF(marks_.sngTrackX, a.sngAreaTop),
                 QPointF(marks_.sngTrackX, a.sngAreaBottom));
    }
    if (marks_.guide) {
      p.setPen(QPen(teal, 2));
      p.drawLine(QPointF(marks_.sngGuideX, marks_.sngGuideY),
                 QPointF(a.sngAreaRight, marks_.sngGuideY));
      if (marks_.guideDown) {
        p.drawLine(QPointF(marks_.sngGuideX, marks_.sngGuideY),
                   QPointF(marks_.sngGuideX, a.sngAreaBottom));
      }
    }
  }
  if (!marks_.text.empty()) {
    // Just above the plot area at its left edge, clear of the title and the axis labels:
    // the reading belongs to the plot it was taken from.
    graphics::TextOutRotated(Plotter, QString::fromStdString(marks_.text), a.sngAreaLeft,
                             a.sngAreaTop - 2, 2, 0, 14, "Arial", 0, true);
  }
  marksShown_ = Plotter->Image().copy();
  Plotter->Refresh();
}

void frmPlotter::PictureGesture(int Button, int Shift, float X, float Y) {
  PictureSource src{lngPicSrcX, lngPicSrcY, lngPicSrcW, lngPicSrcH};
  const double dx = PixelX(X) - PixelX(sngDownX_);
  const double dy = PixelY(Y) - PixelY(sngDownY_);
  if (Button == kMouseLeft) {
    MovePictureSource(src, dx, dy);
  } else if (X != sngDownX_ || Y != sngDownY_) {
    StretchPictureSource(src, dx, dy, Shift == kShiftKey);
  }
  lngPicSrcX = src.x;
  lngPicSrcY = src.y;
  lngPicSrcW = src.w;
  lngPicSrcH = src.h;
}

void frmPlotter::Plotter_MouseDown(int Button, int Shift, float X, float Y) {
  sngDownX_ = X;
  sngDownY_ = Y;
  if (bytOverlayFileFlag != 0) {
    if (bytOverlayFileFlag == 2) {
      bytOverlayFileFlag = 1;
    }
    return;
  }
  if (OverlayEditorShown()) {
    DrawPress(Button, Shift, X, Y);
    return;
  }
  if (Button == kMouseRight) {
    SyncMarks();
    zoomArmed_ = true;
    marks_.cross = false;
    marks_.zoom = true;
    marks_.sngZoomStartX = marks_.sngTrackX = sngZoomStartX_ = PixelX(X);
    marks_.sngZoomStartY = marks_.sngTrackY = sngZoomStartY_ = PixelY(Y);
  }
}

void frmPlotter::Plotter_MouseMove(int Button, int Shift, float X, float Y) {
  if (Button == kMouseLeft) {
    sngMouseX_ = X;
    sngMouseY_ = Y;
    const QImage& shown = Plotter->Image();
    const QPoint at(static_cast<int>(PixelX(X)), static_cast<int>(PixelY(Y)));
    if (shown.valid(at)) {
      lngColorUnderMouse_ = ColourOf(shown.pixel(at));
    }
  }
  if (bytOverlayFileFlag != 0) {
    if (bytOverlayFileFlag == 2 || Button == 0) {
      return;
    }
    PictureGesture(Button, Shift, X, Y);
    MouseRedraw();
    sngDownX_ = X;
    sngDownY_ = Y;
    return;
  }
  if (OverlayEditorShown()) {
    DrawMove(Button, Shift, X, Y);
    return;
  }
  if (Button == kMouseRight) {
    SyncMarks();
    // The box belongs to the press, not to the picture: a redraw since the press (the window
    // activated by that very press draws again) took the marks away, not the zoom.
    if (zoomArmed_) {
      marks_.zoom = true;
      marks_.sngZoomStartX = sngZoomStartX_;
      marks_.sngZoomStartY = sngZoomStartY_;
      marks_.sngTrackX = PixelX(X);
      marks_.sngTrackY = PixelY(Y);
      ShowMarks();
    }
    return;
  }
  if ((Button & kMouseLeft) == 0 || bytPlotBusy_ != 0) {
    return;
  }
  if (Shift == kCtrlKey) {
    SyncMarks();
    const float t = PixelX(X), u = PixelY(Y);
    marks_.cross = InsideArea(area_, t, u);
    marks_.sngTrackX = marks_.cross ? t : 0;
    marks_.sngTrackY = marks_.cross ? u : 0;
    ShowMarks();
    return;
  }
  ApplyPan(Shared().udtPlotSettings, area_, PixelX(sngDownX_), PixelY(sngDownY_), PixelX(X),
           PixelY(Y));
  sngDownX_ = X;
  sngDownY_ = Y;
  MouseRedraw();
}

void frmPlotter::Plotter_MouseUp(int Button, int Shift, float X, float Y) {
  if (bytOverlayFileFlag != 0) {
    if (bytOverlayFileFlag == 2) {
      bytOverlayFileFlag = 1;
      return;
    }
    if (Button == kMouseLeft || Button == kMouseRight) {
      PictureGesture(Button, 0, X, Y);
    }
    MouseRedraw();
    return;
  }
  if (OverlayEditorShown()) {
    DrawRelease(Button, Shift, X, Y);
    return;
  }
  if (Button == kMouseRight) {
    SyncMarks();
    marks_.zoom = false;
    ShowMarks();
    // A press the plot never saw (the right button went down elsewhere) starts no zoom.
    if (std::exchange(zoomArmed_, false)) {
      ApplyZoomBox(Shared().udtPlotSettings, area_, sngZoomStartX_, sngZoomStartY_, PixelX(X),
                   PixelY(Y));
      ShowCRTFile();
      Plotter->Refresh();
    }
    return;
  }
  if (Shift != kCtrlKey || bytPlotBusy_ != 0) {
    return;
  }
  SyncMarks();
  marks_.guide = marks_.guideDown = false;
  marks_.sngGuideX = marks_.sngGuideY = 0;
  marks_.text.clear();
  const float t = PixelX(X), u = PixelY(Y);
  if (InsideArea(area_, t, u)) {
    marks_.cross = false;
    marks_.sngTrackX = marks_.sngTrackY = 0;
    // Read the plot without the marks: a guide is no curve.
    const QImage& plot = marksBase_;
    const int row = static_cast<int>(u);
    const HoldLineReading r = ReadHoldLine(
        Shared().udtPlotSettings, area_, t, u,
        static_cast<std::int32_t>(Plotter->BackColor() & 0xFFFFFF),
        [&plot, row](int x) {
          return plot.valid(x, row) ? ColourOf(plot.pixel(x, row)) : std::int32_t{0xFFFFFF};
        },
        Shared().udtRunSettings.bytDistUnits);
    marks_.guide = true;
    marks_.guideDown = r.crossing;
    marks_.sngGuideX = r.x;
    marks_.sngGuideY = u;
    marks_.text = r.text;
  }
  ShowMarks();
}

void frmPlotter::Plotter_DblClick() {
  if (bytOverlayFileFlag != 1) {
    return;
  }
  lngPicSrcX = 0;
  lngPicSrcY = 0;
  lngPicSrcW = lngPicWidth;
  lngPicSrcH = lngPicHeight;
  MouseRedraw();
}

} // namespace tessaly
