/*
 * Adds the folder and new-scatterer buttons to the main window's scatterer frame and connects
 * them, along with the reference-point label. A new folder or reference point is written to the
 * shared state first, then shown in its label, and then the plan view is redrawn from it. The
 * controls object is a child of the main window and is found again by its object name, so each
 * window gets one set. The table frame's widgets must exist before that set is built. A small link
 * object at the end lets the table's cell editor refill the file list without knowing the main
 * window.
 */
#include "scatterers/scat_list_controls.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "common/shared_state.h"
#include "panel/panel_link.h"
#include "platform/flex_grid.h"
#include "platform/folder_picker.h"
#include "platform/text_1252.h"
#include "scatterers/scat_cell_editor.h"
#include "scatterers/scat_editor_launch.h"
#include "scatterers/scat_file_list.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scat_ref_point.h"
#include "scatterers/scatter_area_links.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/file_menu_messages.h"
#include "services/main_frame.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

QToolButton* ToolButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(caption);
  button->setToolTip(caption);
  return button;
}

// The row of the frame's layout that holds `control`.
QBoxLayout* RowHolding(QBoxLayout& rows, QWidget* control) {
  // A plain widget or spacer in the frame's layout has no layout of its own; the cast then gives
  // null and the item is passed over. Only a row's direct items are searched, not layouts nested
  // in it.
  for (int i = 0; i < rows.count(); ++i)
    if (auto* row = qobject_cast<QBoxLayout*>(rows.itemAt(i)->layout());
        row != nullptr && row->indexOf(control) >= 0)
      return row;
  return nullptr;
}

void RedrawFromFiles() {
  // Cleared before the draw, so that the draw finds the outlines marked as not loaded; in the
  // other order it would run with the old mark still set.
  ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
  ThePlanView().DrawAllCloseUp();
}

} // namespace

ScatListControls::ScatListControls(QWidget& window) : QObject(&window), window_(window) {
  // ScatListControlsOf searches for this exact name. If the two differed, each call would build
  // another set of buttons.
  setObjectName("ScatListControls");
  QWidget* frame = window.findChild<QGroupBox*>("fraScatter");
  imgChangeScatDir = ToolButton(frame, "imgChangeScatDir", "Scat Dir -");
  imgChangeScatDir->setIcon(imgChangeScatDir->style()->standardIcon(QStyle::SP_DirOpenIcon));
  imgChangeScatDir->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  imgPlateScatCreate = ToolButton(frame, "imgPlateScatCreate", "New Plate");
  imgWireScatCreate = ToolButton(frame, "imgWireScatCreate", "New Wire");
  Command1 = new QPushButton("Command1", frame);
  Command1->setObjectName("Command1");
  Command1->setAutoDefault(false);
  Command1->setVisible(false);
  if (auto* rows = frame != nullptr ? qobject_cast<QBoxLayout*>(frame->layout()) : nullptr) {
    // The folder button carries the caption in front of the folder's label.
    if (QBoxLayout* folder_row = RowHolding(*rows, TableFrame().lblScatDir))
      folder_row->insertWidget(folder_row->indexOf(TableFrame().lblScatDir), imgChangeScatDir);
    // The editor buttons follow the table's own buttons, or take a row above the table.
    QWidget* table_button = frame->findChild<QPushButton*>("cmdNew");
    QBoxLayout* buttons = RowHolding(*rows, table_button);
    if (buttons == nullptr) {
      buttons = new QHBoxLayout();
      buttons->addStretch(1);
      rows->insertLayout(rows->indexOf(TableFrame().grdSelect), buttons);
    }
    // With cmdNew at place 2 of its row, the three controls go to 3, 4 and 5. Without cmdNew, or
    // when it sits in no row and indexOf gives -1, they start at 0 and so stay in front of the new
    // row's stretch.
    int at = table_button != nullptr ? buttons->indexOf(table_button) + 1 : 0;
    for (QWidget* control :
         {static_cast<QWidget*>(imgPlateScatCreate), static_cast<QWidget*>(imgWireScatCreate),
          static_cast<QWidget*>(Command1)})
      buttons->insertWidget(at++, control);
  }
  connect(imgChangeScatDir, &QToolButton::clicked, this, &ScatListControls::imgChangeScatDir_Click);
  connect(imgPlateScatCreate, &QToolButton::clicked, this,
          [] { NewScatterer_Click(NewScatButton::Plate); });
  connect(imgWireScatCreate, &QToolButton::clicked, this,
          [] { NewScatterer_Click(NewScatButton::Wire); });
  // The cylinder button is not made here. It is connected only if the window already holds it when
  // the controls are built.
  if (auto* cylinder = window.findChild<QToolButton*>("imgCylScatCreate"))
    connect(cylinder, &QToolButton::clicked, this,
            [] { NewScatterer_Click(NewScatButton::Cylinder); });
  connect(Command1, &QPushButton::clicked, this, [] { Command1_Click(); });
  // QLabel has no clicked signal, so eventFilter turns the label's mouse releases into clicks.
  TableFrame().lblScatRefPoint->installEventFilter(this);
}

