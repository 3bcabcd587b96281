/*
 * Builds the message texts for failed EGL steps, with or without an error code.
 */
#include "render/egl_failure_text.h"

#include <cstdio>

namespace tessaly {

namespace {

constexpr const char* kNoPixelFormat = "No 32-bit OpenGL pixel format with a depth buffer";

} // namespace

std::string WithEglErrorCode(const std::string& step, uint32_t egl_error) {
  // The prefix, at most eight hex digits and the terminator need 11 characters, so the code is
  // never cut off.
  char code[16];
  std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(egl_error));
  return step + " (EGL error " + code + ")";
}

std::string NoPixelFormatText(bool choose_succeeded, uint32_t egl_error) {
  if (choose_succeeded)
    return std::string(kNoPixelFormat) + " (no EGL configuration matched)";
  return WithEglErrorCode(kNoPixelFormat, egl_error);
}

} // namespace tessaly
