// Shared pieces of the application's tests: temporary library folders and an AppContext
// provided to the component under test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/temp_folder.h"
#include "context.h"
#include "shell/component.h"

namespace praxboard::testing {

using base::TempFolder;

inline void write_file(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// `child` rendered with `ctx` provided, as App provides it.
inline shell::Node with_app_context(const AppContext& ctx, shell::Node child) {
  return shell::with_context(ctx, std::move(child));
}

}  // namespace praxboard::testing
