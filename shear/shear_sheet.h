#pragma once
// The shear sheet (Form4): a beam strengthened in shear by carbon-fibre
// strips bonded to its sides as U-hoops or closed hoops. This holds the
// sheet's fields and the handlers of its controls; the design is in
// shear_design.h, the texts it shows in shear_report.h.
#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "common/form_core.h"
#include "materials/materials.h"
#include "shear/shear_design.h"

namespace shear {

const ui::Form& shearForm();

class ShearSheet final : public common::FormCore {
public:
    explicit ShearSheet(common::Services& services);

    // Inputs, kept in step with every keystroke and option.
    std::int16_t b = 0;   // beam width, mm
    std::int16_t h = 0;   // beam height, mm
    std::int16_t a = 0;   // cover; ho = h - a
    std::int16_t n = 0;   // stirrup legs
    std::int16_t s = 0;   // stirrup spacing, mm
    double Asv = 0;       // area of one stirrup leg, mm²
    double V = 0;         // design shear force, kN
    std::int16_t Sf = 0;  // strip spacing, mm
    double hf = 0;        // bonded strip height on the beam side, mm
    std::int16_t nf = 0;  // CFRP layers
    materials::Concrete concrete;
    materials::SteelBar stirrupSteel;
    materials::SheetGrade sheetGrade;
    materials::SheetThickness thickness;
    std::string hoopForm;
    double psiVb3 = 0, psiVb15 = 0, psiVbStep = 0;

    // Load type and shear-span ratio.
    std::int16_t loadType = 0;  // 1 concentrated, 2 uniform, 3 other
    double ao = 0;              // load to support edge, mm
    double lambda = 0;          // within 1.5 .. 3
    std::string loadTypeText;
    Load selectedLoad() const;  // the load type selected

    // The design's input as the fields stand.
    Input input() const;

    // Report sections, in report order.
    std::string basicInfoText;
    std::string sectionLimitText;
    std::string verdictText;
    std::string psiText;
    std::string widthText;
    std::string spacingText;
    std::string waistStripText;
    std::string outputText;
    std::array<std::string, 8> sections() const;

    // The report the report button would write now, assembled from the
    // sections and the date label.
    std::string assembledReport() const;
    // The report as last assembled by the report button.
    std::string reportText;

    // Prints the report the report button would write, after the same
    // check of a pending diameter (Ctrl+P, or the report button's context
    // menu).
    void printReport();

private:
    void formLoad() override;
    void layersChanged();            // the layers box
    void diameterChanged();          // the stirrup-diameter box
    void chooseHoopForm(int index);  // the hoop-form options
    void chooseLoadType(int index);  // the load-type options
    // λ and the load-type lines from the distance answered and the beam as
    // it stands now.
    ShearSpan formShearSpan();
    // The stirrup diameter is checked once its edit is finished.
    void checkDiameter();
    // The first of the sheet's boxes without a number is said, and stops the
    // calculation.
    bool boxesHoldNumbers();
    void calculate();  // the calculate button
    void show(const Input& in, const Outcome& out);
    void writeReport();  // the report button
    void openStripLegend();
    void openHoopFormLegend();

    bool diameterPending_ = false;
    // Integer boxes whose text is beyond the range of their field.
    std::set<std::string> outOfRange_;
    bool outOfRange(const char* box) const { return outOfRange_.count(box) != 0; }
};

}  // namespace shear
