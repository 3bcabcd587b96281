// The verdicts a user reads after a run of each shipped example: the results panel filled,
// the block on the plot showing the panel's figures, and the marks of a VOR orbit lying over
// the bearings flown.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>

#include "platform/picture_box.h"
#include "plots/analysis_blocks.h"
#include "plots/frmOutput.h"
#include "plots/results_panel.h"
#include "shell/end_to_end_test_support.h"

namespace tessaly::end_to_end {
namespace {

constexpr QRgb kBlockFill = 0xEEEEEE;

class VerdictsTest : public EndToEndTest {
protected:
  // Opens the example, runs it (F4) and chooses the first analysis category of the plot.
  frmOutput* RunAndJudge(const char* example) {
    StartProgram();
    OpenScenario(Example(example));
    RunFullAndPlot(ExampleField(example));
    frmOutput* plot = PlotWindow();
    // ASSERT macros cannot stand in a function that returns a value, so a missing plot is handed
    // back as null and each test asserts on it before use.
    if (plot == nullptr)
      return nullptr;
    plot->mnuCategory.at(1)->trigger();
    QApplication::processEvents();
    return plot;
  }

  static std::string Caption(const char* label) {
    frmResults* panel = LoadedResultsPanel();
    const QLabel* found = panel == nullptr ? nullptr : panel->Label(label);
    // isVisibleTo asks whether the label would show once the panel does, so the panel's own window
    // need not be on the screen. The marker keeps a hidden label apart from one with an empty
    // caption.
    if (found == nullptr || !found->isVisibleTo(panel))
      return "<not shown>";
    return panel->Caption(label); // Windows-1252, as the block's texts
  }

  static QImage PlotPixels(frmOutput& plot) { return plot.picPlot->grab().toImage(); }

  static bool HasBlock(const QImage& image) {
    int filled = 0;
    for (int row = 0; row < image.height(); ++row)
      for (int column = 0; column < image.width(); ++column)
        filled += (image.pixel(column, row) & 0xFFFFFFu) == kBlockFill ? 1 : 0;
    // A filled area is wanted, not stray pixels: 25 x 20 pixels make 500 and are still too few.
    return filled > 500;
  }
};

TEST_F(VerdictsTest, VorOrbitFillsEveryVerdictAndDrawsOnlyOverTheArcFlown) {
  frmOutput* plot = RunAndJudge("vor_turbine.dat");
  ASSERT_NE(plot, nullptr);
  SaveScreenshot(*plot, "verdicts_vor_plot");
  if (frmResults* panel = LoadedResultsPanel())
    SaveScreenshot(*panel, "verdicts_vor_panel");
  for (const char* label :
       {"lblOrbitAlign", "lblOrbitRS", "lblOrbitBend", "lblAlign", "lblQuad1", "lblQuad2",
        "lblQuad3", "lblQuad4", "lblAlign1", "lblAlign2", "lblAlign3", "lblAlign4", "lblBend1",
        "lblBend2", "lblBend3", "lblBend4"}) {
    const std::string text = Caption(label);
    EXPECT_NE(text, "<not shown>") << label;
    EXPECT_FALSE(QString::fromStdString(text).trimmed().isEmpty()) << label;
  }
  // The example flies 30 to 90 degrees: the first quadrant only.
  EXPECT_NE(Caption("lblQuad1"), "n/a");
  EXPECT_EQ(Caption("lblQuad2"), "n/a");
  EXPECT_EQ(Caption("lblBend4"), "n/a");
  EXPECT_EQ(Caption("lblResults(4)"), "<not shown>"); // no ILS caption shows through

  // The filtered course and its +-3 degree band are black; the grid is grey and dotted. The
  // result block (black text on its grey box) is left out.
  const QImage image = PlotPixels(*plot);
  platform::PictureBox& box = *plot->picPlot;
  // Starts null, and uniting a null rectangle with a pixel gives that pixel, so the loop ends with
  // the smallest rectangle round the grey pixels.
  QRect block;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFFu) == kBlockFill)
        block |= QRect(x, y, 1, 1);
  block.adjust(-2, -2, 2, 2);
  // Counts the black pixels outside the block in a strip 0.6 degrees high round the given error:
  // for 3.0 the rows between 3.3 and 2.7. min and max put the rows in order, whichever way the
  // picture's rows run against the error.
  const auto black_between = [&](double from_deg, double to_deg, double error_deg) {
    int black = 0;
    const int row_from = static_cast<int>(box.DeviceY(error_deg + 0.3));
    const int row_to = static_cast<int>(box.DeviceY(error_deg - 0.3));
    for (int x = static_cast<int>(box.DeviceX(from_deg)); x <= box.DeviceX(to_deg); ++x)
      for (int y = std::min(row_from, row_to); y <= std::max(row_from, row_to); ++y)
        if (image.valid(x, y) && !block.contains(x, y) && (image.pixel(x, y) & 0xFFFFFFu) == 0)
          ++black;
    return black;
  };
  // The band lies round the computed mean, not round zero: with a mean of 1.0 its lines are sought
  // at 4.0 and -2.0.
  const float mean = shared().udtAnalysisResult.sngVorAlign;
  for (const double band : {3.0, -3.0}) {
    SCOPED_TRACE(band);
    // 40 to 80 stays 10 degrees inside the arc flown and 110 to 340 well outside it, so neither
    // count touches the arc's ends.
    EXPECT_GT(black_between(40, 80, mean + band), 20) << "no band over the arc flown";
    EXPECT_EQ(black_between(110, 340, mean + band), 0) << "a band where nothing was flown";
  }
}

