/*
 * Compares the preset list as a whole, so box number, text and order all count: 3 under "##0" must
 * read "3", not "3.0".
 */
#include "scatterers/scat_editor_launch_code.h"

#include <gtest/gtest.h>

#include "common/records_scenario.h"

namespace tessaly {
namespace {

TEST(ScatEditorLaunchCode, WindTurbineBoxesInTheirFormats) {
  const std::vector<PresetBoxText> expected = {{0, "334.5"}, {2, "22.6"}, {3, "0"},   {4, "14.1"},
                                               {6, "7.5"},   {7, "3"},    {8, "148"}, {9, "14.3"},
                                               {10, "0"},    {11, "41.3"}};
  EXPECT_EQ(WindTurbinePresetBoxes(), expected);
}

} // namespace
} // namespace tessaly
