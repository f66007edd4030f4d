// Strict conversion of any text: a number read is finite, and written in the
// general form and read again it keeps its first 15 significant digits.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "numbers/numeric.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = numbers::strictNumber(text);
    if (!value) return 0;
    if (!std::isfinite(*value)) std::abort();
    const auto again = numbers::strictNumber(numbers::generalForm(*value));
    if (!again) std::abort();
    if (std::fabs(*again - *value) > 1e-14 * std::fabs(*value)) std::abort();
    const auto whole = numbers::toInt16(*value);
    if (whole && std::fabs(*whole - *value) > 0.5) std::abort();
    return 0;
}
