#include <QApplication>

#include "app/qt_services.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    return app::runProgram();
}
