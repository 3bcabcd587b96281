/*
 * Turns the text of the plot-file box into a GIF file name, and sizes the part of a background
 * picture that has the plot area's shape. The two functions are independent of each other and work
 * from their arguments alone.
 */
#include "critical_area/plot_export_rules.h"

#include <cmath>

namespace tessaly {

std::string ProposedGifName(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    return "temp.gif";
  }
  std::string name = text.substr(first, text.find_last_not_of(' ') - first + 1);
  // Cut before the test for ".gif", so that "b.bmp" becomes "b.gif" and not "b.bmp.gif".
  if (name.ends_with(".bmp")) {
    name.resize(name.size() - 4);
  }
  if (!name.ends_with(".gif")) {
    name += ".gif";
  }
  return name;
}

std::optional<PictureSourceSize> PictureSourceRect(long lngPicWidth, long lngPicHeight,
                                                   long lngAreaWidthPx, long lngAreaHeightPx) {
  if (lngPicWidth <= 0 || lngPicHeight <= 0 || lngAreaWidthPx <= 0 || lngAreaHeightPx <= 0) {
    return std::nullopt;
  }
  const double picture = static_cast<double>(lngPicWidth) / static_cast<double>(lngPicHeight);
  const double area = static_cast<double>(lngAreaWidthPx) / static_cast<double>(lngAreaHeightPx);
  // The picture is relatively wider, so its full width stays and the height grows: 2000 x 1000
  // over a 600 x 600 area gives 2000 x 2000.
  if (picture >= area) {
    return PictureSourceSize{lngPicWidth,
                             std::lround(std::nearbyint(static_cast<double>(lngPicWidth) *
                                                        static_cast<double>(lngAreaHeightPx) /
                                                        static_cast<double>(lngAreaWidthPx)))};
  }
  return PictureSourceSize{std::lround(std::nearbyint(static_cast<double>(lngPicHeight) *
                                                      static_cast<double>(lngAreaWidthPx) /
                                                      static_cast<double>(lngAreaHeightPx))),
                           lngPicHeight};
}

} // namespace tessaly
