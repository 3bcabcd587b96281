// The in-table lists of scatterer files: kind, name and description padded into columns.
#pragma once

class QListWidget;

namespace tessaly {

// A fixed font keeps the padded columns; the list is as wide as the table's first columns, so
// a description beyond them is cut rather than scrolled, and every row of its height, one row
// for a single file, stays an entry's (a scroll bar took half of a one-row list).
void SetUpPaddedFileList(QListWidget& list);

} // namespace tessaly
