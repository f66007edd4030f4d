// The number forms of any finite double: the general form and the fixed
// forms are well-formed numbers that read back close to the value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>

#include "numbers/numeric.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double) + 1) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) return 0;
    static const int decimalsOf[] = {0, 1, 2, 5};
    const int decimals = decimalsOf[data[sizeof(double)] % 4];

    static const std::regex general(R"(-?(\d+(\.\d*[1-9])?|\.\d*[1-9])(E[+-]\d{2,3})?)");
    const std::string g = numbers::generalForm(value);
    if (!std::regex_match(g, general)) std::abort();
    const auto back = numbers::strictNumber(g);
    // Fifteen digits of a value at the very top of the range read beyond it.
    const bool topOfRange = std::fabs(value) > 1.797693134862315e308;
    if (!back ? !topOfRange : std::fabs(*back - value) > 1e-14 * std::fabs(value)) std::abort();

    static const std::regex fixed[] = {std::regex(R"(-?\d+)"), std::regex(R"(-?\d+\.\d)"),
                                       std::regex(R"(-?\d+\.\d{2})"), std::regex(), std::regex(),
                                       std::regex(R"(-?\d+\.\d{5})")};
    const std::string f = numbers::fixedForm(value, decimals);
    if (!std::regex_match(f, fixed[decimals])) std::abort();
    if (f[0] == '-' && f.find_first_not_of("-0.") == std::string::npos) std::abort();  // no "-0.00"
    const double rounded = numbers::roundedTo(value, decimals);
    if (std::fabs(rounded - value) > 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + 1e-13 * std::fabs(value))
        std::abort();
    return 0;
}
