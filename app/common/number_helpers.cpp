/*
 * Rounds and bounds numbers by plain double arithmetic, raising a run-time error where a result
 * would not fit its integer type. The separator helpers rest on DecimalIsPoint, which asks for the
 * locale at each call, so a change of locale shows in the next result. NormalizeDecimal and
 * LocaleListDelimiter treat an unknown locale as a comma one, because DecimalIsPoint then answers
 * false.
 */
#include "common/number_helpers.h"

#include <cmath>

#include "common/locale_seam.h"
#include "common/number_text.h"
#include "common/platform_hooks.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"

namespace tessaly {

double RoundHalfEven(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // nearbyint takes ties to even in the default rounding mode: 0.125 at two places becomes 12.5,
  // then 12, then 0.12.
  return std::nearbyint(value * scale) / scale;
}

int32_t CeilInt(double x) {
  const double whole = std::floor(x);
  return CheckedLong(whole == x ? x : whole + 1);
}

int16_t LowerBoundInt(double x) {
  const double whole = std::floor(x);
  double result = whole;
  if (whole != x && x > 0)
    result = whole - 1;
  // Written as a negated range test so that NaN, which fails both comparisons, raises the error
  // too.
  if (!(result >= -32768.0 && result <= 32767.0))
    RaiseRunTimeError(kErrOverflow);
  return static_cast<int16_t>(result);
}

double Log10Safe(double x) {
  if (x == 0)
    return -99;
  if (x < 0)
    RaiseRunTimeError(kErrInvalidArgument);
  return std::log(x) / std::log(10.0);
}

double DbToRatio(double db) { return std::pow(10.0, db / 20); }

std::string FloorToText(float value, int decimals) {
  const double scale = std::pow(10.0, CheckedByte(decimals));
  const int32_t k = CheckedLong(std::floor(scale * static_cast<double>(value)));
  return TrimBlanks(WritePointSingle(static_cast<float>(k / scale)));
}

// The general form of 0.5 keeps its leading zero, so the separator stands at index 1.
std::string DecimalSymbol() { return WriteGeneralNumber(0.5).substr(1, 1); }

bool DecimalIsPoint() {
  const auto locale = QueryUserNumericLocale();
  if (!locale) {
    ShowPlatformMessageBox("Could Not Determine Decimal Separator!", "Error");
    return false;
  }
  return locale->DecimalSeparator == ".";
}

std::string NormalizeDecimal(std::string& text) {
  const bool point = DecimalIsPoint();
  const char foreign = point ? ',' : '.';
  const char local = point ? '.' : ',';
  if (text.empty()) {
    text.assign(1, '0');
    return text;
  }
  // A lone character comes back unchanged, even when it is a separator.
  if (text.size() == 1)
    return text;
  const auto at = text.find(foreign);
  if (at == std::string::npos)
    return text;
  text[at] = local;
  if (at == 0)
    text.insert(text.begin(), '0');
  else if (at == text.size() - 1)
    text.push_back('0');
  return text;
}

std::string LocaleListDelimiter() { return DecimalIsPoint() ? "," : "/\\"; }

} // namespace tessaly
