// frmElements: the modal editor of one antenna element's azimuthal radiation pattern, a
// table of azimuth and amplitude points in grdScat beside the same points as a polar plot
// in picElem. It opens the element named in the mailbox, loads and saves element pattern
// files, clears, mirrors and flips the pattern, shows amplitudes as magnitudes or dB, and
// switches into a digitising mode over a scanned picture of a pattern.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <QDialog>
#include <QImage>

#include "navaid/element_pattern_file.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class FlexGrid;
class OverlayLine;
class PictureBox;
} // namespace platform

namespace tessaly {

struct SharedState;

class frmElements : public QDialog {
  Q_OBJECT

public:
  explicit frmElements(QWidget* parent = nullptr);

  // Event handlers, as the window system calls them; tests call them directly.
  void Form_Activate();
  void Form_Resize();
  void Form_KeyDown(int key_code);
  void cmdNew_Click();
  void cmdLoad_Click();
  void cmdSave_Click();
  void cmdMirror_Click();
  void Command1_Click(); // Flip
  void cmdDraw_Click();
  void cmdReset_Click();
  void optPolarRect_Click(int index);
  void optunit_Click(int index);
  void cmdOK_Click();
  void cmdCancel_Click();

  // Editing the table from the keyboard: characters (Enter 13, Ctrl+V 22) and key codes
  // (the arrows 37 to 40, Insert 45, Delete 46).
  void grdScat_KeyPress(int key_ascii);
  void grdScat_KeyDown(int key_code);
  void grdScat_Click();
  void txtData_KeyPress(int key_ascii);
  void txtData_KeyDown(int key_code);
  // 0 accepted, 1 too large for the row below, 2 too small for the row above, 3 outside 0-1.
  int CheckCellValue(long lngRow, long lngCol, const std::string& strText) const;
  void PastePatternCells(int intRow, int intCol);

  // Digitising from a picture. Button 1 left, 2 right (a move gives the buttons held);
  // shift 1 Shift, 2 Ctrl, 4 Alt; x and y in the plot's own scale.
  void picElem_MouseDown(int button, int shift, float x, float y);
  void picElem_MouseMove(int button, int shift, float x, float y);
  void picElem_MouseUp(int button, int shift, float x, float y);
  void picElem_Paint();
  // A click on the picture mover, in twips from its top-left corner.
  void picJoystick_MouseUp(int button, int shift, float x, float y);
  // A plot point into sngX the amplitude and sngY the azimuth (degrees); false, leaving both
  // as they were, while the scale point lies on the origin.
  bool ConvertDigitizedPoint(float& sngX, float& sngY) const;

  // Reads a file in any of its forms into the grid, shows its base name and redraws. A
  // file that cannot be read whole is named with its line; the rows before stay.
  void ReadElementFile(const std::string& strPath);
  // Asks for a file name and writes the point list in the count form. False after a
  // cancel or a refusal, which is shown; the file is then untouched.
  bool SaveElementFile();
  void ClearPatternGrid();
  static long CountPatternPoints(const platform::FlexGrid& grid);
  void ConvertAmplitudeUnits(int intIndex);
  // Asks whether to save before closing and saves on Yes. False when the user wanted the
  // pattern saved and nothing was written (a cancelled dialog, a refused or failed save):
  // the window then stays open, so the pattern is not lost.
  bool AskSaveElementFile();

  // The plot: re-reads, sorts and rewrites the point list, then redraws.
  void DrawPattern();
  void SetPlotScale();
  void DrawPolarGrid();
  void DrawDigitizePicture();

  bool Unloaded() const { return unloaded_; }

  // Row 0 the headings, rows 1 to 360 the points.
  static constexpr int kPatternGridRows = 361;
  // Design sizes are in twips, 15 to a pixel at 96 dots per inch.
  static constexpr int kTwipsPerPixel = 15;

