#include "app/lifecycle.h"

namespace app {

std::optional<common::Window> openAfterClosing(common::Window closed, std::span<const common::Window> open) {
    if (closed == common::Window::menu || !open.empty()) return std::nullopt;
    return common::Window::menu;
}

}  // namespace app
