#pragma once
// The bending design: a rectangular beam strengthened by carbon-fibre sheet
// bonded to its tension face. Numbers in, numbers out: the capacity of the
// existing beam, the compression zone after strengthening, the lag strain
// of the sheet, and the sheet width and bond length it needs.
#include <cstdint>

#include "materials/materials.h"

namespace bending {

struct Input {
    double b = 0;             // beam width, mm
    double h = 0;             // beam height, mm
    double a = 0;             // bars' centroid to the tension face, mm (both faces)
    double As = 0;            // tension bars, mm²
    double AsPrime = 0;       // compression bars, mm²
    double Mok = 0;           // moment before strengthening, kN·m
    double M = 0;             // moment after strengthening, kN·m
    double fc = 0;            // concrete compressive design strength, N/mm²
    double ft = 0;            // concrete tensile design strength, N/mm²
    double fy = 0;            // bar design strength (tension and compression), N/mm²
    double ff = 0;            // sheet tensile design strength of the member class, N/mm²
    double ef = 0;            // sheet design elastic modulus, N/mm²
    double epsF = 0;          // sheet design tensile strain εf of the member class
    // The member class also sets the limit of the compression zone after
    // strengthening: 0.75·ξb·ho for an important member, 0.85·ξb·ho else.
    materials::MemberClass memberClass = materials::MemberClass::Important;
    double tf = 0;            // thickness of one layer of sheet, mm
    std::int16_t nf = 0;      // layers of sheet
    bool twoBarRows = false;  // tension bars in two rows or more
};

enum class Verdict {
    Refused,                 // a figure beyond the arithmetic, a width without meaning or of over 15 digits
    BeyondCompressionLimit,  // Mu ≤ M ≤ 1.4·Mu and x ≥ 0.75 (0.85)·ξb·ho: the sheet cannot strengthen the beam
    TooLarge,                // M > 1.4·Mu: cannot be strengthened
    NotNeeded,               // M < Mu: the beam holds as it is
    Strengthen,              // a sheet of width bf, bonded over lc
};

// How far the calculation got before its verdict; each step adds its
// report sections.
enum class Step {
    None,       // the inputs are not all finite numbers
    Data,       // the basic data, materials and moments
    Capacity,   // the capacity of the existing beam and the compression zone
    LagStrain,  // the lag strain of the sheet
};

struct Outcome {
    Verdict verdict = Verdict::Refused;
    Step reached = Step::None;
    double ffy = 0;          // bond strength of sheet to concrete, N/mm²: 0.4·ft within 0.4 .. 0.7
    double lc = 0;           // bond length beyond the section, mm: ff·nf·tf/ffy + 200
    double km = 0;           // thickness reduction: 1.16 − nf·ef·tf/308000, at most 0.9
    double ho = 0;           // effective depth h − a, mm
    double zetaBho = 0;      // limit compression zone of the existing beam, mm
    double xPrimeComputed = 0;  // (As − As')·fy/(b·fc) before it is held within 2a .. ζb·ho, mm
    double xPrime = 0;       // compression zone of the existing beam within 2a .. ζb·ho, mm
    double xPrimeShown = 0;  // x' to two decimals, as the report writes it, mm
    double Mu = 0;           // capacity of the existing beam, N·mm
    double xLimit = 0;       // limit compression zone after strengthening, mm
    double xComputed = 0;    // compression zone after strengthening as solved, before 2a, mm
    bool beyondLimit = false;  // xComputed ≥ xLimit
    double x = 0;            // compression zone after strengthening (at least 2a), mm
    double rho = 0;          // tension-bar ratio As/(b·x)
    double alphaF = 0;       // lag-strain coefficient
    double epsFo = 0;        // lag strain of the sheet
    double wfComputed = 0;   // utilisation as computed, before it is held at 1
    double wf = 0;           // utilisation of the sheet's strength, at most 1
    bool atTwoA = false;     // x = 2a: the width from the moment about the compression bars
    double bf = 0;           // total sheet width, mm
    double Af = 0;           // bonded area of the sheet in the section: nf·tf·bf, mm²
    bool widerThanBeam = false;  // bf > b: more layers or a thicker sheet are needed
};

// Lag-strain coefficient αf by the tension-bar ratio; linear between the
// listed ratios, each interval end belonging to the lower interval.
double lagCoefficient(double rho, bool twoRows);

Outcome design(const Input& in);

}  // namespace bending
