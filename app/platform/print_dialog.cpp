#include "platform/print_dialog.h"

#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/file_dialog.h"
#include "platform/modal.h"
#include "platform/text_1252.h"

namespace platform {

namespace {

// A PDF file keeps the extension of its type, whatever name was typed.
void GivePdfExtension(QPrinter& printer) {
  if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
    return;
  printer.setOutputFileName(
      FromWindows1252(WithDefaultExtension(ToWindows1252(printer.outputFileName()), "pdf")));
}

} // namespace

bool AskPrintSetup(QWidget* owner, const std::string& title, QPrinter& printer,
                   const std::string& pdf_file) {
  if (ModalResponder* responder = CurrentModalResponder()) {
    const std::optional<PrintDialogChoice> choice = responder->AnswerPrintDialog(title, pdf_file);
    if (!choice)
      return false;
    printer.setPageOrientation(choice->landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!choice->pdf_file.empty()) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(FromWindows1252(choice->pdf_file));
    }
    GivePdfExtension(printer);
    return true;
  }
  // Without a printer the dialog prints to a PDF file only, and the printer takes the name;
  // with one, the dialog's file box takes it, so that the printer stays the one chosen.
  if (!pdf_file.empty() && printer.outputFormat() == QPrinter::PdfFormat)
    printer.setOutputFileName(FromWindows1252(pdf_file));
  QPrintDialog dialog(&printer, owner);
  dialog.setWindowTitle(FromWindows1252(title));
  if (auto* file_box = dialog.findChild<QLineEdit*>("filename"); file_box && !pdf_file.empty())
    file_box->setText(FromWindows1252(pdf_file));
  ShowModal(dialog);
  if (dialog.result() != QDialog::Accepted)
    return false;
  GivePdfExtension(printer);
  return true;
}

} // namespace platform
