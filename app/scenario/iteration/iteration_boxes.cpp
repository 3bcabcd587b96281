#include "scenario/iteration/iteration_boxes.h"

#include <array>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "common/shared_state.h"
#include "common/text_basics.h"
#include "platform/text_1252.h"
#include "scenario/iteration/iteration_link.h"
#include "scenario/iteration/iteration_list.h"
#include "panel/panel_link.h"
#include "shell/frmMain.h"
#include "services/mailbox.h"
#include "services/main_frame.h"
#include "scenario/iteration/iteration_box_link.h"
#include "views/plan_view_area.h"

namespace tessaly {
namespace {

constexpr int kScattererNumberBox = 25;
constexpr int kAngleFirstBox = 43;
constexpr int kEnterKey = 13;
constexpr const char* kPanelSettingBoxes = "SKIP"; // the panel sets the boxes itself

std::array<bool, 4> CheckedBoxes(const frmMain& main) {
  std::array<bool, 4> checked{};
  for (std::size_t box = 0; box < checked.size(); ++box)
    checked[box] = main.chkIterate[box]->isChecked();
  return checked;
}

} // namespace

void EnableIterateFields(frmMain& main, int intIndex) {
  const auto box = static_cast<std::size_t>(intIndex);
  const int first = intIndex == 3 ? kAngleFirstBox : 3 * intIndex + 16;
  const bool checked = main.chkIterate[box]->isChecked();
  for (int field = first; field < first + 3; ++field)
    main.txtInData[static_cast<std::size_t>(field)]->setEnabled(checked);
  const std::array<bool, 4> boxes = CheckedBoxes(main);
  IterSettings& settings = Shared().udtIterSettings;
  settings.bytItParamMask = IterationParamMask(settings.bytItParamMask, boxes);
  const bool any = boxes[0] || boxes[1] || boxes[2] || boxes[3];
  QLineEdit* scatterer = main.txtInData[kScattererNumberBox];
  scatterer->setEnabled(any);
  const std::string number = TrimBlanks(platform::ToWindows1252(scatterer->text()));
  TheMainFrame().EnableCommand(MenuCommand::IterateRunToFields, number != "(none)");
}

void chkIterate_Click(frmMain& main, int Index) {
  Shared().udtPlotSettings.bytCritPlotRebuild = 1;
  if (MainMailbox().lblTemp.Caption() == kPanelSettingBoxes)
    return;
  EnableIterateFields(main, Index);
  PanelGetValues(0);
}

void chkIterate_KeyDown(frmMain& main, int Index, int key_code) {
  if (key_code != kEnterKey)
    return;
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(main.chkIterate[static_cast<std::size_t>(Index)], &tab);
}

void cmdMoreIt_Click([[maybe_unused]] frmMain& main) {
  PanelGetValues(0);
  ShowIterationSetup();
  PanelGetValues(0);
  ThePlanView().DrawAllCloseUp();
}

namespace {

class RunControlBoxes final : public IterationBoxLink {
public:
  void chkIterate_Click(frmMain& main, int index) override {
    tessaly::chkIterate_Click(main, index);
  }
  void chkIterate_KeyDown(frmMain& main, int index, int key_code) override {
    tessaly::chkIterate_KeyDown(main, index, key_code);
  }
  void cmdMoreIt_Click(frmMain& main) override { tessaly::cmdMoreIt_Click(main); }
};

} // namespace

IterationBoxLink& RunControlIterationBoxes() {
  static RunControlBoxes boxes;
  return boxes;
}

} // namespace tessaly
