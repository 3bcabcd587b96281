// Intersections for the 3-D views' picking and the preset scatterer generator: two lines
// in the plan, a ray and a sphere, a line and a plane, the rotation of a point about a
// centre, and the external common tangents of two circles. A miss is reported by the
// value 999999 (kNoHit).
#pragma once

#include <optional>

#include "common/vector3.h"

namespace tessaly {

// The crossing of line a1-b1 and line a2-b2 in the plan, z = 0; (999999, 0, 0) for
// parallel lines (both vertical included).
udtVector LineIntersection(const udtVector& a1, const udtVector& b1, const udtVector& a2,
                           const udtVector& b2);

// Where the ray from `origin` along `direction` meets the sphere: the near root when it
// lies ahead, else the far root (which may lie behind the origin); all three 999999 on a
// miss.
udtVector RaySphereHit(const udtVector& origin, const udtVector& direction, const udtVector& centre,
                       double radius);

// Where the line through l1 and l2 meets the plane through p0 with normal n; all three
// 999999 when the line is parallel to the plane.
udtVector RayPlaneHit(const udtVector& p0, const udtVector& n, const udtVector& l1,
                      const udtVector& l2);

// Where the sight from `eye` through `through` meets the ground (z = 0) ahead of the eye;
// nothing for a level sight or one that meets the ground only behind the eye.
std::optional<udtVector> GroundAhead(const udtVector& eye, const udtVector& through);

// Turns `point` about `centre` in the plan by `angle_deg`, from +y toward +x (clockwise
// in the plan view); z is untouched.
void RotatePoint(const udtVector& centre, udtVector& point, float angle_deg);

// The two external common tangents of two circles in the plan: p1 and p2 lie on the
// first circle, p3 and p4 on the second; p1-p3 is one tangent, p2-p4 the other. Only x
// and y are written. All eight values are 999999 when one circle lies within the other.
void CircleTangentPoints(const udtVector& c1, double r1, const udtVector& c2, double r2,
                         udtVector& p1, udtVector& p2, udtVector& p3, udtVector& p4);

} // namespace tessaly
