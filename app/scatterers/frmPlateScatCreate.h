// frmPlateScatCreate: the scatterer editor window. It opens modeless in the mode the
// mailbox names, keeps the site reference boxes between openings in PlateScat.temp,
// guards the table with a crash marker and a backup, asks before an unsaved table is
// closed, and leaves the saved file's name and description in the mailbox.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "common/vector3.h"
#include "render/gl_target.h"
#include "scatterers/cell_entry.h"
#include "scatterers/close_up_camera.h"
#include "scatterers/close_up_rows.h"
#include "scatterers/close_up_zoom.h"
#include "scatterers/scat_file_writer.h"
#include "services/grid_calculator.h"
#include "services/interface_slot.h"

class QBoxLayout;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QPushButton;
class QRadioButton;
class QTimer;

namespace platform {
class FlexGrid;
class PictureBox;
} // namespace platform

namespace tessaly {

class frmPlateScatCreate;
class CloseUpZoomBoxShape;

// The scatterer file reader and writer behind the editor's file commands.
class ScatEditorFileLink {
public:
  virtual ~ScatEditorFileLink() = default;
  virtual void LoadScatFile(frmPlateScatCreate& editor, const std::string& path) = 0;
  // True once the file is written; a save that did not happen costs the editor's table
  // nothing.
  virtual bool SaveScatFile(frmPlateScatCreate& editor) = 0;
};

inline InterfaceSlot<ScatEditorFileLink> TheScatEditorFiles{"scatterer editor's files"};

// The start values of the close-up views (plan, side and 3-D), kept for the views.
struct ScatEditorViewState {
  int plan_mouse_state = 0;
  int view_setting = 10;
  udtVector eye{200, 200, 200};
  udtVector look_at{20, 20, 0};
  double step_length = 10;
  int32_t photo_box_colour = 33023; // orange
  std::array<double, 2> further_values{0, 0};
  std::array<int, 2> view_integers{0, 9999};
  std::array<double, 2> view_values{5, 10};
  int photo_step = 0;
  double zoom_factor = 1.0;
  int view_flag = 0;
  std::array<double, 2> unset_coordinates{99999, 99999};
  uint8_t selected_face_box = 0;
  uint8_t face_box_count = 0;
  std::array<double, 4> pending_photo_reference{999999, 999999, 999999, 999999};
  bool view_3d_ready = false;
};

class frmPlateScatCreate : public QWidget {
  Q_OBJECT

public:
  // Runs the load: the mode from the mailbox, the site file, the crash check.
  explicit frmPlateScatCreate(QWidget* parent = nullptr);
  ~frmPlateScatCreate() override;

  void Form_Activate();
  // The window's shortcut keys, previewed before the control with the focus sees them;
  // true when the key is consumed.
  bool Form_KeyDown(int key_code, QObject* target = nullptr);
  // The 3-D picture's mouse (positions in SidePlot's scale: pixels, origin bottom left) and
  // the capture of the view on show.
  void SidePlot_MouseDown(int button, uint8_t shift, float x, float y);
  void SidePlot_MouseMove(int button, uint8_t shift, float x, float y);
  void SidePlot_MouseUp(int button, uint8_t shift, float x, float y);
  void Image2_Click();
  // A grab point of the 3-D drag and the steering arrow SidePlot shows (1 to 9, 0 none yet).
  udtVector udtDragPrevHit{};
  uint8_t bytSideCursor = 0;
  QLabel* Image2;     // the capture icon
  QLabel* lblCapture; // "Capture"
  // The close routine: the "u" factor, PlateScat.temp, the save question and the
  // answer. True when the editor unloaded; false when it stays open.
  bool CloseScatEditor();
  // Empties the table (asking first when unsaved rows would go) and puts the cursor on row 1.
  void cmdNew_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdReset_Click();

