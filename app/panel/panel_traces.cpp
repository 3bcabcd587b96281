// The four plotted traces: their defaults, switching them on and off, and the events of the
// trace and view option buttons. The traces that are on always form a leading run: trace 1
// is always on and switching a trace off switches off every later one.
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>

#include "common/shared_state.h"
#include "panel/navaid_defaults.h"
#include "panel/panel_frame.h"
#include "panel/panel_link.h"
#include "panel/panel_window.h"
#include "plots/approach_plot_commands.h"
#include "plots/plot_scales.h"
#include "views/plan_view_area.h"

namespace tessaly {
namespace {

constexpr int kKeyEnter = 13;
constexpr int kKeySpace = 32;

// Right-button releases and typed keys of one trace option button.
class TraceButtonEvents : public QObject {
public:
  TraceButtonEvents(ParameterPanel& panel, int trace, QObject* parent)
      : QObject(parent), panel_(panel), trace_(trace) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) {
      panel_.optTrace_MouseUp(trace_,
                              static_cast<QMouseEvent*>(event)->button() == Qt::RightButton);
    } else if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Both Enter keys arrive as code 13, and a key without text, such as Shift alone, is
      // dropped.
      if (key->key() == Qt::Key_Space)
        panel_.optTrace_KeyPress(trace_, kKeySpace);
      else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        panel_.optTrace_KeyPress(trace_, kKeyEnter);
      else if (!key->text().isEmpty())
        panel_.optTrace_KeyPress(trace_, key->text().at(0).unicode());
    }
    // False lets the button handle the event too; with true, a left release would no longer
    // produce the clicked signal that leads to optTrace_Click.
    return false;
  }

private:
  // ConnectTraceEvents passes the panel as the parent too, so Qt deletes this object along with
  // the panel and the reference does not outlive it.
  ParameterPanel& panel_;
  int trace_;
};

} // namespace

// Run this once per panel: a second set of filters would call SelectTrace twice for one right
// click and switch a later trace on and straight off again.
void ParameterPanel::ConnectTraceEvents() {
  for (int t = 1; t <= 4; ++t) {
    QRadioButton* option = MainPanelFrame().optTrace[static_cast<std::size_t>(t)];
    option->installEventFilter(new TraceButtonEvents(*this, t, this));
    connect(option, &QRadioButton::clicked, this, [this, t] { optTrace_Click(t); });
  }
}

void ParameterPanel::InitTraceDefaults() {
  SharedState& shared = Shared();
  // The qualifier is needed: inside the member function the plain name would find the member
  // itself, not the free function.
  tessaly::InitTraceDefaults(shared.udtPlotSettings, shared.udtScenario.CaptureEffect,
                             shared.udtRunSettings.bytRunType);
}

// Toggles trace n, taking its check mark as the present state, so the marks must match the
// settings before the call. A later trace goes on only if trace n - 1 is on.
void ParameterPanel::SelectTrace(int n) {
  PlotSettings& plot = Shared().udtPlotSettings;
  if (n == 1) {
    ShowCheck(1, true);
    plot.bytTraceCount = 1;
    plot.bytCurTrace = 1;
    plot.bytTraceOn[1] = 1;
    return;
  }
  if (n < 2 || n > 4)
    return;
  const uint8_t navaid = Shared().udtScenario.NavaidType;
  if (navaid != kNavaidVor && navaid != kNavaidTacan) {
    if (CheckShown(n)) {
      ShowCheck(n, false);
      // With four traces on, n = 3 leaves a count of 2 and clears entries 3 and 4. bytCurTrace
      // does not move, so it can name a trace that is now off.
      plot.bytTraceCount = static_cast<uint8_t>(n - 1);
      for (int i = n; i <= 4; ++i)
        plot.bytTraceOn[i] = 0;
      ShowTraceValues();
    } else if (plot.bytTraceOn[n - 1] == 1) {
      ShowCheck(n, true);
      plot.bytCurTrace = static_cast<uint8_t>(n);
      plot.bytTraceCount = static_cast<uint8_t>(n);
      plot.bytTraceOn[n] = 1;
      ShowTraceValues();
      EnablePlotParms();
    }
    return;
  }
  // VOR and TACAN keep the on state in the check marks and the trace count.
  if (CheckShown(n)) {
    // With four traces on, n = 2 clears marks 2 to 4, disables their legend and output fields and
    // leaves a count of 1.
    for (int i = n; i <= 4; ++i) {
      ShowCheck(i, false);
      Field(Legend(i)).setEnabled(false);
      EnableField(TraceOutput(i), false);
    }
    plot.bytTraceCount = static_cast<uint8_t>(n - 1);
  } else if (CheckShown(n - 1)) {
    ShowCheck(n, true);
    plot.bytTraceCount = static_cast<uint8_t>(n);
    Field(Legend(n)).setEnabled(true);
    EnableField(TraceOutput(n), true);
  }
}

void ParameterPanel::optTrace_Click(int index) {
  // This must come first: the fields still show the trace that was current, and ShowTraceValues
  // would put the new trace's values over them before they were read.
  PanelGetValues(0);
  Shared().udtPlotSettings.bytCurTrace = static_cast<uint8_t>(index);
  ShowTraceValues();
  EnablePlotParms();
  Shared().udtSession.bytScenarioChanged = 1;
}

void ParameterPanel::RecomputePlotScales() {
  SharedState& shared = Shared();
  uint8_t family = 0;
  GetScale1and2(shared.udtPlotSettings, shared.udtScenario.NavaidType, family, family);
  TheApproachPlot().Run(main_, PlotStep::SetScales);
}

void ParameterPanel::optTrace_MouseUp(int index, bool right_button) {
  if (right_button) {
    SelectTrace(index);
    MainPanelFrame().optTrace[static_cast<std::size_t>(index)]->setFocus();
  }
  RecomputePlotScales();
}

void ParameterPanel::optTrace_KeyPress(int index, int key_ascii) {
  Shared().udtSession.bytScenarioChanged = 1;
  if (key_ascii == kKeySpace || key_ascii == kKeyEnter)
    SelectTrace(index);
  RecomputePlotScales();
}

void ParameterPanel::optAutoZoom_Click(int) { ThePlanView().DrawAllCloseUp(); }

void ParameterPanel::optFlightTYpe_Click(int) { FillVORFlightTypeList(""); }

void ParameterPanel::optUnits_Click(int) { Shared().udtSession.bytScenarioChanged = 1; }

} // namespace tessaly
