#include "tools/scaler/frmDimensionScaler.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/platform_hooks.h"
#include "platform/message_box.h"
#include "platform/outline_box.h"
#include "platform/overlay_line.h"
#include "platform/picture_box.h"
#include "platform/windows_colour.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"
#include "tools/scaler/dimension_scaler_link.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Plays the user in the dimension scaler: `steps` run once the window is shown; the window
// is then closed by its close box. Every other window goes on to the scripted responder.
class ScalerUser : public platform::ModalResponder {
public:
  explicit ScalerUser(std::function<void(frmDimensionScaler&)> steps)
      : steps_(std::move(steps)), next_(platform::InstallModalResponder(this)) {}
  ~ScalerUser() override { platform::InstallModalResponder(next_); }
  ScalerUser(const ScalerUser&) = delete;
  ScalerUser& operator=(const ScalerUser&) = delete;

  int shown = 0;

  void AnswerModal(QWidget& window) override {
    auto* scaler = qobject_cast<frmDimensionScaler*>(&window);
    if (scaler == nullptr) {
      next_->AnswerModal(window);
      return;
    }
    ++shown;
    // Each test plays a fresh program run: nothing kept from another test's opening, only
    // what this opening's load decided.
    const std::uint8_t pullTarget = scaler->State().bytPullTarget;
    scaler->State() = {};
    scaler->State().bytPullTarget = pullTarget;
    window.show();
    QApplication::processEvents();
    steps_(*scaler);
    QApplication::processEvents();
    if (window.isVisible())
      window.close();
  }
  void ShownModeless(QWidget& window) override { next_->ShownModeless(window); }
  void Poll() override { next_->Poll(); }
  std::optional<std::string> AnswerFileDialog(const platform::FileDialogRequest& request) override {
    return next_->AnswerFileDialog(request);
  }

private:
  std::function<void(frmDimensionScaler&)> steps_;
  platform::ModalResponder* next_;
};

class DimensionScalerTest : public testing::WindowTest {
protected:
  DimensionScalerTest()
      : folder_(fs::temp_directory_path() /
                (std::string("tools_scaler_") +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "pictures");
    fs::copy_file("testdata/red_blue.gif", folder_ / "pictures" / "red_blue.gif");
    main_ = testing::MakeMainWindow(folder_ / "program");
    InstallDimensionScaler();
    platform::InstallPlatformHooks(); // the clipboard
  }
  ~DimensionScalerTest() override {
    main_.reset();
    fs::remove_all(folder_);
  }

  // Tools > Dimension Scaler, with `steps` played in the window.
  void OpenFromTheMenu(std::function<void(frmDimensionScaler&)> steps) {
    ScalerUser user(steps);
    QAction* entry = testing::MainMenuEntry(*main_, {"Tools", "Dimension Scaler"});
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    EXPECT_EQ(user.shown, 1);
  }

  // `answers` answer what the load asks after the file dialog.
  void LoadThroughTheFilePanel(frmDimensionScaler& window, const fs::path& picture,
                               const std::vector<platform::ScriptedAnswer>& answers = {}) {
    responder_->Then({"FileDialog", "", {{"FileName", picture.string()}}, "Open"});
    for (const platform::ScriptedAnswer& answer : answers)
      responder_->Then(answer);
    window.cmdFileDrop->click();
    window.cmdLoadPic->click();
    QApplication::processEvents();
  }

  // The colour the user sees at a picture pixel, on the window as it is painted.
  static QColor SeenAt(frmDimensionScaler& window, float imgX, float imgY) {
    QApplication::processEvents();
    float x = 0, y = 0;
    window.ImageToScreen(imgX + 0.5f, imgY + 0.5f, x, y);
    const QImage seen = window.grab().toImage();
    // The copy of the view starts at box pixel (1, 1).
    const QPoint at =
        window.Plotter->mapTo(&window, QPoint(static_cast<int>(x) + 1, static_cast<int>(y) + 1));
    return seen.pixelColor(at);
  }

