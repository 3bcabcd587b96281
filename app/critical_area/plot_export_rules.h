// Small rules of saving the plot and of placing a background picture behind it.
#pragma once

#include <optional>
#include <string>

namespace tessaly {

// The GIF name the save dialog proposes for the text of the plot-file box: "temp.gif" for
// an empty box; a final ".bmp" is cut and ".gif" added unless the name ends in it (both in
// exactly this case).
std::string ProposedGifName(const std::string& text);

// The part of a picture shown over the plot area, from its upper-left corner: the shape of
// the area, holding the whole picture. Nothing while either size is empty.
struct PictureSourceSize {
  long width = 0, height = 0;
};
std::optional<PictureSourceSize> PictureSourceRect(long lngPicWidth, long lngPicHeight,
                                                   long lngAreaWidthPx, long lngAreaHeightPx);

} // namespace tessaly
