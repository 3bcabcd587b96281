/*
 * Redraws the plan picture from the scatterer table, the scenario and the plot settings, as flat
 * 2-D layers or as the 3-D scene. Redraws pass through DrawAllCloseUp, which refreshes settings,
 * regathers outlines from the scatterer files when needed, then hands over to DrawPlan2D or
 * DrawPlanScene3D. The outline store and view state they share live in PlanFrame().udtPlanView.
 * Setting bytOutlinesLoaded to 0 there before a redraw makes it read the table again; otherwise
 * the stored outlines are reused.
 */
#include "views/plan_view.h"

#include <exception>

#include <QCheckBox>
#include <QEvent>
#include <QRadioButton>
#include <QTimer>

#include "common/paths.h"
#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "common/units.h"
#include "panel/panel_link.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/picture_box.h"
#include "scatterers/scatter_area_links.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatterer_row.h"
#include "services/main_frame.h"
#include "services/message_requests.h"
#include "views/outline_drawing.h"
#include "views/outline_gathering.h"
#include "views/plan_3d_toggle.h"
#include "views/plan_expand.h"
#include "views/plan_mouse.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"
#include "views/plan_view_layers.h"
#include "views/plan_window.h"

namespace tessaly {

namespace {

// A picture laid out anew (the window resized, the plan expanded or collapsed) is drawn
// again at its new size once the layout has settled, or the drawing of the old size is
// cut off or leaves a margin.
class PlanRedrawOnResize : public QObject {
public:
  // The main window is the parent, so it deletes this object and RedrawOnResize can find it there
  // by name.
  PlanRedrawOnResize() : QObject(&TheMainFrame().Window()) {
    setObjectName(kName);
    PlanFrame().Plotter->installEventFilter(this);
  }
  static constexpr const char* kName = "PlanRedrawOnResize";

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Several Resize events in a row give one redraw: the first sets pending_, and the zero timer
    // fires only once control is back in the event loop.
    if (event->type() == QEvent::Resize && !pending_) {
      pending_ = true;
      QTimer::singleShot(0, this, [this] {
        // Cleared before drawing, so a resize delivered during the redraw queues another one.
        pending_ = false;
        if (PlanFrame().Plotter->isVisible())
          DrawAllCloseUp();
      });
    }
    // False passes the event on, so the picture still handles its own resize.
    return false;
  }

private:
  bool pending_ = false;
};

void RedrawOnResize() {
  if (TheMainFrame().Window().findChild<QObject*>(PlanRedrawOnResize::kName,
                                                  Qt::FindDirectChildrenOnly) == nullptr)
    new PlanRedrawOnResize;
}

constexpr const char* kNotFound = "[Not Found]";
// The iteration option "Step Through Selected Scatterers" shows unused rows in grey.
constexpr int16_t kGreyUnusedOutlines = 1024;

// A plan drawn before the table's areas are joined has no list open over it.
bool FileListOpen() { return TheScatFileList.Installed() && TheScatFileList().FileListOpen(); }

// Rows from 1 down to the first empty "Scatterer" cell.
int CountListedRows(const platform::FlexGrid& grid) {
  if (grid.Cols() <= 2)
    return 0;
  int rows = 0;
  // Row 0 is skipped, and rows below a gap don't count: with names in rows 1, 2 and 4 the result
  // is 2, and row 4 is neither gathered nor drawn.
  while (rows + 1 <= grid.Rows() - 1 && !grid.TextMatrix(rows + 1, kScatColName).empty())
    ++rows;
  return rows;
}

ScatRowCells CellsOfRow(const platform::FlexGrid& grid, int row) {
  ScatRowCells cells;
  cells.use = grid.TextMatrix(row, kScatColUse);
  cells.kind = grid.TextMatrix(row, kScatColKind);
  cells.name = grid.TextMatrix(row, kScatColName);
  cells.first = grid.TextMatrix(row, kScatColFirstOffset);
  cells.second = grid.TextMatrix(row, kScatColSecondOffset);
  cells.z_offset = grid.TextMatrix(row, kScatColZOffset);
  cells.angle = grid.TextMatrix(row, kScatColAngle);
  return cells;
}

// Shown without waiting, so the redraw goes on with the next row.
void ShowNotVorScatterer(const std::string& path) {
  frmMessage& message = MessageForm();
  message.HideAllButtons();
  message.Edit([&path](MessageDialogState& dialog) {
    dialog.cmdOKMid.visible = true;
    dialog.lblmessage[0] = ShortenPathToFit(path, 30);
    dialog.lblmessage[1] = "Is not a valid VOR scatterer!";
    dialog.lblmessage[2] = "Please remove it from the list.";
  });
  message.hide();
  platform::ShowModeless(message);
}

// A missing file shows "[Not Found]" in the row's description; the description itself
// stays in the cell and shows again once the file is there.
void GatherOutlines(int rows) {
  SharedState& shared = Shared();
  udtOutlineStore& store = PlanFrame().udtPlanView.udtPlanOutlines;
  // Set before any file is read, so a redraw that starts while a message is showing does not begin
  // a second gathering into the same store.
  PlanFrame().udtPlanView.bytOutlinesLoaded = 1;
  StartOutlineRebuild(store);
  GatherSettings settings;
  settings.scat_dir = shared.strScatDir;
  settings.scenario = shared.udtScenario;
  settings.reference_code = ReferenceCodeOf(shared.udtIterSettings.intScatRefBits);
  settings.feet_per_unit = shared.udtRunSettings.dblFeetPerUnit;
  platform::FlexGrid& grid = *TheScatterTable().Frame().grdSelect;
  uint8_t previous_kind = 0;
  for (int row = 1; row <= rows; ++row) {
    const ScatRowCells cells = CellsOfRow(grid, row);
    const RowGathering gathered = ReadScatRow(settings, cells, previous_kind);
    // Nothing is stored for a missing file, but the rows after it are still read.
    if (!gathered.found) {
      grid.ShowStandIn(row, kScatColDescription, kNotFound);
      continue;
    }
    grid.EndStandIn(row, kScatColDescription);
    // The error text is tested first, so FirstReportAboutFile is asked only when there is
    // something to report.
    if (!gathered.centre_error.empty() &&
        FirstReportAboutFile(gathered.path, gathered.centre_error))
      platform::ShowMessageBox(gathered.centre_error, "");
    if (gathered.read.not_vor_form)
      ShowNotVorScatterer(gathered.path);
    if (!gathered.read.error.empty() && FirstReportAboutFile(gathered.path, gathered.read.error))
      platform::ShowMessageBox(gathered.read.error, "");
    // Rows whose file gave an error come here too; only a file that was not found skips this step.
    StoreRowOutlines(settings, static_cast<int16_t>(row), cells, gathered, store);
  }
}

void DrawScattererOutlines(const PlanPalette& palette, double window_width) {
  const SharedState& shared = Shared();
  platform::PictureBox& plotter = *PlanFrame().Plotter;
  OutlineStyle style;
  style.palette = palette;
  style.show_arrows = shared.udtPlotSettings.bytShowArrows == 1;
  style.arrow_size = shared.udtPlotSettings.sngArrowSize;
  style.grey_unused = (shared.udtIterSettings.intItOptions & kGreyUnusedOutlines) != 0;
  style.current_row = TheScatterTable().Frame().grdSelect->Row();
  // The pen width depends on the picture's width in twips, not on the plot's scale, so zooming
  // leaves it unchanged.
  style.pen_width = OutlinePenWidth(
      plotter.ScaleX(plotter.width(), platform::kScalePixels, platform::kScaleTwips));
  style.window_width = window_width;
  for (const PlanStroke& stroke :
       ScattererOutlineStrokes(PlanFrame().udtPlanView.udtPlanOutlines, style)) {
    plotter.DrawWidth(stroke.width);
    plotter.DrawStyle(0);
    plotter.ForeColor(stroke.colour);
    plotter.Line(stroke.x1, stroke.y1, stroke.x2, stroke.y2);
  }
}

// Returns false when the window was rejected: no layer is drawn.
bool DrawPlan2D(const PlanPalette& palette) {
  SharedState& shared = Shared();
  platform::PictureBox& plotter = *PlanFrame().Plotter;
  PlanViewState& view = PlanFrame().udtPlanView;
  // Clearing comes before the window is chosen, so a rejected window leaves an empty picture
  // rather than the previous drawing.
  plotter.Cls();
  PlanWindowInput input;
  input.mode = PlanZoomModeOf(PlanFrame().chkAutoZoom->isChecked() ? 1 : 0,
                              PlanFrame().optAutoZoom[0]->isChecked());
  input.picture_width = plotter.width();
  input.picture_height = plotter.height();
  // This is still the scale of the previous drawing; the new one is set further down.
  input.scale_width = plotter.ScaleWidth();
  input.view_centre_x = view.dblViewCentreX;
  input.view_centre_y = view.dblViewCentreY;
  input.feet_per_unit = shared.udtRunSettings.dblFeetPerUnit;
  const std::optional<PlanScale> scale =
      SetPlanViewWindow(view.udtPlanOutlines, input, shared.udtScenario, shared.lngStateBits);
  if (!scale)
    return false;
  // The scale must be set before any layer draws, since the strokes are given in plan units. Later
  // layers paint over earlier ones.
  plotter.ScaleLeft(scale->left);
  plotter.ScaleWidth(scale->width);
  plotter.ScaleTop(scale->top);
  plotter.ScaleHeight(scale->height);
  DrawPlanBackground();
  DrawIterationGrid();
  DrawScattererOutlines(palette, scale->width / 1.2);
  DrawCompassRose();
  DrawAxisLegend();
  DrawDirectionLine();
  DrawAntennaMarkers();
  return true;
}

// Setting the controls runs their click actions at once, each a complete redraw of its
// own; once they hold these values no further redraw nests.
void SwitchToScatAutoZoom() {
  PlanFrame().chkAutoZoom->setChecked(true);
  PlanFrame().optAutoZoom[0]->setChecked(true);
}

} // namespace

