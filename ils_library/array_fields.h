// The CSB and SBO fields that an array, or one of its elements, radiates to a point:
// a spherical wave e^{jkR}/R per element times the element pattern, plus the image in a
// perfectly reflecting ground plane (reflection -1) when the ground is modelled.
#pragma once

#include "array_record.h"

namespace lanvik {

// out[0] the direct field, out[1] the ground-image field (zero unless ground_code is
// 'G'); the caller adds the two. Nothing is allocated: the kernel of every model.
void direct_fields(const ArrayRecord& array, const ElementPattern& pattern, char ground_code,
                   const Vec3& point, Complex csb[2], Complex sbo[2]);

// The same for element `element` of the array alone.
void element_fields(const ArrayRecord& array, const ElementPattern& pattern, int element,
                    char ground_code, const Vec3& point, Complex csb[2], Complex sbo[2]);

} // namespace lanvik
