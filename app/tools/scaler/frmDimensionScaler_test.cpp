#include "tools/scaler/frmDimensionScaler.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "common/platform_hooks.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/outline_box.h"
#include "platform/overlay_line.h"
#include "platform/picture_box.h"
#include "platform/windows_colour.h"
#include "services/interface_slot_test_support.h"
#include "services/message_codes.h"
#include "services/scatter_grid_links.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"
#include "tools/scaler/dimension_scaler_link.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Each test plays a fresh program run: nothing kept from another test's opening, only what
// this opening's load decided.
void FreshRun(frmDimensionScaler& scaler) {
  const std::uint8_t pullTarget = scaler.State().bytPullTarget;
  scaler.State() = {};
  scaler.State().bytPullTarget = pullTarget;
}

// The scatterer editor as the pull sees it: on the screen, with its grid of a header row
// and 100 scatterer rows.
class FakeEditor : public ScatterGridLinks {
public:
  FakeEditor() {
    grid.SetRows(101);
    grid.SetCols(15);
  }
  bool ScatEditorVisible() override { return true; }
  platform::FlexGrid* EditorGrid() override { return &grid; }
  platform::FlexGrid* MainGrid() override { return nullptr; }

  std::vector<std::string> Row(int row, int lastColumn) const {
    std::vector<std::string> texts;
    for (int col = 1; col <= lastColumn; ++col)
      texts.push_back(grid.TextMatrix(row, col));
    return texts;
  }

  platform::FlexGrid grid;
};

// A mouse event on the picture box with the buttons held and the modifier keys.
void MouseOnPlotter(frmDimensionScaler& window, QEvent::Type type, QPointF at,
                    Qt::MouseButton button, Qt::MouseButtons held,
                    Qt::KeyboardModifiers keys = Qt::NoModifier) {
  QMouseEvent event(type, at, window.Plotter->mapToGlobal(at), button, held, keys);
  QApplication::sendEvent(window.Plotter, &event);
  QApplication::processEvents();
}

