// A write the system stops half-way, as a full disk does, made on purpose: while a
// ScopedFileSizeLimit lives, no file of this process grows beyond the limit, and a write
// past it fails with "File too large" instead of ending the process.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace tessaly::testing {

class ScopedFileSizeLimit {
public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_limit_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old_limit_;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~ScopedFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_limit_);
    std::signal(SIGXFSZ, old_handler_);
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
  struct rlimit old_limit_ {};
  void (*old_handler_)(int) = SIG_DFL;
};

} // namespace tessaly::testing