  QFrame* Shape1 = nullptr;
  QLabel* Label16 = nullptr;
  QLabel* Label1 = nullptr;
  std::array<QLineEdit*, 1> txtInData{};
  QPushButton* cmdMirror = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* cmdNew = nullptr;
  QPushButton* cmdLoad = nullptr;
  QPushButton* cmdSave = nullptr;
  platform::FlexGrid* grdScat = nullptr;
  platform::PictureBox* picElem = nullptr;
  std::array<QRadioButton*, 2> optUnit{}; // "Norm.", "dB"
  QFrame* fraControl = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdDraw = nullptr;
  QLineEdit* txtData = nullptr;
  QImage Canvas; // the loaded digitising picture at its own size

  // Digitising controls.
  platform::PictureBox* picJoystick = nullptr;
  QPushButton* cmdReset = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* Label17 = nullptr;
  QLabel* lblPlotType = nullptr;
  std::array<QRadioButton*, 2> optPolarRect{}; // "Polar", "Rect."
  QCheckBox* chkLockAngles10s = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label31 = nullptr;
  QLineEdit* txtMinX = nullptr;
  QLineEdit* txtMaxX = nullptr;
  QLineEdit* txtMin = nullptr;
  QLineEdit* txtMax = nullptr;
  std::array<QLabel*, 3> imgCheck{}; // 1 and 2 used
  std::array<QLabel*, 2> lblUnit{};
  QLabel* lblScale = nullptr;
  platform::OverlayLine* linPointerX = nullptr;
  platform::OverlayLine* linPointerY = nullptr;
  platform::OverlayLine* linXAxis = nullptr;
  platform::OverlayLine* linYAxis = nullptr;
  std::array<platform::OverlayLine*, 4> linScale{};

  uint8_t bytDigitizeMode = 0;
  uint8_t bytDigitizeStep = 0;
  uint8_t bytDragActive = 0;
  uint8_t bytFirstPoint = 0;
  int intEditRow = 0;
  int intEditCol = 0;
  std::string strSavedFile;
  int intReadOnly = 0;
  float sngPicOffsetX = 0;
  float sngPicOffsetY = 0;
  float sngPicZoom = 1;
  float sngDownX = 0;
  float sngDownY = 0;
  float sngOriginX = 0;
  float sngOriginY = 0;
  float sngLastX = 0;
  float sngLastY = 0;
  float sngAxisStartX = 99999;
  float sngAxisStartY = 0;
  float sngAzimuthOffset = 0; // degrees, added to a point's bearing on the screen
  float sngScaleX = 0;        // a point on the circle of the largest amplitude
  float sngScaleY = 0;
  float sngPlotWidth = 0;  // twips
  float sngPlotHeight = 0; // twips

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override; // Escape is the window's own key

private:
  void BuildControls();
  void BuildDigitisingControls();
  void Form_Load();
  void LayOutPatternGrid();
  void WidenGridForItsHeadings();
  void ShowDigitisingControls(bool shown);
  void ApplyPolarRectRule();
  std::string ParaFolder() const;
  std::string Extension() const;
  bool AmplitudesInDb() const;
  std::vector<PatternRow> PatternRows() const;
  void WritePatternRows(const std::vector<PatternRow>& rows);
  void PrintPlotError();
  void DrawRunwayArrow();
  void Unload(int result);

  bool CellEditorOpen() const;
  void EndCellEdit(int key_code);
  bool FilterCellEditorEvent(QEvent* event);
  bool FilterGridEvent(QEvent* event);
  bool FilterPlotEvent(QEvent* event);
  bool FilterMoverEvent(QEvent* event);
  void ShowCrossHair(float x, float y);
  void DrawAxisCross(int shift, float x, float y);
  void DrawScaleMarker(float x, float y);
  void DrawRubberBand(float x, float y);
  void FinishAxisStep(float x, float y);
  void FinishScaleStep(float x, float y);
  void TakeDigitisedPoint(float x, float y);

  SharedState& shared_;
  bool unloaded_ = false;
  bool resizing_ = false;
  // How much wider than its design the pattern grid is, in pixels; the plot and the window
  // make room for it.
  int grid_extra_width_px_ = 0;
};

// Opens the editor modally on an element (the mailbox use cmdEditElementFile); the panel's
// element launchers and the localizer placement dialog call it.
void ShowElementEditor(QWidget* owner, const std::string& element_name);

} // namespace tessaly
