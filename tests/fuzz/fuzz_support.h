#pragma once
// Reading a fuzz target's bytes: numbers in every form an input may take
// (ordinary values of the field, the edges of the arithmetic, absurd
// magnitudes, any double, any text as a box reads it), options by index,
// and steps to a neighbouring value. Every read takes bytes from the front
// of the input, so that the seed corpora (corpus/make_corpus.py) write an
// input field by field; bytes that run out read as zeros.
#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>

#include "numbers/numeric.h"

namespace fuzzing {

// Ends the run with the property and what broke it; libFuzzer keeps the
// input that did it.
[[noreturn]] inline void violated(const char* property, const std::string& failure) {
    std::fprintf(stderr, "\n*** property violated: %s\n*** %s\n", property, failure.c_str());
    std::fflush(stderr);
    std::abort();
}
inline void check(const char* property, const std::string& failure) {
    if (!failure.empty()) violated(property, failure);
}

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : provider_(data, size) {}

    bool empty() { return provider_.remaining_bytes() == 0; }
    std::uint8_t byte() {
        std::uint8_t b = 0;
        provider_.ConsumeData(&b, 1);
        return b;
    }
    std::uint16_t u16() {
        const std::uint16_t low = byte();
        return static_cast<std::uint16_t>(low | byte() << 8);
    }
    double raw() {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(byte()) << (8 * i);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    std::string text(std::size_t length) { return provider_.ConsumeBytesAsString(length); }
    int choice(int count) { return byte() % count; }

    // A number. Modes (the first byte modulo 5): 0 any double (8 bytes, little
    // end first); 1 an ordinary value of the field, lo .. hi in 65536 steps;
    // 2 an edge of the arithmetic; 3 a mantissa of 0 .. 65535 times a power
    // of ten from 10^-320 to 10^317; 4 a text of up to 63 bytes as a box
    // reads it (its leading number).
    double number(double lo, double hi) {
        static const double edges[] = {0,
                                       -0.0,
                                       std::numeric_limits<double>::denorm_min(),
                                       DBL_MIN,
                                       1e-300,
                                       1e-15,
                                       1e-9,
                                       0.5,
                                       1,
                                       2,
                                       1e9,
                                       1e15,
                                       1e100,
                                       1e300,
                                       DBL_MAX,
                                       -1,
                                       -1e300,
                                       std::numeric_limits<double>::infinity(),
                                       std::numeric_limits<double>::quiet_NaN()};
        switch (byte() % 5) {
        case 0: return raw();
        case 1: return lo + (hi - lo) * u16() / 65535.0;
        case 2: return edges[byte() % std::size(edges)];
        case 3: {
            const double mantissa = u16();
            return mantissa * std::pow(10.0, static_cast<std::int8_t>(byte()) * 5 / 2);
        }
        default: return numbers::leadingNumber(text(byte() % 64));
        }
    }

    // A whole number within lo .. hi: anywhere (0), within the ordinary
    // range olo .. ohi (1), or at an end (2).
    int whole(int lo, int hi, int olo, int ohi) {
        switch (byte() % 3) {
        case 0: return lo + u16() % (hi - lo + 1);
        case 1: return olo + u16() % (ohi - olo + 1);
        default: {
            const int ends[] = {lo, lo + 1, hi - 1, hi};
            return ends[byte() % 4];
        }
        }
    }

    // A value above `v` (the properties order their pair, so a value below
    // it does as well): 1 to 16 units in the last place, a relative step of
    // 10^-16 .. 1, an absolute step of 10^-6 .. 10^6, or another number.
    double next(double v, double lo, double hi) {
        switch (byte() % 4) {
        case 0: {
            double w = v;
            for (int k = byte() % 16; k >= 0; --k) w = std::nextafter(w, std::numeric_limits<double>::infinity());
            return w;
        }
        case 1: return v * (1 + std::pow(10.0, -(byte() % 17)));
        case 2: return v + std::pow(10.0, byte() % 13 - 6);
        default: return number(lo, hi);
        }
    }

    // `v` moved by -8 .. 7 units in the last place.
    double around(double v) {
        const int k = byte() % 16 - 8;
        for (int i = 0; i < (k < 0 ? -k : k); ++i) v = std::nextafter(v, k < 0 ? -DBL_MAX : DBL_MAX);
        return v;
    }

private:
    FuzzedDataProvider provider_;
};

}  // namespace fuzzing
