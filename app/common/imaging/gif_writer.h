// GIF images (version 87a) of pictures saved as bitmap files.
#pragma once

#include <filesystem>
#include <string>

namespace imaging {

class cDib;
class cPal8bpp;

// Writes an 8-bit image with the colours of palette as a GIF file. The colour table has the
// smallest power of two entries (at least 2) that holds the palette, so a palette of one
// colour still makes a valid file. The file is written beside path and renamed over it when
// complete. False, with errorText and path untouched, for an image that is not 8-bit or wider
// or higher than 32767 pixels, an empty palette, a pixel beyond the palette's colour table,
// or a failure to write.
bool WriteGifFile(const std::filesystem::path& path, const cDib& image, const cPal8bpp& palette,
                  std::string& errorText);

// Converts the bitmap file bmpPath into the GIF file gifPath: pictures of more than 8 bits per
// pixel keep their own colours when they have at most 256, else they are reduced to an optimal
// palette of up to 256 colours with error diffusion; those of 8 bits or fewer keep their
// colour table. The bitmap file stays. False with the message for the user when nothing was
// written.
bool ConvertBitmapToGif(const std::filesystem::path& bmpPath, const std::filesystem::path& gifPath,
                        std::string& userMessage);

} // namespace imaging