// A drag on the picture box from `from` to `to` with one button and the modifier keys.
void DragOnPlotter(frmDimensionScaler& window, QPointF from, QPointF to, Qt::MouseButton button,
                   Qt::KeyboardModifiers keys) {
  MouseOnPlotter(window, QEvent::MouseButtonPress, from, button, button, keys);
  MouseOnPlotter(window, QEvent::MouseMove, to, Qt::NoButton, button, keys);
  MouseOnPlotter(window, QEvent::MouseButtonRelease, to, button, Qt::NoButton, keys);
}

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
    testing::ModalWindowUser<frmDimensionScaler> user(steps, FreshRun);
    QAction* entry = testing::MainMenuEntry(*main_, {"Tools", "Dimension Scaler"});
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    EXPECT_EQ(user.shown, 1);
  }

  // The editor's "Pull from image" for an editor with `title`, with `steps` played in the
  // window.
  void PullFromTheEditor(const std::string& title, std::function<void(frmDimensionScaler&)> steps) {
    testing::ModalWindowUser<frmDimensionScaler> user(steps, FreshRun);
    mailbox().lblTemp.SetCaption(cmdPullScatFromImage);
    TheDimensionScaler().ShowDimensionScaler(title);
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

  // Pixels of `area` (window coordinates) that the grabbed window paints in another colour
  // than the picture box's background.
  static int PixelsOtherThanTheBackground(frmDimensionScaler& window, const QRect& area) {
    QApplication::processEvents();
    const QImage seen = window.grab().toImage();
    const QColor background = platform::ToQColor(0x80000005);
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        count += seen.pixelColor(x, y) != background ? 1 : 0;
    return count;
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
    PickAt(window, {110, 50});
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
    // A cancelled dialog is no error: nothing is said and nothing changes.
    responder_->Then({"FileDialog", "", {}, "Cancel"});
    window.cmdFileDrop->click();
    window.cmdLoadPic->click();
    ASSERT_EQ(responder_->Shown().size(), 1u);
    EXPECT_EQ(window.txtFile->text(), "");
    EXPECT_EQ(window.fraFile->y(), 0) << "the panel stays down for another try";

    responder_
        ->Then({"FileDialog",
                "",
                {{"FileName", (folder_ / "pictures" / "broken.gif").string()}},
                "Open"})
        .Then({"MsgBox", "", {}, "OK"});
    window.cmdLoadPic->click();
    ASSERT_EQ(responder_->Shown().size(), 3u);
    EXPECT_EQ(responder_->Shown()[2].texts.at("qt_msgbox_label"), "File could not be loaded!");
    EXPECT_EQ(responder_->Shown()[2].caption, "File Error");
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
    EXPECT_EQ(window.State().sngDistPixels, 200);
    EXPECT_EQ(window.lblResults->text(), "A>B = (20.00,0.00) and [20.00@90.00]");
    EXPECT_EQ(window.lblResults2->text(),
              "Pts = (0.00,10.00) and [10.00@0.00],(20.00,10.00) and [22.36@63.43]");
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

// After Set the line below the picture says which point to click, step by step, and shows
// the key hint again once the scale is set; the same for the axes. The modal window has no
// minimise button, and minimised all the same it comes straight back, so the program's other
// windows never wait on a window out of sight.
TEST_F(DimensionScalerTest, SetSaysWhatToClickAndTheModalWindowCannotBeLostMinimised) {
  const fs::path picture = folder_ / "pictures" / "red_blue.gif";
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    LoadThroughTheFilePanel(window, picture);
    const QString keys = "[Ctrl] - Pan/Zoom , [SHFT] - Ortho, Zoom Box";
    EXPECT_EQ(window.lblHelp->text(), keys);
    auto seen = [&](const char* text) {
      SCOPED_TRACE(text);
      QApplication::processEvents();
      EXPECT_EQ(window.lblHelp->text(), text);
      EXPECT_TRUE(window.lblHelp->isVisible());
      EXPECT_GE(window.lblHelp->width(),
                window.lblHelp->fontMetrics().horizontalAdvance(window.lblHelp->text()));
      EXPECT_TRUE(window.rect().contains(window.lblHelp->geometry()));
    };
    window.txtFeet->setText("10");
    struct Step {
      QPushButton* set;
      const char* first;
      QPointF at1;
      const char* second;
      QPointF at2;
    };
    const Step steps[] = {
        {window.cmdScale,
         "Scale: click one end of the known length on the picture",
         {10, 50},
         "Scale: click the other end of the known length",
         {110, 50}},
        {window.cmdAxesSet,
         "Axes: click the origin on the picture",
         {100, 300},
         "Axes: click a point on the axis chosen in the Axes panel",
         {200, 300}},
    };
    for (const Step& step : steps) {
      step.set->click();
      seen(step.first);
      PickAt(window, step.at1);
      seen(step.second);
      PickAt(window, step.at2);
      EXPECT_EQ(window.lblHelp->text(), keys);
    }
    EXPECT_EQ(window.State().bytScaleStep, 4);
    EXPECT_EQ(window.State().bytAxesStep, 3);

    EXPECT_TRUE(window.isModal());
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    window.showMinimized();
    for (int round = 0; round < 3; ++round)
      QApplication::processEvents();
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
  });
  EXPECT_TRUE(responder_->Problems().empty());
}

TEST_F(DimensionScalerTest, WithoutAxesADistanceIsReportedAndTheClipboardKept) {
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    WritePlatformClipboardText("kept");
    window.txtFeet->setText("10");
    window.cmdScale->click();
    PickAt(window, {10, 50});
    PickAt(window, {110, 50});
    PickAt(window, {100, 200});
    PickAt(window, {300, 200});
    EXPECT_EQ(window.lblResults->text(), "Distance = 20.000'");
    EXPECT_FALSE(window.lblResults2->isVisible());
    EXPECT_EQ(ReadPlatformClipboardText(), "kept");
    // A length that is no number takes the points and reports nothing.
    window.txtFeet->setText("ten");
    PickAt(window, {100, 200});
    PickAt(window, {100, 100});
    EXPECT_EQ(window.State().sngDistPixels, 100); // upwards as long as across
    EXPECT_EQ(window.lblResults->text(), "Distance = 20.000'");
  });
}

