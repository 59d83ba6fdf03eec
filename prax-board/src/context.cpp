/*
 * Carries out the steps that change the shared signals when a library is opened or the filter
 * changes, and looks up display names. Opening runs in a fixed order: the library is loaded first,
 * because the filter is applied to it and the courses are read from it, and both course lists are
 * published last. open_library and set_filter meet in apply_filter, which works from the stored
 * selections alone.
 */
#include "context.h"

#include <utility>

#include "exercise_filter.h"
#include "praxboard/builtin_course_data.h"
#include "utils.h"

namespace praxboard {

AppContext AppContext::create() { return AppContext{}; }

sorvik::Result<void> AppContext::open_library(const std::filesystem::path& folder) const {
  {
    // The inner block ends this write guard before apply_filter takes its own on the same signal.
    auto lib = library.write();
    auto loaded =
        lib->load_builtin_library(folder, praxboard_course_data(), praxboard_course_data_key());
    if (!loaded) return loaded;
  }
  auto loaded_settings = load_settings(folder);
  if (!loaded_settings) return sorvik::fail(std::move(loaded_settings.error()));
  settings.set(*loaded_settings);
  if (auto applied = apply_filter(); !applied) return applied;

  std::vector<sorvik::UnitId> ids;
  {
    auto lib = library.read();
    if (lib->engine) ids = lib->engine->read()->get_course_ids();
  }
  // Sorting comes before the leetcode entries are picked out, so both lists share one order.
  // Without an engine ids is empty, and both lists become empty too.
  sort_course_ids(ids);
  std::vector<sorvik::UnitId> leetcode;
  for (sorvik::UnitId id : ids)
    if (id.text().find("::leetcode::") != std::string_view::npos) leetcode.push_back(id);
  course_ids.set(std::move(ids));
  leetcode_course_ids.set(std::move(leetcode));
  return {};
}

sorvik::Result<void> AppContext::set_filter(bool extra, bool premium,
                                            std::vector<std::string> topics,
                                            std::vector<std::string> difficulties) const {
  include_extra.set(extra);
  include_premium.set(premium);
  selected_topics.set(std::move(topics));
  selected_difficulties.set(std::move(difficulties));
  return apply_filter();
}

sorvik::Result<void> AppContext::apply_filter() const {
  auto filter = build_exercise_filter(include_extra.get(), include_premium.get(),
                                      selected_topics.get(), selected_difficulties.get());
  auto lib = library.write();
  return lib->set_filter(std::move(filter));
}

std::string AppContext::unit_display_name(sorvik::UnitId id) const {
  std::optional<sorvik::UnitType> type;
  {
    auto lib = library.read();
    if (!lib->engine) return id.str();
    type = lib->engine->read()->get_unit_type(id);
  }
  if (!type) return id.str();
  switch (*type) {
    // Lessons share the exercise format, so a four-part id such as "a::leetcode::graph::easy"
    // comes back unchanged.
    case sorvik::UnitType::Exercise:
    case sorvik::UnitType::Lesson:
      return exercise_display_name(id);
    case sorvik::UnitType::Course:
      return course_display_name(id);
  }
  return id.str();
}

}  // namespace praxboard
