// The plot window's titles kept in its table, its mode options, the GIF export and the
// background picture, driven through its buttons with scripted answers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "common/imaging/bmp_file.h"
#include "common/imaging/test_gif_decoder.h"
#include "common/shared_state.h"
#include "common/text_lines.h"
#include "critical_area/frmPlotter.h"
#include "platform/picture_box.h"
#include "platform/scripted_responder.h"
#include "platform/test_application.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Runs the real window against a small table in a folder of its own and checks the files, the
// shared settings and the dialogs that result. The fixture resets the shared records, writes a
// table of two scatterer rows built by Row, and creates the window; each test then calls Open,
// which sets the path and FormSwitch before showing it. Dialogs are answered by a
// ScriptedResponder, whose answers must be queued before the click that opens them. Row varies
// only the first two columns, so both rows carry 60 under Z2% and 30 under Z3%.
std::string Row(int sb, int os) {
  return std::to_string(sb) + "," + std::to_string(os) +
         ",1,1,60,1,1,30,0,0,0,0,0,0,2,2,20,90,\"A1\",\"S1\",-100,250,12,0,\"CSB\",-3,45,0,0";
}

// Names 29 columns, as many as Row writes; a column added to one must be added to the other.
const char* kHeader =
    "ScatSB,ScatOS,Z2ft,Z2uA,Z2%,Z3ft,Z3uA,Z3%,Z4ft,Z4uA,Z4%,Z5ft,Z5uA,Z5%,MaxZone,Angle(uA),"
    "ScatdHTft,ScatRT,ScatName,FacName,FacSB,FacOS,FacHt,FacRt,Ant/Pair,Magntd,Phase,AntX(ft),95%";

// Shared() outlives a single test, so the records are reset each time and the window is created
// after that.
class PlotterTitlesTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::testing::EnsureApplication();
    ResetSharedRecords(Shared());
    // Process id and test name together keep parallel runs and neighbouring tests out of each
    // other's files.
    folder_ = fs::temp_directory_path() /
              ("crit.titles.dir." + std::to_string(::getpid()) + "." +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    table_ = folder_ / "b.cas";
    // The stream is a temporary and closes at the end of the statement, so the table's four lines
    // are on disk before a window reads them.
    std::ofstream(table_) << "Cat1,Localizer,\r\n"
                          << kHeader << "\r\n"
                          << Row(-2000, 100) << "\r\n"
                          << Row(0, 300) << "\r\n";
    window_ = std::make_unique<frmPlotter>();
  }
  void TearDown() override {
    // The window goes first, so it is no longer there when its table is deleted.
    window_.reset();
    fs::remove_all(folder_);
  }
  void Open() {
    window_->strCRTFile = table_.string();
    // With 1 the mode options rename the tolerance buttons instead of listing setbacks or offsets.
    window_->FormSwitch = 1;
    window_->show();
    QCoreApplication::processEvents();
  }
  // Sorted because a directory is walked in no fixed order; subfolders are listed too.
  std::vector<std::string> Files() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string Bytes(const fs::path& path) { return ReadWholeFile(path).value_or("<none>"); }

  fs::path folder_, table_;
  std::unique_ptr<frmPlotter> window_;
};

TEST_F(PlotterTitlesTest, ExitKeepsTheTitlesAndTheTableGivesThemBack) {
  Open();
  EXPECT_EQ(Shared().udtPlotSettings.strCritStdLabel[1], "Date: ");
  window_->cmdClose->click();
  const auto lines = ReadTextLines(table_).value();
  // The four table lines stay in front, then come END and 19 lines of titles and parameters, 24 in
  // all. The first title is at index 5 and the MODEL PARAMETERS line at 9.
  ASSERT_EQ(lines.size(), 4u + 1 + 19);
  EXPECT_EQ(lines[4], "END");
  EXPECT_EQ(lines[9], "MODEL PARAMETERS 0");
  EXPECT_EQ(lines[5], "\"" + Shared().udtPlotSettings.strPlotTitle1.Trimmed() + "\"");
  EXPECT_TRUE(fs::exists(folder_ / "b.bak"));

  // The user's titles and a hand-entered line in the table come back in a new window.
  auto edited = lines;
  edited[5] = "\"Runway 27 report\"";
  edited[9] = "MODEL PARAMETERS 1";
  // The comma inside the quotes must not split the field. B0 is the degree sign as a single
  // Windows-1252 byte, so the text is compared as bytes and not as UTF-8.
  edited[12] = "\"Width: \",\"3,5\xB0\"";
  std::string bytes;
  for (const auto& line : edited) {
    bytes += line + "\r\n";
  }
  // Binary mode keeps the line ends exactly as CR LF on every platform.
  std::ofstream(table_, std::ios::binary) << bytes;
  // Assigning the new window destroys the old one before the records are reset. The by-hand flag
  // is set after the reset, so the reset cannot undo it, and before Open, which reads the table.
  window_ = std::make_unique<frmPlotter>();
  ResetSharedRecords(Shared());
  Shared().udtPlotSettings.bytCritManLabel[2] = 1; // line 3 entered by hand
  Open();
  const PlotSettings& plot = Shared().udtPlotSettings;
  EXPECT_EQ(plot.strPlotTitle1.Trimmed(), "Runway 27 report");
  // The user labels count from 1 and the by-hand flags from 0, so flag 2 belongs to label 3.
  EXPECT_EQ(plot.strCritUserLabel[3], "3,5\xB0");
  EXPECT_EQ(plot.strCritStdLabel[1], "Date: ");
  // Matches the 1 put behind MODEL PARAMETERS above.
  EXPECT_EQ(window_->intEditTitles, 1);
}

