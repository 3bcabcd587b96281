// Test support: a user who answers a modal box with one key. The box comes up on the screen,
// the user looks at which button is the default and has the focus, and presses the key on
// whatever holds the focus.
#pragma once

#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

#include "platform/modal.h"

namespace platform::testing {

class KeyAnswerResponder : public ModalResponder {
public:
  explicit KeyAnswerResponder(int key) : key_(key), previous_(InstallModalResponder(this)) {}
  ~KeyAnswerResponder() override { InstallModalResponder(previous_); }
  KeyAnswerResponder(const KeyAnswerResponder&) = delete;
  KeyAnswerResponder& operator=(const KeyAnswerResponder&) = delete;

  void AnswerModal(QWidget& window) override {
    ++shown;
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    QWidget* focus = window.focusWidget();
    if (const auto* button = qobject_cast<const QPushButton*>(focus)) {
      focused_button = button->objectName().toStdString();
      focused_is_default = button->isDefault();
    }
    QWidget* target = focus != nullptr ? focus : &window;
    QKeyEvent press(QEvent::KeyPress, key_, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key_, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
    still_open = window.isVisible();
    if (still_open)
      window.close();
  }
  void ShownModeless(QWidget&) override {}
  void Poll() override {}
  std::optional<std::string> AnswerFileDialog(const FileDialogRequest&) override {
    return std::nullopt;
  }

  int shown = 0;
  std::string focused_button; // the object name of the button with the focus, if any
  bool focused_is_default = false;
  bool still_open = false; // the key left the box open

private:
  int key_;
  ModalResponder* previous_;
};

} // namespace platform::testing
