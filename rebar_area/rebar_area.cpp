#include "rebar_area/rebar_area.h"

#include <cmath>

#include "common/numeric.h"

namespace rebar_area {

RebarArea::RebarArea(common::Services& host) : FormCore(host, rebarAreaForm()) {
    // The boxes are read whole: the text must be a number throughout.
    auto diameter = [this](const char* box, double& field, bool& valid) {
        onChange(box, [this, box, &field, &valid] {
            const auto v = common::strictNumber(text(box));
            valid = v.has_value();
            field = v.value_or(0);
        });
    };
    auto count = [this](const char* box, std::int16_t& field, bool& valid) {
        onChange(box, [this, box, &field, &valid] {
            const auto v = common::strictNumber(text(box));
            const auto n = v ? common::toInt16(*v) : std::nullopt;
            valid = n.has_value();
            field = n.value_or(0);
        });
    };
    diameter("Text1", d1, valid1);
    count("Text2", n1, valid2);
    diameter("Text3", d2, valid3);
    count("Text4", n2, valid4);
    diameter("Text6", d3, valid6);
    count("Text7", n3, valid7);
    onClick("Command1", [this] { calculate(); });
}

void RebarArea::formLoad() {
    setText("Text1", "18");
    setText("Text2", "2");
    setText("Text3", "20");
    setText("Text4", "0");
    setText("Text6", "22");
    setText("Text7", "0");
}

void RebarArea::calculate() {
    // A box that does not hold a number (empty while being edited, letters,
    // a count out of range) gives no total rather than a wrong one.
    if (!(valid1 && valid2 && valid3 && valid4 && valid6 && valid7)) {
        setText("Text5", "");
        return;
    }
    double sum = n2 * 3.1415 * d2 * d2 / 4 + n1 * 3.1415 * d1 * d1 / 4;
    sum = sum + n3 * 3.1415 * d3 * d3 / 4;
    if (!std::isfinite(sum)) {
        setText("Text5", "");
        return;
    }
    totalAs = common::roundedTo(sum, 2);
    setText("Text5", common::generalForm(totalAs));
}

}  // namespace rebar_area
