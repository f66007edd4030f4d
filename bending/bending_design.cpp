#include "bending/bending_design.h"

#include <cmath>
#include <iterator>
#include <optional>

#include "numbers/numeric.h"
#include "numbers/units.h"

namespace bending {

double lagCoefficient(double rho, bool twoRows) {
    struct Point {
        double rho, single, rows;
    };
    static constexpr Point table[] = {
        {0.007, 0.70, 0.75}, {0.01, 0.90, 1.00}, {0.02, 1.15, 1.25},
        {0.03, 1.20, 1.30},  {0.04, 1.25, 1.35}, {0.06, 1.30, 1.40},
    };
    auto value = [twoRows](const Point& p) { return twoRows ? p.rows : p.single; };
    if (rho <= table[0].rho) return value(table[0]);
    for (std::size_t i = 1; i < std::size(table); ++i) {
        const Point& lo = table[i - 1];
        const Point& hi = table[i];
        if (rho < hi.rho || (rho == hi.rho && i + 1 < std::size(table)))
            return value(lo) + (rho - lo.rho) * (value(hi) - value(lo)) / (hi.rho - lo.rho);
    }
    return value(table[std::size(table) - 1]);
}

namespace {

// Capacity of the existing beam; moments about the tension face, or about
// the tension bars where the zone is held at ξb·ho.
void existingCapacity(const Input& in, Outcome& out) {
    const double b = in.b, h = in.h, a = in.a, fc = in.fc, fy = in.fy;
    out.ho = h - a;
    out.zetaBho = 0.8 * out.ho / (1 + fy / 660);
    double xPrime = (in.As - in.AsPrime) * fy / (b * fc);
    out.xPrimeComputed = xPrime;
    if (2 * a > xPrime) {
        xPrime = 2 * a;
    } else if (xPrime > out.zetaBho) {
        xPrime = out.zetaBho;
    }
    if (xPrime == 2 * a) {
        out.Mu = fy * in.As * (h - 2 * a);
    } else if (xPrime == out.zetaBho) {
        // Over-reinforced: the bars do not yield, so the moment is taken
        // about the tension bars, where their force has no arm.
        out.Mu = fc * b * xPrime * (out.ho - xPrime / 2) + fy * in.AsPrime * (out.ho - a);
    } else {
        out.Mu = fc * b * xPrime * (h - xPrime / 2) + fy * in.AsPrime * (h - a) - fy * in.As * a;
    }
    out.xPrime = xPrime;
    out.xPrimeShown = numbers::roundedTo(xPrime, 2);
}

// Compression zone after strengthening, and whether it passes the limit of
// the member class before it is raised to 2a; Refused where the equation
// has no root.
std::optional<Verdict> compressionZone(const Input& in, Outcome& out) {
    const double b = in.b, h = in.h, a = in.a, fc = in.fc, fy = in.fy;
    // 0.75·ξb·ho or 0.85·ξb·ho, ξb·ho = 0.8·ho/(1 + fy/660).
    const double limitFactor = in.memberClass == materials::MemberClass::Important ? 0.6 : 0.68;
    out.xLimit = limitFactor * out.ho / (1 + fy / 660);
    const double fcbh = fc * b * h;
    const double moments = fy * in.AsPrime * (h - a) - fy * in.As * a - in.M * units::kNm;
    const double disc = fcbh * fcbh + 2 * fc * b * moments;
    if (std::isfinite(disc) || !std::isfinite(fcbh)) {
        if (disc < 0) return Verdict::Refused;
        out.x = (fcbh - std::sqrt(disc)) / (fc * b);
    } else {
        // fc·b·h a number but its square beyond the arithmetic (a beam far
        // beyond any real one): the same root of the equation divided
        // through by (fc·b)².
        const double scaled = h * h + 2 * moments / (fc * b);
        if (!(scaled >= 0)) return Verdict::Refused;
        out.x = h - std::sqrt(scaled);
    }
    out.xComputed = out.x;
    out.beyondLimit = out.x >= out.xLimit;
    if (2 * a >= out.x) out.x = 2 * a;
    return std::nullopt;
}

// Lag strain of the sheet from the moment before strengthening.
void lagStrain(const Input& in, Outcome& out) {
    out.rho = in.As / (in.b * out.x);
    out.alphaF = lagCoefficient(out.rho, in.twoBarRows);
    // εfo = αf·Mok/(Es·As·ho), Mok in kN·m.
    out.epsFo = out.alphaF * in.Mok * (units::kNm / units::Es) / (in.As * out.ho);
    // ψf = (0.8·εcu·h/x − εcu − εfo)/εf, εcu = 0.0033.
    out.wf = (0.00264 * in.h / out.x - 0.0033 - out.epsFo) / in.epsF;
    out.wfComputed = out.wf;
    if (out.wf > 1.0) out.wf = 1.0;
}

// The sheet width for a moment between Mu and 1.4·Mu.
Verdict sheetWidth(const Input& in, Outcome& out) {
    const double b = in.b, h = in.h, a = in.a, fy = in.fy, As = in.As, nf = in.nf, tf = in.tf;
    out.atTwoA = out.x == 2 * a;
    // The utilisation factor has no lower bound: a sheet that cannot work
    // gives no width.
    if (!(out.wf > 0)) return Verdict::Refused;
    if (out.atTwoA) {
        // Moments about the compression bars, the sheet at its design
        // strain; the thickness reduction and the utilisation at x = 2a
        // apply as on the x > 2a path.
        out.bf = (in.M * units::kNm - fy * As * (h - 2 * a)) / ((h - a) * in.epsF * in.ef * nf * tf) / out.km /
                 out.wf;
    } else {
        out.bf = (in.fc * b * out.x + fy * in.AsPrime - fy * As) / (out.wf * in.ff) / out.km / (nf * tf);
    }
    out.widerThanBeam = out.bf > b;
    out.Af = nf * tf * out.bf;
    // Rounding noise at M = Mu may leave a width a hair below zero; it
    // shows as 0.00. A width that would read negative is refused, and so is
    // one of 10^15 mm or more, whose text would carry more digits than the
    // arithmetic (15).
    if (!numbers::allFinite({out.bf, out.lc}) || numbers::roundedTo(out.bf, 2) < 0 ||
        !(std::fabs(numbers::roundedTo(out.bf, 1)) < 1e15))
        return Verdict::Refused;
    return Verdict::Strengthen;
}

}  // namespace

Outcome design(const Input& in) {
    Outcome out;
    if (!numbers::allFinite({in.b, in.h, in.a, in.Mok, in.M, in.As, in.AsPrime})) return out;
    out.reached = Step::Data;

    out.ffy = materials::sheetBondStrength(in.ft);
    // The bonded area counts every layer: Af = nf · tf per unit width.
    out.lc = in.ff * in.nf * in.tf / out.ffy + 200;
    out.km = 1.16 - in.nf * in.ef * in.tf / 308000;
    if (out.km > 0.9) out.km = 0.9;

    existingCapacity(in, out);
    if (const auto end = compressionZone(in, out)) {
        out.verdict = *end;
        return out;
    }
    if (!numbers::allFinite({out.xPrimeShown, out.Mu, out.x, out.Mu / units::kNm})) return out;
    out.reached = Step::Capacity;

    lagStrain(in, out);
    if (!numbers::allFinite({out.alphaF, out.epsFo, out.ho})) return out;
    out.reached = Step::LagStrain;

    const double MuKnm = out.Mu / units::kNm;
    if (in.M > 1.4 * MuKnm) {
        out.verdict = Verdict::TooLarge;
    } else if (in.M < MuKnm) {
        out.verdict = Verdict::NotNeeded;
    } else if (out.beyondLimit) {
        // The strengthened zone passes the limit: the report stops at the
        // data, as it does for a zone without a root.
        out.reached = Step::Data;
        out.verdict = Verdict::BeyondCompressionLimit;
    } else {
        out.verdict = sheetWidth(in, out);
    }
    return out;
}

}  // namespace bending
