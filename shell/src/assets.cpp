/*
 * Gives each file under a directory a served name that contains a hash of its bytes, and maps both
 * ways: source name to served name for building URLs, served name to path for answering requests.
 * Both maps are filled once in the constructor, so a file changed later keeps its old name until a
 * new catalog is built.
 */
#include "shell/assets.h"

#include <array>
#include <fstream>
#include <iterator>
#include <system_error>

namespace shell {

std::uint64_t asset_content_hash(std::string_view content) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : content) {
    h ^= c;
    h *= 0x100000001b3ULL;
  }
  return h;
}

std::string served_asset_name(std::string_view file_name, std::string_view content) {
  const std::filesystem::path name{std::string(file_name)};
  static constexpr char kDigits[] = "0123456789abcdef";
  std::uint64_t h = asset_content_hash(content);
  std::array<char, 16> hex{};
  // Filled from the right, so leading zeros stay and the hash part always has 16 digits. stem()
  // drops directories: css/app.css becomes app-, the digits, then .css.
  for (int i = 15; i >= 0; --i) {
    hex[static_cast<std::size_t>(i)] = kDigits[h & 0xf];
    h >>= 4;
  }
  return name.stem().string() + "-" + std::string(hex.data(), hex.size()) +
         name.extension().string();
}

AssetCatalog::AssetCatalog(const std::filesystem::path& root) : root_(root) {
  std::error_code ec;
  // A missing directory leaves the catalog empty; url() then returns plain names.
  if (!std::filesystem::is_directory(root, ec)) return;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::ifstream in(it->path(), std::ios::binary);
    if (!in) continue;
    std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string relative = it->path().lexically_relative(root).generic_string();
    std::string served = served_asset_name(relative, content);
    served_by_name_.emplace(relative, served);
    // Two files with the same base name and content share a served name, and either path has the
    // right bytes.
    file_by_served_.emplace(std::move(served), it->path());
  }
}

const AssetCatalog& AssetCatalog::beside_executable() {
  static const AssetCatalog catalog = [] {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without a readable /proc link the directory is taken relative to the working directory.
    return AssetCatalog(ec ? std::filesystem::path("assets") : exe.parent_path() / "assets");
  }();
  return catalog;
}

std::string AssetCatalog::url(std::string_view name) const {
  auto found = served_by_name_.find(name);
  if (found == served_by_name_.end()) return "/assets/" + std::string(name);
  return "/assets/" + found->second;
}

const std::filesystem::path* AssetCatalog::file(std::string_view served_name) const {
  auto found = file_by_served_.find(served_name);
  return found == file_by_served_.end() ? nullptr : &found->second;
}

std::string asset(std::string_view name) { return AssetCatalog::beside_executable().url(name); }

}  // namespace shell
