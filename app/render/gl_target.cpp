/*
 * Builds an off-screen OpenGL target through EGL, without a window, and copies its picture into
 * memory. EnableOpenGL goes from the shared display through a config to a pixel buffer and a
 * context; a failing step ends in Fail, which tears down what was made and keeps the text. Drawing
 * needs the target's context to be current, which MakeOpenGLCurrent restores when several targets
 * are in use. ReadTargetPixels must run before TargetPixelRgb, which looks only at the last copy.
 */
#include "render/gl_target.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include "render/egl_failure_text.h"
#include "common/platform_hooks.h"
#include "common/service_dialogs.h"

namespace tessaly {
namespace {

// One text for all targets, so it tells of the latest EnableOpenGL call, whichever target that was
// for.
std::string& FailureText() {
  static std::string text;
  return text;
}

std::string EglErrorText(const char* step) {
  // eglGetError reports the most recent EGL call and resets the code, so this has to run before
  // any other EGL call. As an argument of Fail it is evaluated before Release makes its own calls.
  return WithEglErrorCode(step, static_cast<uint32_t>(eglGetError()));
}

// One display for the whole program, initialised on first use and kept: terminating it
// would pull it from under any other window's target.
EGLDisplay SurfacelessDisplay(std::string& failure) {
  static EGLDisplay display = EGL_NO_DISPLAY;
  if (display != EGL_NO_DISPLAY)
    return display;
  const auto get_platform_display = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (get_platform_display == nullptr) {
    failure = "EGL has no platform displays (install Mesa's EGL driver, libegl-mesa0)";
    return EGL_NO_DISPLAY;
  }
  EGLDisplay candidate =
      get_platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (candidate == EGL_NO_DISPLAY) {
    failure = EglErrorText("No surfaceless EGL display (install libegl-mesa0 and libgl1-mesa-dri)");
    return EGL_NO_DISPLAY;
  }
  EGLint major = 0;
  EGLint minor = 0;
  if (eglInitialize(candidate, &major, &minor) != EGL_TRUE) {
    failure = EglErrorText("The surfaceless EGL display cannot be initialised (install "
                           "libgl1-mesa-dri)");
    return EGL_NO_DISPLAY;
  }
  // Stored only after initialising has succeeded, so a failed attempt is tried afresh on the next
  // call.
  display = candidate;
  return display;
}

void Release(GlTarget& target) {
  auto display = static_cast<EGLDisplay>(target.display);
  if (display != EGL_NO_DISPLAY) {
    // A context that is still current would only be marked for destruction, so it is detached
    // first. Another target's current context is left alone.
    if (target.context != nullptr && eglGetCurrentContext() == target.context)
      eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (target.context != nullptr)
      eglDestroyContext(display, static_cast<EGLContext>(target.context));
    if (target.surface != nullptr)
      eglDestroySurface(display, static_cast<EGLSurface>(target.surface));
  }
  // Clears the handles, so a second Release finds nothing to destroy. The shared display itself
  // stays initialised.
  target = GlTarget{};
}

bool Fail(GlTarget& target, const std::string& failure) {
  // Whatever the failed attempt had already made is destroyed, so no half-built target is left
  // behind.
  Release(target);
  FailureText() = failure;
  ShowPlatformMessageBox("'" + failure + "' in EnableOpenGL", "", MessageBoxIcon::None);
  return false;
}

} // namespace

bool EnableOpenGL(GlTarget& target, int32_t width_px, int32_t height_px) {
  Release(target);
  FailureText().clear();
  if (width_px < 1 || height_px < 1)
    return Fail(target, "The picture has no area to draw in (" + std::to_string(width_px) + " x " +
                            std::to_string(height_px) + " pixels)");
  std::string failure;
  EGLDisplay display = SurfacelessDisplay(failure);
  if (display == EGL_NO_DISPLAY)
    return Fail(target, failure);
  // Recorded before the next steps, because Release destroys a surface or context only when the
  // target knows its display.
  target.display = display;
  // EGL creates contexts for the API bound on the thread, which is OpenGL ES unless desktop OpenGL
  // is bound first.
  if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE)
    return Fail(target, EglErrorText("Desktop OpenGL is not offered by EGL"));

