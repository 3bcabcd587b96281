// A file composed whole in memory before anything on disk changes, or why it could not be.
#pragma once

#include <string>

namespace tessaly {

struct ComposedFile {
  std::string bytes;   // the file's bytes: Windows-1252 text with CR LF line ends
  std::string failure; // empty when composed; else names the file, line and text that failed
  // The failure is the user's message as it stands (a scatterer file of the table is
  // missing), shown with the critical icon rather than as a description of a fault.
  bool failure_is_message = false;
  bool ok() const { return failure.empty(); }
};

} // namespace tessaly
