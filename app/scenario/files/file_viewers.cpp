#include "scenario/files/file_viewers.h"

#include <memory>
#include <string>

#include "common/shared_state.h"
#include "platform/modal.h"
#include "scenario/run/run_menu.h"
#include "services/frmViewFile.h"
#include "services/mailbox.h"
#include "services/main_frame.h"

namespace tessaly {
namespace {

// The viewer loads what the mailbox names: a path, or "-=ASK=-" to ask for one.
void ShowViewer(const std::string& what) {
  MainMailbox().lblTemp.SetCaption(what);
  auto viewer = std::make_unique<frmViewFile>(MainMailbox(), Shared(), &TheMainFrame().Window());
  platform::ShowModal(*viewer);
}

} // namespace

void mnuViewInputFile_Click(QWidget& /*main*/) { ShowViewer(Shared().strCurrentDatFile); }

void mnuViewOutputFile_Click(QWidget& /*main*/) { ShowViewer(Shared().strPtsFile); }

void mnuViewItList_Click(QWidget& /*main*/) {
  const SharedState& shared = Shared();
  if (!shared.strItlFile.empty()) {
    ShowViewer(shared.strItlFile);
    return;
  }
  ShowViewer(ScenarioSibling(shared.strCurrentDatFile, ".itl"));
}

void mnuViewOther_Click(QWidget& /*main*/) { ShowViewer("-=ASK=-"); }

} // namespace tessaly
