/*
 * Puts the quick-help sentence for a panel item into the main window's tip label; with no sentence
 * or no label, the text already there stays.
 */
#include <QLabel>

#include "common/shared_state.h"
#include "scatterers/scat_table_handlers.h"
#include "services/quick_help.h"
#include "shell/frmMain.h"

namespace tessaly {

void ShowQuickHelp(frmMain& main, int index, int panel) {
  const char* sentence = QuickHelpSentence(Shared().udtScenario.NavaidType, index, panel);
  auto* tip = main.findChild<QLabel*>("lblTip");
  if (sentence != nullptr && tip != nullptr)
    tip->setText(QString::fromLatin1(sentence));
}

void InstallQuickHelp() { TableQuickHelpHook() = ShowQuickHelp; }

} // namespace tessaly
