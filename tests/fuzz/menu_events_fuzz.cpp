// Clicks on the main menu's buttons in any order, with reopening, from
// bytes: the column sheet's button never shows and exactly one page's
// banner does (sheet_checks.h).
#include <memory>
#include <string>

#include "menu/menu.h"
#include "fake_services.h"
#include "fuzz_support.h"
#include "sheet_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Bytes bytes(data, size);
    testing_support::FakeServices services;
    auto menu = std::make_unique<menu::Menu>(services);
    menu->load();
    const std::vector<std::string>& buttons = testing_support::menuButtons();
    std::string events;
    while (!bytes.empty()) {
        const std::uint8_t b = bytes.byte();
        if (b % 8 == 7) {
            events += "reopen; ";
            menu = std::make_unique<menu::Menu>(services);
            menu->load();
        } else {
            const std::string& button = buttons[b % 8 % buttons.size()];
            events += "click " + button + "; ";
            menu->userClicked(menu->control(button));
        }
        if (const std::string failure = testing_support::checkMenu(*menu); !failure.empty())
            fuzzing::violated("the menu after every click", failure + " after " + events);
    }
    return 0;
}
