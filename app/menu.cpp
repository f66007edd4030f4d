#include "app/menu.h"

#include "common/text.h"

namespace app {

Menu::Menu(common::Services& host) : FormCore(host, menuForm()) {
    onClick("Command4", [this] { carbonFibrePage(); });
    onClick("Command6", [this] { startPage(); });
    onClick("Command1", [this] {
        this->services().openWindow(common::Window::bending);
        closeSelf();
    });
    onClick("Command2", [this] {
        this->services().openWindow(common::Window::shear);
        closeSelf();
    });
    // The column sheet's button is never shown; its action stands.
    onClick("Command3", [this] {
        this->services().openWindow(common::Window::column);
        closeSelf();
    });
    // The anchorage sheet opens beside the menu, which stays on its page.
    onClick("Command5", [this] { this->services().openWindow(common::Window::anchorage); });
    onClick("Label3", [this] {
        this->services().openWindow(common::Window::about);
        closeSelf();
    });
}

void Menu::formLoad() {
    hide("Command1");
    hide("Command2");
    hide("Command3");
    hide("Command6");
}

void Menu::carbonFibrePage() {
    show("Command1");
    show("Command2");
    hide("Command4");
    hide("Command5");
    show("Label2_1");
    hide("Label2_0");
    show("Command6");
}

void Menu::startPage() {
    hide("Command1");
    hide("Command2");
    hide("Command3");
    show("Command4");
    show("Command5");
    hide("Command6");
    hide("Label2_1");
    show("Label2_0");
}

About::About(common::Services& host) : FormCore(host, aboutForm()) {}

void About::formLoad() {
    setText("Label1", common::joinLines({
                          "作者:桐岚特种结构工作室",
                          " QQ:未公开 tel:未公开",
                          "地址：未公开",
                      }));
}

}  // namespace app
