#pragma once
// The anchorage sheet (Form9): a new bar set into a drilled hole with
// structural adhesive. This holds the handlers of its controls; the boxes
// and options hold the inputs, read once at each calculation. The design is
// in anchorage_design.h, the texts it shows in anchorage_report.h.
#include <optional>
#include <string>
#include <utility>

#include "anchorage/anchorage_book.h"
#include "anchorage/anchorage_design.h"
#include "form/form_core.h"

namespace anchorage {

const ui::Form& anchorageForm();

class AnchorageSheet final : public form::FormCore {
public:
    explicit AnchorageSheet(form::Services& services);

    // The design's input: the boxes by the leading-number rule, the options
    // as selected.
    Input input() const;

    // The calculation book in Word of the last calculation that gave lengths
    // (Ctrl+E, or the calculate button's context menu).
    void exportBook();
    // That calculation, as the book is written from it.
    const std::optional<BookData>& bookData() const { return book_; }

private:
    void formLoad() override;
    void chooseSeismicZone(int index);  // the seismic-zone options
    void chooseBarForce(int index);     // the tension or compression options
    void showDiagram();
    void hideDiagram();
    void calculate();  // the calculate button
    // The rows the steel and concrete options chose; nullptr when none is
    // selected.
    const materials::SteelBar* steelRow() const;
    const materials::Concrete* concreteRow() const;
    // The least thickness of the length shown, from the last calculation.
    void showThickness(bool tension);

    std::optional<BookData> book_;
    // The least thickness of the last calculation for the tension and the
    // compression length, mm.
    std::pair<std::int16_t, std::int16_t> thicknesses_;
};

}  // namespace anchorage