  void InitScatGrid();
  uint8_t CheckPlateScatterer();
  uint8_t UpdateGridArray(uint8_t bytNavType, int intCol) const;
  void FormatRefBox(int box);
  // Redraws the close-up views from rows 1 to count: the plan unless the 3-D picture covers
  // it, then the 3-D view when it is switched on. Flags come back with the bits of the
  // fitting that took the VOR station in. A request made while a redraw runs waits for it
  // and then runs once.
  void DrawCloseUp(uint8_t& count, uint8_t& flags);
  // The view options under the plan.
  void chkAutoZoom_Click();
  void optAutoZoom_Click(int index);
  void chkShowRWYLoc_Click();
  // The photograph of the complex-face mode drawn again: fitted into the plot when
  // `bytResetZoom` is 1, else at the zoom slider's size. Nothing is drawn before a photograph
  // is loaded.
  void RedrawPhoto(uint8_t bytResetZoom);
  // The 3-D stage of the redraw: the rows as a lit perspective scene on SidePlot, laid
  // over the plan. Wires count as added from here on (their dblSubtract becomes 0).
  void DrawCloseUp3D(CloseUpRows& rows);
  // The 2-D/3-D switch (the caption and its icon), the hidden box that holds the state, the
  // "Move Eye" option, the orbit pad (pixels of the pad), the fly-through step and the
  // keys' camera steps: 2 farther, 3 nearer; turns 1 left, 0 right, 5 down, 6 up.
  void lbl3DView_Click();
  void Image4_Click();
  void chkSideView_Click();
  void chkMoveEye_Click();
  void Image5_MouseUp(int button, uint8_t shift, float x_px, float y_px);
  void Timer1_Timer();
  void OrbitClick(int index);
  void TurnLookAt(uint8_t direction);
  // DrawCloseUp over the complete rows, when there are any.
  void RedrawCompleteRows();
  // The views brought up to the table: the complete rows drawn, or, when none is left, a
  // plan and 3-D view without rows instead of the last picture.
  void ShowRowsInViews();
  // Runs a window that writes rows into the table itself (the picture measurement, the
  // presets, the import): what it wrote is the user's change, asked about before it is lost.
  void RunTableWriter(const std::function<void()>& window);
  // The plan's mouse and keys: buttons 1 left, 2 right, 4 middle added together, shift as
  // for the table's keys, the position in the plan's scale.
  void Plotter_MouseDown(int button, uint8_t shift, float x, float y);
  void Plotter_MouseMove(int button, uint8_t shift, float x, float y);
  void Plotter_MouseUp(int button, uint8_t shift, float x, float y);
  void Plotter_KeyDown(int key_code, uint8_t shift);
  void Plotter_KeyPress(int ascii);
  // lblZoom(0) "+" zooms in, any other index out.
  void ZoomClick(int index);
  void mnuSetEyeLocation_Click();
  void mnuSetLookAtPoint_Click();
  // The grid's focus-loss backup, and the restore the import window's Recover calls.
  void SaveScatGridBackup();
  void LoadScatGridBackup();

  GridCellAccess Cells();

  // The table's keys and the cell box's keys (codes as the key events give them; shift
  // 1 Shift, 2 Ctrl, 4 Alt added together; ascii 0 once a key is consumed).
  void grdScat_KeyDown(int key_code, uint8_t shift);
  void grdScat_KeyPress(int& ascii);
  void txtData_KeyDown(int key_code, uint8_t shift);
  void txtData_KeyPress(int& ascii);
  // The table's mouse (positions in its viewport) and focus.
  void grdScat_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void grdScat_MouseMove(QPoint point);
  void grdScat_MouseUp(Qt::MouseButton button, QPoint point);
  void grdScat_Click();
  void grdScat_GotFocus();
  void grdScat_LostFocus();
  std::filesystem::path ScratchFolder() const;

