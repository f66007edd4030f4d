#pragma once
// The shear design: a beam strengthened in shear by carbon-fibre strips
// bonded to its sides as hoops. Numbers in, numbers out: the section limit,
// the capacity of concrete and stirrups, the verdict, and for a beam that
// needs strengthening the reduction factor, the strip width and the
// detailing checks.
#include <cstdint>

namespace shear {

// π as the shear sheet takes it for the area of a stirrup leg.
inline constexpr double pi = 3.1415926;

// Area of one stirrup leg of diameter d (mm), mm².
inline double legArea(double d) { return d * pi * d / 4; }

// The shear-span ratio λ of a load type.
enum class Load { Concentrated, Uniform, Other };
enum class SpanRule {
    Uniform,      // uniform load: λ = 3 without a distance
    NoDistance,   // no usable distance or no effective depth: no λ, nothing to design with
    AsComputed,   // λ = ao/ho within 1.5 .. 3
    RaisedTo1_5,  // ao/ho below 1.5
    LoweredTo3,   // ao/ho above 3
};
struct ShearSpan {
    SpanRule rule = SpanRule::Uniform;
    double ratio = 0;   // ao/ho as computed
    double lambda = 0;  // the ratio used, 1.5 .. 3; 0 for NoDistance
};
// ao: load to the support edge, mm; depth: h − a, mm.
ShearSpan shearSpan(Load load, double ao, int depth);

// The hoop forms of the strips, and the reduction factor ψvb each takes at
// λ = 3 and at λ = 1.5, with its rise between.
enum class HoopForm { Closed, AnchoredU, PlainU };  // 环形箍及加锚封闭箍, 胶锚或钢板锚U形箍, 加织物压条的一般U形箍
struct PsiVb {
    double at3, at15, rise;
};
PsiVb psiVb(HoopForm form);

struct Input {
    std::int16_t b = 0;   // beam width, mm
    std::int16_t h = 0;   // beam height, mm
    std::int16_t a = 0;   // bars' centroid to the face, mm; ho = h − a
    std::int16_t n = 0;   // stirrup legs
    std::int16_t s = 0;   // stirrup spacing, mm
    double Asv = 0;       // area of one stirrup leg, mm²
    double V = 0;         // design shear force, kN
    std::int16_t Sf = 0;  // strip spacing, centre to centre, mm
    double hf = 0;        // bonded strip height on the beam side, mm
    std::int16_t nf = 0;  // layers of sheet
    double fc = 0;        // concrete compressive design strength, N/mm²
    double ft = 0;        // concrete tensile design strength, N/mm²
    double fyv = 0;       // stirrup design strength, N/mm²
    double ff = 0;        // sheet tensile design strength, N/mm²
    double tf = 0;        // thickness of one layer, mm
    double lambda = 0;    // shear-span ratio, 1.5 .. 3
    Load load = Load::Uniform;  // decides the concrete's coefficient αcv
    // Reduction factor ψvb of the hoop form at λ = 3 and at λ = 1.5, and
    // its rise from λ = 1.5 to λ = 3.
    double psiVb3 = 0, psiVb15 = 0, psiVbStep = 0;
};

enum class Verdict {
    Refused,            // a figure beyond the arithmetic or of more than 15 digits: "数据异常，请核实后输入"
    TooLarge,           // V > Vmax: cannot be strengthened
    NotNeeded,          // V < Vcs: the beam holds as it is
    Strengthen,         // strips of width bf
    NetSpacingTooWide,  // Sfn > 0.25·h or Sfn > 0.7·s
};

// Which section limit applies by the height-to-width ratio.
enum class SectionLimit { Stocky, Slender, Between };  // hw/b ≤ 4, ≥ 6, between

// Which reduction factor applies by the shear-span ratio.
enum class Reduction { AtThree, AtOnePointFive, Between };

struct Outcome {
    Verdict verdict = Verdict::Refused;
    std::int16_t ho = 0;  // effective depth h − a, mm
    double hwb = 0;       // height-to-width ratio ho/b
    double Vd = 0;        // design shear force, N
    SectionLimit limit = SectionLimit::Stocky;
    double Vmax = 0;  // section limit, N
    double acv = 0;   // the concrete's shear coefficient αcv: 0.7, or 1.75/(λ + 1) under a concentrated or other load
    double Vcs = 0;   // capacity of concrete and stirrups, N
    Reduction reduction = Reduction::AtThree;
    double psiVb = 0;            // reduction factor of the strips
    double Vbo = 0;              // share of the existing beam, N
    double Vbf = 0;              // share of the strips, N
    double Af = 0;               // strip area per hoop, mm²
    double bf = 0;               // strip width, mm
    bool stripsTooWide = false;  // bf > Sf
    double Sfn = 0;              // clear spacing of the strips Sf − bf, mm
    bool waistStrip = false;     // h ≥ 600: a longitudinal waist strip is needed
};

Outcome design(const Input& in);

}  // namespace shear
