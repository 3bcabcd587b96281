// The ILS command form of the scenario file (localizer, offset localizer, glide slope):
// SY, CO and CL, FP, the scatterer entries, EN and the program's own blocks after it.
#pragma once

#include <string>

#include "scenario/files/composed_file.h"
#include "scenario/files/dat_writer.h"

namespace tessaly {

// What the blocks of one ILS write share.
struct IlsWriteContext {
  DatWriterInput& input;
  std::string array_name;
  double feet_per_unit = 1; // F, feet per display length unit
  std::string out;          // the file composed so far
  // The carrier as the system block writes it (MHz): the library and the reader know the
  // frequency only to the digits of its field, so every wavelength of the file is one at
  // this frequency. Cards converted with more digits would move at the next save.
  float carrier_mhz = 0;
};

ComposedFile ComposeIlsScenario(DatWriterInput& input);

// The system record: kind, frequency plan (from the capture-effect check), field
// calculation, ground, then the carrier and for two frequencies the separation. Stores
// the carrier as written into `carrier_mhz`.
void WriteSystemBlock(IlsWriteContext& context);

} // namespace tessaly