  static void Click(QWidget* control) {
    const QPointF at(control->width() / 2.0, control->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, control->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    QApplication::processEvents();
  }

  // A left press on the picture box at a box point, as the user clicks.
  static void PickAt(frmDimensionScaler& window, QPointF at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, window.Plotter->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.Plotter, &press);
    QApplication::processEvents();
  }

  // A right press on the picture box: the right-click menu.
  static void RightPressAt(frmDimensionScaler& window, QPointF at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, window.Plotter->mapToGlobal(at),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(window.Plotter, &press);
    QApplication::processEvents();
  }

  // The worked example at zoom 1 from (0, 0): 10 over a scale of 100 pixels, origin
  // (100, 300), +X to the right, A (100, 200) and B (300, 200).
  void MeasureTheWorkedExample(frmDimensionScaler& window) {
    window.cmdScaleDrop->click();
    window.txtFeet->setText("10");
    window.cmdScale->click();
    PickAt(window, {10, 50});
    PickAt(window, {109, 50});
    window.cmdAxes->click();
    window.optAxesOption[0]->click();
    window.cmdAxesSet->click();
    PickAt(window, {100, 300});
    PickAt(window, {200, 300});
    PickAt(window, {100, 200});
    PickAt(window, {300, 200});
  }

  fs::path folder_;
  std::unique_ptr<QMainWindow> main_;
};

TEST_F(DimensionScalerTest, OpensWithItsCaptionPanelsUpAndRedLights) {
  shared().udtRunSettings.bytDistUnits = 1;
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    EXPECT_EQ(window.windowTitle(), "Image Dimension Scaler v061809");
    EXPECT_EQ(window.lblFeet->text(), "m =");
    EXPECT_EQ(window.txtFeet->text(), "1");
    EXPECT_EQ(window.lblPix->text(), "1");
    EXPECT_EQ(window.shpScaleStatus->FillColor(), scaler::kLightRed);
    EXPECT_EQ(window.shpAxesStatus->FillColor(), scaler::kLightRed);
    EXPECT_LT(window.fraFile->geometry().bottom(), 0); // above the top edge
    EXPECT_EQ(window.State().bytPullTarget, 0);
    RightPressAt(window, {50, 50});
    EXPECT_TRUE(window.mnuRtClick->isVisible());
    EXPECT_FALSE(window.mnuSelectOrigin->isVisible()); // no axes yet
    window.mnuRtClick->hide();

    window.cmdScaleDrop->click();
    EXPECT_EQ(window.fraScale->y(), 0);
    EXPECT_EQ(window.fraScaleDrop->y(), 36);
    window.cmdScale->click();
    EXPECT_EQ(window.shpScaleStatus->FillColor(), scaler::kLightYellow);
    EXPECT_EQ(window.State().bytScaleStep, 1);
    window.cmdAxes->click(); // the Axes panel sends the Scale panel up
    EXPECT_LT(window.fraScale->y(), 0);
    EXPECT_EQ(window.fraAxes->y(), 0);
    window.cmdAxesSet->click();
    EXPECT_EQ(window.shpAxesStatus->FillColor(), scaler::kLightYellow);
    EXPECT_EQ(window.State().bytAxesStep, 1);
  });
}

TEST_F(DimensionScalerTest, APullWordLeftInTheMailboxDoesNotMakeTheMenuOpeningPull) {
  mailbox().lblTemp.SetCaption("PullScatFromImage");
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    EXPECT_EQ(window.State().bytPullTarget, 0);
    EXPECT_EQ(mailbox().lblTemp.Caption(), "");
  });
  // Another dialog's answer stays where it is.
  mailbox().lblTemp.SetCaption(">>4");
  OpenFromTheMenu([&](frmDimensionScaler&) {});
  EXPECT_EQ(mailbox().lblTemp.Caption(), ">>4");
}

