// The approach plot of each shipped ILS example as the screen shows it after F4: the Y axis
// is titled in the unit of the trace it carries, the legend names the same quantity, and the
// deviation trace shows as a line of its own over the axes, not flattened onto the zero axis.
#include <algorithm>
#include <string>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "platform/picture_box.h"
#include "plots/frmOutput.h"
#include "shell/end_to_end_test_support.h"

namespace tessaly::end_to_end {
namespace {

// The first trace's colour, stored blue-green-red, as the screen shows it.
QRgb ScreenColour(int32_t stored) {
  const auto bgr = static_cast<uint32_t>(stored);
  return qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
              static_cast<int>((bgr >> 16) & 0xFF));
}

// Where the trace's colour shows in the pixel columns over the distances flown.
struct TraceOnScreen {
  int columns = 0;       // columns over the flight
  int columns_shown = 0; // of those, the columns holding the trace's colour
  int top = -1, bottom = -1;
};

TraceOnScreen FindTrace(const QImage& image, int from_column, int to_column, QRgb colour) {
  TraceOnScreen found;
  for (int x = std::max(from_column, 0); x <= std::min(to_column, image.width() - 1); ++x) {
    ++found.columns;
    bool shown = false;
    for (int y = 0; y < image.height(); ++y) {
      if ((image.pixel(x, y) & 0xFFFFFFu) != (colour & 0xFFFFFFu))
        continue;
      shown = true;
      found.top = found.top < 0 ? y : std::min(found.top, y);
      found.bottom = std::max(found.bottom, y);
    }
    found.columns_shown += shown ? 1 : 0;
  }
  return found;
}

class ExamplePlotTest : public EndToEndTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExamplePlotTest, TheAxisNamesTheTracesUnitAndTheTraceShowsOverTheAxes) {
  StartProgram();
  OpenScenario(Example(GetParam()));
  RunFullAndPlot(); // F4
  frmOutput* plot = PlotWindow();
  ASSERT_NE(plot, nullptr) << "no approach plot after the run";
  Settle(*plot);
  SaveScreenshot(*plot, std::string("example_plot_") + GetParam());

  const PlotTraceModel& model = plot->model;
  ASSERT_GE(model.bytPlotTraces, 1);
  const PlotTrace& trace = model.udtTraces[1];
  const std::string title = model.udtY1Label.strText;
  const std::string legend = trace.strTraceLegend;
  EXPECT_NE(title.find("(uA)"), std::string::npos) << "the run writes its deviation in uA";
  EXPECT_EQ(legend.find("DDM") != std::string::npos, title.find("DDM") != std::string::npos)
      << "legend '" << legend << "' under the axis '" << title << "'";

  const platform::PictureBox& box = *plot->picPlot;
  const auto points = static_cast<std::size_t>(std::max(model.lngPlotPoints, 1));
  const auto [nearest, farthest] =
      std::minmax_element(model.sngXData.begin(), model.sngXData.begin() + points);
  const int from = static_cast<int>(box.DeviceX(*nearest)) + 1;
  const int to = static_cast<int>(box.DeviceX(*farthest)) - 1;
  const TraceOnScreen shown =
      FindTrace(OnScreen(*plot), from, to, ScreenColour(trace.lngLineColor));
  ASSERT_GT(shown.columns, 50) << "the flight spans too few pixels to judge";
  EXPECT_GE(shown.columns_shown * 10, shown.columns * 9)
      << "the trace shows in " << shown.columns_shown << " of " << shown.columns
      << " columns over the flight";
  // A trace drawn flat along the zero axis tells the user nothing about the scatterer.
  EXPECT_GE(shown.bottom - shown.top, 8)
      << "the trace spans rows " << shown.top << " to " << shown.bottom;
}

INSTANTIATE_TEST_SUITE_P(Examples, ExamplePlotTest,
                         ::testing::Values("localizer_hangar.dat", "glideslope_powerline.dat"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           const std::string name = info.param;
                           return name.substr(0, name.find('_'));
                         });

} // namespace
} // namespace tessaly::end_to_end
