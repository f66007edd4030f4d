#include "rebar_area/rebar_area_sheet.h"

#include "numbers/numeric.h"
#include "rebar_area/rebar_area_controls.h"
#include "rebar_area/rebar_area_report.h"

namespace rebar_area {

RebarAreaSheet::RebarAreaSheet(form::Services& host) : FormCore(host, rebarAreaForm()) {
    onClick(ctl::calculate, &RebarAreaSheet::calculate);
}

void RebarAreaSheet::formLoad() {
    setText(ctl::firstDiameter, "18");
    setText(ctl::firstCount, "2");
    setText(ctl::secondDiameter, "20");
    setText(ctl::secondCount, "0");
    setText(ctl::thirdDiameter, "22");
    setText(ctl::thirdCount, "0");
}

std::optional<Input> RebarAreaSheet::input() const {
    auto row = [this](ui::TextBox diameter, ui::TextBox count) -> std::optional<Row> {
        const auto d = numbers::strictNumber(text(diameter));
        const auto v = numbers::strictNumber(text(count));
        const auto n = v ? numbers::toInt16(*v) : std::nullopt;
        if (!d || *d < 0 || !n || *n < 0) return std::nullopt;
        return Row{*d, *n};
    };
    const auto first = row(ctl::firstDiameter, ctl::firstCount);
    const auto second = row(ctl::secondDiameter, ctl::secondCount);
    const auto third = row(ctl::thirdDiameter, ctl::thirdCount);
    if (!first || !second || !third) return std::nullopt;
    return Input{*first, *second, *third};
}

void RebarAreaSheet::calculate() {
    // A box that does not hold a number (empty while being edited, letters,
    // a count out of range, a negative figure) gives no total rather than a
    // wrong one.
    const std::optional<Input> in = input();
    setText(ctl::total, in ? totalText(design(*in)) : "");
}

}  // namespace rebar_area
