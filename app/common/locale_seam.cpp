/*
 * Answers from the override while one is active and otherwise from a locale object built for that
 * one call, with a point locale as the fallback for callers that need a definite answer.
 */
#include "common/locale_seam.h"

#include <clocale>
#include <langinfo.h>
#include <locale.h>

namespace tessaly {
namespace {

// The flag is separate from the locale because an empty locale is itself an answer to give.
struct Override {
  bool active = false;
  std::optional<NumericLocale> locale;
};

Override& CurrentOverride() {
  static Override value;
  return value;
}

} // namespace

std::optional<NumericLocale> QueryUserNumericLocale() {
  const Override& current = CurrentOverride();
  if (current.active)
    return current.locale;
  // A private locale object: the process-wide locale stays untouched.
  locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (user == static_cast<locale_t>(0))
    return std::nullopt;
  NumericLocale result;
  const char* radix = nl_langinfo_l(RADIXCHAR, user);
  const char* group = nl_langinfo_l(THOUSEP, user);
  result.DecimalSeparator = radix != nullptr ? radix : "";
  result.GroupSeparator = group != nullptr ? group : "";
  // Both strings are copied into result before this, since the langinfo pointers belong to the
  // locale object.
  freelocale(user);
  if (result.DecimalSeparator.empty())
    return std::nullopt;
  // Some locales, such as "C", define no grouping; the counterpart of the decimal separator stands
  // in.
  if (result.GroupSeparator.empty())
    result.GroupSeparator.assign(1, result.DecimalSeparator == "." ? ',' : '.');
  return result;
}

NumericLocale UserNumericLocale() {
  auto locale = QueryUserNumericLocale();
  return locale ? *locale : ScopedNumericLocale::Point();
}

ScopedNumericLocale::ScopedNumericLocale(std::optional<NumericLocale> locale)
    : had_previous_(CurrentOverride().active), previous_(CurrentOverride().locale) {
  CurrentOverride().active = true;
  CurrentOverride().locale = std::move(locale);
}

// Restoring the saved state lets overrides nest, provided they end in reverse order.
ScopedNumericLocale::~ScopedNumericLocale() {
  CurrentOverride().active = had_previous_;
  CurrentOverride().locale = previous_;
}

} // namespace tessaly
