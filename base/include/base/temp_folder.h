// TempFolder: a new, empty folder under the system's temporary folder for a test or a benchmark,
// removed with everything in it when the object goes, including entries whose permissions a test
// took away.
//
//   base::TempFolder folder;
//   write_file(folder / "settings.json", "{}");
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace base {

class TempFolder {
 public:
  // Fails (throws std::filesystem::filesystem_error) when no folder can be created.
  TempFolder() {
    std::random_device random;
    do {
      path_ = std::filesystem::temp_directory_path() /
              ("praxboard-test-" + std::to_string(random()) + "-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
  }
  ~TempFolder() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto it = fs::recursive_directory_iterator(path_, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace base
