/*
 * Gives each scene test a current target and a way to ask which colour landed where. A test picks
 * a camera, draws, and then asks for a pixel either by its window position or by a scene point,
 * which is projected with the matrices OpenGL holds at that moment. Both ways end in PixelAt,
 * which reads the frame anew.
 */
#include "render/gl_test_support.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tessaly::testing {

// The script is made first so that a message from EnableOpenGL lands in it. A failure here is
// fatal, so the test body is skipped.
void GlSceneTest::SetUp() {
  dialogs_ = std::make_unique<ServiceDialogScript>();
  if (!EnableOpenGL(target_, kWidth, kHeight))
    GTEST_FAIL() << "Off-screen OpenGL is not available on this machine: " << LastOpenGLFailure()
                 << ". The 3-D views need Mesa's EGL and software renderer: install libegl1, "
                    "libegl-mesa0 and libgl1-mesa-dri (tools/setup.sh does).";
  dialogs_->boxes.clear();
}

void GlSceneTest::TearDown() {
  DisableOpenGL(target_);
  dialogs_.reset();
}

void GlSceneTest::UsePlanView() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, kWidth, 0, kHeight, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

// OpenGL applies the last call first: a point is turned, tilted, then moved back. With no turn,
// (0, 5, 0) ends at eye depth -15.
void GlSceneTest::UsePerspective(double turn_deg) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-1, 1, -1, 1, 1, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslated(0, 0, -10);
  glRotated(-90, 1, 0, 0);      // z up, +y into the view
  glRotated(turn_deg, 0, 0, 1); // then turned about the vertical
}

int64_t GlSceneTest::PixelAtScenePoint(double x, double y, double z) {
  Matrix4 modelview{};
  Matrix4 projection{};
  Viewport viewport{};
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview.data());
  glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  const auto window = ProjectPoint({x, y, z}, modelview, projection, viewport);
  if (!window)
    return -1;
  // Window coordinates count from the bottom left. In the plan view (12.5, 30.2, 0) falls in
  // column 12, row 30 from below, which is row 69 from the top.
  const auto column = static_cast<int32_t>(std::floor(window->x));
  const auto row_from_bottom = static_cast<int32_t>(std::floor(window->y));
  return PixelAt(column, kHeight - 1 - row_from_bottom);
}

int64_t GlSceneTest::PixelAt(int32_t x, int32_t y_from_top) {
  ReadTargetPixels(target_);
  return TargetPixelRgb(target_, x, y_from_top);
}

::testing::AssertionResult SameColour(int64_t actual, int64_t expected, int tolerance) {
  for (int shift : {16, 8, 0}) {
    const int a = static_cast<int>((actual >> shift) & 255);
    const int e = static_cast<int>((expected >> shift) & 255);
    // A pixel outside the frame is -1, whose channels all read 255, so without the sign test it
    // would pass for white.
    if (actual < 0 || std::abs(a - e) > tolerance) {
      char text[64];
      std::snprintf(text, sizeof text, "0x%06llX, expected 0x%06llX",
                    static_cast<long long>(actual), static_cast<long long>(expected));
      return ::testing::AssertionFailure() << "pixel " << text;
    }
  }
  return ::testing::AssertionSuccess();
}

} // namespace tessaly::testing

// Mesa's software renderer keeps a buffer of its feedback-mode pipeline past the
// context's end; under LeakSanitizer that is the driver's leak, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }
