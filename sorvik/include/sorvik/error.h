// Error: the general error value of the whole program, and Result<T>.
//
// An Error has a base (a plain message or an engine error kind), context texts layered on top of
// it and an optional cause beneath it. Its display is only the outermost message: the latest
// context text, else the kind's or message's own text. Nothing is thrown; fallible functions
// return Result<T> = std::expected<T, Error>.
//
//   return std::unexpected(Error("no such folder").context("failed to open library"));
#pragma once

#include <expected>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace sorvik {

class Error;

// Base of the engine's error kinds (one enumeration per component). A kind wrapped in an Error
// keeps its identity: find it with Error::kind<K>().
class ErrorKind {
 public:
  virtual ~ErrorKind() = default;
  // The kind's display text, e.g. "cannot record scores: <cause display>".
  virtual std::string display() const = 0;
  // Variant name and fields in parentheses, e.g. "RecordScore(<cause debug>)".
  virtual std::string debug() const = 0;
  // The cause the kind carries, if any.
  virtual const Error* source() const = 0;
};

class Error {
 public:
  explicit Error(std::string message);

  // Wraps an engine error kind unchanged.
  template <class Kind>
    requires std::is_base_of_v<ErrorKind, Kind>
  static Error from_kind(Kind kind) {
    Error e;
    e.kind_ = std::make_shared<const Kind>(std::move(kind));
    return e;
  }

  // A new outermost layer; the display becomes `text`.
  Error context(std::string text) &&;
  Error context(std::string text) const&;
  // Sets the underlying cause (reachable through cause(), not shown by display()).
  Error caused_by(Error cause) &&;

  // The outermost message only.
  std::string display() const;
  // Every layer from the outside in, then the cause chain, joined by ": ".
  std::string full_chain() const;
  std::string debug() const;

  // The wrapped kind, or nullptr.
  const ErrorKind* kind() const { return kind_.get(); }
  template <class Kind>
  const Kind* kind() const {
    return dynamic_cast<const Kind*>(kind_.get());
  }
  // The next error down: the explicit cause, else the wrapped kind's source.
  const Error* cause() const;
  const std::vector<std::string>& contexts() const { return contexts_; }

 private:
  Error() = default;
  std::string message_;
  std::shared_ptr<const ErrorKind> kind_;
  std::vector<std::string> contexts_;
  std::shared_ptr<const Error> cause_;
};

std::ostream& operator<<(std::ostream& out, const Error& e);

template <class T>
using Result = std::expected<T, Error>;

// Shorthand for the failing side of a Result.
inline std::unexpected<Error> fail(std::string message) {
  return std::unexpected(Error(std::move(message)));
}
inline std::unexpected<Error> fail(Error error) { return std::unexpected(std::move(error)); }

}  // namespace sorvik
