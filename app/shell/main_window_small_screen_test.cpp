// The main window of a VOR scenario on a screen of 1280 x 1000 pixels, as many laptops have:
// the trace copy it offers and the plot parameters it shows. The test program runs on such a
// screen of its own.
#include <QAction>
#include <QApplication>
#include <QPushButton>

#include "common/shared_state.h"
#include "panel/panel_controls_test_support.h"
#include "shell/end_to_end_test_support.h"

namespace tessaly::end_to_end {
namespace {

// Set before the program's application object, and so its screen, is made.
const bool kSmallScreen = [] {
  return qputenv("QT_QPA_PLATFORM",
                 QByteArray("offscreen:configfile=") + SHELL_TESTDATA "/screen_1280x1000.json");
}();

using SmallScreenTest = EndToEndTest;

TEST_F(SmallScreenTest, CopyingTraceDataIsOfferedOnlyWhereTheTracesHaveCourseParameters) {
  ASSERT_TRUE(kSmallScreen);
  StartProgram();
  auto* copy = main_->findChild<QPushButton*>("Command3");
  ASSERT_NE(copy, nullptr);
  OpenScenario(Example("vor_turbine.dat"));
  Settle(*main_);
  EXPECT_FALSE(copy->isEnabled()) << "a VOR trace has no course or clearance parameters";
  OpenScenario(Example("localizer_hangar.dat"));
  Settle(*main_);
  EXPECT_TRUE(copy->isEnabled());
}

TEST_F(SmallScreenTest, PlotParametersOfAVorOrbitShowTheAzimuthInDegrees) {
  StartProgram();
  OpenScenario(Example("vor_turbine.dat"));
  responder_->Then({"frmPlotParams", "", {}, "cmdOK"});
  main_->mnuPlotTitles->trigger();
  ASSERT_FALSE(responder_->Shown().empty());
  const auto& shown = responder_->Shown().back().texts;
  EXPECT_EQ(shown.at("txtInData(7)"), "Deg");
  // The box captioned "Top :" holds what the plot draws at its upper edge.
  EXPECT_EQ(shown.at("txtInData(14)"), "5.0");
  EXPECT_EQ(shown.at("txtInData(13)"), "-5.0");
}

} // namespace
} // namespace tessaly::end_to_end
