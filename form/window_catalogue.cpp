/*
 * Maps window names to core factories: make looks up the factory, builds the core and checks that
 * the core's name equals the window's, throwing std::logic_error otherwise.
 */
#include "form/window_catalogue.h"

#include <stdexcept>

namespace form {

void WindowCatalogue::add(Window window, Factory factory) { factories_[window.name()] = std::move(factory); }

std::unique_ptr<FormCore> WindowCatalogue::make(Window window, Services& services) const {
    const std::string name = window.name();
    const auto factory = factories_.find(name);
    if (factory == factories_.end()) throw std::logic_error("window " + name + " was never registered");
    auto core = factory->second(services);
    if (core->name() != name) throw std::logic_error("window " + name + " was registered with the core of " + core->name());
    return core;
}

}  // namespace form
