#include "sorvik/shared_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace sorvik {
namespace {

TEST(SharedLockTest, ReadSideIsReentrantOnOneThread) {
  Shared<int> value(7);
  auto outer = value.read();
  auto inner = value.read();  // would be undefined behaviour with std::shared_mutex
  EXPECT_EQ(*outer + *inner, 14);
}

TEST(SharedLockTest, WritersExcludeReadersAndEachOther) {
  Shared<std::vector<int>> values;
  std::atomic<bool> torn{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) {
        {
          auto w = values.write();
          w->push_back(i);
          w->push_back(i);
        }
        auto r = values.read();
        auto nested = values.read();
        if (r->size() % 2 != 0 || nested->size() != r->size()) torn = true;
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_FALSE(torn);
  EXPECT_EQ(values.read()->size(), 16000u);
}

}  // namespace
}  // namespace sorvik
