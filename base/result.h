#pragma once
// What every step that can fail hands back, in every layer: the value, or one line saying
// why not. The line names no file unless the step alone knows it; a caller that knows the
// file puts its name in front.
//
//   Result<RgbaImage> decode(...) { if (bad) return fail("cut short"); return image; }
//   Result<void> write(...) { if (bad) return fail("disk full"); return {}; }

#include <optional>
#include <string>
#include <utility>

namespace base {

// A reason on its way into a Result of any type.
struct Failure {
  std::string why;
};

inline Failure fail(std::string why) { return {std::move(why)}; }

template <typename T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}                // NOLINT: implicit, as a return value
  Result(Failure failure) : error_(std::move(failure.why)) {}  // NOLINT: implicit, as a return value

  bool has_value() const { return value_.has_value(); }
  explicit operator bool() const { return has_value(); }
  const T& operator*() const& { return *value_; }
  T& operator*() & { return *value_; }
  T&& operator*() && { return std::move(*value_); }
  const T* operator->() const { return &*value_; }
  T* operator->() { return &*value_; }

  // Empty exactly when there is a value.
  const std::string& error() const { return error_; }
  // The same reason, to hand on as another step's failure.
  Failure failure() const { return {error_}; }

 private:
  std::optional<T> value_;
  std::string error_;
};

// A step that gives nothing back but can fail: `return {};` when it went well.
template <>
class Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : failed_(true), error_(std::move(failure.why)) {}  // NOLINT: implicit

  bool has_value() const { return !failed_; }
  explicit operator bool() const { return has_value(); }
  const std::string& error() const { return error_; }
  Failure failure() const { return {error_}; }

 private:
  bool failed_ = false;
  std::string error_;
};

}  // namespace base
