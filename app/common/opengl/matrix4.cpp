/*
 * Does 4x4 matrix arithmetic and maps points between scene and window coordinates, in the manner
 * of gluProject and gluUnProject. Matrices are stored column by column, as OpenGL keeps them, and
 * both product routines index by that rule. Projecting applies the modelview, then the projection,
 * divides by w and scales to the viewport; unprojecting inverts the same combined matrix and takes
 * those steps backwards. A singular matrix or a zero w comes back as an empty optional.
 */
#include "common/opengl/matrix4.h"

#include <cmath>

namespace tessaly {
namespace {

// Multiplies m by the column vector v. The element at (row, column) sits at column * 4 + row, so a
// translation occupies entries 12 to 14. The output must start zeroed because the loop adds into
// it.
std::array<double, 4> Transform(const Matrix4& m, const std::array<double, 4>& v) {
  std::array<double, 4> out{};
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      out[static_cast<std::size_t>(row)] +=
          m[static_cast<std::size_t>(column * 4 + row)] * v[static_cast<std::size_t>(column)];
  return out;
}

} // namespace

Matrix4 IdentityMatrix() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

// Gives a times b, so a point transformed by the result meets b first and a second; swapping the
// arguments changes the transform.
Matrix4 MultiplyMatrices(const Matrix4& a, const Matrix4& b) {
  Matrix4 out{};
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
  // Holds the signed 3x3 cofactors in transposed position until the division at the end turns them
  // into the inverse.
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
  // Expands the determinant along m[0] to m[3], reusing four cofactors from above, so it has to be
  // taken before the entries are divided.
  const double determinant = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
  // The isfinite test also refuses matrices with NaN entries or products that overflow. There is
  // no tolerance: a nearly singular matrix is still inverted.
  if (determinant == 0 || !std::isfinite(determinant))
    return std::nullopt;
  for (double& value : inv)
    value /= determinant;
  return inv;
}

std::optional<Point3d> ProjectPoint(const Point3d& scene, const Matrix4& modelview,
                                    const Matrix4& projection, const Viewport& viewport) {
  // With the modelview as identity and glFrustum(-1, 1, -1, 1, 1, 100), the point (0, 0, -5) gets
  // w = 5 and a clip z of 305/99.
  const auto clip =
      Transform(MultiplyMatrices(projection, modelview), {scene.x, scene.y, scene.z, 1});
  if (clip[3] == 0)
    return std::nullopt;
  const double nx = clip[0] / clip[3];
  const double ny = clip[1] / clip[3];
  const double nz = clip[2] / clip[3];
  // Maps -1..1 onto the viewport, given as x, y, width, height, and depth onto 0..1. A normalized
  // x of 0 in a viewport of x 0 and width 100 gives 50.
  return Point3d{viewport[0] + (nx + 1) * viewport[2] / 2, viewport[1] + (ny + 1) * viewport[3] / 2,
                 (nz + 1) / 2};
}

std::optional<Point3d> UnProjectPoint(const Point3d& window, const Matrix4& modelview,
                                      const Matrix4& projection, const Viewport& viewport) {
  const auto inverse = InvertMatrix(MultiplyMatrices(projection, modelview));
  // A viewport without width or height would make the divisions below divide by zero.
  if (!inverse || viewport[2] == 0 || viewport[3] == 0)
    return std::nullopt;
  // Exact reverse of the scaling in ProjectPoint; the two must change together or round trips
  // break.
  const std::array<double, 4> normalized = {(window.x - viewport[0]) / viewport[2] * 2 - 1,
                                            (window.y - viewport[1]) / viewport[3] * 2 - 1,
                                            window.z * 2 - 1, 1};
  // The inverse yields a point scaled by some w, which the last division removes.
  const auto scene = Transform(*inverse, normalized);
  if (scene[3] == 0)
    return std::nullopt;
  return Point3d{scene[0] / scene[3], scene[1] / scene[3], scene[2] / scene[3]};
}

} // namespace tessaly
