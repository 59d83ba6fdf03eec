/*
 * Stores courses, lessons and exercises as a graph of ID maps, with relations such as dependencies
 * and supersession kept in both directions. The add functions fill the maps and the getters hand
 * out shared sets or copied lists; a set that someone else still holds is copied before it is
 * changed. Starting lessons are derived from the lessons and dependencies present at that moment,
 * so update_starting_lessons has to run after those are added. The cycle check and the dot output
 * read the finished maps and change nothing.
 */
#include "sorvik/unit_graph.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace sorvik {

namespace {

using SetMap = UnitMap<std::shared_ptr<UnitIdSet>>;

std::string text(UnitId id) { return id.str(); }
std::string text(UnitType type) { return std::string(to_string(type)); }

// The set behind `handle`, private to the graph: created when absent, copied when shared.
UnitIdSet& writable(std::shared_ptr<UnitIdSet>& handle) {
  if (!handle) {
    handle = std::make_shared<UnitIdSet>();
  } else if (handle.use_count() > 1) {
    // Holders of the old set keep it as it was; the graph's handle alone moves on to the copy.
    handle = std::make_shared<UnitIdSet>(*handle);
  }
  return *handle;
}

// A missing key gives nullopt, which differs from a unit whose stored set is empty.
std::optional<SharedUnitSet> find_set(const SetMap& map, UnitId key) {
  auto it = map.find(key);
  if (it == map.end()) return std::nullopt;
  return SharedUnitSet(it->second);
}

// The handle is dereferenced without a null check. That holds because the constructor runs
// normalize on the maps it receives and writable fills each handle it creates.
bool has_entries(const SetMap& map, UnitId key) {
  auto it = map.find(key);
  return it != map.end() && !it->second->empty();
}

// Turns null handles into empty sets, so that lookups, loops and the fallback lists can
// dereference the handles they find.
void normalize(SetMap& map) {
  for (auto& [key, set] : map) {
    if (!set) set = std::make_shared<UnitIdSet>();
  }
}

std::vector<UnitId> sorted(const UnitIdSet& set) {
  std::vector<UnitId> out(set.begin(), set.end());
  std::sort(out.begin(), out.end());
  return out;
}

// The fallback is used only while the whole weighted relation is empty. As soon as one unit has a
// weighted entry, a unit without one gives nullopt, even if the fallback knows it. With no
// weighted data and a fallback set {a, b}, the result holds a and b, each with weight 1.0.
std::optional<WeightedList> weighted_or_fallback(const UnitMap<WeightedList>& relation,
                                                 const SetMap& fallback, UnitId unit) {
  if (!relation.empty()) {
    auto it = relation.find(unit);
    if (it == relation.end()) return std::nullopt;
    return it->second;
  }
  auto it = fallback.find(unit);
  if (it == fallback.end()) return std::nullopt;
  WeightedList out;
  out.reserve(it->second->size());
  for (UnitId id : *it->second) out.emplace_back(id, 1.0f);
  return out;
}

// One pass of the cycle check over a relation `next` whose reverse is tested by `reverse_has`.
std::optional<Error> check_pass(const std::vector<UnitId>& starts,
                                const std::function<std::vector<UnitId>(UnitId)>& next,
                                const std::function<bool(UnitId, UnitId)>& reverse_has,
                                std::string_view link_text, std::string_view pass_text) {
  // Shared by all starts, so a region reached from one start is not walked again from the next.
  UnitIdSet visited;
  for (UnitId start : starts) {
    if (visited.contains(start)) continue;
    // The stack holds whole paths instead of single units, because the path is needed both to
    // recognise a cycle and to print it.
    std::vector<std::vector<UnitId>> stack{{start}};
    while (!stack.empty()) {
      std::vector<UnitId> path = std::move(stack.back());
      stack.pop_back();
      UnitId current = path.back();
      // A unit can be pushed along several paths before it is popped; the first pop expands it and
      // later ones are dropped.
      if (!visited.insert(current).second) continue;
      for (UnitId n : next(current)) {
        // Each edge is tested for its reverse entry before the cycle test, so an edge with both
        // problems is reported as a missing relationship.
        if (!reverse_has(n, current)) {
          return Error("unit " + text(current) + " lists unit " + text(n) + std::string(link_text));
        }
        // Meeting a unit already on the current path closes a cycle. If the path is a, b, c and c
        // lists a, the message ends in "a -> b -> c -> a". A unit visited earlier on another path
        // is no cycle and is skipped when popped.
        if (std::find(path.begin(), path.end(), n) != path.end()) {
          std::string msg = std::string(pass_text) + ": ";
          for (UnitId id : path) msg += text(id) + " -> ";
          msg += text(n);
          return Error(std::move(msg));
        }
        std::vector<UnitId> longer = path;
        longer.push_back(n);
        stack.push_back(std::move(longer));
      }
    }
  }
  return std::nullopt;
}

// A unit without an entry gives an empty list, which ends the walk in check_pass at that unit.
std::vector<UnitId> ids_of(const std::optional<SharedUnitSet>& set) {
  if (!set) return {};
  return std::vector<UnitId>((*set)->begin(), (*set)->end());
}

std::vector<UnitId> ids_of(const std::optional<WeightedList>& list) {
  std::vector<UnitId> out;
  if (list) {
    for (const auto& [id, weight] : *list) out.push_back(id);
  }
  return out;
}

bool contains(const std::optional<SharedUnitSet>& set, UnitId id) {
  return set && (*set)->contains(id);
}

bool contains(const std::optional<WeightedList>& list, UnitId id) {
  return list && std::any_of(list->begin(), list->end(),
                             [id](const WeightedId& pair) { return pair.first == id; });
}

// The keys come in the map's own order, so generate_dot_graph sorts them before printing.
template <class V>
std::vector<UnitId> keys_of(const UnitMap<V>& map) {
  std::vector<UnitId> out;
  out.reserve(map.size());
  for (const auto& [key, value] : map) out.push_back(key);
  return out;
}

void add_line(std::string& out, std::string_view line) {
  out += line;
  out += '\n';
}

std::string quoted(UnitId id) { return "\"" + id.str() + "\""; }

}  // namespace

