/*
 * Builds a column of three buttons beside the plan picture and moves the picture between its grid
 * cell and an enlarged overlay. One PlanPanelButtons object, found or made by ButtonsOf, holds the
 * enlarged flag and what is needed to undo the change. A click on Image1 runs Enlarge or Restore,
 * lets the layouts settle, makes the OpenGL target again when the view is in 3-D, and then
 * redraws. EnlargedPlotLayout works in twips, so positions and sizes are converted on the way in
 * and back to pixels on the way out.
 */
#include "views/plan_expand.h"

#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/shared_state.h"
#include "panel/panel_link.h"
#include "platform/picture_box.h"
#include "render/gl_textures.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "services/main_frame.h"
#include "services/quick_help.h"
#include "views/plan_3d_toggle.h"
#include "views/plan_capture.h"
#include "views/plan_expand_layout.h"
#include "views/plan_expand_projection.h"
#include "views/plan_previous_view.h"
#include "views/plan_scene_3d.h"
#include "views/plan_view.h"
#include "views/plan_view_frame.h"

namespace tessaly {

namespace {

constexpr const char* kExpandCaption = "Expand Plot";
constexpr const char* kCollapseCaption = "Collapse Plot";
// The quick help " Click 'Expand Plot' button to return to Normal View".
constexpr int kEnlargedPlotHelp = 26;

// The buttons' column beside the picture, and what the enlarged state changes: the plot's
// frame (the picture with its rows) leaves its cell of the main window's grid for a
// placeholder and is laid over the panel.
class PlanPanelButtons : public QObject {
public:
  // The main window owns this object as its QObject parent. The name set here is what ButtonsOf
  // searches for; without it each call would build another column.
  PlanPanelButtons() : QObject(&TheMainFrame().Window()) {
    setObjectName("PlanPanelButtons");
    QWidget* plot_frame = PlanFrame().Plotter->parentWidget();
    auto* column = new QWidget(plot_frame);
    column->setObjectName("fraPlotButtons");
    // AddButton and AddCaption append to column->layout(), so the stack has to exist before the
    // first of them runs.
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    QStyle* style = QApplication::style();
    Image1 = AddButton(column, "Image1", style->standardIcon(QStyle::SP_TitleBarMaxButton));
    Label60 = AddCaption(column, "Label60", kExpandCaption);
    Image2 = AddButton(column, "Image2", style->standardIcon(QStyle::SP_DialogSaveButton));
    Label61 = AddCaption(column, "Label61", "Capture");
    Image3 = AddButton(column, "Image3", style->standardIcon(QStyle::SP_ArrowBack));
    Label2 = AddCaption(column, "Label2", "Prev. View");
    stack->addStretch(1);
    connect(Image1, &QToolButton::clicked, this, [] { Image1_Click(); });
    connect(Image2, &QToolButton::clicked, this, [] { Image2_Click(); });
    connect(Image3, &QToolButton::clicked, this, [] { Image3_Click(); });

    // The picture and the buttons share the row the picture had in its frame.
    if (auto* rows = qobject_cast<QVBoxLayout*>(plot_frame->layout())) {
      // The index is taken before the picture leaves the layout, and the new row goes in at that
      // index, so the frame's other rows keep their order. Only the picture stretches sideways;
      // the buttons keep their own width.
      const int index = rows->indexOf(PlanFrame().Plotter);
      rows->removeWidget(PlanFrame().Plotter);
      auto* row = new QHBoxLayout();
      row->setContentsMargins(0, 0, 0, 0);
      row->addWidget(PlanFrame().Plotter, 1);
      row->addWidget(column, 0, Qt::AlignTop);
      rows->insertLayout(index, row, 1);
    }
    QWidget* window_area = plot_frame->parentWidget();
    // Shape2 and the placeholder are siblings of the plot frame: stackUnder works only between
    // siblings, and the placeholder takes the frame's cell in the same grid.
    Shape2 = new QFrame(window_area);
    Shape2->setObjectName("Shape2");
    Shape2->setFrameShape(QFrame::Box);
    Shape2->hide();
    placeholder_ = new QWidget(window_area);
    placeholder_->setObjectName("fraPlotPlace");
    placeholder_->hide();
    plot_frame->installEventFilter(this);
  }

  bool Enlarged() const { return enlarged_; }
  void Enlarge();
  void Restore();

