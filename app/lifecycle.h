#pragma once
// What follows the closing of one of the program's windows. The main menu
// comes back, at its first page, when any other window closes and leaves
// none of the program's windows open; the program ends when its last window
// closes, which is then the menu.
#include <optional>
#include <span>

#include "common/windows.h"

namespace app {

// The window to open once `closed` has closed, `open` being the windows
// still open.
std::optional<common::Window> openAfterClosing(common::Window closed, std::span<const common::Window> open);

}  // namespace app
