#pragma once
// Every window of the program, and the start of the program.
#include <string>
#include <vector>

namespace app {

class QtServices;

// Registers every window of the program (program::addProgramWindows).
void registerForms(QtServices& services);

// Runs the program in the application already constructed: its name and
// icon, Qt's Chinese texts, the services, every window, then the main
// menu, or the project window with the project file the arguments name;
// returns the exit code once the last window has closed.
int runProgram(const std::vector<std::string>& args);

}  // namespace app
