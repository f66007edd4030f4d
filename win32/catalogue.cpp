// Every window of the program with its core: the catalogue both faces share.
#include "common/window_catalogue.h"
#include "menu/catalogue.h"
#include "win32/services.h"

namespace win32 {

void registerForms(Win32Services& services) {
    static const common::WindowCatalogue catalogue = [] {
        common::WindowCatalogue c;
        menu::addProgramWindows(c);
        return c;
    }();
    for (const common::Window& window : common::Window::all())
        services.registerForm(window, [window](common::Services& s) { return catalogue.make(window, s); });
}

}  // namespace win32
