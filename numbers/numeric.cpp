#include "numbers/numeric.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace numbers {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isExponentMark(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// A number as read from text, still in decimal: sign, the digits before and
// after the point, and the exponent. The exponent saturates far outside the
// range of a double so that absurd exponents stay harmless.
struct DecimalText {
    bool negative = false;
    std::string whole;
    std::string fraction;
    bool exponentNegative = false;
    long long exponent = 0;
};

constexpr long long exponentCap = 1'000'000'000'000LL;

void addExponentDigit(DecimalText& d, char c) {
    if (d.exponent < exponentCap) d.exponent = d.exponent * 10 + (c - '0');
}

enum class Conversion { ok, overflow, underflow };

struct Converted {
    Conversion status = Conversion::ok;
    double value = 0.0;
};

// Decimal -> nearest double (round to nearest, via std::from_chars, which
// does not depend on the locale). Values too large for a double are
// reported as overflow, nonzero values too small for one as underflow.
Converted convert(const DecimalText& d) {
    std::string text;
    text.reserve(d.whole.size() + d.fraction.size() + 24);
    if (d.negative) text += '-';
    text += d.whole.empty() ? std::string_view("0") : std::string_view(d.whole);
    if (!d.fraction.empty()) {
        text += '.';
        text += d.fraction;
    }
    if (d.exponent != 0) {
        text += 'e';
        if (d.exponentNegative) text += '-';
        text += std::to_string(d.exponent);
    }

    double value = 0.0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc() && ptr == last && std::isfinite(value)) return {Conversion::ok, value};

    // Out of range: decide the direction from the decimal magnitude. The
    // first nonzero digit stands at 10^position (before the exponent).
    long long position = 0;
    const auto wholeStart = d.whole.find_first_not_of('0');
    if (wholeStart != std::string::npos) {
        position = static_cast<long long>(d.whole.size() - wholeStart) - 1;
    } else {
        const auto fractionStart = d.fraction.find_first_not_of('0');
        if (fractionStart == std::string::npos) return {Conversion::ok, d.negative ? -0.0 : 0.0};
        position = -static_cast<long long>(fractionStart) - 1;
    }
    const long long magnitude = position + (d.exponentNegative ? -d.exponent : d.exponent);
    return {magnitude > 0 ? Conversion::overflow : Conversion::underflow, 0.0};
}

// The digits of a value rounded to 15 significant digits, and the power of
// ten of the first of them: value = 0.d0 d1 ... d14 * 10^(exponent + 1).
// Zero gives fifteen zeros and exponent 0.
struct SignificantDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

SignificantDigits significantDigits(double value) {
    // Fifteen significant digits, correctly rounded, independent of the
    // C locale: d.dddddddddddddde±xx.
    char buffer[40] = {};
    std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific, 14);
    SignificantDigits s;
    s.negative = std::signbit(value);
    const char* p = buffer;
    if (*p == '-') ++p;
    for (; *p != 'e' && *p != '\0'; ++p)
        if (isDigit(*p)) s.digits += *p;
    if (*p == 'e') {
        ++p;
        const bool negativeExponent = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        for (; isDigit(*p); ++p) s.exponent = s.exponent * 10 + (*p - '0');
        if (negativeExponent) s.exponent = -s.exponent;
    }
    return s;
}

std::string notFiniteText(double value) {
    if (std::isnan(value)) return "nan";
    return value < 0 ? "-inf" : "inf";
}

}  // namespace

