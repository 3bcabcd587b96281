// The critical-area plot window: one table of an iteration study shown in the plane of two
// study parameters as tolerance markers over the facility symbol. Every drawing goes to the
// hidden Canvas and reaches the visible Plotter in one block copy.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "critical_area/cas_header.h"
#include "critical_area/overlay_drawing.h"
#include "critical_area/overlay_gestures.h"
#include "critical_area/plot_geometry.h"
#include "critical_area/plot_legend_layout.h"
#include "critical_area/plot_navigation.h"
#include "critical_area/plot_setup.h"
#include "render/gl_target.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace platform {
class OverlayLine;
class PictureBox;
} // namespace platform

namespace tessaly {

class frmDrawOverlayCA;
class OverlayEditorRow;

class frmPlotter : public QWidget {
  Q_OBJECT

public:
  explicit frmPlotter(QWidget* parent = nullptr);
  ~frmPlotter() override;

  std::string strCRTFile;
  int FormSwitch = 1;
  int bytOverlayFileFlag = 0;
  CritPreviousRanges Last; // dblXMinLast ... dblYIncLast

  platform::PictureBox* Plotter = nullptr;
  platform::PictureBox* Canvas = nullptr;  // hidden: every plot is drawn here first
  platform::PictureBox* OverPic = nullptr; // hidden: the background picture
  QLineEdit* txtFlyout = nullptr;
  std::array<QPushButton*, 2> cmdCycle{};
  QLabel* Label14 = nullptr;
  QLineEdit* txtInData8 = nullptr; // txtInData(8): the GIF file of the plot
  QLabel* Label61 = nullptr;
  QPushButton* Image2 = nullptr;
  QLabel* Label15 = nullptr;
  QLabel* lblFilename = nullptr;
  QPushButton* cmdClose = nullptr;
  QPushButton* cmdRedraw = nullptr;
  QPushButton* cmdOptions = nullptr;
  QPushButton* cmdBackGroundPic = nullptr;
  QPushButton* Command1 = nullptr; // Load
  QPushButton* Command2 = nullptr; // hidden drawing self-test
  QPushButton* Command3 = nullptr; // Overlay
  QPushButton* Command4 = nullptr; // hidden background picture
  QLabel* Label13 = nullptr;
  std::array<QRadioButton*, 2> optPlotMode{};
  QLabel* Label10 = nullptr;
  std::array<QRadioButton*, 4> optTolMode{}; // optTolMode(1..4)
  QLabel* lblOSSB = nullptr;
  QComboBox* cmbOSSB = nullptr;
  // The Draw pop-up offered by a right release while the overlay editor is shown.
  QMenu* mnuDraw2 = nullptr;
  QAction* mnuFlyout = nullptr;
  QMenu* mnuAircraft0 = nullptr;
  QAction* mnu727 = nullptr;
  QAction* mnu747 = nullptr;
  QAction* mnu767 = nullptr;
  QAction* mnuFill = nullptr;
  DrawChoice bytDrawChoice = DrawChoice::None;
  // Pops a menu up at a screen point; tests put a chooser in its place.
  std::function<void(QMenu& menu, QPoint at)> PopupMenu;
  // The preview of a line being drawn, over Plotter (ends in its pixels).
  platform::OverlayLine* linOver = nullptr;

