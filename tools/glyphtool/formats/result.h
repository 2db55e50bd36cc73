#pragma once
// What every step of glyphtool that can fail hands back: the value, or one line saying
// why not. The line names no file; the caller that knows the file puts its name in front.
//
//   Result<RgbaImage> decode(...) { if (bad) return fail("cut short"); return image; }

#include <optional>
#include <string>
#include <utility>

namespace glyphtool {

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

}  // namespace glyphtool
