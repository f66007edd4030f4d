#pragma once
// The anchorage sheet (Form9): a new bar set into a drilled hole with
// structural adhesive. This holds the handlers of its controls; the boxes
// and options hold the inputs, read once at each calculation. The design is
// in anchorage_design.h, the texts it shows in anchorage_report.h.
#include <string>

#include "anchorage/anchorage_design.h"
#include "common/form_core.h"

namespace anchorage {

const ui::Form& anchorageForm();

class AnchorageSheet final : public common::FormCore {
public:
    explicit AnchorageSheet(common::Services& services);

    // The design's input: the boxes by the leading-number rule, the options
    // as selected.
    Input input() const;

private:
    void formLoad() override;
    void chooseSeismicZone(int index);  // the seismic-zone options
    void chooseBarForce(int index);     // the tension or compression options
    void showDiagram();
    void hideDiagram();
    void calculate();  // the calculate button
};

}  // namespace anchorage
