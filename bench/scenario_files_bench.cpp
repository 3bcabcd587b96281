// Opening and saving a localizer scenario without the window, as the File menu does it:
// the reader fills the records and the scatterer table, the writer composes the whole file
// from them and replaces the old one. The scenarios are made here: a site of 10, 100 or
// 150 table rows (the table's last row), the rows taking by turns a plate file and a wire
// file of the scatterer folder; and a site of 500 scatterer cards, 100 rows of a file of
// five plates. Each save writes the file that the next open reads, so both time the same
// bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_files.h"
#include "common/locale_seam.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "panel/panel_link_stub.h"
#include "scenario/files/dat_reader.h"
#include "scenario/files/dat_writer.h"
#include "scenario/files/read_outcome_table.h"

namespace {

namespace fs = std::filesystem;
using namespace tessaly;

const fs::path& WorkFolder() {
  static const fs::path folder =
      fs::temp_directory_path() / ("scenario_files_bench_" + std::to_string(::getpid()));
  return folder;
}

// A plate file of `plates` faces in a row, and a wire file of one span, in feet.
std::string PlateFile(const std::string& name, int plates) {
  std::string text = "CM  " + name + ".PSC       Hangar row\r\n";
  for (int p = 0; p < plates; ++p) {
    char card[200];
    std::snprintf(card, sizeof card,
                  "SP    face %d\r\n    f    0    1    2\r\n"
                  "    %.2f    0.00    %.2f    0.00    0.00    30.00    0.00\r\n",
                  p + 1, 120.0 * p, 120.0 * p + 100.0);
    text += card;
  }
  return text;
}

std::string WireFile(const std::string& name) {
  return "CM  " + name +
         ".WSC       Power line\r\n"
         "SW    span\r\n    f    0    0    0\r\n"
         "    0.00    0.00    1200.00    0.00    72.00    72.00    0.50\r\n";
}

// The program folder with the parameter files of the tests, and the scatterer folder.
void MakeFolders() {
  const fs::path program = WorkFolder() / "program";
  fs::create_directories(program / "scratch");
  fs::copy(fs::path(SCENARIO_TESTDATA) / "ils_para", program / "para",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const fs::path scat = WorkFolder() / "scat";
  fs::create_directories(scat);
  bench::write_bytes(scat / "hangar.psc", PlateFile("hangar", 1));
  bench::write_bytes(scat / "row5.psc", PlateFile("row5", 5));
  bench::write_bytes(scat / "line.wsc", WireFile("line"));
}

struct Site {
  int rows;
  bool five_plate_rows; // every row the five-plate file, else plates and wires by turns
};

SharedState FreshState(const fs::path& dat) {
  SharedState state;
  for (const char* name : {"DIPOLE", "GRN-27", "GS19", "GS37"})
    AppendCatalogueName(state.strGsElementList, state.bytGsElementCount, name);
  state.strAppPath = (WorkFolder() / "program").string();
  state.strScatDir = (WorkFolder() / "scat").string();
  state.strCurrentDatFile = dat.string();
  return state;
}

DatReadOutcome Open(SharedState& state, const fs::path& dat) {
  std::string strFile = dat.string();
  DatReadOutcome read = ReadDatFileRecords(state, strFile, DatReaderContext{});
  if (!read.failure.empty())
    throw std::runtime_error("the scenario did not open: " + read.failure);
  return read;
}

// Saves the opened scenario to `dat` with the table `rows`, as File Save does.
void Save(SharedState& state, const DatReadOutcome& read, std::vector<ScatGridRow> rows,
          const fs::path& dat) {
  // The fixture names a folder of its own; the site's files are in the bench's folder.
  state.strScatDir = (WorkFolder() / "scat").string();
  ClearancePanelTexts panel{FormatWithPattern(state.udtScenario.ClearanceCourseWidthDeg, "0.00"),
                            FormatWithPattern(state.udtScenario.ClrCrsSeparation, "0.00"),
                            state.strScatDir};
  DatWriterInput input{state, BoxTextOf(read, Box::Facility2),
                       panel, WorkFolder() / "program",
                       {},    false,
                       false, {},
                       {},    {},
                       false, 1,
                       {}};
  input.scatter_rows = std::move(rows);
  input.steps.bytUse = UseFlagsOf(input.scatter_rows);
  input.continue_without_track = [] { return true; };
  if (!WriteDatFile(dat, input)) {
    // The save shows why in a message box; composing again gives the reason here.
    throw std::runtime_error("the scenario was not saved: " + ComposeScenarioFile(input).failure);
  }
}

// The site's scenario file: the localizer fixture opened, its table replaced by the
// site's rows, saved.
fs::path SiteFile(const Site& site) {
  const fs::path dat = WorkFolder() / ("site_" + std::to_string(site.rows) +
                                       (site.five_plate_rows ? "x5" : "") + ".dat");
  if (fs::exists(dat))
    return dat;
  bench::write_bytes(
      dat, bench::read_bytes(fs::path(SCENARIO_TESTDATA) / "ils_localizer_two_frequency.dat"));
  SharedState state = FreshState(dat);
  const DatReadOutcome read = Open(state, dat);
  std::vector<ScatGridRow> rows(150);
  for (int r = 0; r < site.rows; ++r) {
    const bool wire = !site.five_plate_rows && r % 2 == 1;
    const std::string name = site.five_plate_rows ? "row5" : wire ? "line" : "hangar";
    const double along_ft = 500.0 + 40.0 * r, across_ft = (r % 4 < 2 ? 1 : -1) * (400.0 + r);
    rows[static_cast<std::size_t>(r)] = {"X",
                                         wire ? "IW" : "IP",
                                         name,
                                         "Row " + std::to_string(r + 1),
                                         FormatWithPattern(along_ft, "0.00"),
                                         FormatWithPattern(across_ft, "0.00"),
                                         "0.00",
                                         FormatWithPattern(r % 90, "0.00")};
  }
  Save(state, read, std::move(rows), dat);
  return dat;
}

void SetCounters(benchmark::State& state, const Site& site, const fs::path& dat) {
  state.counters["rows"] = site.rows;
  state.counters["cards"] = site.five_plate_rows ? 5 * site.rows : site.rows;
  state.counters["file_kB"] = static_cast<double>(fs::file_size(dat)) / 1024.0;
}

Site SiteOf(const benchmark::State& state) {
  return {static_cast<int>(state.range(0)), state.range(1) != 0};
}

void ScenarioOpen(benchmark::State& state) {
  const Site site = SiteOf(state);
  const fs::path dat = SiteFile(site);
  for (auto _ : state) {
    SharedState records = FreshState(dat);
    benchmark::DoNotOptimize(Open(records, dat));
  }
  SetCounters(state, site, dat);
}

void ScenarioSave(benchmark::State& state) {
  const Site site = SiteOf(state);
  const fs::path dat = SiteFile(site);
  SharedState records = FreshState(dat);
  const DatReadOutcome read = Open(records, dat);
  const std::vector<ScatGridRow> rows = TableRowsOf(read);
  const std::string before = bench::read_bytes(dat);
  for (auto _ : state)
    Save(records, read, rows, dat);
  if (bench::read_bytes(dat) != before)
    state.SkipWithError("saving the opened scenario changed its bytes");
  SetCounters(state, site, dat);
}

void Sites(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"rows", "five_plates"});
  for (const int rows : {10, 100, 150})
    benchmark->Args({rows, 0});
  benchmark->Args({100, 1});
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(ScenarioOpen)->Apply(Sites);
BENCHMARK(ScenarioSave)->Apply(Sites);

} // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr)
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static testing::StubPanel panel;
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  MakeFolders();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  int status = 0;
  try {
    benchmark::RunSpecifiedBenchmarks();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    status = 1;
  }
  benchmark::Shutdown();
  std::error_code error;
  fs::remove_all(WorkFolder(), error);
  return status;
}
