/*
 * Computes plan and space intersections in closed form, with no state kept between calls.
 * Coordinates arrive as floats, are widened to double for the arithmetic and are rounded back at
 * chosen points, so moving a Single call can change results in the last digits. LineIntersection
 * works on the slope form that LineThrough builds, and GroundAhead narrows RayPlaneHit to the
 * plane z = 0 and to hits in front of the eye. Misses travel as kNoHit inside the returned or
 * written coordinates; GroundAhead alone turns them into an empty optional.
 */
#include "common/vector_intersections.h"

#include <cmath>
#include <utility>

#include "common/angles.h"
#include "common/complex.h"
#include "common/geometry.h"

namespace tessaly {
namespace {

float Single(double value) { return static_cast<float>(value); }
double D(float value) { return static_cast<double>(value); }

struct PlanLine {
  bool vertical = false;
  float slope = 0;
  float intercept = 0;
  float x = 0; // of a vertical line
};

PlanLine LineThrough(const udtVector& a, const udtVector& b) {
  PlanLine line;
  // Two equal points also land here and count as a vertical line at their x, which keeps a zero
  // divisor out of the slope below.
  if (Single(D(b.x) - D(a.x)) == 0) {
    line.vertical = true;
    line.x = a.x;
    return line;
  }
  line.slope = Single((D(b.y) - D(a.y)) / (D(b.x) - D(a.x)));
  line.intercept = Single(D(a.y) - D(a.x) * D(line.slope));
  return line;
}

void SetPlan(udtVector& point, double x, double y) {
  point.x = Single(x);
  point.y = Single(y);
}

} // namespace

udtVector LineIntersection(const udtVector& a1, const udtVector& b1, const udtVector& a2,
                           const udtVector& b2) {
  const PlanLine line1 = LineThrough(a1, b1);
  const PlanLine line2 = LineThrough(a2, b2);
  const udtVector parallel{kNoHit, 0, 0};
  if (line1.vertical && line2.vertical)
    return parallel;
  // A vertical line crosses the other at its own x.
  if (line1.vertical || line2.vertical) {
    const PlanLine& vertical = line1.vertical ? line1 : line2;
    const PlanLine& other = line1.vertical ? line2 : line1;
    return {vertical.x, Single(D(other.intercept) + D(other.slope) * D(vertical.x)), 0};
  }
  // Equal slopes leave no single crossing and would make the divisor below zero. Coincident lines
  // take this exit too.
  if (Single(D(line2.slope) - D(line1.slope)) == 0)
    return parallel;
  // Setting both line equations equal gives x: intercepts 0 and 2 with slopes 1 and -1 give (0 -
  // 2) / (-1 - 1) = 1, and then y = 0 + 1 * 1 = 1.
  const float x =
      Single((D(line1.intercept) - D(line2.intercept)) / (D(line2.slope) - D(line1.slope)));
  const float y = Single(D(line1.intercept) + D(line1.slope) * D(x));
  return {x, y, 0};
}

udtVector RaySphereHit(const udtVector& origin, const udtVector& direction, const udtVector& centre,
                       double radius) {
  // With a unit direction the squared term of the quadratic in t has the factor 1, so only b and c
  // are needed and t is a true distance.
  const udtVector d = VecNormalize(direction);
  const double ox = D(origin.x) - D(centre.x);
  const double oy = D(origin.y) - D(centre.y);
  const double oz = D(origin.z) - D(centre.z);
  const double b = 2 * (ox * D(d.x) + oy * D(d.y) + oz * D(d.z));
  const double c = ox * ox + oy * oy + oz * oz - radius * radius;
  const double disc = b * b - 4 * c;
  if (disc < 0)
    return {kNoHit, kNoHit, kNoHit};
  // For a ray from 0 along +x to a sphere of radius 2 at x = 10, b = -20, c = 96 and disc = 16, so
  // the near root is 8 and the far one 12.
  const double near_t = (-b - std::sqrt(disc)) / 2;
  const double t = near_t > 0 ? near_t : (std::sqrt(disc) - b) / 2;
  return {Single(D(origin.x) + t * D(d.x)), Single(D(origin.y) + t * D(d.y)),
          Single(D(origin.z) + t * D(d.z))};
}

std::optional<udtVector> GroundAhead(const udtVector& eye, const udtVector& through) {
  const udtVector hit = RayPlaneHit(VecMake(0, 0, 0), VecMake(0, 0, 1), eye, through);
  // A positive dot product means the hit lies on the same side of the eye as `through`. An eye
  // standing on the ground gives a hit equal to itself, hence 0 and no result.
  if (hit.x == kNoHit || VecDot(VecSub(hit, eye), VecSub(through, eye)) <= 0)
    return std::nullopt;
  return hit;
}

udtVector RayPlaneHit(const udtVector& p0, const udtVector& n, const udtVector& l1,
                      const udtVector& l2) {
  const udtVector e = VecSub(l2, l1);
  const float den = VecDot(n, e);
  if (den == 0)
    return {kNoHit, kNoHit, kNoHit};
  // t counts from 0 at l1 to 1 at l2. The length of n cancels in the quotient, so the normal need
  // not be a unit vector.
  const float t = Single(D(VecDot(n, VecSub(p0, l1))) / D(den));
  return {Single(D(l1.x) + D(t) * D(e.x)), Single(D(l1.y) + D(t) * D(e.y)),
          Single(D(l1.z) + D(t) * D(e.z))};
}

void RotatePoint(const udtVector& centre, udtVector& point, float angle_deg) {
  const double dx = D(point.x) - D(centre.x);
  const double dy = D(point.y) - D(centre.y);
  // A point on the centre has r = 0 and stays there, whatever bearing it is given.
  const float r = Single(std::sqrt(dx * dx + dy * dy));
  const double bearing = AngleOfDelta(dy, dx);
  const float turned = Single(D(angle_deg) * kDegToRad + bearing);
  // Sine belongs to x and cosine to y because the bearing runs from +y toward +x: (0, 1) turned by
  // 90 degrees about the origin goes to x = 1.
  point.x = Single(D(r) * std::sin(D(turned)) + D(centre.x));
  point.y = Single(D(r) * std::cos(D(turned)) + D(centre.y));
}

void CircleTangentPoints(const udtVector& c1, double r1, const udtVector& c2, double r2,
                         udtVector& p1, udtVector& p2, udtVector& p3, udtVector& p4) {
  // These are copies, so the exchange leaves the caller's centres alone and writing a result
  // cannot move a centre still in use.
  udtVector large = c1, small = c2;
  double large_r = r1, small_r = r2;
  const bool exchanged = r1 < r2;
  if (exchanged) {
    std::swap(large, small);
    std::swap(large_r, small_r);
  }
  // Points on the first circle as the caller passed it go to p1 and p2.
  udtVector& large_a = exchanged ? p3 : p1;
  udtVector& large_b = exchanged ? p4 : p2;
  udtVector& small_a = exchanged ? p1 : p3;
  udtVector& small_b = exchanged ? p2 : p4;

  // Equal radii give parallel tangents that never meet, so the construction through E cannot
  // serve; the points are offset at right angles to the line of centres instead.
  if (large_r == small_r) {
    const udtVector u =
        VecNormalize({Single(D(small.x) - D(large.x)), Single(D(small.y) - D(large.y)), 0});
    const double nx = D(u.y), ny = -D(u.x), r = large_r;
    SetPlan(large_a, D(large.x) - r * nx, D(large.y) - r * ny);
    SetPlan(large_b, D(large.x) + r * nx, D(large.y) + r * ny);
    SetPlan(small_a, D(small.x) - r * nx, D(small.y) - r * ny);
    SetPlan(small_b, D(small.x) + r * nx, D(small.y) + r * ny);
    return;
  }
  const double dx = D(Single(D(large.x) - D(small.x)));
  const double dy = D(Single(D(large.y) - D(small.y)));
  const double distance = std::sqrt(dx * dx + dy * dy);
  // Distance from the smaller centre to the point E where the two tangents meet.
  const double k = small_r * distance / LargerOf(large_r - small_r, 1e-7);
  // k falls below the small radius just when the centres are closer than the difference of the
  // radii. Radii 5 and 1 at distance 1 give k = 0.25, and 0.0625 - 1 is negative. Leaving here
  // also keeps a zero distance out of the divisions below.
  if (distance == 0 || k * k - small_r * small_r < 0) {
    for (udtVector* p : {&p1, &p2, &p3, &p4})
      SetPlan(*p, kNoHit, kNoHit);
    return;
  }
  // E lies beyond the small centre, on the line from the large one: radii 4 at (0, 0) and 2 at
  // (10, 0) give k = 10 and E = (20, 0).
  const double ex = D(small.x) + k * (D(small.x) - D(large.x)) / distance;
  const double ey = D(small.y) + k * (D(small.y) - D(large.y)) / distance;
  const double theta = AngleOfVector(D(large.y) - D(small.y), D(large.x) - D(small.x));
  // Internally touching circles meet E on both tangents: the half angle is a right angle.
  const double ratio = small_r / k;
  const double alpha = ratio >= 1 ? kHalfPi : ArcSine(ratio);
  // Tangent lengths from E follow from the right angle between radius and tangent: with k = 10 and
  // distance 10 they are sqrt(100 - 4) and sqrt(400 - 16).
  const double to_small = std::sqrt(k * k - small_r * small_r);
  const double to_large = std::sqrt((distance + k) * (distance + k) - large_r * large_r);
  // Both circles use the same two angles seen from E, which is what puts each pair of a points,
  // and each pair of b points, on one tangent.
  const double angle_a = theta - alpha;
  const double angle_b = theta + alpha;
  SetPlan(large_a, ex + to_large * std::cos(angle_a), ey + to_large * std::sin(angle_a));
  SetPlan(large_b, ex + to_large * std::cos(angle_b), ey + to_large * std::sin(angle_b));
  SetPlan(small_a, ex + to_small * std::cos(angle_a), ey + to_small * std::sin(angle_a));
  SetPlan(small_b, ex + to_small * std::cos(angle_b), ey + to_small * std::sin(angle_b));
}

} // namespace tessaly
