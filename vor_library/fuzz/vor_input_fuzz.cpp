// libFuzzer target of the VOR computation input: any bytes are read as <name>.dat; an
// input that the readers accept is computed when it is small, and its finished listing
// must hold finite numbers only.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "input_reader.h"
#include "input_summary.h"
#include "name_tables.h"
#include "result_listing.h"
#include "run_loop.h"
#include "test_support.h"

namespace {

using namespace orvest;

// Field evaluations (points x scatterers) and points a computed input may have: a
// scatterer can be cut into 100000 elements, so larger inputs would take seconds each.
constexpr std::int64_t kMaxScatteredFields = 64;
constexpr std::int64_t kMaxPoints = 512;

bool small_enough_to_compute(const VorModel& model) {
  std::int64_t points = 0;
  for (int i = 0; i < model.segment_count(); ++i)
    points += model.make_segment(i)->point_count();
  return points <= kMaxPoints && points * model.scatterer_count() <= kMaxScatteredFields;
}

int read_and_compute(const std::string& input, const std::string& folder, TextFile& listing) {
  VorModel model;
  model.set_file_names(folder, "fuzz.dat", "fuzz.prn");
  LineReader reader(input);
  for (auto read : {read_vor_parameters, read_flight_segments, read_scatterers}) {
    if (const int result = read(reader, listing, model); result != RESULT_DONE)
      return result;
  }
  if (!small_enough_to_compute(model))
    return RESULT_DONE;
  write_input_summary(model);
  std::atomic<bool> stop{false};
  std::atomic<int> progress{0};
  return run_flight_segments(model, listing, {stop, progress}, model_scatterer, 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const orvest_test::ScratchFolder folder;
  TextFile listing;
  if (!listing.create(folder.path() / "fuzz.prn"))
    std::abort();
  const int result = read_and_compute(std::string(reinterpret_cast<const char*>(data), size),
                                      folder.folder_argument(), listing);
  write_result_error_line(listing, result);
  listing.close();
  // A run that ends as finished must never hand the user a NaN or an infinity.
  if (result == RESULT_DONE) {
    for (const char* file : {"fuzz.prn", "fuzz.TXT"}) {
      if (orvest_test::first_non_finite_number(orvest_test::read_bytes(folder.path() / file)))
        std::abort();
    }
  }
  std::filesystem::remove(folder.path() / "fuzz.TXT");
  return 0;
}
