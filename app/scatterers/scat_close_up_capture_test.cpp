// "Capture" on the editor: the view on show saved as a GIF picture, as the user names it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QImage>
#include <unistd.h>

#include "common/imaging/test_gif_decoder.h"
#include "scatterers/scat_close_up_3d_fixture.h"
#include "services/frmMessage.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using imaging::testing::DecodedGif;
using imaging::testing::DecodeGif;
using imaging::testing::ReadFileBytes;

// Clicks the editor's capture icon with the file dialog's answer queued in advance, then inspects
// what reached the disk: the names in an output folder, the first bytes of each file and the
// decoded pixels of the GIF. Answers must be queued before the click, because the dialog and
// message boxes are answered while it runs. The tests cover the proposed name, the files each
// chosen name yields, the picture taken from the 3-D view, and failed writes that must leave
// existing files alone. Listings are sorted, since a directory gives its entries in no set order,
// and a folder that cannot be read counts as empty.
std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator();
       ++it)
    names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Asking for more bytes than the file holds returns the whole file, so Head(file, 10) of a file
// holding "old" is just "old".
std::string Head(const fs::path& file, std::size_t bytes) {
  const std::vector<std::uint8_t> all = ReadFileBytes(file.string());
  return std::string(all.begin(), all.begin() + static_cast<long>(std::min(bytes, all.size())));
}

// Gives each test an empty folder for its captures, apart from the scratch folder where the
// temporary bitmap is made.
class ScatCloseUpCaptureTest : public testing::ScatCloseUp3DFixture {
protected:
  ScatCloseUpCaptureTest() : ScatCloseUp3DFixture("scat_close_up_capture_") {
    out_ = folder_ / "out";
    fs::create_directory(out_);
  }
  // Queues the answer for the next file dialog, so it has to come before the click that opens it.
  void ChooseFile(const fs::path& path) {
    responder_->Then({"FileDialog", "", {{"FileName", path.string()}}, "OK"});
  }
  // No bitmap of a capture is left behind in the program's scratch folder.
  bool ScratchHasBitmaps() {
    const std::vector<std::string> names = FilesIn(folder_ / "scratch");
    return std::any_of(names.begin(), names.end(),
                       [](const std::string& n) { return n.ends_with(".bmp"); });
  }
  // Searches every text of every window shown since the test began, and wants the whole text to
  // match.
  bool Showed(const std::string& text) {
    for (const platform::ShownWindow& window : responder_->Shown())
      for (const auto& [name, value] : window.texts)
        if (value == text)
          return true;
    return false;
  }

  fs::path out_;
};

TEST_F(ScatCloseUpCaptureTest, TheDialogProposesTheScenarioNameAndACancelWritesNothing) {
  frmPlateScatCreate& editor = OpenWithPlate();
  struct Case {
    const char* scenario;
    const char* proposed;
  };
  // With no scenario loaded nothing is proposed. For site.v1.dat the proposal is site.gif: the
  // name is cut at its first dot, not at its last.
  for (const Case& c : {Case{"", ""}, Case{"/data/runs/site.v1.dat", "site.gif"}}) {
    shared().strCurrentDatFile = c.scenario;
    responder_->Then({"FileDialog", "", {}, "Cancel"});
    const std::size_t shown = responder_->Shown().size();
    Click(editor.Image2);
    // The dialog itself is the one new window; neither a progress message nor an error may follow
    // it.
    ASSERT_EQ(responder_->Shown().size(), shown + 1) << "nothing after a cancel";
    EXPECT_EQ(responder_->Shown().back().texts.at("FileName"), c.proposed);
    EXPECT_EQ(responder_->Shown().back().texts.at("Filter"), "*.gif|*.gif");
  }
  EXPECT_TRUE(FilesIn(out_).empty());
  EXPECT_EQ(editor.lblCapture->text(), "Capture");
}

TEST_F(ScatCloseUpCaptureTest, TheChosenNameDecidesWhichFilesAreWritten) {
  frmPlateScatCreate& editor = OpenWithPlate();
  struct Case {
    const char* chosen;
    std::vector<std::string> files; // sorted
    const char* gif;
  };
  // A name the user chose keeps its inner dots: site.v2.gif stays as it is, unlike the proposed
  // name.
  const std::vector<Case> cases{
      {"plan.bmp", {"plan.bmp", "plan.gif"}, "plan.gif"},
      {"plan.gif", {"plan.gif"}, "plan.gif"},
      {"site.v2.gif", {"site.v2.gif"}, "site.v2.gif"},
  };
  for (const Case& c : cases) {
    // Each case starts with an empty folder, so the listing shows only what that capture wrote.
    fs::remove_all(out_);
    fs::create_directory(out_);
    // Cleared so that the closing text of the previous case cannot pass for this one's.
    MainMailbox().lblTemp.SetCaption("");
    ChooseFile(out_ / c.chosen);
    Click(editor.Image2);
    EXPECT_EQ(FilesIn(out_), c.files) << c.chosen;
    // Both GIF signatures, GIF87a and GIF89a, begin with these four characters.
    EXPECT_EQ(Head(out_ / c.gif, 4), "GIF8") << c.chosen;
    if (c.files.size() == 2) {
      // A bitmap file begins with the letters BM.
      EXPECT_EQ(Head(out_ / c.chosen, 2), "BM") << c.chosen;
    }
    EXPECT_TRUE(Showed("Capturing Plot.....")) << c.chosen;
    EXPECT_EQ(MainMailbox().lblTemp.Caption(), "Capture Complete...") << c.chosen;
    EXPECT_FALSE(MessageForm().isVisible()) << c.chosen;
    EXPECT_FALSE(ScratchHasBitmaps()) << c.chosen;
  }
}