// A known length that would measure nothing (letters, nothing, a negative or zero length) is
// refused with a message naming the Scale box, at Set and at the scale line's second end;
// nothing is applied: no step, no light, no scale, no parameter file.
TEST_F(DimensionScalerTest, ALengthThatMeasuresNothingIsRefusedAtSetAndAtTheSecondEnd) {
  const fs::path picture = folder_ / "pictures" / "red_blue.gif";
  struct Case {
    const char* name;
    QString typed;
    const char* says;
  };
  const Case cases[] = {
      {"letters", "abc", "The Scale box holds \"abc\", which is not a number."},
      {"empty", "", "The Scale box is empty."},
      {"negative", "-10", "The Scale box holds -10, which is no length."},
      {"zero", "0", "The Scale box holds 0, which is no length."},
  };
  const std::string takes = "It takes the known length in feet as a number greater than 0";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenFromTheMenu([&](frmDimensionScaler& window) {
      LoadThroughTheFilePanel(window, picture);
      const std::size_t before = responder_->Shown().size();
      auto typeLength = [&](const QString& text) {
        window.txtFeet->setFocus();
        window.txtFeet->selectAll();
        if (text.isEmpty())
          testing::PressKey(window.txtFeet, Qt::Key_Delete);
        else
          testing::TypeText(window.txtFeet, text);
      };
      window.cmdScaleDrop->click();
      typeLength(c.typed);
      ASSERT_EQ(window.txtFeet->text(), c.typed);
      responder_->Then({"MsgBox", "", {}, "OK"});
      window.cmdScale->click();
      ASSERT_EQ(responder_->Shown().size(), before + 1);
      std::string said = responder_->Shown().back().texts.at("qt_msgbox_label");
      EXPECT_TRUE(said.starts_with(c.says)) << said;
      EXPECT_NE(said.find(takes), std::string::npos) << said;
      EXPECT_NE(said.find("then press Set."), std::string::npos) << said;
      EXPECT_EQ(window.State().bytScaleStep, 0);
      EXPECT_EQ(window.shpScaleStatus->FillColor(), scaler::kLightRed);
      EXPECT_EQ(window.focusWidget(), window.txtFeet);

      // Set with a length, then the length spoilt before the second end.
      typeLength("10");
      window.cmdScale->click();
      PickAt(window, {10, 50});
      typeLength(c.typed);
      responder_->Then({"MsgBox", "", {}, "OK"});
      PickAt(window, {110, 50});
      ASSERT_EQ(responder_->Shown().size(), before + 2);
      said = responder_->Shown().back().texts.at("qt_msgbox_label");
      EXPECT_TRUE(said.starts_with(c.says)) << said;
      EXPECT_NE(said.find("click the second end of the scale line again."), std::string::npos)
          << said;
      EXPECT_EQ(window.State().bytScaleStep, 2) << "the second end still awaited";
      EXPECT_EQ(window.State().sngScalePixels, 0);
      EXPECT_EQ(window.lblPix->text(), "1");
      EXPECT_EQ(window.shpScaleStatus->FillColor(), scaler::kLightYellow);
      EXPECT_FALSE(fs::exists(folder_ / "pictures" / "red_blue.dpr"));
      // Mended, the same click sets the scale.
      typeLength("10");
      PickAt(window, {110, 50});
      EXPECT_EQ(window.State().bytScaleStep, 4);
      EXPECT_EQ(window.lblPix->text(), "100");
      EXPECT_EQ(window.shpScaleStatus->FillColor(), scaler::kLightGreen);
    });
    fs::remove(folder_ / "pictures" / "red_blue.dpr");
  }
  EXPECT_TRUE(responder_->Problems().empty());
}

