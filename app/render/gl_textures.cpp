/*
 * Turns bitmap files into OpenGL textures and remembers their names and sizes by texture number.
 * LoadTextures checks that the file exists, has LoadTextureBitmap decode it, uploads the rows and
 * only then fills the table entry. Drawing code later asks TextureTableEntry, where name 0 means
 * there is nothing to draw with. The table is shared by the whole process, so a later load
 * overwrites the entry.
 */
#include "render/gl_textures.h"

#include <GL/gl.h>

#include <array>
#include <cstdio>

#include "common/file_resolver.h"
#include "common/imaging/bmp_file.h"
#include "render/texture_pixels.h"
#include "common/platform_hooks.h"
#include "common/service_dialogs.h"

namespace tessaly {
namespace {

std::array<TextureEntry, kTextureTableSize>& TextureTable() {
  static std::array<TextureEntry, kTextureTableSize> table;
  return table;
}

// In texture-number order; only the first is loaded.
constexpr const char* kTextureFiles[] = {"textures/runway.bmp", "textures/HemisphereSunSky.bmp"};
// Bounds the loop and the count of names generated; it must not exceed the number of files listed
// above.
constexpr int kTexturesLoaded = 1;

} // namespace

TextureEntry TextureTableEntry(int32_t texture) {
  if (texture < 1 || texture > kTextureTableSize)
    return {};
  return TextureTable()[static_cast<std::size_t>(texture - 1)];
}

// An unreadable file and a bitmap that yields no rows end in the same message. The sizes are
// written only on success.
bool LoadTextureBitmap(const std::filesystem::path& path, std::vector<uint8_t>& bgr_rows,
                       int32_t& width_px, int32_t& height_px) {
  imaging::BitmapFileContent bitmap;
  std::string error;
  if (imaging::ReadBitmapFile(path, bitmap, error)) {
    bgr_rows = ToBgr24Rows(bitmap);
    if (!bgr_rows.empty()) {
      width_px = bitmap.width;
      height_px = bitmap.height;
      return true;
    }
  }
  ShowPlatformMessageBox("Loading Texture File: '" + path.string() + "' Failed!", "",
                         MessageBoxIcon::Critical);
  return false;
}

int16_t LoadTextures(const std::filesystem::path& program_folder, std::vector<uint32_t>& names) {
  int16_t loaded = 0;
  // The caller's list may already hold names; with three in it, texture 1 goes to names[3].
  std::size_t first_name = names.size();
  bool names_made = false;
  GLint previous_binding = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous_binding);
  for (int texture = 1; texture <= kTexturesLoaded; ++texture) {
    const std::filesystem::path path = ResolveInFolder(program_folder, kTextureFiles[texture - 1]);
    // The error_code overload reports a file system error as false instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
      return 0;
    std::vector<uint8_t> pixels;
    int32_t width = 0;
    int32_t height = 0;
    if (!LoadTextureBitmap(path, pixels, width, height))
      continue;
    // Names are generated only once an image has been decoded, so a bad file leaves the list as it
    // was.
    if (!names_made) {
      names.resize(first_name + kTexturesLoaded, 0);
      glGenTextures(kTexturesLoaded, &names[first_name]);
      names_made = true;
    }
    const GLuint name = names[first_name + static_cast<std::size_t>(texture - 1)];
    glBindTexture(GL_TEXTURE_2D, name);
    // Matches the padding of the rows: 3 pixels take 9 bytes and are stored in 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Empties the error flags left by earlier calls, so that the next error read belongs to this
    // upload.
    while (glGetError() != GL_NO_ERROR) {
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width, height, 0, GL_BGR, GL_UNSIGNED_BYTE,
                 pixels.data());
    const GLenum upload_error = glGetError();
    if (upload_error != GL_NO_ERROR) {
      char code[16];
      std::snprintf(code, sizeof code, "0x%04X", upload_error);
      ShowPlatformMessageBox("'OpenGL error " + std::string(code) + " while loading " +
                                 path.string() + "' in LoadTextures",
                             "", MessageBoxIcon::None);
      glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous_binding));
      return 0;
    }
    TextureTable()[static_cast<std::size_t>(texture - 1)] = {name, width, height};
    ++loaded;
  }
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous_binding));
  return loaded;
}

} // namespace tessaly
