// Every window of the program, by its window name, and the start of the program.
#include "app/forms.h"

#include <QApplication>

#include "anchorage/anchorage_sheet.h"
#include "app/look.h"
#include "menu/menu.h"
#include "app/qt_services.h"
#include "bending/bending_controls.h"
#include "bending/bending_sheet.h"
#include "column/column_sheet.h"
#include "rebar_area/rebar_area_sheet.h"
#include "shear/shear_controls.h"
#include "shear/shear_legends.h"
#include "shear/shear_sheet.h"

namespace app {

void registerForms(QtServices& services) {
    using W = common::Window;
    services.registerForm(W::menu, [](common::Services& s) { return std::make_unique<menu::Menu>(s); });
    services.registerForm(W::about, [](common::Services& s) { return std::make_unique<menu::About>(s); });
    services.registerForm(
        W::bending, [](common::Services& s) { return std::make_unique<bending::BendingSheet>(s); },
        QtServices::Printing{bending::ctl::writeReport, [](common::FormCore& c) { c.printReport(); }});
    services.registerForm(
        W::shear, [](common::Services& s) { return std::make_unique<shear::ShearSheet>(s); },
        QtServices::Printing{shear::ctl::writeReport, [](common::FormCore& c) { c.printReport(); }});
    services.registerForm(W::uHoopLegend, [](common::Services& s) { return std::make_unique<shear::UHoopLegend>(s); });
    services.registerForm(W::bondingFormLegend, [](common::Services& s) { return std::make_unique<shear::BondingFormLegend>(s); });
    services.registerForm(W::column, [](common::Services& s) { return std::make_unique<column::ColumnSheet>(s); });
    services.registerForm(W::anchorage, [](common::Services& s) { return std::make_unique<anchorage::AnchorageSheet>(s); });
    services.registerForm(W::rebarArea, [](common::Services& s) { return std::make_unique<rebar_area::RebarAreaSheet>(s); });
}

int runProgram() {
    QApplication::setApplicationName(QStringLiteral("加固设计程序"));
    QApplication::setWindowIcon(iconFor("app_icon"));
    loadQtTranslation();
    QtServices services;
    registerForms(services);
    services.openWindow(common::Window::menu);
    return QApplication::exec();
}

}  // namespace app
