// Number text: a single-precision value rounded to seven significant digits, shown in plain
// form while it needs at most seven digits before the point and seven after it, otherwise in
// exponent form; trailing zeros are dropped, and so is a zero in front of the point.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "screen/numbers.h"

namespace rt {

namespace {

constexpr int32_t kRoom = 16;
constexpr int kDigits = 7;
constexpr int kLargestPlainExponent = 6;
constexpr int kLowestPlainPlace = -8;  // exponent less significant digits

// Positions in the "% .6E" text: sign, d.dddddd, 'E', the exponent's sign and digits.
constexpr int kFirstDigit = 1;
constexpr int kFraction = 3;
constexpr int kExponent = 10;

// The value as "% .6E" writes it, with what the forms need from it.
struct Scientific {
  char text[32];
  int significant;  // the seven digits up to their last nonzero one: 0 for zero
  int exponent;     // after the rounding to seven digits
};

// The digit at position 0 to 6 of the seven that "% .6E" writes.
char digit_at(const Scientific& s, int position) {
  return s.text[position == 0 ? kFirstDigit : kFraction + position - 1];
}

Scientific scientific_of(double value) {
  Scientific s{};
  std::snprintf(s.text, sizeof s.text, "% .6E", value);
  s.significant = kDigits;
  while (s.significant > 0 && digit_at(s, s.significant - 1) == '0') --s.significant;
  // strtol reads two or three exponent digits alike.
  s.exponent = static_cast<int>(std::strtol(s.text + kExponent, nullptr, 10));
  return s;
}

// Fixed notation with just enough places for the significant digits; " 0.5" becomes " .5".
int plain_form(double value, const Scientific& s, char* out) {
  const int places = std::max(0, s.significant - s.exponent - 1);
  char text[32];
  const int length = std::snprintf(text, sizeof text, "% .*f", places, value);
  out[0] = text[0];
  const int skip = text[1] == '0' ? 1 : 0;
  std::memcpy(out + 1, text + 1 + skip, length - 1 - skip);
  return length - skip;
}

// Sign, the first digit, a point and the other significant digits when there are any, then
// "E", the exponent's sign and at least two digits.
int exponent_form(const Scientific& s, char* out) {
  int length = 0;
  out[length++] = s.text[0];
  out[length++] = digit_at(s, 0);
  if (s.significant >= 2) {
    out[length++] = '.';
    for (int position = 1; position < s.significant; ++position)
      out[length++] = digit_at(s, position);
  }
  const int written = std::snprintf(out + length, kRoom - length, "E%c%02d",
                                    s.exponent < 0 ? '-' : '+', std::abs(s.exponent));
  return length + written;
}

// Infinities and NaNs have no digits to read: their text is the library's own, " INF" or
// "-NAN" and the like.
int non_finite_form(double value, char* out) {
  return std::snprintf(out, kRoom, "% .6E", value);
}

// Writes the value's text into out, which has room for 16 bytes; returns its length.
int32_t write_number_text(float value, char* out) {
  const double wide = value;
  if (!std::isfinite(wide)) return non_finite_form(wide, out);
  const Scientific s = scientific_of(wide);
  if (s.significant == 0) {
    std::memcpy(out, " 0", 2);
    return 2;
  }
  const bool plain = s.exponent <= kLargestPlainExponent &&
                     s.exponent - s.significant >= kLowestPlainPlace;
  return plain ? plain_form(wide, s, out) : exponent_form(s, out);
}

}  // namespace

}  // namespace rt

// A new temporary text holding the value's number text.
TextValue* single_to_text(float value) {
  TextValue* text = text_new(rt::kRoom, true);
  text->length = rt::write_number_text(value, reinterpret_cast<char*>(text->chars));
  return text;
}