TEST_F(ScatCloseUpCaptureTest, WithThe3DViewShownTheGifHoldsItsPicture) {
  frmPlateScatCreate& editor = OpenWithPlate();
  SwitchView(editor);
  ASSERT_TRUE(editor.SidePlot->isVisible());
  // Taken before the capture and brought to a format without alpha, so that pixels compare by
  // colour alone.
  const QImage shown = ShownSidePlot(editor).convertToFormat(QImage::Format_RGB32);
  ChooseFile(out_ / "view.gif");
  Click(editor.Image2);
  EXPECT_TRUE(ShownSidePlot(editor).convertToFormat(QImage::Format_RGB32) == shown)
      << "the capture leaves the view as it was";
  const DecodedGif gif = DecodeGif(ReadFileBytes((out_ / "view.gif").string()));
  ASSERT_TRUE(gif.ok) << gif.error;
  ASSERT_EQ(gif.width, shown.width());
  ASSERT_EQ(gif.height, shown.height());
  int differing = 0;
  for (int y = 0; y < gif.height; ++y)
    for (int x = 0; x < gif.width; ++x) {
      // Indices run row by row, and each entry of the colour table takes three bytes: index 2 has
      // its red, green and blue at 6, 7 and 8.
      const std::size_t index = gif.indices[static_cast<std::size_t>(y * gif.width + x)];
      const QRgb pixel = shown.pixel(x, y);
      differing += (gif.colourTable[3 * index] != qRed(pixel) ||
                    gif.colourTable[3 * index + 1] != qGreen(pixel) ||
                    gif.colourTable[3 * index + 2] != qBlue(pixel))
                       ? 1
                       : 0;
    }
  // Not one pixel may differ, which holds as long as the view has few enough colours for the GIF
  // writer to keep them.
  EXPECT_EQ(differing, 0);
  // Not the plan under it: that one is mostly its dark background.
  const QImage plan = editor.Plotter->Image().convertToFormat(QImage::Format_RGB32);
  int as_plan = 0;
  // The two pictures may differ in size, so only the area they share is compared.
  for (int y = 0; y < std::min(gif.height, plan.height()); ++y)
    for (int x = 0; x < std::min(gif.width, plan.width()); ++x)
      as_plan += plan.pixel(x, y) == shown.pixel(x, y) ? 1 : 0;
  // Fewer than a tenth of the pixels may match the plan: for a picture of 400 by 300, fewer than
  // 12000.
  EXPECT_LT(as_plan, gif.width * gif.height / 10);
}

TEST_F(ScatCloseUpCaptureTest, AFailedWriteSaysWhyAndLeavesTheFilesAsTheyWere) {
  frmPlateScatCreate& editor = OpenWithPlate();
  // The GIF beside a chosen bitmap cannot be written where a folder of its name stands.
  { std::ofstream(out_ / "plan.bmp") << "old"; }
  // The GIF is written first, so its failure must also keep the capture from replacing the old
  // plan.bmp.
  fs::create_directory(out_ / "plan.gif");
  MainMailbox().lblTemp.SetCaption("");
  ChooseFile(out_ / "plan.bmp");
  // The capture opens the file dialog first and the error box second, and the answers are queued
  // in that order.
  responder_->Then({"MsgBox", "", {}, "OK"});
  Click(editor.Image2);
  ASSERT_FALSE(responder_->Shown().empty());
  EXPECT_EQ(responder_->Shown().back().window, "MsgBox");
  EXPECT_EQ(Head(out_ / "plan.bmp", 10), "old");
  EXPECT_NE(MainMailbox().lblTemp.Caption(), "Capture Complete...");
  EXPECT_FALSE(MessageForm().isVisible());
  EXPECT_FALSE(ScratchHasBitmaps());

  // A folder the program may not write to.
  fs::permissions(out_, fs::perms::owner_read | fs::perms::owner_exec);
  fs::path target = out_ / "view.gif";
  // Folder permissions do not stop the super-user, so the test then aims at a folder that does not
  // exist under /proc, where even that user cannot create files.
  if (access(out_.c_str(), W_OK) == 0) // the super-user writes anyway
    target = "/proc/sarovan_missing/view.gif";
  ChooseFile(target);
  responder_->Then({"MsgBox", "", {}, "OK"});
  Click(editor.Image2);
  // Write access is given back before the checks, so the folder can be cleared whatever their
  // outcome.
  fs::permissions(out_, fs::perms::owner_all);
  EXPECT_EQ(responder_->Shown().back().window, "MsgBox");
  EXPECT_FALSE(fs::exists(target));
  EXPECT_FALSE(MessageForm().isVisible());
  // Just the two entries made by the first half of the test, of which plan.gif is the blocking
  // folder.
  EXPECT_EQ(FilesIn(out_), (std::vector<std::string>{"plan.bmp", "plan.gif"}));
}

} // namespace
} // namespace tessaly
