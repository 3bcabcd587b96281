// The plot window's Print, Copy, Save and Save As: the plot on the printer or a PDF file,
// on the clipboard, or as a GIF picture (with a bitmap under a chosen name).
#include <filesystem>
#include <optional>
#include <string>

#include <QPrinter>
#include <QTemporaryFile>

#include "common/file_resolver.h"
#include "common/imaging/bmp_file.h"
#include "common/imaging/cDib.h"
#include "platform/clipboard_image.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "platform/print_dialog.h"
#include "platform/printer_page.h"
#include "platform/text_1252.h"
#include "plots/frmOutput.h"
#include "plots/frmOutputProperties.h"
#include "render/dib_qimage.h"
#include "render/picture_export.h"

namespace tessaly {

namespace {

constexpr const char* kCopyError = "Error while copying to clipboard. The copy may still be fine."
                                   "\r\nIf not, try changing the size of the bitmap in Plot "
                                   "Properties.";

// A file beside another: its folder, its name before the first dot, the extension.
std::filesystem::path Beside(const std::filesystem::path& file, const std::string& extension) {
  const std::string name = file.filename().string();
  return file.parent_path() / (name.substr(0, name.find('.')) + extension);
}

std::filesystem::path GifBeside(const std::filesystem::path& file) { return Beside(file, ".gif"); }

// Beside the plot's own file, or beside the scenario while no plot file is shown.
std::filesystem::path BesideThePlot(const std::string& plot_file, const std::string& scenario,
                                    const std::string& extension) {
  return Beside(plot_file.empty() ? scenario : plot_file, extension);
}

bool WriteImageAsBitmap(const QImage& image, const std::filesystem::path& path,
                        std::string& error_text) {
  imaging::cDib dib;
  if (!graphics::CreateFromStdPicture(dib, image, true)) {
    error_text = "The plot has no picture to save.";
    return false;
  }
  return imaging::WriteBitmapFile(path, dib, error_text);
}

// Writes the picture as a GIF through a bitmap of our own in the program's Temp folder,
// which is removed afterwards. Failures are reported; an existing GIF stays when the
// conversion fails.
bool SaveImageAsGif(const QImage& image, const std::filesystem::path& gif_path,
                    const std::string& app_path) {
  std::error_code error;
  std::filesystem::path folder = app_path.empty() ? std::filesystem::temp_directory_path(error)
                                                  : ResolveInFolder(app_path, "Temp");
  std::filesystem::create_directories(folder, error);
  QTemporaryFile bitmap(platform::FromWindows1252((folder / "plotXXXXXX.bmp").string()));
  if (!bitmap.open()) {
    graphics::ReportPictureExportProblem(
        "Cannot save the plot: no temporary bitmap can be made in '" + folder.string() + "' (" +
        platform::ToWindows1252(bitmap.errorString()) + ").");
    return false;
  }
  const std::filesystem::path bitmap_path = platform::ToWindows1252(bitmap.fileName());
  bitmap.close();
  std::string error_text;
  if (!WriteImageAsBitmap(image, bitmap_path, error_text)) {
    graphics::ReportPictureExportProblem("Cannot save the plot: " + error_text);
    return false;
  }
  return graphics::SaveAsGif(bitmap_path, gif_path);
}

} // namespace

QImage frmOutput::PlotPicture() {
  const OutputProperties& properties = OutputPropertiesOfProgram();
  if (!properties.blnCopySizeFixed)
    return picPlot->Image().copy();
  picBitmap->resize(properties.intCopySizeX, properties.intCopySizeY);
  QImage picture;
  try {
    plot.FitScaleToTarget(picBitmap);
    plot.plotImage(picBitmap);
    picture = picBitmap->Image().copy();
  } catch (...) {
    picBitmap->Cls();
    picBitmap->resize(10, 10);
    throw;
  }
  picBitmap->Cls();
  picBitmap->resize(10, 10);
  return picture;
}

std::optional<QImage> frmOutput::PlotPictureOrReport() {
  try {
    return PlotPicture();
  } catch (const std::exception& failure) {
    graphics::ReportPictureExportProblem(std::string("Cannot draw the plot: ") + failure.what());
    return std::nullopt;
  }
}

void frmOutput::PrintPlot() {
  QPrinter printer(QPrinter::HighResolution);
  const std::filesystem::path pdf =
      BesideThePlot(strShownPtsFile, state_.strCurrentDatFile, ".pdf");
  if (!platform::AskPrintSetup(this, strBaseCaption + " - Print", printer, pdf.string()))
    return;
  bool printed = false;
  {
    platform::PrinterPage page(printer);
    platform::PrinterPage* installed = plot.Printer;
    plot.Printer = &page;
    try {
      plot.ApplyPlotWindow();
      plot.plotImage(&page);
      printed = page.EndDoc();
    } catch (...) {
      printed = false;
    }
    if (!printed)
      printer.abort();
    plot.Printer = installed;
    plot.ApplyPlotWindow();
  }
  if (!printed)
    platform::ShowMessageBox("Print error.", "");
}

void frmOutput::mnuPlotCopy_Click() {
  bool copied = false;
  try {
    copied = platform::WriteClipboardImage(PlotPicture());
  } catch (...) {
    copied = false;
  }
  if (!copied)
    platform::ShowMessageBox(kCopyError, "");
}

void frmOutput::mnuPlotSave_Click() {
  const std::filesystem::path gif_path = GifBeside(strShownPtsFile);
  const std::optional<QImage> picture = PlotPictureOrReport();
  if (picture && SaveImageAsGif(*picture, gif_path, state_.strAppPath))
    strSaveName = gif_path.string();
}

void frmOutput::mnuPlotSaveAs_Click() {
  // The dialog opens beside the plot's file, never in the program's working folder, and a
  // name typed without an extension is that of the type offered first.
  if (strSaveName.empty())
    strSaveName = BesideThePlot(strShownPtsFile, state_.strCurrentDatFile, ".gif").string();
  platform::FileDialogRequest request;
  request.title = strBaseCaption + " - Save As";
  request.initial_folder = std::filesystem::path(strSaveName).parent_path().string();
  request.file_name = std::filesystem::path(strSaveName).filename().string();
  request.filter = "Compressed bmp (*.gif)|*.gif|Other (*.*)|*.*";
  request.default_extension = "gif";
  request.save = true;
  request.confirm_overwrite = true;
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  if (!chosen)
    return;
  const std::filesystem::path path(*chosen);
  const std::filesystem::path gif_path = GifBeside(path);
  const std::optional<QImage> picture = PlotPictureOrReport();
  if (!picture)
    return;
  // A bitmap is kept under the chosen name unless that name is the GIF's own.
  if (path != gif_path) {
    std::string error_text;
    if (!WriteImageAsBitmap(*picture, path, error_text)) {
      graphics::ReportPictureExportProblem("Cannot save the plot as '" + path.string() +
                                           "': " + error_text);
      return;
    }
  }
  if (SaveImageAsGif(*picture, gif_path, state_.strAppPath))
    strSaveName = path.string();
}

} // namespace tessaly
