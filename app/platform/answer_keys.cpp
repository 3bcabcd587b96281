#include "platform/answer_keys.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace platform {
namespace {

bool Usable(const QPushButton* button, const QWidget& box) {
  return button != nullptr && button->isVisibleTo(&box) && button->isEnabled();
}

// Watches the box and every control in it: a key goes to the control with the focus, and a
// control may keep it from ever reaching the box.
class AnswerKeys : public QObject {
public:
  AnswerKeys(QDialog& box, std::function<AnswerButtons()> shown_buttons)
      : QObject(&box), box_(box), shown_buttons_(std::move(shown_buttons)) {
    box.installEventFilter(this);
    for (QWidget* child : box.findChildren<QWidget*>())
      child->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &box_ && event->type() == QEvent::Show) {
      ShowDefault();
      return false;
    }
    if (event->type() != QEvent::KeyPress || !WaitsForAnswer(box_))
      return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) != Qt::NoModifier)
      return false;
    const AnswerButtons buttons = shown_buttons_();
    switch (key->key()) {
    case Qt::Key_Escape:
      return Press(buttons.cancel_button);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A text box takes its Return itself; a button with the focus gives its own answer.
      if (qobject_cast<QLineEdit*>(watched) != nullptr)
        return false;
      if (auto* focused = qobject_cast<QPushButton*>(watched))
        return Press(focused);
      return Press(buttons.default_button);
    default:
      return false;
    }
  }

private:
  bool Press(QPushButton* button) {
    if (!Usable(button, box_))
      return false;
    button->click();
    return true;
  }

  void ShowDefault() {
    const AnswerButtons buttons = shown_buttons_();
    for (QPushButton* button : box_.findChildren<QPushButton*>()) {
      button->setAutoDefault(false);
      button->setDefault(false);
    }
    if (!Usable(buttons.default_button, box_))
      return;
    buttons.default_button->setAutoDefault(true);
    buttons.default_button->setDefault(true);
    // A box to type in keeps the focus where the box puts it.
    for (const QLineEdit* text_box : box_.findChildren<QLineEdit*>())
      if (text_box->isVisibleTo(&box_) && text_box->isEnabled() && !text_box->isReadOnly())
        return;
    buttons.default_button->setFocus(Qt::OtherFocusReason);
  }

  QDialog& box_;
  std::function<AnswerButtons()> shown_buttons_;
};

} // namespace

void InstallAnswerKeys(QDialog& box, std::function<AnswerButtons()> shown_buttons) {
  new AnswerKeys(box, std::move(shown_buttons));
}

bool WaitsForAnswer(const QWidget& window) { return window.property("waitsForAnswer").toBool(); }

} // namespace platform
