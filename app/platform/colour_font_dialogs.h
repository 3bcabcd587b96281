// The colour and font dialogs, through the modal seam so that tests answer them from a
// script (window "ColorDialog" with input "Color", window "FontDialog" with "FontName").
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class QWidget;

namespace platform {

// The full colour dialog opened on `initial` (&HBBGGRR): the chosen colour, or nothing
// when the user cancelled.
std::optional<std::uint32_t> AskColour(QWidget* owner, std::uint32_t initial);

// The font dialog opened on a font family: the chosen family, or nothing for Cancel.
std::optional<std::string> AskFont(QWidget* owner, const std::string& initial_family);

} // namespace platform