std::string halfWidth(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
        // U+FF0B..U+FF19 and U+FF25, U+FF45 are EF BC 8B..99, EF BC A5 and
        // EF BD 85 in UTF-8; the ideographic space U+3000 is E3 80 80.
        if (i + 2 < text.size() && byte(0) == 0xEF && byte(1) == 0xBC) {
            const unsigned c = byte(2);
            if (c == 0x8B || c == 0x8D || c == 0x8E || (c >= 0x90 && c <= 0x99) || c == 0xA5) {
                out += static_cast<char>(c == 0xA5 ? 'E' : c - 0x8B + '+');
                i += 3;
                continue;
            }
        }
        if (i + 2 < text.size() && byte(0) == 0xEF && byte(1) == 0xBD && byte(2) == 0x85) {
            out += 'e';
            i += 3;
            continue;
        }
        if (i + 2 < text.size() && byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) {
            out += ' ';
            i += 3;
            continue;
        }
        out += text[i++];
    }
    return out;
}

namespace {

// Reads the sign, the digits and the point of a leading number, blanks
// skipped wherever they stand; where the reading stopped (at a character
// that is not a blank).
std::size_t readMantissa(std::string_view text, DecimalText& d) {
    std::size_t i = 0;
    const auto next = [&]() -> char {
        while (i < text.size() && isBlank(text[i])) ++i;
        return i < text.size() ? text[i] : '\0';
    };
    char c = next();
    if (c == '+' || c == '-') {
        d.negative = c == '-';
        ++i;
        c = next();
    }
    for (; isDigit(c); ++i, c = next()) d.whole += c;
    if (c == '.') {
        ++i;
        for (c = next(); isDigit(c); ++i, c = next()) d.fraction += c;
    }
    return i;
}

}  // namespace

bool holdsNumber(std::string_view typed) {
    const std::string text = halfWidth(typed);
    DecimalText d;
    const std::size_t end = readMantissa(text, d);
    if (d.whole.empty() && d.fraction.empty()) return false;
    // "4,200", "4，200" and "4。5": a separator the rule would stop at, not
    // the end of the number.
    const std::string_view rest = std::string_view(text).substr(std::min(end, text.size()));
    for (std::string_view mark : {std::string_view(","), std::string_view("\xEF\xBC\x8C"), std::string_view("\xE3\x80\x82")})
        if (rest.starts_with(mark) && rest.size() > mark.size() && isDigit(rest[mark.size()])) return false;
    return true;
}

double leadingNumber(std::string_view typed) {
    const std::string text = halfWidth(typed);
    DecimalText d;
    std::size_t i = readMantissa(text, d);
    const std::size_t n = text.size();
    // Next character that is not a blank, or '\0' at the end.
    const auto next = [&]() -> char {
        while (i < n && isBlank(text[i])) ++i;
        return i < n ? text[i] : '\0';
    };
    char c = next();
    if (d.whole.empty() && d.fraction.empty()) return 0.0;

    if (isExponentMark(c)) {
        ++i;
        c = next();
        if (c == '+' || c == '-') {
            d.exponentNegative = c == '-';
            ++i;
            c = next();
        }
        while (isDigit(c)) {
            addExponentDigit(d, c);
            ++i;
            c = next();
        }
    }

    const Converted result = convert(d);
    if (result.status != Conversion::ok || result.value == 0.0) return 0.0;
    return result.value;
}

std::optional<double> strictNumber(std::string_view typed) {
    const std::string halfWidthText = halfWidth(typed);
    std::string_view text = halfWidthText;
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);

    DecimalText d;
    std::size_t i = 0;
    const std::size_t n = text.size();

    if (i < n && (text[i] == '+' || text[i] == '-')) d.negative = text[i++] == '-';
    while (i < n && isDigit(text[i])) d.whole += text[i++];
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) d.fraction += text[i++];
    }
    if (d.whole.empty() && d.fraction.empty()) return std::nullopt;

    if (i < n && isExponentMark(text[i])) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) d.exponentNegative = text[i++] == '-';
        bool anyExponentDigit = false;
        while (i < n && isDigit(text[i])) {
            addExponentDigit(d, text[i++]);
            anyExponentDigit = true;
        }
        if (!anyExponentDigit) return std::nullopt;
    }
    if (i != n) return std::nullopt;

    const Converted result = convert(d);
    switch (result.status) {
        case Conversion::ok: return result.value;
        case Conversion::underflow: return d.negative ? -0.0 : 0.0;
        case Conversion::overflow: break;
    }
    return std::nullopt;
}

