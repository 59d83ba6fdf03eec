/*
 * Encodes a course library as one flat run of bytes. CourseDataWriter appends primitive values to
 * a single buffer, and the free functions walk the records and append their fields in a fixed
 * order. Nothing in the bytes names a field or its type, so the order of the calls is the format
 * itself, and a reader has to take the same fields in the same order. Optional values begin with a
 * presence byte, lists and maps with a count, and variants with the index of the alternative held.
 */
#include "course_data_writer.h"

#include <algorithm>
#include <bit>

namespace course_compiler {

using namespace sorvik;

// 300 becomes the two bytes 0xAC 0x02: its low seven bits (0x2C) go first with the top bit set to
// say that more follow, then 300 >> 7 = 2 ends the number. Zero still takes one byte, and the
// largest values take ten.
void CourseDataWriter::varint(std::uint64_t value) {
  while (value >= 0x80) {
    bytes_.push_back(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(value));
}

void CourseDataWriter::float32(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  // Shifting the bit pattern out puts the least significant byte first whatever the host's byte
  // order: 1.0f (0x3F800000) becomes 00 00 80 3F.
  for (int k = 0; k < 4; ++k) bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * k)));
}

void CourseDataWriter::text(std::string_view value) {
  // The length counts bytes, not characters, and no terminator follows, so a zero byte inside the
  // text does no harm.
  varint(value.size());
  bytes_.insert(bytes_.end(), value.begin(), value.end());
}

