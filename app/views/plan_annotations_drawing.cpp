// Drawing the annotation memory on the plan picture: one entry at a time, and the whole
// memory again at the end of every 2-D redraw.
#include <optional>

#include <QLineEdit>
#include <QPainter>
#include <QPolygonF>

#include "common/shared_state.h"
#include "platform/drawing_surface.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "platform/windows_colour.h"
#include "views/plan_annotations.h"
#include "views/plan_mouse.h"
#include "views/plan_view_frame.h"
#include "views/plan_view_layers.h"

namespace tessaly {

namespace {

constexpr double kDefaultFontPoints = 8;
constexpr int kAircraftStrokeWidth = 2;
constexpr int kEnter = 13;

// The inside of the closed outline, nose to tail along one side and back along the other.
// Filling the polygon rather than flooding from the axis keeps the paint inside the aircraft
// even where a small outline's strokes merge on screen.
void FillOutline(platform::DrawingSurface& surface, const AircraftOutline& outline) {
  // Both sides run from nose to tail, so the left one is walked backwards to make one closed ring.
  // Appending it forwards would jump from the tail to the nose and cross the first side.
  QPolygonF polygon;
  for (const PlanPoint& point : outline.right_side)
    polygon << QPointF(surface.DeviceX(point.x), surface.DeviceY(point.y));
  for (auto point = outline.left_side.rbegin(); point != outline.left_side.rend(); ++point)
    polygon << QPointF(surface.DeviceX(point->x), surface.DeviceY(point->y));
  QPainter& painter = surface.hDC();
  // The strokes are already on the picture when this runs. Without a pen the polygon adds no
  // border of its own.
  painter.setPen(Qt::NoPen);
  painter.setBrush(platform::ToQColor(surface.ForeColor()));
  painter.drawPolygon(polygon, Qt::WindingFill);
  painter.setBrush(Qt::NoBrush);
}

// Strokes from the nose along the side's points.
void StrokeSide(platform::DrawingSurface& surface, const std::vector<PlanPoint>& side) {
  // The side must hold at least one point. The first pass draws from the nose to itself, and each
  // later pass starts where the one before ended.
  PlanPoint from = side.front();
  for (const PlanPoint& point : side) {
    surface.Line(from.x, from.y, point.x, point.y);
    from = point;
  }
}

} // namespace

// bytDrawMode is both switch and result: zero on entry means nothing is drawn, otherwise it is
// replaced by the kind stored for bytNum and keeps that value afterwards.
void PlanMouse::PutAnnotation(platform::DrawingSurface& objDest, float x1, float y1, float x2,
                              float y2, uint8_t bytNum, float* sngAngleOut) {
  PlanViewState& view = PlanFrame().udtPlanView;
  struct PenState {
    uint32_t fore_colour;
    double font_points;
    int draw_width;
  };
  std::optional<PenState> saved;
  if (view.bytDrawMode != kDrawNothing) {
    view.bytDrawMode = bytNum < kAnnotationSlots ? view.bytAnnotationKind[bytNum] : kDrawNothing;
    // Saved before any drawing, because the colour changes on the next line and DrawAircraft
    // widens the pen.
    saved = PenState{objDest.ForeColor(), objDest.Font().pointSizeF(), objDest.DrawWidth()};
    objDest.ForeColor(AnnotationColour(Shared().udtPlotSettings.bytDarkOnWhite));
    switch (view.bytDrawMode) {
    case kDrawLine:
      objDest.Line(x1, y1, x2, y2);
      break;
    case kDrawFlyout:
      DrawFlyout(objDest, x1, y1, x2, y2, bytNum);
      break;
    case kDraw727:
    case kDraw747:
    case kDraw767:
      DrawAircraft(objDest, view.bytDrawMode, x1, y1, x2, y2, sngAngleOut);
      break;
    default:
      break;
    }
  }
  QFont font = objDest.Font();
  // Qt gives -1 as the point size of a font set in pixels, and setPointSizeF needs a positive
  // size, so such a font falls back to 8 points.
  font.setPointSizeF(saved && saved->font_points > 0 ? saved->font_points : kDefaultFontPoints);
  objDest.Font(font);
  objDest.ForeColor(saved ? saved->fore_colour : 0x000000);
  objDest.DrawWidth(saved && saved->draw_width != 0 ? saved->draw_width : 1);
}

void PlanMouse::DrawAircraft(platform::DrawingSurface& surface, uint8_t kind, float x1, float y1,
                             float x2, float y2, float* angle_out) {
  const AircraftOutline outline = AircraftOutlinePoints(kind, x1, y1, x2, y2);
  if (angle_out != nullptr)
    *angle_out = static_cast<float>(outline.heading_rad);
  surface.DrawWidth(kAircraftStrokeWidth);
  StrokeSide(surface, outline.right_side);
  StrokeSide(surface, outline.left_side);
  FillOutline(surface, outline);
}

// The blanks are stripped in the slot itself, so a replay prints the same text: "   TOWER" is
// stored as "TOWER", and a text of blanks becomes empty. The corner depends on the text's size in
// the surface's current font.
void PlanMouse::DrawFlyout(platform::DrawingSurface& surface, float x1, float y1, float x2,
                           float y2, uint8_t number) {
  surface.Line(x1, y1, x2, y2);
  FixedText<20>& slot = PlanFrame().udtPlanView.strFlyoutText[number];
  const std::string padded = slot.Padded();
  const auto first = padded.find_first_not_of(' ');
  slot = first == std::string::npos ? std::string() : padded.substr(first);
  const QString text = platform::FromWindows1252(slot.Trimmed());
  const PlanPoint corner =
      FlyoutTextCorner(x1, y1, x2, y2, surface.TextWidth(text), surface.TextHeight(text));
  surface.CurrentX(corner.x);
  surface.CurrentY(corner.y);
  surface.Print(text);
}

void PlanMouse::ReplayAnnotations() {
  PlanViewState& view = PlanFrame().udtPlanView;
  if (view.bytAnnotationCount == 0 || !mnuMemoryOn->isChecked())
    return;
  for (uint8_t i = 1; i <= view.bytAnnotationCount; ++i) {
    // PutAnnotation draws nothing when the mode is zero, and an empty entry leaves it so. With
    // kinds line, nothing, line, the third entry would be lost if the mode were not set afresh
    // here.
    view.bytDrawMode = view.bytAnnotationKind[i];
    PutAnnotation(*PlanFrame().Plotter, view.sngAnnotationX1[i], view.sngAnnotationY1[i],
                  view.sngAnnotationX2[i], view.sngAnnotationY2[i], i);
  }
}

// The text goes into the newest entry and must be stored before PutAnnotation, since DrawFlyout
// reads it from there. Keys other than Enter are ignored.
void PlanMouse::txtFlyout_KeyPress(int key_ascii) {
  if (key_ascii != kEnter)
    return;
  PlanViewState& view = PlanFrame().udtPlanView;
  txtFlyout->hide();
  const uint8_t n = view.bytAnnotationCount;
  view.strFlyoutText[n] = platform::ToWindows1252(txtFlyout->text());
  float angle = 0;
  PutAnnotation(*PlanFrame().Plotter, view.sngAnnotationX1[n], view.sngAnnotationY1[n],
                view.sngAnnotationX2[n], view.sngAnnotationY2[n], n, &angle);
  PlanFrame().Plotter->Refresh();
}

void ReplayAnnotations() {
  if (PlanFrame().udtPlanView.bytAnnotationCount != 0)
    PlanMouseOf().ReplayAnnotations();
}

} // namespace tessaly