// Returns the text after the first `from` up to the next `to`: "Zone 2=12uA" with "=" and "uA"
// gives "12". An empty `from` starts at the beginning, and an empty or absent `to` takes the rest.
// A missing `from` gives a marker that shows in the failure.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t start = text.find(from);
  if (start == std::string::npos)
    return "<no " + from + " in " + text + ">";
  const std::size_t begin = start + from.size();
  return text.substr(begin, to.empty() ? std::string::npos : text.find(to, begin) - begin);
}

class BlockAndPanelTest : public VerdictsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BlockAndPanelTest, TheBlockOnThePlotShowsThePanelsFigures) {
  frmOutput* plot = RunAndJudge(GetParam());
  ASSERT_NE(plot, nullptr);
  EXPECT_TRUE(HasBlock(PlotPixels(*plot))) << "no result block on the plot";
  frmResults* panel = LoadedResultsPanel();
  ASSERT_NE(panel, nullptr);
  if (shared().udtScenario.NavaidType == 2)
    return; // the VOR block prints the panel's own captions
  const auto columns = ApproachBlockTexts(shared().udtAnalysisResult, shared(), panel);
  ASSERT_GE(columns.size(), 2u);
  const std::string angle = Caption("lblAngle");
  // The block carries only what stands before the bracket in the panel's angle; with no bracket,
  // find gives npos and the whole caption is compared.
  if (shared().udtScenario.NavaidType == 1)
    EXPECT_EQ(columns[0][0], "Angle=" + angle.substr(0, angle.find('(')));
  else
    EXPECT_EQ(columns[0][0], "Align=" + angle);
  // Column 0 was checked above. In the others, the text between "Zone " and "=" picks the panel's
  // label: "Zone 2=" leads to lblZone2.
  for (std::size_t c = 1; c < columns.size(); ++c) {
    for (const std::string& block : columns[c]) {
      if (block.empty())
        continue;
      SCOPED_TRACE(block);
      const std::string zone = Between(block, "Zone ", "=");
      const std::string shown = Caption(("lblZone" + zone).c_str());
      if (Between(block, "=", "") == "n/a") {
        EXPECT_EQ(shown, "n/a");
        continue;
      }
      EXPECT_EQ(Between(block, "=", "uA"), Between(shown, "", "uA"));
      EXPECT_EQ(Between(block, "uA(", "%"), Between(shown, "uA(", "%"));
      // The panel has a blank before the @ and may go on after the position, so only as many
      // characters as the block shows are compared.
      const std::string position = Between(block, ")@", "");
      EXPECT_EQ(shown.substr(shown.find(" @") + 2, position.size()), position) << shown;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, BlockAndPanelTest,
                         ::testing::Values("localizer_hangar.dat", "glideslope_powerline.dat",
                                           "vor_turbine.dat"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // Test names may not hold dots, so only the part before the underscore
                           // is used: "localizer_hangar.dat" gives "localizer". The first words
                           // must differ between the examples, or two tests would share a name.
                           const std::string name = info.param;
                           return name.substr(0, name.find('_'));
                         });

} // namespace
} // namespace tessaly::end_to_end
