#include "shear/shear_sheet.h"

#include "common/numeric.h"
#include "report/report_writer.h"
#include "shear/shear_controls.h"
#include "shear/shear_report.h"

namespace shear {

namespace {

// The reduction factors ψvb of each hoop-form option: at λ = 3, at
// λ = 1.5, and the rise between.
struct HoopForm {
    int index;
    double psi3, psi15, step;
};
const HoopForm hoopForms[] = {
    {0, 1.0, 0.68, 0.32},
    {1, 0.92, 0.63, 0.29},
    {2, 0.85, 0.58, 0.27},
};

}  // namespace

ShearSheet::ShearSheet(common::Services& host) : FormCore(host, shearForm()) {
    // Whole-number boxes: the leading number, halves to even. A number
    // beyond the field's range is remembered and refused by the calculation.
    const struct {
        const char* box;
        std::int16_t ShearSheet::*field;
    } integers[] = {
        {ctl::beamWidth, &ShearSheet::b},     {ctl::beamHeight, &ShearSheet::h},
        {ctl::barDistance, &ShearSheet::a},   {ctl::stirrupLegs, &ShearSheet::n},
        {ctl::stripSpacing, &ShearSheet::Sf}, {ctl::stirrupSpacing, &ShearSheet::s},
    };
    for (const auto& entry : integers) {
        const std::string box = entry.box;
        const auto field = entry.field;
        onChange(box, [this, box, field] {
            const auto value = common::toInt16(common::leadingNumber(text(box)));
            this->*field = value.value_or(0);
            if (value) outOfRange_.erase(box);
            else outOfRange_.insert(box);
        });
    }
    onChange(ctl::shearForce, [this] { V = common::leadingNumber(text(ctl::shearForce)); });
    onChange(ctl::stripHeight, [this] { hf = common::leadingNumber(text(ctl::stripHeight)); });
    onChange(ctl::layers, &ShearSheet::layersChanged);
    onChange(ctl::stirrupDiameter, &ShearSheet::diameterChanged);
    onEditFinished(ctl::stirrupDiameter, &ShearSheet::checkDiameter);

    onOptionRow(ctl::concrete, materials::concrete, concrete);
    onOptionRow(ctl::stirrupSteel, materials::steelBar, stirrupSteel);
    onOptionRow<materials::SheetGrade>(ctl::sheetGrade, materials::sheetGrade, [this](const auto& row) {
        sheetGrade = row;
        setText(ctl::gradeResult, row.description);
    });
    onOptionRow<materials::SheetThickness>(ctl::thickness, materials::sheetThickness, [this](const auto& row) {
        thickness = row;
        setText(ctl::thicknessResult, std::string(row.caption) + "mm");
    });
    onOptionClick(ctl::hoopForm, &ShearSheet::chooseHoopForm);
    onOptionClick(ctl::loadType, &ShearSheet::chooseLoadType);

    onClick(ctl::calculate, &ShearSheet::calculate);
    onClick(ctl::writeReport, &ShearSheet::writeReport);
    onClick(ctl::stripSpacingLegend, &ShearSheet::openStripLegend);
    onClick(ctl::stripHeightLegend, &ShearSheet::openStripLegend);
    onClick(ctl::hoopFormLegend, &ShearSheet::openHoopFormLegend);
}

void ShearSheet::formLoad() {
    setText(ctl::beamWidth, "250");
    setText(ctl::beamHeight, "500");
    setText(ctl::shearForce, "200");
    setText(ctl::barDistance, "25");
    setText(ctl::stirrupLegs, "2");
    setText(ctl::stripSpacing, "200");
    setText(ctl::stirrupSpacing, "200");
    setText(ctl::layers, "1");
    setText(ctl::stripHeight, "300");
    setText(ctl::stirrupDiameter, "8");
    diameterPending_ = false;
    select(ui::memberName(ctl::concrete, 9));      // C30
    select(ui::memberName(ctl::stirrupSteel, 0));  // 一级
    select(ui::memberName(ctl::sheetGrade, 0));    // 高强度I级
    select(ui::memberName(ctl::loadType, 2));      // 均布荷载
    select(ui::memberName(ctl::hoopForm, 1));      // 胶锚或钢板锚U形箍
    select(ui::memberName(ctl::thickness, 0));     // 0.111
    setText(ctl::dateTime, common::dateTimeText(services().now()));
}

void ShearSheet::layersChanged() {
    const double value = common::leadingNumber(text(ctl::layers));
    const auto layers = common::toInt16(value);
    nf = layers.value_or(0);
    if (layers) outOfRange_.erase(ctl::layers);
    else outOfRange_.insert(ctl::layers);
    if (layers ? *layers > 4 : value > 0) {
        services().message("不能超过4层");
        setText(ctl::layers, "4");
    }
}

void ShearSheet::diameterChanged() {
    diameterPending_ = true;
    Asv = legArea(common::leadingNumber(text(ctl::stirrupDiameter)));
}

void ShearSheet::checkDiameter() {
    if (!diameterPending_) return;
    diameterPending_ = false;
    if (common::leadingNumber(text(ctl::stirrupDiameter)) < 4) {
        services().message("数据不正确，请重新输入");
        setText(ctl::stirrupDiameter, "6");
        diameterPending_ = false;
        focus(ctl::stirrupDiameter);
    }
}

void ShearSheet::chooseHoopForm(int index) {
    for (const HoopForm& form : hoopForms) {
        if (form.index != index) continue;
        hoopForm = text(ui::memberName(ctl::hoopForm, index));
        psiVb3 = form.psi3;
        psiVb15 = form.psi15;
        psiVbStep = form.step;
    }
}

void ShearSheet::chooseLoadType(int index) {
    if (index != 0 && index != 1 && index != 2) return;
    loadType = index == 1 ? 1 : index == 2 ? 2 : 3;
    const bool concentrated = loadType == 1;
    if (loadType != 2) {
        const auto answer = services().inputBox(concentrated ? "请输入此梁上集中荷载至支座或节点边缘的距离"
                                                             : "请输入此梁上荷载距离支座或节点边缘的距离");
        // The whole answer must be a number; anything else counts as 0.
        const auto number = answer ? common::strictNumber(*answer) : std::nullopt;
        ao = number.value_or(0);
    }
    if (formShearSpan().rule == SpanRule::NoDistance)
        services().message(concentrated ? "数据失常请核实，程序默认剪跨比为1.5" : "数据不合理，程序默认剪跨比λ为1.5");
}

Load ShearSheet::selectedLoad() const {
    return loadType == 1 ? Load::Concentrated : loadType == 3 ? Load::Other : Load::Uniform;
}

ShearSpan ShearSheet::formShearSpan() {
    const ShearSpan span = shearSpan(selectedLoad(), ao, int{h} - int{a});
    lambda = span.lambda;
    loadTypeText = shear::loadTypeText(selectedLoad(), ao, span);
    return span;
}

Input ShearSheet::input() const {
    return {.b = b,
            .h = h,
            .a = a,
            .n = n,
            .s = s,
            .Asv = Asv,
            .V = V,
            .Sf = Sf,
            .hf = hf,
            .nf = nf,
            .fc = concrete.fc,
            .ft = concrete.ft,
            .fyv = static_cast<double>(stirrupSteel.strength),
            .ff = sheetGrade.ff,
            .tf = thickness.tf,
            .lambda = lambda,
            .load = selectedLoad(),
            .psiVb3 = psiVb3,
            .psiVb15 = psiVb15,
            .psiVbStep = psiVbStep};
}

bool ShearSheet::boxesHoldNumbers() {
    return holdNumbers({
        {ctl::beamWidth, "梁宽"},
        {ctl::beamHeight, "梁高"},
        {ctl::shearForce, "梁剪力设计值"},
        {ctl::barDistance, "保护层厚度"},
        {ctl::stirrupLegs, "箍筋肢数"},
        {ctl::stripSpacing, "纤维复合材条带间距Sf"},
        {ctl::stripHeight, "梁侧面粘贴的条带竖向高度hf"},
        {ctl::stirrupSpacing, "箍筋间距"},
        {ctl::layers, "碳纤维布层数"},
        {ctl::stirrupDiameter, "箍筋直径"},
    });
}

void ShearSheet::calculate() {
    checkDiameter();
    if (!boxesHoldNumbers()) return;
    if (!passes({
            {b < 50 || outOfRange(ctl::beamWidth), "数据异常请重新输入梁宽", ctl::beamWidth},
            {h < 80 || outOfRange(ctl::beamHeight), "数据异常请重新输入梁高", ctl::beamHeight},
            {a < 10 || outOfRange(ctl::barDistance), "数据异常请重新输入保护层厚度", ctl::barDistance},
            {V < 0, "数据异常请重新输入剪力设计值", ctl::shearForce},
            {n < 1 || n > 10 || outOfRange(ctl::stirrupLegs), "数据异常请重新输入箍筋肢数", ctl::stirrupLegs},
            {s < 50 || s > 400 || outOfRange(ctl::stirrupSpacing), "数据异常请重新输入箍筋间距", ctl::stirrupSpacing},
            {nf < 1 || nf > 4 || outOfRange(ctl::layers), "数据异常请重新核查碳纤维布层数", ctl::layers},
            // The strip spacing and height divide the demand of the strips.
            {Sf <= 0 || outOfRange(ctl::stripSpacing), "数据异常请重新输入纤维复合材条带间距Sf", ctl::stripSpacing},
            {hf <= 0, "数据异常请重新输入梁侧面粘贴的条带竖向高度hf", ctl::stripHeight},
        }))
        return;
    // A concentrated or other load's ratio follows the beam's depth as it
    // stands now.
    if (selectedLoad() != Load::Uniform) formShearSpan();
    const Input in = input();
    show(in, design(in));
}

// Writes the result fields and the report sections of a calculation, then
// says why it stopped, if it did. A report never mixes two calculations.
void ShearSheet::show(const Input& in, const Outcome& out) {
    const ResultTexts results = resultTexts(in, out);
    setText(ctl::widthResult, results.width);
    setText(ctl::waistStripResult, results.waistStrip);
    setText(ctl::layersResult, results.layers);
    setText(ctl::adhesiveResult, results.adhesive);

    const Choices choices{concrete.grade,  stirrupSteel.grade,   text(ctl::stirrupDiameter), hoopForm,
                          loadTypeText,    sheetGrade.description, thickness.caption};
    Sections sections = reportSections(in, out, choices, results);
    basicInfoText = std::move(sections.basicInfo);
    sectionLimitText = std::move(sections.sectionLimit);
    verdictText = std::move(sections.verdict);
    psiText = std::move(sections.psi);
    widthText = std::move(sections.width);
    spacingText = std::move(sections.spacing);
    waistStripText = std::move(sections.waistStrip);
    outputText = std::move(sections.output);

    if (out.verdict == Verdict::Refused) services().message("数据异常，请核实后输入");
    if (out.verdict == Verdict::NetSpacingTooWide) {
        services().message("纤维复合材构造净间距Sfn不满足规范要求");
        services().message("不应大于0.25倍的梁高或0.7倍的箍筋间距");
        services().message("可缩小纤维复合材间距");
    }
}

std::array<std::string, 8> ShearSheet::sections() const {
    return {basicInfoText, sectionLimitText, verdictText,    psiText,
            widthText,     spacingText,      waistStripText, outputText};
}

std::string ShearSheet::assembledReport() const {
    return report::assemble(report::shearStyle(), sections(), text(ctl::dateTime));
}

void ShearSheet::writeReport() {
    checkDiameter();
    if (!report::calculated(services(), sections())) return;
    reportText = assembledReport();
    report::writeReport(services(), report::shearStyle(), reportText);
}

void ShearSheet::printReport() {
    checkDiameter();
    if (!report::calculated(services(), sections())) return;
    report::printReport(services(), report::shearStyle(), assembledReport());
}

void ShearSheet::openStripLegend() { services().openWindow(common::Window::uHoopLegend); }
void ShearSheet::openHoopFormLegend() { services().openWindow(common::Window::bondingFormLegend); }

}  // namespace shear
