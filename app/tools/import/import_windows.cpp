/*
 * Opens the import windows modally over their owner through one shared object; each showing
 * creates a new window that deletes itself on close.
 */
#include "tools/import/import_windows.h"

#include <QPointer>

#include "platform/modal.h"
#include "tools/import/frmImportScat.h"
#include "tools/import/frmLoadScatTextFile.h"

namespace tessaly {
namespace {

class Windows : public ImportWindows {
public:
  void ShowImportScat(QWidget& owner, ImportTarget& editor) override {
    // Each showing loads the window afresh; closing it unloads it.
    auto* window = new frmImportScat(editor, &owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    import_scat_ = window;
    platform::ShowModal(*window);
  }

  void CloseImportScat() override {
    if (import_scat_)
      import_scat_->close();
  }

  void ShowLoadScatTextFile(QWidget& owner) override {
    auto* window = new frmLoadScatTextFile(&owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    platform::ShowModal(*window);
  }

private:
  // Becomes null by itself once the window is deleted, so CloseImportScat after that does nothing
  // instead of calling into a window that is gone.
  QPointer<frmImportScat> import_scat_;
};

} // namespace

ImportWindows& ProgramImportWindows() {
  static Windows windows;
  return windows;
}

} // namespace tessaly
