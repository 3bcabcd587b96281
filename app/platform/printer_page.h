// PrinterPage: the drawing surface of a printer, or of a PDF file through Qt Print Support.
#pragma once

#include <QPrinter>

#include "platform/drawing_surface.h"

namespace platform {

class PrinterPage : public DrawingSurface {
public:
  // The printer must be set up (page, resolution, output file) before the first drawing.
  explicit PrinterPage(QPrinter& printer);
  ~PrinterPage() override;

  // Starts a new page; the scale and drawing state stay.
  void NewPage();
  // Ends the document: the pages go to the printer or the file. False when it failed.
  bool EndDoc();

protected:
  QPaintDevice& Device() override { return printer_; }
  QSize DeviceSize() const override;
  double DeviceDotsPerInch() const override { return printer_.resolution(); }

private:
  QPrinter& printer_;
};

} // namespace platform