void DrawAllCloseUp() {
  // Returning here leaves bytOutlinesLoaded as it was, so a requested regathering waits for the
  // next redraw that goes through.
  if (PlanFrame().bytSuppressPlanDraw != 0 || FileListOpen())
    return;
  PlanViewState& view = PlanFrame().udtPlanView;
  platform::FlexGrid& grid = *TheScatterTable().Frame().grdSelect;
  platform::PictureBox& plotter = *PlanFrame().Plotter;
  // True unless the selection spans at least two rows and two columns: rows 2 to 4 in one column
  // freeze the grid, the same rows across three columns do not. The answer is kept so that the end
  // of the function undoes exactly what was done here.
  const bool freeze = grid.Row() == grid.RowSel() || grid.Col() == grid.ColSel();
  try {
    // While the camera moves the panel is not read, and frames use the settings already stored.
    if (view.bytCameraSpeed == kCameraAtRest)
      ThePanel().GetValues(0);
    if (freeze)
      grid.SetRedraw(false);
    SharedState& shared = Shared();
    // An unknown unit code keeps the previous factor. This must precede GatherOutlines, which
    // copies the factor into its settings.
    if (const auto feet_per_unit = FeetPerDisplayUnit(shared.udtRunSettings.bytDistUnits))
      shared.udtRunSettings.dblFeetPerUnit = *feet_per_unit;
    const PlanPalette palette = PlanPaletteFor(shared.udtPlotSettings.bytDarkOnWhite);
    if (view.bytView3D == 0)
      plotter.BackColor(palette.back);
    const int rows = CountListedRows(grid);
    // An empty table still goes on to the drawing below, with an emptied store.
    if (rows == 0) {
      EmptyOutlineStore(view.udtPlanOutlines, shared.udtScenario.CourseArrayX);
    } else {
      if (view.bytOutlinesLoaded != 1)
        GatherOutlines(rows);
      plotter.AutoRedraw(true);
    }
    if (view.bytView3D == 0) {
      // Annotations go on top of the layers, and only when the layers were drawn.
      if (DrawPlan2D(palette))
        ReplayAnnotations();
    } else if (view.bytView3D == 1) {
      DrawPlanScene3D();
    }
  } catch (const std::exception&) {
    // A failed redraw falls back to automatic zoom on the scatterers. If the redraws nested by
    // that fail too, they find the controls already set, so the chain ends.
    ProgramError().Clear();
    SwitchToScatAutoZoom();
  }
  // Reached after a caught exception as well, so the grid is not left frozen.
  plotter.Refresh();
  if (freeze)
    grid.SetRedraw(true);
}

