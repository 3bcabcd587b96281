/*
 * Makes a label that starts with the list's current path and then takes each new one from
 * PathChanged.
 */
#include "tools/import/folder_path_label.h"

#include <QLabel>

#include "platform/folder_lists.h"

namespace tessaly {

QLabel* FolderShownBy(platform::DirListBox& list, QWidget* parent) {
  auto* label = new QLabel(list.Path(), parent);
  // Derived from the list's own name, Dir1 giving Dir1Path, so the list must be named before this
  // call.
  label->setObjectName(list.objectName() + "Path");
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QObject::connect(&list, &platform::DirListBox::PathChanged, label, &QLabel::setText);
  return label;
}

} // namespace tessaly
