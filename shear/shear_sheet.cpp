#include "shear/shear_sheet.h"

#include "form/document_commands.h"

#include "numbers/numeric.h"
#include "shear/shear_controls.h"
#include "shear/shear_report.h"

namespace shear {

namespace {
// What is said of a concentrated or other load without a usable distance.
constexpr const char* noDistance = "未正确输入荷载至支座或节点边缘的距离，请重新选择荷载类型并输入距离";
}  // namespace

ShearSheet::ShearSheet(form::Services& host) : FormCore(host, shearForm()) {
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
    select(ctl::concrete, "C30");
    select(ctl::stirrupSteel, "一级");
    select(ctl::sheetGrade, "高强度I级");
    select(ctl::loadType, "均布荷载");
    select(ctl::hoopForm, "胶锚或钢板锚U形箍");
    select(ctl::thickness, "0.111");
    select(ctl::memberClass, "重要构件");
    openedAt_ = services().now();
    setText(ctl::dateTime, openedAt());
}

std::optional<std::int16_t> ShearSheet::whole(ui::TextBox box) const {
    return numbers::toInt16(numbers::leadingNumber(text(box)));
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
    const bool concentrated = load_ == Load::Concentrated;
    if (load_ == Load::Uniform) {
        formShearSpan();
        return;
    }
    const auto answer = services().inputBox(concentrated ? "请输入此梁上集中荷载至支座或节点边缘的距离(mm)"
                                                         : "请输入此梁上荷载距离支座或节点边缘的距离(mm)");
    // The whole answer must be a positive number; anything else leaves no
    // distance, and so no λ: 计算 refuses until one is given.
    const auto number = answer ? numbers::strictNumber(*answer) : std::nullopt;
    ao_ = number && *number > 0 ? *number : 0;
    formShearSpan();
    if (ao_ <= 0) services().message(noDistance);
}

ShearSpan ShearSheet::formShearSpan() {
    const int depth = int{whole(ctl::beamHeight).value_or(0)} - int{whole(ctl::barDistance).value_or(0)};
    const ShearSpan span = shearSpan(load_, ao_, depth);
    lambda_ = span.lambda;
    loadTypeText_ = shear::loadTypeText(load_, ao_, span);
    return span;
}

Input ShearSheet::input() const {
    auto wholeOr0 = [this](ui::TextBox box) { return whole(box).value_or(0); };
    const PsiVb psi = psiVb(hoopForm_);
    return {.b = wholeOr0(ctl::beamWidth),
            .h = wholeOr0(ctl::beamHeight),
            .a = wholeOr0(ctl::barDistance),
            .n = wholeOr0(ctl::stirrupLegs),
            .s = wholeOr0(ctl::stirrupSpacing),
            .Asv = legArea(numbers::leadingNumber(text(ctl::stirrupDiameter))),
            .V = numbers::leadingNumber(text(ctl::shearForce)),
            .Sf = wholeOr0(ctl::stripSpacing),
            .hf = numbers::leadingNumber(text(ctl::stripHeight)),
            .nf = wholeOr0(ctl::layers),
            .fc = concrete_.fc,
            .ft = concrete_.ft,
            .fyv = materials::stirrupStrength(stirrupSteel_),
            .ff = sheetGrade_.ff(memberClass_.memberClass),
            .tf = thickness_.tf,
            .lambda = lambda_,
            .load = load_,
            .psiVb3 = psi.at3,
            .psiVb15 = psi.at15,
            .psiVbStep = psi.rise};
}

bool ShearSheet::boxesHoldNumbers() {
    return holdNumbers({
        {ctl::beamWidth, "梁宽"},
        {ctl::beamHeight, "梁高"},
        {ctl::shearForce, "梁剪力设计值"},
        {ctl::barDistance, "钢筋合力点至边缘距离a"},
        {ctl::stirrupLegs, "箍筋肢数"},
        {ctl::stripSpacing, "纤维复合材条带间距Sf"},
        {ctl::stripHeight, "梁侧面粘贴的条带竖向高度hf"},
        {ctl::stirrupSpacing, "箍筋间距"},
        {ctl::layers, "碳纤维布层数"},
        {ctl::stirrupDiameter, "箍筋直径"},
    });
}

void ShearSheet::calculate() {
    // A calculation refused by a check leaves no result beside these inputs.
    resultStale();
    // A diameter refused here is reset to 6: the engineer sees it before
    // anything is designed on it.
    if (!checkDiameter()) return;
    if (!boxesHoldNumbers()) return;
    // Whole numbers beyond a 16-bit field are refused with their box.
    auto below = [this](ui::TextBox box, int least) { return whole(box).value_or(least - 1) < least; };
    auto above = [this](ui::TextBox box, int most) { return whole(box).value_or(0) > most; };
    if (!passes({
            {below(ctl::beamWidth, 50), "数据异常请重新输入梁宽", ctl::beamWidth},
            {below(ctl::beamHeight, 80), "数据异常请重新输入梁高", ctl::beamHeight},
            {below(ctl::barDistance, 10), "数据异常请重新输入钢筋合力点至边缘距离a", ctl::barDistance},
            {numbers::leadingNumber(text(ctl::shearForce)) < 0, "数据异常请重新输入剪力设计值", ctl::shearForce},
            {below(ctl::stirrupLegs, 1) || above(ctl::stirrupLegs, 10), "数据异常请重新输入箍筋肢数",
             ctl::stirrupLegs},
            {below(ctl::stirrupSpacing, 50) || above(ctl::stirrupSpacing, 400), "数据异常请重新输入箍筋间距",
             ctl::stirrupSpacing},
            {below(ctl::layers, 1) || above(ctl::layers, 4), "数据异常请重新核查碳纤维布层数", ctl::layers},
            // The strip spacing and height divide the demand of the strips.
            {below(ctl::stripSpacing, 1), "数据异常请重新输入纤维复合材条带间距Sf", ctl::stripSpacing},
            {numbers::leadingNumber(text(ctl::stripHeight)) <= 0, "数据异常请重新输入梁侧面粘贴的条带竖向高度hf",
             ctl::stripHeight},
        }))
        return;
    // A concentrated or other load's ratio follows the beam's depth as it
    // stands now; without a distance there is no ratio to design with.
    const ShearSpan span = load_ != Load::Uniform ? formShearSpan() : shearSpan(load_, ao_, 0);
    if (span.rule == SpanRule::NoDistance) {
        services().message(noDistance);
        focus(ctl::loadType.member(selectedIndex(ctl::loadType)));
        return;
    }
    span_ = span;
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

    const std::string hoopForm = selectedCaption(ctl::hoopForm);
    const Choices choices{concrete_.grade, stirrupSteel_.grade,    text(ctl::stirrupDiameter), hoopForm,
                          loadTypeText_,   sheetGrade_.description, thickness_.caption};
    report_.replace(reportSections(in, out, choices, results));
    book_.reset();
    if (hasVerdict(out))
        book_ = BookData{in,       out, concrete_, stirrupSteel_, numbers::leadingNumber(text(ctl::stirrupDiameter)),
                         hoopForm, ao_, span_,     sheetGrade_,   memberClass_.caption,
                         results};
    resultShown();

    if (out.verdict == Verdict::Refused) services().message("数据异常，请核实后输入");
    if (out.verdict == Verdict::NetSpacingTooWide) {
        services().message("纤维复合材构造净间距Sfn不满足规范要求");
        services().message("不应大于0.25倍的梁高或0.7倍的箍筋间距");
        services().message("可缩小纤维复合材间距");
        focus(ctl::stripSpacing);
    }
}

std::string ShearSheet::assembledReport() const { return report_.text(openedAt()); }

void ShearSheet::writeReport() {
    checkDiameter();
    if (resultCurrent()) form::writeReport(services(), report_, openedAt());
}

void ShearSheet::printReport() {
    checkDiameter();
    if (resultCurrent()) form::printReport(services(), report_, openedAt());
}

void ShearSheet::exportBook() {
    checkDiameter();
    if (!resultCurrent()) return;
    form::exportBook(services(), book_.has_value(), [this](const report::BookHead& head) { return book(*book_, head); });
}

void ShearSheet::openStripLegend() { services().openWindow(form::Window::uHoopLegend); }
void ShearSheet::openHoopFormLegend() { services().openWindow(form::Window::bondingFormLegend); }

}  // namespace shear
