// Asset names: the content hash in the served name, and the catalogue of an assets folder.
#include "shell/assets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace {

TEST(Assets, ServedNamesCarryTheStemTheContentHashAndTheExtension) {
  // Empty input runs no hashing step, so the result is FNV-1a's start value.
  EXPECT_EQ(shell::asset_content_hash(""), 0xcbf29ce484222325ULL);  // FNV-1a reference values
  EXPECT_EQ(shell::asset_content_hash("a"), 0xaf63dc4c8601ec8cULL);
  EXPECT_EQ(shell::served_asset_name("tailwind.css", "a"), "tailwind-af63dc4c8601ec8c.css");
  // Only the file's own name is kept; the folder is dropped.
  EXPECT_EQ(shell::served_asset_name("fonts/JetBrainsMono-Variable.ttf", ""),
            "JetBrainsMono-Variable-cbf29ce484222325.ttf");
  EXPECT_NE(shell::served_asset_name("x.css", "a"), shell::served_asset_name("x.css", "b"));
}

TEST(Assets, TheCatalogueMapsNamesToServedFilesAndBack) {
  // The process id keeps test runs side by side out of each other's folder.
  const auto root = std::filesystem::path(::testing::TempDir()) /
                    ("shell_assets_test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "fonts");
  // The temporary stream closes at the end of the statement, so the content is written out before
  // the catalogue reads the folder.
  std::ofstream(root / "app.css") << "a";
  std::ofstream(root / "fonts" / "f.ttf") << "";

  shell::AssetCatalog catalog(root);
  EXPECT_EQ(catalog.url("app.css"), "/assets/app-af63dc4c8601ec8c.css");
  EXPECT_EQ(catalog.url("fonts/f.ttf"), "/assets/f-cbf29ce484222325.ttf");
  // ASSERT ends the test here, before the next line would dereference null.
  ASSERT_NE(catalog.file("app-af63dc4c8601ec8c.css"), nullptr);
  EXPECT_EQ(*catalog.file("app-af63dc4c8601ec8c.css"), root / "app.css");
  EXPECT_EQ(catalog.file("app.css"), nullptr);  // only served names are served
  // A name not in the catalogue, or a folder that does not exist, gives the plain URL without a
  // hash.
  EXPECT_EQ(catalog.url("missing.png"), "/assets/missing.png");
  EXPECT_EQ(shell::AssetCatalog(root / "none").url("app.css"), "/assets/app.css");
  std::filesystem::remove_all(root);
}

}  // namespace
