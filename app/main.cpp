#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

#include "app/forms.h"
#include "files/file_system.h"
#include "numbers/datetime.h"
#include "project/command_line.h"

int main(int argc, char** argv) {
    // jiagu --calculate FILE.jgproj: the project's work without windows.
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (project::asksToCalculate(args)) {
        files::LocalFileSystem files;
        return project::calculateFromCommandLine(args, std::cout, std::cerr, files, numbers::localNow());
    }
    QApplication application(argc, argv);
    return app::runProgram(args);
}
