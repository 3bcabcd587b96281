/*
 * Column-major 4x4 matrix arithmetic, and the way between scene and window space built on it.
 * ProjectPoint multiplies projection by modelview, transforms the point, divides by the fourth
 * component and scales to the viewport; UnProjectPoint takes the same steps backwards through the
 * inverted product. PerspectiveMatrix and LookAtMatrix build matrices that fit those two roles.
 * Nothing is kept between calls, and element (row, column) sits at index column * 4 + row
 * throughout, so translations occupy 12 to 14.
 */
#include "render/matrix4.h"

#include <cmath>
#include <numbers>

namespace tessaly {
namespace {

// Matrix times column vector. With an identity whose m[12] is 3, the vector {1, 0, 0, 1} gets x =
// 1 * 1 + 3 * 1 = 4; a fourth component of 0 would cancel the translation.
std::array<double, 4> Transform(const Matrix4& m, const std::array<double, 4>& v) {
  std::array<double, 4> out{};
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      out[static_cast<std::size_t>(row)] +=
          m[static_cast<std::size_t>(column * 4 + row)] * v[static_cast<std::size_t>(column)];
  return out;
}

Point3d Difference(const Point3d& a, const Point3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

Point3d Cross(const Point3d& a, const Point3d& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Dot(const Point3d& a, const Point3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A zero vector comes back unchanged, since dividing by its length would turn the components into
// NaN.
Point3d Normalized(const Point3d& v) {
  const double length = std::sqrt(Dot(v, v));
  return length == 0 ? v : Point3d{v.x / length, v.y / length, v.z / length};
}

} // namespace

Matrix4 IdentityMatrix() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

Matrix4 MultiplyMatrices(const Matrix4& a, const Matrix4& b) {
  Matrix4 out{};
  // Each result column is `a` applied to the same column of `b`. The sums go into a separate
  // matrix, so the caller may assign the result to either operand.
  for (std::size_t column = 0; column < 4; ++column)
    for (std::size_t row = 0; row < 4; ++row) {
      double sum = 0;
      for (std::size_t k = 0; k < 4; ++k)
        sum += a[k * 4 + row] * b[column * 4 + k];
      out[column * 4 + row] = sum;
    }
  return out;
}

// Inverse by cofactors; the layout does not matter for inversion since the inverse of
// the transpose is the transpose of the inverse.
std::optional<Matrix4> InvertMatrix(const Matrix4& m) {
  Matrix4 inv{};
  inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
           m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
  inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] -
           m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
  inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
           m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
  inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] -
            m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
  inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] -
           m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
  inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
           m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
  inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
           m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
  inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
            m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
  inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
           m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
  inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
           m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
  inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
            m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
  inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
            m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
  inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
           m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
  inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
           m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
  inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
            m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
  inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
            m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
  // At this point inv holds the undivided cofactors (the adjugate), so its first row times the
  // first column of m gives the determinant without further minors.
  const double determinant = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
  // The test is for exactly zero, with no tolerance; overflow and NaN in the input are refused
  // here too, before they spread through the division.
  if (determinant == 0 || !std::isfinite(determinant))
    return std::nullopt;
  for (double& value : inv)
    value /= determinant;
  return inv;
}

Matrix4 PerspectiveMatrix(double fovy_deg, double aspect, double z_near, double z_far) {
  // Degrees times pi / 360 is half the angle in radians, so f is the cotangent of half the field
  // of view: 90 degrees gives 1 / tan(45 degrees) = 1.
  const double f = 1 / std::tan(fovy_deg * std::numbers::pi / 360);
  Matrix4 m{};
  m[0] = f / aspect;
  m[5] = f;
  // Together with m[14] this maps the near plane to -1 and the far plane to 1 after division. For
  // planes at 1 and 3 the two are -2 and -3: z = -1 gives (2 - 3) / 1 = -1, and z = -3 gives (6 -
  // 3) / 3 = 1.
  m[10] = (z_far + z_near) / (z_near - z_far);
  // Puts -z, the distance in front of the eye, into the fourth component, which is what later
  // makes far things small.
  m[11] = -1;
  m[14] = 2 * z_far * z_near / (z_near - z_far);
  return m;
}

Matrix4 LookAtMatrix(const Point3d& eye, const Point3d& centre, const Point3d& up) {
  const Point3d forward = Normalized(Difference(centre, eye));
  // Normalised because the cross product shrinks with the angle between the two vectors. If it is
  // zero, as with a zero `up`, side and upward are both zero and the resulting matrix is singular.
  const Point3d side = Normalized(Cross(forward, up));
  // Needs no normalising: side and forward are already perpendicular unit vectors.
  const Point3d upward = Cross(side, forward);
  Matrix4 m = IdentityMatrix();
  // The three axes become the rows of the rotation, so that multiplying by it takes the dot
  // product with each axis.
  m[0] = side.x;
  m[4] = side.y;
  m[8] = side.z;
  m[1] = upward.x;
  m[5] = upward.y;
  m[9] = upward.z;
  m[2] = -forward.x;
  m[6] = -forward.y;
  m[10] = -forward.z;
  // The translation is the negated eye position measured along the new axes. For an eye at (0, 0,
  // 5) looking at the origin, m[14] is -5 and the eye's own z becomes 5 - 5 = 0.
  m[12] = -Dot(side, eye);
  m[13] = -Dot(upward, eye);
  m[14] = Dot(forward, eye);
  return m;
}

std::optional<Point3d> ProjectPoint(const Point3d& scene, const Matrix4& modelview,
                                    const Matrix4& projection, const Viewport& viewport) {
  const auto clip =
      Transform(MultiplyMatrices(projection, modelview), {scene.x, scene.y, scene.z, 1});
  // With a perspective projection a point behind the eye has a negative fourth component and still
  // gets a position.
  if (clip[3] == 0)
    return std::nullopt;
  const double nx = clip[0] / clip[3];
  const double ny = clip[1] / clip[3];
  const double nz = clip[2] / clip[3];
  // Takes -1..1 to the viewport: nx = 0 in a width of 100 from x = 0 gives (0 + 1) * 100 / 2 = 50.
  // Points outside the frustum are not clipped and land outside the viewport.
  return Point3d{viewport[0] + (nx + 1) * viewport[2] / 2, viewport[1] + (ny + 1) * viewport[3] / 2,
                 (nz + 1) / 2};
}

std::optional<Point3d> UnProjectPoint(const Point3d& window, const Matrix4& modelview,
                                      const Matrix4& projection, const Viewport& viewport) {
  const auto inverse = InvertMatrix(MultiplyMatrices(projection, modelview));
  // An empty viewport would divide by zero below.
  if (!inverse || viewport[2] == 0 || viewport[3] == 0)
    return std::nullopt;
  const std::array<double, 4> normalized = {(window.x - viewport[0]) / viewport[2] * 2 - 1,
                                            (window.y - viewport[1]) / viewport[3] * 2 - 1,
                                            window.z * 2 - 1, 1};
  const auto scene = Transform(*inverse, normalized);
  if (scene[3] == 0)
    return std::nullopt;
  // The inverse generally leaves a fourth component other than 1, so the division is needed here
  // as well.
  return Point3d{scene[0] / scene[3], scene[1] / scene[3], scene[2] / scene[3]};
}

} // namespace tessaly
