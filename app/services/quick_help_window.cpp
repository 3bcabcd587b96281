/*
 * Shows the sentence for the scenario's current navaid type in the label lblTip, or clears it;
 * without an installed main frame or that label, nothing happens.
 */
#include "services/quick_help.h"

#include <QLabel>
#include <QWidget>

#include "common/shared_state.h"
#include "services/main_frame.h"

namespace tessaly {

void ShowQuickHelp(int index, int panel) {
  const char* sentence = QuickHelpSentence(Shared().udtScenario.NavaidType, index, panel);
  if (sentence == nullptr || !TheMainFrame.Installed())
    return;
  if (auto* tip = TheMainFrame().Window().findChild<QLabel*>("lblTip"))
    tip->setText(QString::fromLatin1(sentence));
}

void ClearQuickHelp() {
  if (!TheMainFrame.Installed())
    return;
  if (auto* tip = TheMainFrame().Window().findChild<QLabel*>("lblTip")) {
    tip->clear();
    // Draws the emptied label at once instead of waiting for the event loop.
    tip->repaint();
  }
}

} // namespace tessaly
