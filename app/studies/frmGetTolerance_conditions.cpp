// The condition lists of the Iteration Processing window and its plot parameter boxes.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>

#include "common/text_basics.h"
#include "common/text_lines.h"
#include "platform/modal.h"
#include "platform/text_1252.h"
#include "services/frmMessage.h"
#include "services/message_requests.h"
#include "studies/frmGetTolerance.h"

namespace tessaly {

// Moves the condition lists between their widgets and a ConditionLists value, so that a change is
// worked out on the value and then shown whole. Ticking Check1 empties the lists, scans the
// iteration list file for the values it holds and enables the controls that suit the navaid;
// unticking leaves them empty and disabled. A scroll takes a snapshot, steps it and writes it
// back. The parameter boxes keep their ticks in line with varPlotParams, the pair shared with the
// plot commands.
ConditionLists frmGetTolerance::ConditionListsShown() const {
  ConditionLists lists;
  for (std::size_t k = 0; k < lstCondition.size(); ++k) {
    const QListWidget* list = lstCondition[k];
    for (int row = 0; row < list->count(); ++row)
      lists.entries[k].push_back(platform::ToWindows1252(list->item(row)->text()));
    lists.selected[k] = list->currentRow();
  }
  return lists;
}

void frmGetTolerance::ShowConditionLists(const ConditionLists& lists) {
  for (std::size_t k = 0; k < lstCondition.size(); ++k) {
    QListWidget* list = lstCondition[k];
    // Clearing and refilling move the scroll bar. With its signals blocked, those moves do not
    // reach a handler as if the user had scrolled.
    const QSignalBlocker quiet(list->verticalScrollBar());
    list->clear();
    for (const std::string& entry : lists.entries[k])
      list->addItem(platform::FromWindows1252(entry));
    // A selection of -1 leaves no row current, and the scroll below is skipped because there is no
    // such item.
    list->setCurrentRow(lists.selected[k]);
    if (lists.selected[k] >= 0)
      list->scrollToItem(list->item(lists.selected[k]), QAbstractItemView::PositionAtTop);
  }
}

void frmGetTolerance::Check1_Click() {
  // Emptied before the tick is looked at, so unticking, or a scan that finds no readable list,
  // leaves no old values standing.
  ShowConditionLists(ConditionLists{});
  // The ticks show the pair the study plot takes, and no box besides: a box left ticked from
  // an earlier choice would pass for one that counts.
  for (std::size_t i = 1; i < chkItParam.size(); ++i)
    chkItParam[i]->setChecked(static_cast<int>(i) == varPlotParams.slot[0] ||
                              static_cast<int>(i) == varPlotParams.slot[1]);
  SharedState& shared = Shared();
  shared.udtPlotSettings.dblCritXLeft = 0;
  shared.udtPlotSettings.dblCritXRight = 0;
  const bool e = Check1->isChecked();
  if (e)
    ScanListConditions();
  const uint8_t navaid = shared.udtScenario.NavaidType;
  const auto enable_lists = [&](int from, int to) {
    for (int k = from; k <= to; ++k)
      lstCondition[static_cast<std::size_t>(k)]->setEnabled(e);
  };
  const auto enable_boxes = [&](std::initializer_list<int> boxes) {
    for (int i : boxes)
      chkItParam[static_cast<std::size_t>(i)]->setEnabled(e);
  };
  // For navaid 2 just lists 4 to 8 and boxes 1 to 5 follow the tick. Boxes 13 and 14 are in none
  // of the groups, so their enabled state is not touched here.
  if (navaid == 2) {
    enable_lists(4, 8);
    enable_boxes({1, 2, 3, 4, 5});
  } else {
    enable_lists(0, 8);
    enable_boxes({1, 2, 3, 4, 5, 6, 7, 8, 9});
    if (navaid == 0 || navaid == 4) {
      enable_lists(9, 12);
      enable_boxes({10, 11, 12, 15});
    }
  }
  txtInData[2]->setEnabled(e);
  Check1->setFocus();
}

void frmGetTolerance::ScanListConditions() {
  const SharedState& shared = Shared();
  // A blank path or an unreadable file ends the scan before the message is shown.
  const std::optional<std::vector<std::string>> lines = ReadTextLines(shared.strItlFile);
  if (TrimBlanks(shared.strItlFile).empty() || !lines)
    return;
  frmMessage& form = MessageForm();
  form.Edit([](MessageDialogState& dialog) {
    ClearAllLabels(dialog);
    HideAllButtons(dialog);
    dialog.lblTitle = "Please Wait";
    dialog.lblmessage[0] = "Scanning ITL for";
    dialog.lblmessage[1] = "Conditions";
  });
  ShowMessageModeless();
  // Lets the modeless message paint before the scan keeps the thread busy.
  platform::LetEventsRun();
  // The qualifier picks the free function; the bare name would find this method.
  ShowConditionLists(tessaly::ScanListConditions(*lines, shared.udtScenario.NavaidType, strDelim,
                                                 shared.udtRunSettings.dblFeetPerUnit));
  form.hide();
  form.Unload();
}

void frmGetTolerance::lstCondition_Scroll(int k, int row) {
  ConditionLists lists = ConditionListsShown();
  const auto& entries = lists.entries[static_cast<std::size_t>(k)];
  if (row < 0 || static_cast<std::size_t>(row) >= entries.size())
    return;
  // Changes the copy alone; the widgets follow when it is shown, and list 8 is then read from the
  // same stepped copy.
  StepConditionList(lists, k, row);
  ShowConditionLists(lists);
  const SharedState& shared = Shared();
  if (k == 4 && !shared.strItlFile.empty()) {
    const int row8 = lists.selected[8];
    const std::string list8 = row8 >= 0 && static_cast<std::size_t>(row8) < lists.entries[8].size()
                                  ? lists.entries[8][static_cast<std::size_t>(row8)]
                                  : std::string();
    txtInData[2]->setText(platform::FromWindows1252(CycledConditionalName(
        shared.strItlFile, list8, platform::ToWindows1252(txtInData[1]->text().trimmed()))));
  }
}

void frmGetTolerance::chkItParam_MouseUp(int i) {
  PlotSettings& plot = Shared().udtPlotSettings;
  plot.dblCritXLeft = plot.dblCritXRight = plot.dblCritYBottom = plot.dblCritYTop = 0;
  plot.bytCritPlotRebuild = 1;
  for (int cleared : ChoosePlotParam(varPlotParams, i))
    chkItParam[static_cast<std::size_t>(cleared)]->setChecked(false);
  // A click on a box already chosen would untick it, so the tick is put back, except for 13 and
  // 14.
  if (i != 13 && i != 14)
    chkItParam[static_cast<std::size_t>(i)]->setChecked(true);
}

} // namespace tessaly
