/*
 * Renders the settings page from the shared application context and saves changes made on it. A
 * click on the checkbox flips the setting in memory first and then writes the file through
 * persist_settings, so the page follows the new value even when the save fails. The names of the
 * mastered units are looked up here at render time and passed to the list, which reports a removal
 * through a callback.
 */
#include "views/settings.h"

#include <map>
#include <optional>
#include <string>

#include "sorvik-ui/mastered_list.h"
#include "views/section.h"

namespace praxboard::views {

using namespace shell;

Result<void> persist_settings(const AppContext& ctx) {
  std::optional<std::filesystem::path> root = ctx.library.read()->library_root;
  if (!root) return {};
  auto saved = save_settings(ctx.settings.get(), *root);
  if (!saved) return std::unexpected(Error{saved.error().display()});
  return {};
}

Node Settings() {
  const AppContext ctx = use_context<AppContext>();
  const std::vector<sorvik::UnitId> mastered = ctx.library.read()->mastered_unit_ids();
  std::map<sorvik::UnitId, std::string> unit_names;
  for (sorvik::UnitId id : mastered) unit_names.emplace(id, ctx.unit_display_name(id));

  // The old value is copied into a bool, so the read access has ended before write() begins; the
  // write access likewise ends with its own statement, before persist_settings reads the settings.
  auto toggle_score_labels = [ctx] {
    const bool shown = ctx.settings.read()->show_score_labels;
    ctx.settings.write()->show_score_labels = !shown;
    if (auto persisted = persist_settings(ctx); !persisted) throw_error(persisted.error());
  };
  const auto& on_mastered_change = use_hook([&] {
    // The result is dropped because a failed advance, as without an engine, has nothing to show on
    // this page.
    return Callback<>([library = ctx.library] { (void)library.write()->advance(false); });
  });

  return div().cls("flex flex-col items-left text-l m-5 p-2")(
      div()(section_heading("Accessibility"),
            div().cls("flex flex-row m-4 p-2 text-l")(
                "Show score labels (useful to colorblind users)",
                input()
                    .attr("type", "checkbox")
                    .cls("ml-2 m-1 size-4 border border-sorvik-700 bg-sorvik-200",
                         "accent-sorvik-300 hover:bg-sorvik-300 shadow-lg shadow-white/20")
                    .flag("checked", ctx.settings.read()->show_score_labels)
                    .on_click(toggle_score_labels))),
      div()(section_heading("Mastered courses and lessons"),
            section_body()(component(sorvik_ui::mastered_list::MasteredList,
                                     sorvik_ui::mastered_list::MasteredListProps{
                                         .empty_text = "No mastered lessons or courses",
                                         .library_context = ctx.library,
                                         .on_mastered_change = on_mastered_change,
                                         .unit_names = std::move(unit_names),
                                     }))));
}

}  // namespace praxboard::views
