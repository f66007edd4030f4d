#include "anchorage/anchorage_sheet.h"

#include "anchorage/anchorage_controls.h"
#include "common/numeric.h"

namespace anchorage {

namespace {

struct ConcreteRow {
    int index;
    const char* grade;
    std::int16_t gradeNo;
    double fbd;  // 0: set by the calculation from the spacing class
};
// Index 1 is C20 and index 0 is C25.
const ConcreteRow concreteRows[] = {
    {1, "C20", 1, 2.3}, {0, "C25", 2, 2.7}, {2, "C30", 3, 0},
    {3, "C35", 4, 0},   {4, "C40", 5, 0},   {5, "C45", 6, 0},
};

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
    case Check::PlainBars: return {"植筋应采用带肋钢筋，请选用二级或三级钢", ui::memberName(ctl::steel, 0)};
    case Check::CantileverOnC20:
        return {"悬挑构件植筋时原构件混凝土强度等级不应低于C25", ui::memberName(ctl::member, 0)};
    case Check::MoistureFactor: return {"混凝土孔壁潮湿影响系数不应小于1.1", ctl::moistureFactor};
    case Check::TemperatureFactor: return {"使用环境的温度影响系数不应小于1.0", ctl::temperatureFactor};
    }
    return {"", ctl::barDiameter};
}

}  // namespace

AnchorageSheet::AnchorageSheet(common::Services& host) : FormCore(host, anchorageForm()) {
    onChange(ctl::barDiameter, &AnchorageSheet::diameterChanged);
    // The cover is kept but nothing depends on it; beyond the range of its
    // field it reads 0.
    onChange(ctl::cover, [this] { cover = common::toInt16(common::leadingNumber(text(ctl::cover))).value_or(0); });
    onChange(ctl::barSpacing, [this] { S1 = common::leadingNumber(text(ctl::barSpacing)); });
    onChange(ctl::edgeDistance, [this] { S2 = common::leadingNumber(text(ctl::edgeDistance)); });
    onChange(ctl::moistureFactor, [this] { moistureFactor = common::leadingNumber(text(ctl::moistureFactor)); });
    onChange(ctl::temperatureFactor,
             [this] { temperatureFactor = common::leadingNumber(text(ctl::temperatureFactor)); });

    onOptionClick(ctl::steel, &AnchorageSheet::chooseSteel);
    onOptionClick(ctl::concrete, &AnchorageSheet::chooseConcrete);
    onOptionClick(ctl::seismicZone, &AnchorageSheet::chooseSeismicZone);
    onOptionClick(ctl::siteClass, &AnchorageSheet::chooseSiteClass);
    onOptionClick(ctl::member, &AnchorageSheet::chooseMember);
    onOptionClick(ctl::barForce, &AnchorageSheet::chooseBarForce);
    onOptionClick(ctl::purpose, &AnchorageSheet::choosePurpose);
    onClick(ctl::showDiagram, &AnchorageSheet::showDiagram);
    onClick(ctl::hideDiagram, &AnchorageSheet::hideDiagram);
    onClick(ctl::calculate, &AnchorageSheet::calculate);
}

void AnchorageSheet::formLoad() {
    select(ui::memberName(ctl::steel, 2));        // 三级
    select(ui::memberName(ctl::concrete, 2));     // C30
    select(ui::memberName(ctl::seismicZone, 1));  // 七度区
    select(ui::memberName(ctl::siteClass, 0));    // 二类
    select(ui::memberName(ctl::member, 1));       // 重要非悬挑构件
    select(ui::memberName(ctl::barForce, 0));     // 受拉钢筋
    select(ui::memberName(ctl::purpose, 0));      // 受力植筋
    setText(ctl::barDiameter, "20");
    setText(ctl::cover, "25");
    setText(ctl::barSpacing, "150");
    setText(ctl::edgeDistance, "75");
    setText(ctl::moistureFactor, "1.1");
    setText(ctl::temperatureFactor, "1");
}

void AnchorageSheet::diameterChanged() {
    d = common::leadingNumber(text(ctl::barDiameter));
    As = barArea(d);
}

void AnchorageSheet::chooseSteel(int index) {
    const std::int16_t strengths[] = {210, 300, 360};
    if (index < 0 || index > 2) return;
    fy = strengths[index];
    plainBars = index == 0;
}

void AnchorageSheet::chooseConcrete(int index) {
    for (const ConcreteRow& row : concreteRows) {
        if (row.index != index) continue;
        concreteGrade = row.grade;
        gradeNo = row.gradeNo;
        if (row.fbd > 0) fbd = row.fbd;
    }
}

void AnchorageSheet::chooseSeismicZone(int index) {
    if (index < 0 || index > 3) return;
    zoneNo = static_cast<std::int16_t>(index + 1);
    // Under 六度区 the site classes 三类 and 四类 are not offered; a
    // selection among them stays as it was.
    setVisible(ui::memberName(ctl::siteClass, 2), index != 0);
    setVisible(ui::memberName(ctl::siteClass, 3), index != 0);
}

void AnchorageSheet::chooseSiteClass(int index) {
    const std::int16_t classes[] = {2, 1, 3, 4};
    if (index >= 0 && index < 4) siteClassNo = classes[index];
}

void AnchorageSheet::chooseMember(int index) {
    const double member[] = {1.5, 1.15, 1.0};
    const double cantilever[] = {1.5, 1.0, 1.0};
    if (index < 0 || index > 2) return;
    memberFactor = member[index];
    cantileverFactor = cantilever[index];
}

// Tension shows the tension length and the pull-out value; compression the
// compression length.
void AnchorageSheet::chooseBarForce(int index) {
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

void AnchorageSheet::choosePurpose(int index) {
    if (index == 0) purposeNo = 1;
    else if (index == 1) purposeNo = 2;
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
    return {.d = d,
            .As = As,
            .S1 = S1,
            .S2 = S2,
            .fy = static_cast<double>(fy),
            .gradeNo = gradeNo,
            .fbd = fbd,
            .zoneNo = zoneNo,
            .siteClassNo = siteClassNo,
            .memberFactor = memberFactor,
            .cantileverFactor = cantileverFactor,
            .moistureFactor = moistureFactor,
            .temperatureFactor = temperatureFactor,
            .loadBearing = purposeNo == 1,
            .plainBars = plainBars};
}

void AnchorageSheet::calculate() {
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
    const std::string tensionText = common::fixedForm(out.tensionLength, 0) + "mm";
    const std::string compressionText = common::fixedForm(out.compressionLength, 0) + "mm";

    // The thickness is based on the length of the result box that shows,
    // read back as written.
    std::optional<std::int16_t> thickness;
    const bool fromTension = visible(ctl::tensionLength);
    const bool hasLength = fromTension || visible(ctl::compressionLength);
    if (hasLength) thickness = minimumThickness(common::leadingNumber(fromTension ? tensionText : compressionText), d);
    // A length beyond any member is refused whole.
    if (out.verdict == Verdict::Refused || (hasLength && !thickness)) {
        services().message("数据异常，请核实后输入");
        return;
    }

    fbd = out.fbd;
    setText(ctl::pullOut, common::fixedForm(out.pullOut / 1000, 1) + "KN");
    setText(ctl::adhesive, out.adhesive == Adhesive::A ? "A级胶" : "A级胶或B级胶");
    setText(ctl::tensionLength, tensionText);
    setText(ctl::compressionLength, compressionText);
    if (thickness) setText(ctl::minThickness, common::fixedForm(*thickness, 0) + "mm");
}

}  // namespace anchorage
