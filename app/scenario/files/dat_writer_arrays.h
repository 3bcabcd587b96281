// The course (CO) and clearance (CL) blocks of the ILS form: the elements of the array
// file with their positions and currents, where the array stands and how it is turned,
// and the element pattern.
#pragma once

#include "scenario/files/dat_writer_ils.h"

namespace tessaly {

void WriteArrayBlocks(IlsWriteContext& context);

} // namespace tessaly
