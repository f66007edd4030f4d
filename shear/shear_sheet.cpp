#include "shear/shear_sheet.h"

#include "form/document_commands.h"

#include "numbers/numeric.h"
#include "shear/shear_controls.h"
#include "shear/shear_report.h"

namespace shear {

ShearSheet::ShearSheet(form::Services& host)
    : MemberSheet(host, shearForm(), form::Window::shear) {
    onChange(ctl::layers, &ShearSheet::layersChanged);
    onChange(ctl::stirrupDiameter, [this] { diameterPending_ = true; });
    onEditFinished(ctl::stirrupDiameter, [this] { checkDiameter(); });

    onOptionRow(ctl::concrete, materials::concrete, concrete_);
    onOptionRow(ctl::stirrupSteel, materials::steelBar, stirrupSteel_);
    onOptionRow(ctl::memberClass, materials::memberClass, memberClass_);
    onOptionRow<materials::SheetGrade>(ctl::sheetGrade, materials::sheetGrade, [this](const auto& row) {
        sheetGrade_ = row;
        setText(ctl::gradeResult, row.description);
    });
    onOptionRow<materials::SheetThickness>(ctl::thickness, materials::sheetThickness, [this](const auto& row) {
        thickness_ = row;
        setText(ctl::thicknessResult, std::string(row.caption) + "mm");
    });
    onOptionClick(ctl::hoopForm, [this](int index) {
        if (index >= 0 && index <= 2) hoopForm_ = static_cast<HoopForm>(index);
    });
    onOptionClick(ctl::loadType, &ShearSheet::chooseLoadType);

    onClick(ctl::calculate, &ShearSheet::calculate);
    addCalculateCommand(&ShearSheet::calculate);
    addPrintCommand(ctl::writeReport, &ShearSheet::printReport);
    addBookCommand(ctl::writeReport, &ShearSheet::exportBook);
    // The grade and thickness fields follow their options at once.
    trackResults({ctl::widthResult, ctl::waistStripResult, ctl::layersResult, ctl::adhesiveResult});
    onClick(ctl::writeReport, &ShearSheet::writeReport);
    onClick(ctl::stripSpacingLegend, &ShearSheet::openStripLegend);
    onClick(ctl::stripHeightLegend, &ShearSheet::openStripLegend);
    onClick(ctl::hoopFormLegend, &ShearSheet::openHoopFormLegend);
}

void ShearSheet::formLoad() {
    enter(defaultInput());
    openedAt_ = services().now();
    setText(ctl::dateTime, openedAt());
}

void ShearSheet::layersChanged() {
    const double value = numbers::leadingNumber(text(ctl::layers));
    const auto layers = numbers::toInt16(value);
    if (layers ? *layers > 4 : value > 0) {
        services().message("不能超过4层");
        setText(ctl::layers, "4");
    }
}

bool ShearSheet::checkDiameter() {
    if (!diameterPending_) return true;
    diameterPending_ = false;
    if (numbers::leadingNumber(text(ctl::stirrupDiameter)) < 4) {
        services().message("数据不正确，请重新输入");
        setText(ctl::stirrupDiameter, "6");
        diameterPending_ = false;
        focus(ctl::stirrupDiameter);
        return false;
    }
    return true;
}

void ShearSheet::chooseLoadType(int index) {
    if (index != 0 && index != 1 && index != 2) return;
    load_ = index == 1 ? Load::Concentrated : index == 2 ? Load::Uniform : Load::Other;
    if (load_ == Load::Uniform || entering_) return;
    const auto answer = services().inputBox(load_ == Load::Concentrated ? "请输入此梁上集中荷载至支座或节点边缘的距离(mm)"
                                                                        : "请输入此梁上荷载距离支座或节点边缘的距离(mm)");
    // The whole answer must be a positive number; anything else leaves no
    // distance, and so no λ: 计算 refuses until one is given.
    const auto number = answer ? numbers::strictNumber(*answer) : std::nullopt;
    loadDistance_ = number && *number > 0 ? *answer : std::string();
    if (loadDistance_.empty()) services().message(noDistance);
}

SheetInput ShearSheet::read() const {
    return {.b = {text(ctl::beamWidth)},
            .h = {text(ctl::beamHeight)},
            .V = {text(ctl::shearForce)},
            .a = {text(ctl::barDistance)},
            .legs = {text(ctl::stirrupLegs)},
            .Sf = {text(ctl::stripSpacing)},
            .hf = {text(ctl::stripHeight)},
            .s = {text(ctl::stirrupSpacing)},
            .layers = {text(ctl::layers)},
            .stirrupDiameter = {text(ctl::stirrupDiameter)},
            .concrete = concrete_,
            .sheetGrade = sheetGrade_,
            .stirrupSteel = stirrupSteel_,
            .loadType = load_,
            .loadDistance = {loadDistance_},
            .hoopForm = hoopForm_,
            .thickness = thickness_,
            .memberClass = memberClass_};
}

void ShearSheet::enter(const SheetInput& in) {
    setText(ctl::beamWidth, in.b.text);
    setText(ctl::beamHeight, in.h.text);
    setText(ctl::shearForce, in.V.text);
    setText(ctl::barDistance, in.a.text);
    setText(ctl::stirrupLegs, in.legs.text);
    setText(ctl::stripSpacing, in.Sf.text);
    setText(ctl::stripHeight, in.hf.text);
    setText(ctl::stirrupSpacing, in.s.text);
    setText(ctl::layers, in.layers.text);
    setText(ctl::stirrupDiameter, in.stirrupDiameter.text);
    diameterPending_ = false;
    select(ctl::concrete, in.concrete.grade);
    select(ctl::sheetGrade, in.sheetGrade.caption);
    select(ctl::stirrupSteel, in.stirrupSteel.caption);
    entering_ = true;
    select(ctl::loadType, loadCaptions[static_cast<int>(in.loadType)]);
    entering_ = false;
    loadDistance_ = in.loadDistance.text;
    select(ctl::hoopForm, hoopFormCaptions[static_cast<int>(in.hoopForm)]);
    select(ctl::thickness, in.thickness.caption);
    select(ctl::memberClass, in.memberClass.caption);
}

std::string ShearSheet::loadTypeText() const {
    const SheetInput in = read();
    return shear::loadTypeText(in.loadType, loadDistance(in), shearSpan(in));
}

void ShearSheet::calculate() {
    // A calculation refused by a check leaves no result beside these inputs.
    resultStale();
    // A diameter refused here is reset to 6: the engineer sees it before
    // anything is designed on it.
    if (!checkDiameter()) return;
    const SheetInput in = read();
    if (refused(refusal(in))) return;
    calculation_ = shear::calculate(in);
    showCalculation();
}

// Writes the result fields of the calculation, then says why it stopped,
// if it did. The report and the book come from the same calculation.
void ShearSheet::showCalculation() {
    const Outcome& out = calculation_->outcome;
    const ResultTexts results = resultTexts(designInput(calculation_->input), out);
    setText(ctl::widthResult, results.width);
    setText(ctl::waistStripResult, results.waistStrip);
    setText(ctl::layersResult, results.layers);
    setText(ctl::adhesiveResult, results.adhesive);
    resultShown();

    if (out.verdict == Verdict::Refused) services().message("数据异常，请核实后输入");
    if (out.verdict == Verdict::NetSpacingTooWide) {
        services().message("纤维复合材构造净间距Sfn不满足规范要求");
        services().message("不应大于0.25倍的梁高或0.7倍的箍筋间距");
        services().message("可缩小纤维复合材间距");
        focus(ctl::stripSpacing);
    }
}

report::Sections ShearSheet::sections() const {
    if (!calculation_) return {};
    const SheetInput& in = calculation_->input;
    const Input design = designInput(in);
    const ResultTexts results = resultTexts(design, calculation_->outcome);
    const std::string loadType = shear::loadTypeText(in.loadType, loadDistance(in), shearSpan(in));
    const Choices choices{in.concrete.grade,       in.stirrupSteel.grade,   in.stirrupDiameter.text,
                          hoopFormCaptions[static_cast<int>(in.hoopForm)], loadType, in.sheetGrade.description,
                          in.thickness.caption};
    return reportSections(design, calculation_->outcome, choices, results);
}

report::BeamReport ShearSheet::report() const {
    report::BeamReport r(report::shearStyle());
    r.replace(sections());
    return r;
}

std::optional<BookData> bookDataOf(const Calculation& calculation) {
    if (!hasVerdict(calculation.outcome)) return std::nullopt;
    const SheetInput& in = calculation.input;
    const Input design = designInput(in);
    return BookData{design,
                    calculation.outcome,
                    in.concrete,
                    in.stirrupSteel,
                    in.stirrupDiameter.value(),
                    hoopFormCaptions[static_cast<int>(in.hoopForm)],
                    loadDistance(in),
                    shearSpan(in),
                    in.sheetGrade,
                    in.memberClass.caption,
                    resultTexts(design, calculation.outcome)};
}

std::optional<BookData> ShearSheet::bookData() const {
    return calculation_ ? bookDataOf(*calculation_) : std::nullopt;
}

std::string ShearSheet::assembledReport() const { return report().text(openedAt()); }

void ShearSheet::writeReport() {
    checkDiameter();
    if (resultCurrent()) form::writeReport(services(), report(), openedAt());
}

void ShearSheet::printReport() {
    checkDiameter();
    if (resultCurrent()) form::printReport(services(), report(), openedAt());
}

void ShearSheet::exportBook() {
    checkDiameter();
    if (!resultCurrent()) return;
    const std::optional<BookData> data = bookData();
    form::exportBook(services(), data.has_value(), [&data](const report::BookHead& head) { return book(*data, head); });
}

void ShearSheet::openStripLegend() { services().openWindow(form::Window::uHoopLegend); }
void ShearSheet::openHoopFormLegend() { services().openWindow(form::Window::bondingFormLegend); }

}  // namespace shear
