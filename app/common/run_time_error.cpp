/*
 * Turns an error number into the program-wide error state and a thrown RunTimeError, and narrows
 * numbers behind range tests that raise overflow. RaiseRunTimeError fills the state before it
 * throws, so the routine that catches the error can still read number and description there until
 * the state is cleared. State and exception both take their text from RunTimeErrorDescription, so
 * they agree.
 */
#include "common/run_time_error.h"

#include <cmath>
#include <limits>

namespace tessaly {

ProgramErrorState& ProgramError() {
  static ProgramErrorState state;
  return state;
}

std::string RunTimeErrorDescription(int32_t number) {
  switch (number) {
  case kErrInvalidArgument:
    return "Invalid procedure call or argument";
  case kErrOverflow:
    return "Overflow";
  case kErrSubscriptOutOfRange:
    return "Subscript out of range";
  case kErrDivisionByZero:
    return "Division by zero";
  case kErrTypeMismatch:
    return "Type mismatch";
  case kErrInvalidObjectUse:
    return "Invalid use of object";
  default:
    return "Application-defined or object-defined error";
  }
}

RunTimeError::RunTimeError(int32_t number)
    : std::runtime_error(RunTimeErrorDescription(number)), number_(number) {}

void SetProgramError(int32_t number) {
  ProgramError().Number = number;
  ProgramError().Description = RunTimeErrorDescription(number);
}

void RaiseRunTimeError(int32_t number) {
  SetProgramError(number);
  throw RunTimeError(number);
}

bool ErrorOccurred() {
  ProgramError().Clear();
  return false;
}

uint8_t CheckedByte(int64_t value) {
  if (value < 0 || value > 255)
    RaiseRunTimeError(kErrOverflow);
  return static_cast<uint8_t>(value);
}

int16_t CheckedInteger(int64_t value) {
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
    RaiseRunTimeError(kErrOverflow);
  return static_cast<int16_t>(value);
}

int32_t CheckedLong(double value) {
  // The test is negated so that NaN, which fails both comparisons, also raises overflow. The cast
  // then drops the fraction: 2.9 gives 2 and -2.9 gives -2.
  if (!(value >= -2147483648.0 && value <= 2147483647.0))
    RaiseRunTimeError(kErrOverflow);
  return static_cast<int32_t>(value);
}

} // namespace tessaly
