#include "critical_area/critical_area_window.h"

#include <QPointer>

#include "common/shared_state.h"
#include "critical_area/frmPlotter.h"
#include "critical_area/plot_default_titles.h"
#include "platform/modal.h"
#include "services/main_frame.h"

namespace tessaly {
namespace {

class PlotWindowLink final : public CriticalAreaPlotter {
public:
  void ShowResultPlot(const std::string& strCRTFile, int FormSwitch) override {
    if (window_ == nullptr) {
      QWidget* owner = TheMainFrame.Installed() ? &TheMainFrame().Window() : nullptr;
      window_ = new frmPlotter(owner);
      window_->setAttribute(Qt::WA_DeleteOnClose);
    }
    // The axes follow the study's selection: a window left open from another study would
    // otherwise draw this table on that study's columns.
    window_->strCRTFile = strCRTFile;
    window_->TakeAxisSelection();
    if (FormSwitch == 1) {
      window_->SetDefaultTitlesValues();
    }
    window_->FormSwitch = FormSwitch;
    const bool open = window_->isVisible();
    platform::ShowModeless(*window_);
    if (open) {
      // An open window draws a new table only when asked: the command that handed it over
      // would otherwise seem to do nothing. It comes to the front with the table drawn.
      if (window_->isMinimized()) {
        window_->showNormal();
      }
      window_->raise();
      window_->activateWindow();
      window_->ShowCRTFile();
    }
  }
  void ShowCRTFile() override {
    if (window_ != nullptr) {
      window_->ShowCRTFile();
    }
  }
  void GetValues() override {
    if (window_ != nullptr) {
      window_->GetValues();
    }
  }
  bool OverlayEditorShown() override { return window_ != nullptr && window_->OverlayEditorShown(); }
  void SetDefaultTitlesValues() override {
    tessaly::SetDefaultTitlesValues(Shared(), TodayForTitles());
  }

  QPointer<frmPlotter> window_;
};

PlotWindowLink& Link() {
  static PlotWindowLink link;
  return link;
}

} // namespace

CriticalAreaPlotter& CriticalAreaPlotWindow() { return Link(); }

frmPlotter* OpenPlotWindow() { return Link().window_.data(); }

} // namespace tessaly