// The sink set exists from the start, since the methods dereference it without checking for null.
UnitGraph::UnitGraph() { r_.dependency_sinks = std::make_shared<UnitIdSet>(); }

UnitGraph::UnitGraph(UnitGraphRelations relations) : r_(std::move(relations)) {
  // The encompassed and encompassing maps hold plain lists instead of handles and need no such
  // filling.
  for (SetMap* map : {&r_.course_lessons, &r_.starting_lessons, &r_.lesson_exercises,
                      &r_.dependencies, &r_.dependents, &r_.superseded, &r_.superseding}) {
    normalize(*map);
  }
  if (!r_.dependency_sinks) r_.dependency_sinks = std::make_shared<UnitIdSet>();
}

namespace {

// Records `type` for `unit`, or fails when the unit already has another type.
std::optional<Error> update_unit_type(UnitMap<UnitType>& types, UnitId unit, UnitType type) {
  // try_emplace leaves an existing entry alone, so a conflict changes nothing and the old type is
  // still there for the message.
  auto [it, inserted] = types.try_emplace(unit, type);
  if (inserted || it->second == type) return std::nullopt;
  return Error("cannot update unit type of unit " + text(unit) + " from type " + text(it->second) +
               ") to " + text(type) + ".");
}

}  // namespace

UnitGraphResult UnitGraph::add_course(UnitId course) {
  // A course that add_lesson has already registered as a parent counts as existing too, so a
  // course must be added before its lessons.
  if (r_.unit_types.contains(course)) {
    return std::unexpected(UnitGraphError::add_graph_unit(
        UnitType::Course, course, Error("course with ID " + text(course) + " already exists")));
  }
  r_.unit_types.emplace(course, UnitType::Course);
  return {};
}

UnitGraphResult UnitGraph::add_lesson(UnitId lesson, UnitId course) {
  auto fail_with = [lesson](Error cause) {
    return std::unexpected(
        UnitGraphError::add_graph_unit(UnitType::Lesson, lesson, std::move(cause)));
  };
  if (r_.unit_types.contains(lesson)) {
    return fail_with(Error("lesson with ID " + text(lesson) + " already exists"));
  }
  if (auto e = update_unit_type(r_.unit_types, lesson, UnitType::Lesson)) return fail_with(*e);
  // A course not seen before is registered at this point, so the parent need not exist yet. A
  // known unit of another type is refused.
  if (auto e = update_unit_type(r_.unit_types, course, UnitType::Course)) return fail_with(*e);
  r_.lesson_course.insert_or_assign(lesson, course);
  writable(r_.course_lessons[course]).insert(lesson);
  return {};
}

