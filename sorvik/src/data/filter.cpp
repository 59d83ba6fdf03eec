#include "sorvik/data/filter.h"

#include <algorithm>

namespace sorvik {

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

template <class Test>
bool join(FilterOp op, const std::vector<const KeyValueFilter*>& filters, Test test) {
  if (op == FilterOp::All) {
    return std::all_of(filters.begin(), filters.end(), [&](const auto* f) { return test(*f); });
  }
  return std::any_of(filters.begin(), filters.end(), [&](const auto* f) { return test(*f); });
}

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
  const auto& combined = std::get<CombinedFilter>(variant);
  return join(combined.op, pointers(combined.filters), [&](const KeyValueFilter& f) {
    return f.matches_lesson(course_metadata, lesson_metadata);
  });
}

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
  const bool a = join(combined.op, course_group, test);
  if (others.empty()) return a;
  return combined.op == FilterOp::All && a && join(combined.op, others, test);
}

namespace {

constexpr json::Variant kFilterOps[] = {{"All", false}, {"Any", false}};
constexpr json::Variant kFilterTypes[] = {{"Include", false}, {"Exclude", false}};
constexpr json::Variant kKeyValueFilters[] = {
    {"CourseFilter", true}, {"LessonFilter", true}, {"CombinedFilter", true}};
constexpr json::Variant kUnitFilters[] = {{"CourseFilter", true},   {"LessonFilter", true},
                                          {"MetadataFilter", true}, {"ReviewListFilter", false},
                                          {"Dependents", true},     {"Dependencies", true}};

constexpr json::Field kKeyValueFields[] = {{"key"}, {"value"}, {"filter_type"}};
constexpr json::Field kCombinedFields[] = {{"op"}, {"filters"}};

template <class Condition>
Result<void> read_condition(json::Cursor& c, std::string_view name, Condition& out) {
  return c.read_record({name, kKeyValueFields}, [&out](std::size_t i, json::Cursor& c) {
    switch (i) {
      case 0:
        return json::read_value(c, out.key);
      case 1:
        return json::read_value(c, out.value);
      default:
        return read_value(c, out.filter_type);
    }
  });
}

// A record of one list of unit ids.
Result<void> read_ids(json::Cursor& c, std::string_view name, std::string_view field,
                      std::vector<UnitId>& out) {
  const json::Field fields[] = {{field}};
  return c.read_record({name, fields},
                       [&out](std::size_t, json::Cursor& c) { return json::read_value(c, out); });
}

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

Result<void> read_value(json::Cursor& c, KeyValueFilter& out) {
  auto index = c.read_variant(kKeyValueFilters, [&out](std::size_t v, json::Cursor& c) {
    switch (v) {
      case 0: {
        KeyValueFilter::CourseFilter f;
        auto r = read_condition(c, "struct variant KeyValueFilter::CourseFilter", f);
        out.variant = std::move(f);
        return r;
      }
      case 1: {
        KeyValueFilter::LessonFilter f;
        auto r = read_condition(c, "struct variant KeyValueFilter::LessonFilter", f);
        out.variant = std::move(f);
        return r;
      }
      default: {
        KeyValueFilter::CombinedFilter f;
        auto r =
            c.read_record({"struct variant KeyValueFilter::CombinedFilter", kCombinedFields},
                          [&f](std::size_t i, json::Cursor& c) {
                            return i == 0 ? read_value(c, f.op) : json::read_value(c, f.filters);
                          });
        out.variant = std::move(f);
        return r;
      }
    }
  });
  if (!index) return std::unexpected(std::move(index.error()));
  return {};
}

Result<void> read_value(json::Cursor& c, UnitFilter& out) {
  auto index = c.read_variant(kUnitFilters, [&out](std::size_t v, json::Cursor& c) {
    switch (v) {
      case 0: {
        UnitFilter::CourseFilter f;
        auto r = read_ids(c, "struct variant UnitFilter::CourseFilter", "course_ids", f.course_ids);
        out.variant = std::move(f);
        return r;
      }
      case 1: {
        UnitFilter::LessonFilter f;
        auto r = read_ids(c, "struct variant UnitFilter::LessonFilter", "lesson_ids", f.lesson_ids);
        out.variant = std::move(f);
        return r;
      }
      case 2: {
        static constexpr json::Field kFields[] = {{"filter"}};
        UnitFilter::MetadataFilter f;
        auto r =
            c.read_record({"struct variant UnitFilter::MetadataFilter", kFields},
                          [&f](std::size_t, json::Cursor& c) { return read_value(c, f.filter); });
        out.variant = std::move(f);
        return r;
      }
      case 4: {
        UnitFilter::Dependents f;
        auto r = read_ids(c, "struct variant UnitFilter::Dependents", "unit_ids", f.unit_ids);
        out.variant = std::move(f);
        return r;
      }
      default: {
        static constexpr json::Field kFields[] = {{"unit_ids"}, {"depth"}};
        UnitFilter::Dependencies f;
        auto r = c.read_record({"struct variant UnitFilter::Dependencies", kFields},
                               [&f](std::size_t i, json::Cursor& c) {
                                 return i == 0 ? json::read_value(c, f.unit_ids)
                                               : json::read_value(c, f.depth);
                               });
        out.variant = std::move(f);
        return r;
      }
    }
  });
  if (!index) return std::unexpected(std::move(index.error()));
  if (*index == 3) out.variant = UnitFilter::ReviewListFilter{};
  return {};
}

}  // namespace sorvik
