// The main window's layout: the header with the scenario's path and quick help, the
// parameter panel's parts (panel/panel_frame.h) around the plan frame and the scatterer
// table frame.
#include "shell/frmMain.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "navaid/flight_editor_link.h"
#include "panel/panel_command_links.h"
#include "panel/panel_frame.h"
#include "platform/flex_grid.h"
#include "platform/path_label.h"
#include "platform/picture_box.h"
#include "scatterers/scatter_area_links.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/scenario_files.h"
#include "scenario/iteration/iteration_box_link.h"
#include "views/plan_view_frame.h"

namespace tessaly {

void frmMain::BuildControls() {
  auto* central = new QWidget(this);
  auto* layout = new QGridLayout(central);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  auto* header = new QHBoxLayout();
  // The program folder above the scenario's path: two paths side by side would read as one.
  auto* paths = new QVBoxLayout();
  paths->setSpacing(0);
  lblStartDir = new platform::PathLabel(central);
  lblStartDir->setObjectName("lblStartDir");
  paths->addWidget(lblStartDir);
  lblFilename = new platform::PathLabel(central);
  lblFilename->setObjectName("lblFilename");
  paths->addWidget(lblFilename);
  header->addLayout(paths, 1);
  panel_frame_ = new PanelFrame(*this, *central);
  header->addWidget(panel_frame_->Command4);
  auto* help_caption = new QLabel(" Quick Help:", central);
  help_caption->setObjectName("lblQuickHelp");
  header->addWidget(help_caption);
  auto* tip = new QLabel(central);
  tip->setObjectName("lblTip");
  header->addWidget(tip, 2);
  layout->addLayout(header, 0, 0, 1, 3);

  layout->addWidget(panel_frame_->BuildFacilityFrames(central), 1, 0, 2, 1);
  plan_frame_ = new PlanViewFrame(central);
  layout->addWidget(plan_frame_, 1, 1);
  layout->addWidget(BuildScatterFrame(central), 2, 1);
  layout->addWidget(panel_frame_->BuildTraceFrame(central), 1, 2, 2, 1);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(1, 1);
  layout->setRowStretch(2, 1);
  setCentralWidget(central);
}

QWidget* frmMain::BuildScatterFrame(QWidget* parent) {
  table_frame_ = new ScatterTableFrame(parent);
  panel_frame_->BuildScatterRows(*table_frame_, table_frame_->PanelRows());
  return table_frame_;
}

} // namespace tessaly
