/*
 * Presses Image2 with scripted dialog answers and checks the files written, the windows shown and
 * the settings left behind. A test queues its answers on responder_ in the order the dialogs will
 * appear, calls Press, then looks at Shown() and Problems(). GIFs are decoded again and judged by
 * colour, either pixel by pixel against the picture or by their commonest colour. Output goes to
 * out_, apart from the scratch folder, so leftovers in either can be told apart.
 */
#include "views/plan_capture.h"

#include <algorithm>
#include <fstream>
#include <map>

#include <QImage>
#include <unistd.h>

#include "common/imaging/test_gif_decoder.h"
#include "services/message_requests.h"
#include "views/plan_expand_test_support.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using imaging::testing::DecodedGif;
using imaging::testing::DecodeGif;
using imaging::testing::ReadFileBytes;

// A folder that does not exist gives an empty list, so the checks for an empty scratch folder also
// hold when it was never created.
std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator();
       ++it)
    names.push_back(it->path().filename().string());
  return names;
}

// The colour of a decoded pixel as the picture box gives colours (red in the low byte).
int64_t GifColour(const DecodedGif& gif, int x, int y) {
  // Pixels are stored row by row as indices into a table of three bytes per colour: index 2 takes
  // bytes 6, 7 and 8.
  const std::size_t index = gif.indices[static_cast<std::size_t>(y * gif.width + x)];
  return gif.colourTable[3 * index] | (gif.colourTable[3 * index + 1] << 8) |
         (gif.colourTable[3 * index + 2] << 16);
}

// Repacks the pixel to match GifColour. A QRgb holds red in its high colour byte, so comparing it
// directly would swap red and blue.
int64_t PictureColour(const QImage& picture, int x, int y) {
  const QRgb rgb = picture.pixel(x, y);
  return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}

