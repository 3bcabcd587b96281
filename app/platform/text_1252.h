// The program's texts are Windows-1252 bytes; the user interface shows Unicode. These
// convert at that border.
#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace platform {

QString FromWindows1252(std::string_view bytes);
// Characters that Windows-1252 cannot hold become "?".
std::string ToWindows1252(const QString& text);

} // namespace platform
