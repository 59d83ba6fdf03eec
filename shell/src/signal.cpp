/*
 * Records which observer reads which source: inside an ObserverScope, track() stores the current
 * observer with its run number, and notify() marks those whose run number is still the stored one.
 */
#include "shell/signal.h"

#include <algorithm>
#include <utility>

namespace shell::detail {

namespace {
thread_local Observer* tracked_observer = nullptr;
}

Observer* current_observer() { return tracked_observer; }

ObserverScope::ObserverScope(Observer* observer) : previous_(tracked_observer) {
  tracked_observer = observer;
}

ObserverScope::~ObserverScope() { tracked_observer = previous_; }

void Source::track() const {
  Observer* o = tracked_observer;
  if (o == nullptr) return;
  auto [it, added] = subscribers_.try_emplace(o);
  it->second.run = o->run;
  if (it->second.observer.expired()) it->second.observer = o->weak_from_this();
  if (added && subscribers_.size() >= prune_at_) prune();
}

void Source::prune() const {
  std::erase_if(subscribers_, [](const auto& entry) {
    auto o = entry.second.observer.lock();
    return !o || o->run != entry.second.run;
  });
  // With 10 survivors the next prune waits for 64 entries, with 100 for 200.
  prune_at_ = std::max<std::size_t>(64, 2 * subscribers_.size());
}

void Source::notify() {
  // The set is emptied first, so reads made during mark() subscribe into a fresh set; a marked
  // observer must read again to hear of the next write.
  auto subscribers = std::exchange(subscribers_, {});
  for (auto& [raw, sub] : subscribers) {
    auto o = sub.observer.lock();
    if (o && o->run == sub.run) o->mark();
  }
}

}  // namespace shell::detail