  // 32-bit colour and 16 depth bits, single-buffered: what the views' bitmaps need.
  const EGLint config_attributes[] = {EGL_SURFACE_TYPE,
                                      EGL_PBUFFER_BIT,
                                      EGL_RENDERABLE_TYPE,
                                      EGL_OPENGL_BIT,
                                      EGL_RED_SIZE,
                                      8,
                                      EGL_GREEN_SIZE,
                                      8,
                                      EGL_BLUE_SIZE,
                                      8,
                                      EGL_ALPHA_SIZE,
                                      8,
                                      EGL_DEPTH_SIZE,
                                      16,
                                      EGL_NONE};
  EGLConfig config = nullptr;
  EGLint config_count = 0;
  const bool chosen =
      eglChooseConfig(display, config_attributes, &config, 1, &config_count) == EGL_TRUE;
  // eglChooseConfig also succeeds when no config matches and then reports a count of 0. There is
  // no EGL error to quote in that case, so 0 is passed as the code.
  if (!chosen || config_count < 1)
    return Fail(target,
                NoPixelFormatText(chosen, chosen ? 0 : static_cast<uint32_t>(eglGetError())));

  const EGLint surface_attributes[] = {EGL_WIDTH, width_px, EGL_HEIGHT, height_px, EGL_NONE};
  target.surface = eglCreatePbufferSurface(display, config, surface_attributes);
  if (target.surface == EGL_NO_SURFACE)
    return Fail(target, EglErrorText("The off-screen picture cannot be made"));

  // The drawing code uses glBegin, the attribute stack and materials, which the core profile does
  // not have.
  const EGLint context_attributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                       EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
  target.context = eglCreateContext(display, config, EGL_NO_CONTEXT, context_attributes);
  if (target.context == EGL_NO_CONTEXT)
    return Fail(target, EglErrorText("No OpenGL context of the compatibility profile"));
  if (eglMakeCurrent(display, static_cast<EGLSurface>(target.surface),
                     static_cast<EGLSurface>(target.surface),
                     static_cast<EGLContext>(target.context)) != EGL_TRUE)
    return Fail(target, EglErrorText("The OpenGL context cannot be made current"));

  // The size is recorded only once the context is current, so a target with a size is ready for
  // drawing.
  target.width_px = width_px;
  target.height_px = height_px;
  glViewport(0, 0, width_px, height_px);
  return true;
}

void DisableOpenGL(GlTarget& target) { Release(target); }

bool MakeOpenGLCurrent(GlTarget& target) {
  // A target that was never enabled, or was released, has no context and gives false.
  if (target.context == nullptr)
    return false;
  if (eglGetCurrentContext() == target.context)
    return true;
  return eglMakeCurrent(static_cast<EGLDisplay>(target.display),
                        static_cast<EGLSurface>(target.surface),
                        static_cast<EGLSurface>(target.surface),
                        static_cast<EGLContext>(target.context)) == EGL_TRUE;
}

const uint8_t* ReadTargetPixels(GlTarget& target) {
  if (target.context == nullptr || target.width_px < 1 || target.height_px < 1 ||
      !MakeOpenGLCurrent(target))
    return nullptr;
  glFinish();
  // The factors are widened before multiplying, so the byte count is not computed in 32-bit
  // integers. The returned pointer leads into this buffer and must not be used after the next read
  // or release.
  target.pixels.assign(static_cast<std::size_t>(target.width_px) *
                           static_cast<std::size_t>(target.height_px) * 4,
                       0);
  GLint previous_alignment = 4;
  glGetIntegerv(GL_PACK_ALIGNMENT, &previous_alignment);
  // Rows of 4-byte pixels need no padding at alignment 4. At 8, a picture 5 pixels wide would take
  // 24 bytes a row instead of 20 and overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, target.width_px, target.height_px, GL_BGRA, GL_UNSIGNED_BYTE,
               target.pixels.data());
  glPixelStorei(GL_PACK_ALIGNMENT, previous_alignment);
  return target.pixels.data();
}

int64_t TargetPixelRgb(const GlTarget& target, int32_t x, int32_t y_from_top) {
  // The size check also gives -1 for a target whose pixels have not been read yet.
  if (x < 0 || y_from_top < 0 || x >= target.width_px || y_from_top >= target.height_px ||
      target.pixels.size() < static_cast<std::size_t>(target.width_px) *
                                 static_cast<std::size_t>(target.height_px) * 4)
    return -1;
  // glReadPixels delivers the bottom row first: in a picture 100 high, y_from_top 0 is row 99.
  const std::size_t row = static_cast<std::size_t>(target.height_px - 1 - y_from_top);
  const std::size_t offset =
      (row * static_cast<std::size_t>(target.width_px) + static_cast<std::size_t>(x)) * 4;
  const uint8_t* pixel = &target.pixels[offset];
  // The bytes lie as blue, green, red, alpha; the result is 0x00RRGGBB, so no pixel can equal the
  // -1 returned above.
  return (int64_t{pixel[2]} << 16) | (int64_t{pixel[1]} << 8) | pixel[0];
}

// Empty after a successful EnableOpenGL. The reference follows later calls, so a caller that wants
// to keep the text has to copy it.
const std::string& LastOpenGLFailure() { return FailureText(); }

} // namespace tessaly
