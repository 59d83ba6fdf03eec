/*
 * Decodes %XX escapes in one pass, keeping broken escapes as text and flagging them.
 */
#include "shell/percent_decode.h"

namespace shell {

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

PercentDecoded percent_decode(std::string_view text, PlusSign plus) {
  PercentDecoded out;
  out.text.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%') {
      // Both digits must lie inside the text: "%4" and "%4g" keep their percent sign and set
      // malformed. Decoded characters are not scanned again, so "%2541" gives "%41", not "A".
      const int hi = i + 2 < text.size() ? hex_value(text[i + 1]) : -1;
      const int lo = i + 2 < text.size() ? hex_value(text[i + 2]) : -1;
      if (hi >= 0 && lo >= 0) {
        out.text.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
      } else {
        out.text.push_back(c);
        out.malformed = true;
      }
    } else if (c == '+' && plus == PlusSign::Space) {
      out.text.push_back(' ');
    } else {
      out.text.push_back(c);
    }
  }
  return out;
}

}  // namespace shell
