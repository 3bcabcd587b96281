/*
 * Composes one tutorial page as an image and writes it out as a GIF. ComposeTutorialPage lays the
 * page out from both ends: the title fixes the top of the picture area, the measured height of the
 * text fixes its bottom, and the grab is scaled into what lies between. WriteTutorialPage turns
 * such an image into a bitmap, reduces it to a palette and passes both to the GIF writer. The two
 * share no state, so a page can be composed and checked without touching the disk.
 */
#include "shell/tutorial_pages/tutorial_page.h"

#include <algorithm>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "common/imaging/cDib.h"
#include "common/imaging/cPal8bpp.h"
#include "common/imaging/colour_reduction.h"
#include "common/imaging/gif_writer.h"
#include "render/dib_qimage.h"

namespace tessaly {

namespace {

constexpr int kFrame = 12; // the navy frame the viewer's pages have always had
constexpr int kInset = kFrame + 12;
constexpr int kTextWidth = kTutorialPageWidth - 2 * kInset;
const QColor kNavy(0, 0, 128);
const QColor kMarkRed(220, 0, 0);

// A fixed family and pixel size, without smoothing: the page's own text stays crisp in the
// GIF's palette and comes out the same on every run of the same build.
QFont PageFont(int pixels, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// Uses the same width, wrap flag and 4-pixel gap as the drawing loop in ComposeTutorialPage; if
// one changes alone, the text no longer ends where the layout expects.
int TextHeight(const std::vector<QString>& lines, const QFont& font) {
  const QFontMetrics metrics(font);
  int height = 0;
  for (const QString& line : lines)
    height +=
        metrics.boundingRect(QRect(0, 0, kTextWidth, 1000), Qt::TextWordWrap, line).height() + 4;
  return height;
}

} // namespace

QImage ComposeTutorialPage(const TutorialStep& step, int page, int pages) {
  QImage picture(kTutorialPageWidth, kTutorialPageHeight, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.fillRect(picture.rect(), kNavy);
  painter.fillRect(picture.rect().adjusted(kFrame, kFrame, -kFrame, -kFrame), Qt::white);

  const QFont title_font = PageFont(21, true);
  painter.setFont(title_font);
  painter.setPen(kNavy);
  const QRect title_box(kInset, kFrame + 8, kTextWidth, QFontMetrics(title_font).height());
  painter.drawText(title_box, Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Step %1 of %2: %3").arg(page).arg(pages).arg(step.title));

  const QFont text_font = PageFont(15, false);
  const int text_height = TextHeight(step.lines, text_font);
  const int grab_top = title_box.bottom() + 10;
  // The text is drawn from grab_bottom + 10. With 100 pixels of text, grab_bottom is 715 - 24 -
  // 100 - 8 = 583 and the text takes 593 to 693, inside the white area that ends at 703.
  const int grab_bottom = kTutorialPageHeight - kInset - text_height - 8;
  const QImage grab = step.crop.isEmpty() ? step.grab : step.grab.copy(step.crop);
  const QPoint origin = step.crop.isEmpty() ? QPoint(0, 0) : step.crop.topLeft();
  // The tightest of the three limits wins, so the proportions hold: a grab 1422 pixels wide gets
  // at most 711 / 1422 = 0.5, whatever its height.
  const double scale = std::min({1.5, static_cast<double>(kTextWidth) / grab.width(),
                                 static_cast<double>(grab_bottom - grab_top) / grab.height()});
  const QSize shown(static_cast<int>(grab.width() * scale),
                    static_cast<int>(grab.height() * scale));
  const QPoint at(kInset + (kTextWidth - shown.width()) / 2, grab_top);
  painter.drawImage(at, grab.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  painter.setPen(QPen(QColor(96, 96, 96), 1));
  painter.drawRect(QRect(at, shown).adjusted(-1, -1, 0, 0));

  painter.setPen(QPen(kMarkRed, 3));
  painter.setBrush(Qt::NoBrush);
  for (const QRect& placed : step.marks) {
    // Marks are in the pixels of the whole grab, so the crop's corner comes off before scaling: x
    // 300 with a crop from 100 at scale 0.5 lands 100 pixels into the picture.
    const QRect mark = placed.translated(-origin);
    const QRect ring(
        at.x() + static_cast<int>(mark.x() * scale), at.y() + static_cast<int>(mark.y() * scale),
        static_cast<int>(mark.width() * scale), static_cast<int>(mark.height() * scale));
    painter.drawRect(ring.adjusted(-4, -4, 4, 4));
  }

  painter.setFont(text_font);
  painter.setPen(Qt::black);
  int y = grab_bottom + 10;
  for (const QString& line : step.lines) {
    const QRect box =
        painter.boundingRect(QRect(kInset, y, kTextWidth, 1000), Qt::TextWordWrap, line);
    painter.drawText(QRect(kInset, y, kTextWidth, box.height()), Qt::TextWordWrap, line);
    y += box.height() + 4;
  }
  return picture;
}

bool WriteTutorialPage(const std::filesystem::path& path, const QImage& page,
                       std::string& errorText) {
  imaging::cDib source;
  if (!graphics::CreateFromStdPicture(source, page, true)) {
    errorText = "the page is empty";
    return false;
  }
  imaging::cDib target;
  imaging::cPal8bpp palette;
  imaging::ReduceFromTrueColour(source, target, palette, imaging::MakeReductionTables());
  return imaging::WriteGifFile(path, target, palette, errorText);
}

} // namespace tessaly
