/*
 * Draws lines, boxes, circles, points and text on a paint device in the units of a chosen scale.
 * Coordinates pass through DeviceX and DeviceY and are rounded to whole pixels, so a change of
 * scale affects only what is drawn afterwards. The drawing calls share one painter, which
 * PreparedPainter opens on demand and FinishPainting closes. They also share a current position:
 * Line, PSet, Circle and Print move it, and LineFromCurrent and Print start from it.
 */
#include "platform/drawing_surface.h"

#include <cmath>

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QVector>

#include "platform/windows_colour.h"

namespace platform {

namespace {

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundToPixel(double value) { return static_cast<int>(std::nearbyint(value)); }

// Dash patterns of one-pixel pens, in pixels on and off: dash, dot, dash-dot,
// dash-dot-dot.
QVector<qreal> DashPattern(int drawStyle) {
  switch (drawStyle) {
  case kDrawDash:
    return {18, 6};
  case kDrawDot:
    return {3, 3};
  case kDrawDashDot:
    return {9, 6, 3, 6};
  default:
    return {9, 3, 3, 3, 3, 3};
  }
}

// Style 1 and unknown values fall to the default and give no fill.
Qt::BrushStyle HatchOf(int fillStyle) {
  switch (fillStyle) {
  case 0:
    return Qt::SolidPattern;
  case 2:
    return Qt::HorPattern;
  case 3:
    return Qt::VerPattern;
  case 4:
    return Qt::BDiagPattern;
  case 5:
    return Qt::FDiagPattern;
  case 6:
    return Qt::CrossPattern;
  case 7:
    return Qt::DiagCrossPattern;
  default:
    return Qt::NoBrush;
  }
}

} // namespace

DrawingSurface::DrawingSurface() { font_.setStyleStrategy(QFont::NoAntialias); }

DrawingSurface::~DrawingSurface() = default;

// In a fixed mode the width is worked out from the device each time, so it follows a resize; a
// user scale keeps its stored width, which may be negative.
double DrawingSurface::ScaleWidth() const {
  return scaleMode_ == kScaleUser ? scaleWidth_ : ScaleX(PixelWidth(), kScalePixels, scaleMode_);
}

double DrawingSurface::ScaleHeight() const {
  return scaleMode_ == kScaleUser ? scaleHeight_ : ScaleY(PixelHeight(), kScalePixels, scaleMode_);
}

// Entering the user scale freezes the extents of the old mode, so drawing keeps its size until a
// setter changes something: 96 pixels at 96 dots per inch in twips become a user width of 1440.
// The extents must be read before scaleMode_ changes, because the getters depend on it. A fixed
// mode puts the origin back to 0, 0.
void DrawingSurface::ScaleMode(int mode) {
  if (mode == kScaleUser) {
    scaleWidth_ = ScaleWidth();
    scaleHeight_ = ScaleHeight();
  } else {
    scaleLeft_ = 0;
    scaleTop_ = 0;
  }
  scaleMode_ = mode;
}

void DrawingSurface::ScaleLeft(double value) {
  ScaleMode(kScaleUser);
  scaleLeft_ = value;
}

void DrawingSurface::ScaleTop(double value) {
  ScaleMode(kScaleUser);
  scaleTop_ = value;
}

// Switching to the user scale first also freezes the height and keeps the origin, so only the
// width changes.
void DrawingSurface::ScaleWidth(double value) {
  ScaleMode(kScaleUser);
  scaleWidth_ = value;
}

void DrawingSurface::ScaleHeight(double value) {
  ScaleMode(kScaleUser);
  scaleHeight_ = value;
}

double DrawingSurface::UnitsPerInch(int mode) const {
  switch (mode) {
  case kScaleTwips:
    return 1440;
  case kScalePoints:
    return 72;
  case kScaleInches:
    return 1;
  case kScaleMillimetres:
    return 25.4;
  case kScaleCentimetres:
    return 2.54;
  default:
    return DotsPerInch();
  }
}

// Converts a length, not a position, by way of pixels; the origin plays no part. The extent is
// passed as a callable and asked for only when one side is the user scale. ScaleWidth itself calls
// ScaleX for the fixed modes, so asking for it every time would recurse without end.
template <typename ScaleExtent>
double DrawingSurface::ConvertLength(double value, int fromMode, int toMode, int pixelExtent,
                                     ScaleExtent scaleExtent) const {
  // The user scale spans the surface's pixels with the current ScaleWidth or ScaleHeight
  // (signed); the fixed modes are units per inch at the surface's resolution.
  double pixels = 0;
  if (fromMode == kScaleUser) {
    const double extent = scaleExtent();
    pixels = extent == 0 ? 0 : value * pixelExtent / extent;
  } else {
    // At 96 dots per inch, 720 twips are half an inch and so 48 pixels.
    pixels = value / UnitsPerInch(fromMode) * DotsPerInch();
  }
  if (toMode == kScaleUser) {
    return pixelExtent == 0 ? 0 : pixels * scaleExtent() / pixelExtent;
  }
  return pixels / DotsPerInch() * UnitsPerInch(toMode);
}

double DrawingSurface::ScaleX(double value, int fromMode, int toMode) const {
  return ConvertLength(value, fromMode, toMode, PixelWidth(), [this] { return ScaleWidth(); });
}

double DrawingSurface::ScaleY(double value, int fromMode, int toMode) const {
  return ConvertLength(value, fromMode, toMode, PixelHeight(), [this] { return ScaleHeight(); });
}

int DrawingSurface::PixelWidth() const { return DeviceSize().width(); }
int DrawingSurface::PixelHeight() const { return DeviceSize().height(); }
double DrawingSurface::DotsPerInch() const { return DeviceDotsPerInch(); }

// With left -10, width 20 and 200 pixels, x = 0 lands on pixel 100. A negative extent turns the
// axis round, and a zero extent gives 0 instead of dividing by it.
double DrawingSurface::DeviceX(double x) const {
  const double width = ScaleWidth();
  return width == 0 ? 0 : (x - scaleLeft_) * PixelWidth() / width;
}

double DrawingSurface::DeviceY(double y) const {
  const double height = ScaleHeight();
  return height == 0 ? 0 : (y - scaleTop_) * PixelHeight() / height;
}

QPen DrawingSurface::PenOf(std::uint32_t colour, int width, int style) {
  if (style == kDrawTransparent) {
    return QPen(Qt::NoPen);
  }
  QPen pen(ToQColor(colour));
  // Qt takes width 0 as a cosmetic pen, so smaller widths are raised to 1; at that width the dash
  // lengths, which Qt counts in pen widths, are pixels.
  pen.setWidth(width < 1 ? 1 : width);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  // Dashes only on one-pixel pens; wider pens draw solid.
  if (width <= 1 && style >= kDrawDash && style <= kDrawDashDotDot) {
    pen.setDashPattern(DashPattern(style));
  }
  return pen;
}

void DrawingSurface::DrawSegment(QPainter& painter, QPoint from, QPoint to, const QPen& pen) {
  painter.setPen(pen);
  // A segment of no length skips the line; a thin solid pen still marks its pixel below.
  if (from != to) {
    painter.drawLine(from, to);
  }
  // The rasteriser leaves out one end pixel, which one depending on the direction; solid
  // thin segments get both, so that joined segments and box edges close.
  if (pen.style() == Qt::SolidLine && pen.width() <= 1) {
    painter.drawPoint(from);
    painter.drawPoint(to);
  }
}

void DrawingSurface::DeviceSegment(QPoint from, QPoint to, std::uint32_t colour, int width,
                                   int style) {
  DrawSegment(PreparedPainter(), from, to, PenOf(colour, width, style));
}

QBrush DrawingSurface::FillBrush() const {
  const Qt::BrushStyle style = HatchOf(fillStyle_);
  return style == Qt::NoBrush ? QBrush(Qt::NoBrush) : QBrush(ToQColor(fillColour_), style);
}

// The painter stays open between calls, and hDC hands it to callers who may change it. Hints,
// composition mode, transform and clipping are therefore set again each time; pen, brush and font
// are left to the caller.
QPainter& DrawingSurface::PreparedPainter() {
  SyncDevice();
  if (!painter_) {
    painter_ = std::make_unique<QPainter>();
  }
  if (!painter_->isActive()) {
    painter_->begin(&Device());
  }
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, false);
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_->resetTransform();
  painter_->setClipping(false);
  return *painter_;
}

