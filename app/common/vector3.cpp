/*
 * Vector arithmetic on single-precision components. The small helpers widen each operand to double
 * and round the finished result once, while the routines at the end chain these operations, so
 * they round at every step.
 */
#include "common/vector3.h"

#include <cmath>

namespace tessaly {
namespace {

float Single(double value) { return static_cast<float>(value); }
double D(float value) { return static_cast<double>(value); }

} // namespace

udtVector VecMake(float x, float y, float z) { return {x, y, z}; }

udtVector VecCopy(const udtVector& v) { return v; }

udtVector VecAdd(const udtVector& a, const udtVector& b) {
  return {Single(D(a.x) + D(b.x)), Single(D(a.y) + D(b.y)), Single(D(a.z) + D(b.z))};
}

udtVector VecSub(const udtVector& a, const udtVector& b) {
  return {Single(D(a.x) - D(b.x)), Single(D(a.y) - D(b.y)), Single(D(a.z) - D(b.z))};
}

udtVector VecScale(const udtVector& v, float s) {
  return {Single(D(s) * D(v.x)), Single(D(s) * D(v.y)), Single(D(s) * D(v.z))};
}

// The factor stays in double, so 0.1 is not rounded to single before the product.
udtVector VecScaleD(const udtVector& v, double s) {
  return {Single(s * D(v.x)), Single(s * D(v.y)), Single(s * D(v.z))};
}

float VecDot(const udtVector& a, const udtVector& b) {
  return Single(D(a.x) * D(b.x) + D(a.y) * D(b.y) + D(a.z) * D(b.z));
}

udtVector VecCross(const udtVector& a, const udtVector& b) {
  return {Single(D(a.y) * D(b.z) - D(a.z) * D(b.y)), Single(D(a.z) * D(b.x) - D(a.x) * D(b.z)),
          Single(D(a.x) * D(b.y) - D(a.y) * D(b.x))};
}

// Squares of very small or very large single components fit in double, so they neither vanish nor
// overflow before the root.
float VecLength(const udtVector& v) {
  return Single(std::sqrt(std::pow(D(v.x), 2) + std::pow(D(v.y), 2) + std::pow(D(v.z), 2)));
}

float VecDistance(const udtVector& p, const udtVector& q) {
  return Single(std::sqrt(std::pow(D(q.x) - D(p.x), 2) + std::pow(D(q.y) - D(p.y), 2) +
                          std::pow(D(q.z) - D(p.z), 2)));
}

udtVector VecNormalize(const udtVector& v) {
  const float length = VecLength(v);
  // Guards the divisions below, which would give NaN for a zero vector.
  if (length == 0)
    return {0, 0, 0};
  return {Single(D(v.x) / D(length)), Single(D(v.y) / D(length)), Single(D(v.z) / D(length))};
}

float ScaledDistance(const udtVector& p, const udtVector& q, float s) {
  return Single(D(VecDistance(p, q)) / D(s));
}

// The point lies d * s from o, not d. With o (1, 1, 1), t (1, 1, 3), s 2 and d 5, the step is (0,
// 0, 2) and the result (1, 1, 11).
udtVector PointAlongRay(float d, const udtVector& t, const udtVector& o, float s) {
  if (t == o)
    return o;
  const udtVector u = VecScale(VecNormalize(VecSub(t, o)), s);
  return VecAdd(o, VecScale(u, d));
}

// If either value is NaN the comparison is false and b is returned.
double LargerOf(double a, double b) { return a > b ? a : b; }

} // namespace tessaly
