/*
 * Draws the shapes of the 3-D views in immediate mode into whatever context is current. Each
 * drawing function opens a PrimitiveStateScope, sets the state it needs and emits its vertices
 * between glBegin and glEnd; the caller's attributes come back when the scope ends. The two
 * functions that outline a quad share EmitLiftedOutline, which moves the caller's corners, so
 * whatever needs the unmoved corners has to be drawn or computed before it runs. Corner indices
 * 0..3 stand for P1..P4, and neighbours are found modulo 4.
 */
#include "render/gl_primitives.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <cstdlib>

#include "common/number_helpers.h"
#include "common/run_time_error.h"
#include "render/gl_textures.h"
#include "render/scene_colours.h"

namespace tessaly {
namespace {

// Everything a primitive may change: enables, current colour and normal, materials and
// colour tracking, blending and alpha test, line and point width, texture binding and
// environment. Pushed on entry and popped on every way out.
class PrimitiveStateScope {
public:
  PrimitiveStateScope() {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_COLOR_BUFFER_BIT |
                 GL_LINE_BIT | GL_POINT_BIT | GL_TEXTURE_BIT);
  }
  ~PrimitiveStateScope() { glPopAttrib(); }
  // A copy would pop the attribute stack a second time for a single push.
  PrimitiveStateScope(const PrimitiveStateScope&) = delete;
  PrimitiveStateScope& operator=(const PrimitiveStateScope&) = delete;
};

void ColourTrackingOn() {
  // The tracked pair is chosen before tracking is enabled, because enabling copies the current
  // colour into the pair selected at that moment.
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glEnable(GL_COLOR_MATERIAL);
}

void Normal(const udtVector& n) { glNormal3f(n.x, n.y, n.z); }
void Vertex(const udtVector& p) { glVertex3f(p.x, p.y, p.z); }

using Quad = std::array<udtVector*, 4>; // P1..P4 at 0..3

udtVector QuadCornerNormal(const Quad& quad, std::size_t k) {
  // Adding 3 modulo 4 steps back one corner without an unsigned index going below zero: for k = 0
  // the neighbours are 1 and 3.
  return CornerNormal(*quad[k], *quad[(k + 1) % 4], *quad[(k + 3) % 4]);
}

// Lifts the outline off its face: P4, P3, P2, P1 in turn, each moved 0.1 along its
// normal taken from its neighbours as they stand at that moment, and emitted. Returns
// the normal at P1.
udtVector EmitLiftedOutline(const Quad& quad) {
  udtVector normal;
  for (std::size_t k = 4; k-- > 0;) {
    // P4 is measured from unmoved neighbours, P3 already from the lifted P4, so even a plane face
    // gets slightly tilted normals.
    normal = QuadCornerNormal(quad, k);
    *quad[k] = VecAdd(*quad[k], VecScale(normal, 0.1f));
    Normal(normal);
    Vertex(*quad[k]);
  }
  return normal;
}

// The table entry of a texture that is loaded, or nothing.
bool LoadedTexture(int32_t texture, TextureEntry& entry) {
  entry = TextureTableEntry(texture);
  return entry.name != 0 && entry.height_px > 0;
}

} // namespace

udtVector CornerNormal(const udtVector& corner, const udtVector& next, const udtVector& previous) {
  // With the corner at the origin, next (2, 0, 0) and previous (0, 2, 0), the cross product is (0,
  // 0, 4) and the result (0, 0, 1). Swapping the neighbours reverses it.
  return VecNormalize(VecCross(VecSub(next, corner), VecSub(previous, corner)));
}

int32_t TextureRepeatCount(const udtVector& p2, const udtVector& p3, int32_t texture_height_px) {
  if (texture_height_px <= 0)
    return 0;
  // An edge 130 long with a texture 64 high gives about 2.03, so 3 repeats.
  return CeilInt(
      static_cast<double>(VecLength(VecSub(p2, p3)) / static_cast<float>(texture_height_px)));
}

