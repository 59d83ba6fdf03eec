/*
 * Tests course and lesson metadata against key-value filters, and reads filters, saved filters and
 * study sessions from JSON. A match runs from KeyValueFilter down to metadata_matches, and
 * combined filters recurse through join. On the reading side, each variant has a table of names;
 * the index of the name found picks the switch case that reads the payload, so the order of a
 * table and the cases of its switch have to change together.
 */
#include "sorvik/data/filter.h"

#include <algorithm>

namespace sorvik {

// Missing metadata or a missing key counts as not found, so an Exclude filter matches there. With
// the values "C" and "G" under the key, the value "C" gives true for Include and false for
// Exclude; with no metadata at all it gives false for Include and true for Exclude.
bool metadata_matches(const std::optional<Metadata>& metadata, std::string_view key,
                      std::string_view value, FilterType filter_type) {
  bool found = false;
  if (metadata) {
    if (auto entry = metadata->find(std::string(key)); entry != metadata->end()) {
      found = std::find(entry->second.begin(), entry->second.end(), value) != entry->second.end();
    }
  }
  return filter_type == FilterType::Include ? found : !found;
}

namespace {

// Stops at the first filter that settles the answer. An empty list is true for All and false for
// Any, which matches_course relies on when it has no direct course conditions.
template <class Test>
bool join(FilterOp op, const std::vector<const KeyValueFilter*>& filters, Test test) {
  if (op == FilterOp::All) {
    return std::all_of(filters.begin(), filters.end(), [&](const auto* f) { return test(*f); });
  }
  return std::any_of(filters.begin(), filters.end(), [&](const auto* f) { return test(*f); });
}

// The pointers refer into filters, which must outlive them. They let matches_lesson use the same
// join as matches_course, which passes selected groups, without copying nested filters.
std::vector<const KeyValueFilter*> pointers(const std::vector<KeyValueFilter>& filters) {
  std::vector<const KeyValueFilter*> out;
  for (const auto& f : filters) out.push_back(&f);
  return out;
}

}  // namespace

bool KeyValueFilter::matches_lesson(const std::optional<Metadata>& course_metadata,
                                    const std::optional<Metadata>& lesson_metadata) const {
  if (const auto* f = std::get_if<CourseFilter>(&variant)) {
    return metadata_matches(course_metadata, f->key, f->value, f->filter_type);
  }
  if (const auto* f = std::get_if<LessonFilter>(&variant)) {
    return metadata_matches(lesson_metadata, f->key, f->value, f->filter_type);
  }
  // Both plain alternatives have returned by now, so this get cannot throw for them; the same
  // holds in matches_course.
  const auto& combined = std::get<CombinedFilter>(variant);
  return join(combined.op, pointers(combined.filters), [&](const KeyValueFilter& f) {
    return f.matches_lesson(course_metadata, lesson_metadata);
  });
}

// Tests a course on its own, where a lesson condition is never met. A combined filter is split
// into direct course conditions and the rest. If there is a rest, only All can match, and every
// part must hold; Any then gives false even when a course condition is met.
bool KeyValueFilter::matches_course(const std::optional<Metadata>& course_metadata) const {
  if (const auto* f = std::get_if<CourseFilter>(&variant)) {
    return metadata_matches(course_metadata, f->key, f->value, f->filter_type);
  }
  if (std::holds_alternative<LessonFilter>(variant)) return false;
  const auto& combined = std::get<CombinedFilter>(variant);
  std::vector<const KeyValueFilter*> course_group;
  std::vector<const KeyValueFilter*> others;
  for (const auto& f : combined.filters) {
    (std::holds_alternative<CourseFilter>(f.variant) ? course_group : others).push_back(&f);
  }
  auto test = [&](const KeyValueFilter& f) { return f.matches_course(course_metadata); };
  // With All and no direct course conditions this is true, leaving the decision to the nested
  // filters below.
  const bool a = join(combined.op, course_group, test);
  if (others.empty()) return a;
  return combined.op == FilterOp::All && a && join(combined.op, others, test);
}

namespace {

// The position in the table is the value cast to the enum in read_unit_enum, so the names must
// stay in the order of the enumerators.
constexpr json::Variant kFilterOps[] = {{"All", false}, {"Any", false}};
constexpr json::Variant kFilterTypes[] = {{"Include", false}, {"Exclude", false}};
constexpr json::Variant kKeyValueFilters[] = {
    {"CourseFilter", true}, {"LessonFilter", true}, {"CombinedFilter", true}};
// ReviewListFilter, at index 3, is the one name here without a payload; read_value for UnitFilter
// handles it outside its switch.
constexpr json::Variant kUnitFilters[] = {{"CourseFilter", true},   {"LessonFilter", true},
                                          {"MetadataFilter", true}, {"ReviewListFilter", false},
                                          {"Dependents", true},     {"Dependencies", true}};

// Field names pair by position with the output arguments given to read_fields, so reordering one
// side means reordering the other.
constexpr json::Field kKeyValueFields[] = {{"key"}, {"value"}, {"filter_type"}};
constexpr json::Field kCombinedFields[] = {{"op"}, {"filters"}};

// A template because course and lesson conditions are separate types that share the members key,
// value and filter_type.
template <class Condition>
Result<void> read_condition(json::Cursor& c, std::string_view name, Condition& out) {
  return json::read_fields(c, {name, kKeyValueFields}, out.key, out.value, out.filter_type);
}

// A record of one list of unit ids.
Result<void> read_ids(json::Cursor& c, std::string_view name, std::string_view field,
                      std::vector<UnitId>& out) {
  const json::Field fields[] = {{field}};
  return json::read_fields(c, {name, fields}, out);
}

// Reads one alternative of a variant with `read` and stores it, complete or not.
template <class Alternative, class Variant, class Read>
Result<void> read_alternative(Variant& target, Read read) {
  Alternative alternative{};
  // Reads into a local, so the target keeps its previous alternative until the read has finished.
  auto r = read(alternative);
  target = std::move(alternative);
  return r;
}

// Passes no payload reader, since these names stand alone. For example, "Any" is at index 1 of
// kFilterOps, so out becomes the FilterOp with value 1.
template <class Enum>
Result<void> read_unit_enum(json::Cursor& c, std::span<const json::Variant> variants, Enum& out) {
  auto index = c.read_variant(variants, nullptr);
  if (!index) return std::unexpected(std::move(index.error()));
  out = static_cast<Enum>(*index);
  return {};
}

}  // namespace

Result<void> read_value(json::Cursor& c, FilterOp& out) {
  return read_unit_enum(c, kFilterOps, out);
}

Result<void> read_value(json::Cursor& c, FilterType& out) {
  return read_unit_enum(c, kFilterTypes, out);
}

// A combined filter holds a list of filters of this same type, so nested ones are read by this
// function again.
Result<void> read_value(json::Cursor& c, KeyValueFilter& out) {
  using F = KeyValueFilter;
  auto index = c.read_variant(kKeyValueFilters, [&out](std::size_t v, json::Cursor& c) {
    switch (v) {
      case 0:
        return read_alternative<F::CourseFilter>(out.variant, [&c](auto& f) {
          return read_condition(c, "struct variant KeyValueFilter::CourseFilter", f);
        });
      case 1:
        return read_alternative<F::LessonFilter>(out.variant, [&c](auto& f) {
          return read_condition(c, "struct variant KeyValueFilter::LessonFilter", f);
        });
      // Covers index 2, the last name in the table, and gives the callback a return on every path.
      default:
        return read_alternative<F::CombinedFilter>(out.variant, [&c](auto& f) {
          return json::read_fields(
              c, {"struct variant KeyValueFilter::CombinedFilter", kCombinedFields}, f.op,
              f.filters);
        });
    }
  });
  if (!index) return std::unexpected(std::move(index.error()));
  return {};
}

Result<void> read_value(json::Cursor& c, UnitFilter& out) {
  using F = UnitFilter;
  auto index = c.read_variant(kUnitFilters, [&out](std::size_t v, json::Cursor& c) {
    switch (v) {
      case 0:
        return read_alternative<F::CourseFilter>(out.variant, [&c](auto& f) {
          return read_ids(c, "struct variant UnitFilter::CourseFilter", "course_ids", f.course_ids);
        });
      case 1:
        return read_alternative<F::LessonFilter>(out.variant, [&c](auto& f) {
          return read_ids(c, "struct variant UnitFilter::LessonFilter", "lesson_ids", f.lesson_ids);
        });
      case 2:
        return read_alternative<F::MetadataFilter>(out.variant, [&c](auto& f) {
          static constexpr json::Field kFields[] = {{"filter"}};
          return json::read_fields(c, {"struct variant UnitFilter::MetadataFilter", kFields},
                                   f.filter);
        });
      // The cases skip from 2 to 4 because index 3 has no payload to read; default then stands for
      // index 5, Dependencies.
      case 4:
        return read_alternative<F::Dependents>(out.variant, [&c](auto& f) {
          return read_ids(c, "struct variant UnitFilter::Dependents", "unit_ids", f.unit_ids);
        });
      default:
        return read_alternative<F::Dependencies>(out.variant, [&c](auto& f) {
          static constexpr json::Field kFields[] = {{"unit_ids"}, {"depth"}};
          return json::read_fields(c, {"struct variant UnitFilter::Dependencies", kFields},
                                   f.unit_ids, f.depth);
        });
    }
  });
  if (!index) return std::unexpected(std::move(index.error()));
  // No case above builds this alternative, so it is stored here, once the name has been read
  // without error.
  if (*index == 3) out.variant = UnitFilter::ReviewListFilter{};
  return {};
}

Result<void> read_value(json::Cursor& c, SavedFilter& out) {
  static constexpr json::Field kFields[] = {{"id"}, {"description"}, {"filter"}};
  return json::read_fields(c, {"struct SavedFilter", kFields}, out.id, out.description, out.filter);
}

// Works on whichever alternative is held, so every kind of session part needs a duration member
// for this to compile.
std::uint32_t SessionPart::duration() const {
  return std::visit([](const auto& part) { return part.duration; }, variant);
}

Result<void> read_value(json::Cursor& c, SessionPart& out) {
  static constexpr json::Variant kVariants[] = {
      {"UnitFilter", true}, {"SavedFilter", true}, {"NoFilter", true}};
  using P = SessionPart;
  auto index = c.read_variant(kVariants, [&out](std::size_t v, json::Cursor& c) {
    switch (v) {
      case 0:
        return read_alternative<P::UnitFilter>(out.variant, [&c](auto& p) {
          static constexpr json::Field kFields[] = {{"filter"}, {"duration"}};
          return json::read_fields(c, {"struct variant SessionPart::UnitFilter", kFields}, p.filter,
                                   p.duration);
        });
      // Only the id of the saved filter is stored; nothing here checks that such a filter exists.
      case 1:
        return read_alternative<P::SavedFilter>(out.variant, [&c](auto& p) {
          static constexpr json::Field kFields[] = {{"filter_id"}, {"duration"}};
          return json::read_fields(c, {"struct variant SessionPart::SavedFilter", kFields},
                                   p.filter_id, p.duration);
        });
      default:
        return read_alternative<P::NoFilter>(out.variant, [&c](auto& p) {
          static constexpr json::Field kFields[] = {{"duration"}};
          return json::read_fields(c, {"struct variant SessionPart::NoFilter", kFields},
                                   p.duration);
        });
    }
  });
  if (!index) return std::unexpected(std::move(index.error()));
  return {};
}

Result<void> read_value(json::Cursor& c, StudySession& out) {
  static constexpr json::Field kFields[] = {{"id"}, {"description", false}, {"parts", false}};
  return json::read_fields(c, {"struct StudySession", kFields}, out.id, out.description, out.parts);
}

}  // namespace sorvik
