// The program as app/main.cpp starts it, with the start-up probe.
#include <QApplication>

#include "app/forms.h"
#include "bench/startup_probe.h"

int main(int argc, char** argv) {
    bench::markMainEntered();
    QApplication application(argc, argv);
    bench::installStartupProbe(application);
    return app::runProgram({});
}
