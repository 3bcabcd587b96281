// frmDimensionScaler's measuring: the picks on the picture, their reports in the labels and
// on the clipboard, and the picture's parameter file.
#include "tools/scaler/frmDimensionScaler.h"

#include <cmath>
#include <filesystem>

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>

#include "common/geometry.h"
#include "common/number_text.h"
#include "common/platform_hooks.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "platform/message_box.h"
#include "platform/outline_box.h"
#include "platform/overlay_line.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "tools/scaler/circle_3p.h"
#include "tools/scaler/dpr_file.h"
#include "tools/scaler/measure_pick.h"
#include "tools/scaler/measure_report.h"

namespace tessaly {

// The buttons stand in the array in option order, so the index of the checked one is the answer.
int frmDimensionScaler::AxesOption() const {
  for (int i = 0; i < 4; ++i)
    if (optAxesOption[i]->isChecked())
      return i;
  return -1;
}

// The light's colour is the only record read here, not bytAxesStep. LoadDprFile sets that colour
// from the file, and from then on the reports use the axes.
bool frmDimensionScaler::AxesSet() const {
  return shpAxesStatus->FillColor() == scaler::kLightGreen;
}

// Centres the marker on the point by its present size, so resize it first. With width 8 and x 50
// the left edge is 46; growing it to 12 afterwards would move the centre to 52.
void frmDimensionScaler::ShowMarker(platform::OutlineBox* marker, float x, float y) {
  marker->move(static_cast<int>(std::lround(x - marker->width() / 2.0)),
               static_cast<int>(std::lround(y - marker->height() / 2.0)));
  marker->show();
}

// Tries the cases in order: drag starts, Shift snap, circle points, right-click menu, and last the
// scale, axes or measuring step. The pick position and exactPoint are references that snapping and
// the circle rewrite, so later cases work with the corrected point and the caller sees the change.
void frmDimensionScaler::MeasurePick(int button, int shift, float& sngPickX, float& sngPickY,
                                     std::uint8_t& exactPoint, float exactX, float exactY) {
  scaler::DimensionScalerState& s = State();
  s.sngLastPickX = sngPickX;
  s.sngLastPickY = sngPickY;
  const scaler::PlotterSize box = Box();
  // Keeps the view as it was at the press, before the drag's moves change it.
  auto storeView = [&] {
    s.sngPrevViewX = s.sngViewX;
    s.sngPrevViewY = s.sngViewY;
    s.sngPrevZoom = s.sngZoom;
  };
  // Drag starts: the drags themselves belong to the mouse handling.
  if (shift == 2 && button == 1) {
    s.sngDownX = sngPickX;
    s.sngDownY = sngPickY;
    // The view at the press is kept beside the press point because PanView gets only the state,
    // the box size and the mouse position on each move.
    s.sngPanViewX = s.sngViewX;
    s.sngPanViewY = s.sngViewY;
    storeView();
    return;
  }
  if (shift == 2) {
    s.bytPickFlags |= scaler::kPickDragStarted;
    s.sngDownX = sngPickX;
    s.sngDownY = sngPickY;
    // The picture point in the middle of the view: half the zoomed view size plus the view's
    // offset. With zoom 2, view width 400 and view X 100 it is 2 * 400 * 0.5 + 100 = 500.
    s.sngZoomCentreX =
        s.sngZoom * static_cast<float>(s.lngViewWidth) * ((box.ScaleWidth / 2) / box.ScaleWidth) +
        s.sngViewX;
    s.sngZoomCentreY = s.sngZoom * static_cast<float>(s.lngViewHeight) *
                           ((box.ScaleHeight / 2) / box.ScaleHeight) +
                       s.sngViewY;
    storeView();
    return;
  }
  if (shift == 1 && button == 2) {
    s.bytPickFlags |= scaler::kPickDragStarted;
    s.sngDownX = sngPickX;
    s.sngDownY = sngPickY;
    return;
  }
  // Shift with the right button has already returned, so this is a Shift pick. The snap is made in
  // box coordinates from the anchor of the last measuring start, and it also applies to circle
  // points.
  if (shift == 1)
    SnapToAxisAngle(s.sngAnchorX, s.sngAnchorY, sngPickX, sngPickY, s.sngAxisAngle, 0);

  // Three-point circle; its steps come before the button test, so a right press counts too.
  if (s.bytCircleStep >= 1 && s.bytCircleStep <= 3) {
    // The step number doubles as the index, so slot 0 of the arrays stays unused.
    const int point = s.bytCircleStep;
    // Kept in picture pixels: Ctrl drags return earlier, so the view may be panned or zoomed
    // between two circle points without spoiling them.
    ScreenToImage(sngPickX, sngPickY, s.sngCircleX[point], s.sngCircleY[point], 0);
    ShowMarker(shpCircleFinder[static_cast<std::size_t>(point)], sngPickX, sngPickY);
    if (point < 3) {
      Plotter->setCursor(Qt::CrossCursor);
      s.bytCircleStep = static_cast<std::uint8_t>(point + 1);
      return;
    }
    // Reset before the centre is worked out, so the circle ends here whether or not it succeeds.
    s.bytCircleStep = 0;
    const std::optional<scaler::Circle> circle =
        scaler::CircleThrough3Points(s.sngCircleX[1], s.sngCircleY[1], s.sngCircleX[2],
                                     s.sngCircleY[2], s.sngCircleX[3], s.sngCircleY[3]);
    if (!circle) {
      // Points on one line have no centre: nothing is marked and no point is taken.
      HideCircleMarkers();
      Plotter->unsetCursor();
      return;
    }
    // The centre replaces the third point and carries on below as an exact pick for the step now
    // waiting. If the third press was a right click, the menu opens at the centre. Points (0,0),
    // (2,0) and (0,2), for example, give the centre (1,1).
    ImageToScreen(circle->sngCentreX, circle->sngCentreY, sngPickX, sngPickY);
    ShowMarker(shpCircleFinder[4], sngPickX, sngPickY);
    exactPoint = 1;
    exactX = circle->sngCentreX;
    exactY = circle->sngCentreY;
    Timer1->start(5000);
  }

  if (button == 2) {
    mnuSelectOrigin->setVisible(AxesSet());
    const bool scaleAndAxes = s.bytScaleStep == 4 && s.bytAxesStep == 3;
    mnuReferenceLine->setEnabled(scaleAndAxes);
    mnuEnterCoord->setEnabled(scaleAndAxes);
    // popup returns at once and the chosen command runs later, so the entries are set beforehand
    // and the commands find their position in sngLastPickX and sngLastPickY.
    mnuRtClick->popup(
        Plotter->mapToGlobal(QPoint(static_cast<int>(sngPickX), static_cast<int>(sngPickY))));
    s.sngLastPickX = sngPickX;
    s.sngLastPickY = sngPickY;
    return;
  }

  float imgX = 0, imgY = 0;
  ScreenToImage(sngPickX, sngPickY, imgX, imgY, 0);
  // An exact pick keeps its picture point in every step, measuring too: "Select Endpoint"
  // takes the measured end itself, which a round trip through the box would move at most
  // zooms.
  if (exactPoint == 1) {
    imgX = exactX;
    imgY = exactY;
  }
  const float screenX = sngPickX, screenY = sngPickY;
  // The length may have been changed since Set: a scale that would measure nothing is not
  // set, and the second end waits for the length to be mended.
  if (s.bytScaleStep == 2 && !ScaleLengthAccepted("click the second end of the scale line again"))
    return;
  // TakePick moves the state on and says which step the point served; the cases below bring
  // markers, lights and panels into line with it. They read results such as sngScalePixels, so
  // they have to follow it.
  switch (scaler::TakePick(s, imgX, imgY)) {
  case scaler::PickKind::None:
    break;
  case scaler::PickKind::ScalePoint1:
    Plotter->setCursor(Qt::CrossCursor);
    ShowMarker(shpScale[1], screenX, screenY);
    break;
  case scaler::PickKind::ScaleSet:
    Plotter->unsetCursor();
    lblPix->setText(platform::FromWindows1252(scaler::PixelLengthText(s.sngScalePixels)));
    // Turned green before SaveDprFile, which stores the light's colour; the other way round the
    // file would record the scale as not set.
    shpScaleStatus->FillColor(scaler::kLightGreen);
    ToggleScalePanel();
    SaveDprFile();
    break;
  case scaler::PickKind::Origin:
    s.sngOriginScrX = screenX;
    s.sngOriginScrY = screenY;
    // For an exact pick the box position is worked out from the picture point, so that both stored
    // forms of the origin agree.
    if (exactPoint == 1)
      ImageToScreen(imgX, imgY, s.sngOriginScrX, s.sngOriginScrY);
    break;
  case scaler::PickKind::AxesPoint:
    s.sngAxisScrX = screenX;
    s.sngAxisScrY = screenY;
    if (exactPoint == 1)
      ImageToScreen(imgX, imgY, s.sngAxisScrX, s.sngAxisScrY);
    DrawAxes(s.sngAxisScrX, s.sngAxisScrY);
    // Changes the stored axes point according to the chosen option. A point picked along -X, for
    // instance, ends up half a turn round on +X, so the rest of the code needs to know only one
    // direction.
    scaler::TurnAxesPoint(s, AxesOption());
    // The lines drawn again from the point turned onto +X: the X axis through the origin
    // along the chosen direction, whichever axis the second point marked.
    DrawAxes(99999, 99999);
    lblScale->hide();
    // From here AxesSet is true. As with the scale, the light has to change before the file is
    // written.
    shpAxesStatus->FillColor(scaler::kLightGreen);
    ToggleAxesPanel();
    SaveDprFile();
    break;
  case scaler::PickKind::MeasureEnd:
    Plotter->unsetCursor();
    shpDistance[2]->resize(shpDistance[1]->size());
    ShowMarker(shpDistance[2], screenX, screenY);
    // Only the far end changes; the near end was set when the measurement started or by the mouse
    // moves since.
    linDistance->SetEnds(linDistance->From(), {screenX, screenY});
    linDistance->show();
    ReportTwoPoints(screenX, screenY, false);
    break;
  case scaler::PickKind::MeasureStart:
  case scaler::PickKind::OnePoint:
    // In box coordinates: the point from which a Shift pick or move is snapped next.
    s.sngAnchorX = screenX;
    s.sngAnchorY = screenY;
    ShowMarker(shpDistance[1], screenX, screenY);
    shpDistance[2]->hide();
    linDistance->hide();
    // Both ends are put on the new point, so the line does not keep the start of the previous
    // measurement.
    linDistance->SetEnds({screenX, screenY}, {screenX, screenY});
    // The flag, read after TakePick, separates the two kinds: still open means a second end is
    // awaited, otherwise the single point is reported at once.
    if (s.bytPickFlags & scaler::kPickMeasureOpen)
      Plotter->setCursor(Qt::CrossCursor);
    else
      ReportOnePoint(screenX, screenY);
    break;
  }
  // Replaces the raw position stored on entry, which snapping or a circle centre may have moved
  // since.
  s.sngLastPickX = sngPickX;
  s.sngLastPickY = sngPickY;
  ShowPickHint();
}

// Takes the units per pixel from the length typed now, not from the one typed when the scale was
// set: 20 typed for a scale line of 400 pixels gives 0.05. An unusable length leaves the earlier
// report on show.
void frmDimensionScaler::ReportTwoPoints(float x, float y, bool closedAtOrigin) {
  const std::optional<float> k =
      scaler::UnitsPerPixel(platform::ToWindows1252(txtFeet->text()), State().sngScalePixels);
  if (!k)
    return;
  // Stay 0 when no axes are set, and in GS mode the coordinate box is then filled from those
  // zeros.
  float boxX = 0, boxY = 0;
  if (AxesSet()) {
    const scaler::TwoPointReport report = scaler::ReportTwoPoints(State(), *k, closedAtOrigin);
    lblResults->setText(platform::FromWindows1252(report.lblResults));
    lblResults->show();
    lblResults2->setText(platform::FromWindows1252(report.lblResults2));
    lblResults2->show();
    if (!closedAtOrigin)
      WritePlatformClipboardText(report.clipboard);
    // Only targets 1 to 4 pull into the editor; here closing at the origin makes no difference, so
    // such a measurement adds a row too.
    if (State().bytPullTarget >= 1 && State().bytPullTarget <= 4)
      WritePullRow(report.A.x, report.A.y, report.B.x, report.B.y);
    boxX = report.AB.x;
    boxY = report.AB.y;
  } else {
    lblResults->setText(platform::FromWindows1252(scaler::DistanceText(State().sngDistPixels, *k)));
    lblResults->show();
    lblResults2->hide();
  }
  if (State().bytGSMode == 1 && !closedAtOrigin)
    OpenCoordinateBox(x, y, scaler::CoordinateBoxText(boxX, boxY));
}

void frmDimensionScaler::ReportOnePoint(float x, float y) {
  const std::optional<float> k =
      scaler::UnitsPerPixel(platform::ToWindows1252(txtFeet->text()), State().sngScalePixels);
  if (!k)
    return;
  // Belongs to the two-point report. It is hidden only after the length has passed, so a failed
  // report leaves both labels untouched.
  lblResults2->hide();
  if (AxesSet()) {
    const scaler::OnePointReport report = scaler::ReportOnePoint(State(), *k);
    lblResults->setText(platform::FromWindows1252(report.lblResults));
    lblResults->show();
    WritePlatformClipboardText(report.clipboard);
    if (State().bytGSMode == 1)
      OpenCoordinateBox(x, y, scaler::CoordinateBoxText(report.A.x, report.A.y));
  } else {
    lblResults->setText(platform::FromWindows1252(scaler::DistanceText(State().sngDistPixels, *k)));
    lblResults->show();
  }
}

// The position passed has no effect here, because a measurement closed at the origin never opens
// the coordinate box.
void frmDimensionScaler::ReportMeasurement() {
  ReportTwoPoints(State().sngLastPickX, State().sngLastPickY, true);
}

// Also resets the step, so calling it in the middle of a circle abandons the points taken so far.
void frmDimensionScaler::HideCircleMarkers() {
  for (std::size_t i = 1; i <= 4; ++i)
    shpCircleFinder[i]->hide();
  State().bytCircleStep = 0;
}

// Besides the state, it stores what lives only in the controls: the axes option, the typed length
// and the colours of the two lights. Callers therefore update the lights first. Without a file
// name nothing is written.
void frmDimensionScaler::SaveDprFile() {
  const std::string name = scaler::DprFileName(State().strPicturePath);
  if (name.empty())
    return;
  scaler::DprControls controls;
  const int option = AxesOption();
  // No choice (-1) is stored as 0, the same as +X, and loading then checks +X.
  controls.axesOption = option >= 1 ? option : 0;
  controls.feetText = platform::ToWindows1252(txtFeet->text());
  controls.axesColour = shpAxesStatus->FillColor();
  controls.scaleColour = shpScaleStatus->FillColor();
  if (!WriteTextLines(name, scaler::DprLines(State(), controls)).empty())
    platform::ShowMessageBox("Error writing parameter file!", "File Error");
}

void frmDimensionScaler::LoadDprFile() {
  const std::string name = scaler::DprFileName(State().strPicturePath);
  std::error_code error;
  // The error_code form does not throw, so a path that cannot be examined counts as no file and no
  // question is asked.
  if (name.empty() || !std::filesystem::is_regular_file(name, error))
    return;
  if (!platform::ShowYesNoMessageBox(" A DS parameter file was found for this image. Use it?",
                                     "Parameter File Found"))
    return;
  const std::optional<std::vector<std::string>> lines = ReadTextLines(name);
  const std::optional<scaler::DprContent> content =
      lines ? scaler::ReadDprLines(*lines, State()) : std::nullopt;
  if (!content) {
    platform::ShowMessageBox("Error reading parameter file!", "File Error");
    return;
  }
  // Assigned only once the lines have been read and understood, so a failed read never gets as far
  // as replacing the window's state here.
  State() = content->state;
  if (content->hasRefLineCount) {
    Plotter->unsetCursor();
    const auto count = static_cast<std::size_t>(State().dblRefCount);
    // The reference lines count from 1, so the stored count is also the last index used and has to
    // lie within the arrays.
    for (std::size_t i = 1; i <= count; ++i)
      DrawRefLine(State().sngRefX1[i], State().sngRefY1[i], State().sngRefX2[i],
                  State().sngRefY2[i], 255);
    linDistance->hide();
    shpDistance[1]->hide();
    shpDistance[2]->hide();
  }
  const int option = content->controls.axesOption;
  // Any option outside 1 to 3 falls back to the first button, +X.
  optAxesOption[option >= 1 && option <= 3 ? option : 0]->setChecked(true);
  // The pattern gives at least one decimal and at most five, so 20 appears as 20.0 and 12.5 as
  // 12.5.
  txtFeet->setText(
      platform::FromWindows1252(FormatSingleWithPattern(content->controls.feet, "######0.0####")));
  lblPix->setText(platform::FromWindows1252(scaler::PixelLengthText(State().sngScalePixels)));
  txtFile->setText(platform::FromWindows1252(TrimBlanks(State().strPicturePath)));
  // The colours decide whether axes and scale count as set, so they have to be restored before the
  // AxesSet test below.
  shpAxesStatus->FillColor(content->controls.axesColour);
  shpScaleStatus->FillColor(content->controls.scaleColour);
  // The stored layout is cleared: lay the window out again at its size, which repaints.
  Layout();
  // The axes drawn at once from the stored origin and axes point, and only when they are set.
  if (AxesSet()) {
    DrawAxes(99999, 99999);
  } else {
    linXAxis->hide();
    linYAxis->hide();
  }
}

} // namespace tessaly
