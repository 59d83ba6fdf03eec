/*
 * Loads saved study sessions from a folder into a map ordered by ID, and picks the part of a
 * session that applies at a given moment. The manager takes over the loaded map and its lookups
 * hand out copies. Choosing the part needs no manager, just a session and two times.
 */
#include "sorvik/study_session_manager.h"

#include <cstdint>
#include <limits>

#include "record_folder.h"

namespace sorvik {

std::optional<StudySession> StudySessionManager::get_study_session(std::string_view id) const {
  auto it = sessions_.find(id);
  if (it == sessions_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::pair<std::string, std::string>> StudySessionManager::list_study_sessions() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [id, session] : sessions_) out.emplace_back(id, session.description);
  return out;
}

Result<StudySessionManager> load_study_sessions(const std::filesystem::path& folder) {
  auto records = load_record_folder<StudySession>(
      folder, {"Failed to read study session directory",
               "Failed to read file entry for saved study session",
               "Failed to open saved study session file", "Failed to parse study session from",
               "Found multiple study sessions with ID"});
  if (!records) return fail(std::move(records.error()));
  std::map<std::string, StudySession, std::less<>> sessions;
  for (auto& [id, session] : *records) sessions.emplace(id, std::move(session));
  return StudySessionManager(std::move(sessions));
}

SessionPart active_session_part(const StudySession& session, UtcTime start_time, UtcTime now) {
  // Returning early here also keeps front() and back() below from being called on an empty vector.
  if (session.parts.empty()) return SessionPart{SessionPart::NoFilter{0}};
  const std::int64_t from = start_time.time_since_epoch().count();
  const std::int64_t to = now.time_since_epoch().count();
  std::int64_t nanoseconds;
  // A difference too large for 64 bits is clamped to the limit on its own side, so its sign stays
  // right.
  if (__builtin_sub_overflow(to, from, &nanoseconds)) {
    nanoseconds = to > from ? std::numeric_limits<std::int64_t>::max()
                            : std::numeric_limits<std::int64_t>::min();
  }
  const std::int64_t minutes = nanoseconds / 1'000'000'000 / 60;
  // Division truncates towards zero, so a start less than a minute ahead gives 0 and goes through
  // the loop.
  if (minutes < 0) return session.parts.front();
  // 64 bits: the running total of 32-bit durations must not wrap.
  std::uint64_t total = 0;
  for (const SessionPart& part : session.parts) {
    total += part.duration();
    // With parts of 20 and 30 minutes, minute 19 is in the first, minute 20 in the second, and
    // from minute 50 on the last part stays active.
    if (total > static_cast<std::uint64_t>(minutes)) return part;
  }
  return session.parts.back();
}

}  // namespace sorvik
