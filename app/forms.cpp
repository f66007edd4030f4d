// Every window of the program, by its window name, and the start of the program.
#include <QApplication>

#include "app/look.h"
#include "app/menu.h"
#include "anchorage/anchorage_sheet.h"
#include "app/qt_services.h"
#include "bending/bending_sheet.h"
#include "column/column_sheet.h"
#include "rebar_area/rebar_area.h"
#include "shear/shear_sheet.h"

namespace app {

void registerForms(QtServices& services) {
    services.registerForm("form1", [](common::Services& s) { return std::make_unique<Menu>(s); });
    services.registerForm("form2", [](common::Services& s) { return std::make_unique<About>(s); });
    services.registerForm(
        "form3", [](common::Services& s) { return std::make_unique<bending::BendingSheet>(s); },
        QtServices::Printing{"Command2", [](common::FormCore& c) { static_cast<bending::BendingSheet&>(c).printReport(); }});
    services.registerForm(
        "Form4", [](common::Services& s) { return std::make_unique<shear::ShearSheet>(s); },
        QtServices::Printing{"Command4", [](common::FormCore& c) { static_cast<shear::ShearSheet&>(c).printReport(); }});
    services.registerForm("Form5", [](common::Services& s) { return std::make_unique<UHoopLegend>(s); });
    services.registerForm("Form6", [](common::Services& s) { return std::make_unique<BondingFormLegend>(s); });
    services.registerForm("Form7", [](common::Services& s) { return std::make_unique<column::ColumnSheet>(s); });
    services.registerForm("Form9", [](common::Services& s) { return std::make_unique<anchorage::AnchorageSheet>(s); });
    services.registerForm("Form8", [](common::Services& s) { return std::make_unique<rebar_area::RebarArea>(s); });
}

int runProgram() {
    QApplication::setApplicationName(QStringLiteral("加固设计程序"));
    QApplication::setWindowIcon(iconFor("app_icon"));
    loadQtTranslation();
    QtServices services;
    registerForms(services);
    services.openWindow("form1");
    return QApplication::exec();
}

}  // namespace app
