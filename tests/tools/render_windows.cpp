// Renders windows of the program to PNG files, as they show after opening:
//   render_windows <folder> [window[:control...]...]
// "form3:Command1" clicks Command1 of form3 before the picture is taken.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <optional>

#include "app/forms.h"
#include "app/qt_services.h"

// Renders each window named on the command line, or form1, form2 and form3 when none are given, to
// "<folder>/<entry>.png" with ':' turned into '_'. Each entry is split at ':', its first part
// looked up as a window, and an unknown name is reported on stderr and counted. A known window is
// opened through QtServices, each listed control is clicked through its core, the window is
// refreshed and pending events processed, and then it is grabbed. The exit status is the number of
// unknown names.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    QStringList names;
    for (int i = 2; i < argc; ++i) names << QString::fromLocal8Bit(argv[i]);
    if (names.isEmpty()) names = {QStringLiteral("form1"), QStringLiteral("form2"), QStringLiteral("form3")};
    app::QtServices services;
    app::registerForms(services);
    int failures = 0;
    for (const QString& entry : names) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        const QString name = parts.first();
        const std::optional<form::Window> window = form::Window::named(name.toStdString());
        if (!window) {
            std::fprintf(stderr, "render_windows: no window is named %s\n", qPrintable(name));
            ++failures;
            continue;
        }
        services.openWindow(*window);
        app::FormWindow* w = services.window(*window);
        for (const QString& control : parts.mid(1)) w->core().userClicked(w->core().control(control.toStdString()));
        w->refresh();
        QApplication::processEvents();
        QString file = entry;
        file.replace(QLatin1Char(':'), QLatin1Char('_'));
        w->grab().save(folder + QLatin1Char('/') + file + QStringLiteral(".png"));
    }
    return failures;
}
