#pragma once
// Every window of the program with the core it opens with, for whichever
// face shows them.
#include "common/window_catalogue.h"

namespace menu {

// Adds each of the program's windows to `catalogue` under its own name.
void addProgramWindows(common::WindowCatalogue& catalogue);

}  // namespace menu
