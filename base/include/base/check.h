// Always-on invariant checks, for every layer of the program.
//
// A broken invariant ends the process at once: PRAX_CHECK prints where it broke and the condition
// that failed, with an optional reason, and aborts. It is on in every build type.
//
//   PRAX_CHECK(index < table.size());
//   PRAX_CHECK(!state.writing, "signal read while it is being written");
//   PRAX_FAIL("a reader consumed less than one value");   // a point that must never be reached
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace base {

// Writes "file:line: broken invariant: condition: reason" to stderr and aborts. `condition` may
// be null (PRAX_FAIL), `reason` empty.
[[noreturn]] inline void check_failed(const char* file, int line, const char* condition,
                                      std::string_view reason = {}) noexcept {
  std::fprintf(stderr, "%s:%d: broken invariant", file, line);
  if (condition != nullptr) std::fprintf(stderr, ": %s", condition);
  if (!reason.empty()) {
    std::fprintf(stderr, ": %.*s", static_cast<int>(reason.size()), reason.data());
  }
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::abort();
}

}  // namespace base

// Aborts with the condition's text and, when given, a reason (anything a std::string_view takes;
// it is evaluated only when the condition fails).
#define PRAX_CHECK(condition, ...)    \
  ((condition) ? static_cast<void>(0) \
               : ::base::check_failed(__FILE__, __LINE__, #condition __VA_OPT__(, ) __VA_ARGS__))

// Aborts unconditionally: for points the code must never reach.
#define PRAX_FAIL(reason) ::base::check_failed(__FILE__, __LINE__, nullptr, reason)
