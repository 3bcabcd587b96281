#include "scatterers/scatter_table_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/records_scenario.h"
#include "platform/flex_grid.h"
#include "platform/path_label.h"
#include "scatterers/scat_grid_layout.h"
#include "services/interface_slot.h"

namespace tessaly {
namespace {

// The frame of the main window made last; a test makes a new main window, and with it a new
// frame. It stays valid while the main window builds and takes down its controls.
ScatterTableFrame* current_frame = nullptr;

} // namespace

ScatterTableFrame::ScatterTableFrame(QWidget* parent) : QGroupBox("Scatterer Parameters", parent) {
  current_frame = this;
  setObjectName("fraScatter");
  auto* rows = new QVBoxLayout(this);
  rows->setSpacing(3);

  auto* files = new QHBoxLayout();
  // A long folder gives way in its middle: it never widens the main window.
  lblScatDir = new platform::PathLabel(this);
  lblScatDir->setObjectName("lblScatDir");
  lblScatRefPoint = new QLabel(this);
  lblScatRefPoint->setObjectName("lblScatRefPoint");
  files->addWidget(lblScatDir, 1);
  files->addWidget(lblScatRefPoint);
  rows->addLayout(files);

  panel_rows_ = new QVBoxLayout();
  panel_rows_->setSpacing(3);
  rows->addLayout(panel_rows_);

  grdSelect = new platform::FlexGrid(this);
  grdSelect->setObjectName("grdSelect");
  rows->addWidget(grdSelect, 1);
}

ScatterTableFrame::~ScatterTableFrame() {
  // The table's last events still reach its handlers; they find the frame whole while its
  // controls go.
  while (!children().isEmpty())
    delete children().constFirst();
  if (current_frame == this)
    current_frame = nullptr;
}

void ScatterTableFrame::LayOutScatterTable() {
  grdSelect->SetRows(101);
  grdSelect->ApplyFormatString(*ScatGridFormat(kNavaidLocalizer, ScatGridFormatUse::Header));
  grdSelect->SetFixedCols(1);
  grdSelect->SetCurrentCell(1, 1);
}

ScatterTableFrame* FindTableFrame() { return current_frame; }

ScatterTableFrame& TableFrame() {
  if (current_frame == nullptr)
    throw MissingInterface("scatterer frame");
  return *current_frame;
}

} // namespace tessaly
