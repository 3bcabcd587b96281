// The element pattern that closes an array block: a pattern built into the library
// (GRN-27, DIPOLE) or a table copied from an element file of the para folder. The library
// reads the table numbers in free format; the layout here is the one users know.
#pragma once

#include "scenario/files/dat_writer_ils.h"

namespace tessaly {

enum class PatternBlock { Course, Clearance };

void WriteGlideSlopePattern(IlsWriteContext& context, PatternBlock block);
void WriteLocalizerPattern(IlsWriteContext& context, PatternBlock block);

} // namespace tessaly