UnitGraphResult UnitGraph::add_exercise(UnitId exercise, UnitId lesson) {
  auto fail_with = [exercise](Error cause) {
    return std::unexpected(
        UnitGraphError::add_graph_unit(UnitType::Exercise, exercise, std::move(cause)));
  };
  // As with courses, a lesson that was first registered here as a parent can no longer be added by
  // add_lesson, so lessons go before their exercises.
  if (r_.unit_types.contains(exercise)) {
    return fail_with(Error("exercise with ID " + text(exercise) + " already exists"));
  }
  if (auto e = update_unit_type(r_.unit_types, exercise, UnitType::Exercise)) {
    return fail_with(*e);
  }
  if (auto e = update_unit_type(r_.unit_types, lesson, UnitType::Lesson)) return fail_with(*e);
  writable(r_.lesson_exercises[lesson]).insert(exercise);
  r_.exercise_lesson.insert_or_assign(exercise, lesson);
  return {};
}

// The checks come before the first write, so a refused call leaves the graph as it was. Repeated
// calls for one unit add to its set. The dependencies themselves may be unknown to unit_types;
// their edges are stored all the same.
UnitGraphResult UnitGraph::add_dependencies(UnitId unit, UnitType type,
                                            const std::vector<UnitId>& dependencies) {
  auto fail_with = [unit, type](std::string message) {
    return std::unexpected(UnitGraphError::add_dependencies(type, unit, Error(std::move(message))));
  };
  if (type == UnitType::Exercise) {
    return fail_with("exercise " + text(unit) + " cannot have dependencies");
  }
  if (std::find(dependencies.begin(), dependencies.end(), unit) != dependencies.end()) {
    return fail_with("unit " + text(unit) + " cannot depend on itself");
  }
  if (!r_.unit_types.contains(unit)) {
    return fail_with("unit " + text(unit) + " of type " + text(type) +
                     " must be explicitly added before adding dependencies");
  }

  // Dependency sinks: the non-lesson units met here without dependencies at that moment.
  auto update_sink = [this](UnitId u, bool no_new_dependencies) {
    if (!has_entries(r_.dependencies, u) && no_new_dependencies) {
      writable(r_.dependency_sinks).insert(u);
    } else if (r_.dependency_sinks->contains(u)) {
      writable(r_.dependency_sinks).erase(u);
    }
    // The branches above don't look at the type, so a lesson may just have been inserted and is
    // taken out again here. Lessons are recognised by their entry in lesson_course, which
    // add_lesson writes.
    if (r_.lesson_course.contains(u) && r_.dependency_sinks->contains(u)) {
      writable(r_.dependency_sinks).erase(u);
    }
  };
  // If course b gets its first dependency a, b leaves the sinks and a enters them, unless a is a
  // lesson or already has dependencies of its own.
  update_sink(unit, dependencies.empty());
  for (UnitId d : dependencies) update_sink(d, true);

  // An empty dependency list still creates an entry, so get_dependencies then returns an empty set
  // and not nullopt.
  UnitIdSet& own = writable(r_.dependencies[unit]);
  own.insert(dependencies.begin(), dependencies.end());
  for (UnitId d : dependencies) writable(r_.dependents[d]).insert(unit);
  return {};
}

UnitGraphResult UnitGraph::add_encompassed(UnitId unit, const std::vector<UnitId>& dependencies,
                                           const WeightedList& encompassed) {
  for (const auto& [id, weight] : encompassed) {
    // The condition is written as a negation so that NaN, for which both comparisons are false, is
    // rejected as well.
    if (!(weight >= 0.0f && weight <= 1.0f)) {
      return std::unexpected(UnitGraphError::add_encompassed(
          unit, Error("encompassed units of unit " + text(unit) +
                      " must have weights within the range [0.0, 1.0]")));
    }
  }
  WeightedList list = encompassed;
  for (UnitId d : dependencies) {
    bool listed = std::any_of(encompassed.begin(), encompassed.end(),
                              [d](const WeightedId& pair) { return pair.first == d; });
    // A direct dependency counts as fully encompassed unless the caller gave it a weight. With
    // encompassed (a, 0.5) and dependencies a and b, the list becomes (a, 0.5), (b, 1.0).
    if (!listed) list.emplace_back(d, 1.0f);
  }
  // Lists are appended to, not merged, so a second call with the same IDs stores them twice. Even
  // an empty list creates an entry here, and any entry switches get_encompassed from the
  // dependency fallback to the weighted data for the whole graph.
  WeightedList& own = r_.encompassed[unit];
  own.insert(own.end(), list.begin(), list.end());
  for (const auto& [id, weight] : list) r_.encompassing[id].emplace_back(unit, weight);
  return {};
}

