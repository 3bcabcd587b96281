#include "platform/application.h"

#include <QWidget>

#include <exception>

#include "common/run_time_error.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"

namespace platform {
namespace {

// The name of the window an object belongs to, for the report; "Tessaly" when none.
std::string WindowNameOf(QObject* receiver) {
  for (QObject* object = receiver; object != nullptr; object = object->parent()) {
    if (auto* widget = qobject_cast<QWidget*>(object); widget != nullptr) {
      const QWidget* window = widget->window();
      if (!window->objectName().isEmpty())
        return ToWindows1252(window->objectName());
      return ToWindows1252(QString::fromLatin1(window->metaObject()->className()));
    }
  }
  return kProgramTitle;
}

void Report(const std::string& description, QObject* receiver) {
  // The error state is read here and cleared, as a trapping routine does.
  tessaly::ProgramError().Clear();
  ShowMessageBox(EscapedErrorText(description, WindowNameOf(receiver)), "",
                 MessageBoxIcon::Critical);
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const tessaly::RunTimeError& error) {
    Report(tessaly::RunTimeErrorDescription(error.Number()), receiver);
  } catch (const std::exception& error) {
    Report(error.what(), receiver);
  } catch (...) {
    Report("Unknown error", receiver);
  }
  return true;
}

std::string EscapedErrorText(const std::string& description, const std::string& window) {
  std::string text = "'" + description + "' in " + window;
  // The command stopped where it failed; nothing after that point was done.
  text += "\n\nThe command was stopped; the program goes on.";
  return text;
}

} // namespace platform
