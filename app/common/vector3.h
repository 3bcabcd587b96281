// Points and directions of the site model (x east, y north, z up) in single precision,
// also red-green-blue triples in 0..1 for the scene. Every routine forms its sums,
// products and roots in double precision and rounds each stored result to single.
#pragma once

namespace tessaly {

struct udtVector {
  float x = 0;
  float y = 0;
  float z = 0;
  bool operator==(const udtVector&) const = default;
};

// The "no result" value of the intersection routines.
constexpr float kNoHit = 999999.0f;

udtVector VecMake(float x, float y, float z);
udtVector VecCopy(const udtVector& v);
udtVector VecAdd(const udtVector& a, const udtVector& b);
udtVector VecSub(const udtVector& a, const udtVector& b);
udtVector VecScale(const udtVector& v, float s);
udtVector VecScaleD(const udtVector& v, double s);
float VecDot(const udtVector& a, const udtVector& b);
udtVector VecCross(const udtVector& a, const udtVector& b);
float VecLength(const udtVector& v);
float VecDistance(const udtVector& p, const udtVector& q);
// (0, 0, 0) for a zero vector.
udtVector VecNormalize(const udtVector& v);
// The distance of p and q (rounded to single) divided by s.
float ScaledDistance(const udtVector& p, const udtVector& q, float s);
// o + d u, with u the unit vector from o toward t scaled by s; o itself when t = o.
udtVector PointAlongRay(float d, const udtVector& t, const udtVector& o, float s);
double LargerOf(double a, double b);

} // namespace tessaly
