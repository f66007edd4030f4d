#pragma once
// The anchorage sheet (Form9): a new bar set into a drilled hole with
// structural adhesive. Anchorage lengths in tension and compression, the
// pull-out design value, the adhesive class and the minimum member
// thickness.
#include <cstdint>
#include <string>

#include "common/form_core.h"

namespace anchorage {

const ui::Form& anchorageForm();

class AnchorageSheet final : public common::FormCore {
public:
    explicit AnchorageSheet(common::Services& services);

    std::int16_t fy = 0;
    std::string concreteGrade;
    std::int16_t zoneNo = 0;       // 1 六度区 … 4 九度区
    std::int16_t siteClassNo = 0;  // 1 一类 … 4 四类
    double pullOut = 0;            // N
    double d = 0;                  // bar diameter, mm
    std::int16_t cover = 0;
    double S1 = 0;  // bar spacing, centre to centre
    double S2 = 0;  // edge distance, member edge to bar centre
    double fbd = 0;
    double As = 0;  // area of one bar, mm²
    double ld = 0;
    double lengthFactor = 0;
    double seismicFactor = 0;
    double ls = 0;
    double diameterFactor = 0;
    double moistureFactor = 0;
    double temperatureFactor = 0;
    double memberFactor = 0;
    std::int16_t gradeNo = 0;  // C20 = 1 … C45 = 6
    std::int16_t hMin = 0;
    std::int16_t purposeNo = 0;  // 1 load-bearing, 2 constructional
    double cantileverFactor = 0;

private:
    void formLoad() override;
    void calculate();  // Command3_Click
};

}  // namespace anchorage
