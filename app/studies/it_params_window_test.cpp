// The set-up kept beside a scenario, through the program's main window: File > Open brings
// the ranges and the "Iterate Scatterer" boxes back, File > Save writes them.
#include <filesystem>
#include <fstream>

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>

#include "common/shared_state.h"
#include "panel/panel_controls_test_support.h"
#include "studies/options_window_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

class ItParamsWindowTest : public testing::OptionsWindowTest {
protected:
  void PutItp(const std::string& name, const std::string& bytes) {
    // Binary mode keeps the CR LF pairs as given. The temporary stream closes at the end of the
    // statement, so the file is complete before a scenario is opened.
    std::ofstream(data_ / name, std::ios::binary) << bytes;
  }
  std::string Site4() const {
    return ReadWholeFile(fs::path(STUDIES_TESTDATA) / "site4.itp").value_or("<missing>");
  }
  bool Checked(int index) {
    // Lets queued events run before the box is looked at.
    QApplication::processEvents();
    return testing::IterateBox(*main_, index)->isChecked();
  }
  QString Box(int index) { return testing::PanelBox(*main_, index)->text(); }
};

TEST_F(ItParamsWindowTest, OpenBringsRangesAndBoxesBackAndSaveWritesThem) {
  // Put in place before the open, which reads it. It is matched by file name alone: its title line
  // still names Site4.
  PutItp("RUNWAY09.itp", Site4());
  OpenExample("localizer_hangar.dat", "RUNWAY09.dat");
  const IterSettings& settings = Shared().udtIterSettings;
  EXPECT_EQ(settings.intItOptions, 159);
  EXPECT_EQ(settings.intItFacTypes[0], 3);
  EXPECT_EQ(settings.bytItParamMask, 2 | 8 | 16 | 64 | 128);
  EXPECT_TRUE(Checked(0));
  EXPECT_FALSE(Checked(1));
  EXPECT_TRUE(Checked(2));
  EXPECT_TRUE(Checked(3));
  // Boxes 16 and 18 hold the start and increment of scatterer X, box 45 the angle increment.
  EXPECT_EQ(Box(16), "-100");
  EXPECT_EQ(Box(18), "0.25");
  EXPECT_EQ(Box(45), "22.5");
  // Range boxes are enabled along with their check box: X is on, Y is off.
  EXPECT_TRUE(testing::PanelBox(*main_, 16)->isEnabled());
  EXPECT_FALSE(testing::PanelBox(*main_, 19)->isEnabled());

  // The box as the user sees it: checked X and unchecked Y do not look alike.
  const QImage x = testing::IterateBox(*main_, 0)->grab().toImage();
  // Comparing just the left 20 pixels keeps differences further right, such as the captions, from
  // satisfying the check.
  const QImage y = testing::IterateBox(*main_, 1)->grab().toImage();
  EXPECT_NE(x.copy(0, 0, 20, x.height()), y.copy(0, 0, 20, y.height()));

  // With the old file gone, the comparison at the end can succeed only if the save writes a new
  // one.
  fs::remove(data_ / "RUNWAY09.itp");
  // Both answers are queued before Choose, because the dialogs come up while it runs.
  responder_->Then({"FileDialog", "Save", {{"FileName", (data_ / "RUNWAY09.dat").string()}}, "OK"});
  responder_->Then({"MsgBox", "", {}, "Yes"}); // "File Exists! Overwrite?"
  Choose({"File", "Save"});
  // The sample with three changes: the name in the title, the scatterer Y increment and the
  // missing tail. The search for the Y line includes the " 64" that starts the Z line, since idle
  // facility lines hold the same zeros.
  std::string expected = Site4();
  expected.replace(0, expected.find('\r'), "Iteration Parameters for file RUNWAY09");
  // The panel takes a Y increment of 0 as 1 when it reads its boxes.
  expected.replace(expected.find(" 0  0          0             0 \r\n 64"), 31,
                   " 0  0          0             1 ");
  // The chosen rows are not read back, so the save writes none.
  expected = expected.substr(0, expected.find(" 4 \r\n\"hangar\""));
  EXPECT_EQ(ReadWholeFile(data_ / "RUNWAY09.itp").value_or("<not written>"), expected);
}

TEST_F(ItParamsWindowTest, AZeroFlagClearsTheBoxThePreviousScenarioLeft) {
  PutItp("first.itp", Site4());
  OpenExample("localizer_hangar.dat", "first.dat");
  ASSERT_TRUE(Checked(0));
  std::string without_x = Site4();
  // Both strings are eight characters long, so the flag turns to 0 while the start stays -100 and
  // the rest of the line keeps its columns.
  without_x.replace(without_x.find(" 16 -100"), 8, " 0  -100");
  PutItp("second.itp", without_x);
  OpenExample("localizer_hangar.dat", "second.dat");
  EXPECT_FALSE(Checked(0));
  EXPECT_TRUE(Checked(2));
  EXPECT_EQ(Shared().udtIterSettings.bytItParamMask & 16, 0);
  EXPECT_FALSE(testing::PanelBox(*main_, 16)->isEnabled());
}

TEST_F(ItParamsWindowTest, NoFileOrADamagedOneResetsTheSetUp) {
  PutItp("first.itp", Site4());
  OpenExample("localizer_hangar.dat", "first.dat");
  ASSERT_TRUE(Checked(3));
  OpenExample("localizer_hangar.dat", "none.dat");
  EXPECT_EQ(Shared().udtIterSettings.intItOptions, 159);
  EXPECT_EQ(Shared().udtIterSettings.bytItParamMask, 0);
  for (int k = 0; k < 4; ++k)
    EXPECT_FALSE(Checked(k)) << k;
  // The sample had put 22.5 here, so the reset reaches the panel as well as the record.
  EXPECT_EQ(Box(45), "0");

  // Loads the good set-up again, so that what is cleared below was cleared by the damaged file.
  OpenExample("localizer_hangar.dat", "first.dat");
  ASSERT_TRUE(Checked(3));
  const std::string whole = Site4();
  // Behind the heading and its CR LF, 11 characters, nine of the X line remain: flag and start,
  // too few items for a range.
  PutItp("cut.itp", whole.substr(0, whole.find("SCATTERER") + 20));
  OpenExample("localizer_hangar.dat", "cut.dat", {{"MsgBox", "", {}, "OK"}});
  bool said = false;
  for (const platform::ShownWindow& shown : responder_->Shown())
    for (const auto& [name, text] : shown.texts)
      said =
          said || text == "Iteration parameters file cut.itp is damaged; iteration settings reset";
  EXPECT_TRUE(said);
  EXPECT_EQ(Shared().udtIterSettings.intItOptions, 159);
  // The option word proves little, as the sample also has 159. The type count was 3, and the
  // facility part of the cut file is intact, so 0 shows a full reset rather than a partial read.
  EXPECT_EQ(Shared().udtIterSettings.intItFacTypes[0], 0);
  for (int k = 0; k < 4; ++k)
    EXPECT_FALSE(Checked(k)) << k;
}

} // namespace
} // namespace tessaly
