// The leading-number rule takes any text: it never fails, never reads past
// the text, and gives a finite number. Where the text is a number as a whole
// (blanks around it aside), both rules read the same value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "numbers/numeric.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double leading = numbers::leadingNumber(text);
    if (!std::isfinite(leading)) std::abort();
    if (const auto strict = numbers::strictNumber(text)) {
        if (!std::isfinite(*strict)) std::abort();
        if (*strict != leading) std::abort();
    }
    return 0;
}
