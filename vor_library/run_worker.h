// The body of one VOR run on the worker thread: opens the run's files, reads the input,
// writes the summary, computes and ends the result listing with the outcome.
#pragma once

#include <string>

#include "run_loop.h"

namespace orvest {

// `folder` ends with a separator; the files are <folder><name>.dat, .prn and .TXT.
// Numbers are read and written in the user's locale, set for this thread only. Returns
// the run's result code (0, -1 stopped, 1-5); both files are closed on return. The
// computation runs on `thread_count` threads.
int run_vor_model(const std::string& folder, const std::string& name, RunSignals signals,
                  const ScattererFactory& make_scatterer = model_scatterer,
                  int thread_count = run_thread_count());

} // namespace orvest
