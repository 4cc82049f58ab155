#pragma once
#include <string>
#include <string_view>

namespace platform {

/// The shortest text that reads back to the same finite float, in plain or exponent form,
/// whichever is shorter (plain on a tie), as std::to_chars writes it: "300", "0.1", "1e+10".
std::string ShortestFloatChars(float value);

/// Reads the whole text as one float, as std::from_chars does; false when it is not exactly one
/// number or lies out of the float's range (`out` is then untouched).
bool ParseFloatChars(std::string_view text, float& out);

namespace detail {
// The same through printf and strtof, for standard libraries without floating-point <charconv>
// (libc++ 13, the browser toolchain's). Built everywhere so tests compare the two.
std::string ShortestFloatCharsPortable(float value);
bool ParseFloatCharsPortable(std::string_view text, float& out);
}  // namespace detail

}  // namespace platform
