/*
 * Checks colour values, scales, drawing and resizing on a 200 by 100 picture box, and page output
 * on a printer that writes PDF. Most drawing tests read single pixels back with Point, in the
 * scale then in force, so the expected values depend on the scale set before them.
 */
#include "platform/picture_box.h"

#include <filesystem>
#include <fstream>

#include <QApplication>
#include <gtest/gtest.h>

#include "platform/printer_page.h"
#include "platform/windows_colour.h"

#include "platform/test_application.h"

namespace platform {
namespace {

using platform::testing::EnsureApplication;

class PictureBoxTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A QWidget cannot be made before the application object exists.
    EnsureApplication();
    box_ = std::make_unique<PictureBox>();
    box_->resize(200, 100);
    box_->Cls();
  }
  std::unique_ptr<PictureBox> box_;
};

TEST(WindowsColourTest, RedSitsInTheLowByte) {
  EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(ToQColor(0xFF0000), QColor(0, 0, 255));
  // 10, 20 and 30 are 0A, 14 and 1E in hex, with blue in the highest of the three bytes.
  EXPECT_EQ(ToColourValue(QColor(10, 20, 30)), 0x1E140Au);
  EXPECT_EQ(ToQColor(0x80000005), QColor(255, 255, 255)); // window background
}

TEST_F(PictureBoxTest, ScaleModesAndConversions) {
  EXPECT_EQ(box_->ScaleMode(), kScalePixels);
  EXPECT_EQ(box_->ScaleWidth(), 200);
  const double dpi = box_->DotsPerInch();
  box_->ScaleMode(kScaleInches);
  EXPECT_DOUBLE_EQ(box_->ScaleWidth(), 200 / dpi);
  // Setting any edge or extent leaves the inch scale for a user scale: 100 units across 200
  // pixels, and -50 units down 100 pixels.
  box_->ScaleLeft(-50);
  box_->ScaleTop(25);
  box_->ScaleWidth(100);
  box_->ScaleHeight(-50);
  EXPECT_EQ(box_->ScaleMode(), kScaleUser);
  EXPECT_DOUBLE_EQ(box_->ScaleX(10, kScaleUser, kScalePixels), 20);
  // A distance, so ScaleTop plays no part: 10 * 100 / -50 = -20.
  EXPECT_DOUBLE_EQ(box_->ScaleY(10, kScaleUser, kScalePixels), -20); // y grows upward
  EXPECT_DOUBLE_EQ(box_->ScaleX(dpi, kScalePixels, kScaleInches), 1);
  EXPECT_DOUBLE_EQ(box_->ScaleX(1440, kScaleTwips, kScalePixels), dpi);
  // A position counts from the scale's origin: (0 + 50) * 2 = 100, and for y (0 - 25) * -2 = 50.
  EXPECT_DOUBLE_EQ(box_->DeviceX(0), 100);
  EXPECT_DOUBLE_EQ(box_->DeviceY(0), 50);
  EXPECT_DOUBLE_EQ(box_->DeviceY(-25), 100);
  box_->ScaleMode(kScalePixels);
  EXPECT_EQ(box_->ScaleLeft(), 0);
  EXPECT_EQ(box_->ScaleHeight(), 100);
}

TEST_F(PictureBoxTest, LinesBoxesAndPointsInAnUpwardUserScale) {
  box_->ScaleLeft(0);
  // The top edge is 100 and the bottom 0, so y = 90 lies on pixel row 10.
  box_->ScaleTop(100);
  box_->ScaleWidth(200);
  box_->ScaleHeight(-100);
  box_->ForeColor(0x0000FF);
  box_->Line(10, 90, 50, 90);
  EXPECT_EQ(box_->Point(10, 90), 0x0000FF);
  EXPECT_EQ(box_->Point(50, 90), 0x0000FF);
  // The end point itself is drawn, and the pixel after it is not.
  EXPECT_EQ(box_->Point(51, 90), 0xFFFFFF);
  EXPECT_EQ(box_->CurrentX(), 50);
  // Starts at (50, 90), where the line before it ended.
  box_->LineFromCurrent(50, 60);
  EXPECT_EQ(box_->Point(50, 75), 0x0000FF);
  box_->FillStyle(kFillSolid);
  box_->FillColor(0x00FF00);
  box_->Line(100, 50, 120, 30, kForeColour, LineShape::Box);
  EXPECT_EQ(box_->Point(110, 40), 0x00FF00);
  // The outline takes the fore colour, while the inside takes the fill colour.
  EXPECT_EQ(box_->Point(100, 40), 0x0000FF);
  box_->Line(130, 50, 140, 40, 0xFF0000, LineShape::FilledBox);
  // FilledBox fills with the colour passed in, not with the green FillColor still set.
  EXPECT_EQ(box_->Point(135, 45), 0xFF0000);
  box_->PSet(5, 5, 0x123456);
  EXPECT_EQ(box_->Point(5, 5), 0x123456);
  // A point outside the picture reads as -1, which no colour value can be.
  EXPECT_EQ(box_->Point(-1, 5), -1);
}

