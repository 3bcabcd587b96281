/*
 * Answers the iteration check boxes and the "More" button of the panel. A click marks the plot for
 * rebuilding, sets the fields and mask bits that depend on the boxes, and then has the panel's
 * values taken over. RunControlBoxes passes the window's calls from the IterationBoxLink interface
 * on to the free functions.
 */
#include "scenario/iteration/iteration_boxes.h"

#include <array>

#include <QAction>

#include "common/shared_state.h"
#include "common/text_basics.h"
#include "panel/panel_link.h"
#include "platform/text_1252.h"
#include "scenario/iteration/iteration_box_link.h"
#include "scenario/iteration/iteration_link.h"
#include "scenario/iteration/iteration_list.h"
#include "services/mailbox.h"
#include "services/main_frame.h"
#include "views/plan_view_area.h"

namespace tessaly {
namespace {

constexpr int kAngleFirstBox = 43;
constexpr int kEnterKey = 13;
constexpr const char* kPanelSettingBoxes = "SKIP"; // the panel sets the boxes itself

std::array<bool, 4> CheckedBoxes() {
  std::array<bool, 4> checked{};
  for (std::size_t box = 0; box < checked.size(); ++box)
    checked[box] = ThePanel().IterateChecked(static_cast<int>(box));
  return checked;
}

} // namespace

void EnableIterateFields([[maybe_unused]] QWidget& main, int intIndex) {
  // Boxes 0, 1 and 2 start their three fields at 16, 19 and 22. The angle box would come out at 25
  // by that formula, but its fields start at 43.
  const int first = intIndex == 3 ? kAngleFirstBox : 3 * intIndex + 16;
  const bool checked = ThePanel().IterateChecked(intIndex);
  for (int field = first; field < first + 3; ++field)
    ThePanel().EnableField(BoxAt(field), checked);
  // All four boxes are read again, since the mask and the scatterer number field depend on them
  // together and not on the clicked box alone.
  const std::array<bool, 4> boxes = CheckedBoxes();
  IterSettings& settings = Shared().udtIterSettings;
  settings.bytItParamMask = IterationParamMask(settings.bytItParamMask, boxes);
  const bool any = boxes[0] || boxes[1] || boxes[2] || boxes[3];
  ThePanel().EnableField(Box::IteratedScatterer, any);
  const std::string number = TrimBlanks(ThePanel().FieldText(Box::IteratedScatterer));
  TheMainFrame().EnableCommand(MenuCommand::IterateRunToFields, number != "(none)");
}

void chkIterate_Click(QWidget& main, int Index) {
  // Set ahead of the check below, so a box changed by the panel itself also asks for a rebuild.
  Shared().udtPlotSettings.bytCritPlotRebuild = 1;
  if (MainMailbox().lblTemp.Caption() == kPanelSettingBoxes)
    return;
  EnableIterateFields(main, Index);
  PanelGetValues(0);
}

void chkIterate_KeyDown([[maybe_unused]] QWidget& main, int Index, int key_code) {
  if (key_code != kEnterKey)
    return;
  ThePanel().IterateBoxEnter(Index);
}

void cmdMoreIt_Click([[maybe_unused]] QWidget& main) {
  PanelGetValues(0);
  ShowIterationSetup();
  PanelGetValues(0);
  ThePlanView().DrawAllCloseUp();
}

namespace {

class RunControlBoxes final : public IterationBoxLink {
public:
  // The qualified name matters: inside the class the plain name means this member, which would
  // call itself without end.
  void chkIterate_Click(QWidget& main, int index) override {
    tessaly::chkIterate_Click(main, index);
  }
  void chkIterate_KeyDown(QWidget& main, int index, int key_code) override {
    tessaly::chkIterate_KeyDown(main, index, key_code);
  }
  void cmdMoreIt_Click(QWidget& main) override { tessaly::cmdMoreIt_Click(main); }
};

} // namespace

IterationBoxLink& RunControlIterationBoxes() {
  // A local static lives until the program ends, so the reference stays valid for the slot that
  // holds it.
  static RunControlBoxes boxes;
  return boxes;
}

} // namespace tessaly
