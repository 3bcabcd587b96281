/*
 * Lists the scatterer files over the table and copies the user's choice into table rows. Opening
 * the list rescans the folder, which refills the entry texts, names, comments and kind codes
 * together; the event filter then routes keys and the right button to the handlers, which write
 * rows and close the list. List rows, entries_ and codes_ share one index from 0, while the name
 * and comment tables count from 1, hence the entry + 1 throughout. bytListKeyState on the table
 * frame remembers whether an arrow (1) or a typed character (2) came before a right click.
 */
#include "scatterers/scat_file_list.h"

#include <algorithm>
#include <filesystem>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include "common/list_keys.h"
#include "common/service_dialogs.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "platform/flex_grid.h"
#include "platform/text_1252.h"
#include "scatterers/padded_file_list.h"
#include "scatterers/scat_convert_window.h"
#include "scatterers/scat_file_list_rules.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatterer_row.h"
#include "scenario/files/scenario_save.h"
#include "services/main_frame.h"

namespace tessaly {
namespace {

// 30 twips at 15 twips a pixel: the list is that much wider than the three file columns.
constexpr int kExtraWidthPx = 2;
// The range runs from the digit 0 to the tilde, so a blank or a control character never starts a
// search.
constexpr int kFirstTypeAheadCode = 48;
constexpr int kLastTypeAheadCode = 126;

} // namespace

ScatFileList::ScatFileList(QWidget& window) : QObject(&window), window_(window) {
  // ScatFileListOf looks the object up by this name; with another name it would create a new list
  // at each call.
  setObjectName("ScatFileList");
  lstScat = new QListWidget(&window);
  lstScat->setObjectName("lstScat");
  SetUpPaddedFileList(*lstScat);
  lstScat->hide();
  lstScat->installEventFilter(this);
  // Qt delivers keys and focus changes to the list but mouse events to its viewport, so the filter
  // has to watch both.
  lstScat->viewport()->installEventFilter(this);
  connect(lstScat, &QListWidget::itemDoubleClicked, this, [this] { lstScat_DblClick(); });
}

void ScatFileList::FillScatFileList(uint8_t family_only) {
  SharedState& shared = Shared();
  // A non-zero family_only overrules the state bit; the bit counts only when it is zero.
  const uint8_t show_all =
      family_only != 0 ? 0 : ((shared.lngStateBits & kStateShowAllScatterers) != 0 ? 1 : 0);
  const uint8_t kind = IsVorKind(shared.udtScenario.NavaidType) ? 7 : 6;
  ScanScatFiles(entries_, strScatListNames, strScatListComments, intFileItemCount, kind, show_all,
                shared);
  // Needs the names and count of the scan just made. An empty folder gives one text line but a
  // count of 0, so codes_ stays empty, and the handlers rely on that to tell the line from a file.
  codes_ = ListedKindCodes(entries_, intFileItemCount, strScatListNames, shared.strScatDir);
  lstScat->clear();
  for (const std::string& entry : entries_)
    lstScat->addItem(platform::FromWindows1252(entry));
}

void ScatFileList::ShowScatFileList(uint8_t family_only) {
  FillScatFileList(family_only);
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  const int width = grid.columnWidth(kScatColKind) + grid.columnWidth(kScatColName) +
                    grid.columnWidth(kScatColDescription) + kExtraWidthPx;
  const int height = grid.CellHeight() * ListHeightInRows(lstScat->count());
  // The list is a child of the window, not of the grid, so the cell's position in the grid's
  // viewport has to be converted to window coordinates.
  const QPoint top_left = grid.viewport()->mapTo(&window_, QPoint(grid.CellLeft(), grid.CellTop()));
  lstScat->setGeometry(top_left.x(), top_left.y(), width, height);
  lstScat->show();
  // The grid is in the same window and would otherwise cover the list. The focus is needed for
  // keys to arrive and for its loss to close the list.
  lstScat->raise();
  lstScat->setFocus();
}

void ScatFileList::WriteRow(int row, const std::string& kind_code, const std::string& name,
                            const std::string& description) {
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  grid.SetTextMatrix(row, kScatColKind, kind_code);
  grid.SetTextMatrix(row, kScatColName, name);
  grid.SetTextMatrix(row, kScatColDescription, description);
  grid.SetTextMatrix(row, kScatColUse, "X");
  // Set on every write, even when the row already held the same texts.
  Shared().udtSession.bytScenarioChanged = 1;
}

bool ScatFileList::CreateCompatibleCopy(int entry, std::string& kind_code, std::string& name,
                                        std::string& description) {
  MessageDialogRequest request;
  request.mailbox = IsVorKind(Shared().udtScenario.NavaidType)
                        ? "ILS Scatterer file not VOR Compatible"
                        : "VOR Scatterer file not ILS Compatible";
  request.lay_out_for_mailbox = true;
  request.title = "Scatterer File Error";
  request.lines[2] = "Create compatible file?";
  request.ok_caption = "Yes";
  request.cancel_caption = "No";
  // Every answer but "Y" leaves the three output strings as they were.
  if (AskThroughMessageDialog(request) != "Y")
    return false;
  // The path goes in as the source file's full path and comes back as the name of the copy. It
  // comes back empty when no copy was saved, and the caller must then ignore the code and
  // description.
  std::string path =
      (std::filesystem::path(Shared().strScatDir) / strScatListNames[entry + 1].Trimmed()).string();
  description.clear();
  CreateOneScatFromAnother(path, kind_code, description);
  name = path;
  return !name.empty();
}

void ScatFileList::lstScat_DblClick() {
  // The only line of an empty listing starts with "[none"; there is nothing to take, so the list
  // just closes.
  if (!entries_.empty() && entries_.front().size() >= 5 &&
      entries_.front().rfind("[none", 0) == 0) {
    CloseList();
    return;
  }
  const int entry = lstScat->currentRow();
  // The current row is -1 when no entry is current.
  if (entry < 0 || entry >= static_cast<int>(codes_.size())) {
    CloseList();
    return;
  }
  std::string kind_code = codes_[static_cast<std::size_t>(entry)];
  std::string name = strScatListNames[entry + 1].Padded();
  std::string description = strScatListComments[entry + 1].Padded();
  // An entry of the scenario's own family skips the question. For the other family the copy
  // replaces all three strings, so the rows below name the new file.
  if (!KindFitsNavaid(kind_code, Shared().udtScenario.NavaidType) &&
      !CreateCompatibleCopy(entry, kind_code, name, description)) {
    CloseList();
    return;
  }
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  // The selection may have been extended upwards, which puts RowSel above Row.
  const int first = std::min(grid.Row(), grid.RowSel());
  const int last = std::max(grid.Row(), grid.RowSel());
  for (int row = first; row <= last; ++row)
    WriteRow(row, kind_code, name, description);
  grid.SetCurrentCell(grid.Row(), kScatColDescription);
  CloseList();
}

void ScatFileList::PlaceSelectedEntries() {
  std::vector<bool> chosen;
  for (int k = 0; k < lstScat->count(); ++k)
    chosen.push_back(lstScat->item(k)->isSelected());
  platform::FlexGrid& grid = *TableFrame().grdSelect;
  // Unlike a double-click, this starts at the current row and ignores how many table rows are
  // selected. Entries of the other family are passed over without leaving an empty row, and
  // placing stops at the last table row.
  for (const ListPlacement& placement : PlaceChosenEntries(
           chosen, codes_, Shared().udtScenario.NavaidType, grid.Row(), grid.Rows() - 1))
    WriteRow(placement.row, codes_[static_cast<std::size_t>(placement.entry)],
             strScatListNames[placement.entry + 1].Padded(),
             strScatListComments[placement.entry + 1].Padded());
}

bool ScatFileList::OfferLoneOtherFamilyEntry() {
  int chosen = -1;
  for (int k = 0; k < lstScat->count(); ++k)
    if (lstScat->item(k)->isSelected()) {
      // A second selected entry ends the offer, and Enter then places whatever fits.
      if (chosen >= 0)
        return false;
      chosen = k;
    }
  if (chosen < 0 || chosen >= static_cast<int>(codes_.size()))
    return false;
  std::string kind_code = codes_[static_cast<std::size_t>(chosen)];
  if (KindFitsNavaid(kind_code, Shared().udtScenario.NavaidType))
    return false;
  std::string name;
  std::string description;
  if (CreateCompatibleCopy(chosen, kind_code, name, description))
    WriteRow(TableFrame().grdSelect->Row(), kind_code, name, description);
  // Also true when the user declined: the question was asked, so Enter has nothing more to place.
  return true;
}

bool ScatFileList::lstScat_KeyDown(int qt_key) {
  switch (qt_key) {
  case Qt::Key_Return:
  case Qt::Key_Enter: {
    if (!OfferLoneOtherFamilyEntry())
      PlaceSelectedEntries();
    platform::FlexGrid& grid = *TableFrame().grdSelect;
    grid.SetCurrentCell(grid.Row(), kScatColDescription);
    CloseList();
    return true;
  }
  case Qt::Key_Escape:
    lstScat->hide();
    return true;
  case Qt::Key_Up:
  case Qt::Key_Down:
    // Returning false lets the list widget move the current row itself. The state makes the next
    // right click clear it instead of placing entries.
    TableFrame().bytListKeyState = 1;
    return false;
  default:
    return false;
  }
}

bool ScatFileList::lstScat_KeyPress(int character_code) {
  if (character_code < kFirstTypeAheadCode || character_code > kLastTypeAheadCode)
    return false;
  // The search starts from the current row, so typing the same letter again steps through the
  // matches.
  const int16_t found = ListFindNext(entries_, lstScat->currentRow(),
                                     std::string(1, static_cast<char>(character_code)));
  if (found >= 0) {
    lstScat->scrollToItem(lstScat->item(found), QAbstractItemView::PositionAtTop);
    lstScat->setCurrentRow(found);
    TableFrame().bytListKeyState = 2;
  }
  // Taken even when nothing matched, so the widget's own keyboard search does not run as well.
  return true;
}

void ScatFileList::lstScat_MouseUp(int qt_button) {
  if (qt_button != Qt::RightButton)
    return;
  // With 0 the click places the selection. After an arrow key it only resets the state, so a
  // second click places. After a typed character it does nothing.
  switch (TableFrame().bytListKeyState) {
  case 0:
    PlaceSelectedEntries();
    CloseList();
    break;
  case 1:
    TableFrame().bytListKeyState = 0;
    break;
  default:
    break;
  }
}

void ScatFileList::lstScat_LostFocus() {
  // The focus also leaves when a handler hides the list; there is nothing left to do then.
  if (lstScat->isVisible())
    lstScat->hide();
}

void ScatFileList::CloseList() {
  lstScat->hide();
  TableFrame().grdSelect->setFocus();
  // Back to 0, so that a right click in the next opening places entries at once.
  TableFrame().bytListKeyState = 0;
}

bool ScatFileList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lstScat) {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      // Command keys come first; only a key they leave alone is tried as a typed character.
      if (lstScat_KeyDown(key->key()))
        return true;
      const std::string typed = platform::ToWindows1252(key->text());
      // Arrow and function keys carry no text and fail the size test. The cast keeps codes above
      // 127 positive.
      return typed.size() == 1 && lstScat_KeyPress(static_cast<unsigned char>(typed[0]));
    }
    // A question on another window takes the focus without closing the list.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
      lstScat_LostFocus();
  } else if (watched == lstScat->viewport()) {
    const auto type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
      // The right button takes the selection as it stands; it never selects.
      if (type == QEvent::MouseButtonRelease)
        lstScat_MouseUp(Qt::RightButton);
      // Press and release both stop here, though only the release acts.
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

ScatFileList& ScatFileListOf() {
  QWidget& window = TheMainFrame().Window();
  if (auto* list = window.findChild<ScatFileList*>("ScatFileList", Qt::FindDirectChildrenOnly))
    return *list;
  // The window is the parent and deletes the list, so nobody else may.
  return *new ScatFileList(window);
}

} // namespace tessaly
