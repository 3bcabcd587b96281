/*
 * Drives the plot window's copy, save and print actions through its menu and checks the resulting
 * files, clipboard image and dialogs. The fixture makes a scratch program folder holding a plot
 * file, fixes the picture size at 1024 by 768 and opens the window on that state. A test queues
 * its dialog answers on the responder before triggering an action, then reads back from the same
 * responder which windows were shown. The output properties belong to the whole program, so tests
 * change them freely and the fixture puts them back.
 */
#include <filesystem>
#include <regex>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPointer>

#include <unistd.h>

#include "common/imaging/bmp_file.h"
#include "common/imaging/test_gif_decoder.h"
#include "platform/picture_box.h"
#include "plots/export_test_support.h"
#include "plots/frmOutput.h"
#include "plots/frmOutputProperties.h"
#include "plots/plot_test_files.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

using testing::AllTexts;
using testing::FileBytes;
using testing::ScratchFolder;
namespace fs = std::filesystem;

// Counts the direct entries of a folder, subfolders included. A folder that cannot be opened sets
// the error and counts as 0, the same result as an empty one.
std::size_t FilesIn(const fs::path& folder) {
  std::error_code error;
  std::size_t count = 0;
  for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator();
       ++it)
    ++count;
  return count;
}

class PlotExportTest : public testing::WindowTest {
protected:
  // The shared state, the files and the output properties are set before the window is created, so
  // that it starts from them.
  PlotExportTest() {
    testing::SetUpIlsApproach(shared(), 1);
    shared().strAppPath = folder_.Path().string();
    fs::create_directory(folder_.Path() / "Temp");
    runs_ = folder_.Path() / "runs";
    fs::create_directory(runs_);
    // The name has two dots on purpose: exports cut it at the first one, so site.a.PTS leads to
    // site.gif and site.pdf, not site.a.gif.
    shared().strPtsFile = folder_.Write(
        "runs/site.a.PTS",
        testing::FallingTracePlotFile(11, [](int k) { return std::to_string(k % 3) + ".0"; }));
    shared().strCurrentDatFile = (runs_ / "site.a.dat").string();
    OutputProperties& properties = OutputPropertiesOfProgram();
    // Copied before the changes below, because the reference leads to the program's own
    // properties.
    saved_properties_ = properties;
    properties.blnCopySizeFixed = true;
    properties.intCopySizeX = 1024;
    properties.intCopySizeY = 768;
    window_ = new frmOutput();
    window_->resize(640, 480);
    window_->show();
    // Lets the pending show and resize events run before a test triggers anything.
    QApplication::processEvents();
  }
  // The window goes first, while the scratch folder still exists; members are destroyed only after
  // this body.
  ~PlotExportTest() override {
    delete window_;
    OutputPropertiesOfProgram() = saved_properties_;
  }
  fs::path TempFolder() const { return folder_.Path() / "Temp"; }

  ScratchFolder folder_;
  fs::path runs_;
  OutputProperties saved_properties_;
  // Becomes null if the window is destroyed elsewhere, which keeps the delete in the destructor
  // harmless.
  QPointer<frmOutput> window_;
};

TEST_F(PlotExportTest, SaveWritesTheGifBesideTheScenarioAndNoBitmapAnywhere) {
  const fs::path cwd_bitmap = fs::current_path() / "temp.bmp";
  // A bitmap left in the working folder beforehand would make the last check of this test
  // meaningless.
  ASSERT_FALSE(fs::exists(cwd_bitmap));
  window_->mnuPlotSave->trigger();
  // The streamed text is evaluated only on failure, so indexing the first window is no problem
  // when none was shown.
  EXPECT_TRUE(responder_->Shown().empty()) << AllTexts(responder_->Shown()[0]);
  const fs::path gif = runs_ / "site.gif";
  const auto decoded = imaging::testing::DecodeGif(imaging::testing::ReadFileBytes(gif.string()));
  ASSERT_TRUE(decoded.ok) << decoded.error;
  // The size comes from the fixed output properties, not from the 640 by 480 window.
  EXPECT_EQ(decoded.width, 1024);
  EXPECT_EQ(decoded.height, 768);
  EXPECT_EQ(window_->strSaveName, gif.string());
  // Drawing at a fixed size enlarges this picture box for a moment; 10 by 10 is what it is put
  // back to.
  EXPECT_EQ(window_->picBitmap->width(), 10);
  EXPECT_EQ(window_->picBitmap->height(), 10);
  EXPECT_EQ(FilesIn(TempFolder()), 0u) << "the temporary bitmap is removed";
  EXPECT_FALSE(fs::exists(cwd_bitmap));
}

