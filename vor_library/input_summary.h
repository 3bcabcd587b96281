// The input summary <name>.TXT: a readable account of the site, the flight segments and
// the scatterers of a run. Nothing reads it back.
#pragma once

#include <filesystem>

#include "text_file.h"
#include "vor_model.h"

namespace orvest {

// The model's folder and input file name with the extension replaced by ".TXT".
std::filesystem::path input_summary_path(const VorModel& model);

void write_input_summary_text(const VorModel& model, TextFile& summary);

// Creates the summary file and writes it; false when it cannot be created or written.
bool write_input_summary(const VorModel& model);

} // namespace orvest