namespace {

template <class T, class WriteOne>
void write_optional(CourseDataWriter& out, const std::optional<T>& value, WriteOne write_one) {
  out.option_tag(value.has_value());
  if (value) write_one(out, *value);
}

// The count goes first because elements have no separators; an empty range is the single byte 0.
// Elements keep the order of the range, so an unordered container has to be sorted beforehand, as
// id_set does.
template <class Range, class WriteOne>
void write_list(CourseDataWriter& out, const Range& values, WriteOne write_one) {
  out.varint(std::size(values));
  for (const auto& v : values) write_one(out, v);
}

// These small functions share the shape (writer, value) so that their names can be passed as the
// write_one of write_optional and write_list or the write_value of unit_map.
void text(CourseDataWriter& out, const std::string& value) { out.text(value); }
void id(CourseDataWriter& out, UnitId value) { out.id(value); }
void optional_text(CourseDataWriter& out, const std::optional<std::string>& value) {
  write_optional(out, value, text);
}
void weighted_id(CourseDataWriter& out, const WeightedId& value) {
  out.id(value.first);
  out.float32(value.second);
}
void transcription_link(CourseDataWriter& out, const TranscriptionLink& link) {
  out.variant_index(0);
  out.text(link.url);
}
void literacy_item(CourseDataWriter& out, const LiteracyItem& item) {
  out.text(item.first);
  optional_text(out, item.second);
}

// Keys of an unordered container in ascending order.
template <class Container>
std::vector<typename Container::key_type> sorted_keys(const Container& c) {
  std::vector<typename Container::key_type> keys;
  keys.reserve(c.size());
  for (const auto& entry : c) {
    // Map entries are pairs and give their first; set entries are the keys themselves. The choice
    // falls at compile time, so one function serves both kinds of container.
    if constexpr (requires { entry.first; }) {
      keys.push_back(entry.first);
    } else {
      keys.push_back(entry);
    }
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

// Writes the tree depth first: a child's key stands right before its whole subtree, and a leaf
// ends with the count 0. The children go out in their container's own order, with no sorting here.
void settings_node(CourseDataWriter& out, const SettingsNode& node) {
  out.text(node.first_text);
  out.text(node.second_text);
  out.varint(node.children.size());
  for (const auto& [key, child] : node.children) {
    out.varint(key);
    settings_node(out, child);
  }
}

void settings_item(CourseDataWriter& out, const SettingsItem& item) {
  const SettingsRecord& r = item.record;
  out.variant_index(0);
  out.text(r.first_text);
  out.text(r.second_text);
  optional_text(out, r.optional_a);
  optional_text(out, r.optional_b);
  optional_text(out, r.optional_c);
  write_optional(out, r.link, transcription_link);
  out.varint(item.pairs.size());
  for (const auto& [key, pair] : item.pairs) {
    out.varint(key);
    out.text(pair.first);
    out.text(pair.second);
  }
}

}  // namespace

// The index is the alternative's position in the variant, so reordering the alternatives changes
// the format as well as the meaning of the cases below.
void write_text_asset(CourseDataWriter& out, const TextAsset& asset) {
  out.variant_index(static_cast<std::uint32_t>(asset.index()));
  switch (asset.index()) {
    case 0:
      out.text(std::get<TextAssetFile>(asset).path);
      break;
    case 1:
      out.text(std::get<TextAssetInline>(asset).text);
      break;
    default:
      // Has the same layout as the inline text above, a length and the bytes, so only the index
      // tells the two apart. std::get throws if the asset holds another type, so an added
      // alternative cannot be written as this one.
      out.id(std::get<TextAssetInlineShared>(asset).text);
      break;
  }
}

void write_exercise_asset(CourseDataWriter& out, const ExerciseAsset& asset) {
  out.variant_index(static_cast<std::uint32_t>(asset.index()));
  std::visit(
      [&out](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, BasicAsset>) {
          write_text_asset(out, a.content);
        } else if constexpr (std::is_same_v<A, FlashcardFilesAsset>) {
          out.text(a.front_path);
          optional_text(out, a.back_path);
        } else if constexpr (std::is_same_v<A, FlashcardAsset>) {
          out.text(a.front);
          optional_text(out, a.back);
        } else if constexpr (std::is_same_v<A, LiteracyAsset>) {
          out.variant_index(static_cast<std::uint32_t>(a.lesson_type));
          write_list(out, a.examples, literacy_item);
          write_list(out, a.exceptions, literacy_item);
        } else if constexpr (std::is_same_v<A, OtherAsset>) {
          out.text(a.text);
          optional_text(out, a.extra_text);
          optional_text(out, a.second_extra_text);
        } else {
          // Takes whichever alternative is not named above; a new one compiles here only if it has
          // content and link members.
          out.text(a.content);
          write_optional(out, a.link, transcription_link);
        }
      },
      asset);
}

void write_course_settings(CourseDataWriter& out, const CourseSettings& settings) {
  out.variant_index(static_cast<std::uint32_t>(settings.index()));
  std::visit(
      [&out](const auto& s) {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, CourseSettingsFlagOnly>) {
          out.boolean(s.flag);
        } else if constexpr (std::is_same_v<S, CourseSettingsFlagAndChoice>) {
          out.boolean(s.flag);
          out.variant_index(s.choice);
        } else if constexpr (std::is_same_v<S, CourseSettingsTextTree>) {
          // The root is a variant inside a variant, with an index of its own. The visitor is the
          // same for its alternatives, so each needs a text member.
          out.variant_index(static_cast<std::uint32_t>(s.root.index()));
          std::visit([&out](const auto& t) { out.text(t.text); }, s.root);
          settings_node(out, s.tree);
        } else {
          write_list(out, s.unit_ids, id);
          out.text(s.text);
          write_list(out, s.items, settings_item);
          out.boolean(s.first_flag);
          out.boolean(s.second_flag);
        }
      },
      settings);
}

void write_metadata(CourseDataWriter& out, const Metadata& metadata) {
  out.varint(metadata.size());
  for (const auto& [key, values] : metadata) {
    out.text(key);
    write_list(out, values, text);
  }
}