std::optional<std::int16_t> toInt16(double value) {
    // Anything outside this window cannot round into the 16-bit range; the
    // check also keeps the arithmetic below exact.
    if (!(value > -32770.0 && value < 32770.0)) return std::nullopt;
    double whole = std::floor(value);
    const double rest = value - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    if (whole < -32768.0 || whole > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

std::string generalForm(double value) {
    if (!std::isfinite(value)) return notFiniteText(value);
    if (value == 0.0) return "0";

    const SignificantDigits s = significantDigits(value);
    std::string digits = s.digits;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int e = s.exponent;

    std::string out = s.negative ? "-" : "";
    if (e >= 15 || e < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += e < 0 ? "E-" : "E+";
        const int magnitude = e < 0 ? -e : e;
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (e >= 0) {
        const auto wholeCount = static_cast<std::size_t>(e) + 1;
        if (digits.size() <= wholeCount) {
            out += digits;
            out.append(wholeCount - digits.size(), '0');
        } else {
            out.append(digits, 0, wholeCount);
            out += '.';
            out.append(digits, wholeCount);
        }
    } else {
        out += '.';
        out.append(static_cast<std::size_t>(-e - 1), '0');
        out += digits;
    }
    return out;
}

std::string fixedForm(double value, int decimals) {
    if (!std::isfinite(value)) return notFiniteText(value);
    if (decimals < 0) decimals = 0;
    if (decimals > 15) decimals = 15;
    const auto places = static_cast<std::size_t>(decimals);

    const SignificantDigits s = significantDigits(value);
    const int pointAt = s.exponent + 1;  // digits of s.digits before the point

    std::string whole;
    std::string fraction;
    if (pointAt <= 0) {
        whole = "0";
        fraction.assign(static_cast<std::size_t>(-pointAt), '0');
        fraction += s.digits;
    } else if (static_cast<std::size_t>(pointAt) >= s.digits.size()) {
        whole = s.digits;
        whole.append(static_cast<std::size_t>(pointAt) - s.digits.size(), '0');
    } else {
        whole = s.digits.substr(0, static_cast<std::size_t>(pointAt));
        fraction = s.digits.substr(static_cast<std::size_t>(pointAt));
    }
    if (fraction.size() < places + 1) fraction.append(places + 1 - fraction.size(), '0');

    // Halves away from zero on the magnitude: the first dropped digit decides.
    const bool roundUp = fraction[places] >= '5';
    std::string kept = whole + fraction.substr(0, places);
    if (roundUp) {
        std::size_t k = kept.size();
        while (k > 0 && kept[k - 1] == '9') kept[--k] = '0';
        if (k == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[k - 1];
    }

    std::string wholePart = kept.substr(0, kept.size() - places);
    const std::string fractionPart = kept.substr(kept.size() - places);
    const auto firstNonZero = wholePart.find_first_not_of('0');
    wholePart = firstNonZero == std::string::npos ? "0" : wholePart.substr(firstNonZero);

    const bool isZero = kept.find_first_not_of('0') == std::string::npos;
    std::string out = (s.negative && !isZero) ? "-" : "";
    out += wholePart;
    if (places > 0) {
        out += '.';
        out += fractionPart;
    }
    return out;
}

double roundedTo(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    const std::string text = fixedForm(value, decimals);
    double result = 0.0;
    // Fifteen digits of a value at the very top of the range read beyond
    // it; no decimal place changes such a value.
    if (std::from_chars(text.data(), text.data() + text.size(), result, std::chars_format::fixed).ec ==
        std::errc::result_out_of_range)
        return value;
    return result;
}

bool allFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace numbers
