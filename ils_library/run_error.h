// A failure of the run's own files (work stores, field file) in the middle of a command.
// The command loop writes the message, which is a complete listing text, and ends the run.
#pragma once

#include <stdexcept>
#include <string>

namespace lanvik {

class RunError : public std::runtime_error {
public:
  explicit RunError(const std::string& listing_text) : std::runtime_error(listing_text) {}
};

} // namespace lanvik
