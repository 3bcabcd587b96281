// Test support for the OpenGL scene: a target made for each test, scenes set up with
// known matrices, and pixels read back where those matrices put a scene point.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "render/gl_target.h"
#include "render/matrix4.h"
#include "common/service_dialog_script.h"

namespace tessaly::testing {

class GlSceneTest : public ::testing::Test {
protected:
  static constexpr int32_t kWidth = 100;
  static constexpr int32_t kHeight = 100;

  void SetUp() override;
  void TearDown() override;

  // One scene unit per pixel: x and y from 0 to 100, z from -10 to 10, looking down -z.
  void UsePlanView();
  // A perspective camera 10 units away, the scene turned so that +y points into the view.
  void UsePerspective(double turn_deg);
  // The frame read back; the colour 0x00RRGGBB of the pixel where the current matrices
  // put a scene point.
  int64_t PixelAtScenePoint(double x, double y, double z);
  int64_t PixelAt(int32_t x, int32_t y_from_top);

  GlTarget target_;
  std::unique_ptr<ServiceDialogScript> dialogs_;
};

// Colour values compared channel by channel within `tolerance`.
::testing::AssertionResult SameColour(int64_t actual, int64_t expected, int tolerance = 1);

} // namespace tessaly::testing
