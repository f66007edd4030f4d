#pragma once
// Text <-> number conversions shared by every sheet.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace numbers {

// The text with the full-width forms a Chinese input method gives for a
// number (the digits ０–９, "．", "－", "＋", "ｅ", "Ｅ" and the ideographic
// space) in their ASCII forms; everything else as it stands. The number
// conversions below read a text through it.
std::string halfWidth(std::string_view text);

// Whether a text holds a number by the leading-number rule: after blanks, an
// optional sign and digits with an optional point, at least one digit, not
// directly followed by "," or "，" (a thousands separator) or "。" (a point
// typed in Chinese punctuation) and a digit ("250mm" holds 250; "", "abc",
// ".", "4,200" and "1。2" hold none).
bool holdsNumber(std::string_view text);

// The leading-number rule used by almost every input box. Blanks, tabs,
// carriage returns and line feeds are skipped wherever they stand ("1 2"
// reads 12). Then an optional sign, digits, an optional "." with digits and
// an optional exponent introduced by E or D (either case) are read; reading
// stops at the first other character. A text without a leading number reads
// 0, and so does a number too large for a double. Never fails.
double leadingNumber(std::string_view text);

// Strict conversion: the whole text, blanks around it aside, must be one
// number (sign, digits, ".", exponent with E or D). Anything else, an empty
// text, or a value too large for a double, gives std::nullopt; a value too
// small for one reads as zero.
std::optional<double> strictNumber(std::string_view text);

// A real value stored into a 16-bit whole-number field: the nearest whole
// number, halves to the even neighbour (12.5 -> 12, 13.5 -> 14). A value
// whose rounded result lies outside -32768..32767, or that is not finite,
// gives std::nullopt: it is never wrapped.
std::optional<std::int16_t> toInt16(double value);

// General number form: up to 15 significant digits, no trailing zeros, no
// zero before the point of a value below one in magnitude: 250, 75.32,
// 2.10526315789474, .92, -.5, 0. Magnitudes of 1E15 and above, or below
// 1E-4, use an exponent form such as 1E+15 or 1.5E-05. Infinities and NaN
// give "inf", "-inf" and "nan"; callers check finiteness first.
std::string generalForm(double value);

// Fixed-decimal forms "0", "0.0", "0.00", "0.00000": `decimals` places,
// halves away from zero, applied to the value as it reads to 15 significant
// digits (2.675 -> "2.68", 1.005 -> "1.01"); the zero before the point is
// kept (0.00162). A negative value that rounds to zero is shown without sign.
// `decimals` is taken within 0..15. Infinities and NaN give "inf", "-inf"
// and "nan"; callers check finiteness first.
std::string fixedForm(double value, int decimals);

// The value a fixed-decimal form reads back as (the text of fixedForm
// converted back to a number). Not-finite values come back unchanged.
double roundedTo(double value, int decimals);

// Whether every value is a finite number (no inf, no nan): a figure that is
// not is never written into a result or a report.
bool allFinite(std::initializer_list<double> values);

}  // namespace numbers
