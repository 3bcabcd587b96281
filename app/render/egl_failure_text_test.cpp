#include "render/egl_failure_text.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(EglFailureText, ShowsEglsCodeOnlyWhenTheCallFailed) {
  EXPECT_EQ(NoPixelFormatText(false, 0x3004),
            "No 32-bit OpenGL pixel format with a depth buffer (EGL error 0x3004)");
  // A call that worked but matched nothing leaves EGL_SUCCESS (0x3000), which is no reason.
  EXPECT_EQ(NoPixelFormatText(true, 0x3000),
            "No 32-bit OpenGL pixel format with a depth buffer (no EGL configuration matched)");
  EXPECT_EQ(WithEglErrorCode("The off-screen picture cannot be made", 0x300B),
            "The off-screen picture cannot be made (EGL error 0x300B)");
}

} // namespace
} // namespace tessaly