TEST_F(PictureBoxTest, DashedStylesLeaveGapsOnlyOnThinPens) {
  box_->DrawStyle(kDrawDot);
  box_->Line(0, 10, 30, 10);
  EXPECT_EQ(box_->Point(0, 10), 0);
  // Pixel 4 falls in a gap of the dotted pen; at width 3 the same place is inked, because the
  // style gives way to a solid line.
  EXPECT_EQ(box_->Point(4, 10), 0xFFFFFF);
  box_->DrawWidth(3);
  box_->Line(0, 20, 30, 20);
  EXPECT_EQ(box_->Point(4, 20), 0);
  box_->DrawStyle(kDrawTransparent);
  box_->Line(0, 30, 30, 30);
  EXPECT_EQ(box_->Point(4, 30), 0xFFFFFF);
}

TEST_F(PictureBoxTest, CirclesTextAndClearing) {
  box_->FillStyle(kFillSolid);
  box_->FillColor(0xFF0000);
  box_->Circle(100, 50, 20);
  EXPECT_EQ(box_->Point(100, 50), 0xFF0000);
  // 100 + 20 = 120 is on the outline, and 123 is clear of it.
  EXPECT_EQ(box_->Point(120, 50), 0);
  EXPECT_EQ(box_->Point(123, 50), 0xFFFFFF);
  box_->CurrentX(5);
  box_->CurrentY(5);
  const double lineHeight = box_->TextHeight("Wg");
  EXPECT_GT(box_->TextWidth("WWW"), box_->TextWidth("W"));
  box_->Print("Wg");
  // Print ends its line: x returns to 0 and y moves down by one text height.
  EXPECT_EQ(box_->CurrentX(), 0);
  EXPECT_DOUBLE_EQ(box_->CurrentY(), 5 + lineHeight);
  box_->BackColor(0x00FFFF);
  box_->Cls();
  EXPECT_EQ(box_->Point(100, 50), 0x00FFFF);
  EXPECT_EQ(box_->CurrentY(), 0);
}

TEST_F(PictureBoxTest, ThePictureSurvivesResizing) {
  box_->PSet(10, 10, 0x0000FF);
  box_->resize(300, 150);
  EXPECT_EQ(box_->Image().size(), QSize(300, 150));
  EXPECT_EQ(box_->Point(10, 10), 0x0000FF);
  // This point lies outside the old 200 by 100 area, so it shows the back colour given to new
  // space.
  EXPECT_EQ(box_->Point(250, 120), 0xFFFFFF);
  EXPECT_EQ(box_->ScaleWidth(), 300);
}

TEST(PrinterPageTest, DrawsPagesIntoAPdfFile) {
  EnsureApplication();
  const auto path = std::filesystem::temp_directory_path() / "printer_page_test.pdf";
  // A file left by an earlier run would otherwise satisfy the checks at the end.
  std::filesystem::remove(path);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(path.string()));
  {
    // The inner block destroys the page, and with it any painting on the printer, before the file
    // is read.
    PrinterPage page(printer);
    EXPECT_EQ(page.FillColor(), 0xFFFFFFu) << "a plot's margins are filled with it";
    EXPECT_GT(page.PixelWidth(), 1000);
    EXPECT_DOUBLE_EQ(page.ScaleX(1, kScaleInches, kScalePixels), page.DotsPerInch());
    page.ScaleMode(kScaleInches);
    page.Line(1, 1, 5, 5);
    page.Circle(3, 3, 1);
    page.CurrentX(1);
    page.CurrentY(6);
    page.Print("Page one");
    EXPECT_EQ(page.Point(1, 1), -1); // a printer cannot be read back
    // Line and Circle above used inches; the scale is not set again for the second page.
    page.NewPage();
    page.Line(1, 1, 2, 2, 0x0000FF, LineShape::Box);
    EXPECT_TRUE(page.EndDoc());
  }
  std::ifstream file(path, std::ios::binary);
  std::string head(5, '\0');
  file.read(head.data(), 5);
  // Every PDF file begins with these five characters, so this shows the format and not just that
  // something was written.
  EXPECT_EQ(head, "%PDF-");
  EXPECT_GT(std::filesystem::file_size(path), 500u);
  std::filesystem::remove(path);
}

} // namespace
} // namespace platform
