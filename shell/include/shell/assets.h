// Assets: files in the folder `assets` beside the executable, referred to by name and served
// under content-hashed names, so that the page may cache them for good.
//
// The served name of "fonts/JetBrainsMono-Variable.ttf" is its file stem, "-", 16 lower-case
// hex digits of a 64-bit FNV-1a hash of its content, and its extension:
// "JetBrainsMono-Variable-0123456789abcdef.ttf"; the component refers to it by the URL path
// "/assets/" + served name.
//
//   head_link("stylesheet", asset("tailwind.css"))   // "/assets/tailwind-<hash>.css"
//
// The catalogue beside the executable is read once, on first use, on the main thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace shell {

// 64-bit FNV-1a of `content`.
std::uint64_t asset_content_hash(std::string_view content);

// The served name of a file called `file_name` (a base name or a relative path) with `content`.
std::string served_asset_name(std::string_view file_name, std::string_view content);

class AssetCatalog {
 public:
  // Reads every regular file under `root` (recursively). A missing folder gives an empty
  // catalogue.
  explicit AssetCatalog(const std::filesystem::path& root);

  // The catalogue of the folder `assets` beside the running executable.
  static const AssetCatalog& beside_executable();

  // "/assets/" + the served name of `name`, a path relative to the root ("tailwind.css",
  // "fonts/x.ttf"). A file that does not exist gets "/assets/" + `name`, which is not served.
  std::string url(std::string_view name) const;
  // The file served under `served_name`, or nullptr.
  const std::filesystem::path* file(std::string_view served_name) const;

  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::map<std::string, std::string, std::less<>> served_by_name_;  // relative path -> served
  std::map<std::string, std::filesystem::path, std::less<>> file_by_served_;
};

// The URL path of asset `name` in the catalogue beside the executable.
std::string asset(std::string_view name);

}  // namespace shell