QPainter& DrawingSurface::hDC() {
  QPainter& painter = PreparedPainter();
  painter.setFont(font_);
  painter.setPen(ToQColor(foreColour_));
  painter.setBrush(Qt::NoBrush);
  return painter;
}

// Qt allows one active painter per device, so this must run before another painter begins on it.
void DrawingSurface::FinishPainting() {
  if (painter_ && painter_->isActive()) {
    painter_->end();
  }
}

void DrawingSurface::Line(double x1, double y1, double x2, double y2, std::int64_t colour,
                          LineShape shape) {
  const std::uint32_t lineColour =
      colour == kForeColour ? foreColour_ : static_cast<std::uint32_t>(colour);
  QPainter& painter = PreparedPainter();
  const QPoint from(RoundToPixel(DeviceX(x1)), RoundToPixel(DeviceY(y1)));
  const QPoint to(RoundToPixel(DeviceX(x2)), RoundToPixel(DeviceY(y2)));
  if (shape == LineShape::Segment) {
    DrawSegment(painter, from, to, PenOf(lineColour, drawWidth_, drawStyle_));
  } else {
    // Both corners' pixels belong to the box.
    const QRect box = QRect(from, to).normalized();
    if (shape == LineShape::FilledBox) {
      painter.fillRect(box, ToQColor(lineColour));
    } else {
      // The fill goes first so that the outline lies on top of it.
      painter.fillRect(box, FillBrush());
      painter.setPen(PenOf(lineColour, drawWidth_, drawStyle_));
      painter.setBrush(Qt::NoBrush);
      // A one-pixel outline from drawRect reaches one pixel beyond the rectangle's width and
      // height. For corners (0, 0) and (9, 4) the box is 10 by 5, and shrinking it to 9 by 4 keeps
      // the outline on those corners.
      painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
  }
  currentX_ = x2;
  currentY_ = y2;
}

void DrawingSurface::LineFromCurrent(double x2, double y2, std::int64_t colour, LineShape shape) {
  Line(currentX_, currentY_, x2, y2, colour, shape);
}

void DrawingSurface::PSet(double x, double y, std::int64_t colour) {
  const std::uint32_t pointColour =
      colour == kForeColour ? foreColour_ : static_cast<std::uint32_t>(colour);
  QPainter& painter = PreparedPainter();
  const QPoint at(RoundToPixel(DeviceX(x)), RoundToPixel(DeviceY(y)));
  if (drawWidth_ <= 1) {
    painter.fillRect(QRect(at, QSize(1, 1)), ToQColor(pointColour));
  } else {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(pointColour));
    // The half pixel moves the centre from the pixel's corner to its middle; drawWidth_ is the
    // diameter.
    painter.drawEllipse(QPointF(at) + QPointF(0.5, 0.5), drawWidth_ / 2.0, drawWidth_ / 2.0);
  }
  currentX_ = x;
  currentY_ = y;
}

