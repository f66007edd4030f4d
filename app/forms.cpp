// Every window of the program, and the start of the program.
#include "app/forms.h"

#include <QApplication>

#include "app/look.h"
#include "app/qt_services.h"
#include "common/dialog_texts.h"
#include "menu/catalogue.h"

namespace app {

void registerForms(QtServices& services) { menu::addProgramWindows(services.catalogue()); }

int runProgram() {
    QApplication::setApplicationName(QString::fromUtf8(common::appTitle));
    QApplication::setWindowIcon(iconFor("app_icon"));
    loadQtTranslation();
    QtServices services;
    registerForms(services);
    services.openWindow(common::Window::menu);
    return QApplication::exec();
}

}  // namespace app
