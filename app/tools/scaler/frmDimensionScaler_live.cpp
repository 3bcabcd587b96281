// frmDimensionScaler's live side: mouse moves and releases on the picture (readout,
// cross-hair, pan, dynamic zoom, zoom box, rubber bands), the window's keys, the measuring
// commands of the right-click menu, the coordinate box, and the pull into the scatterer
// editor's grid.
#include "tools/scaler/frmDimensionScaler.h"

#include <cmath>
#include <string_view>

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "common/geometry.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/outline_box.h"
#include "platform/overlay_line.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "services/scatter_grid_links.h"
#include "tools/scaler/measure_pick.h"
#include "tools/scaler/measure_report.h"
#include "tools/scaler/pull_rows.h"
#include "tools/scaler/view_drag.h"

namespace tessaly {

namespace {

// Fallback text that ShowPickHint hands to PickStepHint along with the window's state.
constexpr const char* kHelpHint = "[Ctrl] - Pan/Zoom , [SHFT] - Ortho, Zoom Box";

// The scatterer editor's grid as the pull writes it.
class EditorPullGrid final : public scaler::PullGrid {
public:
  explicit EditorPullGrid(platform::FlexGrid& grid) : grid_(grid) {}
  int Rows() const override { return grid_.Rows(); }
  std::string TextMatrix(int row, int col) const override { return grid_.TextMatrix(row, col); }
  void SetTextMatrix(int row, int col, std::string_view text) override {
    grid_.SetTextMatrix(row, col, text);
  }
  void SetRedraw(bool on) override { grid_.SetRedraw(on); }

private:
  // Borrowed, not owned: both users build the adapter on the stack after testing the grid pointer,
  // so it must not be kept beyond the call.
  platform::FlexGrid& grid_;
};

// Null when no grid links are installed, so callers have to test the result before they wrap it in
// an EditorPullGrid.
platform::FlexGrid* EditorGrid() {
  return TheScatterGrids.Installed() ? TheScatterGrids().EditorGrid() : nullptr;
}

// Also false when no links are installed, which sends the text of the coordinate box to the note
// pad instead.
bool EditorVisible() {
  return TheScatterGrids.Installed() && TheScatterGrids().ScatEditorVisible();
}

// Dividing by 2.0 keeps the half pixel of an odd size: a marker at x 10 with width 7 has its
// centre at 13.5, and ShowMarker for 13.5 puts it back at 10.
QPointF Centre(const platform::OutlineBox* marker) {
  return {marker->x() + marker->width() / 2.0, marker->y() + marker->height() / 2.0};
}

} // namespace

// Works in a fixed order: the mouse's picture point and the readout first, then the Ctrl drags,
// then the Shift zoom box, and last the rubber band of whichever step waits for a second point.
// Each earlier case returns, so a drag never moves a rubber band.
void frmDimensionScaler::PlotterMouseMove(int button, int shift, float x, float y) {
  scaler::DimensionScalerState& s = State();
  const scaler::PlotterSize box = Box();
  // Written straight into the state, because mnuReferenceLine_Click later uses this point as the
  // far end of its line.
  ScreenToImage(x, y, s.sngMouseX, s.sngMouseY, 0);
  // The light's colour is the record of whether the scale is set; changing the colour elsewhere
  // changes what this method does.
  const bool scaleSet = shpScaleStatus->FillColor() == scaler::kLightGreen;
  lblStatus->setText(platform::FromWindows1252(scaler::ReadoutText(
      s, platform::ToWindows1252(txtFeet->text()), scaleSet, AxesSet(), s.sngMouseX, s.sngMouseY)));
  if (!s.strPicturePath.empty() && scaleSet && s.bytCursorMode == 1)
    DrawCursorCross(x, y);

  // Ctrl is tested as a bit, and every move with it held returns here, even with no button down.
  if ((shift & 2) != 0) {
    if (button == 1) {
      scaler::PanView(s, box, x, y);
      RedrawView();
    } else if (button == 2) {
      s.sngDragX = x;
      if (scaler::DynamicZoom(s, y))
        RedrawView();
    }
    return;
  }
  bool snap = false;
  if (shift == 1) {
    if (button == 2) {
      if (s.bytPickFlags != 0)
        ShowZoomBox(x, y);
      return;
    }
    snap = true;
  } else if (button == 2) {
    return;
  }
  // While circle points are being taken, a half-finished scale, axes or measuring line stays as it
  // was last drawn.
  if (s.bytCircleStep != 0)
    return;
  // Step 2 waits for the second end of the scale line, which follows the mouse in the state as
  // well as on the screen.
  if (s.bytScaleStep == 2) {
    ScreenToImage(x, y, s.sngScaleX2, s.sngScaleY2, 0);
    ShowMarker(shpScale[2], x, y);
    linScale->SetEnds(Centre(shpScale[1]), {x, y});
    linScale->show();
  } else if ((s.bytPickFlags & scaler::kPickAxesRubberBand) != 0 && s.bytAxesStep == 2) {
    ScreenToImage(x, y, s.sngAxisX, s.sngAxisY, 0);
    s.sngAxisScrX = x;
    s.sngAxisScrY = y;
    DrawAxes(x, y);
  } else if ((s.bytPickFlags & scaler::kPickMeasureOpen) != 0 && s.bytScaleStep == 4) {
    // Snaps the local x and y only after the readout was made, so the readout and the stored mouse
    // point keep the unsnapped position.
    if (snap)
      SnapToAxisAngle(s.sngAnchorX, s.sngAnchorY, x, y, s.sngAxisAngle, 0);
    // The size has to be settled before ShowMarker, which centres the marker by its current width
    // and height.
    shpDistance[2]->resize(shpDistance[1]->size());
    ShowMarker(shpDistance[2], x, y);
    linDistance->SetEnds(Centre(shpDistance[1]), {x, y});
    linDistance->show();
  }
}

void frmDimensionScaler::ShowZoomBox(float x, float y) {
  scaler::DimensionScalerState& s = State();
  s.sngDragX = x;
  s.sngDragY = y;
  // PlotterMouseUp shapes its box from the same press point and aspect, so the rectangle shown is
  // the area that the release zooms to. When no box can be shaped, the last one shown is left
  // alone.
  const std::optional<scaler::ZoomBoxCorners> corners =
      scaler::ShapeZoomBox(s.sngDownX, s.sngDownY, x, y, s.sngAspect);
  if (!corners)
    return;
  shpBox->setGeometry(corners->x1, corners->y1, corners->x2 - corners->x1,
                      corners->y2 - corners->y1);
  shpBox->show();
}

// Finishes what MeasurePick began at the press: the drag start in sngDownX and sngDownY comes from
// there. View changes are written to the parameter file on release and not on each move.
void frmDimensionScaler::PlotterMouseUp(int button, int shift, float x, float y) {
  scaler::DimensionScalerState& s = State();
  if (shift == 2 && button == 1) {
    SaveDprFile();
  } else if (shift == 2 && button == 2) {
    s.sngPrevViewX = s.sngViewX;
    s.sngPrevViewY = s.sngViewY;
    s.sngPrevZoom = s.sngZoom;
    SaveDprFile();
  } else if (shift == 1 && button == 2 && (s.bytPickFlags & scaler::kPickDragStarted) != 0) {
    const std::optional<scaler::ZoomBoxCorners> corners =
        scaler::ShapeZoomBox(s.sngDownX, s.sngDownY, x, y, s.sngAspect);
    if (corners) {
      // The view changes before the file is written, so the file gets the new view.
      scaler::ApplyZoomBox(s, *corners, Box().ScaleWidth);
      RedrawView();
      SaveDprFile();
    }
  }
  // Runs whichever case applied: if Shift is let go before the button, shift is 0, nothing is
  // zoomed and the box still disappears.
  if (shpBox->isVisible())
    shpBox->hide();
}

bool frmDimensionScaler::FormKeyDown(int key) {
  switch (key) {
  case Qt::Key_Shift:
    lblHelp->setText("[Lt-Click] = Ortho, [Rt-Click] = Zoom Box");
    return false;
  case Qt::Key_Control:
    lblHelp->setText("[Lt-Click] = Pan, [Rt-Click] = Zoom");
    return false;
  // Returns false so that Esc also reaches the coordinate box, which closes on it. Hiding
  // linDistance also turns off mnuSelectEndpoint_Click, which tests that the line is visible.
  case Qt::Key_Escape:
    if (State().bytScaleStep == 4) {
      shpDistance[1]->hide();
      shpDistance[2]->hide();
      linDistance->hide();
    }
    return false;
  case Qt::Key_F1:
    ShowHelpPanel();
    return true;
  case Qt::Key_F11:
    SavePictureAs();
    return true;
  default:
    return false;
  }
}

void frmDimensionScaler::FormKeyUp() { ShowPickHint(); }

void frmDimensionScaler::ShowPickHint() {
  const std::string_view hint = scaler::PickStepHint(State(), kHelpHint);
  lblHelp->setText(QString::fromUtf8(hint.data(), static_cast<qsizetype>(hint.size())));
}

// The dialog offers the loaded picture's own path, so accepting it means replacing that file,
// after the overwrite question.
void frmDimensionScaler::SavePictureAs() {
  platform::FileDialogRequest request;
  request.file_name = State().strPicturePath;
  request.save = true;
  request.confirm_overwrite = true;
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  if (chosen && !chosen->empty())
    SavePictureFile(*chosen);
}

// Serves both ends of a measurement: with none open it starts one at the origin, with one open it
// closes it there. It sets the state itself instead of going through MeasurePick.
void frmDimensionScaler::mnuSelectOrigin_Click() {
  scaler::DimensionScalerState& s = State();
  if (s.bytScaleStep != 4)
    return;
  float sx = 0, sy = 0;
  // The origin is kept in picture pixels, so its place in the box has to be worked out for the
  // current view.
  ImageToScreen(s.sngOriginX, s.sngOriginY, sx, sy);
  if ((s.bytPickFlags & scaler::kPickMeasureOpen) == 0) {
    Plotter->setCursor(Qt::CrossCursor);
    s.bytPickFlags |= scaler::kPickMeasureOpen;
    s.sngDistX1 = s.sngOriginX;
    s.sngDistY1 = s.sngOriginY;
    ShowMarker(shpDistance[1], sx, sy);
    return;
  }
  s.bytPickFlags &= static_cast<std::uint8_t>(~scaler::kPickMeasureOpen);
  Plotter->unsetCursor();
  s.sngDistX2 = s.sngOriginX;
  s.sngDistY2 = s.sngOriginY;
  shpDistance[2]->resize(shpDistance[1]->size());
  ShowMarker(shpDistance[2], sx, sy);
  s.sngDistPixels = scaler::PixelDistance(s.sngDistX1, s.sngDistY1, s.sngDistX2, s.sngDistY2);
  linDistance->SetEnds(Centre(shpDistance[1]), {sx, sy});
  linDistance->show();
  if (scaler::UnitsPerPixel(platform::ToWindows1252(txtFeet->text()), s.sngScalePixels))
    ReportMeasurement();
}

// Takes the nearer end of the measured line as a new left pick. The stored picture point goes
// along as an exact pick, so MeasurePick does not recompute it from the rounded box position.
void frmDimensionScaler::mnuSelectEndpoint_Click() {
  scaler::DimensionScalerState& s = State();
  if (!linDistance->isVisible())
    return;
  const bool toB = scaler::MouseNearerToB(s);
  const float px = toB ? s.sngDistX2 : s.sngDistX1;
  const float py = toB ? s.sngDistY2 : s.sngDistY1;
  float x = 0, y = 0;
  ImageToScreen(px, py, x, y);
  std::uint8_t exact = 1;
  MeasurePick(1, 0, x, y, exact, px, py);
}

// Turns the open measurement into a lasting line from its first point to the last mouse position,
// both in picture pixels. Recording it in the state is what lets LoadDprFile draw it again.
void frmDimensionScaler::mnuReferenceLine_Click() {
  scaler::DimensionScalerState& s = State();
  s.bytPickFlags &= static_cast<std::uint8_t>(~scaler::kPickMeasureOpen);
  Plotter->unsetCursor();
  DrawRefLine(s.sngDistX1, s.sngDistY1, s.sngMouseX, s.sngMouseY, 255);
  scaler::RecordRefLine(s, s.sngDistX1, s.sngDistY1, s.sngMouseX, s.sngMouseY);
  linDistance->hide();
  shpDistance[1]->hide();
  shpDistance[2]->hide();
  RedrawView();
}

// An open box keeps its present use. Otherwise it opens where the right click was, since
// MeasurePick stored that position before the menu command ran, and bytCoordEntry tells Enter to
// read the text as a coordinate.
void frmDimensionScaler::mnuEnterCoord_Click() {
  if (txtGSEntry->isVisible())
    return;
  OpenCoordinateBox(State().sngLastPickX, State().sngLastPickY, "");
  State().bytCoordEntry = 1;
}

void frmDimensionScaler::OpenCoordinateBox(float x, float y, const std::string& text) {
  const float left =
      scaler::CoordinateBoxLeft(x, static_cast<float>(txtGSEntry->width()), Box().ScaleWidth);
  txtGSEntry->move(static_cast<int>(left), static_cast<int>(y));
  txtGSEntry->setText(platform::FromWindows1252(text));
  txtGSEntry->show();
  txtGSEntry->raise();
  // Puts the cursor behind the filled-in text without selecting it, so typing adds to the text
  // instead of replacing it.
  txtGSEntry->end(false);
  txtGSEntry->setFocus();
}

// Enter has three outcomes: a typed coordinate becomes a pick, otherwise the text goes as heights
// into the editor's grid when the editor is visible, or else onto the note pad.
bool frmDimensionScaler::txtGSEntry_KeyDown(int key) {
  scaler::DimensionScalerState& s = State();
  platform::FlexGrid* grid = EditorGrid();
  const int currentRow = grid != nullptr ? grid->Row() : 0;
  if (key == Qt::Key_Escape) {
    txtGSEntry->hide();
    return true;
  }
  if (key != Qt::Key_Return && key != Qt::Key_Enter)
    return false;
  const std::string typed = platform::ToWindows1252(txtGSEntry->text());
  // The box hides before a typed pick, whose report may open it anew in GS mode.
  txtGSEntry->hide();
  if (s.bytCoordEntry == 1) {
    // Cleared before the pick, because the pick's report may open the box again in GS mode, and
    // that text must not be read as another coordinate.
    s.bytCoordEntry = 0;
    const std::optional<std::pair<float, float>> point = scaler::TypedCoordinate(typed);
    if (!point)
      return true;
    float imgX = point->first, imgY = point->second;
    WorldToImage(imgX, imgY);
    // WorldToImage works in place and marks a failed conversion with kNoScale in x, so this test
    // has to come before the values are used.
    if (imgX == scaler::kNoScale)
      return true;
    float x = 0, y = 0;
    ImageToScreen(imgX, imgY, x, y);
    std::uint8_t exact = 0;
    MeasurePick(1, 0, x, y, exact);
  } else if (EditorVisible()) {
    // The heights go with the row this opening pulled last; before any pull, to the
    // editor's current row.
    const int row = lastPullRow_ != 0 ? lastPullRow_ : currentRow;
    const std::vector<scaler::PullCell> cells = scaler::HeightCells(s.bytPullTarget, typed);
    // Row 0 (no grid) and row -1 (the last pull found the grid full) both fail the test, so
    // nothing is written. With no pull yet and the editor on row 7, the heights go to row 7.
    if (grid != nullptr && row >= 1 && !cells.empty()) {
      EditorPullGrid target(*grid);
      scaler::WriteCells(target, row, cells);
    }
  } else {
    txtNotePad->setPlainText(txtNotePad->toPlainText() + platform::FromWindows1252(typed) + "\r\n");
  }
  return true;
}

// Remembers the row it filled, so that heights typed afterwards in the coordinate box join the
// same scatterer. Without a grid, the remembered row is left unchanged.
void frmDimensionScaler::WritePullRow(float ax, float ay, float bx, float by) {
  platform::FlexGrid* grid = EditorGrid();
  if (grid == nullptr)
    return;
  EditorPullGrid target(*grid);
  const std::optional<int> row = scaler::WritePullRow(
      target, State().bytPullTarget, Shared().udtRunSettings.bytDistUnits, ax, ay, bx, by);
  // A row the grid had no room for takes no heights either.
  lastPullRow_ = row ? *row : -1;
  if (!row)
    platform::ShowMessageBox("The scatterer editor holds 100 scatterers: no row was added.",
                             "Pull from Image");
}

} // namespace tessaly
