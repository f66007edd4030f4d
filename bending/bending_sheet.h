#pragma once
// The bending sheet (form3): a rectangular beam strengthened in bending by a
// carbon-fibre sheet bonded to its tension face. This holds the handlers of
// its controls; the boxes hold the inputs, read once into a SheetInput at
// each calculation.
// The design is in bending_design.h, the texts it shows in bending_report.h.
#include <optional>
#include <string>

#include "bending/bending_book.h"
#include "bending/bending_design.h"
#include "bending/bending_input.h"
#include "numbers/datetime.h"
#include "form/member_sheet.h"
#include "materials/materials.h"
#include "report/report_writer.h"

namespace bending {

const ui::Form& bendingForm();
// What the book is written from, for a calculation that reached its verdict.
std::optional<BookData> bookDataOf(const Calculation& calculation);

class BendingSheet final : public form::MemberSheet {
public:
    explicit BendingSheet(form::Services& services);

    // The inputs as fields (a project's member), and back.
    form::Fields memberFields() const override { return toFields(read()); }

    // The inputs as they stand: the boxes' texts, the options' rows.
    SheetInput read() const;
    // Puts an input into the boxes and options, as a saved design was set.
    void enter(const SheetInput& in);
    // The design's input from the inputs as they stand.
    Input input() const { return designInput(read()); }
    // The last calculation that got past the checks: the result fields,
    // the report and the book are all written from it.
    const std::optional<Calculation>& calculation() const { return calculation_; }

    // The report sections of that calculation; what it did not reach is
    // empty.
    report::Sections sections() const;
    // The report the report button would write now.
    std::string assembledReport() const;
    // Prints the report the report button would write (Ctrl+P, or the
    // report button's context menu).
    void printReport();
    // The calculation book in Word of the last calculation that reached a
    // verdict (Ctrl+E, or the report button's context menu).
    void exportBook();
    // That calculation, as the book is written from it.
    std::optional<BookData> bookData() const;

private:
    void formLoad() override;
    bool enterFields(const form::Fields& inputs, std::string& why) override {
        const std::optional<SheetInput> in = fromFields(inputs, &why);
        if (in) enter(*in);
        return in.has_value();
    }
    void calculate();  // the calculate button
    void showCalculation();
    report::BeamReport report() const;
    void writeReport();  // the report button
    void openRebarAreaCalculator();
    std::string openedAt() const { return numbers::dateTimeText(openedAt_); }

    // The rows the material options chose. A member whose caption names no
    // row (the layer option under "一层") leaves its row as it was.
    materials::Concrete concrete_;
    materials::SteelBar steel_;
    materials::SheetGrade sheetGrade_;
    materials::SheetThickness thickness_;
    materials::LayerCount layers_;
    materials::MemberClassRow memberClass_;
    numbers::DateTime openedAt_;
    std::optional<Calculation> calculation_;
};

}  // namespace bending
