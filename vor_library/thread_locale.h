// Numbers in the library's files use the user's decimal separator. The process-wide
// locale belongs to the host, so the library switches only the calling thread's.
#pragma once

#include <clocale>
#include <locale.h>

namespace orvest {

class ThreadLocaleScope {
public:
  // Makes the user's default locale (from the environment) current on this thread
  // for the scope's lifetime; falls back to "C" when the environment names none.
  ThreadLocaleScope() {
    user_ = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0));
    if (user_ == static_cast<locale_t>(0))
      user_ = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    previous_ = uselocale(user_);
  }
  ~ThreadLocaleScope() {
    uselocale(previous_);
    freelocale(user_);
  }
  ThreadLocaleScope(const ThreadLocaleScope&) = delete;
  ThreadLocaleScope& operator=(const ThreadLocaleScope&) = delete;

private:
  locale_t user_;
  locale_t previous_;
};

} // namespace orvest
