// The yardstick: the same QApplication with one empty window of the main
// menu's size (607 x 619 pixels), Qt's default font and no artwork.
#include <QApplication>
#include <QWidget>

#include "bench/startup_probe.h"

int main(int argc, char** argv) {
    bench::markMainEntered();
    QApplication application(argc, argv);
    bench::installStartupProbe(application);
    QWidget window;
    window.setFixedSize(607, 619);
    window.show();
    return QApplication::exec();
}
