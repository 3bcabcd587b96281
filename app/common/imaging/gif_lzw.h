// The LZW coder of GIF image data.
#pragma once

#include <cstdint>
#include <vector>

namespace imaging {

// Compresses pixel indices (each below 2^(initialCodeWidth - 1)) with the GIF variant of LZW
// and appends the result to out as data sub-blocks of at most 254 bytes, each led by its
// length byte. The code stream starts with a clear code and ends with the end-of-information
// code; codes grow from initialCodeWidth to 12 bits, and a full code table is cleared.
void LzwCompress(const std::vector<std::uint8_t>& pixels, int initialCodeWidth,
                 std::vector<std::uint8_t>& out);

} // namespace imaging
