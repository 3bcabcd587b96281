#include "platform/flex_grid.h"

#include <algorithm>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>

#include "platform/text_1252.h"

namespace platform {

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->hide();
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->hide();
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  connect(this, &QTableWidget::itemSelectionChanged, this, &FlexGrid::TrackSelection);
  // A mouse drag moves the current cell after it extends the selection.
  connect(this, &QTableWidget::currentCellChanged, this, &FlexGrid::TrackSelection);
}

void FlexGrid::SetRows(int rows) {
  setRowCount(rows);
  RestyleAll();
}

void FlexGrid::SetCols(int cols) {
  setColumnCount(cols);
  RestyleAll();
}

void FlexGrid::SetFixedRows(int rows) {
  fixedRows_ = rows;
  RestyleAll();
}

void FlexGrid::SetFixedCols(int cols) {
  fixedCols_ = cols;
  RestyleAll();
}

namespace {

// Where a cell showing a stand-in keeps its own text.
constexpr int kOwnTextRole = Qt::UserRole + 1;

} // namespace

std::string FlexGrid::TextMatrix(int row, int col) const {
  const QTableWidgetItem* cell = item(row, col);
  if (cell == nullptr)
    return std::string();
  const QVariant own = cell->data(kOwnTextRole);
  return ToWindows1252(own.isValid() ? own.toString() : cell->text());
}

std::string FlexGrid::ShownText(int row, int col) const {
  const QTableWidgetItem* cell = item(row, col);
  return cell != nullptr ? ToWindows1252(cell->text()) : std::string();
}

void FlexGrid::ShowStandIn(int row, int col, std::string_view text) {
  if (!HasStandIn(row, col)) {
    // The own text must be read first, because SetTextMatrix overwrites it and clears the role.
    const QString own = FromWindows1252(TextMatrix(row, col));
    SetTextMatrix(row, col, text);
    // SetTextMatrix creates no item outside the grid, so there may be nothing to mark.
    if (QTableWidgetItem* cell = item(row, col))
      cell->setData(kOwnTextRole, own);
    return;
  }
  item(row, col)->setText(FromWindows1252(text));
}

void FlexGrid::EndStandIn(int row, int col) {
  if (!HasStandIn(row, col))
    return;
  QTableWidgetItem* cell = item(row, col);
  const QString own = cell->data(kOwnTextRole).toString();
  cell->setData(kOwnTextRole, QVariant());
  cell->setText(own);
}

bool FlexGrid::HasStandIn(int row, int col) const {
  const QTableWidgetItem* cell = item(row, col);
  return cell != nullptr && cell->data(kOwnTextRole).isValid();
}

void FlexGrid::SetTextMatrix(int row, int col, std::string_view text) {
  if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount())
    return;
  QTableWidgetItem* cell = item(row, col);
  if (cell == nullptr) {
    setItem(row, col, new QTableWidgetItem());
    // StyleCell does nothing without an item, so it has to come after setItem.
    StyleCell(row, col);
    cell = item(row, col);
  }
  cell->setData(kOwnTextRole, QVariant());
  cell->setText(FromWindows1252(text));
  // Row 0 is hidden while frozen, so its new text has to be copied to the header to be seen.
  if (row == 0 && HeaderRowFrozen())
    ShowHeaderText(col);
}

// Just one fixed row can be frozen; with none, or with two or more, row 0 stays among the rows.
bool FlexGrid::HeaderRowFrozen() const { return fixedRows_ == 1 && rowCount() > 0; }

void FlexGrid::ShowHeaderText(int col) {
  const QTableWidgetItem* cell = item(0, col);
  // Titles are padded with blanks to give their column its width; a header centres its text,
  // so in a column narrowed since, the blanks would push the title's start out of view.
  QString title = cell != nullptr ? cell->text() : QString();
  while (title.endsWith(' '))
    title.chop(1);
  // The table takes ownership of the header item and deletes the one it replaces. Row 0 keeps its
  // padded text.
  auto* header = new QTableWidgetItem(title);
  header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setHorizontalHeaderItem(col, header);
}

void FlexGrid::FreezeHeaderRow() {
  const bool frozen = HeaderRowFrozen();
  horizontalHeader()->setVisible(frozen);
  // Runs in both directions, so row 0 comes back when the number of fixed rows is no longer 1.
  if (rowCount() > 0)
    setRowHidden(0, frozen);
  if (frozen)
    for (int col = 0; col < columnCount(); ++col)
      ShowHeaderText(col);
}

void FlexGrid::SetCurrentCell(int row, int col) {
  setCurrentCell(row, col, QItemSelectionModel::ClearAndSelect);
  rowSel_ = row;
  colSel_ = col;
}

// rowAt gives -1 when no row lies at the top edge; the result is then the number of fixed rows.
int FlexGrid::TopRow() const { return std::max(rowAt(0), fixedRows_); }

void FlexGrid::SetTopRow(int row) {
  if (row >= 0 && row < rowCount()) {
    scrollTo(model()->index(row, 0), QAbstractItemView::PositionAtTop);
  }
}

