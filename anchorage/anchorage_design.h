#pragma once
// The anchorage design: a new bar set into a drilled hole with structural
// adhesive. Numbers in, numbers out: the bond strength, the anchorage
// lengths in tension and compression, the pull-out design value, the
// adhesive class and the least member thickness.
#include <cstdint>
#include <optional>

namespace anchorage {

// π as the anchorage sheet takes it for the area of a bar.
inline constexpr double pi = 3.1416;

// Area of one bar of diameter d (mm), mm².
inline double barArea(double d) { return d * pi * d / 4; }

// The bond strength C20 and C25 take whatever the spacing, by the
// concrete's strength class fcuk (0 for the grades that take theirs from
// the spacing class).
double ownBondStrength(int fcuk);

// The member options: the factor of the anchorage length and the factor of
// the least lengths.
enum class Member { Cantilever, Important, Ordinary };  // 悬挑结构构件, 重要非悬挑构件, 一般构件
struct MemberFactors {
    double member, cantilever;
};
MemberFactors memberFactors(Member member);

struct Input {
    double d = 0;                  // bar diameter, mm
    double As = 0;                 // area of one bar, mm²
    double S1 = 0;                 // bar spacing, centre to centre, mm
    double S2 = 0;                 // edge distance, member edge to bar centre, mm
    double fy = 0;                 // bar design strength, N/mm²
    int fcuk = 0;                  // concrete strength class, N/mm²: 20 (C20) … 45 (C45)
    double fbd = 0;                // bond strength for C20 and C25, N/mm²
    int zoneNo = 0;                // seismic zone: 1 六度区 … 4 九度区
    int siteClassNo = 0;           // site class: 1 一类 … 4 四类
    Member member = Member::Important;
    double memberFactor = 0;       // 1.5 cantilever, 1.15 important, 1.0 ordinary
    double cantileverFactor = 0;   // 1.5 for a cantilever, else 1.0
    double moistureFactor = 0;     // of the hole wall
    double temperatureFactor = 0;  // of the service temperature
    bool loadBearing = false;      // a load-bearing bar, not a constructional one
    bool plainBars = false;        // plain round bars (一级)
};

// The checks of an input, in the order the sheet makes them: the diameter,
// the least spacing and edge distance, then the rules of GB 50367-2013
// chapter 15 — ribbed bars only (15.1.1), no anchorage in a cantilever of
// C20 (15.1.2), the moisture factor at least 1.1 and the temperature
// factor at least 1.0.
enum class Check {
    Diameter,          // d < 6 or d > 32
    Spacing,           // S1 < 5d
    EdgeDistance,      // S2 < 2.5d
    PlainBars,         // plain round bars
    CantileverOnC20,   // a cantilever member of C20
    MoistureFactor,    // below 1.1
    TemperatureFactor, // below 1.0
};
// The first check the input fails, if any.
std::optional<Check> failedCheck(const Input& in);

enum class Verdict {
    Refused,   // a figure beyond the arithmetic or of more than 15 digits, a negative length: "数据异常，请核实后输入"
    Designed,  // lengths, pull-out value and adhesive
};

// The adhesive the member and the spacing allow.
enum class Adhesive { A, AOrB };  // "A级胶", "A级胶或B级胶"

struct Outcome {
    Verdict verdict = Verdict::Refused;
    int spacingClass = 0;       // 0 A, 1 B, 2 C (only the limits met)
    double fbd = 0;             // bond strength used, N/mm²
    double pullOut = 0;         // pull-out design value fy·As, N
    double diameterFactor = 0;  // 1.0 up to d 20, 1.1 up to 25, else 1.2
    double ls = 0;              // basic anchorage length, mm
    double lengthFactor = 0;    // member × moisture × temperature
    double seismicFactor = 0;
    double ld = 0;              // anchorage length of a load-bearing bar, mm
    double minTension = 0;      // least tension length of a constructional bar, mm
    double minCompression = 0;  // least compression length, mm
    // A load-bearing bar takes ld, never less than the least length; a
    // constructional bar the least length.
    double tensionLength = 0;      // mm
    double compressionLength = 0;  // mm
    Adhesive adhesive = Adhesive::A;
};

Outcome design(const Input& in);

// The least member thickness for an anchorage length as its result box
// shows it (mm): the length and 2·(d + 6); none beyond a whole number's
// range.
std::optional<std::int16_t> minimumThickness(double shownLength, double d);
// The same for the length shown, in whole millimetres: the tension length
// or the compression length.
std::optional<std::int16_t> minimumThickness(const Outcome& out, bool tension, double d);

}  // namespace anchorage
