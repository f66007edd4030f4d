// The floor: the least any window pays that shows the main menu's captions.
// One window of the menu's size holding, as plain labels, the captions the
// menu shows when it opens, in the same faces and sizes and at the same
// places; no background, picture, icon or style sheet.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "app/look.h"
#include "menu/menu.h"
#include "bench/startup_probe.h"

int main(int argc, char** argv) {
    bench::markMainEntered();
    QApplication application(argc, argv);
    bench::installStartupProbe(application);
    const ui::Form& menu = menu::menuForm();
    QWidget window;
    window.setFixedSize(ui::pixels(menu.width), ui::pixels(menu.height));
    for (const ui::Control& c : menu.controls) {
        if (!c.visible || c.caption.empty()) continue;
        auto* label = new QLabel(QString::fromStdString(c.caption), &window);
        label->setFont(app::fontFor(c.font, menu.font));
        label->setGeometry(ui::pixels(c.left), ui::pixels(c.top), ui::pixels(c.width), ui::pixels(c.height));
    }
    window.show();
    return QApplication::exec();
}