void FlexGrid::SetSelectionCorner(int row_sel, int col_sel) {
  const int row = currentRow();
  const int col = currentColumn();
  // Clearing and selecting both run TrackSelection through the signal, so the requested corner is
  // stored last. The range needs its edges in order: current cell (4, 3) with corner (2, 5)
  // selects rows 2 to 4 and columns 3 to 5.
  clearSelection();
  setRangeSelected(QTableWidgetSelectionRange(std::min(row, row_sel), std::min(col, col_sel),
                                              std::max(row, row_sel), std::max(col, col_sel)),
                   true);
  rowSel_ = row_sel;
  colSel_ = col_sel;
}

void FlexGrid::ApplyFormatString(const std::string& format) {
  std::vector<std::string> titles;
  std::size_t start = 0;
  for (std::size_t bar; (bar = format.find('|', start)) != std::string::npos; start = bar + 1)
    titles.push_back(format.substr(start, bar - start));
  // A closing bar opens no column: "A|B|" gives two titles, while "A||B" gives three with an empty
  // one in the middle.
  if (start < format.size())
    titles.push_back(format.substr(start));
  SetCols(static_cast<int>(titles.size()));
  const QFontMetrics metrics(font());
  for (std::size_t col = 0; col < titles.size(); ++col) {
    std::string title = titles[col];
    // The mark is cut off before the title is stored and measured, so it neither shows nor widens
    // the column.
    if (!title.empty() && (title[0] == '<' || title[0] == '>' || title[0] == '^'))
      title.erase(0, 1);
    SetTextMatrix(0, static_cast<int>(col), title);
    setColumnWidth(static_cast<int>(col), metrics.horizontalAdvance(FromWindows1252(title)) + 8);
  }
}

void FlexGrid::SetRedraw(bool on) {
  setUpdatesEnabled(on);
  if (on)
    viewport()->update();
}

void FlexGrid::SetCellFont(std::string_view name, int points, bool bold) {
  QFont cell_font(FromWindows1252(name));
  cell_font.setPointSize(points);
  cell_font.setBold(bold);
  setFont(cell_font);
}

// A hidden row has height 0, so while row 0 is frozen the height comes from the header.
int FlexGrid::HeaderRowHeight() const {
  return HeaderRowFrozen() ? horizontalHeader()->sizeHint().height() : rowHeight(0);
}

// The position moves as the grid scrolls, so read it again after scrolling.
int FlexGrid::CellLeft() const { return columnViewportPosition(currentColumn()); }
int FlexGrid::CellTop() const { return rowViewportPosition(currentRow()); }
int FlexGrid::CellWidth() const { return columnWidth(currentColumn()); }
int FlexGrid::CellHeight() const { return rowHeight(currentRow()); }

// The larger width wins: 40 asked for with a heading that needs 65 sets and returns 65.
int FlexGrid::SetColumnWidthFittingHeading(int col, int width_px) {
  const int width = std::max(width_px, horizontalHeader()->sectionSizeHint(col));
  setColumnWidth(col, width);
  return width;
}

int FlexGrid::WidthShowingAllColumns(bool with_scroll_bar) const {
  int width = 2 * frameWidth();
  // The size hint serves whether or not the bar is visible now. With a frame of 1, a bar of 16 and
  // columns of 60 and 80 the sum is 2 + 16 + 140 = 158.
  if (with_scroll_bar)
    width += verticalScrollBar()->sizeHint().width();
  for (int col = 0; col < columnCount(); ++col)
    width += columnWidth(col);
  return width;
}

void FlexGrid::StyleCell(int row, int col) {
  QTableWidgetItem* cell = item(row, col);
  if (cell == nullptr)
    return;
  // Either band makes a cell fixed: with one fixed row and column, (0, 3) and (2, 0) are fixed and
  // (1, 1) is not. Fixed cells can be neither selected nor edited.
  if (row < fixedRows_ || col < fixedCols_) {
    cell->setFlags(Qt::ItemIsEnabled);
    cell->setBackground(palette().button());
  } else {
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    cell->setBackground(palette().base());
  }
}

void FlexGrid::RestyleAll() {
  for (int row = 0; row < rowCount(); ++row)
    for (int col = 0; col < columnCount(); ++col)
      StyleCell(row, col);
  // Comes with every restyle because the row count and the fixed rows both decide whether the
  // header is frozen.
  FreezeHeaderRow();
}

// The far corner is the corner of the selected block opposite the current cell.
void FlexGrid::TrackSelection() {
  const int row = currentRow();
  const int col = currentColumn();
  // Where no selected range holds the current cell, the corner is the current cell itself.
  rowSel_ = row;
  colSel_ = col;
  for (const QTableWidgetSelectionRange& range : selectedRanges()) {
    if (row < range.topRow() || row > range.bottomRow() || col < range.leftColumn() ||
        col > range.rightColumn())
      continue;
    // For rows 2 to 4 and columns 3 to 5 with (4, 3) current, the row is not the top one, so the
    // corner takes row 2; the column is the left one, so it takes column 5.
    rowSel_ = row == range.topRow() ? range.bottomRow() : range.topRow();
    colSel_ = col == range.leftColumn() ? range.rightColumn() : range.leftColumn();
  }
}

} // namespace platform
