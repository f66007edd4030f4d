#pragma once
// What the user typed into a box, kept as typed, with the number it reads
// as (the leading-number rule of numeric.h) in the unit its type names: a
// sheet's input record holds `Millimetres b`, not a bare double, and gives
// the text back exactly as it was typed.
#include <cstdint>
#include <optional>
#include <string>

#include "numbers/numeric.h"

namespace numbers {

template <class Unit> struct Entry {
    std::string text;  // as typed

    // The number the text reads as; 0 where it holds none.
    double value() const { return leadingNumber(text); }
    // Whether the text holds a number at all (holdsNumber).
    bool holdsNumber() const { return numbers::holdsNumber(text); }
    // The value as a whole number of a 16-bit field; nullopt beyond it.
    std::optional<std::int16_t> whole() const { return toInt16(value()); }
    friend bool operator==(const Entry&, const Entry&) = default;
};

using Millimetres = Entry<struct MillimetreUnit>;
using SquareMillimetres = Entry<struct SquareMillimetreUnit>;
using Kilonewtons = Entry<struct KilonewtonUnit>;
using KilonewtonMetres = Entry<struct KilonewtonMetreUnit>;
using Count = Entry<struct CountUnit>;
using Factor = Entry<struct FactorUnit>;  // a dimensionless factor

}  // namespace numbers
