// The scatterer editor's close-up redraw and the view options under its plan.
#include "scatterers/complex_face_window.h"
#include "scatterers/frmPlateScatCreate.h"

#include <exception>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/shared_state.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "scatterers/close_up_plan.h"
#include "scatterers/close_up_window.h"

namespace tessaly {
namespace {

// Fits and draws the scatterer editor's plan and hands over to the 3-D view when that is switched
// on. Option clicks get a row count from CheckPlateScatterer and pass it to DrawCloseUp, which
// lets one redraw run at a time. RunCloseUp reads the grid's rows once, and both the plan and the
// 3-D stage draw from that reading. The option widgets hold the state: handlers pass no choice
// along, and the redraw reads the boxes itself.
constexpr uint8_t kVorNavaid = 2;

// The closing step of every redraw, whichever way the redraw ends.
class GridRedrawOnAtEnd {
public:
  explicit GridRedrawOnAtEnd(platform::FlexGrid& grid) : grid_(grid) {}
  ~GridRedrawOnAtEnd() { grid_.SetRedraw(true); }
  GridRedrawOnAtEnd(const GridRedrawOnAtEnd&) = delete;
  GridRedrawOnAtEnd& operator=(const GridRedrawOnAtEnd&) = delete;

private:
  platform::FlexGrid& grid_;
};

} // namespace

void frmPlateScatCreate::BuildPlanOptions(QLayout* layout) {
  chkSideView = new QCheckBox("Show Side View", this);
  chkSideView->setObjectName("chkSideView");
  // Stays hidden and serves as the 2-D/3-D state that the redraw and the other handlers read.
  chkSideView->hide();

  auto* options = new QVBoxLayout();
  chkAutoZoom = new QCheckBox("AutoZoom", this);
  chkAutoZoom->setObjectName("chkAutoZoom");
  chkAutoZoom->setChecked(true);
  options->addWidget(chkAutoZoom);
  frmAutoZoom = new QWidget(this);
  frmAutoZoom->setObjectName("frmAutoZoom");
  auto* choices = new QHBoxLayout(frmAutoZoom);
  choices->setContentsMargins(0, 0, 0, 0);
  static constexpr std::array<const char*, 2> kCaptions{"Scat", "Full"};
  for (int i = 0; i < 2; ++i) {
    // The shared parent frmAutoZoom makes the two buttons exclusive, so testing optAutoZoom[0]
    // alone tells "Scat" from "Full".
    optAutoZoom[i] = new QRadioButton(kCaptions[i], frmAutoZoom);
    optAutoZoom[i]->setObjectName(QString("optAutoZoom(%1)").arg(i));
    choices->addWidget(optAutoZoom[i]);
    connect(optAutoZoom[i], &QRadioButton::clicked, this, [this, i] { optAutoZoom_Click(i); });
  }
  // The editor is about its rows: the plan fits them until the user asks for the arrays.
  optAutoZoom[0]->setChecked(true);
  options->addWidget(frmAutoZoom);
  auto* scale = new QHBoxLayout();
  Label57 = new QLabel("Plot Scale:", this);
  Label57->setObjectName("Label57");
  lblZoomOrigin = new QLabel(this);
  lblZoomOrigin->setObjectName("lblZoomOrigin");
  scale->addWidget(Label57);
  scale->addWidget(lblZoomOrigin, 1);
  options->addLayout(scale);
  BuildPlanMouse(options);
  options->addWidget(chkSideView);
  options->addStretch(1);
  // The cast is unchecked, so the caller must pass a box layout.
  auto* row = static_cast<QBoxLayout*>(layout);
  row->addLayout(options);
  row->addStretch(1);
  // Qt emits clicked for the user's clicks but not for setChecked, so code that sets these boxes
  // starts no redraw.
  connect(chkAutoZoom, &QCheckBox::clicked, this, &frmPlateScatCreate::chkAutoZoom_Click);
  connect(chkShowRunway, &QCheckBox::clicked, this, &frmPlateScatCreate::chkShowRWYLoc_Click);
}

// Runs a redraw, then repeats while requests came in during the last one. If a pass over 5 rows is
// interrupted by requests for 7 and then 0, the 0 leaves the 7 waiting, and one more pass draws 7.
// Among several nonzero requests the latest wins. A nested caller gets flags of 0 back before its
// picture is drawn.
void frmPlateScatCreate::DrawCloseUp(uint8_t& count, uint8_t& flags) {
  flags = 0;
  // The 3-D view and the fly-through let window events run inside a redraw; a redraw they
  // ask for runs after this one instead of inside it, on a table and picture left whole.
  if (close_up_running_) {
    close_up_pending_ = count == 0 ? close_up_pending_ : count;
    return;
  }
  close_up_running_ = true;
  uint8_t rows = count;
  for (;;) {
    RunCloseUp(rows, flags);
    if (close_up_pending_ == 0)
      break;
    rows = close_up_pending_;
    // Cleared before the next pass starts, so that a request made during that pass is seen as a
    // new one.
    close_up_pending_ = 0;
  }
  close_up_running_ = false;
}

void frmPlateScatCreate::RunCloseUp(uint8_t count, uint8_t& flags) {
  // Declared outside the try block, so the grid repaints again after an early return as well as
  // after a caught exception.
  GridRedrawOnAtEnd closing(*grdScat);
  try {
    if (ComplexFaceMode != 0)
      return;
    const bool side_view = chkSideView->isChecked();
    if (side_view && sngEyeX == 0) {
      sngEyeX = 0;
      sngEyeY = -500;
    }
    const SharedState& shared = Shared();
    Plotter->BackColor(CloseUpColourScheme(shared.udtPlotSettings.bytDarkOnWhite).lngBackColour);
    if (!side_view) {
      Plotter->Cls();
      Plotter->AutoRedraw(true);
    }
    flags = 0;
    grdScat->SetRedraw(false);
    // The cells are read in place, so the current cell and the user's selection stay.
    CloseUpRows rows = ReadCloseUpRows(EditorMode, shared.udtScenario.NavaidType, count, Cells(),
                                       CloseUpEye{sngEyeX, sngEyeY});
    // SidePlot is still hidden on the first pass after the switch to 3-D, so that pass draws the
    // plan too; later 3-D passes skip it.
    if (SidePlot->isHidden())
      FitAndDrawPlan(rows, flags);
    if (chkSideView->isChecked())
      DrawCloseUp3D(rows);
  } catch (const std::exception&) {
    // What was drawn stays; the closing step still runs.
  }
}

// Works in two steps: it fits a window and applies it to Plotter's scale, then draws the plan in
// that scale. The order matters because the grid spacing comes from the fitted height.
void frmPlateScatCreate::FitAndDrawPlan(const CloseUpRows& rows, uint8_t& flags) {
  SharedState& shared = Shared();
  const ScenarioRecord& scenario = shared.udtScenario;
  CloseUpFitInput fit;
  fit.fitting =
      CloseUpFittingOf(chkAutoZoom->isChecked(), optAutoZoom[0]->isChecked(), scenario.NavaidType);
  fit.extents = rows.extents;
  fit.picture_width =
      Plotter->ScaleX(Plotter->width(), platform::kScalePixels, platform::kScaleTwips);
  fit.picture_height =
      Plotter->ScaleY(Plotter->height(), platform::kScalePixels, platform::kScaleTwips);
  fit.capture_effect = scenario.CaptureEffect;
  fit.course_x = scenario.CourseArrayX;
  fit.course_y = scenario.CourseArrayY;
  fit.clearance_x = scenario.ClearanceArrayX;
  fit.clearance_y = scenario.ClearanceArrayY;
  fit.station_east = scenario.StationEast;
  fit.station_north = scenario.StationNorth;
  fit.feet_per_unit = shared.udtRunSettings.dblFeetPerUnit;
  fit.scale_width = Plotter->ScaleWidth();
  fit.zoom_centre_x = dblZoomCentreX;
  fit.zoom_centre_y = dblZoomCentreY;
  const CloseUpWindow window = FitCloseUpWindow(fit);
  flags |= window.zoom_status;
  if (window.clear_zoomed_by_hand)
    shared.lngStateBits &= ~kStateZoomedByHand;
  // Without a window to set, the scale and the caption stay as they were and no plan is drawn.
  if (!window.set)
    return;
  Plotter->ScaleLeft(window.scale_left);
  Plotter->ScaleWidth(window.scale_width);
  Plotter->ScaleTop(window.scale_top);
  Plotter->ScaleHeight(window.scale_height);
  const double spacing = CloseUpGridSpacing(window.scale_height);
  if (scenario.NavaidType != kVorNavaid)
    lblZoomOrigin->setText(
        QString::fromStdString(CloseUpScaleCaption(spacing, shared.udtRunSettings.bytDistUnits)));

  CloseUpPlanInput plan;
  // The plan input borrows the rows, scenario and plot settings by pointer, so they must outlive
  // the DrawCloseUpPlan call.
  plan.rows = &rows;
  plan.colours = CloseUpColourScheme(shared.udtPlotSettings.bytDarkOnWhite);
  plan.grid_spacing = spacing;
  plan.current_row = grdScat->Row();
  plan.show_runway = chkShowRunway->isChecked();
  plan.cursor_x = sngCursorX;
  plan.cursor_y = sngCursorY;
  plan.show_array_line = bytShowArrayLine;
  plan.scenario = &scenario;
  plan.plot = &shared.udtPlotSettings;
  plan.feet_per_unit = shared.udtRunSettings.dblFeetPerUnit;
  DrawCloseUpPlan(*Plotter, plan);
}

void frmPlateScatCreate::RedrawPhoto(uint8_t bytResetZoom) {
  face_panel->RedrawPhoto(bytResetZoom);
}

void frmPlateScatCreate::chkAutoZoom_Click() {
  chkSideView->setChecked(false);
  if (ComplexFaceMode != 0) {
    // In complex-face mode the box sizes the photograph by hand ("Manual Size").
    if (chkAutoZoom->isChecked()) {
      frmAutoZoom->hide();
      Plotter->Cls();
      RedrawPhoto(0);
    } else {
      Plotter->Cls();
      RedrawPhoto(1);
    }
    return;
  }
  uint8_t count = CheckPlateScatterer();
  if (count == 0)
    return;
  // Clearing the box freezes the view where the fit left it, unless the user has already zoomed by
  // hand, when the stored centre is kept.
  if (!chkAutoZoom->isChecked() && (Shared().lngStateBits & kStateZoomedByHand) == 0) {
    dblZoomCentreX = Plotter->ScaleLeft() + Plotter->ScaleWidth() / 2;
    // Half the signed height is added, so the centre comes out right for an upward scale too: a
    // top of 200 and a height of -400 give 0.
    dblZoomCentreY = Plotter->ScaleTop() + Plotter->ScaleHeight() / 2;
  }
  uint8_t flags = 0;
  DrawCloseUp(count, flags);
}

// The index is ignored because FitAndDrawPlan reads the buttons, which Qt has already switched
// when clicked arrives.
void frmPlateScatCreate::optAutoZoom_Click(int) {
  chkSideView->setChecked(false);
  uint8_t count = CheckPlateScatterer();
  if (count == 0)
    return;
  uint8_t flags = 0;
  DrawCloseUp(count, flags);
}

// Leaves the side view as it is, so with the 3-D picture showing it is that picture which is
// redrawn.
void frmPlateScatCreate::chkShowRWYLoc_Click() {
  uint8_t count = CheckPlateScatterer();
  if (count == 0)
    return;
  uint8_t flags = 0;
  DrawCloseUp(count, flags);
}

} // namespace tessaly
