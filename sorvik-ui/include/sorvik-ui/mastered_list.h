// MasteredList: the units of the mastered set in id order, each a MasteredUnit row with its
// display name and a "Remove" button.
//
//   component(sorvik_ui::mastered_list::MasteredList,
//             {.library_context = library, .on_mastered_change = [] { ... },
//              .unit_names = names})
//
// "Remove" takes the unit out of the mastered set, empties the batch and then calls
// `on_mastered_change` (with the library signal released); an error of the removal goes to the
// nearest error boundary and changes nothing else.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "shell/callback.h"
#include "shell/node.h"
#include "shell/signal.h"
#include "sorvik-ui/library_signal.h"
#include "sorvik/unit_id.h"

namespace sorvik_ui::mastered_list {

struct MasteredListProps {
  // Shown when the set is empty; "No mastered exercises, lessons, or courses" when none.
  std::optional<std::string> empty_text = std::nullopt;
  LibrarySignal library_context;
  shell::Callback<> on_mastered_change{};
  // Display names; an id without one is shown by its own text.
  std::map<sorvik::UnitId, std::string> unit_names{};
  friend bool operator==(const MasteredListProps&, const MasteredListProps&) = default;
};

shell::Node MasteredList(const MasteredListProps& props);

struct MasteredUnitProps {
  std::string text{};
  sorvik::UnitId unit_id{};
  LibrarySignal library_context;
  // The list's signal; set after a removal so that the list reads the set anew.
  shell::Signal<bool> refresh;
  shell::Callback<> on_mastered_change{};
  std::size_t row_index = 0;
  friend bool operator==(const MasteredUnitProps&, const MasteredUnitProps&) = default;
};

shell::Node MasteredUnit(const MasteredUnitProps& props);

}  // namespace sorvik_ui::mastered_list
