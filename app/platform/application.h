// The program's application object. Qt delivers every event, timer and queued call of a
// window through notify(); an error that a handler lets escape would otherwise unwind through
// the event loop and end the program. Here it ends only the command that raised it: the user
// is told what failed and where, and the windows stay as they are.
#pragma once

#include <QApplication>

#include <string>

namespace platform {

class Application : public QApplication {
public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

// What the user is told of an error that escaped a window's handler: the error's
// description and the window it came from, as the program's trapping routines word it
// ("'Invalid procedure call or argument' in frmPlotter").
std::string EscapedErrorText(const std::string& description, const std::string& window);

} // namespace platform