TEST_F(PlotExportTest, SaveAsKeepsABitmapUnderTheChosenNameUnlessItIsTheGif) {
  struct Case {
    const char* chosen;
    bool bitmap_kept;
  };
  // For plot.png the GIF goes to plot.gif beside it and a bitmap keeps the chosen name, giving two
  // files. For plot.gif both names are the same, so only the GIF is written.
  for (const Case c : {Case{"plot.png", true}, Case{"plot.gif", false}}) {
    SCOPED_TRACE(c.chosen);
    const fs::path out = folder_.Path() / (std::string("out_") + c.chosen);
    fs::create_directory(out);
    const fs::path chosen = out / c.chosen;
    responder_->Then({"FileDialog", "", {{"FileName", chosen.string()}}, "OK"});
    window_->mnuPlotSaveAs->trigger();
    ASSERT_FALSE(responder_->Shown().empty());
    // The responder keeps the windows of both rounds, so the current dialog is the last one.
    const platform::ShownWindow& dialog = responder_->Shown().back();
    EXPECT_EQ(dialog.caption, "Veltrane Output - Save As");
    EXPECT_EQ(dialog.texts.at("Filter"), "Compressed bmp (*.gif)|*.gif|Other (*.*)|*.*");
    const auto decoded =
        imaging::testing::DecodeGif(imaging::testing::ReadFileBytes((out / "plot.gif").string()));
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.width, 1024);
    imaging::BitmapFileContent bitmap;
    std::string error;
    // The content decides, not the extension: plot.png must read as a bitmap, while reading
    // plot.gif as one must fail.
    EXPECT_EQ(imaging::ReadBitmapFile(chosen, bitmap, error), c.bitmap_kept) << error;
    EXPECT_EQ(FilesIn(out), c.bitmap_kept ? 2u : 1u);
    EXPECT_EQ(window_->strSaveName, chosen.string());
  }
  EXPECT_EQ(FilesIn(TempFolder()), 0u);
  // The first dialog proposed the plot's name with the GIF's extension, beside the plot file.
  EXPECT_EQ(responder_->Shown().front().texts.at("FileName"), "site.gif");
  // Only the first dialog can be checked for this, since the first save moves the next proposal to
  // out_plot.png.
  EXPECT_EQ(responder_->Shown().front().texts.at("Folder"), runs_.string());
}

// Save As and Print open beside the plot's file (not in the program's folder, nor in the home
// folder) and offer its name with the extension of the type; a name typed without one is
// written with it.
TEST_F(PlotExportTest, SaveAsAndPrintStartBesideThePlotFileWithTheTypesExtension) {
  const fs::path program_folder = fs::current_path();
  // The answer has no extension, so the name comes back as typed.gif. That equals the GIF's own
  // name, and therefore no separate bitmap is written.
  responder_->Then({"FileDialog", "", {{"FileName", (runs_ / "typed").string()}}, "OK"});
  window_->mnuPlotSaveAs->trigger();
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("Folder"), runs_.string());
  EXPECT_EQ(responder_->Shown()[0].texts.at("FileName"), "site.gif");
  EXPECT_TRUE(fs::is_regular_file(runs_ / "typed.gif"));
  EXPECT_FALSE(fs::exists(runs_ / "typed")) << "no bitmap without an extension";
  EXPECT_FALSE(fs::exists(program_folder / "typed.gif"));
  EXPECT_EQ(window_->strSaveName, (runs_ / "typed.gif").string());

  // The proposal now comes from the name remembered by the first save, no longer from the plot
  // file.
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  window_->mnuPlotSaveAs->trigger();
  ASSERT_EQ(responder_->Shown().size(), 2u);
  EXPECT_EQ(responder_->Shown()[1].texts.at("Folder"), runs_.string()) << "the last one chosen";
  EXPECT_EQ(responder_->Shown()[1].texts.at("FileName"), "typed.gif");

  responder_->Then({"PrintDialog", "", {{"FileName", (runs_ / "printed").string()}}, "OK"});
  window_->mnuPlotPrint->trigger();
  ASSERT_EQ(responder_->Shown().size(), 3u) << "no error box";
  // Print still proposes the plot file's name, unaffected by the typed.gif saved before, and
  // passes it as a full path.
  EXPECT_EQ(responder_->Shown()[2].texts.at("FileName"), (runs_ / "site.pdf").string());
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(testing::FileBytes(runs_ / "printed.pdf").rfind("%PDF", 0), 0u);
  EXPECT_FALSE(fs::exists(runs_ / "printed"));
}