  uint8_t EditorMode = 0;
  uint8_t DataColumnCount = 0;
  uint8_t DataChanged = 0;
  uint8_t FileSaved = 0;
  uint8_t OpenedEditorMode = 0;
  int EditRow = 0;
  int EditCol = 0;
  uint8_t EditShift = 0;
  uint8_t ComplexFaceMode = 0;
  int ActiveRefBox = 0;
  double SiteRunwayLength = 0;
  double SiteRunwayBearing = 0;
  ScatEditorViewState View;
  // The VOR records the loads read, so that a save keeps the values of unchanged rows.
  std::vector<ScatRecordAsRead> RecordsAsRead;
  // The plan's centre while AutoZoom is off.
  double dblZoomCentreX = 0;
  double dblZoomCentreY = 0;
  // The factor and centre before the last hand zoom, for the previous view.
  float sngPrevZoomFactor = 0;
  float sngSavedZoomCentreX = 0;
  float sngSavedZoomCentreY = 0;
  // Where the last button went down on the plan.
  float sngMouseDownX = 0;
  float sngMouseDownY = 0;
  // The pointer over the plan at its last move, and the request for the line from the
  // array to it.
  float sngCursorX = 999999;
  float sngCursorY = 999999;
  uint8_t bytShowArrayLine = 0;
  // The 3-D eye kept between redraws; plates are ordered by their distance from it.
  float sngEyeX = 0;
  float sngEyeY = 0;
  float sngEyeZ = 0;
  // The 3-D look-at point as the camera's controls set it.
  float sngLookAtX = 0;
  float sngLookAtY = 0;
  float sngLookAtZ = 5;
  // The fly-through: 10 is standstill, a step moves speed - 10 along the line of sight.
  float sngFlySpeed = 10;
  uint8_t bytFlyMode = 0;
  // The complex-face mode: its controls, its photograph and the plan's mouse while it is on.
  friend class ComplexFacePanel;
  class ComplexFacePanel* face_panel = nullptr;

  platform::FlexGrid* grdScat;
  std::array<QLineEdit*, 14> txtInData{};
  std::array<QRadioButton*, 2> optRelMode{};
  QLabel* lblTitle;
  std::array<QLabel*, 3> lblUnit{};
  QLabel* lblRwyLen;
  QLabel* lblRunwayLength;
  QLabel* lblRefLocation;
  QLabel* lblSnap;
  QLabel* lbl3DView;
  std::vector<QWidget*> runwayControls; // boxes 2 to 5 and 8 with their labels
  QCheckBox* chkLock;
  QCheckBox* chkShowRunway; // "Show Runway / Localizer"
  QCheckBox* chkSideView;   // hidden: the 3-D view is shown
  QWidget* frmAutoZoom;
  QCheckBox* chkAutoZoom;
  std::array<QRadioButton*, 2> optAutoZoom{}; // "Scat", "Full"
  QLabel* Label57;                            // "Plot Scale:"
  QLabel* lblZoomOrigin;
  QLabel* Label43; // "Cursor Location:"
  QLabel* lblCursor;
  QLabel* Label58;                  // "Zoom"
  std::array<QLabel*, 2> lblZoom{}; // "+", "-"
  CloseUpZoomBoxShape* shpZoomBox;
  QMenu* mnuDraw;
  QAction* mnuSetEyeLocation;
  QAction* mnuSetLookAtPoint;
  QLineEdit* txtData; // the cell editor
  QListWidget* lstScat;
  platform::PictureBox* Plotter;
  platform::PictureBox* SidePlot;
  platform::PictureBox* pic3DView; // the switch's icon
  QLabel* Image5;                  // the orbit pad
  QCheckBox* chkMoveEye;
  QTimer* Timer1;
  QPushButton* cmdNew;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdSave;
  QPushButton* cmdLoad;
  QPushButton* cmdReset;
  QPushButton* cmdReverse;
  QPushButton* cmdFlip;
  QPushButton* cmdSysFlip;
  QPushButton* cmdAircraft; // "Complex Face"
  QPushButton* cmdBreakOut;
  QPushButton* cmdRotate;
  QPushButton* cmdPresets;
  QPushButton* cmdImport; // "Import .txt"
  QPushButton* cmdPull;   // "Pull from image"
  QMenu* mnuTools;
  QAction* mnuImportPlate;
  QAction* mnuImportWire;
  QAction* linImport;

protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildControls();
  void BuildToolsMenu();
  void Form_Load();
  bool LoadFirstSteps();
  void LoadSiteFile();
  void ReadMainWindowSite();
  void SetUpMode();
  void ShowIlsControls(uint8_t mode);
  void ShowVorControls(uint8_t mode);
  void ApplyLayout(uint8_t mode);
  void StartOpenGL();
  // The 3-D surface made again at the plan's size (also when the start-up could not make
  // one); a refusal leaves the view unready.
  void RebuildOpenGL();
  void Build3DControls(QBoxLayout* views);
  void BuildCaptureControls(QBoxLayout* column);
  void ShowSteerPointer(float x, float y);
  udtVector SidePlotGrab(float x, float y);
  bool side_cross_shown_ = false; // SidePlot shows the centre cross, not an arrow
  // The complex-face mode's photograph, when one is loaded, and the keys' zoom of it.
  bool PhotoLoaded() const;
  void ZoomPhotoByKey(double step);
  void Switch3DView(bool from_icon);
  CloseUpCameraState CameraState() const;
  void KeepCamera(const CloseUpCameraState& camera);
  void CheckForCrash();
  // The save question with its second line; the answer is left in the mailbox.
  void AskToSave(const char* second_line);
  // True when the table may be emptied: nothing unsaved in it, or the user saved it or
  // chose to drop it.
  bool MayDropTableRows();
  std::vector<std::string> TableTexts() const;
  void Form_Unload();

