#pragma once
// Every window of the program with the core it opens with, for whichever
// face shows them.
#include <string>
#include <vector>

#include "form/window_catalogue.h"

namespace program {

// Adds each of the program's windows to `catalogue` under its own name.
void addProgramWindows(form::WindowCatalogue& catalogue);
// Gives the services the program's project, which the sheets save their
// members to and the project window shows: once, before a window opens.
void startProject(form::Services& services);
// The first window of a run: the project window showing the project file
// named on the command line (a double click on a project file), else the
// main menu.
void openFirstWindow(form::Services& services, const std::vector<std::string>& args);

}  // namespace program
