/*
 * Checks the GIF writer and the two picture exports by reading their output back. GIF files go
 * through Qt's decoder, first on stored fixtures to establish that the decoder itself can be
 * relied on for the comparison, then on generated images of several palette sizes and on a large
 * noisy one. The export tests also cover what the user sees on failure and that the picture box
 * keeps its scale and pixels.
 */
#include "render/picture_export.h"

#include <filesystem>
#include <fstream>
#include <random>

#include <QImageReader>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "render/dib_qimage.h"
#include "render/line_primitives.h"
#include "render/test_application.h"
#include "common/imaging/bmp_file.h"
#include "common/imaging/cDib.h"
#include "common/imaging/cPal8bpp.h"
#include "common/imaging/gif_writer.h"
#include "platform/message_box.h"
#include "platform/scripted_responder.h"

namespace graphics {
namespace {

// Gives each test a temporary folder named after it, so tests of this fixture do not meet each
// other's files. The folder is also cleared on the way in, because an aborted run never reaches
// TearDown.
class PictureExportTest : public ::testing::Test {
protected:
  void SetUp() override {
    testing::EnsureApplication();
    folder_ = std::filesystem::temp_directory_path() /
              ("picture_export_test_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Qt's own GIF reader, independent of our writer. It hands back colours, so the tests'
  // palettes give every index a colour of its own.
  static QImage ReadGif(const std::filesystem::path& path) {
    QImageReader reader(QString::fromStdString(path.string()), "gif");
    QImage image = reader.read();
    // An EXPECT, since the fatal ASSERT macros cannot be used in a function that returns a value.
    // A failed read hands back a null image.
    EXPECT_FALSE(image.isNull()) << reader.errorString().toStdString();
    return image;
  }

  std::filesystem::path folder_;
};

// Answers message boxes from its script and also notes the icon each one showed.
class IconRecordingResponder : public platform::ScriptedResponder {
public:
  void AnswerModal(QWidget& window) override {
    if (const auto* box = qobject_cast<const QMessageBox*>(&window)) {
      // Noted before the base class answers, while the box is still in the state in which it was
      // shown.
      icons.push_back(box->icon());
    }
    ScriptedResponder::AnswerModal(window);
  }
  std::vector<QMessageBox::Icon> icons;
};

TEST_F(PictureExportTest, QtDecodesTheFixturesToTheIndicesWritten) {
  // The path is relative, so the tests have to run from the directory that makes it resolve.
  const QImage two = ReadGif("../common/imaging/testdata/two_colour_2x2.gif");
  ASSERT_EQ(two.size(), QSize(2, 2));
  // QImage::pixel returns alpha in the top byte; the mask leaves red, green and blue.
  EXPECT_EQ(two.pixel(0, 0) & 0xFFFFFF, 0x000000u);
  EXPECT_EQ(two.pixel(1, 0) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(two.pixel(0, 1) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(two.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);
  const QImage ramp = ReadGif("../common/imaging/testdata/grey_ramp_16x16.gif");
  ASSERT_EQ(ramp.size(), QSize(16, 16));
  for (int i = 0; i < 256; ++i) {
    // 37 is odd, so i * 37 modulo 256 takes each value from 0 to 255 once over the 256 pixels.
    // Pixel 7, for example, has grey 259 - 256 = 3.
    ASSERT_EQ(qRed(ramp.pixel(i % 16, i / 16)), (i * 37) % 256) << i; // grey = index
  }
}

TEST_F(PictureExportTest, QtDecodesEveryColourTableSize) {
  // Table sizes around the powers of two, where the packed byte and the code size change.
  for (const int entries : {1, 3, 5, 17, 256}) {
    SCOPED_TRACE(entries);
    imaging::cPal8bpp palette;
    palette.Initialize(static_cast<std::int16_t>(entries));
    for (int entry = 0; entry < entries; ++entry) {
      // Red alone identifies the entry, and green runs against it, so swapped channels would show:
      // entry 3 is (3, 252, 7).
      palette.rgbR(entry, static_cast<std::uint8_t>(entry));
      palette.rgbG(entry, static_cast<std::uint8_t>(255 - entry));
      palette.rgbB(entry, 7);
    }
    imaging::cDib image;
    ASSERT_TRUE(image.Create(12, 7, 8));
    // A fixed seed gives the same picture on every run. The remainder below keeps each index
    // inside the palette; with one entry all pixels are 0.
    std::mt19937 random(static_cast<std::uint32_t>(entries));
    for (std::int32_t y = 0; y < 7; ++y) {
      for (std::int32_t x = 0; x < 12; ++x) {
        image.SetPixelIndex(x, y,
                            static_cast<std::uint8_t>(random() % static_cast<unsigned>(entries)));
      }
    }
    std::string error;
    const auto path = folder_ / "sizes.gif";
    ASSERT_TRUE(imaging::WriteGifFile(path, image, palette, error)) << error;
    const QImage read = ReadGif(path);
    ASSERT_EQ(read.size(), QSize(12, 7));
    for (std::int32_t y = 0; y < 7; ++y) {
      for (std::int32_t x = 0; x < 12; ++x) {
        const int index = image.PixelIndex(x, y);
        ASSERT_EQ(read.pixel(x, y) & 0xFFFFFF, qRgb(index, 255 - index, 7) & 0xFFFFFFu)
            << x << "," << y;
      }
    }
  }
}

TEST_F(PictureExportTest, QtDecodesLargeNoisyPictures) {
  imaging::cDib image;
  ASSERT_TRUE(image.Create(1000, 1000, 8));
  // GIF codes are at most 12 bits, so a code table ends at 4096 entries. A million random indices
  // go far beyond that, which the 84 pixels of the previous test cannot do.
  std::mt19937 random(17);
  for (std::int32_t y = 0; y < 1000; ++y) {
    for (std::int32_t x = 0; x < 1000; ++x) {
      image.SetPixelIndex(x, y, static_cast<std::uint8_t>(random() % 256));
    }
  }
  imaging::cPal8bpp palette;
  // The comparison below relies on this palette giving entry n the grey level n.
  palette.CreateGreyScale(2);
  std::string error;
  const auto path = folder_ / "noise.gif";
  ASSERT_TRUE(imaging::WriteGifFile(path, image, palette, error)) << error;
  const QImage read = ReadGif(path);
  ASSERT_EQ(read.size(), QSize(1000, 1000));
  for (std::int32_t y = 0; y < 1000; ++y) {
    for (std::int32_t x = 0; x < 1000; ++x) {
      ASSERT_EQ(qRed(read.pixel(x, y)), image.PixelIndex(x, y)) << x << "," << y;
    }
  }
}

TEST_F(PictureExportTest, SaveAsGifConvertsABitmapAndKeepsAnOldGifOnFailure) {
  const auto bmp = folder_ / "plot.bmp";
  const auto gif = folder_ / "plot.gif";
  imaging::cDib picture;
  ASSERT_TRUE(picture.Create(30, 20, 24));
  picture.Cls(0x00FF00);
  // Colours here have red in the low byte, while QImage has it in bits 16 to 23, so 0x0000FF is
  // read back as 0xFF0000.
  picture.SetPixelColour(3, 4, 0x0000FF);
  std::string error;
  ASSERT_TRUE(imaging::WriteBitmapFile(bmp, picture, error)) << error;
  ASSERT_TRUE(SaveAsGif(bmp, gif));
  const QImage read = ReadGif(gif);
  EXPECT_EQ(read.pixel(3, 4) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(read.pixel(0, 0) & 0xFFFFFF, 0x00FF00u);

  // Without its source the second conversion has to fail while loading, with a finished GIF
  // already at the target path.
  std::filesystem::remove(bmp);
  // file_size throws for a missing file, so the later comparison also fails the test if the GIF
  // was deleted.
  const auto sizeBefore = std::filesystem::file_size(gif);
  IconRecordingResponder responder;
  // The answer is scripted before the call, because the message box is modal and SaveAsGif does
  // not return until it is closed.
  responder.Then({"MsgBox", "", {}, "OK"});
  EXPECT_FALSE(SaveAsGif(bmp, gif));
  EXPECT_EQ(std::filesystem::file_size(gif), sizeBefore);
  // The user is told, under the program's title, with the exclamation icon.
  ASSERT_EQ(responder.Shown().size(), 1u);
  EXPECT_EQ(responder.Shown()[0].caption, platform::kProgramTitle);
  EXPECT_EQ(responder.Shown()[0].texts.at("qt_msgbox_label"), "Unexpected error loading bitmap.");
  // Qt's name for the exclamation icon is Warning.
  EXPECT_EQ(responder.icons, std::vector<QMessageBox::Icon>{QMessageBox::Warning});
  EXPECT_TRUE(responder.Problems().empty());
}

TEST_F(PictureExportTest, PalettizedSaveKeepsThePictureAndTheScale) {
  platform::PictureBox box;
  box.resize(9, 6);
  box.Cls();
  box.ScaleLeft(0);
  // A top of 6 with a height of -6 makes y run upwards: y = 6 is the top edge, and y = 3 lies (3 -
  // 6) / -6 = half way down. The negative height also exercises the absolute value in the export.
  box.ScaleTop(6);
  box.ScaleWidth(9);
  box.ScaleHeight(-6);
  box.ForeColor(0x0000FF);
  PlotLine(&box, 0, 6, 8, 1); // a diagonal, from the top left
  PlotPoint(&box, 4, 3);
  // A deep copy, independent of the drawing that the export does in the box.
  const QImage before = box.Image().copy();
  std::string error;
  const auto path = folder_ / "capture.bmp";
  ASSERT_TRUE(SavePicturePalettized(box, path, error)) << error;
  EXPECT_EQ(box.ScaleMode(), platform::kScaleUser);
  EXPECT_EQ(box.ScaleTop(), 6);
  EXPECT_EQ(box.ScaleHeight(), -6);
  EXPECT_EQ(box.ScaleWidth(), 9);
  // The box has 54 pixels, so even with the entry for outside the list stays far below 256 and no
  // colour is approximated; the redrawn picture must match exactly.
  EXPECT_EQ(box.Image(), before);
  imaging::cDib saved;
  ASSERT_EQ(saved.CreateFromBitmapFile(path), 24);
  // Converted because QImage's comparison also takes the pixel format into account.
  EXPECT_EQ(ToQImage(saved), before.convertToFormat(QImage::Format_RGB32));
}

} // namespace
} // namespace graphics
