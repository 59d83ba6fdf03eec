/*
 * Lets many threads read or one thread write, with reads that nest within a thread. The
 * thread-local depth map absorbs the inner read calls, so readers_ counts threads, while mutex_
 * guards readers_, writer_ and writer_thread_, and waiters of both kinds sleep on cv_.
 */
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
  // Nested reads skip the mutex: a second call takes the depth from 1 to 2 and leaves readers_ as
  // it was.
  if (depth++ > 0) return;
  std::unique_lock lock(mutex_);
  // A request that could only wait for this thread itself stops at once instead of hanging.
  PRAX_CHECK(!(writer_ && writer_thread_ == std::this_thread::get_id()),
             "RwLock misuse: a thread asked for the read side of a lock whose write side it holds");
  cv_.wait(lock, [this] { return !writer_; });
  ++readers_;
}

void RwLock::unlock_shared() {
  auto it = read_depth.find(this);
  PRAX_CHECK(it != read_depth.end() && it->second > 0, "read side unlocked without a lock");
  if (--it->second > 0) return;
  // A zero entry must go, since lock() takes the mere presence of a key as a held read.
  read_depth.erase(it);
  std::lock_guard lock(mutex_);
  if (--readers_ == 0) cv_.notify_all();
}

void RwLock::lock() {
  PRAX_CHECK(!read_depth.contains(this),
             "RwLock misuse: a thread asked for the write side of a lock whose read side it holds");
  std::unique_lock lock(mutex_);
  PRAX_CHECK(!(writer_ && writer_thread_ == std::this_thread::get_id()),
             "RwLock misuse: a thread asked again for the write side of a lock it holds");
  cv_.wait(lock, [this] { return !writer_ && readers_ == 0; });
  writer_ = true;
  writer_thread_ = std::this_thread::get_id();
}

void RwLock::unlock() {
  {
    std::lock_guard lock(mutex_);
    writer_ = false;
    writer_thread_ = {};
  }
  cv_.notify_all();
}

}  // namespace sorvik
