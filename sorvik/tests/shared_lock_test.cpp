#include "sorvik/shared_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <functional>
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

// A thread that would wait for itself stops at once with a message naming the misuse. The alarm
// turns a hang into a death whose message does not match.
TEST(SharedLockDeathTest, ThreadWaitingForItselfStopsWithTheMisuse) {
  struct Case {
    const char* name;
    std::function<void(Shared<int>&)> misuse;
    const char* message;
  } cases[] = {
      {"write while reading",
       [](Shared<int>& v) {
         auto r = v.read();
         auto w = v.write();
       },
       "write side of a lock whose read side it holds"},
      {"read while writing",
       [](Shared<int>& v) {
         auto w = v.write();
         auto r = v.read();
       },
       "read side of a lock whose write side it holds"},
      {"write while writing",
       [](Shared<int>& v) {
         auto w = v.write();
         auto again = v.write();
       },
       "again for the write side"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shared<int> value(1);
    EXPECT_DEATH(
        {
          ::alarm(10);
          c.misuse(value);
        },
        c.message);
  }
}

// After a read and a write on one thread, each released before the next, the thread may still
// take either side.
TEST(SharedLockTest, SidesTakenOneAfterTheOtherOnOneThread) {
  Shared<int> value(1);
  { *value.write() = 2; }
  { EXPECT_EQ(*value.read(), 2); }
  { *value.write() = 3; }
  std::thread other([&] { *value.write() += 1; });
  other.join();
  EXPECT_EQ(*value.read(), 4);
}

}  // namespace
}  // namespace sorvik
