// Signal<T> and Memo<T>: the reactive values components read while they render.
//
// A Signal is a shared handle to one value; copies share it and compare equal (identity). Reading
// it through a guard while a component renders (or a memo computes) subscribes that reader;
// releasing a write guard marks every subscribed reader for re-rendering. A Memo is a value
// computed from signals and other memos; it is recomputed when one of them is written, and its
// own readers re-render only when the new value differs (by ==, where T has it).
//
//   Signal<int> count{0};
//   { auto w = count.write(); *w += 1; }   // readers re-render after this scope
//   int now = count.get();
//
// Thread rule: signals and memos belong to the main thread. Guards are borrows: any number of
// read guards, or one write guard; reading or writing a value that is being written, or writing
// one that is being read, is a broken invariant and aborts.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "base/check.h"

namespace shell {

namespace detail {

class Runtime;

// Something that re-runs when a value it read changes: a component instance or a memo.
class Observer : public std::enable_shared_from_this<Observer> {
 public:
  virtual ~Observer() = default;
  // A value read during the current run was written.
  virtual void mark() = 0;
  // Incremented at every run; subscriptions of earlier runs are void.
  std::uint64_t run = 0;
};

// The observer whose reads are tracked now (nullptr outside renders and memo computations).
Observer* current_observer();

class ObserverScope {
 public:
  explicit ObserverScope(Observer* observer);
  ~ObserverScope();
  ObserverScope(const ObserverScope&) = delete;
  ObserverScope& operator=(const ObserverScope&) = delete;

 private:
  Observer* previous_;
};

// Something that can be read reactively.
class Source {
 public:
  // Subscribes the current observer, if any, for its current run.
  void track() const;
  // Marks every observer subscribed in its latest run, then forgets them (they subscribe again
  // when they re-run).
  void notify();

 private:
  struct Subscription {
    std::weak_ptr<Observer> observer;
    std::uint64_t run;
  };
  // Drops subscriptions of observers that are gone or have re-run since.
  void prune() const;
  mutable std::unordered_map<const Observer*, Subscription> subscribers_;
  mutable std::size_t prune_at_ = 64;
};

class MemoBase : public Source, public Observer {
 public:
  // Recomputes when stale; notifies the memo's readers when the value changed.
  virtual void refresh() = 0;
  void mark() override;  // stale; queued in its runtime for recomputation
  bool stale = true;
  std::uint64_t props_version = 0;  // owner's props version at the last computation
  std::weak_ptr<Runtime> runtime;
};

}  // namespace detail

template <class T>
class Signal {
  struct State : detail::Source {
    explicit State(T v) : value(std::move(v)) {}
    T value;
    int readers = 0;
    bool writing = false;
  };

 public:
  Signal()
    requires std::default_initializable<T>
      : Signal(T{}) {}
  explicit Signal(T initial) : state_(std::make_shared<State>(std::move(initial))) {}

  class ReadGuard {
   public:
    explicit ReadGuard(State* s) : s_(s) { ++s_->readers; }
    ReadGuard(ReadGuard&& o) noexcept : s_(std::exchange(o.s_, nullptr)) {}
    ReadGuard(const ReadGuard&) = delete;
    ReadGuard& operator=(const ReadGuard&) = delete;
    ReadGuard& operator=(ReadGuard&&) = delete;
    ~ReadGuard() {
      if (s_) --s_->readers;
    }
    const T& operator*() const { return s_->value; }
    const T* operator->() const { return &s_->value; }

   private:
    State* s_;
  };

  // Releasing the guard marks the signal's readers for re-rendering.
  class WriteGuard {
   public:
    explicit WriteGuard(State* s) : s_(s) { s_->writing = true; }
    WriteGuard(WriteGuard&& o) noexcept : s_(std::exchange(o.s_, nullptr)) {}
    WriteGuard(const WriteGuard&) = delete;
    WriteGuard& operator=(const WriteGuard&) = delete;
    WriteGuard& operator=(WriteGuard&&) = delete;
    ~WriteGuard() {
      if (!s_) return;
      s_->writing = false;
      s_->notify();
    }
    T& operator*() const { return s_->value; }
    T* operator->() const { return &s_->value; }

   private:
    State* s_;
  };

  // Subscribes the current reader (render or memo), if any.
  ReadGuard read() const {
    PRAX_CHECK(!state_->writing, "signal read while it is being written");
    state_->track();
    return ReadGuard(state_.get());
  }
  WriteGuard write() const {
    PRAX_CHECK(!state_->writing, "signal written twice at once");
    PRAX_CHECK(state_->readers == 0, "signal written while it is being read");
    return WriteGuard(state_.get());
  }
  T get() const { return *read(); }
  void set(T value) const { *write() = std::move(value); }

  friend bool operator==(const Signal& a, const Signal& b) { return a.state_ == b.state_; }

 private:
  std::shared_ptr<State> state_;
};

template <class T>
class Memo {
  struct State : detail::MemoBase {
    std::function<T()> compute;
    std::optional<T> value;

    void refresh() override {
      if (!stale) return;
      stale = false;
      ++run;
      std::optional<T> next;
      {
        detail::ObserverScope scope(this);
        next.emplace(compute());
      }
      bool changed = true;
      if constexpr (std::equality_comparable<T>) changed = !value || !(*value == *next);
      value = std::move(next);
      if (changed) notify();
    }
  };

 public:
  // The current value, recomputed first when stale; subscribes the current reader. The
  // reference stays valid until the memo is recomputed.
  const T& read() const {
    state_->refresh();
    state_->track();
    return *state_->value;
  }
  T get() const { return read(); }

  friend bool operator==(const Memo& a, const Memo& b) { return a.state_ == b.state_; }

  // Used by use_memo: a memo owned by the rendering component.
  static Memo make_owned(std::function<T()> compute, std::weak_ptr<detail::Runtime> runtime) {
    Memo m;
    m.state_ = std::make_shared<State>();
    m.state_->compute = std::move(compute);
    m.state_->runtime = std::move(runtime);
    return m;
  }
  // A new computation from the owner's latest render; `props_changed` makes the memo stale.
  void replace_compute(std::function<T()> compute, std::uint64_t props_version) const {
    state_->compute = std::move(compute);
    if (state_->props_version != props_version) {
      state_->props_version = props_version;
      state_->stale = true;
    }
  }

 private:
  Memo() = default;
  std::shared_ptr<State> state_;
};

}  // namespace shell