void chkAutoZoom_Click() {
  const SharedState& shared = Shared();
  PlanViewState& view = PlanFrame().udtPlanView;
  if (PlanFrame().chkAutoZoom->isChecked()) {
    // The outline store's extents hold the manual window drawn last; switched on, the view
    // fits the scatterers the table holds now, gathered anew.
    view.bytOutlinesLoaded = 0;
  } else if ((shared.lngStateBits & kStateZoomedByHand) == 0) {
    // Switching off keeps the middle of the window now shown as the manual centre, unless it was
    // zoomed by hand. Half the signed height works for an upward axis: top 800 and height -1600
    // give 0.
    const platform::PictureBox& plotter = *PlanFrame().Plotter;
    view.dblViewCentreX = plotter.ScaleLeft() + plotter.ScaleWidth() / 2;
    view.dblViewCentreY = plotter.ScaleTop() + plotter.ScaleHeight() / 2;
  }
  // Read here as well, because DrawAllCloseUp skips the panel while the camera moves.
  ThePanel().GetValues(0);
  DrawAllCloseUp();
}

void optAutoZoom_Click() {
  // Makes the redraw gather the table's rows anew instead of using extents left by the window
  // drawn last.
  PlanFrame().udtPlanView.bytOutlinesLoaded = 0;
  DrawAllCloseUp();
}

namespace {

class PlanViewArea final : public PlanView {
public:
  PlanViewFrame& Frame() override { return PlanFrame(); }
  void DrawAllCloseUp() override {
    // The picture's mouse, keys and draw tools join the window with its first redraw.
    PlanMouseOf();
    // Harmless on repeated calls, since an existing filter is found and kept.
    RedrawOnResize();
    // The qualifier picks the free function; without it this method would call itself without end.
    tessaly::DrawAllCloseUp();
  }
  void StorePlotterScale() override { PlanMouseOf().StorePlotterScale(); }
  void AutoZoomClick() override { chkAutoZoom_Click(); }
  void AutoZoomOptionClick() override { optAutoZoom_Click(); }
  void CameraTick() override { Timer1_Timer(); }
  void JoinControls() override {
    JoinPlan3DControls();
    JoinPlanPanelButtons();
  }
  void ReleaseOpenGL() override { ReleasePlanOpenGL(); }
};

} // namespace

void InstallPlanView() {
  // Static, so the installed pointer stays valid after this function returns.
  static PlanViewArea area;
  ThePlanView.Install(&area);
  // DrawPlanScene3D asks this maker for a new target when the picture's size changes, so it has to
  // be installed before then.
  ThePlanTargetMaker.Install(&OpenGlPlanTargets());
}

} // namespace tessaly
