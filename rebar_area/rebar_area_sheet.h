#pragma once
// The rebar area calculator (Form8): the cross-section area of up to three
// rows of bars, each given by a diameter and a number of bars. This holds
// the handler of its button; the boxes hold the inputs, read at each
// calculation. The sum is in rebar_area_design.h, its text in
// rebar_area_report.h.
#include <optional>

#include "form/form_core.h"
#include "rebar_area/rebar_area_design.h"

namespace rebar_area {

const ui::Form& rebarAreaForm();

class RebarAreaSheet final : public form::FormCore {
public:
    explicit RebarAreaSheet(form::Services& services);

    // The rows as the boxes give them, each box read whole: none where a
    // box does not hold a number throughout, a diameter or count is below
    // zero, or a count is beyond a 16-bit whole number.
    std::optional<Input> input() const;

private:
    void formLoad() override;
    void calculate();  // the calculate button
};

}  // namespace rebar_area
