// The C++ library of Debian's emscripten predates the range algorithms the declension library
// uses; this header, put before every source of the WebAssembly build only, adds those few as
// plain loops over a range. A newer emscripten has them and skips all of this.
#pragma once

#include <algorithm>
#include <iterator>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
namespace std::ranges {

inline constexpr auto find = [](auto&& Range, const auto& Value) {
  return std::find(std::begin(Range), std::end(Range), Value);
};

inline constexpr auto find_if = [](auto&& Range, auto Predicate) {
  return std::find_if(std::begin(Range), std::end(Range), Predicate);
};

inline constexpr auto any_of = [](auto&& Range, auto Predicate) {
  return std::any_of(std::begin(Range), std::end(Range), Predicate);
};

inline constexpr auto all_of = [](auto&& Range, auto Predicate) {
  return std::all_of(std::begin(Range), std::end(Range), Predicate);
};

inline constexpr auto none_of = [](auto&& Range, auto Predicate) {
  return std::none_of(std::begin(Range), std::end(Range), Predicate);
};

}  // namespace std::ranges
#endif