void DrawingSurface::Circle(double x, double y, double radius, std::int64_t colour) {
  const std::uint32_t lineColour =
      colour == kForeColour ? foreColour_ : static_cast<std::uint32_t>(colour);
  QPainter& painter = PreparedPainter();
  const QPoint centre(RoundToPixel(DeviceX(x)), RoundToPixel(DeviceY(y)));
  // The horizontal scale alone sets the radius, so the circle stays round when the axes differ;
  // fabs allows for a negative width. With 200 pixels over 20 units, radius 3 gives 30 pixels.
  const int radiusPixels = RoundToPixel(std::fabs(ScaleX(radius, kScaleUser, kScalePixels)));
  painter.setPen(PenOf(lineColour, drawWidth_, drawStyle_));
  painter.setBrush(FillBrush());
  painter.drawEllipse(centre, radiusPixels, radiusPixels);
  currentX_ = x;
  currentY_ = y;
}

void DrawingSurface::Print(const QString& text) {
  QPainter& painter = PreparedPainter();
  painter.setFont(font_);
  painter.setPen(ToQColor(foreColour_));
  const QFontMetricsF metrics = MetricsOf(font_);
  const QPointF topLeft(RoundToPixel(DeviceX(currentX_)), RoundToPixel(DeviceY(currentY_)));
  // drawText places the baseline, so the ascent is added to make the current position the top of
  // the text.
  painter.drawText(topLeft + QPointF(0, metrics.ascent()), text);
  currentX_ = scaleLeft_;
  currentY_ += TextHeight(text);
}

QFontMetricsF DrawingSurface::MetricsOf(const QFont& font) const {
  // Measured at the surface's resolution, so that point sizes give the pixels drawn.
  QImage probe(1, 1, QImage::Format_RGB32);
  // Qt images hold their resolution per metre: 96 dots per inch become 3780.
  const int dotsPerMetre = static_cast<int>(std::lround(DotsPerInch() / 0.0254));
  probe.setDotsPerMeterX(dotsPerMetre);
  probe.setDotsPerMeterY(dotsPerMetre);
  return QFontMetricsF(font, &probe);
}

double DrawingSurface::TextWidth(const QString& text) const {
  return ScaleX(MetricsOf(font_).horizontalAdvance(text), kScalePixels, scaleMode_);
}

double DrawingSurface::TextHeight(const QString& text) const {
  // Empty text still counts as one line. Under a negative user height the result is negative too,
  // so Print still moves down the surface.
  const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
  return ScaleY(MetricsOf(font_).height() * lines, kScalePixels, scaleMode_);
}

void DrawingSurface::Cls() {
  QPainter& painter = PreparedPainter();
  painter.fillRect(QRect(0, 0, PixelWidth(), PixelHeight()), ToQColor(backColour_));
  // The position returns to 0, 0 in scale units, not to ScaleLeft and ScaleTop.
  currentX_ = 0;
  currentY_ = 0;
}

std::int64_t DrawingSurface::Point(double x, double y) {
  const int px = RoundToPixel(DeviceX(x));
  const int py = RoundToPixel(DeviceY(y));
  QImage* image = RasterImage();
  // Without a raster image, or outside its pixels, the answer is -1.
  if (image == nullptr || !image->rect().contains(px, py)) {
    return -1;
  }
  return ToColourValue(QColor(image->pixel(px, py)));
}

} // namespace platform
