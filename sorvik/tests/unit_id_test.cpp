/*
 * Exercises the value types that need no engine: UnitId handles, MasteryScore, text assets and
 * Error. The UnitId tests compare the addresses of the stored characters as well as the handles,
 * because equal contents alone would not show that equal texts share one copy.
 */
#include "sorvik/unit_id.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "sorvik/error.h"
#include "sorvik/records.h"

namespace sorvik {
namespace {

TEST(UnitIdTest, InterningGivesOneHandlePerText) {
  UnitId a("course::lesson");
  // Joined at run time, so its characters start out at another address than the literal above.
  UnitId b(std::string("course::") + "lesson");
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.text().data(), b.text().data());
  EXPECT_NE(a, UnitId("course::lesson2"));
  EXPECT_EQ(UnitId(), UnitId(""));
  EXPECT_TRUE(UnitId().empty());
}

TEST(UnitIdTest, OrdersByBytes) {
  // Bytes decide, so "Z" (0x5A) sorts before "a" (0x61), and a prefix such as "a" comes before
  // "a::b".
  std::vector<UnitId> ids{UnitId("b"), UnitId("a::b"), UnitId("a"), UnitId("Z"), UnitId("")};
  std::sort(ids.begin(), ids.end());
  std::vector<std::string> texts;
  for (auto id : ids) texts.push_back(id.str());
  EXPECT_EQ(texts, (std::vector<std::string>{"", "Z", "a", "a::b", "b"}));
}

TEST(UnitIdTest, ConcurrentInterningAgrees) {
  std::vector<std::thread> threads;
  // Sized up front: each thread writes only its own slot, so no lock is needed, and the slots are
  // read after the joins.
  std::vector<const char*> seen(8);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&seen, t] {
      for (int i = 0; i < 1000; ++i) UnitId("x::" + std::to_string(i));
      seen[t] = UnitId("shared::text").text().data();
    });
  }
  for (auto& th : threads) th.join();
  for (auto p : seen) EXPECT_EQ(p, seen[0]);
}

// No grade beyond the fifth can be built, so no table indexed by level is read past its end.
TEST(RecordsDeathTest, GradeAboveTheFifthLevelStops) {
  EXPECT_DEATH(MasteryScore{5}, "level 5 is not one of the five grades");
  EXPECT_DEATH(MasteryScore{255}, "level 255 is not one of the five grades");
}

TEST(RecordsTest, MasteryValuesAndTextAssets) {
  for (std::uint8_t level = 0; level < 5; ++level) {
    // Levels count from 0 and values from 1: level 4 is worth 5.0.
    EXPECT_EQ(MasteryScore{level}.value(), 1.0f + level);
  }
  EXPECT_EQ(MasteryScore{}.level(), 0);
  EXPECT_EQ(text_of(TextAssetFile{"a.md"}), "");
  EXPECT_EQ(text_of(TextAssetInline{"hi"}), "hi");
  EXPECT_EQ(text_of(TextAssetInlineShared{InternedText("shared")}), "shared");
}

TEST(ErrorTest, DisplayIsOutermostMessage) {
  Error base("disk I/O error");
  Error layered = Error("disk I/O error").context("failed to open").context("cannot open library");
  EXPECT_EQ(base.display(), "disk I/O error");
  EXPECT_EQ(layered.display(), "cannot open library");
  EXPECT_EQ(layered.full_chain(), "cannot open library: failed to open: disk I/O error");
  Error caused = Error("outer").caused_by(Error("inner"));
  // Stops the test on null, since the next line dereferences the cause.
  ASSERT_NE(caused.cause(), nullptr);
  EXPECT_EQ(caused.cause()->display(), "inner");
}

}  // namespace
}  // namespace sorvik
