// The yardstick with one line of text: the bare window plus one label with
// the menu's title in Qt's default font. Whatever any window showing text
// pays beyond the bare window (the font database, one CJK face, shaping and
// the text engine's code) shows here.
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
    auto* label = new QLabel(QStringLiteral("桐岚加固设计程序"), &window);
    label->move(72, 16);
    window.show();
    return QApplication::exec();
}