// The background: the colour most pixels have.
int64_t GifBackground(const DecodedGif& gif) {
  // Needs at least one pixel, as the largest count is dereferenced; callers assert that the GIF
  // decoded first. On a tie the lowest colour value wins, since the map is ordered by colour.
  std::map<int64_t, int> counts;
  for (int y = 0; y < gif.height; ++y)
    for (int x = 0; x < gif.width; ++x)
      ++counts[GifColour(gif, x, y)];
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

constexpr int64_t kBlack = 0x000000;
constexpr int64_t kWhite = 0xFFFFFF;

class PlanCaptureTest : public PlanPanelButtonsTest {
protected:
  PlanCaptureTest() {
    out_ = folder_ / "out";
    fs::create_directory(out_);
    // Sized before the redraw, so that the plan is drawn for these dimensions.
    PlanFrame().Plotter->setFixedSize(240, 160);
    Redraw();
  }
  void ChooseFile(const fs::path& path) {
    // Queues one answer: the window it is meant for, the texts to fill in and the button to press.
    // Answers have to be queued before Press, which runs the dialogs.
    responder_->Then({"FileDialog", "", {{"FileName", path.string()}}, "OK"});
  }
  void AnswerReportFormat(const char* button) { responder_->Then({"frmMessage", "", {}, button}); }
  DecodedGif Decoded(const fs::path& gif) { return DecodeGif(ReadFileBytes(gif.string())); }
  // Uses at(), so asking for a window that never appeared throws instead of reading past the end.
  const platform::ShownWindow& ShownAt(std::size_t index) { return responder_->Shown().at(index); }

  fs::path out_;
};

TEST_F(PlanCaptureTest, TheDialogProposesTheScenarioNameAndACancelWritesNothing) {
  struct Case {
    const char* scenario;
    const char* proposed;
  };
  constexpr Case kCases[] = {{"", ""}, {"/data/runs/site.v1.dat", "site.gif"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.scenario);
    shared().strCurrentDatFile = c.scenario;
    responder_->Then({"FileDialog", "", {}, "Cancel"});
    Press("Image2");
    const platform::ShownWindow& dialog = responder_->Shown().back();
    EXPECT_EQ(dialog.texts.at("FileName"), c.proposed);
    EXPECT_EQ(dialog.texts.at("Filter"), "*.gif|*.gif");
  }
  // One file dialog for each of the two cases and nothing more.
  EXPECT_EQ(responder_->Shown().size(), 2u) << "no question after a cancel";
  EXPECT_TRUE(FilesIn(out_).empty());
  EXPECT_TRUE(responder_->Problems().empty());
}

TEST_F(PlanCaptureTest, NoCapturesThePictureAsShownPixelForPixel) {
  // Lone pixels of colours of their own, which a palette chosen from a reduced copy of the
  // picture would miss.
  PlanFrame().Plotter->setFixedSize(640, 480);
  Redraw();
  // The pixels are set after the redraw, which would have painted over them.
  QImage& picture = *PlanFrame().Plotter->RasterImage();
  picture.setPixel(100, 100, qRgb(0, 200, 0));
  picture.setPixel(500, 300, qRgb(250, 10, 130));
  picture.setPixel(320, 17, qRgb(30, 30, 255));
  // A deep copy, because the redraw that ends the capture replaces these pixels before the
  // comparison is made.
  const QImage shown = PlanFrame().Plotter->Image().copy();
  ChooseFile(out_ / "plot.gif");
  AnswerReportFormat("cmdCancel");
  Press("Image2");
  ASSERT_TRUE(responder_->Problems().empty()) << responder_->Problems().front();

  // Windows are numbered in order of appearance: 0 is the file dialog, 1 this question and 2 the
  // notice.
  const platform::ShownWindow& question = ShownAt(1);
  EXPECT_EQ(question.texts.at("lblmessage(0)"), "Do you want to temporarily switch ");
  EXPECT_EQ(question.texts.at("lblmessage(1)"), "to report output format for this");
  EXPECT_EQ(question.texts.at("lblmessage(2)"), "capture?");
  EXPECT_EQ(question.texts.at("cmdOK"), "Yes");
  EXPECT_EQ(question.texts.at("cmdCancel"), "No");
  EXPECT_EQ(ShownAt(2).texts.at("lblmessage(1)"), "Capturing Plot...");
  EXPECT_FALSE(MessageForm().isVisible()) << "the notice is gone after the capture";

  const DecodedGif gif = Decoded(out_ / "plot.gif");
  ASSERT_TRUE(gif.ok) << gif.error;
  ASSERT_EQ(gif.width, shown.width());
  ASSERT_EQ(gif.height, shown.height());
  // Differences are summed, so a bad palette gives one failure instead of up to 640 * 480 =
  // 307200.
  int differing = 0;
  for (int y = 0; y < gif.height; ++y)
    for (int x = 0; x < gif.width; ++x)
      differing += GifColour(gif, x, y) != PictureColour(shown, x, y) ? 1 : 0;
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(GifBackground(gif), kBlack);
  EXPECT_TRUE(FilesIn(folder_ / "scratch").empty()) << "the temporary bitmap is removed";
}

TEST_F(PlanCaptureTest, YesCapturesDarkOnWhiteAndGivesTheSettingsBack) {
  ChooseFile(out_ / "report.gif");
  AnswerReportFormat("cmdOK");
  Press("Image2");
  ASSERT_TRUE(responder_->Problems().empty()) << responder_->Problems().front();
  const DecodedGif gif = Decoded(out_ / "report.gif");
  ASSERT_TRUE(gif.ok) << gif.error;
  EXPECT_EQ(GifBackground(gif), kWhite);
  EXPECT_EQ(shared().udtPlotSettings.bytDarkOnWhite, 0);
  EXPECT_EQ(shared().udtPlotSettings.bytShowDirLine, 1);
  // Black here shows that the settings were restored before the final redraw; the other order
  // would have left the screen white.
  EXPECT_EQ(PlanFrame().Plotter->BackColor(), kBlack)
      << "the screen is drawn in its own format again";
}

TEST_F(PlanCaptureTest, TheGifGoesToExactlyTheChosenName) {
  shared().udtPlotSettings.bytDarkOnWhite = 1; // no question in report format already
  struct Case {
    const char* chosen;
    const char* written;
  };
  constexpr Case kCases[] = {{"plot.old.gif", "plot.old.gif"}, {"plot", "plot.gif"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.chosen);
    // A folder for each case, so the listing below shows that the expected file exists and that no
    // second one was written beside it.
    const fs::path folder = out_ / c.chosen;
    fs::create_directories(folder);
    ChooseFile(folder / c.chosen);
    Press("Image2");
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{c.written});
    EXPECT_TRUE(Decoded(folder / c.written).ok);
  }
  EXPECT_TRUE(responder_->Problems().empty());
}