  QToolButton* Image1;
  QToolButton* Image2;
  QToolButton* Image3;
  QLabel* Label60;
  QLabel* Label61;
  QLabel* Label2;
  QFrame* Shape2;

protected:
  // The lifted frame is in no layout: it takes its own size when its rows change (the
  // joystick shown or hidden).
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The flag leaves sizing to the grid while the frame is in its cell.
    if (enlarged_ && event->type() == QEvent::LayoutRequest &&
        watched == PlanFrame().Plotter->parentWidget())
      static_cast<QWidget*>(watched)->resize(static_cast<QWidget*>(watched)->sizeHint());
    // The base class returns false, so the frame still handles the event itself.
    return QObject::eventFilter(watched, event);
  }

private:
  static QToolButton* AddButton(QWidget* column, const char* name, const QIcon& icon) {
    auto* button = new QToolButton(column);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    column->layout()->addWidget(button);
    // The alignment comes after addWidget because a layout can align only a widget it already
    // holds.
    column->layout()->setAlignment(button, Qt::AlignHCenter);
    return button;
  }
  static QLabel* AddCaption(QWidget* column, const char* name, const char* caption) {
    auto* label = new QLabel(caption, column);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter);
    column->layout()->addWidget(label);
    return label;
  }
  // Null when the window area's layout is not a grid; both callers check for that.
  QGridLayout* WindowGrid() const {
    return qobject_cast<QGridLayout*>(
        PlanFrame().Plotter->parentWidget()->parentWidget()->layout());
  }
  // The enlarged picture lies over the scatterer table and the panel's traces.
  void ShowCoveredFrames(bool visible) {
    TheScatterTable().Frame().setVisible(visible);
    ThePanel().ShowTraceFrame(visible);
  }

  // Holds the plot frame's grid cell while the frame is lifted out; hidden and out of the grid
  // otherwise.
  QWidget* placeholder_;
  bool enlarged_ = false;
  // The frame's grid cell, written by Enlarge and read by Restore.
  int row_ = 0, col_ = 0, row_span_ = 1, col_span_ = 1;
  // The picture's size limits from before setFixedSize overwrote both of them.
  QSize plot_minimum_, plot_maximum_;
};

// Rounds to the nearest pixel instead of cutting off: at 15 twips to the pixel, 8875.7 twips are
// 591.7 pixels and give 592.
int ToPixels(const platform::PictureBox& picture, double twips, bool across) {
  return static_cast<int>(
      std::lround(across ? picture.ScaleX(twips, platform::kScaleTwips, platform::kScalePixels)
                         : picture.ScaleY(twips, platform::kScaleTwips, platform::kScalePixels)));
}

double ToTwips(const platform::PictureBox& picture, int pixels, bool across) {
  return across ? picture.ScaleX(pixels, platform::kScalePixels, platform::kScaleTwips)
                : picture.ScaleY(pixels, platform::kScalePixels, platform::kScaleTwips);
}

void PlanPanelButtons::Enlarge() {
  platform::PictureBox& plotter = *PlanFrame().Plotter;
  QWidget* plot_frame = plotter.parentWidget();
  QWidget* window_area = plot_frame->parentWidget();
  QGridLayout* grid = WindowGrid();
  // Giving up here, before anything has changed, leaves the flag and caption in the normal state.
  if (grid == nullptr || grid->indexOf(plot_frame) < 0)
    return;
  // Twips of the main window become pixels with the picture's own conversion.
  const ScreenPoint facility = ThePanel().FacilityFrameCorner();
  // The facility corner is in screen coordinates, while move and setGeometry below count from the
  // window area's corner.
  const QPoint corner = window_area->mapFromGlobal(QPoint(facility.x, facility.y));
  const EnlargedPlotPlace place =
      EnlargedPlotLayout(ToTwips(plotter, TheMainFrame().Window().height(), false),
                         ToTwips(plotter, corner.x(), true), ToTwips(plotter, corner.y(), false));
  Label60->setText(kCollapseCaption);
  // The cell has to be read before removeWidget, after which the grid no longer knows the frame's
  // position.
  grid->getItemPosition(grid->indexOf(plot_frame), &row_, &col_, &row_span_, &col_span_);
  grid->removeWidget(plot_frame);
  grid->addWidget(placeholder_, row_, col_, row_span_, col_span_);
  // A grid gives no room to a hidden widget, so the placeholder must be visible to stand in the
  // cell.
  placeholder_->show();
  // Set before the sizes change, so that the layout requests they cause already find the frame
  // lifted.
  enlarged_ = true;
  plot_minimum_ = plotter.minimumSize();
  plot_maximum_ = plotter.maximumSize();
  // The picture sits at its frame's top left corner.
  plot_frame->move(ToPixels(plotter, place.plot.left, true),
                   ToPixels(plotter, place.plot.top, false));
  // A fixed size keeps the frame's inner layout from stretching or shrinking the picture; the
  // frame then takes its size hint round it.
  plotter.setFixedSize(ToPixels(plotter, place.plot.width, true),
                       ToPixels(plotter, place.plot.height, false));
  plot_frame->resize(plot_frame->sizeHint());
  // The frame goes to the top first; stackUnder then puts Shape2 directly beneath it, still above
  // the other siblings.
  plot_frame->raise();
  // With a 1000-pixel window at 96 dots per inch the picture is 877 x 588 pixels and Shape2 881 x
  // 592, starting one pixel up and left, so three pixels show past the far edges.
  Shape2->setGeometry(
      ToPixels(plotter, place.frame.left, true), ToPixels(plotter, place.frame.top, false),
      ToPixels(plotter, place.frame.width, true), ToPixels(plotter, place.frame.height, false));
  Shape2->show();
  Shape2->stackUnder(plot_frame);
  ShowCoveredFrames(false);
  ShowQuickHelp(kEnlargedPlotHelp, kQuickHelpPanel);
}

