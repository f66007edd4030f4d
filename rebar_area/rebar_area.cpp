#include "rebar_area/rebar_area.h"

#include "common/numeric.h"
#include "rebar_area/rebar_area_controls.h"
#include "rebar_area/rebar_area_design.h"

namespace rebar_area {

RebarArea::RebarArea(common::Services& host) : FormCore(host, rebarAreaForm()) {
    // The boxes are read whole: the text must be a number throughout, and
    // neither a diameter nor a count is below zero.
    auto diameter = [this](const char* box, double& field, bool& valid) {
        onChange(box, [this, box, &field, &valid] {
            const auto v = common::strictNumber(text(box));
            valid = v && *v >= 0;
            field = v.value_or(0);
        });
    };
    auto count = [this](const char* box, std::int16_t& field, bool& valid) {
        onChange(box, [this, box, &field, &valid] {
            const auto v = common::strictNumber(text(box));
            const auto n = v ? common::toInt16(*v) : std::nullopt;
            valid = n && *n >= 0;
            field = n.value_or(0);
        });
    };
    diameter(ctl::firstDiameter, d1, valid1);
    count(ctl::firstCount, n1, valid2);
    diameter(ctl::secondDiameter, d2, valid3);
    count(ctl::secondCount, n2, valid4);
    diameter(ctl::thirdDiameter, d3, valid6);
    count(ctl::thirdCount, n3, valid7);
    onClick(ctl::calculate, &RebarArea::calculate);
}

void RebarArea::formLoad() {
    setText(ctl::firstDiameter, "18");
    setText(ctl::firstCount, "2");
    setText(ctl::secondDiameter, "20");
    setText(ctl::secondCount, "0");
    setText(ctl::thirdDiameter, "22");
    setText(ctl::thirdCount, "0");
}

void RebarArea::calculate() {
    // A box that does not hold a number (empty while being edited, letters,
    // a count out of range, a negative figure) gives no total rather than a
    // wrong one.
    if (!(valid1 && valid2 && valid3 && valid4 && valid6 && valid7)) {
        setText(ctl::total, "");
        return;
    }
    const Outcome out = design({{d1, n1}, {d2, n2}, {d3, n3}});
    if (out.verdict == Verdict::NotFinite) {
        setText(ctl::total, "");
        return;
    }
    totalAs = out.total;
    setText(ctl::total, common::generalForm(totalAs));
}

}  // namespace rebar_area
