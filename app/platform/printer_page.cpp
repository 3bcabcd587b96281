#include "platform/printer_page.h"

namespace platform {

// Paper is white: margins and boxes filled with the page's fill colour must not come out black.
PrinterPage::PrinterPage(QPrinter& printer) : printer_(printer) { FillColor(0xFFFFFF); }

PrinterPage::~PrinterPage() { FinishPainting(); }

QSize PrinterPage::DeviceSize() const {
  return QSize(printer_.width(), printer_.height()).expandedTo(QSize(1, 1));
}

void PrinterPage::NewPage() {
  hDC(); // the document starts with its first page
  printer_.newPage();
}

bool PrinterPage::EndDoc() {
  hDC(); // a document with nothing drawn still has its page
  FinishPainting();
  return printer_.printerState() != QPrinter::Error;
}

} // namespace platform
