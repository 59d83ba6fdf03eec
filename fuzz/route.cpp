// Any text as the address the router parses: parsing never crashes, a parsed route's own path
// parses back to it, and a failure lists no attempt or all five.
#include "route.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto route = praxboard::Route::from_str(text);
  if (route) {
    auto again = praxboard::Route::from_str(route->path());
    PRAX_CHECK(again && *again == *route);
    return 0;
  }
  const auto attempts = route.error().attempts.size();
  PRAX_CHECK(attempts == 0 || attempts == 5);
  (void)route.error().display();
  return 0;
}