// Both directions are emptied together, which puts both weighted getters back on their fallbacks
// with weight 1.0.
void UnitGraph::clear_encompassed() {
  r_.encompassed.clear();
  r_.encompassing.clear();
}

bool UnitGraph::encompassed_is_empty() const {
  return r_.encompassed.empty() && r_.encompassing.empty();
}

void UnitGraph::add_superseded(UnitId unit, const std::vector<UnitId>& superseded) {
  // Returning before the map is touched avoids an empty entry, so get_superseded stays nullopt for
  // a unit that supersedes nothing.
  if (superseded.empty()) return;
  writable(r_.superseded[unit]).insert(superseded.begin(), superseded.end());
  for (UnitId s : superseded) writable(r_.superseding[s]).insert(unit);
}

std::optional<UnitType> UnitGraph::get_unit_type(UnitId unit) const {
  auto it = r_.unit_types.find(unit);
  if (it == r_.unit_types.end()) return std::nullopt;
  return it->second;
}

std::optional<SharedUnitSet> UnitGraph::get_course_lessons(UnitId course) const {
  return find_set(r_.course_lessons, course);
}

// Recomputes the starting lessons of each course that has lessons. A lesson starts its course when
// none of its dependencies lies in the same course. If a has no dependencies, b depends on a, and
// c depends on a lesson of another course, then a and c are starting lessons.
void UnitGraph::update_starting_lessons() {
  for (const auto& [course, lessons] : r_.course_lessons) {
    auto starting = std::make_shared<UnitIdSet>();
    for (UnitId lesson : *lessons) {
      auto deps = r_.dependencies.find(lesson);
      if (deps == r_.dependencies.end() ||
          std::none_of(deps->second->begin(), deps->second->end(),
                       [&lessons](UnitId d) { return lessons->contains(d); })) {
        starting->insert(lesson);
      }
    }
    // A course can also depend on others through its lessons alone. It stops being a sink once one
    // starting lesson has dependencies and all of them are known units.
    if (r_.dependency_sinks->contains(course)) {
      for (UnitId lesson : *starting) {
        auto deps = r_.dependencies.find(lesson);
        // A lesson without dependencies says nothing about other courses, so the search goes on
        // with the next one.
        if (deps == r_.dependencies.end() || deps->second->empty()) continue;
        // One dependency missing from unit_types is enough to disqualify this lesson, so a course
        // whose lessons point only to unknown units remains a sink.
        bool all_typed = std::all_of(deps->second->begin(), deps->second->end(),
                                     [this](UnitId d) { return r_.unit_types.contains(d); });
        if (all_typed) {
          writable(r_.dependency_sinks).erase(course);
          break;
        }
      }
    }
    // The handle is replaced, not edited, so sets returned earlier by get_starting_lessons keep
    // their contents.
    r_.starting_lessons.insert_or_assign(course, std::move(starting));
  }
}

std::optional<SharedUnitSet> UnitGraph::get_starting_lessons(UnitId course) const {
  return find_set(r_.starting_lessons, course);
}

std::optional<UnitId> UnitGraph::get_lesson_course(UnitId lesson) const {
  auto it = r_.lesson_course.find(lesson);
  if (it == r_.lesson_course.end()) return std::nullopt;
  return it->second;
}

std::optional<SharedUnitSet> UnitGraph::get_lesson_exercises(UnitId lesson) const {
  return find_set(r_.lesson_exercises, lesson);
}

std::optional<UnitId> UnitGraph::get_exercise_lesson(UnitId exercise) const {
  auto it = r_.exercise_lesson.find(exercise);
  if (it == r_.exercise_lesson.end()) return std::nullopt;
  return it->second;
}

std::optional<SharedUnitSet> UnitGraph::get_dependencies(UnitId unit) const {
  return find_set(r_.dependencies, unit);
}