// The status line with the cursor read-out stays in the window after a parameter file
// written on another screen (a taller caption) is taken, and after maximise and restore.
TEST_F(DimensionScalerTest, TheStatusLineStaysInTheWindowAfterAParameterFileAndARestore) {
  const fs::path picture = folder_ / "pictures" / "red_blue.gif";
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    LoadThroughTheFilePanel(window, picture);
    MeasureTheWorkedExample(window);
  });
  const fs::path dpr = folder_ / "pictures" / "red_blue.dpr";
  std::vector<std::string> lines;
  {
    std::ifstream in(dpr, std::ios::binary);
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
  }
  ASSERT_GE(lines.size(), 25u);
  lines[1] = "9000,12000,60\r"; // the caption height of another screen
  {
    std::ofstream out(dpr, std::ios::binary);
    for (const std::string& line : lines)
      out << line << "\n";
  }
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    const QSize normal = window.size();
    const QRect plotter = window.Plotter->geometry();
    LoadThroughTheFilePanel(window, picture, {{"MsgBox", "", {}, "Yes"}});
    EXPECT_LT(window.fraFile->y(), 0) << "the File panel goes up after the load";
    EXPECT_EQ(window.Plotter->geometry(), plotter) << "laid out for this window's own frame";
    auto statusSeen = [&](const char* when) {
      SCOPED_TRACE(when);
      QApplication::processEvents();
      MouseOnPlotter(window, QEvent::MouseMove, {200, 300}, Qt::NoButton, Qt::NoButton);
      EXPECT_EQ(window.lblStatus->text(), "(10.00,0.00)");
      EXPECT_TRUE(window.lblStatus->isVisible());
      EXPECT_TRUE(window.rect().contains(window.lblStatus->geometry()))
          << window.lblStatus->y() << "+" << window.lblStatus->height() << " in "
          << window.height();
      EXPECT_TRUE(window.rect().contains(window.lblHelp->geometry()));
    };
    statusSeen("after the parameter file");
    window.showMaximized();
    statusSeen("maximised");
    window.showNormal();
    window.resize(normal);
    statusSeen("restored");
  });
  EXPECT_TRUE(responder_->Problems().empty());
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
    PickAt(window, {110, 50});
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

    // Along a row of screen pixels the points stay on one line whatever the picture's scale
    // (the window is fitted to the screen, and the scale with it).
    window.State().sngDistX1 = 0;
    window.mnuUseCircleCenter3P->trigger();
    PickAt(window, {10, 30});
    PickAt(window, {20, 30});
    PickAt(window, {30, 30});
    EXPECT_EQ(window.State().bytCircleStep, 0);
    for (std::size_t i = 1; i <= 4; ++i)
      EXPECT_FALSE(window.shpCircleFinder[i]->isVisible());
    EXPECT_EQ(window.State().sngDistX1, 0); // no point taken
  });
}

