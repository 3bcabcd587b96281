/*
 * Colours the study dialogs through their Qt palettes and steers the focus of their entry boxes.
 * FollowEntryBoxFocus repaints a box at once but leaves selecting and refocusing to timers that
 * fire once the current event is done.
 */
#include "studies/study_dialog_look.h"

#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>
#include <QWidget>

#include "platform/windows_colour.h"

namespace tessaly {

void PaintDialogBlue(QWidget& dialog) {
  QPalette palette = dialog.palette();
  palette.setColor(QPalette::Window, platform::ToQColor(kDialogBlue));
  palette.setColor(QPalette::WindowText, Qt::white);
  dialog.setPalette(palette);
  dialog.setAutoFillBackground(true);
}

void PaintEntryBox(QLineEdit& box, std::uint32_t colour) {
  QPalette palette = box.palette();
  palette.setColor(QPalette::Base, platform::ToQColor(colour));
  palette.setColor(QPalette::Text, Qt::white);
  // A box the user cannot use must look so: grey text on a paler ground.
  palette.setColor(QPalette::Disabled, QPalette::Base, platform::ToQColor(0x8A6F72));
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(200, 200, 200));
  box.setPalette(palette);
}

void FollowEntryBoxFocus(const QWidget& dialog, QLineEdit& box, const QEvent& event,
                         const std::function<bool()>& accepted) {
  QLineEdit* const target = &box;
  switch (event.type()) {
  case QEvent::FocusIn:
    box.setText(box.text().trimmed());
    PaintEntryBox(box, kFocusBlue);
    // Put off because the box's own handling of the focus or mouse event could undo a selection
    // made now. With the box as context, the call is dropped if the box is destroyed first.
    QTimer::singleShot(0, target, [target] { target->selectAll(); });
    break;
  case QEvent::FocusOut:
    PaintEntryBox(box, kDialogBlue);
    // Visibility is tested first, so a dialog that is being hidden neither checks the text nor
    // pulls the focus back.
    if (dialog.isVisible() && !accepted())
      QTimer::singleShot(0, target, [target] { target->setFocus(); });
    break;
  default:
    break;
  }
}

} // namespace tessaly
