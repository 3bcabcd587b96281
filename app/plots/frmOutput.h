// frmOutput ("Veltrane Output"): the approach plot window. It reads the run's plot-point
// file into its trace model, draws it on picPlot, steps through the folder's plot files
// by key, and lets the user zoom and move the view with the mouse, step back and forward
// through the last 100 views and edit the display properties.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <QImage>
#include <QMainWindow>
#include <QPoint>

#include "common/shared_state.h"
#include "plots/approach_plot.h"
#include "plots/output_properties.h"
#include "plots/plot_trace_model.h"
#include "plots/plot_window_view.h"
#include "plots/recording_import.h"
#include "plots/zoom_history.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolBar;

namespace platform {
class DrawingSurface;
class PictureBox;
} // namespace platform

namespace tessaly {

class frmCreateFile;
class frmPlotProperties;

class frmOutput : public QMainWindow {
  Q_OBJECT

public:
  // Loads the window on strPtsFile: defaults, then the file read and drawn. `main`, the main
  // window the plot is opened from, gives the flight segment list of the fix information; it
  // may be null.
  explicit frmOutput(QWidget* main = nullptr, SharedState& state = Shared());
  ~frmOutput() override;

  // Controls.
  platform::PictureBox* picPlot;
  platform::PictureBox* picBitmap;
  platform::PictureBox* picBitmap2;
  QPushButton* cmdBack;
  QPushButton* cmdForward;
  std::array<QLabel*, 1> lblLabel{};
  QLabel* lblCursorCoord;
  QLabel* lblFilename;
  QLabel* lblBaseline;
  QLabel* lblBaselineLabel;
  frmPlotProperties* PlotPropertiesDialog;
  // The baseline editor, made on first use; it lives as long as this window.
  frmCreateFile* BaselineEditor = nullptr;

  // Menus: "&Plot" with its context-only entries, the hidden "&View" and "Parameters".
  QMenu* mnuPlot;
  QMenu* mnuView;
  QMenu* mnuParameters;
  QAction* mnuOpenFile;
  QAction* mnuPlotSave; // Ctrl+S
  QAction* mnuPlotSaveAs;
  QAction* mnuPlotPrint; // Ctrl+P
  QAction* mnuPlotCopy;  // Ctrl+C
  QAction* mnuBaseline;
  QAction* mnuToolbar;
  QAction* mnuPlotProperties;
  QMenu* mnuAnalysis;
  QAction* mnuAnalysisNone;
  std::array<QAction*, 4> mnuCategory{}; // 1 to 3 the categories; 0 unused
  QAction* mnuBackCourse;
  QMenu* mnuSignalStrength;
  std::array<QAction*, 6> mnuArrayTolerance{}; // analysis codes 5 to 10
  QMenu* mnuSetAtCursor;
  QMenu* mnuTagPoint;
  QMenu* mnuTagLabel;
  std::array<QAction*, 4> mnuTagPointTrace{}, mnuTagLabelTrace{};
  QAction* mnuTagPointNone;
  QAction* mnuTagLabelNone;
  QMenu* mnuZoom;
  QAction* mnuZoomIn;
  QAction* mnuZoomOut;
  QAction* mnuZoomX;
  QAction* mnuZoomY;
  QAction* mnuZoomXY;
  QAction* mnuCancelSeparator;
  QAction* mnuCancel;
  QAction* mnuMaxSignal;
  QAction* mnuExit;
  QAction* mnuPlotTitles;      // F2
  QAction* mnuOtherParameters; // F3
  QAction* mnuIterationParams; // F4, hidden
  QAction* mnuRemoveBias;      // F1
  QToolBar* Toolbar1;          // hidden until the View entry switches it on

  // The trace model, its drawing and the view history.
  PlotTraceModel model;
  ApproachPlot plot;
  ZoomHistory history;

  int intPlotMargin = 20;
  int intPlotBorder = 0;
  int intButtonBand = 0;
  std::string strBaseCaption;
  uint8_t bytAnalysisDetail = 2; // 0 nothing, 1 the tolerance heading, 2 and the zones
  uint8_t bytFixFlight = 0;
  uint8_t bytOtherMessagePending = 0;
  std::string strListDelimiter;
  std::string strSaveName;
  // The plot-point file the window last read: what it shows, and the name Save gives the
  // picture, whatever scenario the program has opened since.
  std::string strShownPtsFile;
  uint8_t bytZoomMode = 0;
  bool blnShiftDown = false, blnCtrlDown = false;
  bool blnDragging = false;
  ZoomBand udtBand; // anchor and last pointer position, world units
  std::string strBaselineFilename;
  uint8_t bytShow95Percent = 0;

