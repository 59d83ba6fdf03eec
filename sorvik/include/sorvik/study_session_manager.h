// StudySessionManager: the study sessions of a library, read once from
// `.sorvik/study_sessions` when the library is opened; and the rule that picks the part of a
// session that is active at a given time.
//
//   SessionPart part = active_session_part(session, started_at, now);
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sorvik/data/filter.h"
#include "sorvik/error.h"

namespace sorvik {

class StudySessionManager {
 public:
  StudySessionManager() = default;
  explicit StudySessionManager(std::map<std::string, StudySession, std::less<>> sessions)
      : sessions_(std::move(sessions)) {}

  // A copy of the session whose id equals `id` exactly, or none.
  std::optional<StudySession> get_study_session(std::string_view id) const;
  // (id, description) of every session, ascending by the bytes of the ids.
  std::vector<std::pair<std::string, std::string>> list_study_sessions() const;

 private:
  std::map<std::string, StudySession, std::less<>> sessions_;
};

// Reads every entry of the folder as one StudySession. Fails with "Failed to read study session
// directory", "Failed to read file entry for saved study session", "Failed to open saved study
// session file <path>", "Failed to parse study session from <path>" (the cause beneath each) or
// "Found multiple study sessions with ID <id>".
Result<StudySessionManager> load_study_sessions(const std::filesystem::path& folder);

// A copy of the part active at `now` for a session started at `start_time`. With m the whole
// minutes from start to now (truncated toward zero): before the start by a full minute or more,
// the first part; otherwise the first part at whose end the running total of durations exceeds
// m, else the last part. A session without parts gives NoFilter with duration 0.
SessionPart active_session_part(const StudySession& session, UtcTime start_time, UtcTime now);

}  // namespace sorvik
