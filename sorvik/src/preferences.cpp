/*
 * Converts user preferences to JSON text and back, and keeps them in the single file at path_.
 * Reading goes from raw bytes through a UTF-8 check to the read_value overloads, which nest:
 * UserPreferences leads to the transcription and scheduler readers, and transcription leads to
 * Instrument. Writing runs the other way, from to_pretty_json to replace_file. A failure at any
 * stage gains a line of context and is returned as a get or set PreferencesStoreError; default
 * preferences are never substituted for a file that could not be read.
 */
#include "sorvik/preferences.h"

#include <nlohmann/json.hpp>

#include "sorvik/file_text.h"

namespace sorvik {

// The entries of kFields and the output arguments pair up by position, here and in the readers
// below, so a new field must be added at the same place in both lists.
Result<void> read_value(json::Cursor& c, Instrument& out) {
  static constexpr json::Field kFields[] = {{"name"}, {"id"}};
  return json::read_fields(c, {"struct Instrument", kFields}, out.name, out.id);
}

Result<void> read_value(json::Cursor& c, TranscriptionPreferences& out) {
  static constexpr json::Field kFields[] = {
      {"instruments", false}, {"download_path", false}, {"download_path_alias", false}};
  return json::read_fields(c, {"struct TranscriptionPreferences", kFields}, out.instruments,
                           out.download_path, out.download_path_alias);
}

Result<void> read_value(json::Cursor& c, SchedulerPreferences& out) {
  static constexpr json::Field kFields[] = {{"batch_size", false}};
  return json::read_fields(c, {"struct SchedulerPreferences", kFields}, out.batch_size);
}

Result<void> read_value(json::Cursor& c, UserPreferences& out) {
  static constexpr json::Field kFields[] = {
      {"transcription", false}, {"scheduler", false}, {"ignored_paths", false}};
  return json::read_fields(c, {"struct UserPreferences", kFields}, out.transcription, out.scheduler,
                           out.ignored_paths);
}

Result<UserPreferences> parse_user_preferences(std::string_view text) {
  return json::read_json<UserPreferences>(text);
}

namespace {

using ordered_json = nlohmann::ordered_json;

// An absent text becomes null, so its key still appears in the output.
ordered_json optional_text(const std::optional<std::string>& text) {
  return text ? ordered_json(*text) : ordered_json(nullptr);
}

}  // namespace

// Keys appear in the order they are assigned, because ordered_json keeps insertion order. Absent
// parts are written too: empty preferences give transcription null, scheduler null and
// ignored_paths [].
Result<std::string> to_pretty_json(const UserPreferences& prefs) {
  ordered_json root = ordered_json::object();
  if (prefs.transcription) {
    ordered_json t = ordered_json::object();
    // Created before the loop so that an empty list is written as [] and the key is not lost.
    // ignored_paths below is handled the same way.
    t["instruments"] = ordered_json::array();
    for (const Instrument& instrument : prefs.transcription->instruments) {
      ordered_json i = ordered_json::object();
      i["name"] = instrument.name;
      i["id"] = instrument.id;
      t["instruments"].push_back(std::move(i));
    }
    t["download_path"] = optional_text(prefs.transcription->download_path);
    t["download_path_alias"] = optional_text(prefs.transcription->download_path_alias);
    root["transcription"] = std::move(t);
  } else {
    root["transcription"] = nullptr;
  }
  if (prefs.scheduler) {
    ordered_json s = ordered_json::object();
    s["batch_size"] = prefs.scheduler->batch_size ? ordered_json(*prefs.scheduler->batch_size)
                                                  : ordered_json(nullptr);
    root["scheduler"] = std::move(s);
  } else {
    root["scheduler"] = nullptr;
  }
  root["ignored_paths"] = ordered_json::array();
  for (const std::string& path : prefs.ignored_paths) root["ignored_paths"].push_back(path);
  try {
    // Two-space indent, with non-ASCII text left unescaped. The strict handler throws on malformed
    // UTF-8 where the other handlers would replace or drop bytes, and the catch turns that into an
    // error result.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::strict);
  } catch (const nlohmann::json::exception& ex) {
    // Only a text that is not valid UTF-8 gets here.
    return fail(ex.what());
  }
}

std::expected<UserPreferences, PreferencesStoreError> PreferencesStore::read_user_preferences()
    const {
  auto bytes = read_file_bytes(path_);
  if (!bytes) {
    return std::unexpected(PreferencesStoreError::get_user_preferences(
        std::move(bytes.error().error).context("failed to read user preferences")));
  }
  // Checked before parsing so that bad bytes are reported as a read failure, not as invalid
  // preferences.
  if (!is_utf8(*bytes)) {
    return std::unexpected(PreferencesStoreError::get_user_preferences(
        Error("stream did not contain valid UTF-8").context("failed to read user preferences")));
  }
  auto prefs = parse_user_preferences(*bytes);
  if (!prefs) {
    return std::unexpected(PreferencesStoreError::get_user_preferences(
        std::move(prefs.error()).context("invalid user preferences")));
  }
  return std::move(*prefs);
}

std::expected<void, PreferencesStoreError> PreferencesStore::write_user_preferences(
    UserPreferences prefs) {
  // The whole text is built before the file is touched, so preferences that cannot be encoded
  // leave the stored file as it was.
  auto text = to_pretty_json(prefs);
  if (!text) {
    return std::unexpected(PreferencesStoreError::set_user_preferences(
        std::move(text.error()).context("invalid user preferences")));
  }
  if (auto written = replace_file(path_, *text); !written) {
    return std::unexpected(PreferencesStoreError::set_user_preferences(
        std::move(written.error()).context("failed to write user preferences")));
  }
  return {};
}

}  // namespace sorvik
