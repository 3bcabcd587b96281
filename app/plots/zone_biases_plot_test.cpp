#include <memory>

#include <gtest/gtest.h>

#include "platform/picture_box.h"
#include "platform/test_application.h"
#include "plots/approach_plot.h"
#include "plots/plot_test_files.h"

namespace tessaly {
namespace {

// With "Remove Alignment Biases From Approach" on, the plot takes the biases out of trace 1
// for drawing and puts them back before anything else reads the trace.
TEST(ApproachPlotBiases, RedrawRemovesAndRestoresTheBiasesOfTraceOne) {
  platform::testing::EnsureApplication();
  SharedState state;
  testing::SetUpIlsApproach(state, 1);
  state.udtScenario.NavaidType = 0;
  state.udtRunSettings.bytAnalysisCat = 0;
  state.udtPlotSettings.bytPlotFlags = 2;
  PlotTraceModel model;
  OutputProperties properties;
  properties.SizeTraceSlots(5);
  ApproachPlot plot(model, state, properties);
  auto box = std::make_unique<platform::PictureBox>();
  box->resize(300, 200);
  plot.picPlot = box.get();

  // Zone 2 and the alignment window at 6 uA, zone 1 at 0 uA.
  for (float x = 30000; x >= 0; x -= 500) {
    model.sngXData.push_back(x);
    model.udtTraces[1].sngYData.push_back(x > 24304 ? 0.0f : 6.0f);
  }
  model.lngPlotPoints = static_cast<int32_t>(model.sngXData.size());
  model.bytPlotTraces = 1;
  model.udtTraces[1].sngYBottom = -10;
  model.udtTraces[1].sngYTop = 10;
  model.sngXLeft = 30000;
  model.sngXRight = 0;
  model.SetPlotWindow(30000, -10, 0, 10);
  const std::vector<float> before = model.udtTraces[1].sngYData;

  plot.plotImage(box.get());
  EXPECT_DOUBLE_EQ(state.udtPlotSettings.dblAlignBias[5], 6);
  EXPECT_EQ(model.udtTraces[1].sngYData, before);

  state.udtPlotSettings.bytPlotFlags = 0;
  plot.plotImage(box.get());
  EXPECT_EQ(state.udtPlotSettings.dblAlignBias[5], 0);
}

} // namespace
} // namespace tessaly