TEST_F(PlotExportTest, ASaveIntoAReadOnlyFolderSaysWhyAndLeavesNoTemporaryFile) {
  fs::permissions(runs_, fs::perms::owner_read | fs::perms::owner_exec);
  // Permission bits do not stop the super-user, so the plot file is moved to a folder under /proc
  // that does not exist. Its name still yields site.gif, which keeps the message check valid.
  if (access(runs_.c_str(), W_OK) == 0) // the super-user writes anyway
    window_->strShownPtsFile = "/proc/sarovan_missing/site.a.PTS";
  responder_->Then({"MsgBox", "", {}, "OK"});
  window_->mnuPlotSave->trigger();
  // Restored before the first ASSERT, which leaves the test at once on failure and would otherwise
  // keep the folder read-only.
  fs::permissions(runs_, fs::perms::owner_all);
  ASSERT_EQ(responder_->Shown().size(), 1u);
  const std::string message = AllTexts(responder_->Shown()[0]);
  EXPECT_NE(message.find("site.gif"), std::string::npos) << message;
  EXPECT_EQ(FilesIn(TempFolder()), 0u);
  EXPECT_FALSE(fs::exists(runs_ / "site.gif"));
  // The name is remembered only after a successful save.
  EXPECT_TRUE(window_->strSaveName.empty());
}

TEST_F(PlotExportTest, CopyAtAFixedSizeRendersAtThatSize) {
  OutputPropertiesOfProgram().intCopySizeX = 4096;
  OutputPropertiesOfProgram().intCopySizeY = 4096;
  // An image left by an earlier copy could otherwise satisfy the checks.
  QGuiApplication::clipboard()->clear();
  window_->mnuPlotCopy->trigger();
  EXPECT_TRUE(responder_->Shown().empty());
  const QImage copied = QGuiApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), QSize(4096, 4096));
  EXPECT_EQ(window_->picBitmap->size(), QSize(10, 10));
  // The plot fills the picture: the grid crosses a row far below the screen's size.
  int drawn = 0;
  // Pixels in row 3500 are compared with the corner pixel, taken as background; a plot drawn only
  // in the upper part would leave none that differ.
  for (int x = 0; x < copied.width(); ++x)
    drawn += copied.pixel(x, 3500) != copied.pixel(0, 0) ? 1 : 0;
  EXPECT_GT(drawn, 10);
}

TEST_F(PlotExportTest, CopyAsOnScreenTakesExactlyWhatTheWindowShows) {
  // Without a fixed size the copy takes the window's present image and does not redraw the plot,
  // so the rubber band drawn below must appear in it.
  OutputPropertiesOfProgram().blnCopySizeFixed = false;
  RubberBandState& band = window_->plot.udtRubberBand;
  band.bytZoomMode = 3;
  band.sngAnchorX = window_->WorldX(20);
  band.sngAnchorY = window_->WorldY(20);
  band.sngCurrentX = window_->WorldX(120);
  band.sngCurrentY = window_->WorldY(90);
  window_->plot.DrawRubberBand(window_->picPlot);
  // Both images are brought to one format, so that the comparison depends on the pixels alone.
  const QImage shown = window_->picPlot->Image().convertToFormat(QImage::Format_RGB32);
  window_->mnuPlotCopy->trigger();
  EXPECT_TRUE(responder_->Shown().empty());
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), shown);
}

TEST_F(PlotExportTest, CancelInThePrintDialogPrintsAndShowsNothing) {
  responder_->Then({"PrintDialog", "", {}, "Cancel"});
  window_->mnuPlotPrint->trigger();
  // The one window is the dialog itself: cancelling is no failure and brings no error box.
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].caption, "Veltrane Output - Print");
  EXPECT_TRUE(responder_->Problems().empty());
}

TEST_F(PlotExportTest, PrintingToAPdfFileGivesOnePage) {
  const fs::path pdf = folder_.Path() / "plot.pdf";
  responder_->Then(
      {"PrintDialog", "", {{"Orientation", "Landscape"}, {"FileName", pdf.string()}}, "OK"});
  window_->mnuPlotPrint->trigger();
  ASSERT_EQ(responder_->Shown().size(), 1u) << "no error box";
  const std::string bytes = testing::FileBytes(pdf);
  ASSERT_EQ(bytes.rfind("%PDF", 0), 0u);
  // The last class excludes the page tree, whose type is /Pages, so that only single page objects
  // are counted.
  const std::regex page(R"(/Type\s*/Page[^s])");
  EXPECT_EQ(
      std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()),
      1);
  // Printing installs its page in the plot for the time of the job and then puts back the earlier
  // pointer, null here.
  EXPECT_EQ(window_->plot.Printer, nullptr);
}

TEST_F(PlotExportTest, APrintThatCannotBeWrittenSaysSo) {
  const fs::path pdf = folder_.Path() / "no_such_folder" / "plot.pdf";
  responder_->Then({"PrintDialog", "", {{"FileName", pdf.string()}}, "OK"});
  // Answers are used in the order queued: first the print dialog, then the error box.
  responder_->Then({"MsgBox", "", {}, "OK"});
  window_->mnuPlotPrint->trigger();
  ASSERT_EQ(responder_->Shown().size(), 2u);
  EXPECT_NE(AllTexts(responder_->Shown()[1]).find("Print error."), std::string::npos);
  EXPECT_EQ(window_->plot.Printer, nullptr);
}

} // namespace
} // namespace tessaly
