// The Scheduler object, the eligibility rules and the candidate search.
#include "scheduler/scheduler.h"

#include <string>

#include "scheduler/random.h"
#include "scheduler/reward_propagation.h"
#include "scheduler/time.h"

namespace sorvik {

// ---------------------------------------------------------------------------------------------
// Construction and time.

std::unique_ptr<Scheduler> Scheduler::create(const SchedulerData& data) {
  return std::unique_ptr<Scheduler>(new Scheduler(data));
}

// Members are built in declaration order, so data_ is already copied when the unit scorer receives
// this scheduler, while relearn_ids_ does not exist yet. Moving data_ below unit_scorer_ in the
// class would break that.
Scheduler::Scheduler(const SchedulerData& data) : data_(data), unit_scorer_(*this) {}

std::int64_t Scheduler::now() const {
  return clock_override_ ? *clock_override_ : scheduler_time::unix_now();
}

UtcTime Scheduler::utc_now() const {
  if (clock_override_) return UtcTime(std::chrono::seconds(*clock_override_));
  return scheduler_time::utc_now();
}

std::vector<UnitReward> Scheduler::propagate_rewards(UnitId exercise, MasteryScore grade,
                                                     std::int64_t timestamp) const {
  // The qualification is needed: a plain call would find this member function first and hide the
  // free function.
  return sorvik::propagate_rewards(*data_.unit_graph, exercise, grade, timestamp);
}

// ---------------------------------------------------------------------------------------------
// Eligibility rules.

namespace {

// A comparison with a NaN counts as below.
bool below(float value, float threshold) { return !(value >= threshold); }

}  // namespace

Result<bool> Scheduler::apply_metadata_filter(UnitId unit, const KeyValueFilter* filter) const {
  // Without a filter the answer comes before any lookup, so even an exercise passes. With one, an
  // exercise or a failed lookup is an error, and callers pick the meaning themselves:
  // resolve_dependency takes it as not passing, search_candidates as passing.
  if (filter == nullptr) return true;
  auto type = data_.require_unit_type(unit);
  if (!type) return fail(std::move(type.error()));
  switch (*type) {
    case UnitType::Course: {
      auto course = data_.require_course_manifest(unit);
      if (!course) return fail(std::move(course.error()));
      return filter->matches_course((*course)->metadata);
    }
    case UnitType::Lesson: {
      UnitId course_id;
      {
        auto graph = data_.unit_graph->read();
        course_id = graph->get_lesson_course(unit).value_or(UnitId());
      }
      auto course = data_.require_course_manifest(course_id);
      if (!course) return fail(std::move(course.error()));
      std::shared_ptr<const LessonManifest> lesson;
      {
        auto library = data_.course_library->read();
        lesson = library->get_lesson_manifest(unit);
      }
      if (!lesson) return fail("missing manifest for lesson with ID " + std::string(unit.text()));
      return filter->matches_lesson((*course)->metadata, lesson->metadata);
    }
    case UnitType::Exercise:
      break;
  }
  return fail("cannot apply metadata filter to exercise with ID " + std::string(unit.text()));
}

// Tells units that only the graph mentions from units with content behind them. get_starting_units
// relies on this to step over the former.
bool Scheduler::has_manifest(UnitId unit) const {
  std::optional<UnitType> type;
  {
    auto graph = data_.unit_graph->read();
    type = graph->get_unit_type(unit);
  }
  if (!type) return false;
  auto library = data_.course_library->read();
  switch (*type) {
    case UnitType::Exercise:
      return library->get_exercise_manifest(unit) != nullptr;
    case UnitType::Lesson:
      return library->get_lesson_manifest(unit) != nullptr;
    case UnitType::Course:
      return library->get_course_manifest(unit) != nullptr;
  }
  return false;
}

std::vector<UnitId> Scheduler::valid_starting_lessons(UnitId unit, const KeyValueFilter* filter) {
  SharedUnitSet lessons;
  {
    auto graph = data_.unit_graph->read();
    lessons = set_or_empty(graph->get_starting_lessons(unit));
  }
  // The graph guard is gone by now, but the set handle keeps its contents usable while
  // satisfied_units scores units and reads the graph again.
  return satisfied_units(*lessons, filter);
}

std::vector<UnitId> Scheduler::valid_dependents(UnitId unit, const KeyValueFilter* filter) {
  SharedUnitSet dependents;
  {
    auto graph = data_.unit_graph->read();
    dependents = set_or_empty(graph->get_dependents(unit));
  }
  return satisfied_units(*dependents, filter);
}

std::vector<UnitId> Scheduler::satisfied_units(const UnitIdSet& units,
                                               const KeyValueFilter* filter) {
  std::vector<UnitId> out;
  for (UnitId unit : units) {
    if (dependencies_satisfied(unit, filter)) out.push_back(unit);
  }
  return out;
}

// A unit without dependencies passes. Otherwise the first resolved unit that falls short ends the
// check, and whatever is skipped below cannot block.
bool Scheduler::dependencies_satisfied(UnitId unit, const KeyValueFilter* filter) {
  auto graph = data_.unit_graph->read();
  const SharedUnitSet dependencies = set_or_empty(graph->get_dependencies(unit));
  UnitScorer& scorer = unit_scorer_;
  for (UnitId dependency : *dependencies) {
    // Without a condition every dependency stands for itself.
    UnitIdSet resolved;
    if (filter == nullptr) {
      resolved.insert(dependency);
    } else {
      // Each dependency gets a fresh visited set, so a unit shared by two dependencies is resolved
      // under both instead of vanishing from the second.
      UnitIdSet visited;
      resolved = resolve_dependency(dependency, filter, visited);
    }
    for (UnitId e : resolved) {
      if (data_.blacklisted_or_false(e)) continue;
      if (data_.blacklisted_or_false(graph->get_lesson_course(e).value_or(UnitId()))) continue;
      if (auto superseding = effective_superseding(e);
          superseding && is_superseded(e, *superseding)) {
        continue;
      }
      auto score = scorer.get_unit_score(e);
      auto trials = scorer.average_trials(e);
      // A failed lookup, a missing score or a missing trial average leaves the dependency out of
      // the decision; it does not count as a score of zero.
      if (!score || !*score || !trials) continue;
      if (below(**score, data_.options.minimum_score) ||
          below(*trials, data_.options.minimum_average_trials)) {
        return false;
      }
    }
  }
  return true;
}

UnitIdSet Scheduler::resolve_dependency(UnitId unit, const KeyValueFilter* filter,
                                        UnitIdSet& visited) {
  // A unit met before adds nothing, which ends the recursion on cycles and avoids resolving a
  // shared dependency twice.
  if (!visited.insert(unit).second) return {};
  // A passing unit stands for itself and its own dependencies are not looked at. An exercise gives
  // an error here when there is a filter, matches neither branch below and so resolves to the
  // empty set.
  if (apply_metadata_filter(unit, filter).value_or(false)) return {unit};
  auto graph = data_.unit_graph->read();
  auto type = graph->get_unit_type(unit);
  UnitIdSet out;
  if (!type) return out;
  auto resolve_all = [&](const UnitIdSet& units) {
    for (UnitId x : units) {
      UnitIdSet part = resolve_dependency(x, filter, visited);
      out.insert(part.begin(), part.end());
    }
  };
  if (*type == UnitType::Lesson) {
    UnitIdSet d = *set_or_empty(graph->get_dependencies(unit));
    const UnitId course = graph->get_lesson_course(unit).value_or(UnitId());
    const SharedUnitSet starting = set_or_empty(graph->get_starting_lessons(course));
    // A starting lesson also waits for what its course depends on, so those units join its own
    // dependencies. That is why d is a copy and not the shared set.
    if (starting->contains(unit)) {
      const SharedUnitSet course_deps = set_or_empty(graph->get_dependencies(course));
      d.insert(course_deps->begin(), course_deps->end());
    }
    resolve_all(d);
  } else if (*type == UnitType::Course) {
    const SharedUnitSet lessons = set_or_empty(graph->get_course_lessons(unit));
    UnitIdSet passing;
    for (UnitId lesson : *lessons) {
      if (apply_metadata_filter(lesson, filter).value_or(false)) passing.insert(lesson);
    }
    UnitIdSet last;
    for (UnitId lesson : passing) {
      const SharedUnitSet dependents = set_or_empty(graph->get_dependents(lesson));
      bool has_passing_dependent = false;
      // Keeps the passing lessons that no other passing lesson directly builds on. If L2 depends
      // on L1 and L3 on L2, and only L1 and L2 pass, L2 alone remains. If L1 and L3 pass, both
      // remain, because only direct dependents are compared.
      for (UnitId d : *dependents)
        has_passing_dependent = has_passing_dependent || passing.contains(d);
      if (!has_passing_dependent) last.insert(lesson);
    }
    // These last lessons represent the course. With none, the search moves on to the dependencies
    // of the course itself.
    if (!last.empty()) return last;
    resolve_all(*set_or_empty(graph->get_dependencies(unit)));
  }
  return out;
}

std::optional<UnitIdSet> Scheduler::effective_superseding(UnitId unit) {
  std::optional<SharedUnitSet> direct;
  {
    auto graph = data_.unit_graph->read();
    direct = graph->get_superseding(unit);
  }
  if (!direct) return std::nullopt;
  // expand(X): a superseding unit that is itself superseded is replaced by its own expansion.
  auto expand = [this](auto& self, const UnitIdSet& x) -> UnitIdSet {
    UnitIdSet out;
    for (UnitId s : x) {
      std::optional<SharedUnitSet> next;
      {
        // The guard covers only the lookup, as is_superseded goes on to score units and takes its
        // own locks.
        auto graph = data_.unit_graph->read();
        next = graph->get_superseding(s);
      }
      if (next && is_superseded(s, **next)) {
        UnitIdSet inner = self(self, **next);
        out.insert(inner.begin(), inner.end());
      } else {
        out.insert(s);
      }
    }
    return out;
  };
  return expand(expand, **direct);
}

bool Scheduler::is_superseded(UnitId unit, const UnitIdSet& superseding) {
  // Needed because both loops below would let an empty set through. The search passes an empty set
  // for units that nothing supersedes and expects false.
  if (superseding.empty()) return false;
  UnitScorer& scorer = unit_scorer_;
  // One exercise without a positive score keeps the unit in play, whatever the superseding units
  // have reached. A unit with no valid exercises passes this loop.
  for (UnitId exercise : valid_exercises(unit)) {
    auto score = scorer.exercise_score(exercise);
    if (!score || *score <= 0.0f) return false;
  }
  for (UnitId s : superseding) {
    auto score = scorer.get_unit_score(s);
    // An unscored superseding unit is ignored, so if none has a score, the unit's own exercises
    // alone decide.
    if (!score || !*score) continue;
    if (below(**score, data_.options.superseding_score)) return false;
  }
  return true;
}

std::vector<UnitId> Scheduler::valid_exercises(UnitId unit) const {
  // Held to the end so that the lesson and exercise checks of one call see the same blacklist.
  // valid_lesson_exercises takes the lock again, which works because reads are re-entrant.
  auto blacklist = data_.blacklist->read();
  std::optional<UnitType> type;
  {
    auto graph = data_.unit_graph->read();
    type = graph->get_unit_type(unit);
  }
  if (!type) return {};
  switch (*type) {
    case UnitType::Exercise:
      if (data_.blacklisted_or_false(unit)) return {};
      return {unit};
    case UnitType::Lesson:
      return valid_lesson_exercises(unit);
    case UnitType::Course: {
      if (data_.blacklisted_or_false(unit)) return {};
      SharedUnitSet lessons;
      {
        auto graph = data_.unit_graph->read();
        lessons = set_or_empty(graph->get_course_lessons(unit));
      }
      std::vector<UnitId> out;
      for (UnitId lesson : *lessons) {
        auto part = valid_lesson_exercises(lesson);
        out.insert(out.end(), part.begin(), part.end());
      }
      return out;
    }
  }
  return {};
}

std::vector<UnitId> Scheduler::valid_lesson_exercises(UnitId lesson) const {
  auto blacklist = data_.blacklist->read();
  if (data_.blacklisted_or_false(lesson)) return {};
  UnitId course;
  SharedUnitSet exercises;
  {
    auto graph = data_.unit_graph->read();
    course = graph->get_lesson_course(lesson).value_or(UnitId());
    exercises = set_or_empty(graph->get_lesson_exercises(lesson));
  }
  // A blacklisted course empties the lesson even when the lesson itself is not listed. The direct
  // callers that pass only a lesson depend on this check.
  if (data_.blacklisted_or_false(course)) return {};
  std::vector<UnitId> out;
  for (UnitId exercise : *exercises) {
    if (!data_.blacklisted_or_false(exercise)) out.push_back(exercise);
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Candidate search.

Result<std::vector<Candidate>> Scheduler::get_candidates(const ExerciseFilter* filter) {
  auto full_search = [this]() {
    return search_candidates(get_starting_units(nullptr), {}, nullptr, SearchMode::Full, {});
  };
  if (filter == nullptr) return full_search();

  // Owns the filter taken from a session, since unit_filter only points at it. It must outlive the
  // visit below.
  std::optional<UnitFilter> session_filter;
  const UnitFilter* unit_filter = nullptr;
  if (const auto* session = std::get_if<ExerciseFilter::StudySession>(&filter->variant)) {
    auto active = active_session_filter(session->session, session->start_time, utc_now());
    if (!active) return fail(std::move(active.error()));
    // A session part without a filter of its own is searched just like a request without a filter.
    if (!*active) return full_search();
    session_filter = std::move(**active);
    unit_filter = &*session_filter;
  } else {
    unit_filter = &std::get<ExerciseFilter::UnitFilter>(filter->variant).filter;
  }

  return std::visit(
      [this](const auto& f) -> Result<std::vector<Candidate>> {
        using F = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<F, UnitFilter::CourseFilter>) {
          return get_course_candidates(f.course_ids);
        } else if constexpr (std::is_same_v<F, UnitFilter::LessonFilter>) {
          std::vector<Candidate> out;
          // Lessons asked for by name skip the dependency and superseding checks of the search;
          // only the blacklist and the score-based share apply. A lesson listed twice is offered
          // twice, and one failure fails the whole request.
          for (UnitId lesson : f.lesson_ids) {
            auto part = get_lesson_candidates(lesson);
            if (!part) return fail(std::move(part.error()));
            std::move(part->begin(), part->end(), std::back_inserter(out));
          }
          return out;
        } else if constexpr (std::is_same_v<F, UnitFilter::MetadataFilter>) {
          return search_candidates(get_starting_units(&f.filter), {}, &f.filter, SearchMode::Full,
                                   {});
        } else if constexpr (std::is_same_v<F, UnitFilter::ReviewListFilter>) {
          std::vector<UnitId> entries;
          {
            auto review = data_.review_list->read();
            auto read = review->get_review_list_entries();
            if (!read) return fail(Error::from_kind(std::move(read.error())));
            // The entries are moved out so that the review list is unlocked before the scoring
            // starts.
            entries = std::move(*read);
          }
          auto counts = data_.handed_out_counts->read();
          std::vector<Candidate> out;
          for (UnitId entry : entries) {
            auto type = data_.require_unit_type(entry);
            if (!type) return fail(std::move(type.error()));
            if (*type == UnitType::Lesson) {
              auto part = get_lesson_candidates(entry);
              if (!part) return fail(std::move(part.error()));
              std::move(part->begin(), part->end(), std::back_inserter(out));
            } else if (*type == UnitType::Course) {
              auto part = get_course_candidates({entry});
              if (!part) return fail(std::move(part.error()));
              std::move(part->begin(), part->end(), std::back_inserter(out));
            } else {
              Candidate c;
              c.exercise_id = entry;
              c.lesson_id = id_or_empty(data_.require_exercise_lesson(entry));
              c.course_id = id_or_empty(data_.require_lesson_course(c.lesson_id));
              auto score = unit_scorer_.get_unit_score(entry);
              if (!score) return fail(std::move(score.error()));
              // An exercise without a score counts as 0, while a failed scoring call fails the
              // request.
              c.score = score->value_or(0.0f);
              auto forgetting = unit_scorer_.forgetting(entry);
              if (!forgetting) return fail(std::move(forgetting.error()));
              c.forgetting = *forgetting;
              auto trend = unit_scorer_.trend(entry);
              if (!trend) return fail(std::move(trend.error()));
              c.trend = *trend;
              if (auto it = counts->find(entry); it != counts->end())
                c.handed_out_count = it->second;
              out.push_back(std::move(c));
            }
          }
          return out;
        } else if constexpr (std::is_same_v<F, UnitFilter::Dependents>) {
          std::vector<SearchEntry> entries;
          // The given units are themselves the starting points, and their own dependencies are not
          // checked. Exercises among them are dropped by the search, which handles courses and
          // lessons.
          for (UnitId unit : f.unit_ids) entries.push_back({unit, 0});
          return search_candidates(std::move(entries), {}, nullptr, SearchMode::Full, {});
        } else {
          static_assert(std::is_same_v<F, UnitFilter::Dependencies>);
          std::vector<SearchEntry> entries;
          for (UnitId unit : f.unit_ids) {
            // Frontiers of several units may overlap. A lesson that occurs twice is still searched
            // once, because the search marks lessons as visited.
            for (UnitId x : dependency_frontier(unit, f.depth)) entries.push_back({x, 0});
          }
          return search_candidates(std::move(entries), {}, nullptr, SearchMode::Full, {});
        }
      },
      unit_filter->variant);
}

Result<std::optional<UnitFilter>> Scheduler::active_session_filter(const StudySession& session,
                                                                   const UtcTime& start_time,
                                                                   const UtcTime& present) const {
  const SessionPart part = active_session_part(session, start_time, present);
  if (const auto* f = std::get_if<SessionPart::UnitFilter>(&part.variant)) {
    return std::optional<UnitFilter>(f->filter);
  }
  if (const auto* saved = std::get_if<SessionPart::SavedFilter>(&part.variant)) {
    auto found = data_.require_saved_filter(saved->filter_id);
    if (!found) return fail(std::move(found.error()));
    return std::optional<UnitFilter>((*found)->filter);
  }
  // An empty optional is a success and means that the part has no filter; errors come only from a
  // saved filter that could not be fetched.
  return std::optional<UnitFilter>();
}

std::vector<Scheduler::SearchEntry> Scheduler::get_starting_units(const KeyValueFilter* filter) {
  UnitIdSet units;
  {
    auto graph = data_.unit_graph->read();
    units = *graph->get_dependency_sinks();
    // Replaces each unit without a manifest by its dependents until nothing changes. If X has none
    // and A depends on X, {X} becomes {A}, and the next round leaves {A} as it is. A missing unit
    // with no dependents drops out.
    while (true) {
      UnitIdSet next;
      for (UnitId u : units) {
        if (has_manifest(u)) {
          next.insert(u);
        } else {
          const SharedUnitSet dependents = set_or_empty(graph->get_dependents(u));
          next.insert(dependents->begin(), dependents->end());
        }
      }
      if (next == units) break;
      units = std::move(next);
    }
    // Stepping over a missing unit can reach one that also depends on a present unit. If A depends
    // on missing X and present B, A is removed here, since the search should come to it through B,
    // with the dependency check applied.
    std::erase_if(units, [&](UnitId u) {
      const SharedUnitSet dependencies = set_or_empty(graph->get_dependencies(u));
      for (UnitId d : *dependencies) {
        if (has_manifest(d)) return true;
      }
      return false;
    });
  }
  std::vector<SearchEntry> entries;
  for (UnitId u : units) {
    const std::vector<UnitId> lessons = valid_starting_lessons(u, filter);
    if (lessons.empty()) {
      // The unit stays as an entry when it has no eligible starting lessons, as for a plain lesson
      // or an empty course, so the search can still pass through it.
      entries.push_back({u, 0});
    } else {
      for (UnitId lesson : lessons) entries.push_back({lesson, 0});
    }
  }
  random::shuffle(entries);
  return entries;
}

// Walks the graph depth first with an explicit stack. Lessons yield candidates, courses only steer
// the walk, and a lesson that still needs work closes the path to its dependents.
Result<std::vector<Candidate>> Scheduler::search_candidates(std::vector<SearchEntry> stack,
                                                            UnitIdSet visited,
                                                            const KeyValueFilter* filter,
                                                            SearchMode mode,
                                                            const std::vector<UnitId>& courses) {
  std::vector<Candidate> result;
  std::uint64_t limit = 0;
  // Ten times the batch size, so 50 gives 500; a product that does not fit becomes the maximum
  // instead of wrapping to a small limit.
  if (__builtin_mul_overflow(data_.options.batch_size, std::uint64_t{10}, &limit))
    limit = UINT64_MAX;
  UnitIdSet lessons_in_progress;
  std::unordered_map<UnitId, std::uint64_t> lessons_left;
  // Counts the lessons of a course not yet visited, starting from the graph's total on first use.
  // The returned reference stays valid when other courses are added, as unordered_map never moves
  // its elements.
  auto lesson_count = [&](UnitId course) -> std::uint64_t& {
    auto it = lessons_left.find(course);
    if (it == lessons_left.end()) {
      auto graph = data_.unit_graph->read();
      it = lessons_left.emplace(course, set_or_empty(graph->get_course_lessons(course))->size())
               .first;
    }
    return it->second;
  };
  auto push_shuffled = [&](std::vector<UnitId> units, std::uint64_t depth) {
    random::shuffle(units);
    for (UnitId u : units) stack.push_back({u, depth});
  };
  auto superseded = [&](UnitId u) {
    return is_superseded(u, effective_superseding(u).value_or(UnitIdSet()));
  };

  while (!stack.empty()) {
    const SearchEntry entry = stack.back();
    stack.pop_back();
    const UnitId u = entry.unit;
    const std::uint64_t d = entry.depth;
    // Checked on popping, not on pushing, because a unit can be pushed along several paths before
    // it is first handled.
    if (visited.contains(u)) continue;
    std::optional<UnitType> type;
    {
      auto graph = data_.unit_graph->read();
      type = graph->get_unit_type(u);
    }
    if (!type) continue;

    if (*type == UnitType::Course && mode == SearchMode::Full) {
      // A course is popped at least twice in the usual case. With three lessons, the first pop
      // finds 3 left and only pushes starting lessons; the third lesson visited pushes the course
      // again, and that pop finds 0 and opens its dependents. Until then it must stay out of
      // visited, or the second pop would be skipped.
      push_shuffled(valid_starting_lessons(u, filter), d + 1);
      const bool b = data_.blacklisted_or_false(u);
      const bool a = apply_metadata_filter(u, filter).value_or(true);
      const std::uint64_t left = lesson_count(u);
      const bool s = superseded(u);
      // A course that is blacklisted, filtered out or superseded does not hold back what follows
      // it, so its dependents open at once.
      if (b || !a || left == 0 || s) {
        visited.insert(u);
        push_shuffled(valid_dependents(u, filter), d + 1);
      }
      continue;
    }
    if (*type != UnitType::Lesson) continue;

    visited.insert(u);
    UnitId c;
    {
      auto graph = data_.unit_graph->read();
      c = graph->get_lesson_course(u).value_or(UnitId());
    }
    if (mode == SearchMode::Full) {
      auto course = data_.require_lesson_course(u);
      if (!course) return fail(std::move(course.error()));
      // The lesson was marked visited above, so it is counted down once, even if it is later
      // filtered out or blacklisted. Testing for 0 first keeps the unsigned count from wrapping.
      std::uint64_t& left = lesson_count(*course);
      if (left == 0) {
        stack.push_back({*course, d + 1});
      } else if (--left == 0) {
        stack.push_back({*course, d + 1});
      }
    } else if (std::find(courses.begin(), courses.end(), c) == courses.end()) {
      // In restricted mode a lesson outside the requested courses ends its path: it gives no
      // candidates and its dependents are not followed.
      continue;
    }

    std::vector<UnitId> dependents = valid_dependents(u, filter);
    const bool b = data_.blacklisted_or_false(u);
    const bool a = apply_metadata_filter(u, filter).value_or(true);
    const bool s1 = superseded(u);
    const bool s2 = superseded(c);
    // A lesson that is not offered is passed through, so the lessons behind it can still be
    // reached.
    if (b || !a || s1 || s2) {
      push_shuffled(std::move(dependents), d + 1);
      continue;
    }
    auto selected = select_lesson_candidates(u, d);
    if (!selected) return fail(std::move(selected.error()));
    auto& [candidates, average] = *selected;
    const std::optional<float> trials = unit_scorer_.average_trials(u);
    // The lesson has been scored but misses the criteria, so its exercises are offered and its
    // dependents are not pushed. When no trial average is available, the walk goes on to the
    // dependents instead.
    if (trials && !candidates.empty() &&
        (below(average, data_.options.minimum_score) ||
         below(*trials, data_.options.minimum_average_trials))) {
      for (Candidate& candidate : candidates) candidate.below_criteria = true;
      admit_lesson(result, std::move(candidates), u, average, lessons_in_progress);
      // The limit is tested on this path alone, so lessons that meet the criteria can carry the
      // result beyond it.
      if (result.size() >= limit) return result;
      // Mixing the whole stack makes the walk continue at a random open branch instead of the
      // neighbour of the lesson just blocked.
      random::shuffle(stack);
      continue;
    }
    admit_lesson(result, std::move(candidates), u, average, lessons_in_progress);
    push_shuffled(std::move(dependents), d + 1);
  }
  return result;
}

void Scheduler::admit_lesson(std::vector<Candidate>& result, std::vector<Candidate> candidates,
                             UnitId lesson, float average, UnitIdSet& lessons_in_progress) const {
  if (candidates.empty()) return;
  auto append = [&] {
    std::move(candidates.begin(), candidates.end(), std::back_inserter(result));
  };
  // A NaN average counts as greater.
  if (!(average <= data_.options.mastery_windows[1].end)) return append();
  if (lessons_in_progress.contains(lesson)) return append();
  // Caps how many lessons with averages up to the end of the second window share one search. With
  // a cap of 5, the sixth such lesson loses its candidates, but the walk continues, and lessons
  // above that window are still admitted.
  if (lessons_in_progress.size() >= data_.options.max_lessons_in_progress) return;
  lessons_in_progress.insert(lesson);
  append();
}

Result<std::pair<std::vector<Candidate>, float>> Scheduler::select_lesson_candidates(
    UnitId lesson, std::uint64_t depth) {
  const std::vector<UnitId> exercises = valid_lesson_exercises(lesson);
  if (exercises.empty()) return std::pair{std::vector<Candidate>(), 0.0f};
  const UnitId course = id_or_empty(data_.require_lesson_course(lesson));
  std::vector<Candidate> candidates;
  {
    auto counts = data_.handed_out_counts->read();
    for (UnitId exercise : exercises) {
      Candidate c;
      c.exercise_id = exercise;
      c.lesson_id = lesson;
      c.course_id = course;
      c.depth = static_cast<float>(depth + 1);
      // Score, forgetting and trend of one estimate (the lesson's exercises are exercises).
      auto estimate = unit_scorer_.exercise_estimate(exercise);
      if (!estimate) return fail(std::move(estimate.error()));
      c.score = (*estimate)->score;
      c.forgetting = (*estimate)->forgetting;
      c.trend = (*estimate)->trend;
      if (auto it = counts->find(exercise); it != counts->end()) c.handed_out_count = it->second;
      candidates.push_back(std::move(c));
    }
  }
  float sum = 0.0f;
  for (const Candidate& c : candidates) sum += c.score;
  const float average = sum / static_cast<float>(candidates.size());
  const float minimum = data_.options.minimum_score;
  // Lessons averaging 4 or more, or under the minimum, keep all their exercises. This also
  // protects the division below: with a minimum of 4 or more, any numeric average returns here, so
  // 4 - minimum is positive afterwards.
  if (average >= 4.0f || average < minimum) return std::pair{std::move(candidates), average};

  const float h = std::clamp(data_.options.minimum_fraction, 0.0f, 1.0f);
  // Rises linearly from h at the minimum score to 1 at a score of 4. With a minimum of 2.5, h =
  // 0.25 and an average of 3.25, f is 0.75 * 0.75 / 1.5 + 0.25 = 0.625, so 6 of 10 exercises stay.
  float f = (1.0f - h) * (average - minimum) / (4.0f - minimum) + h;
  f = std::clamp(f, 0.0f, 1.0f);
  const float product = std::floor(static_cast<float>(candidates.size()) * f);
  std::uint64_t n = 0;
  // Converting a float of 2^64 or more to a 64-bit integer is undefined, so such values are capped
  // first.
  if (product >= 18446744073709551616.0f) {
    n = UINT64_MAX;
  } else if (product > 0.0f) {
    n = static_cast<std::uint64_t>(product);
  }
  // A positive share offers at least one exercise: 5 exercises at f = 0.1 floor to 0 but give 1.
  const std::uint64_t k = f <= 0.0f ? n : std::max<std::uint64_t>(1, n);
  // Shuffling before the cut makes the kept part a random one. The average returned with it still
  // covers all valid exercises, which is what the search tests against its criteria.
  random::shuffle(candidates);
  if (k < candidates.size()) candidates.resize(static_cast<std::size_t>(k));
  return std::pair{std::move(candidates), average};
}

Result<std::vector<Candidate>> Scheduler::get_lesson_candidates(UnitId lesson) {
  auto selected = select_lesson_candidates(lesson, 0);
  if (!selected) return fail(std::move(selected.error()));
  return std::move(selected->first);
}

Result<std::vector<Candidate>> Scheduler::get_course_candidates(
    const std::vector<UnitId>& courses) {
  auto graph = data_.unit_graph->read();
  std::vector<SearchEntry> stack;
  UnitIdSet visited;
  for (UnitId course : courses) {
    const SharedUnitSet starting = set_or_empty(graph->get_starting_lessons(course));
    for (UnitId lesson : *starting) {
      // Starting lessons go in without a dependency check, so a requested course can be practised
      // even when the units before it are not mastered. Lessons further in are reached through
      // valid_dependents, which does check.
      stack.push_back({lesson, 0});
    }
    visited.insert(course);
  }
  return search_candidates(std::move(stack), std::move(visited), nullptr, SearchMode::Restricted,
                           courses);
}

std::vector<UnitId> Scheduler::dependency_frontier(UnitId unit, std::uint64_t depth) const {
  auto graph = data_.unit_graph->read();
  std::vector<UnitId> out;
  std::vector<SearchEntry> stack{{unit, 0}};
  while (!stack.empty()) {
    const SearchEntry entry = stack.back();
    stack.pop_back();
    // Depth 0 returns the unit itself. If C depends on B and B on A, depth 1 from C gives B, and
    // depth 5 gives A, where the chain ends. A unit reached by two paths appears twice.
    if (entry.depth == depth) {
      out.push_back(entry.unit);
      continue;
    }
    auto dependencies = graph->get_dependencies(entry.unit);
    if (!dependencies || (*dependencies)->empty()) {
      out.push_back(entry.unit);
      continue;
    }
    for (UnitId y : **dependencies) stack.push_back({y, entry.depth + 1});
  }
  // Dependencies can name units for which the graph has no type. They end up in the list like any
  // other end of a chain and are removed here.
  std::erase_if(out, [&](UnitId u) { return !graph->get_unit_type(u).has_value(); });
  return out;
}

}  // namespace sorvik
