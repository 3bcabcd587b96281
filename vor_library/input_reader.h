// The three readers of the VOR computation input: site line, flight segments and
// scatterer groups. Each echoes what it reads into the result listing and returns a
// result code (0, 2 format, 3 invalid value, 4 no memory; -1 when the input's stop request
// ended the reading).
#pragma once

#include "line_reader.h"
#include "text_file.h"
#include "vor_model.h"

namespace orvest {

int read_vor_parameters(LineReader& input, TextFile& listing, VorModel& model);
int read_flight_segments(LineReader& input, TextFile& listing, VorModel& model);
int read_scatterers(LineReader& input, TextFile& listing, VorModel& model);

} // namespace orvest
