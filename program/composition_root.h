#pragma once
// Every window of the program with the core it opens with, for whichever
// face shows them.
#include "form/window_catalogue.h"

namespace program {

// Adds each of the program's windows to `catalogue` under its own name.
void addProgramWindows(form::WindowCatalogue& catalogue);

}  // namespace program
