// The dimension scaler's picture buffer: a 32-bit picture that reference lines are drawn
// into and that is saved as a bitmap file with them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace imaging {
class cDib;
}

namespace tessaly::scaler {

// A one-pixel line in the colour (&H00BBGGRR) from (x1, y1) toward (x2, y2), each rounded
// to the nearest pixel with halves to even; the last pixel is left out, as the platform's
// line drawing does. Pixels outside the picture are skipped. The picture is 32-bit.
void DrawRefLine(imaging::cDib& picture, float x1, float y1, float x2, float y2,
                 std::uint32_t colour);

// The buffer as an uncompressed 32-bit bitmap file with one blank colour entry, so the
// pixels start at offset 58; written through a temporary file, so a failure keeps any old
// file. False with the reason.
bool SavePicture(const std::filesystem::path& path, const imaging::cDib& picture,
                 std::string& errorText);

} // namespace tessaly::scaler
