/*
 * Greys menu entries through one disabled action group per owner, and buttons directly, giving
 * both the same tool tip.
 */
#include "services/not_available.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

namespace tessaly {

void MarkNotAvailable(QWidget& owner, std::initializer_list<QAction*> entries) {
  // Finding the group by object name lets repeated calls for an owner add to the same group.
  auto* group = owner.findChild<QActionGroup*>("mnuNotAvailable");
  if (group == nullptr) {
    group = new QActionGroup(&owner);
    group->setObjectName("mnuNotAvailable");
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    group->setEnabled(false);
  }
  for (QAction* entry : entries) {
    group->addAction(entry);
    entry->setToolTip(kNotAvailableTip);
    // A QMenu does not show its actions' tool tips unless told to.
    if (QMenu* menu = qobject_cast<QMenu*>(entry->parent()))
      menu->setToolTipsVisible(true);
  }
}

void MarkNotAvailable(std::initializer_list<QAbstractButton*> buttons) {
  for (QAbstractButton* button : buttons) {
    button->setEnabled(false);
    button->setToolTip(kNotAvailableTip);
  }
}

} // namespace tessaly
