/*
 * Binds the anchorage sheet's controls to handlers, moves inputs between the controls and a
 * SheetInput, and runs the calculation. The constructor registers the option, click, calculate and
 * book handlers, and formLoad fills the controls with default input. calculate marks the result
 * stale, reads the controls, and stops on a refused or unusable calculation; otherwise it keeps
 * the calculation and writes the result texts from it. The tension or compression option picks
 * which length shows and rewrites the least thickness from the kept calculation. exportBook writes
 * from that same calculation with the force shown now, and only while the result is current.
 */
#include "anchorage/anchorage_sheet.h"

#include "form/document_commands.h"

#include "anchorage/anchorage_controls.h"
#include "anchorage/anchorage_report.h"
#include "numbers/numeric.h"
#include "materials/materials.h"

#include <algorithm>

namespace anchorage {

AnchorageSheet::AnchorageSheet(form::Services& host)
    : MemberSheet(host, anchorageForm(), form::Window::anchorage) {
    onOptionClick(ctl::seismicZone, &AnchorageSheet::chooseSeismicZone);
    onOptionClick(ctl::barForce, &AnchorageSheet::chooseBarForce);
    onClick(ctl::showDiagram, &AnchorageSheet::showDiagram);
    onClick(ctl::hideDiagram, &AnchorageSheet::hideDiagram);
    onClick(ctl::calculate, &AnchorageSheet::calculate);
    addCalculateCommand(&AnchorageSheet::calculate);
    // The book export hangs on the calculate control, beside the calculate command.
    addBookCommand(ctl::calculate, &AnchorageSheet::exportBook);
    // Tension or compression only chooses which of the two lengths shows.
    trackResults({ctl::pullOut, ctl::adhesive, ctl::tensionLength, ctl::compressionLength, ctl::minThickness},
                 {ctl::barForce});
}

// The sheet opens with a full default input in its boxes and options.
void AnchorageSheet::formLoad() { enter(defaultInput()); }

void AnchorageSheet::chooseSeismicZone(int index) {
    // An index outside 0 to 3 changes nothing, so the site-class options keep their visibility.
    if (index < 0 || index > 3) return;
    // Under 六度区 the site classes 三类 and 四类 are not offered; a
    // selection among them stays as it was.
    setVisible(ctl::siteClass.member(2), index != 0);
    setVisible(ctl::siteClass.member(3), index != 0);
}

// Tension shows the tension length and the pull-out value; compression the
// compression length. The least thickness follows the length shown.
void AnchorageSheet::chooseBarForce(int index) {
    // The thickness is rewritten before the captions switch; it uses the option's current
    // selection and does nothing until a calculation has been kept. Any index other than 0 or 1
    // changes nothing.
    if (index == 0 || index == 1) showThickness();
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

SheetInput AnchorageSheet::read() const {
    // A caption that finds no material falls back to a default-constructed SteelBar or Concrete.
    const materials::SteelBar* steel = materials::steelBar(selectedCaption(ctl::steel));
    const materials::Concrete* concrete = materials::concrete(selectedCaption(ctl::concrete));
    // A negative selected index is read as the first option, so each enum cast below gets an index
    // of 0 or above.
    auto index = [this](ui::OptionArray array) { return std::max(0, selectedIndex(array)); };
    return {.d = {text(ctl::barDiameter)},
            .cover = {text(ctl::cover)},
            .S1 = {text(ctl::barSpacing)},
            .S2 = {text(ctl::edgeDistance)},
            .moisture = {text(ctl::moistureFactor)},
            .temperature = {text(ctl::temperatureFactor)},
            .steel = steel ? *steel : materials::SteelBar{},
            .concrete = concrete ? *concrete : materials::Concrete{},
            .zone = static_cast<SeismicZone>(index(ctl::seismicZone)),
            .siteClass = static_cast<SiteClass>(index(ctl::siteClass)),
            .member = static_cast<Member>(index(ctl::member)),
            .force = shownForce(),
            .purpose = static_cast<Purpose>(index(ctl::purpose))};
}

void AnchorageSheet::enter(const SheetInput& in) {
    setText(ctl::barDiameter, in.d.text);
    setText(ctl::cover, in.cover.text);
    setText(ctl::barSpacing, in.S1.text);
    setText(ctl::edgeDistance, in.S2.text);
    setText(ctl::moistureFactor, in.moisture.text);
    setText(ctl::temperatureFactor, in.temperature.text);
    select(ctl::steel, in.steel.caption);
    select(ctl::concrete, in.concrete.grade);
    // Each option is chosen by the caption its enum value indexes, so the caption tables must
    // follow the same order that read() casts from.
    select(ctl::seismicZone, seismicZoneCaptions[static_cast<int>(in.zone)]);
    select(ctl::siteClass, siteClassCaptions[static_cast<int>(in.siteClass)]);
    select(ctl::member, memberCaptions[static_cast<int>(in.member)]);
    select(ctl::barForce, barForceCaptions[static_cast<int>(in.force)]);
    select(ctl::purpose, purposeCaptions[static_cast<int>(in.purpose)]);
}

BarForce AnchorageSheet::shownForce() const {
    // Only the second option is compression; the first option, or no selection at all, reads as
    // tension.
    return selectedIndex(ctl::barForce) == 1 ? BarForce::Compression : BarForce::Tension;
}

void AnchorageSheet::calculate() {
    // A calculation refused by a check leaves no result beside these inputs.
    resultStale();
    const SheetInput in = read();
    // A refused input returns with the result still stale and calculation_ unchanged.
    if (refused(refusal(in))) return;
    Calculation c = anchorage::calculate(in);
    // An unusable calculation shows the data message and keeps the previous calculation_, still
    // marked stale.
    if (!usable(c)) {
        services().message("数据异常，请核实后输入");
        return;
    }
    // calculation_ is replaced only after both checks pass, so it always holds the last
    // calculation that gave lengths.
    calculation_ = std::move(c);
    // Both lengths are written even though only one shows, so switching force later needs only
    // showThickness.
    const ResultTexts results = resultTexts(calculation_->outcome, calculation_->thickness(shownForce()));
    setText(ctl::pullOut, results.pullOut);
    setText(ctl::adhesive, results.adhesive);
    setText(ctl::tensionLength, results.tension);
    setText(ctl::compressionLength, results.compression);
    setText(ctl::minThickness, results.thickness);
    resultShown();
}

void AnchorageSheet::showThickness() {
    if (!calculation_) return;
    setText(ctl::minThickness,
            resultTexts(calculation_->outcome, calculation_->thickness(shownForce())).thickness);
}

std::optional<BookData> bookDataOf(const Calculation& calculation, BarForce force) {
    const SheetInput& in = calculation.input;
    // The thickness follows the force passed in, and the result texts are rebuilt with it, so the
    // book matches that force rather than the one at calculation time.
    const std::int16_t thickness = calculation.thickness(force);
    return BookData{designInput(in),
                    calculation.outcome,
                    in.steel,
                    in.concrete,
                    seismicZoneCaptions[static_cast<int>(in.zone)],
                    siteClassCaptions[static_cast<int>(in.siteClass)],
                    memberCaptions[static_cast<int>(in.member)],
                    in.cover.value(),
                    force == BarForce::Tension,
                    thickness,
                    resultTexts(calculation.outcome, thickness)};
}

std::optional<BookData> AnchorageSheet::bookData() const {
    // This stays empty until a calculation has passed both checks.
    return calculation_ ? bookDataOf(*calculation_, shownForce()) : std::nullopt;
}

void AnchorageSheet::exportBook() {
    // A stale result, such as after a refused calculation, exports nothing.
    if (!resultCurrent()) return;
    const std::optional<BookData> data = bookData();
    // data.has_value() tells form::exportBook whether there is anything to write; the writer
    // lambda dereferences data.
    form::exportBook(services(), data.has_value(), [&data](const report::BookHead& head) { return book(*data, head); });
}

}  // namespace anchorage
