// The flight history over the segment grid: a right click lists the segments of
// scratch/VORFlightHistory.tmp, a double click copies one into the current row, a typed
// letter jumps to the next entry of its kind, Enter, Esc or leaving the list hide it.
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>

#include "common/shared_state.h"
#include "navaid/frmVORFlight.h"
#include "navaid/grid_cell_editing.h"
#include "platform/flex_grid.h"
#include "platform/text_1252.h"

namespace tessaly {

// Fills the list and history_entry_of_item_ in step, so that item i of the list leads to its entry
// in strHistory. All three are replaced together; an index kept from an earlier filling must not
// be used.
void frmVORFlight::FillFlightHistory(QListWidget& list) {
  list.clear();
  history_entry_of_item_.clear();
  const FlightHistory history =
      ReadFlightHistory(FlightHistoryPath(shared_.strAppPath), RangesInKm());
  strHistory = history.entries;
  for (const FlightHistoryItem& item : history.items) {
    list.addItem(platform::FromWindows1252(item.text));
    history_entry_of_item_.push_back(item.entry);
  }
}

void frmVORFlight::ShowFlightHistory() {
  FillFlightHistory(*lstScat);
  const QRect grid = grdPoints->geometry();
  // Both margins come from the grid's width. A grid of 1000 by 500 gives a margin of 20 and a
  // frame of 940 by 450.
  const double margin = 0.02 * grid.width();
  fraHistory->setGeometry(static_cast<int>(grid.left() + margin),
                          static_cast<int>(grid.top() + margin),
                          static_cast<int>(0.98 * grid.width() - 2 * margin),
                          static_cast<int>(0.98 * grid.height() - 2 * margin));
  const double inset = 0.02 * fraHistory->width();
  lstScat->setGeometry(static_cast<int>(inset), static_cast<int>(inset),
                       static_cast<int>(0.96 * fraHistory->width()),
                       static_cast<int>(fraHistory->height() - 2 * inset));
  fraHistory->show();
  fraHistory->raise();
}

void frmVORFlight::lstScat_DblClick() {
  // The first selected item is taken; with none selected the loop copies nothing and the list is
  // just hidden.
  for (int i = 0; i < lstScat->count(); ++i) {
    if (!lstScat->item(i)->isSelected())
      continue;
    const FlightHistoryEntry& entry =
        strHistory[static_cast<std::size_t>(history_entry_of_item_[static_cast<std::size_t>(i)])];
    SetGridRow(grdPoints->Row(), FlightHistoryRow(entry));
    break;
  }
  fraHistory->hide();
  grdPoints->setFocus();
}

// Enter hands the focus back to the grid, while Esc just hides the frame.
void frmVORFlight::lstScat_KeyDown(int key_code) {
  if (key_code == kKeyEnter) {
    fraHistory->hide();
    grdPoints->setFocus();
  } else if (key_code == kKeyEscape) {
    fraHistory->hide();
  }
}

bool frmVORFlight::lstScat_KeyPress(int key_ascii) {
  // Keys outside this range are left to the list's own handling, as is a letter without a match
  // below.
  if (key_ascii < '0' || key_ascii > '~')
    return false;
  std::string key(1, static_cast<char>(key_ascii));
  const int16_t index = GetNextAlpha(*lstScat, key);
  if (index < 0)
    return false;
  lstScat->scrollToItem(lstScat->item(index), QAbstractItemView::PositionAtTop);
  lstScat->setCurrentRow(index);
  return true;
}

void frmVORFlight::lstScat_LostFocus() {
  if (!fraHistory->isHidden())
    fraHistory->hide();
}

int16_t frmVORFlight::GetNextAlpha(QListWidget& list, std::string& key) {
  if (key.empty())
    return -1;
  // The texts go to Windows-1252 so that one character is one byte when the fourth is compared:
  // "Radial" gives "i", "RNAV" gives "V". The search starts from the list's current row.
  std::vector<std::string> texts;
  for (int i = 0; i < list.count(); ++i)
    texts.push_back(platform::ToWindows1252(list.item(i)->text()));
  return NextListTextByFourthCharacter(texts, list.currentRow(), key[0]);
}

// True stops the event before the list sees it. Losing the focus returns false, so the list still
// does its own work for that event.
bool frmVORFlight::FilterHistoryEvent(QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    lstScat_LostFocus();
    return false;
  }
  if (event->type() != QEvent::KeyPress)
    return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const int typed = TypedCharacter(*key);
  if (typed == kKeyEnter || typed == kKeyEscape) {
    lstScat_KeyDown(typed);
    return true;
  }
  // A jump taken here must not be undone by the list's own search by first letter.
  return lstScat_KeyPress(typed);
}

} // namespace tessaly
