#include "views/plan_view_frame.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/path_label.h"
#include "platform/picture_box.h"
#include "views/plan_view_area.h"

namespace tessaly {
namespace {

// The frame of the main window made last; a test makes a new main window, and with it a new
// frame. It stays valid while the main window builds and takes down its controls, when
// their events may still reach the plan.
PlanViewFrame* current_frame = nullptr;

constexpr const char* kStartScale = "1 = 1000ft";

// The scale caption keeps the room of the start-up scale, measured in the font it is drawn
// in, whatever the scale's digits: no scale widens the main window past the screen, and a
// longer caption gives way with the whole text in its tool tip.
class ScaleCaption : public platform::PathLabel {
public:
  explicit ScaleCaption(QWidget* parent) : PathLabel(parent) {
    // The room is asked for, not given way as a path gives it: the layout reads the hints.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setMinimumWidth(0);
  }
  QSize minimumSizeHint() const override {
    return {fontMetrics().horizontalAdvance(kStartScale) + 2 * margin(),
            PathLabel::minimumSizeHint().height()};
  }
  QSize sizeHint() const override { return minimumSizeHint(); }
};

} // namespace

PlanViewFrame::PlanViewFrame(QWidget* parent) : QWidget(parent) {
  current_frame = this;
  setObjectName("fraPlanView");
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 0, 0, 0);
  Plotter = new platform::PictureBox(this);
  Plotter->setObjectName("Plotter");
  Plotter->setMinimumSize(360, 260);
  Plotter->setToolTip(PlanArrowsToolTip());
  stack->addWidget(Plotter, 1);
  auto* zoom = new QWidget(this);
  zoom->setObjectName("frmAutoZoom");
  auto* row = new QHBoxLayout(zoom);
  row->setContentsMargins(0, 0, 0, 0);
  chkAutoZoom = new QCheckBox("AutoZoom", zoom);
  chkAutoZoom->setObjectName("chkAutoZoom");
  chkAutoZoom->setChecked(true);
  row->addWidget(chkAutoZoom);
  const char* const captions[] = {"Scat", "Full"};
  for (int i = 0; i < 2; ++i) {
    optAutoZoom[i] = new QRadioButton(captions[i], zoom);
    optAutoZoom[i]->setObjectName(QString("optAutoZoom(%1)").arg(i));
    row->addWidget(optAutoZoom[i]);
  }
  optAutoZoom[1]->setChecked(true);
  for (QRadioButton* option : optAutoZoom)
    connect(option, &QRadioButton::toggled, this, [](bool selected) {
      if (selected)
        ThePlanView().AutoZoomOptionClick();
    });
  row->addStretch(1);
  row->addWidget(new QLabel("Scl:", zoom));
  lblPlotScale = new ScaleCaption(zoom);
  lblPlotScale->setText(kStartScale);
  lblPlotScale->setObjectName("lblPlotScale");
  row->addWidget(lblPlotScale);
  connect(chkAutoZoom, &QCheckBox::toggled, this, [] { ThePlanView().AutoZoomClick(); });
  stack->addWidget(zoom);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(1);
  connect(Timer1, &QTimer::timeout, this, [] { ThePlanView().CameraTick(); });
}

PlanViewFrame::~PlanViewFrame() {
  // The picture's last events (hidden, left) still reach the plan's mouse; they find the
  // frame whole while its controls go.
  while (!children().isEmpty())
    delete children().constFirst();
  if (current_frame == this)
    current_frame = nullptr;
}

QString PlanArrowsToolTip() {
  // The arrow's head sits on the plate and its tail on the face that reflects: the arrow is
  // the signal falling on that face. A user reading it the other way turns the plate away.
  return QStringLiteral(
      "Illumination arrows (Other Parameters: \"Show illumination arrows\"):\n"
      "each arrow is the antenna's signal arriving at its plate. Its head sits on the plate,\n"
      "its tail marks the face that reflects: a plate reflects on that face only (the right\n"
      "of the plate walked from end 1 to end 2). A plate facing the antenna has its arrow\n"
      "pointing away from the antenna. A plate whose arrow points towards the antenna turns\n"
      "its back on it and adds nothing to the field: exchange its two ends in the scatterer\n"
      "editor to turn it round.");
}

PlanViewFrame& PlanFrame() {
  if (current_frame == nullptr)
    throw MissingInterface("plan frame");
  return *current_frame;
}

} // namespace tessaly
