/*
 * Draws the approach plot into a picture box and checks it by looking at pixels: axes, ticks,
 * grid, tags, legend, comparison, rubber band, PDF output and the messages of failed or unusual
 * runs. The tests share one fixture whose model, settings and properties the plot reads when it
 * draws. A typical test switches on the elements it needs, loads data and a window through Model,
 * calls plotImage and then examines colours. Device positions are asked for after drawing, because
 * the box's scale comes from the plot.
 */
#include "plots/approach_plot.h"

#include <filesystem>
#include <memory>

#include <QImage>
#include <QPrinter>
#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/platform_hooks.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "platform/printer_page.h"
#include "platform/scripted_responder.h"
#include "platform/test_application.h"
#include "plots/ils_plot_reader.h"
#include "plots/plot_test_files.h"
#include "plots/vor_plot_reader.h"
#include "services/mailbox.h"

namespace tessaly {
namespace {

// Red stands in the low byte, the order in which the trace colours are set and At reads them back.
// Green, white and the grid grey give the same number with red at either end, so they compare
// equal in both byte orders.
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGrid = 0x7D7D7D;

// Each test gets a fresh fixture, so increments that the plot writes back into the settings in one
// test do not reach the next.
class ApproachPlotTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::testing::EnsureApplication();
    testing::SetUpIlsApproach(state_, 1);
    PlotSettings& plot = state_.udtPlotSettings;
    plot.sngY1AxisX = 99999;
    plot.bytXAxisAtBottom = 1;
    plot.lngTraceColor.Fill(static_cast<int32_t>(kRed));
    // The colour slots are all red but slot 5, so green on the picture points to what was drawn
    // with that colour.
    plot.lngTraceColor[5] = static_cast<int32_t>(kGreen);
    properties_.SizeTraceSlots(5);
    box_ = std::make_unique<platform::PictureBox>();
    box_->resize(400, 300);
    box_->FillColor(kWhite);
    box_->BackColor(kWhite);
    plot_.picPlot = box_.get();
  }

  // A window with nothing switched on but what a test asks for.
  void Model(float left, float right, float bottom, float top,
             const std::vector<std::pair<float, float>>& points) {
    // The count comes from the list alone; both vectors end up one element longer, so an empty
    // list still leaves one element to index. Only trace 1 is filled and the trace count goes back
    // to 1, so a test that needs another count sets it after this call.
    model_.lngPlotPoints = static_cast<int32_t>(points.size());
    model_.bytPlotTraces = 1;
    model_.sngXData.clear();
    model_.udtTraces[1].sngYData.clear();
    for (const auto& [x, y] : points) {
      model_.sngXData.push_back(x);
      model_.udtTraces[1].sngYData.push_back(y);
    }
    model_.sngXData.push_back(0); // the element after the data, never drawn
    model_.udtTraces[1].sngYData.push_back(0);
    model_.sngXLeft = left;
    model_.sngXRight = right;
    model_.udtTraces[1].sngYBottom = bottom;
    model_.udtTraces[1].sngYTop = top;
    model_.SetPlotWindow(left, bottom, right, top);
  }

  uint32_t At(double x, double y) { return static_cast<uint32_t>(box_->Point(x, y)); }
  uint32_t AtPixel(int x, int y) {
    return static_cast<uint32_t>(box_->Image().pixel(x, y)) & 0xFFFFFFu;
  }
  // Pixels of the picture that are neither white nor the grid in a device rectangle.
  int Marked(int x1, int y1, int x2, int y2) {
    // Both ends are included and y runs downwards, so y1 has to be the upper edge: with y1 greater
    // than y2 the loop does not run and the count is 0.
    int marked = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        marked += AtPixel(x, y) != 0xFFFFFF && AtPixel(x, y) != kGrid ? 1 : 0;
    return marked;
  }
  // The colour within a pixel of a world point (a slanted line may pass beside it).
  bool Near(double x, double y, uint32_t colour) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (AtPixel(DeviceX(x) + dx, DeviceY(y) + dy) == colour)
          return true;
    return false;
  }
  int DeviceX(double x) { return static_cast<int>(std::lround(box_->DeviceX(x))); }
  int DeviceY(double y) { return static_cast<int>(std::lround(box_->DeviceY(y))); }

  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
  SharedState state_;
  PlotTraceModel model_;
  OutputProperties properties_;
  // Built from the three members above and reads them at drawing time, so it has to stay declared
  // after them.
  ApproachPlot plot_{model_, state_, properties_};
  std::unique_ptr<platform::PictureBox> box_;
};

