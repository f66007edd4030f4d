// Every window of the program with its core.
#include "anchorage/anchorage_sheet.h"
#include "bending/bending_sheet.h"
#include "column/column_sheet.h"
#include "menu/menu.h"
#include "rebar_area/rebar_area_sheet.h"
#include "shear/shear_legends.h"
#include "shear/shear_sheet.h"
#include "win32/services.h"

namespace win32 {

namespace {
template <class Core> Win32Services::Factory make() {
    return [](common::Services& s) { return std::make_unique<Core>(s); };
}
}  // namespace

void registerForms(Win32Services& services) {
    using W = common::Window;
    services.registerForm(W::menu, make<menu::Menu>());
    services.registerForm(W::about, make<menu::About>());
    services.registerForm(W::bending, make<bending::BendingSheet>());
    services.registerForm(W::shear, make<shear::ShearSheet>());
    services.registerForm(W::uHoopLegend, make<shear::UHoopLegend>());
    services.registerForm(W::bondingFormLegend, make<shear::BondingFormLegend>());
    services.registerForm(W::column, make<column::ColumnSheet>());
    services.registerForm(W::anchorage, make<anchorage::AnchorageSheet>());
    services.registerForm(W::rebarArea, make<rebar_area::RebarAreaSheet>());
}

}  // namespace win32
