/*
 * Drives the conversion with scripted answers in place of a user, once through the panel button
 * and once by calling the handler. Answers are queued before the click and used in order, so the
 * queue also states which windows must appear.
 */
#include "scenario/files/obstacle_kml_window.h"

#include <QPushButton>

#include "panel/panel_controls_test_support.h"
#include "scenario/files/file_menu_test_support.h"

namespace tessaly {
namespace {

using namespace file_menu_test;

using ObstacleKmlWindowTest = FileMenuWindowTest;

TEST_F(ObstacleKmlWindowTest, LocButtonConvertsTheChosenList) {
  const std::string csv = Copy("file_obstacles.csv", "obstacles.csv");
  const fs::path kml = folder_ / "out.kml";
  responder_->Then(FileDialog(csv)).Then(FileDialog(kml.string()));
  testing::PanelButton(*main_, "Command4")->click();
  // Entry 1 is the second window shown, the Save dialog. Its suggestion comes from the list's
  // name, although the scripted answer picks out.kml.
  EXPECT_EQ(responder_->Shown().at(1).texts.at("FileName"), (folder_ / "obstacles.kml").string());
  EXPECT_EQ(Bytes(kml), Bytes(testing::FixturePath("file_obstacles.kml")));
}

TEST_F(ObstacleKmlWindowTest, ShortLineIsNamedAndNoKmlWritten) {
  const fs::path csv = folder_ / "short.csv";
  ASSERT_EQ(WriteTextLines(csv, {"h", "h", "h", "Tower,25,15,0,121,30,36"}), "");
  // The message box directly follows the Open dialog: a refused list never gets as far as the Save
  // dialog.
  responder_->Then(FileDialog(csv.string())).Then(MessageBox("OK"));
  Command4_Click(*main_);
  EXPECT_EQ(responder_->Shown().at(1).texts.at("qt_msgbox_label"),
            csv.string() + " line 4: the line has 7 fields, 13 are needed\n"
                           "Tower,25,15,0,121,30,36\nNo KML file was written.");
  EXPECT_FALSE(fs::exists(folder_ / "short.kml"));
}

} // namespace
} // namespace tessaly
