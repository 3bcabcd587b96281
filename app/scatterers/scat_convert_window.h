// The main window's conversion of a scatterer file into the other navaid family's form:
// a save dialog proposes the name, an existing file is overwritten only when the user
// agrees, and the converted file is written whole or not at all.
#pragma once

#include <string>

#include "scatterers/scat_convert.h"

namespace tessaly {

// Converts `source_path` (without extension; the kind's is appended) into a file chosen in
// the save dialog, proposed as `target_path`. Afterwards `target_path` is the written
// file's full path, or empty when no file was written, and `description` the source's
// trimmed description when a file was written.
void ConvertScatFile(ScatSourceKind kind, std::string& source_path, std::string& target_path,
                     std::string& description);

// The file list's "Create compatible file?": `path` (folder and base name) and `kind_code`
// name the chosen file. Afterwards `kind_code` is the converted file's code, `path` its
// base name (empty when no file was written) and `description` its description.
void CreateOneScatFromAnother(std::string& path, std::string& kind_code, std::string& description);

} // namespace tessaly
