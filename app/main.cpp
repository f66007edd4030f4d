#include <QApplication>

#include "app/forms.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    return app::runProgram();
}
