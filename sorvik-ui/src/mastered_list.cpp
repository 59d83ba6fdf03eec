/*
 * Renders the units marked as mastered as rows with a Remove button, or one fallback text when
 * there are none. The id set is memoized from the library, and the names come from the map in the
 * props. A click on Remove clears the mark, sets `refresh`, resets the batch and then calls the
 * caller's callback, in that order.
 */
#include "sorvik-ui/mastered_list.h"

#include <set>
#include <vector>

#include "kit_markup.h"
#include "shell/component.h"

namespace sorvik_ui::mastered_list {

namespace {

std::vector<shell::Node> mastered_unit_rows(const MasteredListProps& props,
                                            const std::set<sorvik::UnitId>& units,
                                            const shell::Signal<bool>& refresh) {
  std::vector<shell::Node> rows;
  rows.reserve(units.size());
  std::size_t row_index = 0;
  // The set order decides the row order. A unit missing from `unit_names` still gets a row, with
  // its id as the text.
  for (sorvik::UnitId id : units) {
    auto name = props.unit_names.find(id);
    rows.push_back(shell::component(
        MasteredUnit,
        MasteredUnitProps{
            .text = name != props.unit_names.end() ? name->second : std::string(id.text()),
            .unit_id = id,
            .library_context = props.library_context,
            .refresh = refresh,
            .on_mastered_change = props.on_mastered_change,
            .row_index = row_index++,
        }));
  }
  return rows;
}

// The library signal is held only around each single context call, never while
// `on_mastered_change` runs.
void remove_mastered_unit(const MasteredUnitProps& props) {
  // Declared outside the block so that the result can be checked after the write access has ended.
  sorvik::Result<void> removed;
  {
    auto context = props.library_context.write();
    removed = context->unmark_mastered(props.unit_id);
  }
  // After a failed unmark there is no refresh, no batch reset and no callback.
  if (!removed) {
    shell::throw_error(shell::Error{removed.error().display()});
    return;
  }
  // Set between the two write accesses, because the memo that depends on it reads the library.
  props.refresh.set(true);
  {
    auto context = props.library_context.write();
    context->reset_batch();
  }
  props.on_mastered_change();
}

}  // namespace

shell::Node MasteredList(const MasteredListProps& props) {
  // The memo reads this signal for the dependency alone and discards its value.
  shell::Signal<bool> refresh = shell::use_signal(false);
  const LibrarySignal library = props.library_context;
  // Ordered by the bytes of the id texts, without duplicates.
  shell::Memo<std::set<sorvik::UnitId>> mastered_units = shell::use_memo([refresh, library] {
    (void)refresh.get();
    std::vector<sorvik::UnitId> ids = library.read()->mastered_unit_ids();
    return std::set<sorvik::UnitId>(ids.begin(), ids.end());
  });

  const std::set<sorvik::UnitId>& units = mastered_units.read();
  if (units.empty()) {
    return shell::div().cls("flex flex-row items-left text-l my-2")(shell::div().cls("text-l")(
        props.empty_text.value_or("No mastered exercises, lessons, or courses")));
  }
  return shell::fragment(mastered_unit_rows(props, units, refresh));
}

shell::Node MasteredUnit(const MasteredUnitProps& props) {
  return shell::div().cls("flex flex-row items-left py-4", detail::row_colour(props.row_index))(
      shell::div().cls("text-l")(props.text), shell::div().cls("grow"),
      shell::button()
          .cls("p-2 text-l bg-sorvik-600 text-sorvik-50 hover:bg-sorvik-900 shadow-md/30")
          .on_click([props] { remove_mastered_unit(props); })("Remove"));
}

}  // namespace sorvik_ui::mastered_list
