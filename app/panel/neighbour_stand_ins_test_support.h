// Stand-ins for the interfaces behind the parameter panel's controls (run control's
// iteration boxes, the flight editor, the panel's launchers), given as functions by the test
// that installs them. A function left empty does nothing.
#pragma once

#include <functional>
#include <utility>

#include "navaid/flight_editor_link.h"
#include "panel/panel_command_links.h"
#include "scenario/iteration/iteration_box_link.h"

namespace tessaly::testing {

class IterationBoxesStandIn final : public IterationBoxLink {
public:
  std::function<void(QWidget&, int index)> click;

  void chkIterate_Click(QWidget& main, int index) override {
    if (click)
      click(main, index);
  }
  void chkIterate_KeyDown(QWidget&, int, int) override {}
  void cmdMoreIt_Click(QWidget&) override {}
};

class FlightEditorStandIn final : public FlightEditorLink {
public:
  explicit FlightEditorStandIn(std::function<void()> opened) : opened_(std::move(opened)) {}
  void imgFlightType_Click() override { opened_(); }

private:
  std::function<void()> opened_;
};

class PanelLaunchersStandIn final : public PanelLaunchers {
public:
  std::function<void()> other_params_menu;

  void imgArrayType_Click(QWidget&) override {}
  void imgElementType_Click(QWidget&) override {}
  void cmdCalcWidth_Click(QWidget&) override {}
  void Form_KeyPress(QWidget&, int) override {}
  void mnuUnits_Click(QWidget&) override {}
  void mnuOtherParams_Click(QWidget&) override {
    if (other_params_menu)
      other_params_menu();
  }
};

} // namespace tessaly::testing
