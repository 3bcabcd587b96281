// Text the post-processor writes: printf layouts in the calling thread's locale, and the
// CR LF line ends of the system's text files.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace lanvik {

// printf-style formatting into a string; the decimal separator is the calling thread's.
std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string vformat_text(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

// `text` with every "\n" written as CR LF.
std::string to_crlf(std::string_view text);

} // namespace lanvik
