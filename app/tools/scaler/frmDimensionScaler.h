// frmDimensionScaler: scales a photograph or a scanned drawing and measures on it: the window,
// its drop panels, status lights and mode images, the picture view with its zoom commands and
// the layout (frmDimensionScaler.cpp); the measuring picks, their reports and the picture's
// parameter file (frmDimensionScaler_picks.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <QWidget>

#include "common/imaging/cDib.h"
#include "tools/scaler/scaler_state.h"
#include "tools/scaler/scaler_view.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace platform {
class OutlineBox;
class OverlayLine;
class PictureBox;
} // namespace platform

namespace tessaly {

// What the window keeps for the program's life: its state and the picture buffer.
struct DimensionScalerSession {
  scaler::DimensionScalerState state;
  imaging::cDib dibImage;
};

// A small solid circle whose fill colour is part of the window's state.
class StatusLight : public QWidget {
public:
  StatusLight(QWidget* parent, const char* name);
  std::uint32_t FillColor() const { return colour_; }
  void FillColor(std::uint32_t colour);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  std::uint32_t colour_ = scaler::kLightRed;
};

// A click-to-toggle picture.
class ModeImage : public QWidget {
public:
  ModeImage(QWidget* parent, const char* name, const char* designCaption);
  // Shows the picture file; a file that cannot be loaded keeps the picture shown.
  void LoadPicture(const std::string& path);
  std::function<void()> onClick;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  QImage picture_;
};

class frmDimensionScaler : public QWidget {
  Q_OBJECT

public:
  // `editorTitle` and `editorVisible` describe the scatterer editor for the pull mode.
  frmDimensionScaler(DimensionScalerSession& session, std::string_view editorTitle,
                     bool editorVisible, QWidget* parent = nullptr);

  scaler::DimensionScalerState& State() { return session_.state; }
  const imaging::cDib& Picture() const { return session_.dibImage; }

  // Drop panels.
  void ToggleFilePanel();
  void ToggleScalePanel();
  void ToggleAxesPanel();
  void ShowHelpPanel();

  // Set buttons and mode images.
  void cmdScale_Click();
  void cmdAxesSet_Click();
  void imgCursorMode_Click();
  void imgGSMode_Click();
  void imgOriginLock_Click();

  // The picture and its view.
  void cmdLoadPic_Click();
  void LoadPictureFile(const std::string& path);
  void RedrawView();
  void ScreenToImage(float x, float y, float& imgX, float& imgY, std::uint8_t snap) const;
  void ImageToScreen(float imgX, float imgY, float& x, float& y) const;
  void mnuZoomExtents_Click();
  void mnuZoomOneToOne_Click();
  void mnuZoomPrevious_Click();
  void DrawRefLine(float x1, float y1, float x2, float y2, std::uint32_t colour);
  void DrawAxes(float x, float y);
  void PlaceMarkers();
  void DrawCursorCross(float x, float y);
  // F11: the picture with its reference lines as a bitmap file; a failure is reported and
  // keeps any file already there.
  void SavePictureFile(const std::string& path);

  // Every press on the picture and every pick made for the user: drag starts, ortho snap,
  // circle points, the right-click menu, then a scale, axes or measuring point. `button` and
  // `shift` are the codes 1 left, 2 right, 4 middle and 1 Shift, 2 Ctrl, 4 Alt; an exact
  // pick (`exactPoint` 1) takes (exactX, exactY) as its picture point.
  void MeasurePick(int button, int shift, float& sngPickX, float& sngPickY,
                   std::uint8_t& exactPoint, float exactX = 0, float exactY = 0);
  // The report of a measurement closed at the origin: offsets on whole pixels, clipboard and
  // coordinate box left alone.
  void ReportMeasurement();
  void HideCircleMarkers();
  // The picture's parameter file: written after a scale or axes are set, offered after a load.
  void SaveDprFile();
  void LoadDprFile();

  // The picture box's moves and releases (codes as for MeasurePick; `button` the buttons
  // held), and the window's keys, which it sees before the control with the focus.
  void PlotterMouseMove(int button, int shift, float x, float y);
  void PlotterMouseUp(int button, int shift, float x, float y);
  // True when the key goes no further.
  bool FormKeyDown(int key);
  void FormKeyUp();
  // The line below the picture: what the next pick is for, or the key hint.
  void ShowPickHint();
  // F11: the save dialog, then SavePictureFile; a cancelled dialog writes nothing.
  void SavePictureAs();
  void mnuSelectOrigin_Click();
  void mnuSelectEndpoint_Click();
  void mnuReferenceLine_Click();
  void mnuEnterCoord_Click();
  // Enter and Esc in the coordinate box; true when the key goes no further.
  bool txtGSEntry_KeyDown(int key);

