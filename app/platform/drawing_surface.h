// DrawingSurface: what the drawing routines need of a picture box or a printer page: a
// device context in device pixels, a user scale, colours, fill and pen state, a current
// point and the Line, PSet, Circle and text methods in world coordinates.
#pragma once

#include <cstdint>
#include <memory>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

#include "common/imaging/device_mapping.h"

class QImage;
class QPaintDevice;

namespace platform {

// Scale modes: the user scale and the fixed units.
enum ScaleModeCode : int {
  kScaleUser = 0,
  kScaleTwips = 1,
  kScalePoints = 2,
  kScalePixels = 3,
  kScaleInches = 5,
  kScaleMillimetres = 6,
  kScaleCentimetres = 7,
};

// Fill styles (0 solid, 1 transparent, then hatches) and draw styles (pen dashes).
enum FillStyleCode : int { kFillSolid = 0, kFillTransparent = 1 };
enum DrawStyleCode : int {
  kDrawSolid = 0,
  kDrawDash = 1,
  kDrawDot = 2,
  kDrawDashDot = 3,
  kDrawDashDotDot = 4,
  kDrawTransparent = 5,
  kDrawInsideSolid = 6,
};

enum class LineShape { Segment, Box, FilledBox };

// The colour argument of the drawing methods: a colour value, or "use ForeColor".
constexpr std::int64_t kForeColour = -1;

class DrawingSurface {
public:
  virtual ~DrawingSurface();

  // Scale. Setting a user-scale value switches to the user scale; a negative ScaleHeight makes
  // y grow upward. In a fixed mode ScaleLeft and ScaleTop are 0 and the size is the surface's.
  double ScaleLeft() const { return scaleLeft_; }
  double ScaleTop() const { return scaleTop_; }
  double ScaleWidth() const;
  double ScaleHeight() const;
  void ScaleLeft(double value);
  void ScaleTop(double value);
  void ScaleWidth(double value);
  void ScaleHeight(double value);
  int ScaleMode() const { return scaleMode_; }
  void ScaleMode(int mode);
  // Converts a length (signed) between scale modes; the user scale in x uses ScaleWidth, in y
  // ScaleHeight.
  double ScaleX(double value, int fromMode, int toMode) const;
  double ScaleY(double value, int fromMode, int toMode) const;

  std::uint32_t ForeColor() const { return foreColour_; }
  void ForeColor(std::uint32_t colour) { foreColour_ = colour; }
  std::uint32_t FillColor() const { return fillColour_; }
  void FillColor(std::uint32_t colour) { fillColour_ = colour; }
  std::uint32_t BackColor() const { return backColour_; }
  void BackColor(std::uint32_t colour) { backColour_ = colour; }
  int FillStyle() const { return fillStyle_; }
  void FillStyle(int style) { fillStyle_ = style; }
  int DrawStyle() const { return drawStyle_; }
  void DrawStyle(int style) { drawStyle_ = style; }
  int DrawWidth() const { return drawWidth_; }
  void DrawWidth(int width) { drawWidth_ = width < 1 ? 1 : width; }
  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }
  void CurrentX(double x) { currentX_ = x; }
  void CurrentY(double y) { currentY_ = y; }
  const QFont& Font() const { return font_; }
  void Font(const QFont& font) { font_ = font; }

  // Drawing in world coordinates; colour kForeColour means ForeColor. A box's inside takes
  // FillColor in FillStyle, a FilledBox is filled with the line colour.
  void Line(double x1, double y1, double x2, double y2, std::int64_t colour = kForeColour,
            LineShape shape = LineShape::Segment);
  void LineFromCurrent(double x2, double y2, std::int64_t colour = kForeColour,
                       LineShape shape = LineShape::Segment);
  void PSet(double x, double y, std::int64_t colour = kForeColour);
  // Radius in units of the x scale; round in pixels.
  void Circle(double x, double y, double radius, std::int64_t colour = kForeColour);
  // Writes text with its top left at the current point, then moves to the next line.
  void Print(const QString& text);
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text) const;
  // Clears to BackColor; the current point returns to (0, 0).
  void Cls();
  // The colour value of the pixel at a world point, -1 outside the surface or on a surface
  // that cannot be read back.
  std::int64_t Point(double x, double y);

  // A segment in device pixels with a pen of its own (width in pixels, style as DrawStyle);
  // the surface's pen state and current point stay.
  void DeviceSegment(QPoint from, QPoint to, std::uint32_t colour, int width, int style);

  // The device context: a painter in device pixels with the surface's font and ForeColor.
  QPainter& hDC();
  // The context's mapping from logical to device units (pixels on both our surfaces).
  imaging::DeviceMapping DeviceMappingOf() const { return {}; }
  // The pixels, for routines that read or write them directly (flood fills); null on a
  // surface without a readable raster. Any drawing in progress is finished first.
  virtual QImage* RasterImage() { return nullptr; }

  // Font measures at this surface's resolution.
  QFontMetricsF MetricsOf(const QFont& font) const;

  int PixelWidth() const;
  int PixelHeight() const;
  double DotsPerInch() const;

  // World point to device pixel (unrounded and rounded).
  double DeviceX(double x) const;
  double DeviceY(double y) const;

protected:
  DrawingSurface();
  virtual QPaintDevice& Device() = 0;
  virtual QSize DeviceSize() const = 0;
  virtual double DeviceDotsPerInch() const = 0;
  // Called before every drawing: a surface whose device must change (a resized buffer)
  // finishes painting and changes it here.
  virtual void SyncDevice() {}
  // Ends the painter so the device can be resized or read.
  void FinishPainting();

private:
  static QPen PenOf(std::uint32_t colour, int width, int style);
  void DrawSegment(QPainter& painter, QPoint from, QPoint to, const QPen& pen);
  QBrush FillBrush() const;
  QPainter& PreparedPainter();
  double UnitsPerInch(int mode) const;
  template <typename ScaleExtent>
  double ConvertLength(double value, int fromMode, int toMode, int pixelExtent,
                       ScaleExtent scaleExtent) const;

  double scaleLeft_ = 0;
  double scaleTop_ = 0;
  double scaleWidth_ = 0;  // user scale only
  double scaleHeight_ = 0; // user scale only
  int scaleMode_ = kScalePixels;
  std::uint32_t foreColour_ = 0x000000;
  std::uint32_t fillColour_ = 0x000000;
  std::uint32_t backColour_ = 0xFFFFFF;
  int fillStyle_ = kFillTransparent;
  int drawStyle_ = kDrawSolid;
  int drawWidth_ = 1;
  double currentX_ = 0;
  double currentY_ = 0;
  QFont font_;
  std::unique_ptr<QPainter> painter_;
};

} // namespace platform
