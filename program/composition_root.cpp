#include "program/composition_root.h"

#include "anchorage/anchorage_sheet.h"
#include "bending/bending_sheet.h"
#include "column/column_sheet.h"
#include "menu/menu.h"
#include "project/project_window.h"
#include "project/user_folder.h"
#include "rebar_area/rebar_area_sheet.h"
#include "shear/shear_legends.h"
#include "shear/shear_sheet.h"

namespace program {

namespace {

template <class Core> form::WindowCatalogue::Factory make() {
    return [](form::Services& services) { return std::make_unique<Core>(services); };
}

// The program's project, given to the services once.
project::ProjectSession& sessionOf(form::Services& services) {
    if (!services.project()) services.adoptProject(std::make_unique<project::ProjectSession>(services));
    return dynamic_cast<project::ProjectSession&>(*services.project());
}

// The session of a run of the program: its recent files and recovery copies
// in the user's folder.
project::ProjectSession& programSessionOf(form::Services& services) {
    if (!services.project())
        services.adoptProject(std::make_unique<project::ProjectSession>(services, project::userDataFolder()));
    return dynamic_cast<project::ProjectSession&>(*services.project());
}

}  // namespace

void startProject(form::Services& services) { programSessionOf(services); }

void openFirstWindow(form::Services& services, const std::vector<std::string>& args) {
    if (args.empty() || args.front().starts_with("--")) {
        // A run that did not end left a recovery copy: the project window
        // opens with it, beside the menu.
        services.openWindow(form::Window::menu);
        if (sessionOf(services).offerRecovery()) services.openWindow(form::Window::project);
        return;
    }
    // Opened before its window, which shows it as it opens (a refusal is
    // said first, and the window shows the empty project).
    sessionOf(services).open(args.front());
    services.openWindow(form::Window::project);
}

void addProgramWindows(form::WindowCatalogue& catalogue) {
    using W = form::Window;
    catalogue.add(W::menu, make<menu::Menu>());
    catalogue.add(W::about, make<menu::About>());
    catalogue.add(W::bending, make<bending::BendingSheet>());
    catalogue.add(W::shear, make<shear::ShearSheet>());
    catalogue.add(W::uHoopLegend, make<shear::UHoopLegend>());
    catalogue.add(W::bondingFormLegend, make<shear::BondingFormLegend>());
    catalogue.add(W::column, make<column::ColumnSheet>());
    catalogue.add(W::anchorage, make<anchorage::AnchorageSheet>());
    catalogue.add(W::rebarArea, make<rebar_area::RebarAreaSheet>());
    catalogue.add(W::project, [](form::Services& services) {
        return std::make_unique<project::ProjectWindow>(services, sessionOf(services));
    });
}

}  // namespace program
