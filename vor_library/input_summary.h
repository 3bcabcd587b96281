// The input summary <name>.TXT: a readable account of the site, the flight segments and
// the scatterers of a run. Nothing reads it back.
#pragma once

#include <atomic>
#include <filesystem>

#include "text_file.h"
#include "vor_model.h"

namespace orvest {

// The model's folder and input file name with the extension replaced by ".TXT".
std::filesystem::path input_summary_path(const VorModel& model);

// False when the stop request, when given, came before the summary was complete; it is
// tested before each segment and scatterer, as a run may have millions of segments.
bool write_input_summary_text(const VorModel& model, TextFile& summary,
                              const std::atomic<bool>* stop_requested = nullptr);

enum class SummaryOutcome { Written, Failed, Stopped };

// Creates the summary file and writes it. Failed when it cannot be created or written;
// Stopped, and the file removed, when the stop request came first.
SummaryOutcome write_input_summary(const VorModel& model,
                                   const std::atomic<bool>* stop_requested = nullptr);

} // namespace orvest
