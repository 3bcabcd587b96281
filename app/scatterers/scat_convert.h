// Converting a scatterer file between the ILS card form and the VOR form, line for line.
// Plates and wires convert both ways; the VOR file places each plate by the range and
// bearing of its centre, the card form by its two end points, both in feet with X east
// and Y north.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// Source kinds as the scatterer editor numbers them.
enum class ScatSourceKind { IlsPlate = 1, IlsWire = 2, VorPlate = 3, VorCylinder = 4, VorWire = 5 };

// What a file-list code converts into.
struct ScatConversion {
  ScatSourceKind kind;
  std::string target_code; // the file-list code of the converted file
  std::string suffix;      // proposed name: source base name + suffix
  std::string extension;   // of source and target alike
};

// ".PSC" for plates, ".WSC" for wires, ".CSC" for cylinders.
std::string ScatFileExtension(ScatSourceKind kind);

// "P " or "IP", "W ", "VP", "VC", "VW"; nothing for any other code.
std::optional<ScatConversion> ScatConversionOf(std::string_view source_code);

// The description that a source's first line carries: the text after its first dot and
// the three characters of the extension; "(None)" without a dot, "(none)" with fewer than
// five characters after it. A VOR line in the quoted form gives its second quoted text.
std::string DescriptionOfFirstLine(ScatSourceKind kind, const std::string& first_line);

struct ConvertedScatFile {
  std::vector<std::string> lines; // without line ends
  std::string description;        // trimmed
  std::string error;              // what stopped the conversion; the lines are then empty
};

// Converts the lines of a source file of `kind` (plate or wire) into the other form, the
// header naming `target_base`. Card lengths are taken in their own unit letter, wavelengths
// at `navaid_frequency_mhz`.
ConvertedScatFile ConvertScatLines(ScatSourceKind kind, const std::vector<std::string>& source,
                                   const std::string& target_base, float navaid_frequency_mhz);

} // namespace tessaly
