#pragma once
// The shear sheet (Form4): a beam strengthened in shear by carbon-fibre
// strips bonded to its sides as U-hoops or closed hoops. This holds the
// handlers of its controls; the boxes hold the inputs, read once at each
// calculation. The design is in shear_design.h, the texts it shows in
// shear_report.h.
#include <cstdint>
#include <optional>
#include <string>

#include "numbers/datetime.h"
#include "form/member_sheet.h"
#include "materials/materials.h"
#include "report/report_writer.h"
#include "shear/shear_book.h"
#include "shear/shear_design.h"
#include "shear/shear_input.h"

namespace shear {

const ui::Form& shearForm();
// What the book is written from, for a calculation that reached its verdict.
std::optional<BookData> bookDataOf(const Calculation& calculation);

class ShearSheet final : public form::MemberSheet {
public:
    explicit ShearSheet(form::Services& services);

    // The inputs as fields (a project's member), and back.
    form::Fields memberFields() const override { return toFields(read()); }

    // The inputs as they stand: the boxes' texts, the options' rows and
    // choices, the distance last answered.
    SheetInput read() const;
    // Puts an input into the boxes and options, as a saved design was set;
    // the load's distance is taken from it, not asked.
    void enter(const SheetInput& in);
    // The design's input from the inputs as they stand (whole-number boxes
    // beyond a 16-bit field read 0), λ formed on the beam as it stands.
    Input input() const { return designInput(read()); }
    // The load-type lines of the report for the inputs as they stand.
    std::string loadTypeText() const;
    // The last calculation that got past the checks: the result fields,
    // the report and the book are all written from it.
    const std::optional<Calculation>& calculation() const { return calculation_; }

    // The report sections of that calculation; what it did not reach is
    // empty.
    report::Sections sections() const;
    // The report the report button would write now.
    std::string assembledReport() const;
    // Prints the report the report button would write, after the same
    // check of a pending diameter (Ctrl+P, or the report button's context
    // menu).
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
    void layersChanged();  // the layers box
    // The stirrup diameter is checked once its edit is finished; whether it
    // passed (a diameter below 4 is said and reset to 6).
    bool checkDiameter();
    void chooseLoadType(int index);  // the load-type options
    void calculate();  // the calculate button
    void showCalculation();
    report::BeamReport report() const;
    void writeReport();  // the report button
    void openStripLegend();
    void openHoopFormLegend();
    std::string openedAt() const { return numbers::dateTimeText(openedAt_); }

    // The rows the material options chose.
    materials::Concrete concrete_;
    materials::SteelBar stirrupSteel_;
    materials::SheetGrade sheetGrade_;
    materials::SheetThickness thickness_;
    materials::MemberClassRow memberClass_;
    HoopForm hoopForm_ = HoopForm::AnchoredU;
    // The load type and the distance answered for it.
    Load load_ = Load::Uniform;
    std::string loadDistance_;
    bool entering_ = false;  // a saved input is being put in: nothing is asked
    bool diameterPending_ = false;
    numbers::DateTime openedAt_;
    std::optional<Calculation> calculation_;
};

}  // namespace shear
