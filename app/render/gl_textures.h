// The textures of the 3-D views: a table of 15 entries numbered 1 to 15 (0 means no
// texture) holding the OpenGL texture name and the image size of each, filled for the
// current context by LoadTextures from the bitmaps in the program's "textures" folder.
// Only the runway surface, texture 1, is loaded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tessaly {

constexpr int kTextureTableSize = 15;
constexpr int kRunwayTexture = 1;

struct TextureEntry {
  uint32_t name = 0; // OpenGL texture name; 0 while not loaded
  int32_t width_px = 0;
  int32_t height_px = 0;
};

// Entry 1 to 15; nothing (an empty entry) for any other number.
TextureEntry TextureTableEntry(int32_t texture);

// Loads the textures into the current context from `program_folder`/textures. Returns the
// number loaded. A missing texture file ends the loading with 0, no message and no texture
// name made. A file that exists but cannot be read says "Loading Texture File: '<path>'
// Failed!" and is not loaded (nor counted). The texture names made are appended to
// `names`, first texture first; the caller deletes them before it disables the target.
int16_t LoadTextures(const std::filesystem::path& program_folder, std::vector<uint32_t>& names);

// Reads a bitmap file as bottom-up rows of blue, green, red, padded to 4 bytes. False
// (after the failure message) when the file cannot be read as a bitmap.
bool LoadTextureBitmap(const std::filesystem::path& path, std::vector<uint8_t>& bgr_rows,
                       int32_t& width_px, int32_t& height_px);

} // namespace tessaly
