// The texts EnableOpenGL shows when an EGL step fails. They carry EGL's own error code only
// when the step itself reported an error: a step that worked but found nothing leaves EGL's
// code at "success", which would only mislead whoever reads the message.
#pragma once

#include <cstdint>
#include <string>

namespace tessaly {

// The step's text followed by EGL's error code, e.g. "... (EGL error 0x3001)".
std::string WithEglErrorCode(const std::string& step, uint32_t egl_error);

// Why no pixel format was chosen: with EGL's error code when eglChooseConfig failed, or
// saying that no configuration matched when the call worked and returned none.
std::string NoPixelFormatText(bool choose_succeeded, uint32_t egl_error);

} // namespace tessaly
