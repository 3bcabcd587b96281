#include "views/plan_iteration_grid.h"

#include <algorithm>
#include <cmath>

#include "common/geometry.h"
#include "common/number_helpers.h"
#include "views/outline_gathering.h"

namespace tessaly {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308238;
constexpr double kRadiansPerDegree = 0.017453292519943278;
constexpr int32_t kShowIterationSteps = 2;
constexpr uint8_t kIterateScatX = 16;
constexpr uint8_t kIterateScatY = 32;
constexpr double kMostCells = 500;
// LowerBoundInt holds a 16-bit count; a ratio beyond it is far past the drawing limit and
// draws nothing rather than ending the redraw with an overflow.
constexpr double kLargestColumnRatio = 32767;

// Plan position of grid corner (p, q): p steps of the X iteration, q of the Y iteration.
// VOR and TACAN plot the X iteration along plan y (north) and the Y iteration along plan x.
PlanPoint IterationGridCorner(const IterSettings& it, uint8_t navaid_type, double offset_x,
                              double offset_y, double p, double q) {
  const double a = it.dblItScatXStart + p * it.dblItScatXInc + offset_x;
  const double b = it.dblItScatYStart + q * it.dblItScatYInc + offset_y;
  const double da = a - it.dblItScatXStart;
  const double db = b - it.dblItScatYStart;
  const double r = std::sqrt(da * da + db * db);
  const bool vor = IsVorFamily(navaid_type);
  double theta_deg = AngleOfDelta(db, da) * kDegreesPerRadian;
  theta_deg += vor ? -it.dblItGridAngle : it.dblItGridAngle;
  const double s = it.dblItScatXStart + r * std::sin(theta_deg * kRadiansPerDegree);
  const double t = it.dblItScatYStart + r * std::cos(theta_deg * kRadiansPerDegree);
  return vor ? PlanPoint{t, s} : PlanPoint{s, t};
}

// A ratio of two stored numbers that lies within rounding noise of a whole count is that
// count: 123.457 to 223.457 by 50 is two columns, not the one LowerBoundInt would give a
// ratio a hair above or below 2.
double WholeWhenNoise(double ratio) {
  const double whole = std::nearbyint(ratio);
  return std::abs(ratio - whole) <= 1e-9 * std::max(1.0, std::abs(whole)) ? whole : ratio;
}

} // namespace

void DrawIterationCells(PlanLayerCanvas& canvas, const IterSettings& it, uint8_t navaid_type,
                        double offset_x, double offset_y, double window_height) {
  if ((it.lngViewBits & kShowIterationSteps) == 0 || (it.bytItParamMask & kIterateScatX) == 0 ||
      (it.bytItParamMask & kIterateScatY) == 0)
    return;
  const double dx = it.dblItScatXStop - it.dblItScatXStart;
  if (dx == 0 || it.dblItScatXInc == 0)
    return;
  const double column_ratio = WholeWhenNoise(dx / it.dblItScatXInc);
  if (!(std::abs(column_ratio) <= kLargestColumnRatio))
    return;
  const double nx = LowerBoundInt(column_ratio);
  if (!(nx > 0))
    return;
  const double dy = it.dblItScatYStop - it.dblItScatYStart;
  if (dy == 0 || it.dblItScatYInc == 0)
    return;
  const double ny = WholeWhenNoise(dy / it.dblItScatYInc);
  if (!(ny > 0) || !(nx < kMostCells) || !(ny < kMostCells))
    return;
  const double radius = std::abs(window_height) / 100;
  auto corner = [&](double p, double q) {
    return IterationGridCorner(it, navaid_type, offset_x, offset_y, p, q);
  };
  for (double i = 0; i <= nx - 1; i += 1) {
    for (double j = 0; j <= ny - 1; j += 1) {
      const PlanPoint cell[] = {corner(i, j), corner(i, j + 1), corner(i + 1, j + 1),
                                corner(i + 1, j)};
      canvas.DrawStyle(kPlanDrawSolid);
      for (int k = 0; k < 4; ++k) {
        const PlanPoint& from = cell[k];
        const PlanPoint& to = cell[(k + 1) % 4];
        canvas.ColouredSegment(from.x, from.y, to.x, to.y, kIterationCellColour);
      }
      canvas.DrawStyle(kPlanDrawSolid);
      for (const PlanPoint& point : cell)
        canvas.Circle(point.x, point.y, radius);
    }
  }
}

} // namespace tessaly
