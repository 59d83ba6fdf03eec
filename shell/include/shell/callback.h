// Callback: a boxed function handed to components as a property.
//
// Copies share the box and compare equal; two callbacks built separately never do (identity),
// so a component whose parent hands it a new callback renders again. A default-constructed
// callback is empty (false); calling an empty one is a broken invariant.
//
//   Callback<> on_skip([] { ... });                 // void()
//   Callback<bool> on_next([](bool record) { ... }); // void(bool)
//   Callback<std::string(std::string_view)> example_class(...);  // returns a value
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "base/check.h"

namespace shell {

template <class R, class... Args>
class BasicCallback {
 public:
  BasicCallback() = default;
  template <class F>
    requires(!std::is_base_of_v<BasicCallback, std::decay_t<F>> &&
             std::is_invocable_r_v<R, F&, Args...>)
  BasicCallback(F&& f)  // NOLINT: implicit, so that lambdas pass as properties
      : fn_(std::make_shared<std::function<R(Args...)>>(std::forward<F>(f))) {}

  R operator()(Args... args) const {
    PRAX_CHECK(fn_ != nullptr, "empty callback called");
    return (*fn_)(std::forward<Args>(args)...);
  }
  explicit operator bool() const { return fn_ != nullptr; }

  friend bool operator==(const BasicCallback& a, const BasicCallback& b) { return a.fn_ == b.fn_; }

 private:
  std::shared_ptr<std::function<R(Args...)>> fn_;
};

// Callback<A...> takes A... and returns nothing; Callback<R(A...)> returns R.
template <class... Args>
class Callback : public BasicCallback<void, Args...> {
 public:
  using BasicCallback<void, Args...>::BasicCallback;
};

template <class R, class... Args>
class Callback<R(Args...)> : public BasicCallback<R, Args...> {
 public:
  using BasicCallback<R, Args...>::BasicCallback;
};

}  // namespace shell
