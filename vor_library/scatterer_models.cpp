#include "scatterer_models.h"

namespace orvest {

// The rectangle (physical-optics patches), cylinder (facets) and wire (segments) field
// models are not part of this build yet: a run that needs one stops with a message naming
// the scatterer rather than leaving its field out.

std::unique_ptr<Scatterer> make_rectangle_scatterer(const Vec3&, double, double, double, double,
                                                    int, unsigned char, unsigned char, double) {
  throw ScattererModelUnavailable("Rectangle");
}

std::unique_ptr<Scatterer> make_cylinder_scatterer(const Vec3&, double, double, double, double,
                                                   double, double, int, unsigned char,
                                                   unsigned char, double) {
  throw ScattererModelUnavailable("Cylinder");
}

std::unique_ptr<Scatterer> make_wire_scatterer(const Vec3&, double, double, double, double,
                                               unsigned char, double) {
  throw ScattererModelUnavailable("Wire");
}

} // namespace orvest
