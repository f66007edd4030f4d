/*
 * Drives the bending sheet. The constructor binds the material options to the rows they keep and
 * wires the calculate, report, print, book and rebar-area buttons and commands. A calculation
 * reads the boxes into a SheetInput, runs the refusal checks and stores the design's Calculation
 * in calculation_. The result fields, the report sections and the book are all rebuilt from that
 * stored calculation rather than from the boxes. resultStale and resultShown bracket each
 * calculation, and the report, print and book commands act only while resultCurrent holds.
 */
#include "bending/bending_sheet.h"

#include "form/document_commands.h"

#include "bending/bending_controls.h"
#include "bending/bending_report.h"
#include "numbers/numeric.h"

namespace bending {

// Each onOptionRow call keeps a member field in step with its option array. The six result
// controls handed to trackResults are the ones showCalculation writes.
BendingSheet::BendingSheet(form::Services& host)
    : MemberSheet(host, bendingForm(), form::Window::bending) {
    // The material options select the row their caption names.
    onOptionRow(ctl::concrete, materials::concrete, concrete_);
    onOptionRow(ctl::steel, materials::steelBar, steel_);
    onOptionRow(ctl::sheetGrade, materials::sheetGrade, sheetGrade_);
    onOptionRow(ctl::thickness, materials::sheetThickness, thickness_);
    onOptionRow(ctl::layers, materials::layerCount, layers_);
    onOptionRow(ctl::memberClass, materials::memberClass, memberClass_);
    trackResults({ctl::gradeResult, ctl::thicknessResult, ctl::layersResult, ctl::adhesiveResult,
                  ctl::bondLengthResult, ctl::widthResult});

    // Calculate runs from both the button and the calculate command. The report button carries the
    // print and book commands as well as its own click.
    onClick(ctl::calculate, &BendingSheet::calculate);
    addCalculateCommand(&BendingSheet::calculate);
    addPrintCommand(ctl::writeReport, &BendingSheet::printReport);
    addBookCommand(ctl::writeReport, &BendingSheet::exportBook);
    onClick(ctl::writeReport, &BendingSheet::writeReport);
    onClick(ctl::rebarAreaCalculator, &BendingSheet::openRebarAreaCalculator);
}

void BendingSheet::formLoad() {
    // The default input goes into the boxes first, and the time is taken after it. openedAt_ then
    // stamps every report and print this sheet writes.
    enter(defaultInput());
    openedAt_ = services().now();
    setText(ctl::dateTime, openedAt());
}

// The material rows come from the member fields that the option bindings keep, not from the
// controls' captions. For the bar rows, index 1 means two or more; any other index, including no
// selection, means single.
SheetInput BendingSheet::read() const {
    return {.b = {text(ctl::beamWidth)},
            .h = {text(ctl::beamHeight)},
            .As = {text(ctl::tensionBars)},
            .AsPrime = {text(ctl::compressionBars)},
            .M = {text(ctl::momentAfter)},
            .Mok = {text(ctl::momentBefore)},
            .a = {text(ctl::barDistance)},
            .concrete = concrete_,
            .steel = steel_,
            .sheetGrade = sheetGrade_,
            .thickness = thickness_,
            .layers = layers_,
            .barRows = selectedIndex(ctl::barRows) == 1 ? BarRows::TwoOrMore : BarRows::Single,
            .memberClass = memberClass_};
}

void BendingSheet::enter(const SheetInput& in) {
    setText(ctl::beamWidth, in.b.text);
    setText(ctl::beamHeight, in.h.text);
    setText(ctl::tensionBars, in.As.text);
    setText(ctl::compressionBars, in.AsPrime.text);
    setText(ctl::momentAfter, in.M.text);
    setText(ctl::barDistance, in.a.text);
    setText(ctl::momentBefore, in.Mok.text);
    select(ctl::concrete, in.concrete.grade);
    select(ctl::steel, in.steel.caption);
    select(ctl::sheetGrade, in.sheetGrade.caption);
    select(ctl::thickness, in.thickness.caption);
    select(ctl::layers, in.layers.caption);
    // The BarRows value is cast and used as an index into barRowsCaptions, so the enum order must
    // match that array.
    select(ctl::barRows, barRowsCaptions[static_cast<int>(in.barRows)]);
    select(ctl::memberClass, in.memberClass.caption);
}

void BendingSheet::calculate() {
    // A calculation refused by a check leaves no result beside these inputs.
    resultStale();
    const SheetInput in = read();
    // A refusal returns before calculation_ is replaced, so the previous calculation stays stored,
    // though it is marked stale.
    if (refused(refusal(in))) return;
    calculation_ = bending::calculate(in);
    showCalculation();
}

// Writes the result fields of the calculation, then says why it stopped,
// if it did. The report and the book come from the same calculation.
void BendingSheet::showCalculation() {
    const Outcome& out = calculation_->outcome;
    const ResultTexts results =
        resultTexts(designInput(calculation_->input), out, calculation_->input.sheetGrade.description);
    // With Step::None, the grade, layers, thickness and adhesive fields are left as they were.
    // Bond length and width are always written, and they are empty for any verdict other than the
    // three with texts.
    if (out.reached != Step::None) {
        setText(ctl::adhesiveResult, results.adhesive);
        setText(ctl::layersResult, results.layers);
        setText(ctl::thicknessResult, results.thickness);
        setText(ctl::gradeResult, results.grade);
    }
    setText(ctl::bondLengthResult, results.bondLength);
    setText(ctl::widthResult, results.width);
    resultShown();

    // The messages come after the fields, so the results are already on screen when a box appears.
    if (out.verdict == Verdict::Refused) services().message("数据异常，请核实后输入");
    // The sheet stays open with the engineer's inputs.
    if (out.verdict == Verdict::BeyondCompressionLimit) services().message("超出界限受压区高度，不能加固");
    if (out.verdict == Verdict::Strengthen && out.widerThanBeam) services().message(widerThanBeam);
}

report::Sections BendingSheet::sections() const {
    // With no stored calculation, every section is empty.
    if (!calculation_) return {};
    const SheetInput& in = calculation_->input;
    const Input design = designInput(in);
    const ResultTexts results = resultTexts(design, calculation_->outcome, in.sheetGrade.description);
    // The bar-row wording for the report is chosen here from the stored input, not from the option
    // control.
    const char* barRows = in.barRows == BarRows::TwoOrMore ? "双排及以上" : "单排";
    return reportSections(design, calculation_->outcome, {in.concrete.grade, in.steel.grade, barRows}, results);
}

report::BeamReport BendingSheet::report() const {
    report::BeamReport r(report::bendingStyle());
    r.replace(sections());
    return r;
}

// Returns nullopt unless the outcome has a verdict. Otherwise it gathers the design input, the
// outcome, the material rows, the member-class caption and the result texts into one BookData.
std::optional<BookData> bookDataOf(const Calculation& calculation) {
    if (!hasVerdict(calculation.outcome)) return std::nullopt;
    const SheetInput& in = calculation.input;
    const Input design = designInput(in);
    return BookData{design,        calculation.outcome, in.concrete, in.steel, in.sheetGrade, in.memberClass.caption,
                    resultTexts(design, calculation.outcome, in.sheetGrade.description)};
}

std::optional<BookData> BendingSheet::bookData() const {
    return calculation_ ? bookDataOf(*calculation_) : std::nullopt;
}

// Unlike writeReport and printReport, this does not check resultCurrent.
std::string BendingSheet::assembledReport() const { return report().text(openedAt()); }

void BendingSheet::writeReport() {
    if (resultCurrent()) form::writeReport(services(), report(), openedAt());
}

void BendingSheet::printReport() {
    if (resultCurrent()) form::printReport(services(), report(), openedAt());
}

void BendingSheet::exportBook() {
    if (!resultCurrent()) return;
    const std::optional<BookData> data = bookData();
    // The flag tells form::exportBook whether there is a book to write. The lambda captures data
    // by reference and dereferences it when called.
    form::exportBook(services(), data.has_value(), [&data](const report::BookHead& head) { return book(*data, head); });
}

void BendingSheet::openRebarAreaCalculator() { services().openWindow(form::Window::rebarArea); }

}  // namespace bending