TEST_F(PlotterTitlesTest, AFailedWriteOnExitSaysWhyAndKeepsTheTable) {
  Open();
  // A folder with something in it holds the backup's name, so no file can be written or renamed to
  // b.bak.
  fs::create_directories(folder_ / "b.bak" / "in_the_way");
  const std::string before = Bytes(table_);
  platform::ScriptedResponder responder;
  responder.Then({"frmMessage", "", {}, "cmdOKMid"});
  window_->cmdClose->click();
  ASSERT_EQ(responder.Shown().size(), 1u);
  // The notice has to name the table, so the user knows which file was not updated.
  EXPECT_NE(responder.Shown()[0].texts.at("lblmessage(2)").find("b.cas"), std::string::npos);
  EXPECT_EQ(Bytes(table_), before);
}

TEST_F(PlotterTitlesTest, GifSavedBesideTheTableLeavesNoBitmapAndKeepsTheUsersOwn) {
  // The rows' 60 % lie between one and two times the base: small dark-green crosses.
  Shared().udtPlotSettings.sngCritBasePct = 40;
  Shared().udtPlotSettings.bytCritMarkerSize = 100;
  Open();
  const fs::path gif = folder_ / "b.gif";
  {
    platform::ScriptedResponder responder;
    // Cancelling must end the export at the dialog: one window shown, no notice, and no new file
    // in the folder.
    responder.Then({"FileDialog", "", {}, "Cancel"});
    window_->Image2->click();
    EXPECT_TRUE(responder.Problems().empty());
    EXPECT_EQ(responder.Shown().size(), 1u);
    EXPECT_EQ(responder.Shown()[0].texts.at("FileName"), gif.string());
    EXPECT_EQ(responder.Shown()[0].texts.at("Filter"), "*.gif|*.gif");
  }
  EXPECT_EQ(Files(), (std::vector<std::string>{"b.cas"}));
  // Same folder and stem as the GIF, the name a bitmap written beside it would take.
  std::ofstream(folder_ / "b.bmp", std::ios::binary) << "the user's own picture";
  {
    platform::ScriptedResponder responder;
    responder.Then({"FileDialog", "", {{"FileName", gif.string()}}, "OK"});
    // Answers are used in order: first the file dialog, then the notice that the plot was saved.
    responder.Then({"frmMessage", "", {}, "cmdOKMid"});
    window_->Image2->click();
    EXPECT_TRUE(responder.Problems().empty());
    ASSERT_EQ(responder.Shown().size(), 2u);
    EXPECT_EQ(responder.Shown()[1].texts.at("lblmessage(1)"), "Plot Saved Succesfully");
  }
  const auto decoded = imaging::testing::DecodeGif(imaging::testing::ReadFileBytes(gif.string()));
  ASSERT_TRUE(decoded.ok) << decoded.error;
  EXPECT_EQ(decoded.width, window_->Plotter->width());
  // The bitmap the GIF is made from is a step of the saving: only the chosen file is added,
  // and the user's picture of the same name stays untouched.
  EXPECT_EQ(Files(), (std::vector<std::string>{"b.bmp", "b.cas", "b.gif"}));
  EXPECT_EQ(Bytes(folder_ / "b.bmp"), "the user's own picture");

  // The GIF shows the plot in the picture's colours, down to the small markers and swatches.
  const QImage shown = window_->Plotter->Image().convertToFormat(QImage::Format_RGB32);
  const QImage saved =
      QImage(QString::fromStdString(gif.string()), "GIF").convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(saved.size(), shown.size());
  std::set<QRgb> colours;
  int differing = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      colours.insert(shown.pixel(x, y));
      // The comparison adds 1 for each pixel that differs, so a total of 0 means that the whole
      // picture survived the GIF's palette of at most 256 colours.
      differing += saved.pixel(x, y) != shown.pixel(x, y);
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_TRUE(colours.contains(qRgb(0, 128, 0))) << "the plot has its dark-green markers";
  EXPECT_TRUE(colours.contains(qRgb(0, 255, 0))) << "and its green legend swatch";

  // The GIF is as tall as the picture and holds the Model Parameters box whole: the box's
  // bottom edge, a long black line on the right, lies inside with white below it.
  EXPECT_EQ(decoded.height, window_->Plotter->height());
  int box_bottom = -1;
  // Goes up from the last row and stops at the first one whose right half has more black pixels
  // than a fifth of the full width. In a picture 1000 wide, that is more than 200 black among
  // columns 500 to 999, too many for lettering or a vertical edge.
  for (int y = saved.height() - 1; y >= 0 && box_bottom < 0; --y) {
    int black = 0;
    for (int x = saved.width() / 2; x < saved.width(); ++x)
      black += saved.pixel(x, y) == qRgb(0, 0, 0);
    if (black > saved.width() / 5)
      box_bottom = y;
  }
  // The edge must lie in the lowest tenth, yet not on the last row, where a box cut off by the
  // picture's end would also show black.
  ASSERT_GT(box_bottom, saved.height() * 9 / 10) << "the box's bottom edge is in the picture";
  ASSERT_LT(box_bottom, saved.height() - 1);
  for (int x = saved.width() / 2; x < saved.width(); ++x)
    EXPECT_EQ(saved.pixel(x, saved.height() - 1), qRgb(255, 255, 255)) << x;
}

