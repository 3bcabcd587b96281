#include "plots/trace_polyline.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "common/imaging/bmp_file.h"
#include "platform/picture_box.h"
#include "platform/test_application.h"
#include "render/dib_qimage.h"
#include "render/line_primitives.h"
#include "render/picture_export.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kTraceColour = 0x0000FF;

struct Trace {
  std::vector<float> x, y;
};

// A dense trace across the picture with the plot's own shapes: noise many points to a pixel
// column, steps, flat stretches, points that leave the picture, and the x order reversed.
Trace RandomTrace(unsigned seed, std::size_t points, float x_from, float x_to) {
  std::mt19937 random(seed);
  std::normal_distribution<float> noise(0, 1.5f);
  std::uniform_real_distribution<float> chance(0, 1);
  Trace trace;
  float level = 0;
  for (std::size_t k = 0; k < points; ++k) {
    const float along = static_cast<float>(k) / static_cast<float>(points - 1);
    trace.x.push_back(x_from + (x_to - x_from) * along);
    if (chance(random) < 0.002f)
      level = 30 * (chance(random) - 0.5f); // a step, sometimes out of the picture
    const bool flat = (k / 500) % 4 == 3;
    trace.y.push_back(flat ? level : level + noise(random));
  }
  return trace;
}

// The picture the plot draws on: a world window over 320 x 200 pixels.
std::unique_ptr<platform::PictureBox> Picture(float left, float right) {
  auto box = std::make_unique<platform::PictureBox>();
  box->resize(320, 200);
  box->BackColor(kWhite);
  box->ScaleLeft(left);
  box->ScaleWidth(right - left);
  box->ScaleTop(10);
  box->ScaleHeight(-20);
  box->Cls();
  box->ForeColor(kTraceColour);
  return box;
}

// Each point joined to the one before with the surface's Line, as traces were drawn.
void DrawPointToPoint(platform::DrawingSurface& target, const Trace& trace) {
  target.CurrentX(trace.x[0]);
  target.CurrentY(trace.y[0]);
  for (std::size_t k = 1; k < trace.x.size(); ++k)
    graphics::PlotLineTo(&target, trace.x[k], trace.y[k]);
}

std::string GifBytesOf(const QImage& image, const fs::path& folder, const std::string& name) {
  imaging::cDib dib;
  std::string error;
  EXPECT_TRUE(graphics::CreateFromStdPicture(dib, image, true));
  EXPECT_TRUE(imaging::WriteBitmapFile(folder / (name + ".bmp"), dib, error)) << error;
  EXPECT_TRUE(graphics::SaveAsGif(folder / (name + ".bmp"), folder / (name + ".gif")));
  std::ifstream in(folder / (name + ".gif"), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TracePolylineTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::testing::EnsureApplication();
    folder_ = fs::temp_directory_path() / ("trace_polyline_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

// Dense traces, a few to a thousand points per pixel column, in both x directions and over a
// window that cuts them: the picture and the exported GIF are those of point-to-point drawing.
TEST_F(TracePolylineTest, ADenseTraceGivesThePixelsOfJoiningEveryPoint) {
  struct Case {
    unsigned seed;
    std::size_t points;
    float x_from, x_to; // the trace's x range
    float left, right;  // the window's
  };
  constexpr Case kCases[] = {
      {1, 100000, 0, 40000, 0, 40000}, // about 300 points a column
      {2, 100000, 40000, 0, 0, 40000}, // drawn in flight order, right to left
      {3, 5000, 0, 1000, 200, 400},    // zoomed: a few points a column, most outside
      {4, 300000, 0, 100, 0, 100},     // about a thousand points a column
      {5, 700, 0, 1000, 0, 1000},      // fewer points than columns
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.seed);
    const Trace trace = RandomTrace(c.seed, c.points, c.x_from, c.x_to);
    auto reference = Picture(c.left, c.right);
    DrawPointToPoint(*reference, trace);
    auto drawn = Picture(c.left, c.right);
    DrawTracePolyline(*drawn, trace.x.data(), trace.y.data(), 0, trace.x.size() - 1);
    const QImage expected = reference->Image();
    const QImage image = drawn->Image();
    ASSERT_EQ(image.size(), expected.size());
    int differing = 0;
    for (int row = 0; row < image.height(); ++row)
      for (int column = 0; column < image.width(); ++column)
        differing += image.pixel(column, row) != expected.pixel(column, row) ? 1 : 0;
    EXPECT_EQ(differing, 0);
    EXPECT_NE(image, Picture(c.left, c.right)->Image()) << "nothing was drawn";
    const std::string name = "seed" + std::to_string(c.seed);
    EXPECT_EQ(GifBytesOf(image, folder_, name + "_columns"),
              GifBytesOf(expected, folder_, name + "_points"));
    EXPECT_EQ(drawn->CurrentX(), trace.x.back());
    EXPECT_EQ(drawn->CurrentY(), trace.y.back());
  }
}

// Every point on one pixel, a single point, and a part of the arrays: what joining the points
// one by one gives.
TEST_F(TracePolylineTest, ShortAndPartialTracesDrawAsPointToPoint) {
  const Trace same_pixel{{10, 10.001f, 10.002f}, {0, 0.001f, 0}};
  const Trace partial{{-50, 0, 10, 20, 30, 80}, {9, -3, 4, -8, 2, -9}};
  struct Case {
    const char* name;
    const Trace* trace;
    std::size_t first, last;
  };
  const Case kCases[] = {
      {"all on one pixel", &same_pixel, 0, 2},
      {"a single point", &partial, 2, 2},
      {"the middle of the arrays", &partial, 1, 4},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Trace part;
    part.x.assign(c.trace->x.begin() + c.first, c.trace->x.begin() + c.last + 1);
    part.y.assign(c.trace->y.begin() + c.first, c.trace->y.begin() + c.last + 1);
    auto reference = Picture(-100, 100);
    DrawPointToPoint(*reference, part);
    auto drawn = Picture(-100, 100);
    DrawTracePolyline(*drawn, c.trace->x.data(), c.trace->y.data(), c.first, c.last);
    EXPECT_EQ(drawn->Image(), reference->Image());
    EXPECT_EQ(drawn->CurrentX(), c.trace->x[c.last]);
  }
}

// Dashed and wide pens draw every segment: their pixels depend on each segment's own start.
TEST_F(TracePolylineTest, DashedAndWidePensJoinEveryPoint) {
  const Trace trace = RandomTrace(7, 20000, 0, 1000);
  for (const auto& [style, width] :
       {std::pair{platform::kDrawDash, 1}, {platform::kDrawDot, 1}, {platform::kDrawSolid, 2}}) {
    SCOPED_TRACE(style * 10 + width);
    auto reference = Picture(0, 1000);
    reference->DrawStyle(style);
    reference->DrawWidth(width);
    DrawPointToPoint(*reference, trace);
    auto drawn = Picture(0, 1000);
    drawn->DrawStyle(style);
    drawn->DrawWidth(width);
    DrawTracePolyline(*drawn, trace.x.data(), trace.y.data(), 0, trace.x.size() - 1);
    EXPECT_EQ(drawn->Image(), reference->Image());
  }
}

} // namespace
} // namespace tessaly
