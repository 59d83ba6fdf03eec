// RwLock and Shared<T>: the engine's reader-writer lock and a value guarded by one.
//
// The read side is re-entrant per thread: a thread that holds a read lock may take it again
// (the candidate search nests read holds of the same component). A thread that asks for the write
// side while it holds either side, or for the read side while it holds the write side, would wait
// for itself forever: the process stops with a message naming the misuse. Readers are not blocked
// by waiting writers.
//
//   Shared<Catalogue> catalogue{...};
//   { auto r = catalogue.read();  use(r->lookup(id)); }
//   { auto w = catalogue.write(); w->insert(x); }
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <thread>

namespace sorvik {

class RwLock {
 public:
  RwLock() = default;
  RwLock(const RwLock&) = delete;
  RwLock& operator=(const RwLock&) = delete;

  void lock_shared();
  void unlock_shared();
  void lock();
  void unlock();

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  int readers_ = 0;  // threads holding the read side
  bool writer_ = false;
  std::thread::id writer_thread_;  // the thread holding the write side, when writer_
};

template <class T>
class Shared {
 public:
  template <class... Args>
  explicit Shared(Args&&... args) : value_(std::forward<Args>(args)...) {}

  class ReadGuard {
   public:
    explicit ReadGuard(const Shared& s) : lock_(s.lock_), value_(&s.value_) {}
    const T& operator*() const { return *value_; }
    const T* operator->() const { return value_; }

   private:
    std::shared_lock<RwLock> lock_;
    const T* value_;
  };

  class WriteGuard {
   public:
    explicit WriteGuard(Shared& s) : lock_(s.lock_), value_(&s.value_) {}
    T& operator*() const { return *value_; }
    T* operator->() const { return value_; }

   private:
    std::unique_lock<RwLock> lock_;
    T* value_;
  };

  ReadGuard read() const { return ReadGuard(*this); }
  WriteGuard write() { return WriteGuard(*this); }

 private:
  mutable RwLock lock_;
  T value_;
};

// Components are handed around as shared handles to guarded values.
template <class T>
using SharedHandle = std::shared_ptr<Shared<T>>;

}  // namespace sorvik
