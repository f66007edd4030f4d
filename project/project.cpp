/*
 * Turns a member's stored inputs into the result its sheet would show, with no window involved.
 * For each kind, the named fields are first read back into that sheet's input record. A record
 * that cannot be made, or one the sheet's own checks refuse, gives a refused Result that carries
 * the reason. Otherwise the kind's calculation runs, and its verdict decides which result texts
 * become figures and what the verdict line says. calculateAll stores each result on its member.
 */
#include "project/project.h"

#include "anchorage/anchorage_input.h"
#include "anchorage/anchorage_report.h"
#include "bending/bending_input.h"
#include "bending/bending_report.h"
#include "shear/shear_input.h"
#include "shear/shear_report.h"

namespace project {

namespace {

constexpr const char* needed = "需加固";
// The refusal used when the input checks passed but the calculation itself could not produce a
// result: a Refused verdict for bending and shear, or an unusable anchorage calculation.
constexpr const char* dataFault = "数据异常，请核实后输入";

// A record the fields do not make: the reason, as a refusal.
Result unreadable(const std::string& why) { return {{}, "输入不完整：" + why, true}; }

// Only the Strengthen verdict yields two figures, the width and the bond length. TooLarge and
// NotNeeded put the width text in the verdict line and give no figures. For Strengthen, the
// verdict is bending::widerThanBeam instead of needed when the outcome says the width exceeds the
// beam.
Result bendingResult(const form::Fields& inputs) {
    std::string why;
    const std::optional<bending::SheetInput> in = bending::fromFields(inputs, &why);
    if (!in) return unreadable(why);
    if (const auto refused = bending::refusal(*in)) return {{}, refused->message, true};
    const bending::Calculation c = bending::calculate(*in);
    const bending::Outcome& out = c.outcome;
    // The texts are built before the switch because both the not-needed branch and the strengthen
    // branch read them.
    const bending::ResultTexts texts =
        bending::resultTexts(bending::designInput(*in), out, in->sheetGrade.description);
    switch (out.verdict) {
    case bending::Verdict::Refused: return {{}, dataFault, true};
    case bending::Verdict::BeyondCompressionLimit: return {{}, "超出界限受压区高度，不能加固", false};
    case bending::Verdict::TooLarge:
    case bending::Verdict::NotNeeded: return {{}, texts.width, false};
    case bending::Verdict::Strengthen: break;
    }
    return {{texts.width, texts.bondLength}, out.widerThanBeam ? bending::widerThanBeam : needed, false};
}

// Follows the same steps as bendingResult, with NetSpacingTooWide handled like TooLarge and
// NotNeeded. Even under Strengthen, stripsTooWide drops the figures and shows only the width text.
Result shearResult(const form::Fields& inputs) {
    std::string why;
    const std::optional<shear::SheetInput> in = shear::fromFields(inputs, &why);
    if (!in) return unreadable(why);
    if (const auto refused = shear::refusal(*in)) return {{}, refused->message, true};
    const shear::Outcome out = shear::calculate(*in).outcome;
    const shear::ResultTexts texts = shear::resultTexts(shear::designInput(*in), out);
    switch (out.verdict) {
    case shear::Verdict::Refused: return {{}, dataFault, true};
    case shear::Verdict::TooLarge:
    case shear::Verdict::NotNeeded:
    case shear::Verdict::NetSpacingTooWide: return {{}, texts.width, false};
    case shear::Verdict::Strengthen: break;
    }
    // Only reached for Strengthen, because every other verdict returned inside the switch.
    if (out.stripsTooWide) return {{}, texts.width, false};
    return {{texts.width, texts.waistStrip}, needed, false};
}

// There is no verdict switch here: usable() alone separates a refusal from a result. The figures
// are the anchorage length for the bar's own force (tension or compression) and the thickness
// computed for that force. The verdict line is the adhesive text.
Result anchorageResult(const form::Fields& inputs) {
    std::string why;
    const std::optional<anchorage::SheetInput> in = anchorage::fromFields(inputs, &why);
    if (!in) return unreadable(why);
    if (const auto refused = anchorage::refusal(*in)) return {{}, refused->message, true};
    const anchorage::Calculation c = anchorage::calculate(*in);
    if (!anchorage::usable(c)) return {{}, dataFault, true};
    const anchorage::ResultTexts texts = anchorage::resultTexts(c.outcome, c.thickness(in->force));
    const std::string& length = in->force == anchorage::BarForce::Tension ? texts.tension : texts.compression;
    return {{length, texts.thickness}, texts.adhesive, false};
}

}  // namespace

// Scans the three captions; the position of a caption becomes the Kind, so kindCaptions must keep
// the enum's order (Bending, Shear, Anchorage). The comparison is exact, with no trimming, so an
// empty or unknown caption gives nullopt.
std::optional<Kind> kindNamed(std::string_view caption) {
    for (int i = 0; i < 3; ++i)
        if (caption == kindCaptions[i]) return static_cast<Kind>(i);
    return std::nullopt;
}

form::Fields defaultInputs(Kind kind) {
    switch (kind) {
    case Kind::Bending: return bending::toFields(bending::defaultInput());
    case Kind::Shear: return shear::toFields(shear::defaultInput());
    case Kind::Anchorage: return anchorage::toFields(anchorage::defaultInput());
    }
    // Reached only when kind holds a value outside the three enumerators.
    return {};
}

Result calculate(Kind kind, const form::Fields& inputs) {
    switch (kind) {
    case Kind::Bending: return bendingResult(inputs);
    case Kind::Shear: return shearResult(inputs);
    case Kind::Anchorage: return anchorageResult(inputs);
    }
    return {};
}

// Recalculates every member whether or not its changed flag is set. Clearing the flag afterwards
// records that the stored result now matches the inputs.
void calculateAll(Project& project) {
    for (Member& m : project.members) {
        m.result = calculate(m.kind, m.inputs);
        m.changed = false;
    }
}

}  // namespace project
