// The approach plot's own cost: a whole redraw of the picture, and a zoom (1.5x in or out
// about the centre, stored in the view history, then redrawn), with one trace or with all
// five (four computed traces and the imported Other trace), at 1,000, 10,000 and 100,000
// points a trace, each with and without the localizer tolerance analysis that ends every
// redraw while an analysis category is chosen ("analysed" 0: the analysis declined the
// trace). Every redraw is drawn in full into the picture box's image, as the plot window
// does; nothing is shown on a screen.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench/bench_files.h"
#include "bench/offscreen_bench.h"
#include "common/locale_seam.h"
#include "common/shared_state.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "plots/approach_plot.h"
#include "plots/output_properties.h"
#include "plots/plot_trace_model.h"
#include "plots/plot_window_view.h"
#include "plots/results_panel.h"
#include "plots/zoom_history.h"

namespace {

namespace fs = std::filesystem;
using namespace tessaly;

constexpr float kApproachStartFt = 40000;
constexpr int kPlotWidthPx = 800, kPlotHeightPx = 600;

// The Other trace is drawn only while its file exists; its points are held in memory.
fs::path OtherTraceFile() {
  static const fs::path path = [] {
    const fs::path folder =
        fs::temp_directory_path() / ("approach_plot_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    bench::write_bytes(folder / "other.trc", "0\r\n");
    return folder / "other.trc";
  }();
  return path;
}

// A localizer approach in feet, one Y axis in uA with a fixed scale, as the plot command
// leaves the settings for a computed approach.
void SetUpSettings(SharedState& state, int traces, bool analysis) {
  ResetSharedRecords(state);
  state.udtRunSettings.bytRunType = 1;
  state.udtRunSettings.dblFeetPerUnit = 1;
  state.udtRunSettings.bytAnalysisCat = analysis ? 1 : 0;
  state.udtScenario.IlsPointCDistance = 1000;
  state.udtScenario.RunwayLength = 10000;
  PlotSettings& plot = state.udtPlotSettings;
  plot.bytPlotKind = 1;
  plot.dblXUnitFactor = 1;
  plot.bytXUnits = 0;
  plot.bytYAxisCount = 1;
  plot.bytY1Kind = 1;
  plot.bytY1Units = 0;
  plot.bytScaleModeX = 3;
  plot.bytScaleModeY1 = 1;
  plot.bytScaleModeY2 = 3;
  plot.dblYTop[1] = 20;
  plot.dblYBottom[1] = -20;
  plot.dblXInc = 5000;
  plot.dblYInc[1] = 5;
  plot.dblTraceCrsWidth[1] = 0.7;
  plot.bytCurTrace = 1;
  plot.sngY1AxisX = 99999; // at the left edge
  plot.bytXAxisAtBottom = 1;
  plot.bytTraceCount = static_cast<uint8_t>(traces);
  for (int trace = 1; trace <= 4; ++trace)
    plot.bytTraceAxis[trace] = 1;
  const int32_t colours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF};
  for (int slot = 1; slot <= 5; ++slot)
    plot.lngTraceColor[slot] = colours[slot - 1];
  plot.strPlotTitle1 = "Localizer approach";
  plot.strPlotTitle2 = "Course deviation";
  if (traces == 5) {
    plot.bytOtherOn = 1;
    plot.bytOtherLoaded = 1;
    plot.strOtherFile = OtherTraceFile().string();
  }
}

// A course with bends of a few uA, each trace a little different, from the start of the
// approach to the threshold in flight order.
float Deviation(float x_ft, int slot) {
  return static_cast<float>(3.0 * std::sin(x_ft / (2500.0 - 150.0 * slot)) + 1.0 +
                            0.4 * std::sin(x_ft / 37.0 + slot));
}

void FillModel(PlotTraceModel& model, int traces, int points) {
  const int computed = traces == 5 ? 4 : traces;
  model.lngPlotPoints = points;
  model.bytPlotTraces = static_cast<uint8_t>(computed);
  model.sngXData.assign(static_cast<std::size_t>(points) + 1, 0.0f);
  for (int i = 0; i < points; ++i)
    model.sngXData[static_cast<std::size_t>(i)] =
        kApproachStartFt * (1.0f - float(i) / (points - 1));
  for (int slot = 1; slot <= computed; ++slot) {
    PlotTrace& trace = model.udtTraces[slot];
    trace.sngYData.assign(model.sngXData.size(), 0.0f);
    for (int i = 0; i < points; ++i)
      trace.sngYData[static_cast<std::size_t>(i)] = Deviation(model.sngXData[std::size_t(i)], slot);
    trace.sngYBottom = -20;
    trace.sngYTop = 20;
    trace.strTraceLegend = "Trace " + std::to_string(slot);
  }
  if (traces == 5) { // the Other trace counts its points from 1
    PlotTrace& other = model.udtTraces[kOtherTraceSlot];
    model.lngOtherPlotPoints = points;
    model.sngOtherXData.assign(static_cast<std::size_t>(points) + 1, 0.0f);
    other.sngYData.assign(model.sngOtherXData.size(), 0.0f);
    for (int i = 1; i <= points; ++i) {
      const auto at = static_cast<std::size_t>(i);
      model.sngOtherXData[at] = model.sngXData[at - 1] + 7.0f;
      other.sngYData[at] = Deviation(model.sngOtherXData[at], kOtherTraceSlot);
    }
    other.sngYBottom = -20;
    other.sngYTop = 20;
  }
  model.sngXLeft = kApproachStartFt;
  model.sngXRight = 0;
}

// One plot window's worth of state: the model, the settings, the picture box.
struct PlotWindow {
  PlotWindow(int traces, int points, bool analysis) {
    SetUpSettings(state, traces, analysis);
    properties.SizeTraceSlots(5);
    properties.blnXAxisOn = properties.blnXTicksOn = true;
    properties.blnY1AxisOn = properties.blnY1TicksOn = true;
    properties.blnXGridOn = properties.blnYGridOn = true;
    properties.blnLegendOn = true;
    box = std::make_unique<platform::PictureBox>();
    box->resize(kPlotWidthPx, kPlotHeightPx);
    box->FillColor(0xFFFFFF);
    box->BackColor(0xFFFFFF);
    box->AutoRedraw(true);
    plot.picPlot = box.get();
    FillModel(model, traces, points);
    model.SetPlotWindow(model.sngXLeft, -20, model.sngXRight, 20);
    history.Create(5);
    history.Restart();
    history.Push(model);
  }
  void Redraw() {
    plot.plotImage(box.get());
    box->Refresh();
  }

