/*
 * Builds the course, lesson and exercise manifests, with the assets and settings inside them, from
 * a CourseDataReader. The manifest decoders pass smaller decoders to read_optional, read_list and
 * read_map, which deal with the tags and counts. Fields are recognised by position alone, so the
 * COURSE_DATA_TRY lines must keep the stored order, whatever the order of the assignments after
 * them. Where a record has alternatives, a variant index comes first and decides which fields
 * follow. An error at any depth returns through the callers at once, and the partly built record
 * is dropped.
 */
#include <utility>

#include "course_data_reader.h"

namespace sorvik {

using namespace sorvik;

namespace {

Decoded<std::string> text(CourseDataReader& in) { return in.text(); }
Decoded<UnitId> id(CourseDataReader& in) { return in.id(); }
Decoded<std::optional<std::string>> optional_text(CourseDataReader& in) {
  return read_optional(in, text);
}

Decoded<TranscriptionLink> transcription_link(CourseDataReader& in) {
  // Only index 0 is accepted, so the value tells nothing further, but it is stored and must be
  // consumed before the url can be read.
  COURSE_DATA_TRY(index, in.variant_below(1));
  (void)index;
  COURSE_DATA_TRY(url, in.text());
  return TranscriptionLink{std::move(url)};
}

Decoded<LiteracyItem> literacy_item(CourseDataReader& in) {
  COURSE_DATA_TRY(example, in.text());
  COURSE_DATA_TRY(answer, optional_text(in));
  return LiteracyItem{std::move(example), std::move(answer)};
}

Decoded<std::uint64_t> u64(CourseDataReader& in) { return in.varint(); }

Decoded<std::pair<std::string, std::string>> text_pair(CourseDataReader& in) {
  COURSE_DATA_TRY(first, in.text());
  COURSE_DATA_TRY(second, in.text());
  return std::pair{std::move(first), std::move(second)};
}

// The root is read at depth 0, so a node at depth 256 is accepted and its child at 257 is refused
// before any of that child's fields are read. The nesting is dictated by the data and each level
// recurses, so this bound is what limits stack use.
Decoded<SettingsNode> settings_node(CourseDataReader& in, int depth) {
  if (depth > kMaxSettingsDepth) return std::unexpected(DecodeErrorKind::InvalidValue);
  SettingsNode node;
  COURSE_DATA_TRY(first, in.text());
  COURSE_DATA_TRY(second, in.text());
  node.first_text = std::move(first);
  node.second_text = std::move(second);
  // read_map hands its value reader nothing but the CourseDataReader, so the lambda captures the
  // depth to pass it on. Children end up in key order, whatever order they were stored in.
  COURSE_DATA_TRY(
      children,
      (read_map<std::map<std::uint64_t, SettingsNode>>(
          in, u64, [depth](CourseDataReader& r) { return settings_node(r, depth + 1); })));
  node.children = std::move(children);
  return node;
}

Decoded<SettingsItem> settings_item(CourseDataReader& in) {
  SettingsItem item;
  COURSE_DATA_TRY(index, in.variant_below(1));
  (void)index;
  COURSE_DATA_TRY(first, in.text());
  COURSE_DATA_TRY(second, in.text());
  // The three optional texts are told apart by position alone, here and in the SettingsRecord
  // initialiser, so a swap in either place would still compile.
  COURSE_DATA_TRY(a, optional_text(in));
  COURSE_DATA_TRY(b, optional_text(in));
  COURSE_DATA_TRY(c, optional_text(in));
  COURSE_DATA_TRY(link, read_optional(in, transcription_link));
  item.record = SettingsRecord{std::move(first), std::move(second), std::move(a),
                               std::move(b),     std::move(c),      std::move(link)};
  using Pairs = std::map<std::uint64_t, std::pair<std::string, std::string>>;
  COURSE_DATA_TRY(pairs, read_map<Pairs>(in, u64, text_pair));
  item.pairs = std::move(pairs);
  return item;
}

}  // namespace

Decoded<WeightedId> read_weighted_id(CourseDataReader& in) {
  COURSE_DATA_TRY(unit, in.id());
  // The weight is kept exactly as stored, with no range check, so NaN and infinity pass through.
  COURSE_DATA_TRY(weight, in.float32());
  return WeightedId{unit, weight};
}

Decoded<TextAsset> read_text_asset(CourseDataReader& in) {
  COURSE_DATA_TRY(index, in.variant_below(3));
  switch (index) {
    case 0: {
      COURSE_DATA_TRY(path, in.text());
      return TextAsset(TextAssetFile{std::move(path)});
    }
    case 1: {
      COURSE_DATA_TRY(value, in.text());
      return TextAsset(TextAssetInline{std::move(value)});
    }
    // variant_below(3) has already refused larger indices, so this branch means exactly 2. Its
    // text is read as a UnitId, where the inline case above keeps a std::string.
    default: {
      COURSE_DATA_TRY(value, in.id());
      return TextAsset(TextAssetInlineShared{value});
    }
  }
}

Decoded<ExerciseAsset> read_exercise_asset(CourseDataReader& in) {
  COURSE_DATA_TRY(index, in.variant_below(6));
  switch (index) {
    case 0: {
      COURSE_DATA_TRY(content, read_text_asset(in));
      return ExerciseAsset(BasicAsset{std::move(content)});
    }
    // Cases 1 and 2 have the same layout, a text and an optional text, so only the index tells
    // whether these are file paths or the card's own content.
    case 1: {
      COURSE_DATA_TRY(front, in.text());
      COURSE_DATA_TRY(back, optional_text(in));
      return ExerciseAsset(FlashcardFilesAsset{std::move(front), std::move(back)});
    }
    case 2: {
      COURSE_DATA_TRY(front, in.text());
      COURSE_DATA_TRY(back, optional_text(in));
      return ExerciseAsset(FlashcardAsset{std::move(front), std::move(back)});
    }
    case 3: {
      // The index is below 2, so the cast yields 0 or 1. Both lists that follow have the same
      // element type and each brings its own count; examples must be read before exceptions.
      COURSE_DATA_TRY(type, in.variant_below(2));
      COURSE_DATA_TRY(examples, read_list(in, literacy_item));
      COURSE_DATA_TRY(exceptions, read_list(in, literacy_item));
      return ExerciseAsset(LiteracyAsset{static_cast<LiteracyLessonType>(type), std::move(examples),
                                         std::move(exceptions)});
    }
    case 4: {
      COURSE_DATA_TRY(main, in.text());
      COURSE_DATA_TRY(extra, optional_text(in));
      COURSE_DATA_TRY(second, optional_text(in));
      return ExerciseAsset(OtherAsset{std::move(main), std::move(extra), std::move(second)});
    }
    // Only index 5 arrives here.
    default: {
      COURSE_DATA_TRY(content, in.text());
      COURSE_DATA_TRY(link, read_optional(in, transcription_link));
      return ExerciseAsset(TranscriptionAsset{std::move(content), std::move(link)});
    }
  }
}

Decoded<CourseSettings> read_course_settings(CourseDataReader& in) {
  COURSE_DATA_TRY(index, in.variant_below(4));
  switch (index) {
    case 0: {
      COURSE_DATA_TRY(flag, in.boolean());
      return CourseSettings(CourseSettingsFlagOnly{flag});
    }
    case 1: {
      COURSE_DATA_TRY(flag, in.boolean());
      // Being 0 or 1, the choice fits the uint8_t it is narrowed to.
      COURSE_DATA_TRY(choice, in.variant_below(2));
      return CourseSettings(CourseSettingsFlagAndChoice{flag, static_cast<std::uint8_t>(choice)});
    }
    case 2: {
      // Both root alternatives hold one text, so the text can be read before the index decides
      // which type wraps it.
      COURSE_DATA_TRY(root_index, in.variant_below(2));
      COURSE_DATA_TRY(root_text, in.text());
      SettingsText root = root_index == 0 ? SettingsText(SettingsTextA{std::move(root_text)})
                                          : SettingsText(SettingsTextB{std::move(root_text)});
      COURSE_DATA_TRY(tree, settings_node(in, 0));
      return CourseSettings(CourseSettingsTextTree{std::move(root), std::move(tree)});
    }
    default: {
      CourseSettingsItemList list;
      COURSE_DATA_TRY(unit_ids, read_list(in, id));
      COURSE_DATA_TRY(value, in.text());
      COURSE_DATA_TRY(items, read_list(in, settings_item));
      // The two flags follow the items and differ only in their order.
      COURSE_DATA_TRY(first_flag, in.boolean());
      COURSE_DATA_TRY(second_flag, in.boolean());
      list.unit_ids = std::move(unit_ids);
      list.text = std::move(value);
      list.items = std::move(items);
      list.first_flag = first_flag;
      list.second_flag = second_flag;
      return CourseSettings(std::move(list));
    }
  }
}

// Maps a text key to a list of texts. A key stored twice keeps only its later list; the two are
// not joined.
Decoded<Metadata> read_metadata(CourseDataReader& in) {
  return read_map<Metadata>(in, text, [](CourseDataReader& r) { return read_list(r, text); });
}

Decoded<CourseManifest> read_course_manifest(CourseDataReader& in) {
  CourseManifest m;
  COURSE_DATA_TRY(unit, in.id());
  COURSE_DATA_TRY(name, in.text());
  COURSE_DATA_TRY(dependencies, read_list(in, id));
  COURSE_DATA_TRY(encompassed, read_list(in, read_weighted_id));
  COURSE_DATA_TRY(superseded, read_list(in, id));
  COURSE_DATA_TRY(description, optional_text(in));
  // An absent list and an empty one stay distinct: tag 0 gives no value, while tag 1 followed by
  // count 0 gives an empty vector.
  COURSE_DATA_TRY(extra_texts,
                  read_optional(in, [](CourseDataReader& r) { return read_list(r, text); }));
  COURSE_DATA_TRY(metadata, read_optional(in, read_metadata));
  COURSE_DATA_TRY(extra_asset, read_optional(in, read_text_asset));
  COURSE_DATA_TRY(instructions, read_optional(in, read_text_asset));
  COURSE_DATA_TRY(settings, read_optional(in, read_course_settings));
  m.id = unit;
  m.name = std::move(name);
  m.dependencies = std::move(dependencies);
  m.encompassed = std::move(encompassed);
  m.superseded = std::move(superseded);
  m.description = std::move(description);
  m.extra_texts = std::move(extra_texts);
  m.metadata = std::move(metadata);
  m.extra_asset = std::move(extra_asset);
  m.instructions = std::move(instructions);
  m.settings = std::move(settings);
  return m;
}

// This is not the course layout with a field added: the course id and the name come after the
// three relation lists, whereas a course stores its name right after its own id.
Decoded<LessonManifest> read_lesson_manifest(CourseDataReader& in) {
  LessonManifest m;
  COURSE_DATA_TRY(unit, in.id());
  COURSE_DATA_TRY(dependencies, read_list(in, id));
  COURSE_DATA_TRY(encompassed, read_list(in, read_weighted_id));
  COURSE_DATA_TRY(superseded, read_list(in, id));
  COURSE_DATA_TRY(course, in.id());
  COURSE_DATA_TRY(name, in.text());
  COURSE_DATA_TRY(description, optional_text(in));
  COURSE_DATA_TRY(metadata, read_optional(in, read_metadata));
  COURSE_DATA_TRY(extra_asset, read_optional(in, read_text_asset));
  COURSE_DATA_TRY(instructions, read_optional(in, read_text_asset));
  m.id = unit;
  m.dependencies = std::move(dependencies);
  m.encompassed = std::move(encompassed);
  m.superseded = std::move(superseded);
  m.course_id = course;
  m.name = std::move(name);
  m.description = std::move(description);
  m.metadata = std::move(metadata);
  m.extra_asset = std::move(extra_asset);
  m.instructions = std::move(instructions);
  return m;
}

Decoded<ExerciseManifest> read_exercise_manifest(CourseDataReader& in) {
  ExerciseManifest m;
  // Three ids of the same type follow each other, so their order (exercise, lesson, course) is all
  // that separates them.
  COURSE_DATA_TRY(unit, in.id());
  COURSE_DATA_TRY(lesson, in.id());
  COURSE_DATA_TRY(course, in.id());
  COURSE_DATA_TRY(name, in.text());
  COURSE_DATA_TRY(description, optional_text(in));
  // This index is independent of the asset's own variant index, which read_exercise_asset reads
  // next; no combination of the two is refused here.
  COURSE_DATA_TRY(kind, in.variant_below(2));
  COURSE_DATA_TRY(asset, read_exercise_asset(in));
  m.id = unit;
  m.lesson_id = lesson;
  m.course_id = course;
  m.name = std::move(name);
  m.description = std::move(description);
  m.kind = static_cast<ExerciseKind>(kind);
  m.asset = std::move(asset);
  return m;
}

}  // namespace sorvik
