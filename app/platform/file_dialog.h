// File dialogs, through the modal seam so that tests answer them from a script.
#pragma once

#include <optional>
#include <string>

class QWidget;

namespace platform {

struct FileDialogRequest {
  std::string title;
  std::string initial_folder;
  std::string file_name; // proposed name, or a path whose folder the dialog opens in
  // Pairs of description and patterns split by "|", as "LFCU Executable|lfcu.exe".
  std::string filter;
  bool save = false;              // a save dialog: the file need not exist
  bool must_exist = false;        // an open dialog that only takes existing files
  bool confirm_overwrite = false; // a save dialog asks before it names an existing file
  // The extension, without its dot, that a chosen name without one is given ("gif").
  std::string default_extension;
};

// The chosen path (Windows-1252), or nothing when the user cancelled.
std::optional<std::string> AskFileName(QWidget* owner, const FileDialogRequest& request);

// The path with ".<extension>" appended when its file name has no extension of its own.
std::string WithDefaultExtension(const std::string& path, const std::string& extension);

// "Text|*.txt|All|*.*" as Qt's "Text (*.txt);;All (*)".
std::string QtFileFilter(const std::string& filter);

} // namespace platform