TEST_F(DimensionScalerTest, ALoadedPictureFillsTheBoxOnExtentsAndZoomsBack) {
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    LoadThroughTheFilePanel(window, folder_ / "pictures" / "red_blue.gif");
    EXPECT_EQ(window.txtFile->text().toStdString(),
              (folder_ / "pictures" / "red_blue.gif").string());
    EXPECT_EQ(window.State().strPicturePath, (folder_ / "pictures" / "red_blue.gif").string());
    EXPECT_LT(window.fraFile->y(), 0); // the File panel went up after the load
    ASSERT_EQ(window.Picture().Width(), 40);
    ASSERT_EQ(window.Picture().Height(), 20);
    // At zoom 1 from (0, 0) each picture pixel is a box pixel.
    EXPECT_EQ(SeenAt(window, 5, 5), QColor(255, 0, 0));

    window.mnuZoomExtents->trigger();
    const scaler::DimensionScalerState& s = window.State();
    EXPECT_EQ(s.sngViewX, 1);
    EXPECT_FLOAT_EQ(s.sngZoom, 40.0f / static_cast<float>(window.Plotter->ScaleWidth()));
    EXPECT_EQ(SeenAt(window, 8, 10), QColor(255, 0, 0));
    EXPECT_EQ(SeenAt(window, 32, 10), QColor(0, 0, 255));
    // Below the picture the box shows its background.
    const QImage seen = window.grab().toImage();
    const QPoint below = window.Plotter->mapTo(
        &window, QPoint(window.Plotter->width() / 2, window.Plotter->height() - 3));
    EXPECT_EQ(seen.pixelColor(below), platform::ToQColor(0x80000005));

    window.mnuZoomPrevious->trigger();
    EXPECT_EQ(s.sngZoom, 1);
    EXPECT_EQ(s.sngViewX, 0);
    window.mnuZoomPrevious->trigger();
    EXPECT_EQ(s.sngViewX, 1);
  });
}

TEST_F(DimensionScalerTest, AReferenceLineStaysAtEveryZoomAndGoesWithTheNextLoad) {
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    LoadThroughTheFilePanel(window, folder_ / "pictures" / "red_blue.gif");
    window.DrawRefLine(0, 12, 40, 12, 0x00FF00);
    window.mnuZoomExtents->trigger();
    EXPECT_EQ(SeenAt(window, 8, 12), QColor(0, 255, 0));
    EXPECT_EQ(SeenAt(window, 8, 10), QColor(255, 0, 0));
    window.mnuZoomOneToOne->trigger();
    EXPECT_EQ(SeenAt(window, 30, 12), QColor(0, 255, 0));

    LoadThroughTheFilePanel(window, folder_ / "pictures" / "red_blue.gif");
    EXPECT_EQ(SeenAt(window, 30, 12), QColor(0, 0, 255));
  });
}

TEST_F(DimensionScalerTest, ACancelledOrBrokenPictureIsReported) {
  std::ofstream(folder_ / "pictures" / "broken.gif") << "GIF89a and then nothing";
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    responder_->Then({"FileDialog", "", {}, "Cancel"}).Then({"MsgBox", "", {}, "OK"});
    window.cmdFileDrop->click();
    window.cmdLoadPic->click();
    ASSERT_EQ(responder_->Shown().size(), 2u);
    EXPECT_EQ(responder_->Shown()[1].texts.at("qt_msgbox_label"), "Error Accessing File!");
    EXPECT_EQ(window.txtFile->text(), "");

    responder_
        ->Then({"FileDialog",
                "",
                {{"FileName", (folder_ / "pictures" / "broken.gif").string()}},
                "Open"})
        .Then({"MsgBox", "", {}, "OK"});
    window.cmdLoadPic->click();
    ASSERT_EQ(responder_->Shown().size(), 4u);
    EXPECT_EQ(responder_->Shown()[3].texts.at("qt_msgbox_label"), "File could not be loaded!");
    EXPECT_EQ(responder_->Shown()[3].caption, "File Error");
    EXPECT_EQ(window.Picture().Width(), 0);
    // The box shows its background, never a stale picture.
    EXPECT_EQ(window.State().lngViewWidth, 0);
  });
  EXPECT_TRUE(responder_->Problems().empty());
}

