#pragma once
// The folder the program keeps its own files in for the user (the recent
// projects, the recovery copy of a project not saved yet): on Windows
// %LOCALAPPDATA%\jiagu, elsewhere $XDG_DATA_HOME/jiagu or
// ~/.local/share/jiagu. Made when missing; empty when there is none.
#include <string>

namespace project {

std::string userDataFolder();

}  // namespace project