// The field order differs from that of a lesson: here the name follows the id, there it comes
// after the relations and the course id.
void write_course_manifest(CourseDataWriter& out, const CourseManifest& m) {
  out.id(m.id);
  out.text(m.name);
  write_list(out, m.dependencies, id);
  write_list(out, m.encompassed, weighted_id);
  write_list(out, m.superseded, id);
  optional_text(out, m.description);
  // An absent list (byte 0) and a present but empty one (bytes 1 and 0) stay distinct.
  write_optional(out, m.extra_texts,
                 [](CourseDataWriter& o, const auto& texts) { write_list(o, texts, text); });
  write_optional(out, m.metadata, write_metadata);
  write_optional(out, m.extra_asset, write_text_asset);
  write_optional(out, m.instructions, write_text_asset);
  write_optional(out, m.settings, write_course_settings);
}

void write_lesson_manifest(CourseDataWriter& out, const LessonManifest& m) {
  out.id(m.id);
  write_list(out, m.dependencies, id);
  write_list(out, m.encompassed, weighted_id);
  write_list(out, m.superseded, id);
  out.id(m.course_id);
  out.text(m.name);
  optional_text(out, m.description);
  write_optional(out, m.metadata, write_metadata);
  write_optional(out, m.extra_asset, write_text_asset);
  write_optional(out, m.instructions, write_text_asset);
}

void write_exercise_manifest(CourseDataWriter& out, const ExerciseManifest& m) {
  out.id(m.id);
  out.id(m.lesson_id);
  out.id(m.course_id);
  out.text(m.name);
  optional_text(out, m.description);
  out.variant_index(static_cast<std::uint32_t>(m.kind));
  write_exercise_asset(out, m.asset);
}

namespace {

// A null pointer and an empty set both come out as the count 0, so the bytes do not keep the
// difference.
void id_set(CourseDataWriter& out, const std::shared_ptr<UnitIdSet>& set) {
  if (!set) {
    out.varint(0);
    return;
  }
  write_list(out, sorted_keys(*set), id);
}

void weighted_list(CourseDataWriter& out, const WeightedList& list) {
  write_list(out, list, weighted_id);
}

// A map keyed by unit id, written in id order.
template <class V, class WriteValue>
void unit_map(CourseDataWriter& out, const UnitMap<V>& map, WriteValue write_value) {
  out.varint(map.size());
  for (UnitId key : sorted_keys(map)) {
    out.id(key);
    // The lookup cannot fail, since the keys were taken from this same map.
    write_value(out, map.at(key));
  }
}

}  // namespace

// Several relations share one layout, so swapping two of these lines would still give well-formed
// bytes, only with the relations exchanged for the reader.
void write_unit_graph(CourseDataWriter& out, const UnitGraph& graph) {
  const UnitGraphRelations& r = graph.relations();
  unit_map(out, r.unit_types, [](CourseDataWriter& o, UnitType type) {
    o.variant_index(static_cast<std::uint32_t>(type));
  });
  unit_map(out, r.course_lessons, id_set);
  unit_map(out, r.starting_lessons, id_set);
  unit_map(out, r.lesson_course, id);
  unit_map(out, r.lesson_exercises, id_set);
  unit_map(out, r.exercise_lesson, id);
  unit_map(out, r.dependencies, id_set);
  unit_map(out, r.dependents, id_set);
  id_set(out, r.dependency_sinks);
  unit_map(out, r.encompassed, weighted_list);
  unit_map(out, r.encompassing, weighted_list);
  unit_map(out, r.superseded, id_set);
  unit_map(out, r.superseding, id_set);
}

std::vector<std::uint8_t> write_serialized_library(const SerializedCourseLibrary& library) {
  CourseDataWriter out;
  write_unit_graph(out, library.graph);
  unit_map(out, library.course_manifests, write_course_manifest);
  unit_map(out, library.lesson_manifests, write_lesson_manifest);
  unit_map(out, library.exercise_manifests, write_exercise_manifest);
  // Moving the writer selects the overload of bytes() for rvalues, which hands the buffer over
  // instead of copying it.
  return std::move(out).bytes();
}

}  // namespace course_compiler
