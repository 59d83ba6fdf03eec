// Fonts: the three JetBrains Mono faces of the application and the style element installing them.
//
//   fonts_css({FONT_REGULAR, FONT_BOLD, FONT_ITALIC})  // three @font-face rules
//   component(Fonts)
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "assets.h"
#include "shell/node.h"

namespace praxboard {

// A font-face record.
struct Font {
  std::string_view family;
  std::string_view weight;
  std::string_view style;
  Asset src;
  friend bool operator==(const Font&, const Font&) = default;
};

// The upright faces share one variable font file.
inline constexpr Font FONT_REGULAR{"JetBrains Mono", "normal", "normal",
                                   Asset{"fonts/JetBrainsMono-Variable.ttf"}};
inline constexpr Font FONT_BOLD{"JetBrains Mono", "bold", "normal",
                                Asset{"fonts/JetBrainsMono-Variable.ttf"}};
inline constexpr Font FONT_ITALIC{"JetBrains Mono", "normal", "italic",
                                  Asset{"fonts/JetBrainsMono-Italic-Variable.ttf"}};

// One @font-face rule; begins with a line break and ends with a line break and eight spaces.
std::string font_face_css(const Font& font);
// The rules of `fonts` joined by one line break.
std::string fonts_css(std::span<const Font> fonts);

// A style element with the rules of FONT_REGULAR, FONT_BOLD and FONT_ITALIC, in that order.
shell::Node Fonts();

}  // namespace praxboard
