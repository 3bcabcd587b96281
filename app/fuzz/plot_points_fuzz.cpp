// libFuzzer target: one plot-point file read as the approach plot reads it, the ILS
// library's (.PTS of localizer and glide slope runs) or run control's VOR file. The program
// writes no such file, so only the reading is checked: no crash, no sanitizer report, no
// endless loop. The first byte chooses the reader, the ILS trace count and the decimal
// comma.
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/locale_seam.h"
#include "common/platform_hooks.h"
#include "common/shared_state.h"
#include "fuzz/fuzz_support.h"
#include "plots/ils_plot_reader.h"
#include "plots/plot_test_files.h"
#include "plots/plot_trace_model.h"
#include "plots/vor_plot_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  // A plot file of 60001 points is about 4 MB; the fuzzer learns nothing from more rows.
  if (size < 1 || size > 256 * 1024)
    return 0;
  static const bool quiet = [] {
    Platform().ShowMessageBox = [](const std::string&, const std::string&, MessageBoxIcon) {};
    return true;
  }();
  (void)quiet;
  const bool vor = data[0] % 2 == 1;
  ScopedNumericLocale locale(data[0] / 2 % 2 == 0 ? ScopedNumericLocale::Point()
                                                  : ScopedNumericLocale::Comma());
  const std::filesystem::path path = fuzzing::WorkFolder("plot_points") / "case.PTS";
  fuzzing::WriteBytes(path, fuzzing::AsText(data + 1, size - 1));

  SharedState state;
  PlotTraceModel model;
  if (vor) {
    ResetSharedRecords(state);
    state.strPtsFile = path.string();
    state.strCurrentDatFile =
        (std::filesystem::path(PLOTS_TESTDATA) / "plot_vor_orbit.dat").string();
    ReadVORPlotFileAlt(model, state, path.string());
  } else {
    testing::SetUpIlsApproach(state, 1 + data[0] / 4 % 4);
    ReadFile(model, state, path.string());
  }
  return 0;
}
