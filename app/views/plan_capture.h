// Image2 "Capture": the plan picture saved as a GIF file for a report, optionally drawn
// once dark on white for it.
#pragma once

namespace tessaly {

// Asks for the file name (the scenario's name proposed), offers the report format when
// the plan is drawn light on dark, and writes the picture as a GIF to exactly the chosen
// path (".gif" added to a name without an extension, asking before that name replaces
// a file) through a temporary bitmap in the program's scratch folder. A failure is
// reported as "'<why>' in Image2/Click". The plan is redrawn in its own format afterwards.
void Image2_Click();

} // namespace tessaly