TEST_F(DimensionScalerTest, AModeImageWithoutItsPictureFileKeepsThePictureItShows) {
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    const QImage before = window.imgGSMode->grab().toImage();
    Click(window.imgGSMode);
    EXPECT_EQ(window.State().bytGSMode, 1);
    EXPECT_TRUE(window.txtNotePad->isVisible()); // no editor on the screen
    EXPECT_EQ(window.imgGSMode->grab().toImage(), before);

    fs::create_directories(folder_ / "program" / "Graphics");
    fs::copy_file("testdata/green_tile.gif", folder_ / "program" / "Graphics" / "GSModeOff.gif");
    Click(window.imgGSMode);
    EXPECT_EQ(window.State().bytGSMode, 0);
    EXPECT_FALSE(window.txtNotePad->isVisible());
    EXPECT_EQ(window.imgGSMode->grab().toImage().pixelColor(12, 12), QColor(0, 255, 0));
  });
}

TEST_F(DimensionScalerTest, MeasuresTheWorkedExampleAndKeepsItBesideThePicture) {
  const fs::path picture = folder_ / "pictures" / "red_blue.gif";
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    LoadThroughTheFilePanel(window, picture);
    MeasureTheWorkedExample(window);
    EXPECT_EQ(window.lblPix->text(), "100");
    EXPECT_EQ(window.shpScaleStatus->FillColor(), scaler::kLightGreen);
    EXPECT_EQ(window.shpAxesStatus->FillColor(), scaler::kLightGreen);
    EXPECT_LT(window.fraScale->y(), 0); // both panels went up with their last point
    EXPECT_LT(window.fraAxes->y(), 0);
    EXPECT_EQ(window.State().lngDistPixels, 201);
    EXPECT_EQ(window.lblResults->text(), "A>B = (20.00,0.00) and [20.00@90.00]");
    EXPECT_EQ(window.lblResults2->text(),
              "Pts = (0.00,10.00)and [10.00@0.00],(20.00,10.00) and [22.36@63.43]");
    EXPECT_TRUE(window.lblResults2->isVisible());
    EXPECT_EQ(ReadPlatformClipboardText(), "20.00\t0.00\t20.00\t90.00\t0.00\t10.00\t10.00\t"
                                           "0.00\t20.00\t10.00\t22.36\t63.43");
    EXPECT_TRUE(window.linXAxis->isVisible());
    // "Select Origin" is offered once the axes are set.
    RightPressAt(window, {50, 50});
    EXPECT_TRUE(window.mnuRtClick->isVisible());
    EXPECT_TRUE(window.mnuSelectOrigin->isVisible());
    window.mnuRtClick->hide();
  });
  // Written when the axes were set: read back at the next load of the picture.
  ASSERT_TRUE(fs::exists(folder_ / "pictures" / "red_blue.dpr"));
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    EXPECT_EQ(window.shpScaleStatus->FillColor(), scaler::kLightRed);
    LoadThroughTheFilePanel(window, picture, {{"MsgBox", "", {}, "Yes"}});
    ASSERT_FALSE(responder_->Shown().empty());
    EXPECT_EQ(responder_->Shown().back().caption, "Parameter File Found");
    EXPECT_EQ(responder_->Shown().back().texts.at("qt_msgbox_label"),
              " A DS parameter file was found for this image. Use it?");
    EXPECT_EQ(window.txtFeet->text(), "10.0");
    EXPECT_EQ(window.lblPix->text(), "100");
    EXPECT_EQ(window.shpScaleStatus->FillColor(), scaler::kLightGreen);
    EXPECT_EQ(window.shpAxesStatus->FillColor(), scaler::kLightGreen);
    EXPECT_TRUE(window.linXAxis->isVisible());
    // Ready to measure at once: B again from A.
    PickAt(window, {100, 200});
    PickAt(window, {100, 100});
    EXPECT_EQ(window.lblResults->text(), "A>B = (0.00,10.00) and [10.00@0.00]");
  });
}

