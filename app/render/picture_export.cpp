/*
 * Two independent ways to export a picture. SaveAsGif works from file to file and reports a
 * failure to the user itself. SavePicturePalettized scans a picture box into an 8-bit index image
 * while collecting its colours, draws that image back into the box, then takes the box's picture
 * and writes it in 24-bit colour; its failures go back to the caller as text.
 */
#include "render/picture_export.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include <QCoreApplication>
#include <QGuiApplication>

#include "render/dib_qimage.h"
#include "common/imaging/bmp_file.h"
#include "common/imaging/cDib.h"
#include "common/imaging/colour_value.h"
#include "common/imaging/gif_writer.h"
#include "platform/message_box.h"

namespace graphics {

namespace {

// Negative, so it cannot equal an unsigned 32-bit colour; in the list it holds an entry separate
// from real white, though ListColour shows both as white.
constexpr std::int64_t kOutsideTheBox = -1;
constexpr std::size_t kPaletteCapacity = 256;

// Keeps a picture box's scale while it is drawn on in pixels, and puts it back in the order
// mode, left, top, height, width.
class ScaleKeeper {
public:
  // Reads the scale at construction, so it has to be made before the mode is changed. The surface
  // is held by reference and must outlive the keeper.
  explicit ScaleKeeper(platform::DrawingSurface& surface)
      : surface_(surface), mode_(surface.ScaleMode()), left_(surface.ScaleLeft()),
        top_(surface.ScaleTop()), width_(surface.ScaleWidth()), height_(surface.ScaleHeight()) {}
  ~ScaleKeeper() {
    surface_.ScaleMode(mode_);
    if (mode_ == platform::kScaleUser) {
      surface_.ScaleLeft(left_);
      surface_.ScaleTop(top_);
      surface_.ScaleHeight(height_);
      surface_.ScaleWidth(width_);
    }
  }
  ScaleKeeper(const ScaleKeeper&) = delete;
  ScaleKeeper& operator=(const ScaleKeeper&) = delete;

private:
  platform::DrawingSurface& surface_;
  int mode_;
  double left_, top_, width_, height_;
};

std::uint32_t ListColour(std::int64_t value) {
  return value == kOutsideTheBox ? imaging::RGB(255, 255, 255) : static_cast<std::uint32_t>(value);
}

// Position of a colour in the list, appending it while there is room; past 256 colours the
// nearest listed colour stands in.
std::uint8_t ListIndex(std::vector<std::int64_t>& list, std::int64_t value) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == value) {
      return static_cast<std::uint8_t>(i);
    }
  }
  if (list.size() < kPaletteCapacity) {
    list.push_back(value);
    // The list never exceeds 256 entries, so the last position is at most 255 and fits the byte.
    return static_cast<std::uint8_t>(list.size() - 1);
  }
  const std::uint32_t colour = ListColour(value);
  std::size_t best = 0;
  // -1 means no candidate yet. The strict comparison below lets the earliest of equally near
  // colours win.
  long bestDistance = -1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::uint32_t listed = ListColour(list[i]);
    const long dr = imaging::RedOf(listed) - imaging::RedOf(colour);
    const long dg = imaging::GreenOf(listed) - imaging::GreenOf(colour);
    const long db = imaging::BlueOf(listed) - imaging::BlueOf(colour);
    const long distance = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return static_cast<std::uint8_t>(best);
}

} // namespace

void ReportPictureExportProblem(const std::string& message) {
  platform::ShowMessageBox(message, "", platform::MessageBoxIcon::Exclamation);
}

bool SaveAsGif(const std::filesystem::path& bmpPath, const std::filesystem::path& gifPath,
               int /*unused1*/, int /*unused2*/) {
  // Pending events, such as repaints, are handled now because the conversion then occupies this
  // thread. Their handlers run before the bitmap is read.
  QCoreApplication::processEvents();
  // Override cursors need a GUI application; with a plain QCoreApplication, or none at all, the
  // cast gives null and the cursor is left alone.
  const bool withCursor = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
  if (withCursor) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  std::string message;
  const bool saved = imaging::ConvertBitmapToGif(bmpPath, gifPath, message);
  // Override cursors stack, so the one set above needs exactly one restore. It comes before the
  // message box, which would otherwise open under the wait cursor.
  if (withCursor) {
    QGuiApplication::restoreOverrideCursor();
  }
  if (!saved) {
    ReportPictureExportProblem(message);
  }
  return saved;
}

bool SavePicturePalettized(platform::PictureBox& picture, const std::filesystem::path& path,
                           std::string& errorText, int /*unused1*/, int /*unused2*/) {
  imaging::cDib indexImage;
  {
    // Its destructor puts the scale back at the end of this block and on the early return alike.
    ScaleKeeper keeper(picture);
    picture.ScaleMode(platform::kScalePixels);
    // The extent may be negative when the axis runs upwards. One is added, so a box of 9 by 6
    // pixels is scanned as 10 columns and 7 rows.
    const auto rows = static_cast<std::int32_t>(std::fabs(picture.ScaleHeight())) + 1;
    const auto columns = static_cast<std::int32_t>(std::fabs(picture.ScaleWidth())) + 1;
    if (!indexImage.Create(columns, rows, 8)) {
      errorText = "the picture is too large";
      return false;
    }
    std::vector<std::int64_t> colours;
    for (std::int32_t y = 0; y < rows; ++y) {
      for (std::int32_t x = 0; x < columns; ++x) {
        // The list grows in scan order, row by row from the top, so the first 256 different values
        // get exact entries and later ones are approximated.
        indexImage.SetPixelIndex(x, y, ListIndex(colours, picture.Point(x, y)));
      }
    }
    // Four bytes an entry in the order blue, green, red, zero; entries past the collected colours
    // stay zero.
    std::vector<std::uint8_t> table(4 * kPaletteCapacity, 0);
    for (std::size_t i = 0; i < colours.size(); ++i) {
      const std::uint32_t colour = ListColour(colours[i]);
      table[4 * i] = imaging::BlueOf(colour);
      table[4 * i + 1] = imaging::GreenOf(colour);
      table[4 * i + 2] = imaging::RedOf(colour);
    }
    indexImage.SetPalette(table);
    // Drawn back pixel for pixel: the extra column and row lie outside the box.
    picture.hDC().drawImage(0, 0, ToQImage(indexImage));
  }
  imaging::cDib saved;
  if (!CreateFromStdPicture(saved, picture.Image(), true)) {
    errorText = "the picture box holds no picture";
    return false;
  }
  imaging::cDib trueColour;
  trueColour.Create(saved.Width(), saved.Height(), 24);
  trueColour.LoadBlt(saved, 0, 0, 0, 0);
  return imaging::WriteBitmapFile(path, trueColour, errorText);
}

} // namespace graphics
