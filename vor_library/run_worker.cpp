/*
 * Carries one run from input file to closed listing and reduces every outcome to a result code.
 * The listing is created first, so that later errors have a place to be reported. The input is
 * then read whole into memory and parsed into a model, which feeds first the summary and then the
 * segment computation. Early returns and exceptions from these steps all meet again where the
 * closing line is written.
 */
#include "run_worker.h"

#include <cstdio>
#include <new>
#include <optional>

#include "file_resolver.h"
#include "input_reader.h"
#include "input_summary.h"
#include "name_tables.h"
#include "result_listing.h"
#include "thread_locale.h"

namespace orvest {
namespace {

// The whole input file, or nothing when it cannot be opened or read.
std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr)
    return std::nullopt;
  std::string content;
  char buffer[65536];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    content.append(buffer, count);
  // fread gives 0 both at the end of the file and on an error, so the error flag decides, and it
  // must be read before fclose ends the stream. Content read before an error is dropped.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed)
    return std::nullopt;
  return content;
}

int read_and_compute(const std::string& folder, const std::string& name, TextFile& listing,
                     RunSignals signals, const ScattererFactory& make_scatterer, int thread_count) {
  VorModel model;
  const std::string input_file_name = name + ".dat";
  const std::string input_path = folder + input_file_name;
  std::optional<std::string> input_text =
      read_whole_file(resolve_case_insensitive(folder, input_file_name));
  if (!input_text) {
    listing.print("ERROR! Could not open input file %s.\n", input_path.c_str());
    return RESULT_FILE_ERROR;
  }
  model.set_file_names(folder, input_file_name, name + ".prn");

  LineReader input(std::move(*input_text), &signals.stop_requested);
  // The readers share one LineReader, so their order must match the order of the groups in the
  // input. The first result other than RESULT_DONE ends the run before a summary is written.
  for (auto reader : {read_vor_parameters, read_flight_segments, read_scatterers}) {
    if (const int result = reader(input, listing, model); result != RESULT_DONE)
      return result;
  }
  // The run does not depend on the summary; a listing note says when it is missing.
  const SummaryOutcome summary = write_input_summary(model, &signals.stop_requested);
  if (summary == SummaryOutcome::Stopped)
    return RESULT_STOPPED;
  if (summary == SummaryOutcome::Failed)
    listing.print("NOTE: Could not write the input summary file %s.\n",
                  input_summary_path(model).c_str());
  return run_flight_segments(model, listing, signals, make_scatterer, thread_count);
}

} // namespace

int run_vor_model(const std::string& folder, const std::string& name, RunSignals signals,
                  const ScattererFactory& make_scatterer, int thread_count) {
  ThreadLocaleScope user_locale;
  TextFile listing;
  // Without a listing there is nowhere to write an error, so only the code tells the caller.
  if (!listing.create(folder + name + ".prn"))
    return RESULT_FILE_ERROR;
  int result = RESULT_DONE;
  // Exceptions are turned into codes here, while the listing is still open, so that a failed run
  // also gets its closing line.
  try {
    result = read_and_compute(folder, name, listing, signals, make_scatterer, thread_count);
  } catch (const std::bad_alloc&) {
    result = RESULT_NO_MEMORY;
  } catch (...) {
    result = RESULT_RUNTIME_ERROR;
  }
  write_result_error_line(listing, result);
  // A listing that could not be written completely must not pass for a finished run.
  if (!listing.close() && result == RESULT_DONE)
    result = RESULT_FILE_ERROR;
  return result;
}

} // namespace orvest
