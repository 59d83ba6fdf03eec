// Support for the fault tests: temporary folders, and child processes that run code under a
// fault the test process itself cannot have (an unprivileged user when the tests run as root, a
// file-size limit, a lock held by another process).
//
//   auto outcome = run_in_child(unprivileged(), [&] { return try_open(folder); });
//   EXPECT_THAT(outcome.report, HasSubstr("unable to open"));
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/temp_folder.h"

namespace faults {

using base::TempFolder;

// What a child process runs under.
struct ChildLimits {
  // Run as the unprivileged user (nobody) when the tests run as root, so that permission bits
  // apply; as the current user otherwise.
  bool unprivileged = false;
  // RLIMIT_FSIZE in bytes, with SIGXFSZ ignored so that a write past it fails with EFBIG.
  std::optional<rlim_t> file_size_limit;
};

inline ChildLimits unprivileged() {
  ChildLimits limits;
  limits.unprivileged = true;
  return limits;
}
inline ChildLimits file_size_limited(rlim_t bytes) {
  ChildLimits limits;
  limits.file_size_limit = bytes;
  return limits;
}

struct ChildOutcome {
  int exit_code = -1;  // the child's exit status; -1 when it did not exit normally
  std::string report;  // what the body returned
};

// Forks, applies `limits` in the child, runs `body` there and hands its returned text back.
// The child ends with _exit, so nothing of the test process runs twice.
ChildOutcome run_in_child(const ChildLimits& limits, const std::function<std::string()>& body);

// The user that ChildLimits::unprivileged runs as: nobody (65534) when running as root,
// else the current user.
uid_t unprivileged_uid();
gid_t unprivileged_gid();

// Makes everything under `path` (itself included) owned by the unprivileged user, so that the
// permission bits the test sets are the ones that apply to it.
void hand_over(const std::filesystem::path& path);

// Sets the permission bits of `path` (no recursion).
void set_mode(const std::filesystem::path& path, std::filesystem::perms mode);

// How another process holds a database: inside a write transaction (other writers wait), or
// with its exclusive locking mode after a write (everyone else waits, readers too).
enum class Hold { WriteTransaction, ExclusiveLockingMode };

// A process that takes the lock on construction and keeps it until release() or destruction.
class OtherProcessLock {
 public:
  OtherProcessLock(const std::filesystem::path& db, Hold hold);
  ~OtherProcessLock() { release(); }
  OtherProcessLock(const OtherProcessLock&) = delete;
  OtherProcessLock& operator=(const OtherProcessLock&) = delete;

  bool held() const { return held_; }
  void release();

 private:
  pid_t pid_ = -1;
  int release_fd_ = -1;
  bool held_ = false;
};

std::string read_bytes(const std::filesystem::path& path);
void write_bytes(const std::filesystem::path& path, const std::string& bytes);

// The names in `folder`, sorted.
std::string listing(const std::filesystem::path& folder);

}  // namespace faults