TEST_F(PlotterTitlesTest, AFailedConversionIsReportedNotAnnouncedAsSaved) {
  Open();
  // A folder that is not empty has the chosen name, so the conversion itself fails while the
  // bitmap before it can still be written.
  fs::create_directories(folder_ / "c.gif" / "in_the_way"); // no GIF can be written there
  platform::ScriptedResponder responder;
  responder.Then({"FileDialog", "", {{"FileName", (folder_ / "c.gif").string()}}, "OK"});
  // A message box is expected in place of the saved notice; together with the dialog that makes
  // two windows and leaves no answer over.
  responder.Then({"MsgBox", "", {}, "OK"});
  window_->Image2->click();
  EXPECT_TRUE(responder.Problems().empty());
  ASSERT_EQ(responder.Shown().size(), 2u);
  EXPECT_EQ(responder.Shown()[1].window, "MsgBox");
  EXPECT_EQ(responder.Pending(), 0u);
}

TEST_F(PlotterTitlesTest, BackgroundPictureSizeCancelAndUnreadableFile) {
  Open();
  const fs::path picture = folder_ / "site.bmp";
  // Twice as wide as high, so the shape to compare the plot area with is 2.
  QImage image(2000, 1000, QImage::Format_RGB32);
  image.fill(Qt::green);
  ASSERT_TRUE(image.save(QString::fromStdString(picture.string()), "BMP"));
  {
    platform::ScriptedResponder responder;
    responder.Then({"FileDialog", "", {}, "Cancel"});
    window_->cmdBackGroundPic->click();
    EXPECT_EQ(responder.Shown().at(0).texts.at("Filter"), "*.bmp;*.gif;*.jpg|*.bmp;*.gif;*.jpg");
  }
  // The flag must still be 0, or the next click would return before opening its dialog.
  EXPECT_EQ(window_->bytOverlayFileFlag, 0);
  {
    platform::ScriptedResponder responder;
    responder.Then({"FileDialog", "", {{"FileName", picture.string()}}, "OK"});
    window_->cmdBackGroundPic->click();
    EXPECT_TRUE(responder.Problems().empty());
  }
  EXPECT_EQ(window_->bytOverlayFileFlag, 2);
  EXPECT_EQ(window_->strPicFile, picture.string());
  const CritPlotArea& area = window_->PlotArea();
  // Rounds both sides as the loader does before it asks for the rectangle; the cast keeps the
  // division from dropping the fraction.
  const double area_shape =
      std::lround(area.sngAreaWidth) / double(std::lround(area.sngAreaHeight));
  EXPECT_EQ(window_->lngPicWidth, 2000);
  EXPECT_EQ(window_->lngPicHeight, 1000);
  // For an area no wider than 2 to 1 the full width is kept and the height follows. An area of 800
  // by 500 has shape 1.6, which gives 2000 / 1.6 = 1250, more than the picture's own 1000. For a
  // wider area the height stays 1000.
  if (area_shape <= 2) {
    EXPECT_EQ(window_->lngPicSrcW, 2000);
    EXPECT_EQ(window_->lngPicSrcH, std::lround(2000 / area_shape));
  } else {
    EXPECT_EQ(window_->lngPicSrcH, 1000);
  }
  EXPECT_EQ(window_->OverPic->Image().size(), QSize(2000, 1000));

  // An unreadable picture is refused and leaves no picture waiting.
  window_->bytOverlayFileFlag = 0;
  std::ofstream(folder_ / "broken.bmp") << "not a picture";
  platform::ScriptedResponder responder;
  responder.Then({"FileDialog", "", {{"FileName", (folder_ / "broken.bmp").string()}}, "OK"});
  responder.Then({"MsgBox", "", {}, "OK"});
  window_->cmdBackGroundPic->click();
  EXPECT_TRUE(responder.Problems().empty());
  ASSERT_EQ(responder.Shown().size(), 2u);
  EXPECT_EQ(responder.Shown()[1].caption, "File Load Error");
  // The loader raises the flag to 2 before it reads the file, so 0 shows that the refusal took it
  // back.
  EXPECT_EQ(window_->bytOverlayFileFlag, 0);
}

