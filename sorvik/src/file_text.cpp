#include "sorvik/file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

namespace sorvik {
namespace {

Error os_error(int code) { return Error(std::system_category().message(code)); }

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the close error, if any.
  int close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

}  // namespace

std::expected<std::string, FileReadFailure> read_file_bytes(const std::filesystem::path& path) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return std::unexpected(FileReadFailure{true, os_error(errno)});
  std::string out;
  char buffer[8192];
  while (true) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(FileReadFailure{false, os_error(errno)});
    }
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return out;
}

bool is_utf8(std::string_view bytes) {
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  auto cont = [&](std::size_t at) {
    return at < n && (static_cast<unsigned char>(bytes[at]) & 0xC0) == 0x80;
  };
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    std::uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    for (std::size_t k = 1; k < len; ++k) {
      if (!cont(i + k)) return false;
      cp = (cp << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    i += len;
  }
  return true;
}

namespace {

// Writes all of `bytes` to `fd`; errno on failure.
int write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

std::filesystem::path folder_of(const std::filesystem::path& path) {
  return path.parent_path().empty() ? "." : path.parent_path();
}

// A new file beside `target` holding `bytes`, flushed to disk and closed; removed again by
// discard() unless it has been moved into place.
class NewFile {
 public:
  static std::expected<NewFile, FileWriteFailure> write(const std::filesystem::path& target,
                                                        std::string_view bytes) {
    static std::atomic<unsigned> counter{0};
    NewFile file;
    int raw = -1;
    for (int attempt = 0; raw < 0; ++attempt) {
      file.path_ = folder_of(target) /
                   ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                    std::to_string(counter++) + "-" + std::to_string(std::random_device{}()));
      raw = ::open(file.path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (raw < 0 && (errno != EEXIST || attempt == 8)) {
        return std::unexpected(FileWriteFailure{true, os_error(errno)});
      }
    }
    Fd fd(raw);
    int code = 0;
    // An existing target's permission bits carry over.
    struct stat existing;
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
        ::fchmod(fd.get(), existing.st_mode & 07777) != 0) {
      code = errno;
    }
    if (code == 0) code = write_all(fd.get(), bytes);
    if (code == 0 && ::fsync(fd.get()) != 0) code = errno;
    if (const int closed = fd.close(); code == 0) code = closed;
    if (code != 0) {
      file.discard();
      return std::unexpected(FileWriteFailure{false, os_error(code)});
    }
    return file;
  }

  const std::filesystem::path& path() const { return path_; }
  void discard() const { ::unlink(path_.c_str()); }

 private:
  std::filesystem::path path_;
};

// Flushes the folder's entries, so that a rename or link in it survives a power cut; errno when
// the flush fails. A folder this process cannot open for reading, or a file system that cannot
// flush folders (EINVAL), keeps what it keeps.
int sync_folder(const std::filesystem::path& folder) {
  Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) return 0;
  if (::fsync(fd.get()) != 0 && errno != EINVAL) return errno;
  return 0;
}

// Moves `from` to the free name `to`: the kernel's no-replace rename, or where the file system
// refuses that flag, a hard link and the removal of `from`. errno on failure; EEXIST when the name
// is taken, in which case `from` stays.
int move_to_free_name(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  ::unlink(from.c_str());
  return 0;
}

}  // namespace

Result<void> replace_file(const std::filesystem::path& path, std::string_view bytes) {
  auto file = NewFile::write(path, bytes);
  if (!file) return fail(std::move(file.error().error));
  if (::rename(file->path().c_str(), path.c_str()) != 0) {
    const int code = errno;
    file->discard();
    return fail(os_error(code));
  }
  if (const int code = sync_folder(folder_of(path)); code != 0) return fail(os_error(code));
  return {};
}

std::expected<bool, FileWriteFailure> create_file(const std::filesystem::path& path,
                                                  std::string_view bytes) {
  auto file = NewFile::write(path, bytes);
  if (!file) return std::unexpected(std::move(file.error()));
  if (const int code = move_to_free_name(file->path(), path); code != 0) {
    file->discard();
    if (code == EEXIST) return false;
    return std::unexpected(FileWriteFailure{true, os_error(code)});
  }
  if (const int code = sync_folder(folder_of(path)); code != 0) {
    return std::unexpected(FileWriteFailure{false, os_error(code)});
  }
  return true;
}

}  // namespace sorvik
