// The main program's numbered run-time errors and its one program-wide error state. A
// failing operation raises an error that passes up to the nearest routine that traps it;
// that routine reads the state, reports or absorbs it, and clears it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tessaly {

constexpr int32_t kErrInvalidArgument = 5;
constexpr int32_t kErrOverflow = 6;
constexpr int32_t kErrSubscriptOutOfRange = 9;
constexpr int32_t kErrDivisionByZero = 11;
constexpr int32_t kErrTypeMismatch = 13;
constexpr int32_t kErrInvalidObjectUse = 425;

// The number and description of the last raised error; Number 0 means none.
struct ProgramErrorState {
  int32_t Number = 0;
  std::string Description;
  void Clear() {
    Number = 0;
    Description.clear();
  }
};

ProgramErrorState& ProgramError();

// The standard description of an error number ("Overflow", "Type mismatch", ...).
std::string RunTimeErrorDescription(int32_t number);

class RunTimeError : public std::runtime_error {
public:
  explicit RunTimeError(int32_t number);
  int32_t Number() const { return number_; }

private:
  int32_t number_;
};

// Sets the program-wide error state, for an error about to be thrown as a RunTimeError or a
// kind of it that carries more.
void SetProgramError(int32_t number);

// Sets the program-wide error state and throws.
[[noreturn]] void RaiseRunTimeError(int32_t number);

// Clears the program-wide error state and returns false; it never reports true.
bool ErrorOccurred();

// Values kept in 8-bit and 16-bit variables raise the overflow error when they leave
// their range, as the record fields and text positions of the program do.
uint8_t CheckedByte(int64_t value);
int16_t CheckedInteger(int64_t value);
int32_t CheckedLong(double value);

} // namespace tessaly
