// Markup pieces that several of the kit's components share: the row colours of striped tables
// and the five grade buttons of the flashcard and transcription views.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/node.h"

namespace sorvik_ui::detail {

// The class of the button that most of the kit's actions use.
inline constexpr const char* kActionButton =
    "m-2 p-2 bg-sorvik-600 text-sorvik-50 hover:bg-sorvik-900 shadow-md/30";

// Striped rows: odd positions "bg-sorvik-75", even ones "bg-sorvik-50".
inline const char* row_colour(std::size_t row_index) {
  return row_index % 2 == 1 ? "bg-sorvik-75" : "bg-sorvik-50";
}

// The buttons "1" to "5" for the grade levels 0 to 4. The button whose level equals `selected`
// carries the selected classes (none when `selected` is no level). `choose` gets the level.
inline shell::Node score_buttons(std::uint8_t selected,
                                 const std::function<void(std::uint8_t)>& choose) {
  std::vector<shell::Node> buttons;
  for (std::uint8_t level = 0; level < 5; ++level) {
    shell::Element b = shell::button();
    if (level == selected) {
      b.cls("m-1 px-4 py-2 bg-sorvik-900 text-sorvik-50 hover:bg-sorvik-400",
            "hover:text-sorvik-900 shadow-md/30 ring-2 ring-sorvik-950");
    } else {
      b.cls("m-1 px-4 py-2 bg-sorvik-600 text-sorvik-50 hover:bg-sorvik-900", "shadow-md/30");
    }
    b.on_click([choose, level] { choose(level); })(std::to_string(level + 1));
    buttons.push_back(b);
  }
  return shell::div().cls("flex flex-row items-center m-2 p-2 gap-2")(buttons);
}

}  // namespace sorvik_ui::detail
