// Percent-decoding of the texts in addresses: path segments and query values.
//
//   percent_decode("caf%C3%A9").text == "café"
//   percent_decode("a+b", PlusSign::Space).text == "a b"        // a query value
//   percent_decode("100%").malformed                             // kept as written: "100%"
#pragma once

#include <string>
#include <string_view>

namespace shell {

// What a '+' stands for: itself (paths) or a space (query values of a form).
enum class PlusSign { Plus, Space };

struct PercentDecoded {
  std::string text;        // the bytes; not checked to be UTF-8
  bool malformed = false;  // some "%" was not followed by two hex digits (and was kept)
};

// Each "%" followed by two hex digits (either case) becomes that byte; any other "%" stays as
// written and sets `malformed`.
PercentDecoded percent_decode(std::string_view text, PlusSign plus = PlusSign::Plus);

}  // namespace shell
