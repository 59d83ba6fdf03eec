// The user preferences of a library (`.sorvik/user_preferences.json`) and the store that reads
// and writes them.
//
// Only `scheduler.batch_size` changes the engine's behaviour (through SchedulerOptions); the
// transcription preferences and the ignored paths are read and carried unchanged.
//
//   PreferencesStore store(root / ".sorvik" / "user_preferences.json");
//   auto prefs = store.read_user_preferences();  // std::expected<UserPreferences, ...>
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sorvik/engine_errors.h"
#include "sorvik/error.h"
#include "sorvik/json_record.h"

namespace sorvik {

struct Instrument {
  std::string name;
  std::string id;
  friend bool operator==(const Instrument&, const Instrument&) = default;
};

struct TranscriptionPreferences {
  std::vector<Instrument> instruments;
  std::optional<std::string> download_path;
  std::optional<std::string> download_path_alias;
  friend bool operator==(const TranscriptionPreferences&,
                         const TranscriptionPreferences&) = default;
};

struct SchedulerPreferences {
  std::optional<std::uint64_t> batch_size;
  friend bool operator==(const SchedulerPreferences&, const SchedulerPreferences&) = default;
};

// Field order is the JSON key order.
struct UserPreferences {
  std::optional<TranscriptionPreferences> transcription;
  std::optional<SchedulerPreferences> scheduler;
  std::vector<std::string> ignored_paths;
  friend bool operator==(const UserPreferences&, const UserPreferences&) = default;
};

// JSON readers (see json_record.h). Every member may be absent except an instrument's `name`
// and `id`; the records are named "struct UserPreferences", "struct TranscriptionPreferences",
// "struct SchedulerPreferences" and "struct Instrument" in messages.
Result<void> read_value(json::Cursor& c, Instrument& out);
Result<void> read_value(json::Cursor& c, TranscriptionPreferences& out);
Result<void> read_value(json::Cursor& c, SchedulerPreferences& out);
Result<void> read_value(json::Cursor& c, UserPreferences& out);

// The whole text as UserPreferences; the error is the JSON reader's message.
Result<UserPreferences> parse_user_preferences(std::string_view text);

// The pretty form: two-space indent, keys in field order, absent values as null, no final line
// feed. Fails when a text is not valid UTF-8.
Result<std::string> to_pretty_json(const UserPreferences& prefs);

// Reads and writes the preferences file at a fixed path. The engine shares it behind a
// reader-writer lock; the operations themselves keep no state.
class PreferencesStore {
 public:
  explicit PreferencesStore(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }

  // Fails with GetUserPreferences over "failed to read user preferences" (I/O error, or bytes
  // that are not UTF-8) or "invalid user preferences" (the JSON error beneath).
  std::expected<UserPreferences, PreferencesStoreError> read_user_preferences() const;

  // Replaces the file with the pretty form, atomically: a new file in the same folder is written,
  // flushed and renamed over the old one; on failure the old file stays and the new one is
  // removed. Fails with SetUserPreferences over "invalid user preferences" or "failed to write
  // user preferences".
  std::expected<void, PreferencesStoreError> write_user_preferences(UserPreferences prefs);

 private:
  std::filesystem::path path_;
};

}  // namespace sorvik