void PlanPanelButtons::Restore() {
  platform::PictureBox& plotter = *PlanFrame().Plotter;
  QGridLayout* grid = WindowGrid();
  Label60->setText(kExpandCaption);
  // Undoes Enlarge: the placeholder gives up the cell, the picture gets its old limits back so it
  // can shrink, and the frame returns to the stored cell.
  if (grid != nullptr) {
    grid->removeWidget(placeholder_);
    placeholder_->hide();
    plotter.setMinimumSize(plot_minimum_);
    plotter.setMaximumSize(plot_maximum_);
    grid->addWidget(plotter.parentWidget(), row_, col_, row_span_, col_span_);
  }
  // Cleared before Image1_Click lets pending events through, so eventFilter does not resize a
  // frame that the grid governs again.
  enlarged_ = false;
  Shape2->hide();
  ShowCoveredFrames(true);
  ClearQuickHelp();
}

// The state lives on the main window and not in a static, so a new window starts with its own
// buttons and a plot that is not enlarged.
PlanPanelButtons& ButtonsOf() {
  if (auto* buttons = TheMainFrame().Window().findChild<PlanPanelButtons*>(
          "PlanPanelButtons", Qt::FindDirectChildrenOnly))
    return *buttons;
  return *new PlanPanelButtons;
}

// The view's target, texture and matrices made again at the picture's new size. A target
// that cannot be made leaves the view in 2-D, as the switch does.
bool RemakeTargetAtNewSize() {
  PlanViewState& view = PlanFrame().udtPlanView;
  platform::PictureBox& plotter = *PlanFrame().Plotter;
  // The old resources are released while the view still holds their handles, before MakeTarget
  // fills in the new target.
  ReleasePlanSceneResources(view);
  if (!ThePlanTargetMaker().MakeTarget(plotter, view.udtGLTarget)) {
    Toggle3DView();
    return false;
  }
  view.lngTextureCount = LoadTextures(Shared().strAppPath, view.lngTextureIds);
  // Stored before SetProvisionalProjection, which takes the viewport and aspect ratio from these
  // two fields.
  view.lngViewWidthPx = plotter.PixelWidth();
  view.lngViewHeightPx = plotter.PixelHeight();
  SetProvisionalProjection(view);
  return true;
}

} // namespace

// Asking also builds the buttons if the window has none yet.
bool PlotIsEnlarged() { return ButtonsOf().Enlarged(); }

void Image1_Click() {
  PlanPanelButtons& buttons = ButtonsOf();
  if (buttons.Enlarged())
    buttons.Restore();
  else
    buttons.Enlarge();
  // The layout is activated and pending events are delivered now, so that the picture has its
  // final size before RemakeTargetAtNewSize reads its pixels.
  if (QLayout* layout = PlanFrame().Plotter->parentWidget()->parentWidget()->layout())
    layout->activate();
  QApplication::processEvents();
  // When the target fails, the view has been switched by Toggle3DView and the steps below are
  // skipped.
  if (PlanFrame().udtPlanView.bytView3D == 1 && !RemakeTargetAtNewSize())
    return;
  ThePanel().GetValues(0);
  // Cleared before the draw so that the outlines count as not loaded and are read again.
  PlanFrame().udtPlanView.bytOutlinesLoaded = 0;
  DrawAllCloseUp();
}

// Called for its side effect of building the buttons; a repeated call finds the existing ones.
void JoinPlanPanelButtons() { ButtonsOf(); }

} // namespace tessaly
