#pragma once
// The anchorage sheet (Form9): a new bar set into a drilled hole with
// structural adhesive. This holds the sheet's fields and the handlers of
// its controls; the design is in anchorage_design.h.
#include <cstdint>
#include <string>

#include "anchorage/anchorage_design.h"
#include "common/form_core.h"

namespace anchorage {

const ui::Form& anchorageForm();

class AnchorageSheet final : public common::FormCore {
public:
    explicit AnchorageSheet(common::Services& services);

    std::int16_t fy = 0;
    bool plainBars = false;  // 一级
    std::string concreteGrade;
    std::int16_t zoneNo = 0;       // 1 六度区 … 4 九度区
    std::int16_t siteClassNo = 0;  // 1 一类 … 4 四类
    double d = 0;                  // bar diameter, mm
    std::int16_t cover = 0;
    double S1 = 0;   // bar spacing, centre to centre
    double S2 = 0;   // edge distance, member edge to bar centre
    double fbd = 0;  // bond strength: set by C20 and C25, and by each calculation
    double As = 0;   // area of one bar, mm²
    double moistureFactor = 0;
    double temperatureFactor = 0;
    double memberFactor = 0;
    std::int16_t gradeNo = 0;  // C20 = 1 … C45 = 6
    std::int16_t purposeNo = 0;  // 1 load-bearing, 2 constructional
    double cantileverFactor = 0;

    // The design's input as the fields stand.
    Input input() const;

private:
    void formLoad() override;
    void diameterChanged();             // the bar-diameter box
    void chooseSteel(int index);        // the steel options
    void chooseConcrete(int index);     // the concrete options
    void chooseSeismicZone(int index);  // the seismic-zone options
    void chooseSiteClass(int index);    // the site-class options
    void chooseMember(int index);       // the member options
    void chooseBarForce(int index);     // the tension or compression options
    void choosePurpose(int index);      // the purpose options
    void showDiagram();
    void hideDiagram();
    void calculate();  // the calculate button
};

}  // namespace anchorage
