/*
 * Wires the main menu's clicks to the windows they open and switches the menu between its start
 * page and its carbon-fibre page by showing and hiding controls; it also fills the About window's
 * credits. The constructor only registers handlers, and formLoad then hides the carbon-fibre
 * page's buttons, so the start page is what shows first. The bending, shear, column and banner
 * clicks open their window and then close the menu, while anchorage and project leave it open.
 */
#include "menu/menu.h"

#include "numbers/text.h"
#include "menu/menu_controls.h"

namespace menu {

Menu::Menu(form::Services& host) : FormCore(host, menuForm()) {
    onClick(ctl::carbonFibre, [this] { carbonFibrePage(); });
    onClick(ctl::back, [this] { startPage(); });
    onClick(ctl::bending, [this] {
        this->services().openWindow(form::Window::bending);
        // The new window is opened before the menu closes itself.
        closeSelf();
    });
    onClick(ctl::shear, [this] {
        this->services().openWindow(form::Window::shear);
        closeSelf();
    });
    // The column sheet's button is never shown; its action stands.
    onClick(ctl::column, [this] {
        this->services().openWindow(form::Window::column);
        closeSelf();
    });
    // The anchorage sheet opens beside the menu, which stays on its page.
    onClick(ctl::anchorage, [this] { this->services().openWindow(form::Window::anchorage); });
    // So does the project.
    onClick(ctl::project, [this] { this->services().openWindow(form::Window::project); });
    onClick(ctl::banner, [this] {
        this->services().openWindow(form::Window::about);
        closeSelf();
    });
}

// Title member 1 already starts hidden in the layout, so only the buttons need hiding here.
void Menu::formLoad() {
    hide(ctl::bending);
    hide(ctl::shear);
    hide(ctl::column);
    hide(ctl::back);
}

// The column button is not shown here, so it stays hidden on both pages.
void Menu::carbonFibrePage() {
    show(ctl::bending);
    show(ctl::shear);
    hide(ctl::carbonFibre);
    hide(ctl::anchorage);
    hide(ctl::project);
    show(ctl::titles.member(1));
    hide(ctl::titles.member(0));
    show(ctl::back);
}

// Undoes carbonFibrePage control by control, plus the column button, which keeps it hidden.
void Menu::startPage() {
    hide(ctl::bending);
    hide(ctl::shear);
    hide(ctl::column);
    show(ctl::carbonFibre);
    show(ctl::anchorage);
    show(ctl::project);
    hide(ctl::back);
    hide(ctl::titles.member(1));
    show(ctl::titles.member(0));
}

About::About(form::Services& host) : FormCore(host, aboutForm()) {}

void About::formLoad() {
    // Lines are joined with CR LF into one label text, which starts empty in the layout.
    setText(about_ctl::credits, numbers::joinLines({
                          "作者:桐岚特种结构工作室",
                          " QQ:未公开 tel:未公开",
                          "地址：未公开",
                      }));
}

}  // namespace menu