  SharedState state;
  PlotTraceModel model;
  OutputProperties properties;
  ApproachPlot plot{model, state, properties};
  std::unique_ptr<platform::PictureBox> box;
  ZoomHistory history;
};

void SetCounters(benchmark::State& state, int traces, int points) {
  state.counters["traces"] = traces;
  state.counters["points"] = points;
  state.counters["points_per_second"] =
      benchmark::Counter(double(traces) * points, benchmark::Counter::kIsIterationInvariantRate);
}

// Whether the analysis came to a verdict: it declines a trace whose zones hold more points
// than its lists and counters take, and then only the attempt is timed.
void CheckAnalysis(benchmark::State& state, const PlotWindow& window) {
  if (window.state.udtRunSettings.bytAnalysisCat == 0)
    return;
  const AnalysisResult& result = window.state.udtAnalysisResult;
  state.counters["analysed"] =
      result.sngZone1Dev != 0 || result.sngZone2Dev != 0 || result.sngZone3Dev != 0 ? 1 : 0;
}

void ApproachPlotRedraw(benchmark::State& state) {
  const int traces = static_cast<int>(state.range(0));
  const int points = static_cast<int>(state.range(1));
  PlotWindow window(traces, points, state.range(2) != 0);
  window.Redraw(); // the first redraw also builds the fonts and the results panel
  for (auto _ : state)
    window.Redraw();
  SetCounters(state, traces, points);
  CheckAnalysis(state, window);
}

void ApproachPlotZoom(benchmark::State& state) {
  const int traces = static_cast<int>(state.range(0));
  const int points = static_cast<int>(state.range(1));
  PlotWindow window(traces, points, state.range(2) != 0);
  window.Redraw();
  bool zoom_in = true; // in and out by turns keeps every zoom over the same data
  for (auto _ : state) {
    ScaleViewAboutCentre(window.model, zoom_in ? 1 / 1.5 : 1.5);
    window.history.Push(window.model);
    window.Redraw();
    zoom_in = !zoom_in;
  }
  SetCounters(state, traces, points);
  CheckAnalysis(state, window);
}

void Cases(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"traces", "points", "analysis"});
  for (const int analysis : {0, 1})
    for (const int traces : {1, 5})
      for (const int points : {1000, 10000, 100000})
        benchmark->Args({traces, points, analysis});
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(ApproachPlotRedraw)->Apply(Cases);
BENCHMARK(ApproachPlotZoom)->Apply(Cases);

} // namespace

int main(int argc, char** argv) {
  bench::UseOffscreenPlatform();
  QApplication application(argc, argv);
  platform::InstallPlatformHooks();
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete LoadedResultsPanel();
  std::error_code error;
  fs::remove_all(OtherTraceFile().parent_path(), error);
  return 0;
}
