// The texts the parameter panel shows for the small codes its choice fields store, and the
// VOR/TACAN ground list, whose entries are numbered as the VOR library's ground table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

// Field 0 by NavaidType: 0 and 4 both show "Localizer".
constexpr std::array<std::string_view, 5> kNavaidKindTexts = {"Localizer", "Glideslope", "VOR",
                                                              "TACAN", "Localizer"};
constexpr std::array<std::string_view, 4> kVorArrayTexts = {"", "Conventional", "Doppler",
                                                            "Mountain-Top"};
// Field 9 by bytRunType from 1; the approach keeps its trailing blank, callers trim.
constexpr std::array<std::string_view, 5> kFlightTypeTexts = {
    "", "ILS 3/Approach ", "ILS 2/Level Run", "ILS 1/Orbit/Slice", "User Defined"};
constexpr std::array<std::string_view, 2> kCourseSideTexts = {"Front Course", "Back Course"};
// Field 13: 0 and 1 both mean the program picks near or far field itself.
constexpr std::array<std::string_view, 4> kFieldCalcTexts = {"Automatic", "Automatic", "Far Field",
                                                             "Near Field"};
constexpr std::array<std::string_view, 2> kIlsGroundTexts = {"Include", "Omit"};
// The VOR library's ground types 1 to 7, in its order; list entry i is library type i + 1.
constexpr std::array<std::string_view, 7> kVorGroundTexts = {
    "Perfect Ground", "Average Ground", "Desert",   "Snow-Covered",
    "Swamp",          "Fresh Water",    "Sea Water"};
constexpr std::array<std::string_view, 5> kIlsTraceOutputTexts = {
    "CDI Digital", "CDI Analog", "Flag", "CSB Sig Str", "SBO Sig Str"};
constexpr std::array<std::string_view, 2> kTraceFilterTexts = {"None", "Low Pass"};
constexpr std::array<std::string_view, 3> kTraceComponentTexts = {"Incident", "Scattered", "Total"};
constexpr std::array<std::string_view, 3> kTraceSignalTexts = {"Course", "Clearance", "Both"};
constexpr std::array<std::string_view, 4> kVorTraceOutputTexts = {"Brg Error", "Direct SS",
                                                                  "Scat. SS", "Total SS"};
// The legend a VOR or TACAN trace takes from its output.
constexpr std::array<std::string_view, 4> kVorTraceLegendTexts = {"Brg Error", "Dir Field",
                                                                  "Sct Field", "Tot Field"};

// Entry `code` of a table; empty for a code outside it.
template <std::size_t N>
std::string CodeText(const std::array<std::string_view, N>& table, int code) {
  if (code < 0 || static_cast<std::size_t>(code) >= N)
    return {};
  return std::string(table[static_cast<std::size_t>(code)]);
}

// The VOR library's ground type of a ground-list entry (0 to 6 give 1 to 7).
uint8_t VorGroundTypeOf(uint8_t ground_list_index);
// The list entry of a stored library ground type; 0 (perfect ground) for a type the list
// does not hold.
uint8_t GroundListIndexOf(uint8_t vor_ground_type);

} // namespace tessaly