TEST_F(DimensionScalerTest, APulledMeasurementBecomesAnEditorRowAndTakesItsHeights) {
  shared().udtRunSettings.bytDistUnits = 1;
  FakeEditor editor;
  editor.grid.SetTextMatrix(1, 1, "add");
  editor.grid.SetTextMatrix(2, 4, "5");
  editor.grid.SetCurrentCell(7, 1); // a row no measurement has to do with
  testing::SlotInstall<ScatterGridLinks> grids(TheScatterGrids, editor);
  PullFromTheEditor("Create Plate Scatterers", [&](frmDimensionScaler& window) {
    EXPECT_EQ(window.State().bytPullTarget, 1);
    LoadThroughTheFilePanel(window, folder_ / "pictures" / "red_blue.gif");
    MeasureTheWorkedExample(window);
    EXPECT_EQ(editor.Row(3, 9), (std::vector<std::string>{"add", "m", "steel", "0.000", "10.000",
                                                          "20.000", "10.000", "", ""}));
    EXPECT_EQ(editor.Row(4, 1), std::vector<std::string>{""});

    // GS mode: the box opens at B with the measurement, the heights go into its row.
    Click(window.imgGSMode);
    EXPECT_FALSE(window.txtNotePad->isVisible()); // the editor is on the screen
    PickAt(window, {100, 200});
    PickAt(window, {300, 100});
    ASSERT_TRUE(window.txtGSEntry->isVisible());
    EXPECT_EQ(window.txtGSEntry->text(), "20.00,10.00,");
    EXPECT_EQ(editor.Row(4, 4), (std::vector<std::string>{"add", "m", "steel", "0.000"}));
    // The box as the user sees it: its frame and text over the picture box, clear of the
    // marker at B.
    const QRect boxArea(window.txtGSEntry->mapTo(&window, QPoint(10, 0)),
                        QSize(window.txtGSEntry->width() - 10, window.txtGSEntry->height()));
    EXPECT_GT(PixelsOtherThanTheBackground(window, boxArea), 20);
    testing::TypeText(window.txtGSEntry, "2,25");
    testing::PressKey(window.txtGSEntry, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(window.txtGSEntry->isVisible());
    EXPECT_EQ(PixelsOtherThanTheBackground(window, boxArea), 0);
    EXPECT_EQ(editor.grid.TextMatrix(4, 8), "2");
    EXPECT_EQ(editor.grid.TextMatrix(4, 9), "25");
    EXPECT_EQ(editor.Row(7, 9), std::vector<std::string>(9));

    // Origin lock: the point is reported, no row is added.
    Click(window.imgOriginLock);
    window.txtGSEntry->hide();
    PickAt(window, {150, 150});
    EXPECT_EQ(editor.Row(5, 1), std::vector<std::string>{""});
  });
}

TEST_F(DimensionScalerTest, SelectOriginClosesAPulledRowAtZeroAndAFullGridIsLeftAlone) {
  FakeEditor editor;
  testing::SlotInstall<ScatterGridLinks> grids(TheScatterGrids, editor);
  PullFromTheEditor("Create VOR Wire Scatterers", [&](frmDimensionScaler& window) {
    ASSERT_EQ(window.State().bytPullTarget, 4);
    MeasureTheWorkedExample(window);
    PickAt(window, {300, 200});
    window.mnuSelectOrigin->trigger();
    EXPECT_EQ(editor.Row(2, 4), (std::vector<std::string>{"20.000", "10.000", "0.000", "0.000"}));

    for (int row = 1; row <= 100; ++row)
      editor.grid.SetTextMatrix(row, 1, "1");
    responder_->Then({"MsgBox", "", {}, "OK"});
    PickAt(window, {100, 200});
    PickAt(window, {300, 200});
    ASSERT_EQ(responder_->Shown().size(), 1u);
    EXPECT_EQ(responder_->Shown()[0].texts.at("qt_msgbox_label"),
              "The scatterer editor holds 100 scatterers: no row was added.");
    EXPECT_EQ(editor.grid.TextMatrix(100, 2), "");
  });
  // The cylinder layout pulls nothing.
  PullFromTheEditor("Create VOR Cylindrical Scatterer", [&](frmDimensionScaler& window) {
    EXPECT_EQ(window.State().bytPullTarget, 0);
  });
}

TEST_F(DimensionScalerTest, TypedCoordinatesPickLikeAClickAndOtherTextPicksNothing) {
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    MeasureTheWorkedExample(window); // origin (100, 300), 10 per 100 pixels
    const float right = static_cast<float>(window.Plotter->ScaleWidth()) - 20;
    RightPressAt(window, {right, 120});
    EXPECT_TRUE(window.mnuEnterCoord->isEnabled());
    window.mnuRtClick->hide();
    window.mnuEnterCoord->trigger();
    ASSERT_TRUE(window.txtGSEntry->isVisible());
    EXPECT_EQ(window.txtGSEntry->x(), static_cast<int>(right) - window.txtGSEntry->width());
    testing::TypeText(window.txtGSEntry, "10,5");
    testing::PressKey(window.txtGSEntry, Qt::Key_Return);
    EXPECT_FALSE(window.txtGSEntry->isVisible());
    EXPECT_NEAR(window.State().sngDistX1, 200, 0.01);
    EXPECT_NEAR(window.State().sngDistY1, 250, 0.01);
    EXPECT_TRUE(window.shpDistance[1]->isVisible());

    for (const char* typed : {"10", "10,5,2"}) {
      SCOPED_TRACE(typed);
      window.mnuEnterCoord->trigger();
      testing::TypeText(window.txtGSEntry, typed);
      testing::PressKey(window.txtGSEntry, Qt::Key_Return);
      EXPECT_FALSE(window.txtGSEntry->isVisible());
      EXPECT_EQ(window.State().bytCoordEntry, 0);
      EXPECT_NEAR(window.State().sngDistX1, 200, 0.01); // still the first point, no end
      EXPECT_NE(window.State().bytPickFlags & scaler::kPickMeasureOpen, 0);
    }
    // Esc closes the box but keeps the flag: the next Enter is still a typed point.
    window.mnuEnterCoord->trigger();
    testing::PressKey(window.txtGSEntry, Qt::Key_Escape);
    EXPECT_FALSE(window.txtGSEntry->isVisible());
    EXPECT_EQ(window.State().bytCoordEntry, 1);
  });
}

