#pragma once
// The anchorage sheet (Form9): a new bar set into a drilled hole with
// structural adhesive. This holds the handlers of its controls; the boxes
// and options hold the inputs, read once at each calculation. The design is
// in anchorage_design.h, the texts it shows in anchorage_report.h.
#include <optional>
#include <string>

#include "anchorage/anchorage_book.h"
#include "anchorage/anchorage_design.h"
#include "anchorage/anchorage_input.h"
#include "form/member_sheet.h"

namespace anchorage {

const ui::Form& anchorageForm();
// What the book is written from, for a calculation that reached its verdict.
std::optional<BookData> bookDataOf(const Calculation& calculation, BarForce force);

class AnchorageSheet final : public form::MemberSheet {
public:
    explicit AnchorageSheet(form::Services& services);

    // The inputs as fields (a project's member), and back.
    form::Fields memberFields() const override { return toFields(read()); }

    // The inputs as they stand: the boxes' texts, the options' rows and
    // choices.
    SheetInput read() const;
    // Puts an input into the boxes and options, as a saved design was set.
    void enter(const SheetInput& in);
    // The design's input from the inputs as they stand.
    Input input() const { return designInput(read()); }
    // The last calculation that gave lengths: the result fields and the
    // book are written from it.
    const std::optional<Calculation>& calculation() const { return calculation_; }

    // The calculation book in Word of the last calculation that gave lengths
    // (Ctrl+E, or the calculate button's context menu).
    void exportBook();
    // That calculation, as the book is written from it: with the length
    // the tension or compression option shows now.
    std::optional<BookData> bookData() const;

private:
    void formLoad() override;
    bool enterFields(const form::Fields& inputs, std::string& why) override {
        const std::optional<SheetInput> in = fromFields(inputs, &why);
        if (in) enter(*in);
        return in.has_value();
    }
    void chooseSeismicZone(int index);  // the seismic-zone options
    void chooseBarForce(int index);     // the tension or compression options
    void showDiagram();
    void hideDiagram();
    void calculate();  // the calculate button
    // The force the tension or compression option shows now.
    BarForce shownForce() const;
    // The least thickness of the length shown, from the last calculation.
    void showThickness();

    std::optional<Calculation> calculation_;
};

}  // namespace anchorage
