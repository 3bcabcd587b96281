#include "common/text_fields.h"

#include <cmath>
#include <limits>

#include "common/number_helpers.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"

namespace tessaly {
namespace {

constexpr long long kBytePositionLimit = 255;
constexpr long long kLongPositionLimit = std::numeric_limits<int32_t>::max();

// A position or count stored in a variable that holds at most `limit`.
long long Held(long long value, long long limit) {
  if (value < 0 || value > limit)
    RaiseRunTimeError(kErrOverflow);
  return value;
}

// The field scan shared by GetField and GetFieldLong. `text` is already trimmed and
// holds the delimiter.
std::string ScanField(const std::string& text, long long index, std::string_view delimiter,
                      long long limit) {
  long long count = 0;
  long long prev = 0;
  long long end = 0;
  long long pos = 1;
  while (count < index) {
    const auto p = Held(
        static_cast<long long>(FindText(static_cast<std::size_t>(pos + 1), text, delimiter, true)),
        limit);
    if (p == 0) {
      count = Held(count + 1, limit);
      end = Held(static_cast<long long>(text.size()) + 1, limit);
    } else if (p <= prev + 1) {
      prev = p;
    } else {
      count = Held(count + 1, limit);
      end = p;
      if (count < index)
        prev = p;
    }
    pos = p;
    if (p == 0 && count == 1)
      return text;
  }
  const long long first =
      prev == 0 ? 1 : Held(prev + static_cast<long long>(delimiter.size()), limit);
  return MidText(text, first, end - first);
}

} // namespace

std::string GetField(std::string& text, int index, std::string_view delimiter) {
  text = TrimBlanks(text);
  if (FindText(1, text, delimiter, false) == 0)
    return text;
  try {
    return ScanField(text, Held(index, kBytePositionLimit), delimiter, kBytePositionLimit);
  } catch (const RunTimeError&) {
    ProgramError().Clear();
    return {};
  }
}

std::string GetFieldLong(std::string& text, int32_t index, std::string_view delimiter) {
  text = TrimBlanks(text);
  std::string field;
  if (FindText(1, text, delimiter, false) == 0)
    field = text;
  else
    field = ScanField(text, index, delimiter, kLongPositionLimit);
  if (ProgramError().Number != 0) {
    ProgramError().Clear();
    return {};
  }
  return field;
}

int16_t CountFields(std::string& text, std::string_view delimiter) {
  text = TrimBlanks(text);
  if (FindText(1, text, delimiter, false) == 0)
    return 1;
  try {
    long long count = 0;
    long long pos = 1;
    for (;;) {
      const auto p = Held(static_cast<long long>(
                              FindText(static_cast<std::size_t>(pos + 1), text, delimiter, true)),
                          kBytePositionLimit);
      if (p == 0)
        return static_cast<int16_t>(Held(count + 1, kBytePositionLimit));
      if (p != pos + 1 || pos == 1)
        count = Held(count + 1, kBytePositionLimit);
      pos = p;
    }
  } catch (const RunTimeError&) {
    ProgramError().Clear();
    return 1;
  }
}

std::string GetQuotedField(std::string_view text, int32_t n) {
  const int32_t quotes = CountOccurrences(text, "\"", false);
  const int16_t pairs = LowerBoundInt(quotes / 2.0);
  if (pairs < n || text.size() < 4 || quotes < 2)
    return {};
  std::size_t start = 1;
  for (int32_t pair = 1;; ++pair) {
    const std::size_t opening = FindText(start, text, "\"", false);
    if (opening == 0 || opening + 1 >= text.size())
      return {};
    const std::size_t closing = FindText(opening + 1, text, "\"", false);
    if (closing == 0)
      return {};
    if (pair == n)
      return std::string(text.substr(opening, closing - opening - 1));
    start = closing + 1;
  }
}

int32_t CountOccurrences(std::string_view text, std::string_view part, bool exact) {
  if (text.empty() || part.size() > text.size())
    return 0;
  int32_t count = 0;
  for (std::size_t i = 0; i + part.size() <= text.size(); ++i) {
    const std::string_view window = text.substr(i, part.size());
    if (exact ? window == part : EqualsIgnoringCase(window, part))
      ++count;
  }
  return count;
}

void SpacesToUnderscores(std::string& text) {
  // The loop position is 8-bit: it counts past the last character of a 255-character
  // text before it overflows, and cannot start on a longer one.
  if (text.size() > kBytePositionLimit)
    RaiseRunTimeError(kErrOverflow);
  for (char& c : text)
    if (c == ' ')
      c = '_';
  if (text.size() == kBytePositionLimit)
    RaiseRunTimeError(kErrOverflow);
}

std::string StripQuotes(std::string& text) {
  if (!text.empty() && text.front() == '"')
    text.erase(0, 1);
  if (!text.empty() && text.back() == '"')
    text.pop_back();
  return TrimBlanks(text);
}

namespace {

// Shared rule of the two padding routines; `text_first` puts the text left.
std::string PadToColumn(std::string_view text, int width, bool text_first) {
  const auto length =
      static_cast<std::size_t>(Held(static_cast<long long>(text.size()), kBytePositionLimit));
  const auto column = static_cast<std::size_t>(Held(width, kBytePositionLimit));
  if (length == 0)
    return {};
  if (length >= column)
    return std::string(text.substr(0, column));
  const std::string blanks(column - length, ' ');
  return text_first ? std::string(text) + blanks : blanks + std::string(text);
}

} // namespace

std::string PadLeftToWidth(std::string_view text, int width) {
  return PadToColumn(text, width, true);
}

std::string PadToWidth(std::string_view text, int width) { return PadToColumn(text, width, false); }

std::string CheckNumericChars(std::string_view text) {
  if (text.empty())
    return "0";
  for (const char c : text) {
    const bool allowed = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',';
    if (!allowed)
      return "0";
  }
  return std::string(1, text.back());
}

void SplitNumberPrefix(std::string_view text, uint8_t& position, std::string& rest) {
  Held(static_cast<long long>(text.size()), kBytePositionLimit);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool number_char = (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '+';
    if (!number_char) {
      position = static_cast<uint8_t>(i + 1);
      rest = std::string(text.substr(i));
      return;
    }
  }
  // The 8-bit loop position steps past the last character.
  Held(static_cast<long long>(text.size()) + 1, kBytePositionLimit);
  position = 0;
  rest.clear();
}

} // namespace tessaly