TEST_F(DimensionScalerTest, GsModeWithoutTheEditorWritesNoteLines) {
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    MeasureTheWorkedExample(window);
    Click(window.imgGSMode);
    ASSERT_TRUE(window.txtNotePad->isVisible());
    for (float y : {200.0f, 150.0f, 100.0f}) {
      PickAt(window, {100, 200});
      PickAt(window, {300, y});
      ASSERT_TRUE(window.txtGSEntry->isVisible());
      testing::TypeText(window.txtGSEntry, "4");
      testing::PressKey(window.txtGSEntry, Qt::Key_Return);
    }
    EXPECT_EQ(window.txtNotePad->toPlainText().toStdString(),
              "20.00,0.00,4\n20.00,5.00,4\n20.00,10.00,4\n");
  });
}

TEST_F(DimensionScalerTest, DragsZoomPanAndBoxAsTheUserMovesTheMouse) {
  const fs::path picture = folder_ / "pictures" / "red_blue.gif";
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    LoadThroughTheFilePanel(window, picture);
    scaler::DimensionScalerState& s = window.State();
    EXPECT_EQ(window.lblStatus->text(), "(,)");
    MouseOnPlotter(window, QEvent::MouseMove, {30, 40}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(window.lblStatus->text(), "(,)"); // no scale yet

    // Ctrl + right: 300 pixels up zooms out to 1.3, kept for the next drag.
    DragOnPlotter(window, {200, 400}, {200, 100}, Qt::RightButton, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(s.sngZoom, 1.3f);
    EXPECT_FLOAT_EQ(s.sngPrevZoom, 1.3f);
    // 1000 pixels down pins the zoom.
    DragOnPlotter(window, {200, 0}, {200, 1400}, Qt::RightButton, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(s.sngZoom, 0.0001f);
    window.mnuZoomOneToOne->trigger();

    // Shift + right: the box shaped to the picture box; a click without a drag only hides it.
    const float aspect = s.sngAspect;
    const float viewX = s.sngViewX, viewY = s.sngViewY;
    MouseOnPlotter(window, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton,
                   Qt::ShiftModifier);
    MouseOnPlotter(window, QEvent::MouseMove, {210, 60}, Qt::NoButton, Qt::RightButton,
                   Qt::ShiftModifier);
    EXPECT_TRUE(window.shpBox->isVisible());
    EXPECT_EQ(window.shpBox->width(), 200);
    EXPECT_EQ(window.shpBox->height(), static_cast<int>(std::nearbyint(200 / aspect)));
    MouseOnPlotter(window, QEvent::MouseButtonRelease, {210, 60}, Qt::RightButton, Qt::NoButton,
                   Qt::ShiftModifier);
    EXPECT_FALSE(window.shpBox->isVisible());
    EXPECT_FLOAT_EQ(s.sngZoom, 200 / static_cast<float>(window.Plotter->ScaleWidth()));
    EXPECT_EQ(s.sngViewX, viewX + 10);
    const float zoomed = s.sngZoom;
    DragOnPlotter(window, {50, 50}, {50, 50}, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_FALSE(window.shpBox->isVisible());
    EXPECT_EQ(s.sngZoom, zoomed);

    // Ctrl + left: the picture follows the mouse.
    window.mnuZoomOneToOne->trigger();
    DragOnPlotter(window, {100, 100}, {90, 120}, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(s.sngViewX, viewX + 10);
    EXPECT_EQ(s.sngViewY, viewY - 20);
  });
  // Pan and zoom releases keep the view beside the picture.
  EXPECT_TRUE(fs::exists(folder_ / "pictures" / "red_blue.dpr"));
}

TEST_F(DimensionScalerTest, KeysEndpointsAndReferenceLines) {
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    LoadThroughTheFilePanel(window, folder_ / "pictures" / "red_blue.gif");
    MeasureTheWorkedExample(window);
    scaler::DimensionScalerState& s = window.State();
    MouseOnPlotter(window, QEvent::MouseMove, {200, 250}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(window.lblStatus->text(), "(10.00,5.00)");

    // The window sees the keys before the control with the focus.
    QWidget* focused = window.focusWidget() != nullptr ? window.focusWidget() : &window;
    QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    QApplication::sendEvent(focused, &ctrl);
    EXPECT_EQ(window.lblHelp->text(), "[Lt-Click] = Pan, [Rt-Click] = Zoom");
    QKeyEvent released(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    QApplication::sendEvent(focused, &released);
    EXPECT_EQ(window.lblHelp->text(), "[Ctrl] - Pan/Zoom , [SHFT] - Ortho, Zoom Box");

    // Esc after a first point hides it; the next move shows the band again.
    PickAt(window, {100, 200});
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(focused, &esc);
    EXPECT_FALSE(window.shpDistance[1]->isVisible());
    EXPECT_FALSE(window.linDistance->isVisible());
    MouseOnPlotter(window, QEvent::MouseMove, {250, 200}, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(window.shpDistance[2]->isVisible());
    EXPECT_TRUE(window.linDistance->isVisible());
    PickAt(window, {300, 200});

    // Select Endpoint near B picks B exactly, at another zoom.
    DragOnPlotter(window, {200, 400}, {200, 250}, Qt::RightButton, Qt::ControlModifier);
    float bx = 0, by = 0;
    window.ImageToScreen(300, 200, bx, by);
    RightPressAt(window, {bx + 3, by + 2});
    window.mnuRtClick->hide();
    MouseOnPlotter(window, QEvent::MouseMove, {bx + 3, by + 2}, Qt::NoButton, Qt::NoButton);
    window.mnuSelectEndpoint->trigger();
    EXPECT_EQ(s.sngDistX1, 300);
    EXPECT_EQ(s.sngDistY1, 200);

    // F11 saves the picture under the name the save dialog gives; Cancel saves nothing.
    const fs::path saved = folder_ / "pictures" / "saved.jpg";
    responder_->Then({"FileDialog", "", {{"FileName", saved.string()}}, "Save"});
    QKeyEvent f11(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
    QApplication::sendEvent(focused, &f11);
    std::ifstream written(saved, std::ios::binary);
    char magic[2] = {};
    written.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "BM"); // a bitmap, whatever the extension
    responder_->Then({"FileDialog", "", {}, "Cancel"});
    QApplication::sendEvent(focused, &f11);
    EXPECT_TRUE(responder_->Problems().empty());

    // Reference lines: the hundred and first is drawn but not kept.
    s.dblRefCount = 100;
    for (auto* values : {&s.sngRefX1, &s.sngRefY1, &s.sngRefX2, &s.sngRefY2})
      values->resize(101);
    window.mnuReferenceLine->trigger();
    EXPECT_EQ(s.dblRefCount, 100);
    EXPECT_FALSE(window.linDistance->isVisible());
  });
}

// A reference set from two clicks measures its own length again, clicked either way round,
// along the pixel rows, across them, or short.
TEST_F(DimensionScalerTest, AReferenceLineReMeasuresAsItselfInBothDirections) {
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    LoadThroughTheFilePanel(window, folder_ / "pictures" / "red_blue.gif");
    struct Case {
      QPointF a, b;
      const char* pixels;
    };
    const Case cases[] = {
        {{20, 100}, {520, 100}, "500"}, {{520, 100}, {20, 100}, "500"},
        {{30, 40}, {50, 40}, "20"},     {{50, 40}, {30, 40}, "20"},
        {{10, 10}, {13, 14}, "5"},      {{40, 60}, {41, 61}, "1.41"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.pixels);
      window.cmdScaleDrop->click();
      window.txtFeet->setText("2000");
      window.cmdScale->click();
      PickAt(window, c.a);
      PickAt(window, c.b);
      EXPECT_EQ(window.lblPix->text(), c.pixels);
      for (auto [from, to] : {std::pair{c.a, c.b}, std::pair{c.b, c.a}}) {
        PickAt(window, from);
        PickAt(window, to);
        EXPECT_EQ(window.lblResults->text(), "Distance = 2000.000'");
      }
    }
    // With axes the length of the vector A>B is the reference's too.
    window.cmdAxes->click();
    window.optAxesOption[0]->click();
    window.cmdAxesSet->click();
    PickAt(window, {100, 300});
    PickAt(window, {200, 300});
    for (auto [from, to] : {std::pair{QPointF(40, 60), QPointF(41, 61)},
                            std::pair{QPointF(41, 61), QPointF(40, 60)}}) {
      PickAt(window, from);
      PickAt(window, to);
      EXPECT_NE(window.lblResults->text().indexOf("[2000.00@"), -1)
          << window.lblResults->text().toStdString();
    }
  });
}

TEST_F(DimensionScalerTest, TheFileBoxLoadsATypedPathAndTheDialogOffersPng) {
  const fs::path png = folder_ / "pictures" / "site.png";
  QImage site(30, 12, QImage::Format_RGB32);
  site.fill(Qt::blue);
  ASSERT_TRUE(site.save(QString::fromStdString(png.string())));
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    window.cmdFileDrop->click();
    window.txtFile->setFocus();
    window.txtFile->selectAll();
    testing::TypeText(window.txtFile, QString::fromStdString(png.string()));
    testing::PressKey(window.txtFile, Qt::Key_Return);
    EXPECT_TRUE(responder_->Shown().empty()) << "a typed picture needs no dialog";
    EXPECT_EQ(window.Picture().Width(), 30);
    EXPECT_EQ(window.State().strPicturePath, png.string());
    EXPECT_EQ(SeenAt(window, 5, 5), QColor(Qt::blue));
    EXPECT_LT(window.fraFile->y(), 0) << "a load by Enter closes the File panel";

    responder_->Then({"FileDialog", "", {}, "Cancel"});
    window.cmdFileDrop->click();
    window.cmdLoadPic->click();
    ASSERT_FALSE(responder_->Shown().empty());
    const std::string filter = responder_->Shown().front().texts.at("Filter");
    EXPECT_NE(filter.find("*.png"), std::string::npos) << filter;
    EXPECT_EQ(responder_->Shown().front().texts.at("FileName"), png.string());
  });
}

