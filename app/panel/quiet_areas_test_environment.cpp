// The window tests of the areas build a main window, whose load and start-up ask the
// parameter panel and the scenario files for their parts. For a whole test program those
// answer quietly, with the window's own boxes, unless a test installs the real ones: a test
// about the scatterer table need not set up the panel to open a main window.
#include <optional>

#include <gtest/gtest.h>

#include "panel/panel_link_stub.h"
#include "panel/panel_window.h"
#include "panel/quiet_areas_test_support.h"

namespace tessaly::testing {
namespace {

class QuietAreas : public ::testing::Environment {
public:
  void SetUp() override {
    panel_.emplace(StubPanel::BoxesOf{MainWindowPanel()});
    TheArrayClearance.Install(&array_clearance_);
    TheScatterTableReset.Install(&scatter_table_);
    TheToleranceZoneReset.Install(&tolerance_zones_);
    TheNewScenario.Install(&new_scenario_);
  }
  void TearDown() override {
    TheNewScenario.Install(nullptr);
    TheToleranceZoneReset.Install(nullptr);
    TheScatterTableReset.Install(nullptr);
    TheArrayClearance.Install(nullptr);
    panel_.reset();
  }

private:
  std::optional<StubPanel> panel_;
  QuietArrayClearance array_clearance_;
  QuietScatterTableReset scatter_table_;
  QuietToleranceZoneReset tolerance_zones_;
  QuietNewScenario new_scenario_;
};

[[maybe_unused]] ::testing::Environment* const kQuietAreas =
    ::testing::AddGlobalTestEnvironment(new QuietAreas);

} // namespace
} // namespace tessaly::testing
