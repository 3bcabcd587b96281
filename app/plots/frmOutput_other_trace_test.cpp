/*
 * Checks that a plot window draws a second, flight-inspection trace from a cached recording, and
 * that it explains itself when the recording does not fit the run. The fixture prepares the
 * settings and files, a test adjusts them, and Open then builds the window that loads them. The
 * result is read from the picture by counting pixels in a colour reserved for that trace, and from
 * the shared message form.
 */
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <filesystem>

#include "platform/picture_box.h"
#include "plots/frmOutput.h"
#include "plots/plot_test_files.h"
#include "services/frmMessage.h"
#include "services/message_requests.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

constexpr uint32_t kOtherColour = 0x00C000; // &HBBGGRR, green

// A localizer approach with a cached flight-inspection trace at 35 uA over 0 to 1000 ft.
class OtherTraceWindowTest : public testing::WindowTest {
protected:
  OtherTraceWindowTest() {
    testing::SetUpIlsApproach(shared(), 1);
    PlotSettings& plot = shared().udtPlotSettings;
    plot.bytPlotKind = 1;
    plot.bytScaleModeY1 = 1;
    plot.dblYTop[1] = 0;
    plot.dblYBottom[1] = 40;
    // The window's own traces all get another colour, so that green pixels can come from nothing
    // but slot 5.
    for (int slot = 1; slot <= 4; ++slot)
      plot.lngTraceColor[slot] = 0xFF0000;
    plot.lngTraceColor[5] = kOtherColour;
    plot.bytTraceStyle[5] = 0;
    testing::IlsPlotFile file;
    file.point_count = 2;
    file.parameter_lines.push_back("Tr 1 CDI CRS:     4.00    0.040      0.0");
    file.trace_units.push_back("(uA)");
    file.rows = {{"0.0", "10.0"}, {"1000.0", "10.0"}};
    shared().strPtsFile = folder_.Write("run.PTS", file.Text());
    shared().strCurrentDatFile = (folder_.Path() / "run.dat").string();
    shared().strConverterExe = std::filesystem::absolute("testdata/recording_converter.sh");
    // The header's second field, 2, agrees with the two points below it. Their value of 35 keeps
    // the line clear of the approach trace at 10 and inside the limits of 0 and 40.
    plot.strOtherFile =
        folder_.Write("flight_raw.ORX", "3,2,\"FEET\",0.0,0.0,0.0, 0 \r\n0.000,35.000\r\n"
                                        "1000.000,35.000\r\n");
    plot.bytOtherReload = 0;
  }
  ~OtherTraceWindowTest() override { delete window_; }

  // Separate from the constructor so that a test can change the settings first: the recording is
  // loaded while the window opens.
  void Open() {
    window_ = new frmOutput();
    window_->resize(640, 480);
    window_->show();
    QApplication::processEvents();
  }

  int OtherColourPixels() {
    const QImage& image = window_->picPlot->Image();
    // Green sits in the middle byte of both colour orders, so 0x00C000 needs no swapping here.
    const QRgb wanted = qRgb(0x00, 0xC0, 0x00);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        count += (image.pixel(x, y) & 0xFFFFFFu) == (wanted & 0xFFFFFFu);
    return count;
  }

  testing::ScratchFolder folder_;
  QPointer<frmOutput> window_;
};

TEST_F(OtherTraceWindowTest, TheOtherTraceIsDrawnWhileItsBoxIsOn) {
  shared().udtPlotSettings.bytOtherOn = 1;
  Open();
  EXPECT_EQ(shared().udtPlotSettings.bytOtherLoaded, 1);
  EXPECT_EQ(window_->model.lngOtherPlotPoints, 2);
  window_->Redraw();
  // The line crosses most of a window 640 pixels wide, so a hundred pixels is a modest demand that
  // a few stray dots would not meet.
  EXPECT_GT(OtherColourPixels(), 100);

  shared().udtPlotSettings.bytOtherOn = 0;
  // Switching the box off takes effect with a redraw alone, without loading anything again.
  window_->Redraw();
  EXPECT_EQ(OtherColourPixels(), 0);
}

// A cached recording of another run type draws no trace, and the user is told why in a
// message that keeps its lines and can be closed (the lines were laid over by the progress
// text, and the dialog had no button).
TEST_F(OtherTraceWindowTest, ARecordingOfAnotherRunTypeSaysSoInAMessageTheUserCloses) {
  PlotSettings& plot = shared().udtPlotSettings;
  // Unlike the fixture's recording this one begins with 5 instead of 3 and runs over degrees,
  // which the message reports as VOR ORB.
  plot.strOtherFile = folder_.Write("orbit.ORX", "5,2,\"DEG\",0.0,0.0,0.0, 0 \r\n"
                                                 "0.000,35.000\r\n90.000,35.000\r\n");
  plot.bytOtherOn = 1;
  Open();
  // The window is activated and events are run before the check, so that a message which waits for
  // activation has had its turn.
  QApplication::setActiveWindow(window_);
  QApplication::processEvents();
  EXPECT_EQ(OtherColourPixels(), 0);
  frmMessage& message = MessageForm();
  ASSERT_TRUE(message.isVisible()) << "the user is not told why the trace is missing";
  EXPECT_EQ(message.lblmessage[0]->text().toStdString(), "This Orlix file is not the");
  EXPECT_EQ(message.lblmessage[1]->text().toStdString(), "correct run type");
  EXPECT_EQ(message.lblmessage[2]->text().toStdString(), "Orlix run type = VOR ORB");
  ASSERT_TRUE(message.cmdOKMid->isVisible());
  message.cmdOKMid->click();
  QApplication::processEvents();
  EXPECT_FALSE(message.isVisible());
}

} // namespace
} // namespace tessaly
