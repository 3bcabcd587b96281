// The keys of a message box: Return gives the box's default answer and Escape its cancel
// answer, and the default button shows as such, with the focus, when the box comes up.
#pragma once

#include <functional>

class QDialog;
class QPushButton;
class QWidget;

namespace platform {

// The buttons of the answers the keys give, as the box shows them now; either may be null.
struct AnswerButtons {
  QPushButton* default_button = nullptr;
  QPushButton* cancel_button = nullptr;
};

// Gives the box those keys. `shown_buttons` is asked each time the box comes up and each
// time a key is pressed, so a box that lays itself out anew names the buttons it shows
// then. The keys answer only while the box waits for an answer (shown through ShowModal): a
// box shown without waiting keeps its own keys. Return in a text box is left to the box.
void InstallAnswerKeys(QDialog& box, std::function<AnswerButtons()> shown_buttons);

// True while the window is shown through ShowModal and waits for its answer.
bool WaitsForAnswer(const QWidget& window);

} // namespace platform
