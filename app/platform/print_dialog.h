// The print dialog, through the modal seam so that tests answer it from a script (window
// "PrintDialog", inputs "Orientation" and "FileName").
#pragma once

#include <string>

class QPrinter;
class QWidget;

namespace platform {

// Shows the print dialog under `title`; the printer takes the chosen printer, orientation
// and output file. `pdf_file` is the file the dialog offers for printing to a PDF file; a
// chosen file without an extension is given ".pdf". False when the user cancelled.
bool AskPrintSetup(QWidget* owner, const std::string& title, QPrinter& printer,
                   const std::string& pdf_file = "");

} // namespace platform
