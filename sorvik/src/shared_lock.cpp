#include "sorvik/shared_lock.h"

#include <unordered_map>

#include "base/check.h"

namespace sorvik {

namespace {
// Read depth of each lock held by this thread.
thread_local std::unordered_map<const RwLock*, int> read_depth;
}  // namespace

void RwLock::lock_shared() {
  int& depth = read_depth[this];
  if (depth++ > 0) return;
  std::unique_lock lock(mutex_);
  cv_.wait(lock, [this] { return !writer_; });
  ++readers_;
}

void RwLock::unlock_shared() {
  auto it = read_depth.find(this);
  PRAX_CHECK(it != read_depth.end() && it->second > 0, "read side unlocked without a lock");
  if (--it->second > 0) return;
  read_depth.erase(it);
  std::lock_guard lock(mutex_);
  if (--readers_ == 0) cv_.notify_all();
}

void RwLock::lock() {
  std::unique_lock lock(mutex_);
  cv_.wait(lock, [this] { return !writer_ && readers_ == 0; });
  writer_ = true;
}

void RwLock::unlock() {
  {
    std::lock_guard lock(mutex_);
    writer_ = false;
  }
  cv_.notify_all();
}

}  // namespace sorvik
