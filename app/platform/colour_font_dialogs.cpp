/*
 * Asks the user for a colour or a font family. An active modal responder answers first, before any
 * dialog is built; otherwise a Qt dialog runs through ShowModal, and anything but Accepted gives
 * nullopt.
 */
#include "platform/colour_font_dialogs.h"

#include <QColorDialog>
#include <QFontDialog>

#include "platform/modal.h"
#include "platform/text_1252.h"
#include "platform/windows_colour.h"

namespace platform {

std::optional<std::uint32_t> AskColour(QWidget* owner, std::uint32_t initial) {
  if (ModalResponder* responder = CurrentModalResponder())
    return responder->AnswerColourDialog(initial);
  QColorDialog dialog(ToQColor(initial), owner);
  ShowModal(dialog);
  if (dialog.result() != QDialog::Accepted)
    return std::nullopt;
  return ToColourValue(dialog.selectedColor());
}

std::optional<std::string> AskFont(QWidget* owner, const std::string& initial_family) {
  if (ModalResponder* responder = CurrentModalResponder())
    return responder->AnswerFontDialog(initial_family);
  QFontDialog dialog(QFont(FromWindows1252(initial_family)), owner);
  ShowModal(dialog);
  if (dialog.result() != QDialog::Accepted)
    return std::nullopt;
  // Only the family goes back to the caller; a size or style picked in the dialog is dropped.
  return ToWindows1252(dialog.selectedFont().family());
}

} // namespace platform