// The window opens inside the screen; the result labels leave the mode images clear; right
// after the axes are set both lines cross at the origin, whichever axis the second point
// marked.
TEST_F(DimensionScalerTest, OpensOnTheScreenKeepsTheModeImagesClearAndDrawsTheAxesAtTheOrigin) {
  OpenFromTheMenu([&](frmDimensionScaler& window) {
    QScreen* screen = window.screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->availableGeometry().contains(window.frameGeometry()))
        << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
        << window.frameGeometry().width() << "x" << window.frameGeometry().height() << " in "
        << screen->availableGeometry().width() << "x" << screen->availableGeometry().height();
    EXPECT_TRUE(window.testAttribute(Qt::WA_Moved)) << "the window system is given the place";

    MeasureTheWorkedExample(window);
    for (QLabel* label : {window.lblResults, window.lblResults2})
      for (QWidget* image :
           {static_cast<QWidget*>(window.imgCursorMode), static_cast<QWidget*>(window.imgGSMode),
            static_cast<QWidget*>(window.imgOriginLock)})
        EXPECT_FALSE(label->geometry().intersects(image->geometry()))
            << label->objectName().toStdString() << " over " << image->objectName().toStdString();

    struct Case {
      int option;
      QPointF second; // straight above or to the right of the origin (100, 300)
    };
    for (const Case& c : {Case{2, {100, 200}}, Case{0, {100, 200}}, Case{2, {250, 300}}}) {
      SCOPED_TRACE(c.option);
      window.cmdAxes->click();
      window.optAxesOption[static_cast<std::size_t>(c.option)]->click();
      window.cmdAxesSet->click();
      PickAt(window, {100, 300});
      PickAt(window, c.second);
      QApplication::processEvents();
      for (platform::OverlayLine* line : {window.linXAxis, window.linYAxis}) {
        const QPointF from = line->From(), to = line->To();
        // The line through (100, 300): its ends and the origin on one straight line.
        const double cross =
            (to.x() - from.x()) * (300 - from.y()) - (to.y() - from.y()) * (100 - from.x());
        EXPECT_NEAR(cross, 0, 1e-3 * std::hypot(to.x() - from.x(), to.y() - from.y()))
            << line->objectName().toStdString() << " from " << from.x() << "," << from.y() << " to "
            << to.x() << "," << to.y();
      }
    }
  });
}

} // namespace
} // namespace tessaly
