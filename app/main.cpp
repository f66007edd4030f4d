#include <QApplication>

#include "app/look.h"
#include "app/qt_services.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("加固设计程序"));
    QApplication::setWindowIcon(app::iconFor("app_icon"));
    app::QtServices services;
    app::registerForms(services);
    services.openWindow("form1");
    return QApplication::exec();
}
