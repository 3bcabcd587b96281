#include "tools/digitizer/record_digitizer_link.h"

#include <QWidget>

#include "platform/modal.h"
#include "services/main_frame.h"
#include "tools/digitizer/frmRavelin.h"

namespace tessaly {
namespace {

// The settings the last showing left, kept with the main window: each program run starts
// from the defaults and keeps what its user set up from one showing to the next.
constexpr const char* kKeptName = "keptDigitizerSettings";

class KeptDigitizerSettings : public QObject {
public:
  using QObject::QObject;
  DigitizerSettings settings;
};

class ModalRecordDigitizer final : public RecordDigitizerLink {
public:
  void mnuDigitizer_Click() override {
    QWidget& main = TheMainFrame().Window();
    // The window's pictures come with the program, so they are looked for in its folder.
    frmRavelin ravelin(TheMainFrame().ProgramFolder().string(), &main);
    auto* kept = dynamic_cast<KeptDigitizerSettings*>(
        main.findChild<QObject*>(kKeptName, Qt::FindDirectChildrenOnly));
    if (kept != nullptr)
      ravelin.ApplySettings(kept->settings);
    platform::ShowModal(ravelin);
    if (kept == nullptr) {
      kept = new KeptDigitizerSettings(&main);
      kept->setObjectName(kKeptName);
    }
    kept->settings = ravelin.Settings();
  }
};

} // namespace

RecordDigitizerLink& RecordDigitizerWindow() {
  static ModalRecordDigitizer digitizer;
  return digitizer;
}

} // namespace tessaly
