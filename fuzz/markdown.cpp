// Any text given to the Markdown converter: it never crashes, and valid UTF-8 in gives valid
// UTF-8 out.
#include "sorvik-common/markdown.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/check.h"
#include "sorvik/file_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string html = sorvik::markdown_to_html(text);
  PRAX_CHECK(!sorvik::is_utf8(text) || sorvik::is_utf8(html));
  return 0;
}
