#include "common/text_basics.h"

#include "common/run_time_error.h"

namespace tessaly {

char LowerChar1252(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'A' && u <= 'Z')
    return static_cast<char>(u + 32);
  // Accented capitals of Windows-1252 (not the multiplication sign 0xD7).
  if (u >= 0xC0 && u <= 0xDE && u != 0xD7)
    return static_cast<char>(u + 32);
  if (u == 0x8A || u == 0x8C || u == 0x8E)
    return static_cast<char>(u + 16);
  if (u == 0x9F)
    return static_cast<char>(0xFF);
  return c;
}

char UpperChar1252(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z')
    return static_cast<char>(u - 32);
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7)
    return static_cast<char>(u - 32);
  if (u == 0x9A || u == 0x9C || u == 0x9E)
    return static_cast<char>(u - 16);
  if (u == 0xFF)
    return static_cast<char>(0x9F);
  return c;
}

std::string LowerCase1252(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    c = LowerChar1252(c);
  return result;
}

std::string UpperCase1252(std::string_view text) {
  std::string result(text);
  for (char& c : result)
    c = UpperChar1252(c);
  return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerChar1252(a[i]) != LowerChar1252(b[i]))
      return false;
  return true;
}

std::string TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos)
    return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::size_t FindText(std::size_t start, std::string_view text, std::string_view part,
                     bool ignore_case) {
  if (start < 1)
    start = 1;
  if (start > text.size() + 1 || part.size() > text.size())
    return part.empty() && start <= text.size() + 1 ? start : 0;
  for (std::size_t i = start - 1; i + part.size() <= text.size(); ++i) {
    const std::string_view window = text.substr(i, part.size());
    if (ignore_case ? EqualsIgnoringCase(window, part) : window == part)
      return i + 1;
  }
  return 0;
}

std::string MidText(std::string_view text, long long start, long long length) {
  if (start < 1 || length < 0)
    RaiseRunTimeError(kErrInvalidArgument);
  const auto offset = static_cast<std::size_t>(start - 1);
  if (offset >= text.size())
    return {};
  return std::string(text.substr(offset, static_cast<std::size_t>(length)));
}

std::string MidText(std::string_view text, long long start) {
  if (start < 1)
    RaiseRunTimeError(kErrInvalidArgument);
  const auto offset = static_cast<std::size_t>(start - 1);
  return offset >= text.size() ? std::string() : std::string(text.substr(offset));
}

} // namespace tessaly
