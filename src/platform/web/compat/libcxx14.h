/*
 * Turns doubles into text and back on top of snprintf and strtod, and adds two small generic
 * helpers to namespace std. Writing settles the sign and the special values first; then
 * shortestDigits finds the digits, fixed or scientific lays them out, and put copies the result
 * into the caller's buffer. Reading goes the other way: decimalLength decides how many characters
 * belong to the number, and only those reach strtod.
 */
#pragma once
// What the libc++ of Debian's emscripten (3.1.6, LLVM 14) lacks of the C++20 library that the
// game uses: floating-point to_chars/from_chars, std::ranges::any_of and std::bit_cast. The web build includes
// this header ahead of every source; with a newer libc++ it adds nothing.

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <system_error>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

namespace marksman_compat {

// The shortest digits that read back as `value` (positive, finite): digits and the power of ten
// of the first one.
inline void shortestDigits(double value, std::string& digits, int& exponent) {
  char buffer[64];
  // Adds one digit per round until the text reads back as the same double: 0.1 stops at once with
  // "1e-01", 12.5 at precision 2 with "1.25e+01". Precision 16, which is 17 significant digits, is
  // enough for any finite double.
  for (int precision = 0; precision <= 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
    if (std::strtod(buffer, nullptr) == value || precision == 17) break;
  }
  const char* e = std::strchr(buffer, 'e');
  digits.clear();
  for (const char* p = buffer; p < e; ++p) {
    if (*p != '.') digits += *p;
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // atoi takes the sign as well, so "e-07" gives -7.
  exponent = std::atoi(e + 1);
}

// Writes no terminating NUL; when the text does not fit, the buffer stays untouched and the result
// points at last.
inline std::to_chars_result put(char* first, char* last, const std::string& text) {
  if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc{}};
}

// Digits "125" give "0.0125" for exponent -2, "12.5" for 1 and "12500" for 4.
inline std::string fixed(const std::string& digits, int exponent) {
  const int count = static_cast<int>(digits.size());
  if (exponent < 0) return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  if (exponent + 1 >= count) return digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
  return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
         digits.substr(static_cast<std::size_t>(exponent + 1));
}

// The exponent has at least two digits: "125" with -7 gives "1.25e-07", while a single digit gets
// no point.
inline std::string scientific(const std::string& digits, int exponent) {
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  char power[16];
  std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
  return text + power;
}

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the decimal number (or inf / infinity / nan) at the start of [first, last).
inline std::size_t decimalLength(const char* first, const char* last) {
  const char* p = first;
  if (p < last && *p == '-') ++p;
  // "infinity" stands before "inf" so that the longer word is consumed whole.
  for (const char* word : {"infinity", "inf", "nan"}) {
    const std::size_t n = std::strlen(word);
    // The length check comes first, as std::equal would otherwise read past last; setting bit 0x20
    // makes the match ignore case.
    if (static_cast<std::size_t>(last - p) >= n &&
        std::equal(p, p + n, word, [](char a, char b) { return (a | 0x20) == b; })) {
      return static_cast<std::size_t>(p + n - first);
    }
  }
  const char* digitsFrom = p;
  while (p < last && isDigit(*p)) ++p;
  if (p < last && *p == '.') {
    ++p;
    while (p < last && isDigit(*p)) ++p;
  }
  // A number needs a digit on some side of the point: "5." and ".5" pass, "." and "-" do not.
  if (p - digitsFrom == 0 || (p - digitsFrom == 1 && *digitsFrom == '.')) return 0;
  if (p < last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q < last && (*q == '+' || *q == '-')) ++q;
    // An exponent counts only with a digit in it: "1e+" has length 1, leaving "e+" unread.
    if (q < last && isDigit(*q)) {
      while (q < last && isDigit(*q)) ++q;
      p = q;
    }
  }
  return static_cast<std::size_t>(p - first);
}

}  // namespace marksman_compat

namespace std {

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
  using namespace marksman_compat;
  // NaN must be caught first, since it compares false with everything and would reach
  // shortestDigits.
  if (value != value) return put(first, last, signbit(value) ? "-nan" : "nan");
  std::string sign = signbit(value) ? "-" : "";
  const double magnitude = value < 0 ? -value : value;
  if (magnitude == __builtin_inf()) return put(first, last, sign + "inf");
  // Zero is written here because shortestDigits takes positive values only; signbit keeps -0.0 as
  // "-0".
  if (magnitude == 0) return put(first, last, sign + (format == chars_format::scientific ? "0e+00" : "0"));
  std::string digits;
  int exponent = 0;
  shortestDigits(magnitude, digits, exponent);
  // Only chars_format::scientific selects the exponent form; with any other format 1e20 is written
  // out as 21 digits.
  return put(first, last,
             sign + (format == chars_format::scientific ? scientific(digits, exponent) : fixed(digits, exponent)));
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  const std::size_t length = marksman_compat::decimalLength(first, last);
  if (length == 0) return {first, errc::invalid_argument};
  // strtod needs a terminated string and accepts more than decimalLength does: from "0x10" just
  // the "0" is copied, so the hexadecimal form is never parsed.
  const std::string text(first, length);
  char* end = nullptr;
  errno = 0;
  const double parsed = std::strtod(text.c_str(), &end);
  // strtod may also report ERANGE for a subnormal result, which is still usable; only overflow and
  // underflow to zero are refused, and then value keeps what it held.
  if (errno == ERANGE && (parsed == __builtin_inf() || parsed == -__builtin_inf() || parsed == 0)) {
    return {first + length, errc::result_out_of_range};
  }
  value = parsed;
  return {first + length, errc{}};
}

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From), "bit_cast needs types of one size");
  return __builtin_bit_cast(To, from);
}

namespace ranges {

// A function object rather than a template, taking anything std::begin accepts, arrays included,
// but no projection.
inline constexpr auto any_of = [](auto&& range, auto predicate) {
  return std::any_of(std::begin(range), std::end(range), predicate);
};

}  // namespace ranges

}  // namespace std

#endif
