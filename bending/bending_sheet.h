#pragma once
// The bending sheet (form3): a rectangular beam strengthened in bending by a
// carbon-fibre sheet bonded to its tension face. This holds the handlers of
// its controls; the boxes hold the inputs, read once at each calculation.
// The design is in bending_design.h, the texts it shows in bending_report.h.
#include <optional>
#include <string>

#include "bending/bending_book.h"
#include "bending/bending_design.h"
#include "numbers/datetime.h"
#include "form/form_core.h"
#include "materials/materials.h"
#include "report/report_writer.h"

namespace bending {

const ui::Form& bendingForm();

class BendingSheet final : public form::FormCore {
public:
    explicit BendingSheet(form::Services& services);

    // The design's input: the boxes by the leading-number rule, the options
    // as selected.
    Input input() const;

    // The report sections of the last calculation that got past the input
    // checks; what it did not reach is empty.
    const report::Sections& sections() const { return report_.sections(); }
    // The report the report button would write now.
    std::string assembledReport() const;
    // Prints the report the report button would write (Ctrl+P, or the
    // report button's context menu).
    void printReport();
    // The calculation book in Word of the last calculation that reached a
    // verdict (Ctrl+E, or the report button's context menu).
    void exportBook();
    // That calculation, as the book is written from it.
    const std::optional<BookData>& bookData() const { return book_; }

private:
    void formLoad() override;
    void calculate();  // the calculate button
    void show(const Input& in, const Outcome& out);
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
    report::BeamReport report_{report::bendingStyle()};
    std::optional<BookData> book_;
};

}  // namespace bending
