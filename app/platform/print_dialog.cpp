#include "platform/print_dialog.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/modal.h"
#include "platform/text_1252.h"

namespace platform {

bool AskPrintSetup(QWidget* owner, const std::string& title, QPrinter& printer) {
  if (ModalResponder* responder = CurrentModalResponder()) {
    const std::optional<PrintDialogChoice> choice = responder->AnswerPrintDialog(title);
    if (!choice)
      return false;
    printer.setPageOrientation(choice->landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!choice->pdf_file.empty()) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(FromWindows1252(choice->pdf_file));
    }
    return true;
  }
  QPrintDialog dialog(&printer, owner);
  dialog.setWindowTitle(FromWindows1252(title));
  ShowModal(dialog);
  return dialog.result() == QDialog::Accepted;
}

} // namespace platform
