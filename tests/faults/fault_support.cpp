/*
 * Runs code under faults that would spoil the test process if it took them on itself, by forking a
 * child that changes its own user, limits or locks. run_in_child sends the body's text back
 * through a pipe and then collects the exit status. OtherProcessLock uses two pipes: one tells the
 * parent whether the lock was taken, and closing the other tells the child to let go. The file
 * helpers prepare and inspect folders around such runs; hand_over must come before the child runs,
 * since owner permissions bind it only on files its user owns.
 */
#include "fault_support.h"

#include <grp.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <vector>

namespace faults {

namespace fs = std::filesystem;

uid_t unprivileged_uid() { return ::geteuid() == 0 ? 65534 : ::geteuid(); }
gid_t unprivileged_gid() { return ::geteuid() == 0 ? 65534 : ::getegid(); }

void hand_over(const fs::path& path) {
  if (::geteuid() != 0) return;
  (void)::lchown(path.c_str(), unprivileged_uid(), unprivileged_gid());
  // With an error code the walk ends at a folder it cannot read instead of throwing.
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(path, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    (void)::lchown(it->path().c_str(), unprivileged_uid(), unprivileged_gid());
  }
}

void set_mode(const fs::path& path, fs::perms mode) {
  fs::permissions(path, mode, fs::perm_options::replace);
}

namespace {
// A pipe may take only part of a long report, so the rest is offered again until all is written or
// an error ends it.
void write_all(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}
}  // namespace

ChildOutcome run_in_child(const ChildLimits& limits, const std::function<std::string()>& body) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return {-1, "pipe failed"};
  const pid_t pid = ::fork();
  if (pid < 0) return {-1, "fork failed"};
  if (pid == 0) {
    ::close(pipe_fds[0]);
    if (limits.unprivileged && ::geteuid() == 0) {
      // The order matters: once the user id is given up, the process may no longer change its
      // groups.
      if (::setgroups(0, nullptr) != 0 || ::setgid(unprivileged_gid()) != 0 ||
          ::setuid(unprivileged_uid()) != 0) {
        write_all(pipe_fds[1], "cannot drop privileges");
        ::_exit(90);
      }
    }
    if (limits.file_size_limit) {
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{*limits.file_size_limit, *limits.file_size_limit};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        write_all(pipe_fds[1], "cannot set the file-size limit");
        ::_exit(91);
      }
    }
    write_all(pipe_fds[1], body());
    ::close(pipe_fds[1]);
    ::_exit(0);
  }
  ::close(pipe_fds[1]);
  ChildOutcome outcome;
  char buffer[4096];
  // The report is read to its end before waitpid. A child whose report exceeds the pipe's capacity
  // blocks in write until someone reads, so waiting first would deadlock.
  while (true) {
    const ssize_t n = ::read(pipe_fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    outcome.report.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipe_fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child killed by a signal gives -1; 90 and 91 mean that its setup failed before the body ran.
  outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

OtherProcessLock::OtherProcessLock(const fs::path& db, Hold hold) {
  int ready[2], release[2];
  if (::pipe(ready) != 0 || ::pipe(release) != 0) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(ready[0]);
    ::close(release[1]);
    sqlite3* conn = nullptr;
    char ok = 'n';
    if (sqlite3_open(db.c_str(), &conn) == SQLITE_OK) {
      // In exclusive locking mode SQLite keeps its file locks after a transaction ends, so here
      // the lock outlives the COMMIT.
      const char* sql = hold == Hold::WriteTransaction
                            ? "BEGIN EXCLUSIVE;"
                            : "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;"
                              "SELECT count(*) FROM sqlite_master;";
      if (sqlite3_exec(conn, sql, nullptr, nullptr, nullptr) == SQLITE_OK) ok = 'y';
    }
    (void)!::write(ready[1], &ok, 1);
    // Nothing is ever sent: the read returns when the parent closes its end. The child closed its
    // own copy of that end above, or it would wait forever.
    char done;
    (void)!::read(release[0], &done, 1);
    sqlite3_exec(conn, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(conn);
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(release[0]);
  release_fd_ = release[1];
  char ok = 'n';
  // Blocks until the child has tried, so the lock is in place when the constructor returns. A
  // child that dies first gives end of file, and held_ stays false.
  held_ = ::read(ready[0], &ok, 1) == 1 && ok == 'y';
  ::close(ready[0]);
}

void OtherProcessLock::release() {
  // Makes a second call harmless, such as the destructor's after an explicit release.
  if (pid_ <= 0) return;
  ::close(release_fd_);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
}

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void write_bytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string listing(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::string out;
  for (const auto& name : names) out += (out.empty() ? "" : " ") + name;
  return out;
}

}  // namespace faults
