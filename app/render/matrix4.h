// 4x4 matrices as OpenGL keeps them (column-major, 16 doubles) and the mapping between
// scene points and window positions that the fixed-function pipeline applies: modelview,
// projection, perspective division, viewport.
#pragma once

#include <array>
#include <optional>

namespace tessaly {

using Matrix4 = std::array<double, 16>;
using Viewport = std::array<int, 4>; // x, y, width, height in pixels, rows from the bottom

struct Point3d {
  double x = 0;
  double y = 0;
  double z = 0;
};

Matrix4 IdentityMatrix();
// a * b: b is applied first.
Matrix4 MultiplyMatrices(const Matrix4& a, const Matrix4& b);
// Nothing for a singular matrix.
std::optional<Matrix4> InvertMatrix(const Matrix4& m);

// The projection of a symmetric viewing frustum as gluPerspective makes it: a vertical field
// of view of `fovy_deg`, width over height `aspect`, and the near and far clipping planes
// at those distances in front of the eye.
Matrix4 PerspectiveMatrix(double fovy_deg, double aspect, double z_near, double z_far);
// The camera transform as gluLookAt makes it: the eye moved to the origin looking down -z
// toward `centre`, with `up` (projected off the line of sight) pointing up the picture.
Matrix4 LookAtMatrix(const Point3d& eye, const Point3d& centre, const Point3d& up);

// The window position (x, y in pixels from the viewport's bottom-left, z the depth 0..1)
// of a scene point; nothing when the point lies in the eye's plane.
std::optional<Point3d> ProjectPoint(const Point3d& scene, const Matrix4& modelview,
                                    const Matrix4& projection, const Viewport& viewport);
// The scene point at a window position and depth; nothing for singular matrices.
std::optional<Point3d> UnProjectPoint(const Point3d& window, const Matrix4& modelview,
                                      const Matrix4& projection, const Viewport& viewport);

} // namespace tessaly
