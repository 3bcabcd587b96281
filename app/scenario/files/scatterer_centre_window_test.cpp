/*
 * Runs GetScattererCenter on a file with LF-only line ends and answers the repair window once with
 * No and once with Yes. Each round checks the window's texts, what happened to the file on disk
 * and the measured extents, which must not depend on the answer.
 */
#include "scenario/files/scatterer_centre.h"

#include <fstream>

#include "scenario/files/dat_writer_test_support.h"
#include "scenario/hook_tables_test_support.h"
#include "services/service_dialog_hooks.h"

namespace tessaly {
namespace {

class ScattererCentreWindowTest : public testing::ScenarioLayerWindowTest {
protected:
  // The hooks are installed before each test body, which expects the repair question as a window.
  ScattererCentreWindowTest() { InstallServiceDialogHooks(); }
};

// LF-only line ends, as a mail client leaves them.
constexpr const char* kMailedFile = "CM  box.PSC\nSP  west\n f 0 1 0\n 0 0 0 40 0 20 0\n"
                                    "SP  east\n f 0 1 0\n 100 0 100 40 0 20 0\n";

TEST_F(ScattererCentreWindowTest, ADamagedFileIsOfferedTheRepair) {
  struct Case {
    const char* button;
    bool repaired;
  };
  for (const Case c : {Case{"cmdCancel", false}, Case{"cmdOK", true}}) {
    SCOPED_TRACE(c.button);
    testing::ProgramFolder folder;
    const std::filesystem::path path = folder.path() / "box.psc";
    std::ofstream(path, std::ios::binary) << kMailedFile;
    // The answer is queued first, because the window opens inside the call below.
    responder_->Then({"frmMessage", "", {}, c.button});
    double x0 = 0, y0 = 0, x_max = 0, x_min = 0, y_max = 0, y_min = 0;
    GetScattererCenter(path.string(), x0, y0, x_max, x_min, y_max, y_min, {});

    ASSERT_EQ(responder_->Shown().size(), 1u);
    const platform::ShownWindow& shown = responder_->Shown().back();
    EXPECT_EQ(shown.texts.at("lblmessage(0)"), "A Scat. file might have been corrupted");
    EXPECT_EQ(shown.texts.at("lblmessage(1)"), "by an email client. It might be fixable");
    EXPECT_EQ(shown.texts.at("lblmessage(2)"), "Attempt to fix file?");
    EXPECT_EQ(shown.texts.at("cmdOK"), "Yes");
    EXPECT_EQ(shown.texts.at("cmdCancel"), "No");
    EXPECT_EQ(shown.texts.count("cmdOKMid"), 0u);

    const std::string bytes = testing::ReadBytes(path);
    // Only a repair brings in CR LF ends and leaves box.bak beside the file.
    EXPECT_EQ(bytes.find("\r\n") != std::string::npos, c.repaired);
    EXPECT_EQ(std::filesystem::exists(folder.path() / "box.bak"), c.repaired);
    // Lines ending in LF alone read as lines either way, so the cards are measured.
    EXPECT_EQ(x0, 50);
    // The cards span y from 0 to 40, so the centre is 20.
    EXPECT_EQ(y0, 20);
    EXPECT_EQ(x_max, 100);
    EXPECT_EQ(y_min, 0);
    // A fresh responder starts the next round with no windows recorded, so the count of one holds
    // again.
    responder_.emplace();
  }
}

} // namespace
} // namespace tessaly