// The dialog confirmed the typed name only: the GIF's own name is asked about before an
// existing file there is replaced.
TEST_F(PlanCaptureTest, TheAddedExtensionReplacesAnExistingFileOnlyWhenTheUserAgrees) {
  shared().udtPlotSettings.bytDarkOnWhite = 1;
  struct Case {
    const char* answer;
    bool replaced;
  };
  constexpr Case kCases[] = {{"No", false}, {"Yes", true}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.answer);
    const fs::path existing = out_ / "plot.gif";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // capture starts. It is no GIF, so whether the file decodes later tells if it was replaced.
    std::ofstream(existing) << "the user's own file";
    ChooseFile(out_ / "plot");
    responder_->Then({"MsgBox", "", {}, c.answer});
    // The list of shown windows grows across both cases. The file dialog takes this index and the
    // overwrite question the next.
    const std::size_t shown_before = responder_->Shown().size();
    Press("Image2");
    ASSERT_TRUE(responder_->Problems().empty()) << responder_->Problems().front();
    const platform::ShownWindow& question = ShownAt(shown_before + 1);
    EXPECT_EQ(question.window, "MsgBox");
    // Qt's own object name for the text label inside a message box.
    EXPECT_EQ(question.texts.at("qt_msgbox_label"),
              "plot.gif already exists.\nDo you want to replace it?");
    EXPECT_EQ(Decoded(existing).ok, c.replaced);
    EXPECT_EQ(FilesIn(out_), std::vector<std::string>{"plot.gif"});
  }
}

TEST_F(PlanCaptureTest, AFolderThatCannotBeWrittenSaysWhyAndLeavesNoDialogOpen) {
  shared().udtPlotSettings.bytDarkOnWhite = 1;
  // Read and execute remain, so the folder can still be entered and listed but no file can be
  // created in it.
  fs::permissions(out_, fs::perms::owner_read | fs::perms::owner_exec);
  fs::path target = out_ / "plot.gif";
  if (access(out_.c_str(), W_OK) == 0) // the super-user writes anyway
    target = "/proc/sarovan_missing/plot.gif";
  ChooseFile(target);
  responder_->Then({"MsgBox", "", {}, "OK"});
  Press("Image2");
  // Restored before the assertions, because a failing ASSERT returns at once and would leave the
  // folder locked for the clean-up.
  fs::permissions(out_, fs::perms::owner_all);
  ASSERT_FALSE(responder_->Shown().empty());
  const platform::ShownWindow& message = responder_->Shown().back();
  EXPECT_EQ(message.window, "MsgBox");
  bool reported = false;
  // Every text of the box is searched, so the check does not depend on which label carries the
  // message.
  for (const auto& [name, text] : message.texts)
    reported = reported ||
               (!text.empty() && text.front() == '\'' &&
                text.find("plot.gif") != std::string::npos && text.ends_with("' in Image2/Click"));
  EXPECT_TRUE(reported);
  EXPECT_FALSE(MessageForm().isVisible());
  EXPECT_TRUE(FilesIn(out_).empty());
  EXPECT_TRUE(FilesIn(folder_ / "scratch").empty());
}

} // namespace
} // namespace tessaly
