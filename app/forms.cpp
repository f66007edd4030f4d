// Every window of the program, and the start of the program.
#include "app/forms.h"

#include <QApplication>

#include "app/look.h"
#include "app/qt_services.h"
#include "form/dialog_texts.h"
#include "program/composition_root.h"

namespace app {

void registerForms(QtServices& services) {
    program::startProject(services);
    program::addProgramWindows(services.catalogue());
}

int runProgram(const std::vector<std::string>& args) {
    QApplication::setApplicationName(QString::fromUtf8(form::appTitle));
    QApplication::setWindowIcon(iconFor("app_icon"));
    loadQtTranslation();
    QtServices services;
    registerForms(services);
    program::openFirstWindow(services, args);
    return QApplication::exec();
}

}  // namespace app
