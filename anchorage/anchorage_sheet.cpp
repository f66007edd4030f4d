#include "anchorage/anchorage_sheet.h"

#include "form/document_commands.h"

#include "anchorage/anchorage_controls.h"
#include "anchorage/anchorage_report.h"
#include "numbers/numeric.h"
#include "materials/materials.h"

namespace anchorage {

namespace {

// The message of a failed check and the control it concerns, which then
// takes the focus.
struct CheckText {
    const char* message;
    std::string control;
};
CheckText checkText(Check check) {
    switch (check) {
    case Check::Diameter: return {"钢筋直径较少使用，请核实", ctl::barDiameter};
    case Check::Spacing: return {"植筋间距太小，不满足构造要求", ctl::barSpacing};
    case Check::EdgeDistance: return {"植筋边距太小，不满足构造要求", ctl::edgeDistance};
    case Check::PlainBars: return {"植筋应采用带肋钢筋，请选用二级、三级钢或HRB500", ctl::steel.member(0)};
    case Check::CantileverOnC20:
        return {"悬挑构件植筋时原构件混凝土强度等级不应低于C25", ctl::member.member(0)};
    case Check::MoistureFactor: return {"混凝土孔壁潮湿影响系数不应小于1.1", ctl::moistureFactor};
    case Check::TemperatureFactor: return {"使用环境的温度影响系数不应小于1.0", ctl::temperatureFactor};
    }
    return {"", ctl::barDiameter};
}

}  // namespace

AnchorageSheet::AnchorageSheet(form::Services& host) : FormCore(host, anchorageForm()) {
    onOptionClick(ctl::seismicZone, &AnchorageSheet::chooseSeismicZone);
    onOptionClick(ctl::barForce, &AnchorageSheet::chooseBarForce);
    onClick(ctl::showDiagram, &AnchorageSheet::showDiagram);
    onClick(ctl::hideDiagram, &AnchorageSheet::hideDiagram);
    onClick(ctl::calculate, &AnchorageSheet::calculate);
    addCalculateCommand(&AnchorageSheet::calculate);
    addBookCommand(ctl::calculate, &AnchorageSheet::exportBook);
    // Tension or compression only chooses which of the two lengths shows.
    trackResults({ctl::pullOut, ctl::adhesive, ctl::tensionLength, ctl::compressionLength, ctl::minThickness},
                 {ctl::barForce});
}

void AnchorageSheet::formLoad() {
    select(ctl::steel, "三级");
    select(ctl::concrete, "C30");
    select(ctl::seismicZone, "七度区");
    select(ctl::siteClass, "二类");
    select(ctl::member, "重要非悬挑构件");
    select(ctl::barForce, "受拉钢筋");
    select(ctl::purpose, "受力植筋");
    setText(ctl::barDiameter, "20");
    setText(ctl::cover, "25");
    setText(ctl::barSpacing, "150");
    setText(ctl::edgeDistance, "75");
    setText(ctl::moistureFactor, "1.1");
    setText(ctl::temperatureFactor, "1");
}

void AnchorageSheet::chooseSeismicZone(int index) {
    if (index < 0 || index > 3) return;
    // Under 六度区 the site classes 三类 and 四类 are not offered; a
    // selection among them stays as it was.
    setVisible(ctl::siteClass.member(2), index != 0);
    setVisible(ctl::siteClass.member(3), index != 0);
}

// Tension shows the tension length and the pull-out value; compression the
// compression length. The least thickness follows the length shown.
void AnchorageSheet::chooseBarForce(int index) {
    if (index == 0 || index == 1) showThickness(index == 0);
    if (index == 0) {
        hide(ctl::compressionLengthCaption);
        hide(ctl::compressionLength);
        show(ctl::tensionLengthCaption);
        show(ctl::tensionLength);
        show(ctl::pullOutCaption);
        show(ctl::pullOut);
    } else if (index == 1) {
        hide(ctl::tensionLengthCaption);
        hide(ctl::tensionLength);
        show(ctl::compressionLengthCaption);
        show(ctl::compressionLength);
        hide(ctl::pullOutCaption);
        hide(ctl::pullOut);
    }
}

void AnchorageSheet::showDiagram() {
    show(ctl::diagram);
    show(ctl::hideDiagram);
}

void AnchorageSheet::hideDiagram() {
    hide(ctl::diagram);
    hide(ctl::hideDiagram);
}

Input AnchorageSheet::input() const {
    auto number = [this](ui::TextBox box) { return numbers::leadingNumber(text(box)); };
    const double d = number(ctl::barDiameter);
    const materials::SteelBar* steel = steelRow();
    const materials::Concrete* concrete = concreteRow();
    const int fcuk = concrete ? concrete->fcuk : 0;
    // Site classes by member: 二类, 一类, 三类, 四类.
    const int siteClasses[] = {2, 1, 3, 4};
    const int site = selectedIndex(ctl::siteClass);
    const int member = selectedIndex(ctl::member);
    const MemberFactors factors = member >= 0 ? memberFactors(static_cast<Member>(member)) : MemberFactors{0, 0};
    return {.d = d,
            .As = barArea(d),
            .S1 = number(ctl::barSpacing),
            .S2 = number(ctl::edgeDistance),
            .fy = steel ? static_cast<double>(steel->strength) : 0,
            .fcuk = fcuk,
            .fbd = ownBondStrength(fcuk),
            .zoneNo = selectedIndex(ctl::seismicZone) + 1,
            .siteClassNo = site >= 0 ? siteClasses[site] : 0,
            .member = member >= 0 ? static_cast<Member>(member) : Member::Important,
            .memberFactor = factors.member,
            .cantileverFactor = factors.cantilever,
            .moistureFactor = number(ctl::moistureFactor),
            .temperatureFactor = number(ctl::temperatureFactor),
            .loadBearing = selectedIndex(ctl::purpose) == 0,
            .plainBars = steel && !steel->ribbed};
}

void AnchorageSheet::calculate() {
    // A calculation refused by a check leaves no result beside these inputs.
    resultStale();
    // A box without a number is refused, not read as 0.
    if (!holdNumbers({
            {ctl::barDiameter, "钢筋直径"},
            {ctl::cover, "保护层厚度"},
            {ctl::barSpacing, "植筋间距S1"},
            {ctl::edgeDistance, "植筋边距S2"},
            {ctl::moistureFactor, "混凝土孔壁潮湿影响系数"},
            {ctl::temperatureFactor, "使用环境的温度影响系数"},
        }))
        return;
    const Input in = input();
    if (const std::optional<anchorage::Check> failed = failedCheck(in)) {
        const CheckText said = checkText(*failed);
        services().message(said.message);
        focus(said.control);
        return;
    }
    const Outcome out = design(in);
    // The least thickness of either length as its box shows it; a length
    // beyond any member is refused whole.
    const std::optional<std::int16_t> tensionThickness = minimumThickness(out, true, in.d);
    const std::optional<std::int16_t> compressionThickness = minimumThickness(out, false, in.d);
    if (out.verdict == Verdict::Refused || !tensionThickness || !compressionThickness) {
        services().message("数据异常，请核实后输入");
        return;
    }
    const bool tension = selectedIndex(ctl::barForce) != 1;
    const materials::SteelBar* steel = steelRow();
    const materials::Concrete* concrete = concreteRow();
    const std::int16_t thickness = tension ? *tensionThickness : *compressionThickness;
    const ResultTexts results = resultTexts(out, thickness);
    setText(ctl::pullOut, results.pullOut);
    setText(ctl::adhesive, results.adhesive);
    setText(ctl::tensionLength, results.tension);
    setText(ctl::compressionLength, results.compression);
    setText(ctl::minThickness, results.thickness);
    book_ = BookData{in,
                     out,
                     steel ? *steel : materials::SteelBar{},
                     concrete ? *concrete : materials::Concrete{},
                     selectedCaption(ctl::seismicZone),
                     selectedCaption(ctl::siteClass),
                     selectedCaption(ctl::member),
                     numbers::leadingNumber(text(ctl::cover)),
                     tension,
                     thickness,
                     results};
    thicknesses_ = {*tensionThickness, *compressionThickness};
    resultShown();
}

const materials::SteelBar* AnchorageSheet::steelRow() const {
    return materials::steelBar(selectedCaption(ctl::steel));
}

const materials::Concrete* AnchorageSheet::concreteRow() const {
    return materials::concrete(selectedCaption(ctl::concrete));
}

void AnchorageSheet::showThickness(bool tension) {
    if (!book_) return;
    book_->tension = tension;
    book_->thickness = tension ? thicknesses_.first : thicknesses_.second;
    book_->results.thickness = resultTexts(book_->out, book_->thickness).thickness;
    setText(ctl::minThickness, book_->results.thickness);
}

void AnchorageSheet::exportBook() {
    if (!resultCurrent()) return;
    form::exportBook(services(), book_.has_value(), [this](const report::BookHead& head) { return book(*book_, head); });
}

}  // namespace anchorage