  // Events of the form; the key handlers see every key of the window first.
  void Form_Activate();
  void Form_Resize();
  void Form_Unload();
  void Form_LostFocus();
  void Form_KeyDown(int key, Qt::KeyboardModifiers shift);
  void Form_KeyPress(char key);
  void Form_KeyUp(int key, Qt::KeyboardModifiers shift);

  // Mouse on picPlot, at world coordinates.
  void picPlot_MouseDown(Qt::MouseButton button, float x, float y);
  void picPlot_MouseMove(Qt::MouseButtons buttons, float x, float y);
  void picPlot_MouseUp(Qt::MouseButton button, float x, float y);

  void StartMouseAction(uint8_t bytAction, float x, float y);
  void ZoomOrMove();
  bool ApplyZoomBox(uint8_t bytKind);
  void PushZoomHistory();
  void ZoomBack();
  void ZoomForward();
  void UpdateZoomButtons();
  void ShowPlotContextMenu();
  void mnuZoomIn_Click();
  void mnuZoomOut_Click();
  void mnuPlotProperties_Click();

  std::string StepPtsFile(int direction) const;
  // The menu commands.
  void mnuAnalysis_Click(int code);
  void mnuArrayTolerance_Click(int code);
  void CompareMaxSignal();
  void mnuTagPoint_Click(int trace);
  void mnuTagLabel_Click(int trace);
  void mnuPlotTitles_Click();
  void mnuOtherParameters_Click();
  void mnuRemoveBias_Click();
  void mnuOpenFile_Click();
  void mnuToolbar_Click();
  void mnuExit_Click();
  // The plot taken out of the window: printer or PDF, clipboard, GIF beside the scenario,
  // bitmap and GIF under a chosen name.
  void PrintPlot();
  void mnuPlotCopy_Click();
  void mnuPlotSave_Click();
  void mnuPlotSaveAs_Click();
  // Shows the baseline editor without waiting.
  void mnuBaseline_Click();
  // The plot as copies and saves take it: picPlot as shown, or rendered afresh into
  // picBitmap at the fixed copy size (picBitmap is 10 x 10 again after).
  QImage PlotPicture();
  // The same, or nothing after telling the user why the plot could not be drawn.
  std::optional<QImage> PlotPictureOrReport();
  void ShowIterationCaseTip();
  // Reads strPtsFile again with the reader of the navaid's plot-point form.
  void ReloadPlotFile();
  void CheckAnalysisMenu(int code);
  void DrawVorFlightInfo(platform::DrawingSurface* target);
  // The Other trace import; 1 when the trace was loaded.
  int16_t LoadOtherTrace(uint8_t bytJustGetInfo);
  // The run type 1 to 5 of the Other file, 99 when the converter cannot tell.
  uint8_t GetInspectionMode();
  // The first flight segment of a VOR scenario file (the current one for "") into the flight
  // fields of the run settings.
  void ReadVORFlightInfo(const std::string& strFile);

  // Redraws the plot on picPlot.
  void Redraw();
  // A pixel position of picPlot in world units.
  float WorldX(double pixel_x) const;
  float WorldY(double pixel_y) const;

  // Pops a menu up at a screen point; tests put a recorder in its place.
  std::function<void(QMenu& menu, QPoint at)> PopupMenu;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  void Form_Load();
  void BuildControls();
  void BuildMenus();
  void ConnectMenuCommands();
  void HandleKeyEvent(QEvent* event);
  void ReadPlotFile();
  void StepToFile(int direction);
  void CycleToFile(int forward);
  void ShowFileName(const std::string& name);
  void PlaceFileName();
  void ChooseCategory(int category);
  void ShowCursorCoord(float x, float y);
  // The band inverts pixels: it is drawn from the current anchor and pointer, and erased by
  // drawing it again as it was last drawn.
  void DrawBand();
  void EraseBand();
  void ZoomAboutCentre(double factor, bool redraw);
  void MoveAction(float x, float y);
  void ZoomBandAction(float x, float y);
  void StartDragIfFar(Qt::MouseButtons buttons, float x, float y);
  void RunMouseEvent(int lngEvent, float x, float y);

  QWidget* main_;
  SharedState& state_;
  InspectionImport other_import_;
  bool drag_started_ = false; // a press went past the drag threshold
  QString file_name_;         // shown above the plot, elided only when the plot is too narrow
};

// What the Other-trace import needs of the program: the converter run through the platform,
// progress and messages through the message dialog, pending messages on this window.
InspectionImportSeams OtherTraceSeams(frmOutput& window);
// Brings the message the Other-trace import left in the message dialog into view.
void ShowLeftMessage();

// A loaded top-level window of the program by its name ("frmOutput", "frmResults"), or null.
QWidget* LoadedWindow(const char* name);

// Shows the approach plot window on strPtsFile, replacing one that is open.
void ShowPlotWindow();

} // namespace tessaly
