// frmDigitizePhoto: picks a scatterer iteration field on a site picture and hands it to the
// iteration settings and the main window's iteration boxes. The picture is panned and zoomed
// with Ctrl drags; right drags set the axes and the scale; three left clicks draw the field.
#pragma once

#include <array>
#include <cstdint>

#include <QImage>
#include <QWidget>

#include "tools/scaler/iteration_field.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class OverlayLine;
class PictureBox;
} // namespace platform

namespace tessaly {

class frmDigitizePhoto : public QWidget {
  Q_OBJECT

public:
  explicit frmDigitizePhoto(QWidget* parent = nullptr);

  void cmdLoadPic_Click();
  void cmdSetAxes_Click();
  void cmdSetScale_Click();
  void ResetPicks();
  void DrawPictureView();
  // Bit 1 the axis lines, bit 2 the scale and field lines.
  void HideOverlays(std::uint8_t which);
  const QImage& Picture() const { return picture_; }

  // The picture area's mouse events: `button` the buttons (1 left, 2 right, 4 middle, held
  // ones for a move), `shift` 1 Shift, 2 Ctrl, 4 Alt.
  void PlotterMouseDown(int button, int shift, float x, float y);
  void PlotterMouseMove(int button, int shift, float x, float y);
  void PlotterMouseUp(int button, int shift, float x, float y);

  platform::PictureBox* Plotter;
  QWidget* picBG1; // hidden: the picture is held in Picture()
  QFrame* fraScales;
  QPushButton* cmdLoadPic;
  QPushButton* cmdSetAxes;
  QPushButton* cmdSetScale;
  QPushButton* cmdReset;
  std::array<QLabel*, 4> imgCheck{}; // 1 to 3
  QCheckBox* chkAspectRatio;
  QLineEdit* txtXUnit;
  QLineEdit* txtXUnitFeet;
  QLineEdit* txtXInc;
  QLineEdit* txtYInc;
  platform::OverlayLine* linXAxis;
  platform::OverlayLine* linYAxis;
  std::array<platform::OverlayLine*, 102> linScale{}; // 1 to 7 and 101 are made
  QLabel* lblScale;
  // Over the picture while the axes or the scale wait for their drag (which button and what
  // to drag, as a left click does nothing then), and while a field is drawn (which of its
  // three clicks comes next).
  QLabel* lblPickHint;

  std::uint8_t bytPickMode = 0;
  std::uint8_t bytDragging = 0;
  std::uint8_t bytSetupBits = 0;
  std::uint8_t bytFieldStep = 0;
  float sngStartX = 0, sngStartY = 0, sngEndX = 0, sngEndY = 0;
  float sngCornerX = 0, sngCornerY = 0;
  float sngAxisOriginX = 0, sngAxisOriginY = 0;
  double varAxisAngle = 0;
  float sngLabelAnchorX = 99999, sngLabelAnchorY = 99999;
  std::int32_t lngSrcLeft = 0, lngSrcTop = 0, lngSrcWidth = 0, lngSrcHeight = 0;
  std::int32_t lngAreaWidth = 0, lngAreaHeight = 0;
  float sngDragX = 0, sngDragY = 0;
  std::int32_t lngBorderWidth = 0, lngCaptionHeight = 0;

protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildControls();
  void Layout();
  void ReadArea();
  void PanOrZoom(int button, float x, float y);
  bool RepairScaleBoxes();
  void DragAxes(float x, float y, bool shiftHeld);
  void DragScale(float x, float y);
  void ReleasePick(float x, float y);
  void FieldPress(float x, float y);
  void FieldPreview(float x, float y, bool shiftHeld);
  void CompleteField(float x, float y);
  void PlaceLabel(const char* caption, float width, float left, float top, bool shiftHeld);
  void ShowLine(std::size_t index, scaler::AreaPoint from, scaler::AreaPoint to);
  // The hint for the pending pick (bytPickMode 1 or 2) or the next click of a field; hidden
  // otherwise. `insist` marks it red after a click with the wrong button.
  void ShowPickHint(bool insist = false);
  const char* PickHintText() const;
  // Maximised with nothing drawn yet, a picture larger than the area is shown whole.
  void FitPictureWhenMaximised();
  // Ends the field being drawn or shown: its lines, its grid and its step.
  void ClearField();

  QImage picture_;
};

} // namespace tessaly
