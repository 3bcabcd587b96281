// The element pattern editor's test fixture: a fresh program folder, the editor opened on
// a mailbox text, and readers of what the user sees (cells, messages, plot pixels).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QImage>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "common/text_lines.h"
#include "navaid/frmElements.h"
#include "navaid/navaid_test_support.h"
#include "platform/flex_grid.h"
#include "platform/picture_box.h"
#include "services/window_test_support.h"

namespace tessaly {

namespace fs = std::filesystem;

// Runs the editor against a throwaway program folder and checks at the end that its dialogs went
// as scripted. A test puts files in place and queues answers, calls Open, acts on editor_ and then
// reads back cells, the newest message or plot pixels. SetRows and the readers of the grid and
// plot dereference editor_, so Open must come before them. The two colours carry a full alpha byte
// because the pixel readers compare whole QRgb values.
constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kGreen = 0xFF00FF00;

class ElementEditorTest : public testing::WindowTest {
protected:
  ElementEditorTest() : folder_(testing::FreshProgramFolder("element_editor")) {
    shared().strAppPath = folder_.string();
    shared().udtScenario.NavaidType = 0;
  }
  ~ElementEditorTest() override {
    // The editor goes first, so a dialog raised by its destruction still counts in the two checks.
    // Pending must be 0, so an answer that no dialog took up fails the test.
    editor_.reset();
    EXPECT_TRUE(responder_->Problems().empty());
    EXPECT_EQ(responder_->Pending(), 0u);
    // Gives the owner full rights on the folder again, since a test that took them away would make
    // remove_all fail.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }

  fs::path Para() const { return folder_ / "para"; }
  frmElements& Open(const std::string& mailbox_text) {
    // Set before the editor is constructed, so that its constructor can already read it. On a
    // second call the new editor is built before the old one is destroyed.
    mailbox().lblTemp.SetCaption(mailbox_text);
    editor_ = std::make_unique<frmElements>();
    return *editor_;
  }
  void Install(const std::string& fixture, const std::string& name) {
    // copy_file throws when the target already exists or the para folder is absent.
    fs::copy_file(fs::path("testdata") / fixture, Para() / name);
  }
  std::string Cell(int row, int col) const { return editor_->grdScat->TextMatrix(row, col); }
  std::string Name() const { return editor_->txtInData[0]->text().toStdString(); }
  long Points() const { return frmElements::CountPatternPoints(*editor_->grdScat); }
  void SetRows(const std::vector<std::pair<std::string, std::string>>& rows) {
    editor_->ClearPatternGrid();
    for (std::size_t index = 0; index < rows.size(); ++index) {
      // Row 0 holds the headings, so rows[0] goes to grid row 1.
      editor_->grdScat->SetTextMatrix(static_cast<int>(index) + 1, 0, rows[index].first);
      editor_->grdScat->SetTextMatrix(static_cast<int>(index) + 1, 1, rows[index].second);
    }
  }
  std::vector<std::string> Amplitudes() const {
    std::vector<std::string> values;
    for (int row = 1; row <= Points(); ++row)
      values.push_back(Cell(row, 1));
    return values;
  }
  void AnswerFile(const fs::path& path) {
    responder_->Then({"FileDialog", "", {{"FileName", path.string()}}, "Save"});
  }
  void AnswerQuestion(bool yes) {
    responder_->Then({"frmMessage", "", {}, yes ? "cmdOK" : "cmdCancel"});
  }
  std::string LastMessageBox() const {
    for (auto shown = responder_->Shown().rbegin(); shown != responder_->Shown().rend(); ++shown)
      if (shown->window == "MsgBox")
        return shown->texts.at("qt_msgbox_label");
    return "<no message box>";
  }
  // A white picture of that size in the program folder, as Draw loads one.
  fs::path WhitePicture(int width, int height) const {
    const fs::path picture = folder_ / "pattern.bmp";
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    EXPECT_TRUE(image.save(QString::fromStdString(picture.string())));
    return picture;
  }
  std::string Bytes(const fs::path& path) const { return ReadWholeFile(path).value_or("<none>"); }
  // Whether a pixel of the colour lies within a pixel of the plot's world point.
  bool ColourNear(QRgb colour, double x, double y) const {
    platform::PictureBox& plot = *editor_->picElem;
    const QImage& image = plot.Image();
    const int px = static_cast<int>(std::lround(plot.DeviceX(x)));
    const int py = static_cast<int>(std::lround(plot.DeviceY(y)));
    // Rounding can land a pixel off, so the 3 by 3 block around the point is searched, less what
    // lies outside the image.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (image.valid(px + dx, py + dy) && image.pixel(px + dx, py + dy) == colour)
          return true;
    return false;
  }
  // Pixels of the colour in a corner band of the plot: the lowest tenth, left or right tenth.
  int CornerPixels(QRgb colour, bool right) const {
    const QImage& image = editor_->picElem->Image();
    int count = 0;
    // In an image 343 pixels wide the right band starts at 343 * 9 / 10 = 308 and, like the left
    // one, is 34 columns wide.
    const int x0 = right ? image.width() * 9 / 10 : 0;
    for (int x = x0; x < x0 + image.width() / 10; ++x)
      for (int y = image.height() * 9 / 10; y < image.height(); ++y)
        count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
  }

  fs::path folder_;
  std::unique_ptr<frmElements> editor_;
};

} // namespace tessaly
