/*
 * Checks the popup menu's two duties, reporting the clicked item and moving the highlight. The
 * click test runs the real modal loop with a scripted answer; the highlight test needs no loop.
 */
#include "shell/frmMenu.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include "platform/modal.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

class PopupMenuTest : public testing::WindowTest {};

TEST_F(PopupMenuTest, ClickingTheThirdItemChoosesTwo) {
  frmMenu menu(shared());
  for (int i = 0; i < 3; ++i) {
    menu.lblMenu[i]->setText(QString("Item %1").arg(i));
    menu.lblMenu[i]->show();
  }
  // Queued beforehand, because ShowModal does not return until the menu has closed.
  responder_->Then({"frmMenu", "", {}, "lblMenu(2)"});
  platform::ShowModal(menu);
  EXPECT_EQ(shared().bytMenuChoice, 2);
  EXPECT_FALSE(menu.isVisible());
  EXPECT_EQ(responder_->Shown().back().texts.at("lblMenu(1)"), "Item 1");
  // The fourth label was never shown, so it must be missing from the recorded texts.
  EXPECT_EQ(responder_->Shown().back().texts.count("lblMenu(3)"), 0u);
  EXPECT_TRUE(responder_->Problems().empty());
}

TEST_F(PopupMenuTest, TheItemUnderTheMouseIsShownInverted) {
  frmMenu menu(shared());
  const QColor face = menu.palette().color(QPalette::Button);
  const QColor text = menu.palette().color(QPalette::ButtonText);
  menu.lblMenu_MouseMove(1);
  EXPECT_EQ(menu.Highlighted(), 1);
  EXPECT_EQ(menu.lblMenu[1]->palette().color(QPalette::Window), text);
  EXPECT_EQ(menu.lblMenu[1]->palette().color(QPalette::WindowText), face);
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), menu.lblMenu[3]->mapToGlobal(QPointF(5, 5)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // Sent as a real event, so this step also covers the event filter, which the direct call above
  // bypasses.
  QCoreApplication::sendEvent(menu.lblMenu[3], &move);
  EXPECT_EQ(menu.Highlighted(), 3);
  EXPECT_EQ(menu.lblMenu[1]->palette().color(QPalette::Window), face);
  EXPECT_EQ(menu.lblMenu[3]->palette().color(QPalette::Window), text);
}

} // namespace
} // namespace tessaly
