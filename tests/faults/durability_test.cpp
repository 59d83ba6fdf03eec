// Files the engine and the application write, on file systems that refuse the kernel's no-replace
// rename and across power cuts: a fresh library is prepared all the same, a file that exists is
// never replaced by the default, and every file moved into place has its folder flushed after
// the move, so that the new name survives.
//
// This binary defines fsync, rename, renameat2 and link itself. The program's calls reach these
// definitions instead of the C library's; they pass through to the kernel, note what was done and,
// when a test asks, refuse what such a file system refuses.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fault_support.h"
#include "settings_file.h"
#include "sorvik/file_text.h"
#include "sorvik/practice_engine.h"
#include "sorvik/preferences.h"

namespace {

struct Calls {
  bool recording = false;
  std::vector<std::string> events;       // "flush <path>", "move <path>"
  std::optional<int> refuse_no_replace;  // errno of renameat2 with RENAME_NOREPLACE
};

Calls& calls() {
  static Calls c;
  return c;
}

std::string path_of_fd(int fd) {
  char buffer[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
  return n < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(n));
}

void note(const std::string& event) {
  if (calls().recording) calls().events.push_back(event);
}

std::string absolute(const char* path) { return std::filesystem::absolute(path).string(); }

}  // namespace

extern "C" int fsync(int fd) {
  note("flush " + path_of_fd(fd));
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int rename(const char* from, const char* to) noexcept {
  const int rc = static_cast<int>(::syscall(SYS_rename, from, to));
  if (rc == 0) note("move " + absolute(to));
  return rc;
}

extern "C" int renameat2(int from_dir, const char* from, int to_dir, const char* to,
                         unsigned int flags) noexcept {
  if ((flags & RENAME_NOREPLACE) != 0 && calls().refuse_no_replace) {
    errno = *calls().refuse_no_replace;
    return -1;
  }
  const int rc = static_cast<int>(::syscall(SYS_renameat2, from_dir, from, to_dir, to, flags));
  if (rc == 0) note("move " + absolute(to));
  return rc;
}

extern "C" int link(const char* from, const char* to) noexcept {
  const int rc = static_cast<int>(::syscall(SYS_link, from, to));
  if (rc == 0) note("move " + absolute(to));
  return rc;
}

namespace {

namespace fs = std::filesystem;
using faults::TempFolder;

const char kDefaultPreferences[] =
    "{\n  \"transcription\": null,\n  \"scheduler\": null,\n  \"ignored_paths\": []\n}\n";

// Records the calls made while it lives and takes back any refusal at the end.
class Recording {
 public:
  Recording() {
    calls().events.clear();
    calls().recording = true;
  }
  ~Recording() {
    calls().recording = false;
    calls().refuse_no_replace.reset();
  }
  const std::vector<std::string>& events() const { return calls().events; }
};

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Whether the folder of `file` was flushed after the file was last moved into place.
bool flushed_after_move(const std::vector<std::string>& events, const fs::path& file) {
  const fs::path target = fs::canonical(file);
  auto moved = std::find(events.rbegin(), events.rend(), "move " + target.string());
  if (moved == events.rend()) return false;
  return std::find(events.rbegin(), moved, "flush " + target.parent_path().string()) != moved;
}

std::string joined(const std::vector<std::string>& events) {
  std::string out;
  for (const auto& e : events) out += e + "\n";
  return out;
}

TEST(DurabilityTest, EachWriterFlushesTheFolderAfterMovingItsFileIntoPlace) {
  struct Case {
    const char* name;
    const char* file;  // in .sorvik
    std::function<bool(const fs::path& root)> write;
  } cases[] = {
      {"default preferences", "user_preferences.json",
       [](const fs::path& root) { return sorvik::init_config_folder(root).has_value(); }},
      {"user preferences", "user_preferences.json",
       [](const fs::path& root) {
         sorvik::PreferencesStore store(root / ".sorvik" / "user_preferences.json");
         return store.write_user_preferences({}).has_value();
       }},
      {"settings", "prax_board.json",
       [](const fs::path& root) {
         return praxboard::save_settings(praxboard::Settings{true}, root).has_value();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder root;
    fs::create_directory(root / ".sorvik");
    Recording recording;
    ASSERT_TRUE(c.write(root.path()));
    EXPECT_TRUE(flushed_after_move(recording.events(), root / ".sorvik" / c.file))
        << joined(recording.events());
  }
}

// Some network and FUSE file systems answer the no-replace rename with EINVAL; a kernel without
// the call answers ENOSYS. A fresh library is prepared there all the same, with nothing left over.
TEST(DurabilityTest, FreshLibraryIsPreparedWhereTheNoReplaceRenameIsRefused) {
  for (int refusal : {EINVAL, ENOSYS}) {
    SCOPED_TRACE(refusal);
    TempFolder root;
    Recording recording;
    calls().refuse_no_replace = refusal;
    auto prepared = sorvik::init_config_folder(root.path());
    ASSERT_TRUE(prepared) << prepared.error().full_chain();
    const fs::path file = root / ".sorvik" / "user_preferences.json";
    EXPECT_EQ(read_file(file), kDefaultPreferences);
    EXPECT_EQ(names_in(root / ".sorvik"),
              (std::vector<std::string>{"filters", "study_sessions", "user_preferences.json"}));
    EXPECT_TRUE(flushed_after_move(recording.events(), file)) << joined(recording.events());
  }
}

// A file that appears under the name after the check (another process opening the same library)
// is kept as it is, whichever way the new file would have been moved into place.
TEST(DurabilityTest, CreatingLeavesAFileThatTookTheNameAsItIs) {
  for (std::optional<int> refusal : {std::optional<int>(), std::optional<int>(EINVAL)}) {
    SCOPED_TRACE(refusal ? "refused" : "not refused");
    TempFolder folder;
    const fs::path file = folder / "user_preferences.json";
    std::ofstream(file) << "{\"scheduler\": {\"batch_size\": 5}}";
    Recording recording;
    calls().refuse_no_replace = refusal;
    auto created = sorvik::create_file(file, kDefaultPreferences);
    ASSERT_TRUE(created) << created.error().error.full_chain();
    EXPECT_FALSE(*created);
    EXPECT_EQ(read_file(file), "{\"scheduler\": {\"batch_size\": 5}}");
    EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"user_preferences.json"});
  }
}

}  // namespace
