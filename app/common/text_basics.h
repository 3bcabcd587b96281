// Character-level basics of the main program's text handling: texts are Windows-1252
// bytes, positions are 1-based, "trimmed" removes blanks (code 32) only, and case-
// insensitive comparison folds the letters of Windows-1252.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaly {

char LowerChar1252(char c);
char UpperChar1252(char c);
std::string LowerCase1252(std::string_view text);
std::string UpperCase1252(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Leading and trailing blanks removed; tabs and other white space stay.
std::string TrimBlanks(std::string_view text);

// Position (1-based) of the first occurrence of `part` at or after `start`, 0 when none.
// An empty part is found at `start` when start <= Len(text) + 1. `ignore_case` folds
// letters before comparing.
std::size_t FindText(std::size_t start, std::string_view text, std::string_view part,
                     bool ignore_case);

// The characters from 1-based `start`, at most `length` of them. A start below 1 or a
// negative length raises the invalid-argument error.
std::string MidText(std::string_view text, long long start, long long length);
std::string MidText(std::string_view text, long long start); // to the end

} // namespace tessaly
