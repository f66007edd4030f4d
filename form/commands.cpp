/*
 * Keeps one window's commands in a vector in the order they were added, and finds them by linear
 * scans over it.
 */
#include "form/commands.h"

#include <stdexcept>

namespace form {

void CommandTable::add(Command command) {
    // Both checks run before the push, so an add that throws leaves the table as it was.
    if (named(command.id)) throw std::logic_error("a second command " + command.id);
    if (command.key && onKey(*command.key)) throw std::logic_error("a second command on " + shortcutText(*command.key));
    commands_.push_back(std::move(command));
}

const Command* CommandTable::named(std::string_view id) const {
    for (const Command& c : commands_)
        if (c.id == id) return &c;
    return nullptr;
}

const Command* CommandTable::onKey(Shortcut key) const {
    for (const Command& c : commands_)
        if (c.key == key) return &c;
    return nullptr;
}

// The pointers point into the vector and hold only until the next add.
std::vector<const Command*> CommandTable::menuOf(std::string_view control) const {
    std::vector<const Command*> listed;
    for (const Command& c : commands_)
        if (c.menuOf && control == c.menuOf->name) listed.push_back(&c);
    return listed;
}

}  // namespace form