std::optional<SharedUnitSet> UnitGraph::get_dependents(UnitId unit) const {
  return find_set(r_.dependents, unit);
}

SharedUnitSet UnitGraph::get_dependency_sinks() const { return r_.dependency_sinks; }

// Falls back to the dependencies, while get_encompassing falls back to the dependents. Each looks
// only at its own map to decide.
std::optional<WeightedList> UnitGraph::get_encompassed(UnitId unit) const {
  return weighted_or_fallback(r_.encompassed, r_.dependencies, unit);
}

std::optional<WeightedList> UnitGraph::get_encompassing(UnitId unit) const {
  return weighted_or_fallback(r_.encompassing, r_.dependents, unit);
}

std::optional<SharedUnitSet> UnitGraph::get_superseded(UnitId unit) const {
  return find_set(r_.superseded, unit);
}

std::optional<SharedUnitSet> UnitGraph::get_superseding(UnitId unit) const {
  return find_set(r_.superseding, unit);
}

// Runs one pass per relation and returns the first failure, so later relations are not examined
// once one has failed. The test for a matching entry goes from the forward to the reverse map; a
// reverse entry without its forward edge is not reported.
UnitGraphResult UnitGraph::check_cycles() const {
  std::optional<Error> failure = check_pass(
      keys_of(r_.dependencies), [this](UnitId u) { return ids_of(get_dependencies(u)); },
      [this](UnitId n, UnitId u) { return contains(get_dependents(n), u); },
      " as a dependency but the dependent relationship does not exist",
      "cycle in dependency graph detected");
  if (!failure) {
    failure = check_pass(
        keys_of(r_.superseded), [this](UnitId u) { return ids_of(get_superseded(u)); },
        [this](UnitId n, UnitId u) { return contains(get_superseding(n), u); },
        " as a superseded unit but the superseding relationship does not exist",
        "cycle in superseded graph detected");
  }
  if (!failure) {
    // The starts come from the weighted map itself. Without weighted data there are none, and the
    // pass ends at once; the dependencies that get_encompassed would fall back to were already
    // covered by the first pass.
    failure = check_pass(
        keys_of(r_.encompassed), [this](UnitId u) { return ids_of(get_encompassed(u)); },
        [this](UnitId n, UnitId u) { return contains(get_encompassing(n), u); },
        " as an encompassed unit but the encompassing relationship does not exist",
        "cycle in encompassed graph detected");
  }
  if (failure) return std::unexpected(UnitGraphError::check_cycles(std::move(*failure)));
  return {};
}

// Arrows run from a unit to its dependents, so they point in the direction of progress. Courses,
// lessons and targets are sorted, which makes the text the same for equal graphs whatever order
// the maps and sets iterate in.
std::string UnitGraph::generate_dot_graph(bool courses_only) const {
  std::string out;
  add_line(out, "digraph dependent_graph {");
  std::vector<UnitId> courses = keys_of(r_.course_lessons);
  std::sort(courses.begin(), courses.end());
  for (UnitId course : courses) {
    add_line(out, "    " + quoted(course) + " [color=red, style=filled]");
    std::vector<UnitId> targets;
    for (UnitId d : ids_of(get_dependents(course))) {
      if (!courses_only || get_unit_type(d) == UnitType::Course) targets.push_back(d);
    }
    if (!courses_only) {
      // Lessons hang from their course through the starting lessons, so these arrows appear only
      // if update_starting_lessons has run.
      std::vector<UnitId> starting = ids_of(get_starting_lessons(course));
      targets.insert(targets.end(), starting.begin(), starting.end());
    }
    std::sort(targets.begin(), targets.end());
    for (UnitId t : targets) add_line(out, "    " + quoted(course) + " -> " + quoted(t));
    if (courses_only) continue;
    // at() finds its key, because the courses were taken from this same map.
    for (UnitId lesson : sorted(*r_.course_lessons.at(course))) {
      add_line(out, "    " + quoted(lesson) + " [color=blue, style=filled]");
      std::vector<UnitId> dependents = ids_of(get_dependents(lesson));
      std::sort(dependents.begin(), dependents.end());
      for (UnitId d : dependents) add_line(out, "    " + quoted(lesson) + " -> " + quoted(d));
    }
  }
  add_line(out, "}");
  return out;
}

}  // namespace sorvik
