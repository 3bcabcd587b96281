// Menu entries and buttons whose window or command this version does not have. A user must
// never choose something that silently does nothing: they are greyed for good, and their
// tool tip says why.
#pragma once

#include <initializer_list>

class QAbstractButton;
class QAction;
class QWidget;

namespace tessaly {

inline constexpr const char* kNotAvailableTip = "Not available in this version.";

// The entries stay greyed whatever a layout of `owner` enables later: an action of a
// disabled group cannot be enabled on its own.
void MarkNotAvailable(QWidget& owner, std::initializer_list<QAction*> entries);
void MarkNotAvailable(std::initializer_list<QAbstractButton*> buttons);

} // namespace tessaly