void DrawTexturedQuadsGL(const udtVector& p1, const udtVector& p2, const udtVector& p3,
                         const udtVector& p4, int32_t texture, float& nx, float& ny, float& nz) {
  TextureEntry entry;
  if (texture == 0 || !LoadedTexture(texture, entry))
    return;
  int32_t repeats = 0;
  try {
    // Counted before any OpenGL state is pushed. If it throws, the quad is skipped and nx, ny, nz
    // keep their values.
    repeats = TextureRepeatCount(p2, p3, entry.height_px);
  } catch (const RunTimeError&) { // an edge too long to count its repeats
    ProgramError().Clear();
    return;
  }
  {
    PrimitiveStateScope state;
    glEnable(GL_TEXTURE_2D);
    glMaterialf(GL_FRONT, GL_SHININESS, 0.5f);
    ColourTrackingOn();
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    // The s coordinate runs up to the repeat count, beyond 1, so the wrap mode has to repeat;
    // clamping would show the image once and smear its edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // OpenGL's initial minifying filter expects mipmaps; GL_LINEAR lets a texture with only its
    // base image be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    // With 3 repeats, s falls from 3 at P2 to 0 at P3, which lays three copies along that edge,
    // while t spans the image once from P1 to P2.
    const auto n = static_cast<float>(repeats);
    glPushMatrix();
    glBegin(GL_QUADS);
    glColor3f(1, 1, 1);
    glTexCoord2f(n, 0);
    Vertex(p1);
    glTexCoord2f(n, 1);
    Vertex(p2);
    glTexCoord2f(0, 1);
    Vertex(p3);
    glTexCoord2f(0, 0);
    Vertex(p4);
    glEnd();
    glPopMatrix();
  }
  const udtVector normal = VecNormalize(VecCross(VecSub(p2, p1), VecSub(p4, p1)));
  nx = normal.x;
  ny = normal.y;
  nz = normal.z;
}

