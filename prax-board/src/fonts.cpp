/*
 * Builds the CSS text that installs the fonts: each record becomes one rule, the rules are joined,
 * and the result goes into a style element. An asset path is turned into its served URL only while
 * its rule is written.
 */
#include "fonts.h"

#include <array>

#include "shell/assets.h"
#include "shell/component.h"

namespace praxboard {

std::string Asset::url() const { return shell::asset(path); }

// Values are inserted without escaping, so a family name or URL must not contain a double quote.
std::string font_face_css(const Font& font) {
  std::string out = "\n            @font-face {\n              font-family: \"";
  out += font.family;
  out += "\";\n              src: url(\"";
  out += font.src.url();
  out += "\") format(\"truetype\");\n              font-weight: ";
  out += font.weight;
  out += ";\n              font-style: ";
  out += font.style;
  out += ";\n            }\n        ";
  return out;
}

std::string fonts_css(std::span<const Font> fonts) {
  std::string out;
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    if (i > 0) out += '\n';
    out += font_face_css(fonts[i]);
  }
  return out;
}

shell::Node Fonts() {
  // Built once: the records and the catalogue of served names do not change.
  static const std::string css = [] {
    const std::array fonts{FONT_REGULAR, FONT_BOLD, FONT_ITALIC};
    return fonts_css(fonts);
  }();
  return shell::head_style(css);
}

}  // namespace praxboard
