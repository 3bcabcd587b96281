#include "tools/digitizer/record_digitizer_link.h"

#include "platform/modal.h"
#include "services/main_frame.h"
#include "tools/digitizer/frmRavelin.h"

namespace tessaly {
namespace {

class ModalRecordDigitizer final : public RecordDigitizerLink {
public:
  void mnuDigitizer_Click() override {
    // The window's pictures come with the program, so they are looked for in its folder.
    frmRavelin ravelin(TheMainFrame().ProgramFolder().string(), &TheMainFrame().Window());
    platform::ShowModal(ravelin);
  }
};

} // namespace

RecordDigitizerLink& RecordDigitizerWindow() {
  static ModalRecordDigitizer digitizer;
  return digitizer;
}

} // namespace tessaly
