// The scatterer editor's complex-face mode: the plan becomes a photograph of a building face,
// calibrated by an origin click and scale drags, on which the user outlines the face's
// parts. The controls of the mode live here and are laid into the editor once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <QImage>
#include <QLineF>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "scatterers/complex_face.h"
#include "services/interface_slot.h"

class QLabel;
class QPushButton;
class QSlider;

namespace platform {
class OutlineBox;
} // namespace platform

namespace tessaly {

class frmPlateScatCreate;

// The program's small pop-up menu window, which the shell provides: the items shown at a
// screen point, the index of the one the user clicked.
class FacePopupMenu {
public:
  virtual ~FacePopupMenu() = default;
  virtual uint8_t Choose(QWidget& owner, QPoint at, const std::vector<QString>& items) = 0;
};

inline InterfaceSlot<FacePopupMenu> TheFacePopupMenu{"complex face's pop-up menu"};

// The scale line over the plot: seven segments in the plot's pixels, painted over the
// photograph without drawing into it.
class FaceScaleLineShape : public QWidget {
public:
  explicit FaceScaleLineShape(QWidget* host);
  std::array<QLineF, 7> segments;
  uint32_t colour = 0x0080FF;

protected:
  void paintEvent(QPaintEvent* event) override;
};

class ComplexFacePanel : public QObject {
  Q_OBJECT

public:
  explicit ComplexFacePanel(frmPlateScatCreate& editor);

  // The "Complex Face" / "Normal Mode" switch.
  void cmdAircraft_Click();
  // Boxes 10 to 13 as the table mode has them, also while the photograph's scale stands in
  // them: what the editor keeps for the next opening and the program's unit scale.
  std::array<std::string, 4> TableScaleTexts() const;
  void cmdLoadPic_Click();
  void cmdReset_Click();
  void cmdPull_Click();
  void Label28_Click(); // Expand / Collapse of the plot
  void SliderColor_Click();
  void Slider1_Released();
  void Slider2_Changed();
  void imgRocker_MouseUp(double x_twips, double y_twips);
  // The photograph fitted into the plot (reset_zoom 1) or at the zoom slider's size.
  void RedrawPhoto(uint8_t reset_zoom);
  void ZoomPhoto(double factor, float centre_x, float centre_y);
  // New and Load start the box numbering again and hide the boxes.
  void ForgetBoxes();

  void MouseDown(int button, float x, float y);
  void MouseMove(int button, float x, float y);
  void MouseUp(int button, float x, float y);

  // The photograph as loaded; empty until the first readable one.
  std::string strPicFile;
  int32_t lngPicWidth = 0;
  int32_t lngPicHeight = 0;
  PhotoPan pan;
  float sngFaceDragMode = 0;
  float sngDragStartX = 0;
  float sngDragStartY = 0;

  QWidget* facePanel; // every control of the mode
  // The instructions beside the plot in both modes: the three scatterer entry methods in
  // normal entry, the three steps of the procedure in complex-face entry.
  QWidget* entryHelp;
  QLabel* Label38;
  QLabel* Label19;
  QLabel* Label11;
  QLabel* Label20;
  QLabel* Label17;
  QLabel* Label21;
  QLabel* Label18;
  QLabel* Label29; // the directions
  std::array<QLabel*, 3> imgCheck{};
  QPushButton* cmdLoadPic;
  QPushButton* cmdPull;
  QLabel* lblMoveCenter;
  QLabel* imgRocker;
  QLabel* lblSliderTics;
  QSlider* Slider1;
  QSlider* Slider2;
  QLabel* lblSensitivity;
  QLabel* lblColor;
  QSlider* SliderColor;
  QLabel* shpColor;
  QLabel* Label28; // "Expand Plot" / "Collapse Plot"
  FaceScaleLineShape* linScale;
  QLabel* lblScale;
  std::array<platform::OutlineBox*, 101> shpBox{}; // 1 to 100 used

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The instructions' captions for the mode, complex face or normal entry.
  void CaptionEntryHelp(bool face);
  void EnterMode();
  void LeaveMode();
  void ShowModeControls(bool face);
  void RepairUnitBoxes(float x, float y);
  void DrawScaleLine(float x, float y);
  void OriginClick(float x, float y);
  void ScaleDrop(float x, float y);
  void DrawCrosshair();
  void HideScaleLine();
  void HideBoxes(int count);
  void StartBox(float x, float y);
  void StretchBox(float x, float y);
  void FinishBox(float x, float y);
  // Takes the box just drawn off the plot again, with a message why.
  void DropBox(const std::string& why);
  void PlaceBox(int n);
  int LeadingRows() const;
  // Empties the rows the boxes wrote.
  void RemoveBoxRows();
  void ResetProcedure();
  QLabel* BoxLabel(int box) const;
  std::string BoxText(int box) const;
  void SetBoxText(int box, const std::string& text);

  frmPlateScatCreate& editor_;
  QImage photo_; // picTemp: one pixel per photograph pixel
  std::array<QString, 4> normal_box_labels_;
  // The scale boxes 10 to 13 of each mode: the photograph's scale belongs to the face it
  // measures, the table's scale to the table, so each mode gets its own back.
  std::array<QString, 4> normal_scale_texts_;
  std::array<QString, 4> face_scale_texts_;
  void SwapScaleBoxes(std::array<QString, 4>& keep, const std::array<QString, 4>& restore);
  std::array<FaceBox, 101> boxes_{}; // 1 to 100 used, in plot units
  // The rows the table held when the box numbering last started again: box n writes the row
  // after them, never over them.
  int row_base_ = 0;
  bool box_started_ = false; // the last press started a box
  QSize collapsed_size_;
  bool plot_expanded_ = false;
  QSize size_before_expand_; // the window's size before "Expand Plot", for "Collapse Plot"
  void FitExpandedPlotOnScreen();
  int normal_mode_height_ = 0; // the window's height when the mode was entered, in pixels
};

} // namespace tessaly
