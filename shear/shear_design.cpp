#include "shear/shear_design.h"

#include <cmath>

#include "numbers/numeric.h"
#include "numbers/units.h"

namespace shear {

ShearSpan shearSpan(Load load, double ao, int depth) {
    if (load == Load::Uniform) return {SpanRule::Uniform, 0, 3};
    // A depth of zero leaves the ratio without a value: the distance cannot
    // be used, as a zero distance cannot, and there is no λ to design with.
    if (ao <= 0 || depth == 0) return {SpanRule::NoDistance, 0, 0};
    const double ratio = ao / depth;
    if (ratio < 1.5) return {SpanRule::RaisedTo1_5, ratio, 1.5};
    if (ratio > 3) return {SpanRule::LoweredTo3, ratio, 3};
    return {SpanRule::AsComputed, ratio, ratio};
}

PsiVb psiVb(HoopForm form) {
    switch (form) {
    case HoopForm::Closed: return {1.0, 0.68, 0.32};
    case HoopForm::AnchoredU: return {0.92, 0.63, 0.29};
    case HoopForm::PlainU: return {0.85, 0.58, 0.27};
    }
    return {0, 0, 0};
}

namespace {

// Section limit by the height-to-width ratio, and the capacity of concrete
// and stirrups.
void capacity(const Input& in, Outcome& out) {
    out.ho = static_cast<std::int16_t>(in.h - in.a);
    out.hwb = static_cast<double>(out.ho) / in.b;
    out.Vd = in.V * units::kN;
    const double fcbho = in.fc * in.b * static_cast<double>(out.ho);
    if (out.hwb <= 4) {
        out.limit = SectionLimit::Stocky;
        out.Vmax = 0.25 * fcbho;
    } else if (out.hwb >= 6) {
        out.limit = SectionLimit::Slender;
        out.Vmax = 0.2 * fcbho;
    } else {
        out.limit = SectionLimit::Between;
        out.Vmax = 0.25 * fcbho - ((out.hwb - 4) / 2) * 0.05 * fcbho;
    }
    // GB 50010-2010 6.3.4: the concrete's share by the load type, the
    // stirrups' share without a factor.
    out.acv = in.load == Load::Uniform ? 0.7 : 1.75 / (in.lambda + 1);
    out.Vcs = out.acv * in.ft * in.b * out.ho + in.fyv * in.n * in.Asv * out.ho / in.s;
}

// The strips for a force between Vcs and Vmax.
Verdict strips(const Input& in, Outcome& out) {
    if (in.lambda >= 3) {
        out.reduction = Reduction::AtThree;
        out.psiVb = in.psiVb3;
    } else if (in.lambda <= 1.5) {
        out.reduction = Reduction::AtOnePointFive;
        out.psiVb = in.psiVb15;
    } else {
        out.reduction = Reduction::Between;
        out.psiVb = (in.lambda - 1.5) * in.psiVbStep / 1.5 + in.psiVb15;
    }
    // V ≤ Vbo + Vbf, Vbf = ψvb · 0.28 ff · Af · hf / Sf, Af = 2 nf bf tf.
    out.Vbo = out.Vcs;
    out.Vbf = out.Vd - out.Vcs;
    out.Af = out.Vbf / (0.28 * out.psiVb * in.ff * in.hf / in.Sf);
    out.bf = out.Af / (2 * in.nf * in.tf);
    // A strip height so small (about 1E-305 mm with the defaults) that the
    // area leaves the arithmetic, or a width of 10^15 mm or more, whose text
    // would carry more digits than the arithmetic (15), gives no width.
    if (!numbers::allFinite({out.Af, out.bf}) || !(std::fabs(numbers::roundedTo(out.bf, 0)) < 1e15))
        return Verdict::Refused;
    out.stripsTooWide = out.bf > in.Sf;
    out.Sfn = in.Sf - out.bf;
    if (!(out.Sfn <= 0.25 * in.h && out.Sfn <= 0.7 * in.s)) return Verdict::NetSpacingTooWide;
    out.waistStrip = in.h >= 600;
    return Verdict::Strengthen;
}

}  // namespace

Outcome design(const Input& in) {
    Outcome out;
    capacity(in, out);
    // Only absurd inputs (a force or diameter beyond any beam) get here.
    if (!numbers::allFinite({out.Vd, out.Vcs, out.Vmax, in.V})) return out;
    if (out.Vd > out.Vmax) {
        out.verdict = Verdict::TooLarge;
    } else if (out.Vd < out.Vcs) {
        out.verdict = Verdict::NotNeeded;
    } else {
        out.verdict = strips(in, out);
    }
    return out;
}

}  // namespace shear
