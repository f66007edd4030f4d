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
#include "form/form_core.h"
#include "materials/materials.h"
#include "report/report_writer.h"
#include "shear/shear_book.h"
#include "shear/shear_design.h"

namespace shear {

const ui::Form& shearForm();

class ShearSheet final : public form::FormCore {
public:
    explicit ShearSheet(form::Services& services);

    // The design's input: the boxes as they stand (whole-number boxes beyond
    // a 16-bit field read 0), the options as selected, and λ as last formed.
    Input input() const;
    // The load-type lines of the report, as last formed.
    const std::string& loadTypeText() const { return loadTypeText_; }

    // The report sections of the last calculation; what it did not reach is
    // empty.
    const report::Sections& sections() const { return report_.sections(); }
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
    const std::optional<BookData>& bookData() const { return book_; }

private:
    void formLoad() override;
    void layersChanged();  // the layers box
    // The stirrup diameter is checked once its edit is finished; whether it
    // passed (a diameter below 4 is said and reset to 6).
    bool checkDiameter();
    void chooseLoadType(int index);  // the load-type options
    // λ and the load-type lines from the distance answered and the beam as
    // it stands now.
    ShearSpan formShearSpan();
    // A whole-number box: its leading number, none beyond a 16-bit field.
    std::optional<std::int16_t> whole(ui::TextBox box) const;
    // The first of the sheet's boxes without a number is said, and stops the
    // calculation.
    bool boxesHoldNumbers();
    void calculate();  // the calculate button
    void show(const Input& in, const Outcome& out);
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
    // The load type, the distance answered for it and the ratio formed.
    Load load_ = Load::Uniform;
    double ao_ = 0;      // load to support edge, mm
    double lambda_ = 0;  // within 1.5 .. 3
    std::string loadTypeText_;
    bool diameterPending_ = false;
    numbers::DateTime openedAt_;
    report::BeamReport report_{report::shearStyle()};
    ShearSpan span_;  // as the last calculation formed it
    std::optional<BookData> book_;
};

}  // namespace shear
