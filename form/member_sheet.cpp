/*
 * Connects a sheet core to the open project through ProjectPort: construction adds the Ctrl+S save
 * command and attaches the sheet under its window, and destruction detaches it. Naming a member
 * sets the title to "id - caption", and releasing it restores the form's own caption.
 */
#include "form/member_sheet.h"

#include "form/dialog_texts.h"

namespace form {

MemberSheet::MemberSheet(Services& services, const ui::Form& form, Window window)
    : FormCore(services, form), window_(window) {
    addCommand({"saveToProject", dialog::saveToProjectCommand, Shortcut{'S'}, std::nullopt, [this] {
                    if (ProjectPort* project = this->services().project()) project->saveMember(window_);
                }});
    if (ProjectPort* project = services.project()) project->attach(window_, *this);
}

MemberSheet::~MemberSheet() {
    if (ProjectPort* project = services().project()) project->detach(window_);
}

bool MemberSheet::showMember(const std::string& id, const Fields& inputs, std::string& why) {
    // On rejection nameMember is never reached, so memberId_ and the title stay as they were.
    if (!enterFields(inputs, why)) return false;
    nameMember(id);
    return true;
}

void MemberSheet::nameMember(const std::string& id) {
    memberId_ = id;
    setTitle(id + " - " + form().caption);
}

void MemberSheet::releaseMember() {
    memberId_.clear();
    setTitle(form().caption);
}

bool MemberSheet::mayClose() {
    ProjectPort* project = services().project();
    // Without a project, the sheet closes without asking.
    return !project || project->mayCloseSheet(window_);
}

}  // namespace form