  // Lays out the axes for the table and keeps its ranges as the previous ones.
  void Form_Load();
  // The two study parameters of the axes: the Iteration Processing window's selection while
  // its "Iteration Conditions" is ticked, else the scatterer's setback and offset.
  void TakeAxisSelection();
  void SetupForm();
  void SetupForm2();
  // Redraws the plot of strCRTFile; a redraw asked for while one runs follows once after it.
  void ShowCRTFile();
  // Takes the plot's settings from its boxes: the plot keeps none of its own there.
  void GetValues() {}
  // The model-parameter box's texts as the scenario gives them.
  void SetDefaultTitlesValues();
  // The titles and hand-entered labels kept in the table's block; a failed write is told
  // to the user with its reason and leaves the table as it was.
  void AddCAParamsToCASFile();
  int ReadCAParamsFromCASFile();
  // The state of "Edit Titles" of the parameters dialog, kept in the table's block.
  int intEditTitles = 0;
  void optPlotMode_Click(int index);
  void optTolMode_Click(int index);
  // "Send Plot To File": the plot as a GIF with its bitmap beside it.
  void SavePlotAsGif();
  bool CapturePlotToBmp(const std::string& strPath);
  void LoadBackgroundPicture();
  // The background picture and the part of it shown over the plot area (picture pixels).
  std::string strPicFile;
  long lngPicWidth = 0, lngPicHeight = 0;
  long lngPicSrcX = 0, lngPicSrcY = 0, lngPicSrcW = 0, lngPicSrcH = 0;
  void cmdCycle_Click(int index);
  void cmdRedraw_Click();
  // Load: an empty strPath asks for the table.
  void LoadPlotFile(const std::string& strPath);
  void cmdBackGroundPic_Click();
  void Command3_Click();
  void ShowPlotOptions();
  // A key of the plot (Qt key code); false when it was not one of the plot's keys.
  bool Form_KeyDown(int key);
  // Keys are for typing while a text box has the focus.
  bool bytTextEditing() const;

  // The state of the last drawing.
  const CritPlotArea& PlotArea() const { return area_; }
  int bytPlotBusy() const { return bytPlotBusy_; }
  int bytTolDisplay() const { return bytTolDisplay_; }
  const CASHeader& Header() const { return header_; }
  const std::array<int, 3>& bytAxisParam() const { return axis_; }
  bool OverlayEditorShown() const;
  // The overlay editor while it is loaded (shown or hidden by its Exit), else null.
  frmDrawOverlayCA* OverlayEditor() const;
  // The locations stored for the contour while "25 Contour" is chosen (at most 10000).
  struct StoredPoint {
    float sngPtX, sngPtY, sngPtPct;
    int bytPt95;
    bool notComputed = false; // the case's field was not computed: no value
  };
  const std::vector<StoredPoint>& Points() const { return points_; }

  // The mouse on Plotter (positions in its scale units; Button 1 left, 2 right, 4 middle;
  // Shift 1 Shift, 2 Ctrl, 4 Alt): the background picture while one is loaded, else drawing
  // overlay items while the overlay editor is shown, else moving about and reading the plot.
  void Plotter_MouseDown(int Button, int Shift, float X, float Y);
  void Plotter_MouseMove(int Button, int Shift, float X, float Y);
  void Plotter_MouseUp(int Button, int Shift, float X, float Y);
  void Plotter_DblClick();
  std::int32_t lngColorUnderMouse() const { return lngColorUnderMouse_; }
  // Ends a drawing in progress before the overlay editor is hidden or unloaded: typed flyout
  // text goes to its row, a line in progress is dropped.
  void EndDrawing();
  // Between a Plotter scale position and a point of the plot window, through the plot area
  // of the last drawing; both are pressed into their ranges.
  void ScreenToPlot(float X, float Y, float& x, float& y) const;
  void PlotToScreen(float x, float y, float& X, float& Y) const;
  // The hold-line reading last written on the plot, "" when none is shown.
  const std::string& HoldLineShown() const { return marks_.text; }
  // The last drawing's note of cases that lie outside the axes, "" when all lie on them.
  const std::string& OutsideCasesShown() const { return outsideNote_; }

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void Activate();
  CritPlotSetupInput SetupInput(const std::optional<std::vector<std::string>>& table);
  // A study's table of results handed over as a composite (the processing window's Plot of
  // the table it has just written) is drawn as the result plot it is, in markers and in
  // contour alike.
  void KindFromTable(const std::optional<std::vector<std::string>>& table);
  void PlotCASFile();
  void PlotRows(const std::vector<std::string>& lines);
  // The legend of the frame, with the tolerance display code of the current options.
  CritLegendInput FrameLegend();
  void EndSteps();
  // "Overlay": the plot window moves to the top of the screen and the overlay editor opens
  // below it (made once, then kept with its rows while the plot window lives).
  void ShowOverlayEditor();
  // The contour view: the rows as a shaded surface of tolerance bands under the frame.
  void ShowContourPlot();
  void ReadContourRows(const std::vector<std::string>& lines);
  void RenderContour();
  // The parameters dialog, shown modally; what it applied reaches the plot at the next
  // set-up.
  void ShowParametersDialog();
  // Tells the user, once per table, where its reading stopped.
  void ReportUnreadable(const std::string& what);
  std::pair<double, double> MousePlotPoint() const;
  void ApplyControls();
  // Connects the plot-mode options and the GIF button.
  void ConnectModesAndExport();
  // The setback list of the allowable-error plot stays while "Perpendicular" is chosen.
  void KeepOSSBChoice();
  int FirstTolOption() const;
  // Writes over the plot how many of the table's cases the axes leave out.
  void ShowOutsideCasesNote();
  struct CaseCount {
    int outside = 0, total = 0;
  };
  CaseCount outside_;
  std::string outsideNote_;

