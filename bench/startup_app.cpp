// The program as app/main.cpp starts it, with the start-up probe.
#include <QApplication>

#include "app/look.h"
#include "app/qt_services.h"
#include "bench/startup_probe.h"

int main(int argc, char** argv) {
    bench::markMainEntered();
    QApplication application(argc, argv);
    bench::installStartupProbe(application);
    QApplication::setApplicationName(QStringLiteral("加固设计程序"));
    QApplication::setWindowIcon(app::iconFor("app_icon"));
    app::QtServices services;
    app::registerForms(services);
    services.openWindow("form1");
    return QApplication::exec();
}
