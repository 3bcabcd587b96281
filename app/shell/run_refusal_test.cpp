// F4 on a scenario that cannot be computed ends at once and says why in one message: a
// scratch folder that takes no file, a TACAN scenario that no library reads.
#include <filesystem>
#include <fstream>
#include <string>

#include <QApplication>

#include "common/shared_state.h"
#include "services/frmMessage.h"
#include "services/mailbox.h"
#include "services/message_requests.h"
#include "shell/end_to_end_test_support.h"

namespace tessaly::end_to_end {
namespace {

using RunRefusalTest = EndToEndTest;

TEST_F(RunRefusalTest, AnUnwritableScratchFolderIsNamedOnceAndTheRunEnds) {
  StartProgram();
  OpenScenario(Example("localizer_hangar.dat"));
  // The folder the ILS library writes its listing in cannot take a file.
  const fs::path scratch = folder_ / "scratch";
  fs::remove_all(scratch);
  std::ofstream(scratch) << "not a folder";
  const std::size_t before = responder_->Shown().size();
  AnswerSaveKeepingTheName();
  responder_->Then({"MsgBox", "", {}, "OK"});
  PressKeyOnMainWindow(Qt::Key_F4);

  std::vector<const platform::ShownWindow*> boxes;
  for (std::size_t i = before; i < responder_->Shown().size(); ++i)
    if (responder_->Shown()[i].window == "MsgBox" &&
        responder_->Shown()[i].caption != "File Exists")
      boxes.push_back(&responder_->Shown()[i]);
  ASSERT_EQ(boxes.size(), 1u) << "one message says why";
  EXPECT_EQ(boxes.front()->caption, "Run Not Started");
  const std::string& text = boxes.front()->texts.at("qt_msgbox_label");
  EXPECT_NE(text.find("Unable to start ILS model calculations."), std::string::npos) << text;
  EXPECT_NE(text.find("cannot write in \"" + scratch.string() + "\": Not a directory"),
            std::string::npos)
      << text;
  // The run is over: no progress box stays, the run commands work again, no plot is shown.
  EXPECT_FALSE(MessageForm().isVisible());
  EXPECT_EQ(Shared().lngStateBits & kStateComputing, 0);
  EXPECT_EQ(PlotWindow(), nullptr);
  EXPECT_EQ(responder_->Pending(), 0u);
}

TEST_F(RunRefusalTest, F4OnATacanScenarioSaysNoComputationIsMadeAndStartsNothing) {
  StartProgram();
  OpenScenario(Example("vor_turbine.dat"));
  // A TACAN starts with an empty scatterer table: the switch asks before emptying it.
  responder_->Then({"MsgBox", "", {}, "Yes"});
  ASSERT_TRUE(ChooseInPanel(Box::NavaidType, "TACAN"));
  ASSERT_EQ(Shared().udtScenario.NavaidType, kNavaidTacan);
  const std::string scenario = Bytes(Example("vor_turbine.dat"));
  const std::size_t before = responder_->Shown().size();
  responder_->Then({"MsgBox", "", {}, "OK"});
  PressKeyOnMainWindow(Qt::Key_F4);

  ASSERT_EQ(responder_->Shown().size(), before + 1) << "no save, no progress, one message";
  const platform::ShownWindow& shown = responder_->Shown().back();
  EXPECT_EQ(shown.window, "MsgBox");
  const std::string& text = shown.texts.at("qt_msgbox_label");
  EXPECT_NE(text.find("No TACAN computation is made."), std::string::npos) << text;
  EXPECT_NE(text.find("can be built, saved and its flight previewed"), std::string::npos) << text;
  EXPECT_FALSE(fs::exists(folder_ / "Examples" / "vor_turbine.prn"));
  EXPECT_EQ(Bytes(Example("vor_turbine.dat")), scenario) << "nothing was saved";
  EXPECT_FALSE(MessageForm().isVisible());
  EXPECT_EQ(PlotWindow(), nullptr);
}

} // namespace
} // namespace tessaly::end_to_end
