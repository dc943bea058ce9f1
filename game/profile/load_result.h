// The answer of a catalogue load: the value, or one line naming the file and the entry at fault.
// Loading never throws; the caller prints the line and stops the start.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace parabola {

template <typename T>
class LoadResult {
  public:
    static LoadResult Ok(T value) {
        LoadResult r;
        r.value_ = std::move(value);
        return r;
    }
    static LoadResult Fail(std::string error) {
        LoadResult r;
        r.error_ = std::move(error);
        return r;
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    // Only when ok().
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    // Empty when ok().
    const std::string& error() const { return error_; }

  private:
    LoadResult() = default;
    std::optional<T> value_;
    std::string error_;
};

}  // namespace parabola
