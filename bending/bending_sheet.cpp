#include "bending/bending_sheet.h"

#include "bending/bending_controls.h"
#include "bending/bending_report.h"
#include "common/numeric.h"
#include "report/report_writer.h"

namespace bending {

using common::leadingNumber;

BendingSheet::BendingSheet(common::Services& host) : FormCore(host, bendingForm()) {
    // Each box sets its field to its leading number at every keystroke.
    const struct {
        const char* box;
        double BendingSheet::*field;
    } boxes[] = {
        {ctl::beamWidth, &BendingSheet::b},      {ctl::beamHeight, &BendingSheet::h},
        {ctl::tensionBars, &BendingSheet::As},   {ctl::compressionBars, &BendingSheet::AsPrime},
        {ctl::momentAfter, &BendingSheet::M},    {ctl::barDistance, &BendingSheet::a},
        {ctl::momentBefore, &BendingSheet::Mok},
    };
    for (const auto& box : boxes) {
        const std::string name = box.box;
        const auto field = box.field;
        onChange(name, [this, name, field] { this->*field = leadingNumber(text(name)); });
    }

    // The material options select the row their caption names.
    onOptionRow(ctl::concrete, materials::concrete, concrete);
    onOptionRow(ctl::steel, materials::steelBar, steel);
    onOptionRow(ctl::sheetGrade, materials::sheetGrade, sheetGrade);
    onOptionRow(ctl::thickness, materials::sheetThickness, thickness);
    // Member 0 lies under "一层" and selects nothing.
    onOptionRow(ctl::layers, materials::layerCount, layers);
    onOptionClick(ctl::barRows, &BendingSheet::chooseBarRows);

    onClick(ctl::calculate, &BendingSheet::calculate);
    onClick(ctl::writeReport, &BendingSheet::writeReport);
    onClick(ctl::rebarAreaCalculator, &BendingSheet::openRebarAreaCalculator);
}

void BendingSheet::formLoad() {
    setText(ctl::beamWidth, "250");
    setText(ctl::beamHeight, "500");
    setText(ctl::momentBefore, "150");
    setText(ctl::tensionBars, "1257");
    setText(ctl::compressionBars, "509");
    setText(ctl::momentAfter, "220");
    setText(ctl::barDistance, "25");
    select(ui::memberName(ctl::concrete, 9));    // C30
    select(ui::memberName(ctl::steel, 5));       // 三级
    select(ui::memberName(ctl::sheetGrade, 2));  // 高强度I级
    select(ui::memberName(ctl::thickness, 0));   // 0.111
    select(ui::memberName(ctl::layers, 1));      // 一层
    select(ui::memberName(ctl::barRows, 0));     // 单排
    setText(ctl::dateTime, common::dateTimeText(services().now()));
}

void BendingSheet::chooseBarRows(int index) {
    if (index == 0) {
        barRows = 1;
        barRowsText = "单排";
    } else if (index == 1) {
        barRows = 2;
        barRowsText = "双排及以上";
    }
}

Input BendingSheet::input() const {
    return {.b = b,
            .h = h,
            .a = a,
            .As = As,
            .AsPrime = AsPrime,
            .Mok = Mok,
            .M = M,
            .fc = concrete.fc,
            .ft = concrete.ft,
            .fy = static_cast<double>(steel.strength),
            .ff = sheetGrade.ff,
            .ef = sheetGrade.ef,
            .tf = thickness.tf,
            .nf = static_cast<std::int16_t>(layers.nf),
            .twoBarRows = barRows == 2};
}

void BendingSheet::calculate() {
    // A box without a number is refused, not read as 0.
    if (!holdNumbers({
            {ctl::beamWidth, "梁宽"},
            {ctl::beamHeight, "梁高"},
            {ctl::tensionBars, "受拉钢筋面积"},
            {ctl::compressionBars, "受压钢筋面积"},
            {ctl::momentAfter, "加固后弯矩"},
            {ctl::barDistance, "混凝土保护层厚度"},
            {ctl::momentBefore, "加固前弯矩"},
        }))
        return;
    // The boxes are read again as they stand.
    auto number = [this](const char* box) { return leadingNumber(text(box)); };
    if (!passes({
            {number(ctl::beamWidth) <= 0, "数据异常请重新输入梁宽", ctl::beamWidth},
            {number(ctl::beamHeight) <= 0, "数据异常请重新输入梁高", ctl::beamHeight},
            {number(ctl::tensionBars) <= 0, "数据异常请重新输入受拉钢筋面积", ctl::tensionBars},
            {number(ctl::compressionBars) < 0, "数据异常请重新输入受压钢筋面积", ctl::compressionBars},
            {number(ctl::momentAfter) < 0, "数据异常请重新输入加固后的弯矩,均按正弯矩输入", ctl::momentAfter},
            {number(ctl::barDistance) <= 0 || number(ctl::beamHeight) <= a, "数据异常请重新输入保护层厚度",
             ctl::barDistance},
            {number(ctl::momentBefore) < 0, "数据异常请重新输入加固前的弯矩,均按正弯矩输入", ctl::momentBefore},
            {number(ctl::momentAfter) <= number(ctl::momentBefore), "输错了！加固后弯矩比加固前小",
             ctl::momentAfter},
        }))
        return;
    const Input in = input();
    show(in, design(in));
}

// Writes the result fields and the report sections of a calculation, then
// says why it stopped, if it did. A report never mixes two calculations.
void BendingSheet::show(const Input& in, const Outcome& out) {
    const ResultTexts results = resultTexts(in, out);
    if (out.reached != Step::None) {
        setText(ctl::adhesiveResult, results.adhesive);
        setText(ctl::layersResult, results.layers);
        setText(ctl::thicknessResult, results.thickness);
        setText(ctl::gradeResult, results.grade);
    }
    setText(ctl::bondLengthResult, results.bondLength);
    setText(ctl::widthResult, results.width);

    Sections s = reportSections(in, out, {concrete.grade, steel.grade, barRowsText.c_str()}, results);
    basicDataText = std::move(s.basicData);
    materialText = std::move(s.material);
    momentText = std::move(s.moment);
    capacityText = std::move(s.capacity);
    compressionZoneText = std::move(s.compressionZone);
    lagStrainText = std::move(s.lagStrain);
    sheetWidthText = std::move(s.sheetWidth);
    resultText = std::move(s.result);

    if (out.verdict == Verdict::Refused) services().message("数据异常，请核实后输入");
    // The sheet stays open with the engineer's inputs.
    if (out.verdict == Verdict::BeyondCompressionLimit) services().message("超出界限受压区高度，不能加固");
    if (out.verdict == Verdict::Strengthen && out.widerThanBeam) services().message(widerThanBeam);
}

std::array<std::string, 8> BendingSheet::sections() const {
    return {basicDataText,       materialText,  momentText,     capacityText,
            compressionZoneText, lagStrainText, sheetWidthText, resultText};
}

std::string BendingSheet::assembledReport() const {
    return report::assemble(report::bendingStyle(), sections(), text(ctl::dateTime));
}

void BendingSheet::writeReport() {
    if (!report::calculated(services(), sections())) return;
    reportText = assembledReport();
    report::writeReport(services(), report::bendingStyle(), reportText);
}

void BendingSheet::printReport() {
    if (!report::calculated(services(), sections())) return;
    report::printReport(services(), report::bendingStyle(), assembledReport());
}

void BendingSheet::openRebarAreaCalculator() { services().openWindow(common::Window::rebarArea); }

}  // namespace bending