  // Picture point and drawing coordinates, through the typed scale.
  void ImageToWorld(float& x, float& y) const;
  void WorldToImage(float& x, float& y) const;

  QFrame* fraFileDrop;
  QPushButton* cmdFileDrop;
  QFrame* fraScaleDrop;
  QPushButton* cmdScaleDrop;
  StatusLight* shpScaleStatus;
  QFrame* fraAxesDrop;
  QPushButton* cmdAxes;
  StatusLight* shpAxesStatus;

  QFrame* fraFile;
  QLineEdit* txtFile;
  QPushButton* cmdLoadPic;
  QFrame* fraScale;
  QLineEdit* txtFeet;
  QLabel* lblFeet;
  QLabel* lblPix;
  QPushButton* cmdScale;
  QFrame* fraAxes;
  std::array<QRadioButton*, 4> optAxesOption;
  QPushButton* cmdAxesSet;

  QFrame* fraResults;
  ModeImage* imgCursorMode;
  ModeImage* imgGSMode;
  ModeImage* imgOriginLock;
  QLabel* lblResults;
  QLabel* lblResults2;
  QTimer* Timer1;

  platform::PictureBox* Plotter;
  std::array<platform::OutlineBox*, 3> shpScale;        // 1 and 2
  std::array<platform::OutlineBox*, 3> shpDistance;     // 1 and 2
  std::array<platform::OutlineBox*, 5> shpCircleFinder; // 1 to 4
  platform::OutlineBox* shpBox;
  platform::OverlayLine* linScale;
  platform::OverlayLine* linDistance;
  platform::OverlayLine* linXAxis;
  platform::OverlayLine* linYAxis;
  platform::OverlayLine* linCursX;
  platform::OverlayLine* linCursY;
  QLabel* lblScale;
  QLineEdit* txtGSEntry;
  QPlainTextEdit* txtNotePad;

  QLabel* lblHelp;
  QLabel* lblStatus;
  QFrame* fraHelp;
  QPushButton* cmdExitHelp;

  QMenu* mnuRtClick;
  QAction* mnuZoomPrevious;
  QAction* mnuZoomExtents;
  QAction* mnuZoomOneToOne;
  QAction* mnuSelectOrigin;
  QAction* mnuSelectEndpoint;
  QAction* mnuUseCircleCenter3P;
  QAction* mnuEnterCoord;
  QAction* mnuReferenceLine;
  QAction* mnuHelp;

protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildPanels();
  void BuildResults();
  void BuildPlotter();
  void BuildHelpPanel();
  void BuildMenu();
  void ApplyPanels();
  // 1 to 3 for the option button chosen among "-X", "+Y", "-Y", 0 for "+X", -1 for none.
  int AxesOption() const;
  bool AxesSet() const;
  // True when the Scale box holds a usable length; otherwise says what it takes, ending
  // with `thenDo`, and puts the user in the box.
  bool ScaleLengthAccepted(const char* thenDo);
  void ShowMarker(platform::OutlineBox* marker, float x, float y);
  void ReportTwoPoints(float x, float y, bool closedAtOrigin);
  void ReportOnePoint(float x, float y);
  // Hooks the editor pull and the coordinate box fill: a completed measurement's row, and
  // the box opened at the pick with its text.
  void WritePullRow(float ax, float ay, float bx, float by);
  void OpenCoordinateBox(float x, float y, const std::string& text);
  void ShowZoomBox(float x, float y);
  void FormLoad(std::string_view editorTitle, bool editorVisible);
  void Layout();
  scaler::PlotterSize Box() const;
  // The picture's pixels as Qt paints them, sharing the buffer's memory.
  QImage BufferImage() const;
  void PlaceOn(platform::OutlineBox* marker, float imgX, float imgY);

  DimensionScalerSession& session_;
  scaler::DropPanels panels_;
  // The editor row this opening pulled last: 0 before any pull, -1 when the grid was full.
  int lastPullRow_ = 0;
};

} // namespace tessaly