  bool HandleTableKey(QKeyEvent& event);
  bool HandleCellBoxKey(QKeyEvent& event);
  void PasteIntoScatGrid();
  void CopyScatGridSelection();
  void MarkTableChanged();
  void RestoreOpenedMode();
  void MoveTableCursor(int row, int col);
  void StepTableCursor(bool back);
  void MoveFromChoice(bool back, int previous, int next);
  void PlaceCellBox();
  void OpenCellBox(int& ascii);
  void AppendToCellBox(int ascii);
  void HideCellBox(bool empty_it);
  // True when the box's text was committed; false leaves the box open with its text.
  bool CommitCellBox(CellCommitKey key);
  bool CommitCellBoxByMouse();
  bool HandleTableMouse(QEvent& event);
  void BuildPlanOptions(QLayout* layout);
  void BuildPlanMouse(QLayout* options);
  bool HandlePlotterEvent(QEvent& event);
  // The complex-face mode's use of the plan's mouse, filled by that mode.
  void ComplexFaceMouseDown(int button, uint8_t shift, float x, float y);
  void ComplexFaceMouseMove(int button, uint8_t shift, float x, float y);
  void ComplexFaceMouseUp(int button, uint8_t shift, float x, float y);
  void ShowZoomBox(const PlanZoomBox& box);
  void ZoomToBox();
  void RecentreOnClick(float x, float y);
  void StepBackView();
  // Unchecks AutoZoom as a user's click would, its click handling included.
  void ClearAutoZoom();
  void SetPlotterWindow(const CloseUpViewWindow& window);
  double PlotterHeightOverWidth() const;
  CloseUpZoomState ZoomState() const;
  void KeepZoomState(const CloseUpZoomState& state);
  void RunCloseUp(uint8_t count, uint8_t& flags);
  void FitAndDrawPlan(const CloseUpRows& rows, uint8_t& flags);
  void WriteCell(int col, const std::string& text);
  void IlsPlateKeyPress(int& ascii);
  void VorPlateKeyPress(int& ascii);
  void PlainColumnKeyPress(int& ascii, bool box_first);

  GlTarget gl_;
  std::vector<uint32_t> textures_;
  bool unloaded_ = false;
  bool in_close_event_ = false;
  bool in_table_mouse_ = false; // the table handles a mouse event itself
  bool click_pending_ = false;
  bool close_up_running_ = false;
  uint8_t close_up_pending_ = 0; // rows of a redraw asked for while one ran
};

// Brings the threshold, stop end, runway bearing and length up to date from the
// reference boxes.
void UpdateSiteReference(frmPlateScatCreate& editor);

// Shows the one editor without waiting, loading it first when it is not open.
void ShowPlateScatEditor();
// The main window's test command: the editor shown without touching the mailbox, its
// complete rows counted and drawn.
void ScatEditorTestCommand();
// The array editor's unload of an open editor; the editor's close routine runs as for
// any close. False when the user kept it open.
bool UnloadScatEditor();
// The open editor, nullptr when none.
frmPlateScatCreate* OpenScatEditor();

// Installs the editor into TheScatEditor and the calculator's grid links.
void InstallScatEditor();

} // namespace tessaly
