/*
 * Checks the numbers helpers for reading and writing numeric text against tables of inputs: a
 * lenient reader and a strict one, a check for whether text holds a number at all, rounding to a
 * 16-bit integer, general and fixed-point forms, and date-time text. Each table loop streams its
 * input into the failure message, so a failing row names itself. Two tests change process-wide
 * state, the C numeric locale and the TZ variable, and set it back before they end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "numbers/datetime.h"
#include "numbers/numeric.h"
#include "numbers/text.h"

namespace {

using numbers::DateTime;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Blanks anywhere, tab, CR and LF included, are skipped ("1 2" is 12). D is an exponent mark like
// E. A dangling exponent is dropped ("1e+" is 1), a second point ends the number ("1.2.3" is 1.2),
// and text with no digits gives 0. Overflow also gives 0 rather than infinity. Full-width digits,
// signs, point and E read like ASCII, and a full-width comma ends the number, so "４，２００" is 4.
TEST(LeadingNumber, Table) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"", 0},           {"abc", 0},         {"mm300", 0},       {"300mm", 300},
        {"1 2", 12},       {" - 5", -5},       {"\t+\r\n7", 7},    {"1 e 3", 1000},
        {".5", 0.5},       {"5.", 5},          {"1.2.3", 1.2},     {"-", 0},
        {".", 0},          {"-.e5", 0},        {"1e3", 1000},      {"2D2", 200},
        {"2d-2", 0.02},    {"1E+2x", 100},     {"1e", 1},          {"1e+", 1},
        {"1e-", 1},        {"0.111", 0.111},   {"75.32kN", 75.32}, {"1e400", 0},
        {"-1e400", 0},     {"1e-400", 0},      {"4.9e-324", 4.9e-324},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"1e99999999999999999999", 0},         {"1e-99999999999999999999", 0},
        {"0e99999999999999999999", 0},         {"12\xc2\xb7" "5", 12},
        // Full-width forms, as a Chinese input method types them.
        {"１", 1},         {"４２０", 420},    {"－１．５ｅ２", -150}, {"＋２Ｅ１", 20},
        {"\xe3\x80\x80３００", 300},          {"４，２００", 4},  {"２５０ｍｍ", 250},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numbers::leadingNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

// The value is that of the text taken whole: "." then 400 zeros then "25e401" is 25 × 10^-402 ×
// 10^401 = 2.5, though neither factor alone fits a double.
TEST(LeadingNumber, LongTexts) {
    // 400 digits overflow; a long zero run followed by a scale-down does not.
    EXPECT_EQ(numbers::leadingNumber(std::string(400, '9')), 0.0);
    EXPECT_EQ(numbers::leadingNumber("1" + std::string(400, '0') + "e-400"), 1.0);
    EXPECT_EQ(numbers::leadingNumber("." + std::string(400, '0') + "25e401"), 2.5);

    const std::size_t n = 100'000;
    EXPECT_EQ(numbers::leadingNumber(std::string(n, ' ') + "42"), 42.0);
    EXPECT_EQ(numbers::leadingNumber(std::string(n, '0') + "42"), 42.0);
    EXPECT_EQ(numbers::leadingNumber(std::string(n, '7')), 0.0);
    EXPECT_EQ(numbers::leadingNumber("0." + std::string(n, '3')), 1.0 / 3.0);
    EXPECT_EQ(numbers::leadingNumber("1e" + std::string(n, '0') + "3"), 1000.0);

    std::string spaced;
    for (std::size_t i = 0; i < n / 2; ++i) spaced += "1 ";
    EXPECT_EQ(numbers::leadingNumber(spaced), 0.0);  // 50 000 digits: too large
    // 50 000 ones times 10^-49999 leave one digit before the point: -1.111…, rounded to the
    // nearest double.
    EXPECT_EQ(numbers::leadingNumber("-" + spaced + "e-49999"), -1.1111111111111111);
}

// The text must be one number with only blanks around it. Inner blanks, units, a dangling
// exponent, a lone sign or point, hex, inf and nan all give nullopt. Overflow is refused
// ("1e400"), but underflow is read as 0 ("1e-400").
TEST(StrictNumber, Table) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"250", 250},         {"  -12.5\t\r\n", -12.5}, {"+.5", 0.5},        {"5.", 5},
        {"1e3", 1000},        {"2D-2", 0.02},           {"1E+2", 100},       {"0.111", 0.111},
        {"-0", 0},            {"1e-400", 0},            {"", std::nullopt},  {" \t ", std::nullopt},
        {"1 2", std::nullopt}, {"1500mm", std::nullopt}, {"abc", std::nullopt}, {"1e", std::nullopt},
        {"1e+", std::nullopt}, {".", std::nullopt},     {"+", std::nullopt}, {"- 5", std::nullopt},
        {"1.2.3", std::nullopt}, {"1e400", std::nullopt}, {"-1e400", std::nullopt},
        {"1e3.5", std::nullopt}, {"0x10", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numbers::strictNumber(c.text), c.expected) << '"' << c.text << '"';
    }
    // Overflow is refused here, where leadingNumber gives 0 for the same text.
    EXPECT_EQ(numbers::strictNumber(std::string(400, '9')), std::nullopt);
    EXPECT_EQ(numbers::strictNumber("\xe3\x80\x80１５００．５\xe3\x80\x80"), 1500.5);
    EXPECT_EQ(numbers::strictNumber("１５００ｍｍ"), std::nullopt);
}

// Whether a box holds a number at all: an empty box, letters or a
// thousands separator are refused rather than read as 0 or 4.
TEST(HoldsNumber, Table) {
    // The rows read as follows. A number must start the text and may carry a unit. A comma or
    // ideographic full stop right before a digit fails ("4,200", "1.5,3", "1。2"). One before a
    // blank or at the end passes ("4, 200", "4,", "1。").
    const struct {
        const char* text;
        bool holds;
    } cases[] = {
        {"250", true},   {"250mm", true},   {" -5", true},     {"+.5", true},     {"5.", true},
        {"0", true},     {"1e3", true},     {"４２０", true},  {"4,", true},      {"4, 200", true},
        {"", false},     {"  ", false},     {"abc", false},    {".", false},      {"-", false},
        {"+.e5", false}, {"4,200", false},  {"4，200", false}, {"４，２００", false}, {"1.5,3", false},
        {"1。2", false}, {"1。", true},
        {"mm250", false},
    };
    for (const auto& c : cases) EXPECT_EQ(numbers::holdsNumber(c.text), c.holds) << '"' << c.text << '"';
}

// Rounds half to even, with the range checked after rounding: 32767.5 rounds to the even 32768 and
// is refused, while -32768.5 rounds to -32768 and fits. 0.49999999999999994, the double just below
// 0.5, gives 0; infinities and NaN give nullopt.
TEST(ToInt16, Table) {
    struct Case {
        double value;
        std::optional<std::int16_t> expected;
    };
    const Case cases[] = {
        {0, 0},           {12.5, 12},        {13.5, 14},         {-2.5, -2},
        {-3.5, -4},       {250.5, 250},      {251.5, 252},       {0.49999999999999994, 0},
        {2.5000000001, 3}, {-0.4, 0},        {32767.4, 32767},   {32767.5, std::nullopt},
        {32768, std::nullopt}, {-32768.5, -32768}, {-32768.6, std::nullopt},
        {-32769, std::nullopt}, {1e300, std::nullopt}, {-1e300, std::nullopt},
        {inf, std::nullopt}, {-inf, std::nullopt}, {nan, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numbers::toInt16(c.value), c.expected) << c.value;
    }
}

// Fifteen significant digits, no zero before the point, and -0 printed as 0; 0.1 + 0.2 prints ".3"
// because its binary error lies past the fifteenth digit. Exponent form is chosen after rounding:
// 999999999999999.9 becomes 1E+15 and 0.000099999999999999995 becomes .0001. Plain form therefore
// spans 0.0001 up to below 1E+15, and an exponent has a sign and at least two digits.
TEST(GeneralForm, Table) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {250, "250"},
        {75.32, "75.32"},
        {40.0 / 19.0, "2.10526315789474"},
        {0.92, ".92"},
        {-0.5, "-.5"},
        {0, "0"},
        {-0.0, "0"},
        {1257, "1257"},
        {0.1 + 0.2, ".3"},
        {646.3333333333333, "646.333333333333"},
        {1e14, "100000000000000"},
        {123456789012345.6, "123456789012346"},
        {999999999999999.9, "1E+15"},
        {1e15, "1E+15"},
        {-2.25e17, "-2.25E+17"},
        {1.5e-5, "1.5E-05"},
        {1e300, "1E+300"},
        {1e-300, "1E-300"},
        {0.0001, ".0001"},
        {-0.00012345, "-.00012345"},
        {0.00001, "1E-05"},
        {0.000099999999999999995, ".0001"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {inf, "inf"},
        {-inf, "-inf"},
        {nan, "nan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numbers::generalForm(c.value), c.expected) << c.value;
    }
}

TEST(FixedForm, Table) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {2.675, 2, "2.68"},
        {1.005, 2, "1.01"},
        {157.075, 2, "157.08"},
        {0.001620431, 5, "0.00162"},
        {646.333333, 1, "646.3"},
        {205.8749, 1, "205.9"},
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.4, 0, "0"},
        {-0.001, 2, "0.00"},
        {-0.005, 2, "-0.01"},
        {0, 2, "0.00"},
        {-0.0, 1, "0.0"},
        {99.995, 2, "100.00"},
        {-9.96, 1, "-10.0"},
        {1e20, 2, "100000000000000000000.00"},
        {1.2345678e-10, 5, "0.00000"},
        {0.000005, 5, "0.00001"},
        {1.0 / 3.0, 15, "0.333333333333333"},
        {123.456, -1, "123"},
        {inf, 2, "inf"},
        {-inf, 2, "-inf"},
        {nan, 0, "nan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numbers::fixedForm(c.value, c.decimals), c.expected)
            << c.value << " to " << c.decimals;
    }
}

// Apart from the range top, each result equals the fixed form read back as a double, so 2.675 to
// two places is 2.68.
TEST(FixedForm, RoundedToReadsTheFormBack) {
    // The top of the range reads beyond it at fifteen digits: kept as it is.
    EXPECT_EQ(numbers::roundedTo(1.7976931348623157e308, 2), 1.7976931348623157e308);
    EXPECT_EQ(numbers::roundedTo(-1.7976931348623157e308, 0), -1.7976931348623157e308);
    EXPECT_EQ(numbers::roundedTo(2.675, 2), 2.68);
    EXPECT_EQ(numbers::roundedTo(0.001620431, 5), 0.00162);
    EXPECT_EQ(numbers::roundedTo(-2.5, 0), -3.0);
    EXPECT_EQ(numbers::roundedTo(1e20, 2), 1e20);
    EXPECT_EQ(numbers::roundedTo(inf, 2), inf);
}

TEST(NumericForms, IndependentOfTheCLocale) {
    // Qt applies the user's locale to the C library; a comma as decimal mark
    // must not leak into the forms nor into reading numbers.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char* commaLocale = nullptr;
    // saved is copied into a string because the text setlocale returns may be overwritten by the
    // calls below; several names are tried because installed locales differ by system.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "German_Germany.1252"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            commaLocale = name;
            break;
        }
    }
    if (commaLocale == nullptr) GTEST_SKIP() << "no locale with a decimal comma installed";

    EXPECT_EQ(numbers::generalForm(75.32), "75.32");
    EXPECT_EQ(numbers::fixedForm(2.675, 2), "2.68");
    EXPECT_EQ(numbers::leadingNumber("0.111"), 0.111);
    EXPECT_EQ(numbers::strictNumber("1.5"), 1.5);
    EXPECT_EQ(numbers::roundedTo(2.675, 2), 2.68);
    // EXPECT_EQ does not return on failure, so the locale is restored on every path except the
    // skip, which changed nothing.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// An exact midnight prints the date alone, while one second past it prints the time; month, day
// and hour have no leading zero, and minutes and seconds have two digits.
TEST(DateTimeText, Table) {
    struct Case {
        DateTime t;
        const char* expected;
    };
    const Case cases[] = {
        {{2026, 12, 13, 9, 5, 7}, "2026-12-13 9:05:07"},
        {{2026, 12, 13, 0, 0, 0}, "2026-12-13"},
        {{2026, 3, 5, 0, 0, 1}, "2026-3-5 0:00:01"},
        {{2026, 3, 5, 0, 1, 0}, "2026-3-5 0:01:00"},
        {{2026, 3, 5, 12, 0, 0}, "2026-3-5 12:00:00"},
        {{2026, 3, 5, 23, 59, 59}, "2026-3-5 23:59:59"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numbers::dateTimeText(c.t), c.expected);
    }
}

// The clock reads the local time: the instant 2026-12-13 01:05:07 UTC is
// 9:05:07 in China (UTC+8), and the day before in New York (UTC-5).
TEST(LocalDateTime, InTheSystemsTimeZone) {
    // setenv may invalidate the pointer getenv returns, so the old value is copied out first.
    const char* saved = std::getenv("TZ");
    const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
    // Sets the time zone, or (nullptr) the system's own again.
    auto zone = [](const char* tz) {
#ifdef _WIN32
        _putenv_s("TZ", tz ? tz : "");
        _tzset();
#else
        if (tz) setenv("TZ", tz, 1);
        else unsetenv("TZ");
        tzset();
#endif
    };
    using namespace std::chrono;
    const system_clock::time_point instant = sys_days{year{2026} / 12 / 13} + hours{1} + minutes{5} + seconds{7};
    // POSIX TZ offsets count west of UTC, so "CST-8" is eight hours ahead and "EST5" five behind.
    zone("CST-8");
    const DateTime china = numbers::localDateTime(instant);
    zone("EST5");
    const DateTime newYork = numbers::localDateTime(instant);
    // The zone is restored before the checks, so a failed expectation cannot leave the process in
    // a foreign zone.
    zone(before ? before->c_str() : nullptr);
    EXPECT_EQ(numbers::dateTimeText(china), "2026-12-13 9:05:07");
    EXPECT_EQ(numbers::dateTimeText(newYork), "2026-12-12 20:05:07");
}

// CR LF goes between lines only: none after the last, an empty list gives empty text, and empty
// lines at either end keep their separators.
TEST(JoinLines, CrLfBetweenLinesOnly) {
    EXPECT_EQ(numbers::joinLines({}), "");
    EXPECT_EQ(numbers::joinLines({"a"}), "a");
    EXPECT_EQ(numbers::joinLines({"a", "b", "c"}), "a\r\nb\r\nc");
    EXPECT_EQ(numbers::joinLines({"", "x", ""}), "\r\nx\r\n");
}

}  // namespace