TEST_F(DimensionScalerTest, WithoutAxesADistanceIsReportedAndTheClipboardKept) {
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    WritePlatformClipboardText("kept");
    window.txtFeet->setText("10");
    window.cmdScale->click();
    PickAt(window, {10, 50});
    PickAt(window, {109, 50});
    PickAt(window, {100, 200});
    PickAt(window, {300, 200});
    EXPECT_EQ(window.lblResults->text(), "Distance = 20.100'");
    EXPECT_FALSE(window.lblResults2->isVisible());
    EXPECT_EQ(ReadPlatformClipboardText(), "kept");
    // A length that is no number takes the points and reports nothing.
    window.txtFeet->setText("ten");
    PickAt(window, {100, 200});
    PickAt(window, {100, 100});
    EXPECT_EQ(window.State().lngDistPixels, 99); // +1 on both offsets: upwards counts one less
    EXPECT_EQ(window.lblResults->text(), "Distance = 20.100'");
  });
}

TEST_F(DimensionScalerTest, ATruncatedParameterFileChangesNothing) {
  const fs::path picture = folder_ / "pictures" / "red_blue.gif";
  std::ofstream(folder_ / "pictures" / "red_blue.dpr") << "0,4,3,0,0,2\r\n9000,12000,0\r\n";
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    LoadThroughTheFilePanel(window, picture, {{"MsgBox", "", {}, "Yes"}, {"MsgBox", "", {}, "OK"}});
    ASSERT_GE(responder_->Shown().size(), 3u);
    EXPECT_EQ(responder_->Shown().back().texts.at("qt_msgbox_label"),
              "Error reading parameter file!");
    EXPECT_EQ(responder_->Shown().back().caption, "File Error");
    EXPECT_EQ(window.State().bytScaleStep, 0);
    EXPECT_EQ(window.State().bytAxesStep, 0);
    EXPECT_EQ(window.txtFeet->text(), "1");
    EXPECT_EQ(window.shpScaleStatus->FillColor(), scaler::kLightRed);
  });
}

TEST_F(DimensionScalerTest, ThreeCirclePointsPickTheCentreAndPointsOnALineTakeNothing) {
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    window.txtFeet->setText("10");
    window.cmdScale->click();
    PickAt(window, {10, 50});
    PickAt(window, {109, 50});
    ASSERT_EQ(window.State().bytScaleStep, 4);

    window.mnuUseCircleCenter3P->trigger();
    PickAt(window, {100, 100});
    PickAt(window, {120, 120});
    EXPECT_EQ(window.State().bytCircleStep, 3);
    EXPECT_FALSE(window.shpDistance[1]->isVisible()); // circle points are no picks
    PickAt(window, {140, 100});
    EXPECT_EQ(window.State().bytCircleStep, 0);
    EXPECT_TRUE(window.shpCircleFinder[4]->isVisible());
    // The centre (120, 100) is the first measuring point.
    EXPECT_FLOAT_EQ(window.State().sngDistX1, 120);
    EXPECT_FLOAT_EQ(window.State().sngDistY1, 100);
    EXPECT_TRUE(window.shpDistance[1]->isVisible());

    window.State().sngDistX1 = 0;
    window.mnuUseCircleCenter3P->trigger();
    PickAt(window, {10, 10});
    PickAt(window, {20, 20});
    PickAt(window, {30, 30});
    EXPECT_EQ(window.State().bytCircleStep, 0);
    for (std::size_t i = 1; i <= 4; ++i)
      EXPECT_FALSE(window.shpCircleFinder[i]->isVisible());
    EXPECT_EQ(window.State().sngDistX1, 0); // no point taken
  });
}

} // namespace
} // namespace tessaly