void ScatListControls::imgChangeScatDir_Click() {
  SharedState& shared = Shared();
  const std::string chosen =
      platform::BrowseForFolder(&window_, "Select New Scat Directory", shared.strScatDir);
  // An empty path means that no folder was chosen. Returning here, before anything is written,
  // keeps the folder, its label and the drawing as they were.
  if (chosen.empty()) {
    ShowPlainMessageOK("Invalid Directory");
    return;
  }
  // Compared before the assignment; afterwards the two would always be equal and the plan view
  // would never be redrawn.
  const bool changed = chosen != shared.strScatDir;
  shared.strScatDir = chosen;
  TableFrame().lblScatDir->setText(platform::FromWindows1252(chosen));
  if (changed)
    RedrawFromFiles();
}

void ScatListControls::lblScatRefPoint_Click() {
  // A reference into the shared settings, so the assignment below is already visible to the panel
  // call and the redraw. Only the reference-point field steps on: 0x21 becomes 0x23, and after 18
  // the field returns to 0.
  int16_t& bits = Shared().udtIterSettings.intScatRefBits;
  bits = NextScatRefBits(bits);
  SetRefPointLabel(*TableFrame().lblScatRefPoint, bits);
  ThePanel().GetValues(0);
  RedrawFromFiles();
}

bool ScatListControls::eventFilter(QObject* watched, QEvent* event) {
  // The type is tested before the cast, since only a mouse event may be read as QMouseEvent.
  // Returning true keeps the handled release from the label; other buttons and events pass on as
  // usual.
  if (watched == TableFrame().lblScatRefPoint && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    lblScatRefPoint_Click();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

ScatListControls& ScatListControlsOf() {
  QWidget& window = TheMainFrame().Window();
  if (auto* controls =
          window.findChild<ScatListControls*>("ScatListControls", Qt::FindDirectChildrenOnly))
    return *controls;
  // Not a leak: the constructor makes the window its parent, and the window deletes it.
  return *new ScatListControls(window);
}

void JoinScatFileList() {
  // Called for its effect; the returned reference is not needed, and a repeated call finds the
  // existing controls.
  ScatListControlsOf();
  ScatFileListOf();
}

namespace {

// Holds no pointer to the list but asks ScatFileListOf() on each call, so nothing in it can go
// stale.
class MainWindowScatFileList final : public ScatFileListLink {
public:
  void RefreshScatFileList() override { ScatFileListOf().FillScatFileList(0); }
  bool FileListOpen() const override { return ScatFileListOf().lstScat->isVisible(); }
};

} // namespace

ScatFileListLink& MainWindowScatFileListLink() {
  // Built on the first call and kept until the program ends, so callers may store the reference.
  static MainWindowScatFileList list;
  return list;
}

} // namespace tessaly