  CritPlotControls controls_;
  CASHeader header_;
  CritPlotArea area_;
  std::array<int, 3> axis_{0, 1, 2};
  std::string strDelimiter_ = ",";
  int bytPlotBusy_ = 0;
  int bytTolDisplay_ = 1;
  double dblRefAngle_ = 0;
  std::string strCategory_;
  std::string strHeaderField1_, strHeaderField2_, strHeaderField3_;
  // The table being drawn holds cases whose field was not computed.
  bool notComputedInTable_ = false;
  float sngMouseX_ = -1, sngMouseY_ = -1; // none yet: the zoom keys work about the centre
  // The pending point of Ctrl chaining, Plotter scale units; 99999 means none.
  float sngLineEndX_ = 99999, sngLineEndY_ = 0;
  // A chained press wrote its whole line; its release adds nothing.
  bool chainedPress_ = false;
  // The editor's row the aircraft dialog last worked on.
  std::unique_ptr<OverlayEditorRow> aircraftRow_;
  bool loaded_ = false;
  bool drawing_ = false;
  bool redraw_pending_ = false;
  bool gl_ready_ = false;
  GlTarget gl_;
  std::string reported_file_;
  std::vector<StoredPoint> points_;
  QPointer<frmDrawOverlayCA> overlay_;
  // The editor's rows as the last drawing read them, and the plot colour under the mouse.
  OverlayRows overlay_rows_;
  std::int32_t lngColorUnderMouse_ = 0xFFFFFF;
  OverlayDrawingInput OverlayInput();
  // The mouse: Plotter pixels of a scale position, the redraw of a gesture, and the marks
  // drawn over the plot (zoom box, cross-hair, hold-line guides). The marks are drawn on
  // Plotter only and erased by putting back the picture under them.
  void ConnectMouse();
  float PixelX(float X) const;
  float PixelY(float Y) const;
  void MouseRedraw();
  void SyncMarks();
  void ShowMarks();
  void PictureGesture(int Button, int Shift, float X, float Y);
  // Drawing overlay items into the editor's current row.
  void ConnectDrawing();
  void DrawPress(int Button, int Shift, float X, float Y);
  void DrawMove(int Button, int Shift, float X, float Y);
  void DrawRelease(int Button, int Shift, float X, float Y);
  void DrawMenuRelease(float X, float Y);
  void SnapToLineEnd(float& X, float& Y);
  void ConstrainToPreview(float& X, float& Y) const;
  // Ends the typing of a flyout: its text becomes the row's note and the next row is current.
  void EndFlyoutText(bool scroll);
  void AskAircraftAngleAndSize();
  OverlayPoint PlotPointOf(float X, float Y) const;
  OverlayGridRow CurrentOverlayRow() const;
  void SetCurrentOverlayRow(const OverlayGridRow& row);
  // Moves the editor to the row after an item and shows it there.
  void NextOverlayRow(int last);
  void ScrollOverlayToRow();
  void ShowPreview(bool shown);
  struct Marks {
    bool zoom = false, cross = false, guide = false, guideDown = false;
    float sngZoomStartX = 0, sngZoomStartY = 0, sngTrackX = 0, sngTrackY = 0;
    float sngGuideX = 0, sngGuideY = 0;
    std::string text;
  };
  Marks marks_;
  QImage marksBase_, marksShown_;
  float sngDownX_ = 0, sngDownY_ = 0;
  float sngZoomStartX_ = 0, sngZoomStartY_ = 0;
  bool zoomArmed_ = false;
};

} // namespace tessaly