TEST_F(PlotterTitlesTest, ModeOptionsSwitchCaptionsAndTheContour) {
  Open();
  window_->optPlotMode[1]->click();
  EXPECT_EQ(window_->optTolMode[0]->text(), "Ang");
  EXPECT_EQ(window_->optTolMode[1]->text(), "10%");
  EXPECT_EQ(window_->optTolMode[2]->text(), "N%");
  window_->optPlotMode[0]->click();
  EXPECT_EQ(window_->optTolMode[0]->text(), ".N");
  EXPECT_EQ(window_->optTolMode[1]->text(), "N%");
  EXPECT_EQ(window_->optTolMode[2]->text(), "25Z");
  // The mode click renames only the first three options, so this text comes from the window
  // itself.
  EXPECT_EQ(window_->optTolMode[3]->text(), "25 Contour");

  // Position 3 is button number 4, the one that turns the contour on; position 1 is number 2 and
  // turns it off again.
  window_->optTolMode[3]->click();
  EXPECT_EQ(Shared().udtPlotSettings.bytCritContour, 1);
  window_->optTolMode[1]->click();
  EXPECT_EQ(Shared().udtPlotSettings.bytCritContour, 0);
}

TEST_F(PlotterTitlesTest, PlotFileBoxSelectsOnEntryAndRedrawsOnLeaving) {
  Open();
  QLineEdit* box = window_->txtInData8;
  const QString name = box->text();
  // Focus events are sent straight to the box, so the result does not depend on which window the
  // desktop makes active.
  QFocusEvent in(QEvent::FocusIn);
  QCoreApplication::sendEvent(box, &in);
  // The selection is posted with a zero timer and exists only after the event loop has run.
  QCoreApplication::processEvents();
  EXPECT_TRUE(box->styleSheet().contains("#0000FF"));
  EXPECT_EQ(box->selectedText(), name);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QCoreApplication::sendEvent(box, &enter);
  EXPECT_EQ(box->text(), name);

  // Leaving the box draws the plot anew: here of a table gone meanwhile, which the user is
  // told about.
  window_->strCRTFile = (folder_ / "gone.cas").string();
  platform::ScriptedResponder responder;
  responder.Then({"frmMessage", "", {}, "cmdOKMid"});
  QFocusEvent out(QEvent::FocusOut);
  QCoreApplication::sendEvent(box, &out);
  EXPECT_FALSE(box->styleSheet().contains("#0000FF"));
  // Exactly one notice shows that leaving the box started one redraw and not several.
  EXPECT_EQ(responder.Shown().size(), 1u);
}

} // namespace
} // namespace tessaly
