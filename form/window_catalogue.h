#pragma once
// What each of the program's windows opens with: a window, the factory of
// its core.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "form/form_core.h"
#include "form/windows.h"

namespace form {

class WindowCatalogue {
public:
    using Factory = std::function<std::unique_ptr<FormCore>(Services&)>;

    // The window's core comes from `factory` (a later one replaces it).
    void add(Window window, Factory factory);
    // A new core for the window. A window never added, or added with the
    // core of another window, is a programming error (std::logic_error).
    std::unique_ptr<FormCore> make(Window window, Services& services) const;

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace form
