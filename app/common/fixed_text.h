// Fixed-width text fields of the records: always exactly N characters, a shorter text is
// filled with blanks, a longer one cut. Files write the full width; readers trim.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tessaly {

template <std::size_t N> class FixedText {
public:
  FixedText() { chars_.fill(' '); }
  FixedText(std::string_view text) { Assign(text); } // NOLINT: assigned like a text

  FixedText& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  // The full width, blanks included.
  std::string Padded() const { return std::string(chars_.data(), N); }
  // The text without its leading and trailing blanks.
  std::string Trimmed() const {
    const std::string text = Padded();
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
      return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
  }
  static constexpr std::size_t Width() { return N; }
  bool operator==(const FixedText&) const = default;

private:
  void Assign(std::string_view text) {
    chars_.fill(' ');
    text.copy(chars_.data(), text.size() < N ? text.size() : N);
  }
  std::array<char, N> chars_;
};

} // namespace tessaly