void DrawScatterersGL(udtVector& p1, udtVector& p2, udtVector& p3, udtVector& p4,
                      int32_t fill_colour, int32_t line_colour, float& nx, float& ny, float& nz,
                      float alpha) {
  const Quad quad = {&p1, &p2, &p3, &p4};
  PrimitiveStateScope state;
  // Blending is on for an opaque face too, under the blend function the caller has set; OpenGL's
  // initial GL_ONE, GL_ZERO simply overwrites.
  glEnable(GL_BLEND);

  const udtVector fill = RgbColourToVector(fill_colour);
  glMaterialf(GL_FRONT, GL_SHININESS, 0.5f);
  ColourTrackingOn();
  const bool translucent = alpha != 1.0f;
  if (translucent) {
    glEnable(GL_ALPHA_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
  }
  // Taken from the corners before the outline moves them, so the fill is lit by the face as the
  // caller gave it.
  std::array<udtVector, 4> normals;
  for (std::size_t k = 0; k < 4; ++k)
    normals[k] = QuadCornerNormal(quad, k);
  glBegin(GL_QUADS);
  glColor4f(fill.x, fill.y, fill.z, alpha);
  // The corners go out as P4, P3, P2, P1, so a quad that is counter-clockwise in P1..P4 reaches
  // OpenGL clockwise. Face culling and two-sided lighting go by that winding.
  for (std::size_t k = 4; k-- > 0;) {
    Normal(normals[k]);
    Vertex(*quad[k]);
  }
  glEnd();
  glDisable(GL_COLOR_MATERIAL);
  // The outline that follows is drawn solid, without mixing with what lies behind it.
  if (translucent) {
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
  }

  const udtVector line = RgbColourToVector(line_colour);
  glMaterialf(GL_FRONT, GL_SHININESS, 0.0f);
  ColourTrackingOn();
  glBegin(GL_LINE_STRIP);
  glColor3f(line.x, line.y, line.z);
  // The call belongs between glBegin and glEnd, since it emits the strip's vertices, and after the
  // fill, since it moves the corners.
  const udtVector normal_at_p1 = EmitLiftedOutline(quad);
  glEnd();
  nx = normal_at_p1.x;
  ny = normal_at_p1.y;
  nz = normal_at_p1.z;
}

void DrawContourCellGL(udtVector& p1, udtVector& p2, udtVector& p3, udtVector& p4,
                       const udtVector& c1, const udtVector& c2, const udtVector& c3,
                       const udtVector& c4, uint8_t outline) {
  const Quad quad = {&p1, &p2, &p3, &p4};
  const std::array<const udtVector*, 4> colours = {&c1, &c2, &c3, &c4};
  PrimitiveStateScope state;
  glEnable(GL_BLEND);
  ColourTrackingOn();
  // A quad is filled as two triangles split along one diagonal, and the colours blend along
  // that diagonal: the cell's picture would then depend on which corner the grid's walk
  // names first, and the mirror image of a study would not draw as its mirror. Four
  // triangles about the centre, which takes the corners' mean, blend the same whichever
  // corner comes first. The normal faces the viewer whichever way the corners run, so a
  // grid walked the other way is lit the same.
  udtVector centre{0, 0, 0};
  udtVector centre_colour{0, 0, 0};
  for (std::size_t k = 0; k < 4; ++k) {
    // Four weights of 0.25 build the mean as the loop goes: corners red, red, blue, blue give the
    // centre (0.5, 0, 0.5).
    centre = VecAdd(centre, VecScale(*quad[k], 0.25f));
    centre_colour = VecAdd(centre_colour, VecScale(*colours[k], 0.25f));
  }
  std::array<udtVector, 4> normals;
  for (std::size_t k = 0; k < 4; ++k) {
    normals[k] = QuadCornerNormal(quad, k);
    if (normals[k].z < 0)
      normals[k] = VecScale(normals[k], -1);
  }
  udtVector centre_normal = VecAdd(VecAdd(normals[0], normals[1]), VecAdd(normals[2], normals[3]));
  // The sum needs no division by 4, as normalising drops its length.
  centre_normal = VecNormalize(centre_normal);
  glBegin(GL_TRIANGLES);
  for (std::size_t k = 4; k-- > 0;) {
    // This is the corner the loop visits next, so the triangles are P4-P3, P3-P2, P2-P1 and P1-P4,
    // each closed by the centre.
    const std::size_t next = (k + 3) % 4;
    for (const std::size_t corner : {k, next}) {
      glColor3f(colours[corner]->x, colours[corner]->y, colours[corner]->z);
      Normal(normals[corner]);
      Vertex(*quad[corner]);
    }
    glColor3f(centre_colour.x, centre_colour.y, centre_colour.z);
    Normal(centre_normal);
    Vertex(centre);
  }
  glEnd();
  // Any other value draws no outline and leaves the caller's corners where they are.
  if (outline == 1) {
    glLineWidth(2);
    glBegin(GL_LINE_STRIP);
    glColor3f(0.1f, 0.1f, 0.1f);
    EmitLiftedOutline(quad);
    glEnd();
  }
}

void DrawSphereGL(const udtVector& centre, double radius, int16_t slices, int16_t strip_kind,
                  double lon_from, double lon_to, double lat_from, double lat_to, int32_t texture,
                  int32_t colour) {
  PrimitiveStateScope state;
  ColourTrackingOn();
  glMaterialf(GL_FRONT, GL_SHININESS, 0.5f);
  const udtVector rgb = ColorToVector(colour);
  TextureEntry entry;
  if (texture != 0 && LoadedTexture(texture, entry)) {
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glEnable(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  }
  const double r = std::fabs(radius);
  // Widened to int first, so that a slice count of -32768 has a positive counterpart.
  const int count = std::abs(static_cast<int>(slices));
  // Written as a negated comparison so that a radius that is not a number also ends here as a
  // point.
  if (!(r > 0) || count <= 3) {
    glBegin(GL_POINTS);
    glColor3f(rgb.x, rgb.y, rgb.z);
    Vertex(centre);
    glEnd();
    return;
  }
  const double half = count / 2.0;
  const int32_t bands = CeilInt(half) - 1;
  for (int32_t f = 0; f <= bands; ++f) {
    const double lat1 = lat_from + (lat_to - lat_from) * f / half;
    const double lat2 = lat_from + (lat_to - lat_from) * (f + 1) / half;
    // The lower and upper edge of the band, each with its texture coordinate t. With 10 slices,
    // band 1 runs from t = 0.2 to 0.4.
    const std::array<std::array<double, 2>, 2> rows = {
        {{lat1, 2.0 * f / count}, {lat2, 2.0 * (f + 1) / count}}};
    glBegin(strip_kind != 0 ? GL_TRIANGLE_STRIP : GL_QUAD_STRIP);
    // The loop includes m = count, so 10 slices give 11 vertex pairs. On a full turn the last pair
    // lies on the first one again and closes the band, with s = 1 instead of 0.
    for (int m = 0; m <= count; ++m) {
      const double lon = lon_from + (lon_to - lon_from) * m / count;
      glColor3f(rgb.x, rgb.y, rgb.z);
      for (const auto& [lat, t] : rows) {
        // The direction from the centre serves twice: as the unit normal, and scaled by the radius
        // as the offset of the vertex.
        const double ux = std::cos(lat) * std::cos(lon);
        const double uy = std::cos(lat) * std::sin(lon);
        const double uz = std::sin(lat);
        glNormal3f(static_cast<float>(ux), static_cast<float>(uy), static_cast<float>(uz));
        glTexCoord2f(static_cast<float>(static_cast<double>(m) / count), static_cast<float>(t));
        glVertex3f(static_cast<float>(centre.x + r * ux), static_cast<float>(centre.y + r * uy),
                   static_cast<float>(centre.z + r * uz));
      }
    }
    glEnd();
  }
}

void DrawOutlineGL(const udtVector& p1, const udtVector& p2, int32_t colour, float width) {
  const udtVector rgb = RgbColourToVector(colour);
  PrimitiveStateScope state;
  glEnable(GL_BLEND);
  const GLfloat material[] = {rgb.x, rgb.y, rgb.z, 0.5f};
  glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, material);
  glMaterialf(GL_FRONT, GL_SHININESS, 0.0f);
  ColourTrackingOn();
  glLineWidth(width);
  // With two vertices the loop draws the segment and then the way back over it.
  glBegin(GL_LINE_LOOP);
  glColor3f(rgb.x, rgb.y, rgb.z);
  Vertex(p1);
  Vertex(p2);
  glEnd();
}

} // namespace tessaly
