// How the study dialogs look and how their number boxes behave on focus: the dark blue
// ground, white text, a box turning bright blue while it has the focus and keeping it while
// it holds no number.
#pragma once

#include <cstdint>
#include <functional>

class QEvent;
class QLineEdit;
class QWidget;

namespace tessaly {

inline constexpr std::uint32_t kDialogBlue = 0x7A3F42;
inline constexpr std::uint32_t kFocusBlue = 0xFF0000;

// The dialog's dark blue ground with white captions.
void PaintDialogBlue(QWidget& dialog);
// The box's ground in `colour` (a Windows colour value) with white text; a disabled box grey.
void PaintEntryBox(QLineEdit& box, std::uint32_t colour);

// Focus in: the text trimmed, the box bright blue and its text selected. Focus out: the box
// dark blue again; when `dialog` is shown and `accepted` refuses the text, the focus returns
// to the box. Other events are left alone.
void FollowEntryBoxFocus(const QWidget& dialog, QLineEdit& box, const QEvent& event,
                         const std::function<bool()>& accepted);

} // namespace tessaly
