// The drawing primitives of the 3-D views: the textured runway, translucent faces with
// outlines (scatterers, ground and sky walls), colour-graded critical-area cells, spheres
// (antenna elements) and line segments. Each draws into the current context with colour
// tracking (the current colour sets the ambient and diffuse material, so the scene's
// lights shade it) and gives back every OpenGL state it changed, also when it returns
// early. The windows set viewport, projection, camera and lights themselves.
#pragma once

#include <cstdint>

#include "common/vector3.h"

namespace tessaly {

// The unit normal at corner `corner` of a quadrilateral: (next - corner) x (previous -
// corner), normalised. For a plane quadrilateral given counter-clockwise as seen from a
// side, all four corner normals point to that side.
udtVector CornerNormal(const udtVector& corner, const udtVector& next, const udtVector& previous);

// How often the texture image repeats along the edge P2-P3: the edge length in texture
// heights, rounded up.
int32_t TextureRepeatCount(const udtVector& p2, const udtVector& p3, int32_t texture_height_px);

// One textured quadrilateral, texture coordinates P1 (n, 0), P2 (n, 1), P3 (0, 1),
// P4 (0, 0). It is drawn without depth test, so it neither hides nor is hidden by what
// was drawn before: callers draw the runway first. nx, ny, nz receive the quad's unit
// normal (P2 - P1) x (P4 - P1). Nothing is drawn, and the normal is left, for texture 0
// or a texture that is not loaded.
void DrawTexturedQuadsGL(const udtVector& p1, const udtVector& p2, const udtVector& p3,
                         const udtVector& p4, int32_t texture, float& nx, float& ny, float& nz);

// One face filled in `fill_colour` (0x00RRGGBB) with opacity `alpha` (1 opaque; below 1
// blended over what lies behind) and outlined in `line_colour` (0x00RRGGBB) along
// P4-P3-P2-P1. The outline is lifted off the face so the fill does not hide it: the
// corners are moved 0.1 along their normals in place, and the caller's points come back
// moved. nx, ny, nz receive the normal at P1.
void DrawScatterersGL(udtVector& p1, udtVector& p2, udtVector& p3, udtVector& p4,
                      int32_t fill_colour, int32_t line_colour, float& nx, float& ny, float& nz,
                      float alpha);

// One critical-area cell coloured per corner (colours interpolated across it). With
// `outline` 1 a dark outline 2 pixels wide is added and the corners are moved in place
// 0.1 along their normals, as DrawScatterersGL does.
void DrawContourCellGL(udtVector& p1, udtVector& p2, udtVector& p3, udtVector& p4,
                       const udtVector& c1, const udtVector& c2, const udtVector& c3,
                       const udtVector& c4, uint8_t outline);

// A sphere, or a band of one, in `slices` longitude steps and slices/2 latitude bands
// (angles in radians; longitude counter-clockwise from +x, latitude up toward +z). A
// negative radius or slice count counts as its absolute value; a radius of 0 or 3 slices
// or fewer draw the centre as one point. `strip_kind` 0 draws quad strips, any other
// value triangle strips. `colour` is a Windows colour value 0x00BBGGRR; `texture` 0 none.
void DrawSphereGL(const udtVector& centre, double radius, int16_t slices, int16_t strip_kind,
                  double lon_from, double lon_to, double lat_from, double lat_to, int32_t texture,
                  int32_t colour);

// One line segment `width` pixels wide in `colour` (0x00RRGGBB).
void DrawOutlineGL(const udtVector& p1, const udtVector& p2, int32_t colour, float width);

} // namespace tessaly
