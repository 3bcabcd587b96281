// The off-screen rendering target of the 3-D views: an OpenGL context of the
// compatibility profile (the fixed-function pipeline of OpenGL 1.1) on Mesa's surfaceless
// EGL platform, drawing into a pbuffer of the picture's size. It needs no display, so the
// views render the same on a desktop, in a test and on a build machine. After a frame the
// window reads the pixels back and shows or prints them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly {

// One window's target; each window keeps its own.
struct GlTarget {
  void* display = nullptr; // EGLDisplay, shared by all targets
  void* surface = nullptr; // EGLSurface: the pbuffer
  void* context = nullptr; // EGLContext
  int32_t width_px = 0;
  int32_t height_px = 0;
  // The frame read back: 32-bit pixels blue, green, red, reserved, rows bottom-up as in a
  // device-independent bitmap.
  std::vector<uint8_t> pixels;
};

// Makes a target of width x height pixels and its context current. A target still holding
// an earlier context releases it first. Every step is checked: when a step fails, what was
// made is released, a message box says "'<what failed>' in EnableOpenGL" and the result
// is false.
bool EnableOpenGL(GlTarget& target, int32_t width_px, int32_t height_px);

// Releases the target's context and pbuffer; the target is empty afterwards.
void DisableOpenGL(GlTarget& target);

// Makes the target's context the current one (several windows keep targets). False for an
// empty target or when EGL refuses.
bool MakeOpenGLCurrent(GlTarget& target);

// Finishes the frame and reads it into target.pixels (made current first when another
// target is). Returns a pointer to the pixels, null for an empty target.
const uint8_t* ReadTargetPixels(GlTarget& target);

// The colour value 0x00RRGGBB of pixel (x, y) of the frame read last, y counted from the
// top row as a window counts it; -1 outside the frame.
int64_t TargetPixelRgb(const GlTarget& target, int32_t x, int32_t y_from_top);

// Why the last EnableOpenGL failed; empty after a success.
const std::string& LastOpenGLFailure();

} // namespace tessaly
