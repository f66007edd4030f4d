// The yardstick: the same QApplication with one empty window of the main
// menu's size (607 x 619 pixels), Qt's default font and no artwork.
//
// Built a second time as startup_label, with one label holding the menu's
// title in Qt's default font: whatever any window that shows text pays
// beyond the bare window (the font database, one CJK face, shaping and the
// text engine's code) shows there.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "bench/startup_probe.h"

int main(int argc, char** argv) {
    bench::markMainEntered();
    QApplication application(argc, argv);
    bench::installStartupProbe(application);
    QWidget window;
    window.setFixedSize(607, 619);
#ifdef STARTUP_WITH_LABEL
    auto* label = new QLabel(QStringLiteral("桐岚加固设计程序"), &window);
    label->move(72, 16);
#endif
    window.show();
    return QApplication::exec();
}
