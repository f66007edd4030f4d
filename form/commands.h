#pragma once
// A window's commands: what the user can ask of it beyond its controls, each
// with its caption, the key that runs it and the button whose context menu
// lists it. A face builds its shortcuts and context menus from the table
// and names no key of its own.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/form_model.h"

namespace form {

// Ctrl and a letter.
struct Shortcut {
    char letter;  // 'A'..'Z'
    friend bool operator==(Shortcut, Shortcut) = default;
};

// "Ctrl+P", as a menu shows it beside the caption.
inline std::string shortcutText(Shortcut key) { return std::string("Ctrl+") + key.letter; }

struct Command {
    std::string id;       // "printReport": the command's name for the faces and the tests
    std::string caption;  // as the context menu shows it: "打印计算书..."
    std::optional<Shortcut> key;        // the key that runs it anywhere in its window
    std::optional<ui::Button> menuOf;   // the button whose context menu lists it
    std::function<void()> action;
};

// The commands of one window, in the order their menus list them.
class CommandTable {
public:
    // Adds a command; a second command on one key or one id is a
    // programming error (std::logic_error).
    void add(Command command);
    const std::vector<Command>& all() const { return commands_; }
    // The command of that id or key, or nullptr.
    const Command* named(std::string_view id) const;
    const Command* onKey(Shortcut key) const;
    // The commands the context menu of `control` lists.
    std::vector<const Command*> menuOf(std::string_view control) const;

private:
    std::vector<Command> commands_;
};

}  // namespace form
