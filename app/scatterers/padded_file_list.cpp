/*
 * Prepares a list widget for column-padded text: extended selection, the system's fixed font, and
 * no horizontal scroll bar or ellipsis.
 */
#include "scatterers/padded_file_list.h"

#include <QFontDatabase>
#include <QListWidget>

namespace tessaly {

void SetUpPaddedFileList(QListWidget& list) {
  list.setSelectionMode(QAbstractItemView::ExtendedSelection);
  list.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list.setTextElideMode(Qt::ElideNone);
}

} // namespace tessaly
