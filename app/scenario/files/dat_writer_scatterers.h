// One entry per row of the scatterer table: the dynamic-group record SG, the scatterer
// file's CM lines and its plate (SP) and wire (SW) cards converted to feet, moved to the
// row's place on the site and turned by its angle. The library computes the distortion
// from these cards only.
#pragma once

#include "scenario/files/dat_writer_ils.h"

namespace tessaly {

// The reference point's code of the placement line: 0 the file's origin, 2 to 18 the
// corners, edge middles and centre of the cards' extents, 20 to 30 the centre.
int ScattererReferenceCode(int16_t intScatRefBits);

void WriteScattererEntries(IlsWriteContext& context);

} // namespace tessaly
