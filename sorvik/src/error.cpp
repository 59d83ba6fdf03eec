/*
 * Builds errors in layers and prints them: a message or a wrapped kind_, context strings put
 * around it, and an optional cause. context and caused_by return the object by move, so calls
 * chain on a temporary. display gives the outermost layer, while full_chain and debug go through
 * the contexts newest first and then follow what lies beneath.
 */
#include "sorvik/error.h"

namespace sorvik {

Error::Error(std::string message) : message_(std::move(message)) {}

Error Error::context(std::string text) && {
  contexts_.push_back(std::move(text));
  return std::move(*this);
}

Error Error::context(std::string text) const& {
  Error copy = *this;
  return std::move(copy).context(std::move(text));
}

Error Error::caused_by(Error cause) && {
  cause_ = std::make_shared<const Error>(std::move(cause));
  return std::move(*this);
}

std::string Error::display() const {
  if (!contexts_.empty()) return contexts_.back();
  if (kind_) return kind_->display();
  return message_;
}

const Error* Error::cause() const {
  if (cause_) return cause_.get();
  if (kind_) return kind_->source();
  return nullptr;
}

// With message "no such file" and contexts "open a" then "load", this yields "load: open a: no
// such file".
std::string Error::full_chain() const {
  std::string out;
  auto add = [&out](const std::string& s) {
    if (!out.empty()) out += ": ";
    out += s;
  };
  for (const Error* e = this; e != nullptr; e = e->cause()) {
    for (auto it = e->contexts_.rbegin(); it != e->contexts_.rend(); ++it) add(*it);
    add(e->kind_ ? e->kind_->display() : e->message_);
  }
  return out;
}

std::string Error::debug() const {
  std::string out;
  for (auto it = contexts_.rbegin(); it != contexts_.rend(); ++it) out += *it + ": ";
  if (kind_) {
    out += kind_->debug();
  } else {
    out += '"' + message_ + '"';
    if (cause_) out += " caused by " + cause_->debug();
  }
  return out;
}

std::ostream& operator<<(std::ostream& out, const Error& e) { return out << e.display(); }

}  // namespace sorvik