TEST_F(ApproachPlotTest, XTickLabelsStayInsideAReversedWindowAndHideAtAnAscendingLeftEdge) {
  properties_.blnXAxisOn = properties_.blnXTicksOn = true;
  state_.udtPlotSettings.dblXInc = 2;
  state_.udtPlotSettings.dblYInc[1] = 1;
  struct Case {
    const char* name;
    float left, right;
    bool label_at_left_edge;
  };
  const Case cases[] = {{"reversed", 10, 0, true}, {"ascending", 0, 10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model(c.left, c.right, 0, 10, {});
    plot_.plotImage(box_.get());
    const int edge = DeviceX(c.left), bottom = DeviceY(0);
    // The rectangle lies 4 to 14 pixels right of the left edge and 4 to 12 above the bottom, clear
    // of the axis line and of ticks that reach 2 pixels in, so a mark found there is a label.
    EXPECT_EQ(Marked(edge + 4, bottom - 12, edge + 14, bottom - 4) > 0, c.label_at_left_edge);
  }
}

TEST_F(ApproachPlotTest, GridLinesOfAReversedWindowStartFromTheLeftEdge) {
  properties_.blnXGridOn = true;
  state_.udtPlotSettings.dblXInc = 3;
  state_.udtPlotSettings.dblYInc[1] = 100;
  Model(10, 0, 0, 10, {});
  plot_.plotImage(box_.get());
  const auto grid_in_column = [&](double x) {
    int found = 0;
    for (int y = DeviceY(9); y <= DeviceY(1); ++y)
      found += AtPixel(DeviceX(x), y) == kGrid ? 1 : 0;
    return found;
  };
  // With a step of 3 the lines stand at 9, 6 and 3, the multiples inside the window from 10 down
  // to 0; 8 and 4.5 lie between them and stay empty.
  for (double x : {9.0, 6.0, 3.0})
    EXPECT_GT(grid_in_column(x), 10) << x;
  EXPECT_EQ(grid_in_column(8), 0);
  EXPECT_EQ(grid_in_column(4.5), 0);
}

TEST_F(ApproachPlotTest, AScaleFromPlusAtTheBottomGrowsDownwards) {
  // Bottom is 100 and top is -100, so the value 80 lies (80 - 100) / (-100 - 100) = 0.1 of the
  // height above the bottom edge, below the zero line.
  Model(0, 10, 100, -100, {{0, 80}, {10, 80}});
  plot_.plotImage(box_.get());
  EXPECT_GT(DeviceY(80), DeviceY(0));
  EXPECT_EQ(At(5, 80), kRed);
  EXPECT_NE(At(5, -80), kRed);
  EXPECT_FALSE(Near(5, 40, kRed)); // no line on to the element after the last point
}

TEST_F(ApproachPlotTest, AnXAxisAtZeroOutsideTheWindowGoesToTheNearerEdge) {
  properties_.blnXAxisOn = properties_.blnXTicksOn = true;
  PlotSettings& plot = state_.udtPlotSettings;
  plot.bytXAxisAtBottom = 0;
  plot.dblXInc = 2;
  plot.dblYInc[1] = 100;
  struct Case {
    const char* name;
    float bottom, top;
    bool at_bottom;
  };
  const Case cases[] = {{"window above zero", 10, 20, true},
                        {"window below zero", -20, -10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model(0, 10, c.bottom, c.top, {});
    plot_.plotImage(box_.get());
    // A tick reaches 2 pixels into the window from the edge the axis lies on.
    const int tick_x = DeviceX(4);
    // An X step of 2 puts a tick at 4, and black at its end tells which edge carries the axis.
    // Zero lies below a window of 10 to 20, hence the bottom, and above one of -20 to -10, hence
    // the top.
    const bool bottom_tick = AtPixel(tick_x, DeviceY(c.bottom) - 2) == 0;
    const bool top_tick = AtPixel(tick_x, DeviceY(c.top) + 2) == 0;
    EXPECT_EQ(bottom_tick, c.at_bottom);
    EXPECT_EQ(top_tick, !c.at_bottom);
  }
}

TEST_F(ApproachPlotTest, AnIncrementOfZeroBecomesATenthOfTheWindowAndIsKept) {
  properties_.blnXGridOn = properties_.blnYGridOn = true;
  state_.udtPlotSettings.dblXInc = 0;
  state_.udtPlotSettings.dblYInc[1] = 0;
  // The window is 50 wide and 40 high, so the increments become 50 / 10 = 5 and 40 / 10 = 4,
  // stored in the shared settings.
  Model(0, 50, -20, 20, {});
  plot_.plotImage(box_.get());
  EXPECT_DOUBLE_EQ(state_.udtPlotSettings.dblXInc, 5);
  EXPECT_DOUBLE_EQ(state_.udtPlotSettings.dblYInc[1], 4);
}

TEST_F(ApproachPlotTest, TagsOutsideTheDataAttachToTheEndSamples) {
  properties_.blnTagsOn = true;
  model_.udtTraces[1].blnTagOn = true;
  model_.udtTraces[1].strTraceLegend = "T";
  struct Case {
    const char* name;
    float tag_fraction;
    float sample_x, sample_y;
  };
  // The tag position is a fraction of the window width: 0.05 of 10 is 0.5, before the first sample
  // at 2, and 0.95 is 9.5, past the last at 8.
  const Case cases[] = {{"left of the first sample", 0.05f, 2, 2},
                        {"right of the last sample", 0.95f, 8, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model_.udtTraces[1].sngTagPointX = c.tag_fraction;
    model_.udtTraces[1].sngTagLabelX = 0.5f;
    model_.udtTraces[1].sngTagLabelY = 0.9f;
    Model(0, 10, 0, 10, {{2, 2}, {5, 5}, {8, 8}});
    plot_.plotImage(box_.get());
    // The tag line (black) starts on the sample and is drawn over the trace.
    EXPECT_EQ(At(c.sample_x, c.sample_y), 0u);
    EXPECT_EQ(At(c.tag_fraction * 10, c.sample_y), kWhite);
  }
}

TEST_F(ApproachPlotTest, AnOtherTraceOfThreePointsDrawsTwoSegments) {
  testing::ScratchFolder folder;
  PlotSettings& plot = state_.udtPlotSettings;
  plot.bytOtherOn = 1;
  plot.bytOtherLoaded = 1;
  plot.strOtherFile = folder.Write("flight.ORX", "x");
  // Points count from 1 here: elements 1 to 3 are (1, 1), (5, 8) and (9, 1), so the two segments
  // have their midpoints at (3, 4.5) and (7, 4.5). Element 4 is the one after the data.
  model_.sngOtherXData = {-5, 1, 5, 9, 9};
  model_.udtTraces[5].sngYData = {-5, 1, 8, 1, 1};
  model_.lngOtherPlotPoints = 3;
  Model(0, 10, 0, 10, {});
  plot_.plotImage(box_.get());
  EXPECT_TRUE(Near(3, 4.5, kGreen));
  EXPECT_TRUE(Near(7, 4.5, kGreen));
  EXPECT_FALSE(Near(0.5, 0.5, kGreen)); // nothing from the unused element 0
  EXPECT_FALSE(Near(9, 3, kGreen));     // nor past the third point

  plot.bytOtherLoaded = 0;
  plot_.plotImage(box_.get());
  EXPECT_FALSE(Near(3, 4.5, kGreen));
}

TEST_F(ApproachPlotTest, ASingleDefinedTraceShowsNoLegend) {
  properties_.blnLegendOn = true;
  model_.udtTraces[1].strTraceLegend = "Course";
  struct Case {
    uint8_t trace_count;
    bool legend;
  };
  for (const Case& c : {Case{1, false}, Case{2, true}}) {
    SCOPED_TRACE(c.trace_count);
    state_.udtPlotSettings.bytTraceCount = c.trace_count;
    Model(0, 10, 0, 10, {{0, 9}, {1, 9}});
    plot_.plotImage(box_.get());
    EXPECT_EQ(Marked(DeviceX(7), DeviceY(2), DeviceX(10) - 2, DeviceY(0) - 2) > 0, c.legend);
  }
}

TEST_F(ApproachPlotTest, TheComparisonDrawsTheGreaterTraceInItsColour) {
  plot_.bytSigStrMode = 1;
  Model(0, 10, 0, 10, {{0, 2}, {5, 2}, {10, 2}});
  // Set after Model, which puts the count back to 1. Trace 2 holds 0, 5, 5 against the constant 2
  // of trace 1, so the greater one changes from trace 1 at x = 0 to trace 2 at x = 5.
  model_.bytPlotTraces = 2;
  model_.udtTraces[2].sngYData = {0, 5, 5, 0};
  model_.udtTraces[2].sngYBottom = 0;
  model_.udtTraces[2].sngYTop = 10;
  plot_.plotImage(box_.get());
  // Trace 2 is greater from point 1 on: the envelope steps up to it in green.
  EXPECT_TRUE(Near(7.5, 5, kGreen));
  EXPECT_FALSE(Near(7.5, 2, kRed));
  EXPECT_FALSE(Near(7.5, 2, kGreen));
}

TEST_F(ApproachPlotTest, ALegendWithoutTracesSaysNoData) {
  properties_.blnLegendOn = true;
  state_.udtPlotSettings.bytTraceCount = 0;
  Model(0, 10, 0, 10, {});
  model_.bytPlotTraces = 0;
  plot_.plotImage(box_.get());
  const int right = DeviceX(10), bottom = DeviceY(0);
  EXPECT_GT(Marked(right - 40, bottom - 12, right - 4, bottom - 4), 10);
  EXPECT_EQ(Marked(right - 40, bottom - 60, right - 4, bottom - 30), 0);
}

TEST_F(ApproachPlotTest, ARubberBandDrawnTwiceRestoresEveryPixel) {
  properties_.blnXGridOn = properties_.blnYGridOn = true;
  Model(0, 10, 0, 10, {{0, 0}, {10, 10}});
  plot_.plotImage(box_.get());
  const QImage before = box_->Image().copy();
  for (uint8_t mode : {1, 2, 3, 5, 6, 7}) {
    SCOPED_TRACE(static_cast<int>(mode));
    plot_.udtRubberBand = {mode, 2, 3, 6, 8};
    // The band inverts the pixels it covers, so a second drawing with the same corners and mode
    // removes it; a change to udtRubberBand between the two calls would leave marks behind.
    plot_.DrawRubberBand(box_.get());
    EXPECT_NE(box_->Image(), before);
    plot_.DrawRubberBand(box_.get());
    EXPECT_EQ(box_->Image(), before);
  }
  // The centred form leaves a gap at the window centre.
  plot_.udtRubberBand = {7, 0, 0, 8, 8};
  plot_.DrawRubberBand(box_.get());
  EXPECT_EQ(At(5.3, 4.8), kWhite);
  EXPECT_EQ(At(7.3, 6.4), 0x000000u); // white inverted
}

TEST_F(ApproachPlotTest, ATargetTooSmallForItsMarginsKeepsPixelUnits) {
  struct Case {
    int width, height;
    bool user_x, user_y;
  };
  const Case cases[] = {{8, 8, false, false}, {400, 12, true, false}, {400, 300, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width * 1000 + c.height);
    platform::PictureBox small;
    small.resize(c.width, c.height);
    // The limits are chosen to tell the units apart: a scale in pixels starts at 0 and is as wide
    // as the target, while one in plot units starts away from 0 and has a different width.
    Model(100, 200, 0, 10, {});
    plot_.FitScaleToTarget(&small);
    EXPECT_EQ(small.ScaleLeft() != 0, c.user_x);
    EXPECT_EQ(small.ScaleWidth() == c.width, !c.user_x);
    EXPECT_EQ(small.ScaleTop() != 0, c.user_y);
    EXPECT_EQ(small.ScaleHeight() == c.height, !c.user_y);
  }
}

TEST_F(ApproachPlotTest, PrintingToAPdfFramesThePageInQuarterMillimetres) {
  testing::ScratchFolder folder;
  const auto print = [&](const std::string& name, bool draw) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((folder.Path() / name).string()));
    platform::PrinterPage page(printer);
    // The plot holds only the address of this local page, so it is cleared before the lambda
    // returns and the page is gone.
    plot_.Printer = &page;
    Model(0, 10, 0, 10, {{0, 0}, {10, 10}});
    EXPECT_NEAR(plot_.PixelWidth(&page),
                page.ScaleX(0.25, platform::kScaleMillimetres, platform::kScaleUser), 1e-9);
    if (draw)
      plot_.plotImage(&page);
    else
      page.PSet(0, 0);
    EXPECT_TRUE(page.EndDoc());
    plot_.Printer = nullptr;
    return std::filesystem::file_size(folder.Path() / name);
  };
  EXPECT_GT(print("plot.pdf", true), print("empty.pdf", false) + 200);
}

TEST_F(ApproachPlotTest, NoTraceForTheAnalysisShowsAnalysisErrorAfterThePlot) {
  platform::ScriptedResponder responder;
  responder.Then({"frmMessage", "", {}, "cmdOKMid"});
  state_.udtScenario.NavaidType = 2;
  state_.udtRunSettings.bytAnalysisCat = 1;
  // Every trace slot gets the same output code, one that is not taken as a bearing error here, so
  // the search finds nothing. The mean of 3 is a marker: it must still be there afterwards.
  state_.udtPlotSettings.bytTraceOutput.Fill(1);
  state_.udtAnalysisResult.sngVorMean = 3;
  Model(0, 10, 0, 10, {{0, 5}, {10, 5}});
  plot_.plotImage(box_.get());
  ASSERT_EQ(responder.Shown().size(), 1u);
  const platform::ShownWindow& shown = responder.Shown()[0];
  EXPECT_EQ(shown.texts.at("lblmessage(0)"), "Analysis Error");
  EXPECT_EQ(shown.texts.at("lblmessage(1)"), "No Bearing Error Trace Found");
  EXPECT_EQ(state_.udtAnalysisResult.sngVorMean, 3);
  EXPECT_EQ(At(5, 5), kRed); // the plot was complete
}

TEST_F(ApproachPlotTest, AFailedRedrawIsReportedByTheCommandThatAskedForIt) {
  std::vector<std::string> messages;
  Platform().ShowMessageBox = [&](const std::string& text, const std::string&, MessageBoxIcon) {
    messages.push_back(text);
  };
  // A null target makes plotImage raise an error, which RunPlotCommand turns into a message with
  // the command's name and a false result; the next command succeeds and adds no message.
  EXPECT_FALSE(RunPlotCommand("mnuPrint_Click", [&] { plot_.plotImage(nullptr); }));
  EXPECT_TRUE(RunPlotCommand("Form_Resize", [&] { plot_.plotImage(box_.get()); }));
  Platform().ShowMessageBox = nullptr;
  EXPECT_EQ(messages, std::vector<std::string>{
                          "'Unsupported object used in drawing function.' in mnuPrint_Click"});
}

TEST_F(ApproachPlotTest, FilesWithoutPointsDrawAnEmptyPlot) {
  properties_.blnXAxisOn = properties_.blnXTicksOn = properties_.blnXGridOn = true;
  properties_.blnY1AxisOn = properties_.blnY1TicksOn = properties_.blnYGridOn = true;
  properties_.blnDataPointsOn = properties_.blnTagsOn = properties_.blnLegendOn = true;
  model_.udtTraces[1].blnTagOn = true;
  model_.links.plotImage = [&] { plot_.plotImage(box_.get()); };
  testing::ScratchFolder folder;
  testing::IlsPlotFile empty;
  empty.parameter_lines = {"Tr 1 CDI CRS: 1"};
  empty.trace_units = {"(uA)"};
  for (uint8_t x_mode : {1, 3}) {
    SCOPED_TRACE(static_cast<int>(x_mode));
    state_.udtPlotSettings.bytScaleModeX = x_mode;
    EXPECT_TRUE(RunPlotCommand("Form_Load", [&] {
      EXPECT_TRUE(ReadFile(model_, state_, folder.Write("empty.PTS", empty.Text())));
    }));
    EXPECT_EQ(model_.lngPlotPoints, 0);
  }
}

TEST_F(ApproachPlotTest, OrbitSamplingWarningsAreShownAndReadingGoesOn) {
  platform::InstallPlatformHooks();
  testing::ScratchFolder folder;
  struct Case {
    const char* name;
    float velocity;
    const char* radius;
    const char* message;
  };
  // Each case has one zero, either the speed or the radius in the third line of the file, so the
  // message has to name that one.
  const Case cases[] = {
      {"no speed", 0, "10.0", "Error computing sampling rate: Velocity = 0"},
      {"no radius", 120, "0.0", "Error computing sampling rate: Distance = 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::ScriptedResponder responder;
    responder.Then({"MsgBox", "", {}, "OK"});
    state_.udtRunSettings.sngVelocity = c.velocity;
    state_.udtRunSettings.dblSpeedToFtPerSec = 1.6878;
    state_.strCurrentDatFile = folder.Write("orbit.dat", std::string("site\r\n1\r\n1 0 ") +
                                                             c.radius + " 1000 360 10 1000 10\r\n");
    state_.strPtsFile = "testdata/plot_vor_orbit.PTS";
    ReadVORPlotFile(model_, state_, "orbit.PTS");
    ASSERT_EQ(responder.Shown().size(), 1u);
    std::string shown;
    for (const auto& [name, text] : responder.Shown()[0].texts)
      shown += text + "|";
    EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
    EXPECT_NE(shown.find("No CDI Filter will be applied"), std::string::npos) << shown;
    EXPECT_EQ(model_.lngPlotPoints, 4);
  }
  Platform().ShowMessageBox = nullptr;
}

} // namespace
} // namespace tessaly
