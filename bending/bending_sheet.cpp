#include "bending/bending_sheet.h"

#include "form/document_commands.h"

#include "bending/bending_controls.h"
#include "bending/bending_report.h"
#include "numbers/numeric.h"

namespace bending {

BendingSheet::BendingSheet(form::Services& host) : FormCore(host, bendingForm()) {
    // The material options select the row their caption names.
    onOptionRow(ctl::concrete, materials::concrete, concrete_);
    onOptionRow(ctl::steel, materials::steelBar, steel_);
    onOptionRow(ctl::sheetGrade, materials::sheetGrade, sheetGrade_);
    onOptionRow(ctl::thickness, materials::sheetThickness, thickness_);
    onOptionRow(ctl::layers, materials::layerCount, layers_);
    onOptionRow(ctl::memberClass, materials::memberClass, memberClass_);
    trackResults({ctl::gradeResult, ctl::thicknessResult, ctl::layersResult, ctl::adhesiveResult,
                  ctl::bondLengthResult, ctl::widthResult});

    onClick(ctl::calculate, &BendingSheet::calculate);
    addCalculateCommand(&BendingSheet::calculate);
    addPrintCommand(ctl::writeReport, &BendingSheet::printReport);
    addBookCommand(ctl::writeReport, &BendingSheet::exportBook);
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
    select(ctl::concrete, "C30");
    select(ctl::steel, "三级");
    select(ctl::sheetGrade, "高强度I级");
    select(ctl::thickness, "0.111");
    select(ctl::layers, "一层");
    select(ctl::barRows, "单排");
    select(ctl::memberClass, "重要构件");
    openedAt_ = services().now();
    setText(ctl::dateTime, openedAt());
}

Input BendingSheet::input() const {
    auto number = [this](ui::TextBox box) { return numbers::leadingNumber(text(box)); };
    return {.b = number(ctl::beamWidth),
            .h = number(ctl::beamHeight),
            .a = number(ctl::barDistance),
            .As = number(ctl::tensionBars),
            .AsPrime = number(ctl::compressionBars),
            .Mok = number(ctl::momentBefore),
            .M = number(ctl::momentAfter),
            .fc = concrete_.fc,
            .ft = concrete_.ft,
            .fy = static_cast<double>(steel_.strength),
            .ff = sheetGrade_.ff(memberClass_.memberClass),
            .ef = sheetGrade_.ef,
            .epsF = memberClass_.epsF,
            .memberClass = memberClass_.memberClass,
            .tf = thickness_.tf,
            .nf = static_cast<std::int16_t>(layers_.nf),
            .twoBarRows = selectedIndex(ctl::barRows) == 1};
}

void BendingSheet::calculate() {
    // A calculation refused by a check leaves no result beside these inputs.
    resultStale();
    // A box without a number is refused, not read as 0.
    if (!holdNumbers({
            {ctl::beamWidth, "梁宽"},
            {ctl::beamHeight, "梁高"},
            {ctl::tensionBars, "受拉钢筋面积"},
            {ctl::compressionBars, "受压钢筋面积"},
            {ctl::momentAfter, "加固后弯矩"},
            {ctl::barDistance, "钢筋合力点至边缘距离a"},
            {ctl::momentBefore, "加固前弯矩"},
        }))
        return;
    const Input in = input();
    if (!passes({
            {in.b <= 0, "数据异常请重新输入梁宽", ctl::beamWidth},
            {in.h <= 0, "数据异常请重新输入梁高", ctl::beamHeight},
            {in.As <= 0, "数据异常请重新输入受拉钢筋面积", ctl::tensionBars},
            {in.AsPrime < 0, "数据异常请重新输入受压钢筋面积", ctl::compressionBars},
            {in.M < 0, "数据异常请重新输入加固后的弯矩,均按正弯矩输入", ctl::momentAfter},
            {in.a <= 0 || in.h <= in.a, "数据异常请重新输入钢筋合力点至边缘距离a", ctl::barDistance},
            {in.Mok < 0, "数据异常请重新输入加固前的弯矩,均按正弯矩输入", ctl::momentBefore},
            {in.M <= in.Mok, "输错了！加固后弯矩比加固前小", ctl::momentAfter},
        }))
        return;
    show(in, design(in));
}

// Writes the result fields and the report sections of a calculation, then
// says why it stopped, if it did. A report never mixes two calculations.
void BendingSheet::show(const Input& in, const Outcome& out) {
    const ResultTexts results = resultTexts(in, out, sheetGrade_.description);
    if (out.reached != Step::None) {
        setText(ctl::adhesiveResult, results.adhesive);
        setText(ctl::layersResult, results.layers);
        setText(ctl::thicknessResult, results.thickness);
        setText(ctl::gradeResult, results.grade);
    }
    setText(ctl::bondLengthResult, results.bondLength);
    setText(ctl::widthResult, results.width);

    const char* barRows = in.twoBarRows ? "双排及以上" : "单排";
    report_.replace(reportSections(in, out, {concrete_.grade, steel_.grade, barRows}, results));
    book_.reset();
    if (hasVerdict(out))
        book_ = BookData{in, out, concrete_, steel_, sheetGrade_, memberClass_.caption, results};
    resultShown();

    if (out.verdict == Verdict::Refused) services().message("数据异常，请核实后输入");
    // The sheet stays open with the engineer's inputs.
    if (out.verdict == Verdict::BeyondCompressionLimit) services().message("超出界限受压区高度，不能加固");
    if (out.verdict == Verdict::Strengthen && out.widerThanBeam) services().message(widerThanBeam);
}

std::string BendingSheet::assembledReport() const { return report_.text(openedAt()); }

void BendingSheet::writeReport() {
    if (resultCurrent()) form::writeReport(services(), report_, openedAt());
}

void BendingSheet::printReport() {
    if (resultCurrent()) form::printReport(services(), report_, openedAt());
}

void BendingSheet::exportBook() {
    if (!resultCurrent()) return;
    form::exportBook(services(), book_.has_value(), [this](const report::BookHead& head) { return book(*book_, head); });
}

void BendingSheet::openRebarAreaCalculator() { services().openWindow(form::Window::rebarArea); }

}  // namespace bending
