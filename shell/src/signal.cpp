#include "shell/signal.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace shell::detail {

namespace {
thread_local Observer* tracked_observer = nullptr;
}

void invariant_failed(const char* what) {
  std::fprintf(stderr, "shell: broken invariant: %s\n", what);
  std::fflush(stderr);
  std::abort();
}

Observer* current_observer() { return tracked_observer; }

ObserverScope::ObserverScope(Observer* observer) : previous_(tracked_observer) {
  tracked_observer = observer;
}

ObserverScope::~ObserverScope() { tracked_observer = previous_; }

void Source::track() const {
  Observer* o = tracked_observer;
  if (o == nullptr) return;
  auto& sub = subscribers_[o];
  sub.run = o->run;
  if (sub.observer.expired()) sub.observer = o->weak_from_this();
}

void Source::notify() {
  auto subscribers = std::exchange(subscribers_, {});
  for (auto& [raw, sub] : subscribers) {
    auto o = sub.observer.lock();
    if (o && o->run == sub.run) o->mark();
  }
}

}  // namespace shell::detail
