#include "views/plan_site_frame.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "render/matrix4.h"
#include "views/plan_scene_3d_faces.h"

namespace tessaly {

namespace {

constexpr double kDegToRad = 0.017453292519943278;
constexpr double kHalfFieldOfViewDeg = 17.5; // the 3-D view's 35 degrees, top to bottom
// Seen from the right of the approach, the runway across the picture, or from the
// south-east; looking down at an angle that shows walls and the ground plan alike, with the
// horizon in the picture.
constexpr double kIlsBearingDeg = 150;
constexpr double kVorBearingDeg = 135;
constexpr double kElevationDeg = 12;
// Nearer than this the near plane cuts into a small site; farther the far plane cuts it.
constexpr double kNearestEye = 300;
constexpr double kFarthestEye = 45000;

void Include(SiteBox& box, bool& empty, double x, double y) {
  if (empty) {
    box.left = box.right = x;
    box.bottom = box.top = y;
    empty = false;
    return;
  }
  box.left = std::min(box.left, x);
  box.right = std::max(box.right, x);
  box.bottom = std::min(box.bottom, y);
  box.top = std::max(box.top, y);
}

} // namespace

SiteBox SiteBoxOf(const udtOutlineStore& store, const ScenarioRecord& scenario,
                  double feet_per_unit) {
  SiteBox box;
  bool empty = true;
  for (const udtScatOutline& o : store.udtOutlines) {
    if (o.bytUse == 0)
      continue;
    const double top = o.dblOffsetZ + SceneHeight(o, o.dblBaseElev, feet_per_unit) +
                       SceneHeight(o, std::max(o.dblHeight, o.dblHeight2), feet_per_unit);
    box.height = std::max(box.height, top);
    if (o.bytKind == kOutlineVorCylinder) {
      const double x = o.dblOffsetX + o.dblX1;
      const double y = o.dblOffsetY + o.dblY1;
      Include(box, empty, x - o.dblRadius, y - o.dblRadius);
      Include(box, empty, x + o.dblRadius, y + o.dblRadius);
      continue;
    }
    Include(box, empty, o.dblOffsetX + o.dblX1, o.dblOffsetY + o.dblY1);
    Include(box, empty, o.dblOffsetX + o.dblX2, o.dblOffsetY + o.dblY2);
  }
  if (IsLocalizerKind(scenario.NavaidType) || scenario.NavaidType == kNavaidGlideSlope) {
    Include(box, empty, scenario.CourseArrayX, scenario.CourseArrayY);
    if (scenario.CaptureEffect == 1)
      Include(box, empty, scenario.ClearanceArrayX, scenario.ClearanceArrayY);
    Include(box, empty, 0, 0);
    Include(box, empty, -scenario.RunwayLength, -scenario.RunwayWidth / 2.0);
    Include(box, empty, 0, scenario.RunwayWidth / 2.0);
  } else {
    Include(box, empty, scenario.StationEast, scenario.StationNorth);
  }
  return box;
}

namespace {

SiteCamera CameraAt(double cx, double cy, double distance, bool ils_family) {
  const double bearing = (ils_family ? kIlsBearingDeg : kVorBearingDeg) * kDegToRad;
  const double elevation = kElevationDeg * kDegToRad;
  const double across = distance * std::cos(elevation);
  SiteCamera camera;
  camera.aim = VecMake(static_cast<float>(cx), static_cast<float>(cy), 0);
  camera.eye = VecMake(static_cast<float>(cx + across * std::sin(bearing)),
                       static_cast<float>(cy + across * std::cos(bearing)),
                       static_cast<float>(distance * std::sin(elevation)));
  return camera;
}

// Whether every corner of the box, from the ground to its height, lies in front of the eye
// and inside the middle nine tenths of the picture.
bool SeesWholeBox(const SiteBox& site, const SiteCamera& camera, double aspect) {
  const udtVector& eye = camera.eye;
  const udtVector& aim = camera.aim;
  const Matrix4 view = LookAtMatrix({eye.x, eye.y, eye.z}, {aim.x, aim.y, aim.z}, {0, 0, 1});
  const Matrix4 projection = PerspectiveMatrix(2 * kHalfFieldOfViewDeg, aspect, 10, 60500);
  for (const double x : {site.left, site.right})
    for (const double y : {site.bottom, site.top})
      for (const double z : {0.0, site.height}) {
        const std::optional<Point3d> at = ProjectPoint({x, y, z}, view, projection, {0, 0, 2, 2});
        if (!at || at->z <= 0 || at->z >= 1 || std::abs(at->x - 1) > 0.9 ||
            std::abs(at->y - 1) > 0.9)
          return false;
      }
  return true;
}

} // namespace

SiteCamera FrameSite(const SiteBox& site, double aspect, bool ils_family) {
  const double cx = (site.left + site.right) / 2;
  const double cy = (site.bottom + site.top) / 2;
  const double half_width = (site.right - site.left) / 2;
  const double half_depth = (site.top - site.bottom) / 2;
  const double radius =
      std::sqrt(half_width * half_width + half_depth * half_depth + site.height * site.height);
  aspect = std::max(aspect, 1e-6);
  const double vertical = kHalfFieldOfViewDeg * kDegToRad;
  const double horizontal = std::atan(std::tan(vertical) * aspect);
  // A sphere about the box fits at this distance; the box itself often fits nearer.
  double far =
      std::clamp(radius / std::sin(std::min(vertical, horizontal)), kNearestEye, kFarthestEye);
  double near = kNearestEye;
  if (!SeesWholeBox(site, CameraAt(cx, cy, far, ils_family), aspect))
    near = far;
  for (int step = 0; step < 30 && far - near > 1; ++step) {
    const double middle = (near + far) / 2;
    (SeesWholeBox(site, CameraAt(cx, cy, middle, ils_family), aspect) ? far : near) = middle;
  }
  return CameraAt(cx, cy, far, ils_family);
}

} // namespace tessaly
