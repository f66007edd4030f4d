/*
 * Builds the project dialog's layout once and drives it: five labelled text boxes for the project
 * block, plus OK and Cancel, whose clicks finish the dialog accepted or not. formLoad fills the
 * boxes from the info given at construction, and info() reads them back with surrounding blanks
 * trimmed.
 */
#include "form/project_dialog.h"

#include <utility>

#include "form/dialog_texts.h"

namespace form {

namespace {

// Blanks, tabs and ideographic spaces around a name do not belong to it.
std::string trimmed(const std::string& s) {
    constexpr std::string_view ideographicSpace = "\xE3\x80\x80";
    std::string_view v = s;
    // Repeats until a pass removes nothing, because the two kinds may alternate: for an
    // ideographic space then a blank before "x", pass one takes the ideographic space, pass two
    // the blank, and pass three finds nothing.
    for (bool trimming = true; trimming;) {
        trimming = false;
        while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1), trimming = true;
        while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1), trimming = true;
        if (v.starts_with(ideographicSpace)) v.remove_prefix(ideographicSpace.size()), trimming = true;
        if (v.ends_with(ideographicSpace)) v.remove_suffix(ideographicSpace.size()), trimming = true;
    }
    return std::string(v);
}

}  // namespace

const ui::Form& projectDialogForm() {
    // Built by the lambda on first call and kept for the program's life; a static's initialisation
    // runs once even under concurrent callers.
    static const ui::Form form = [] {
        using ui::Kind;
        ui::Form f = ui::makeForm("FormBook", dialog::bookInfoTitle, 5760, 3390, "");
        const std::pair<ui::TextBox, const char*> rows[] = {
            {project_ctl::project, dialog::bookProject},   {project_ctl::member, dialog::bookMember},
            {project_ctl::designer, dialog::bookDesigner}, {project_ctl::checker, dialog::bookChecker},
            {project_ctl::approver, dialog::bookApprover},
        };
        // Rows step 480 twips, so the boxes' tops are 240, 720, 1200, 1680 and 2160, each label 45
        // twips lower than its box.
        int top = 240;
        int label = 1;
        for (const auto& [box, caption] : rows) {
            f.controls.push_back(
                ui::make(Kind::Label, "Label" + std::to_string(label++), caption, 240, top + 45, 1200, 255));
            ui::Control edit = ui::box(box, 1560, top, 3960, 330);
            edit.accessibleName = caption;
            f.controls.push_back(edit);
            top += 480;
        }
        f.controls.push_back(ui::make(Kind::Button, project_ctl::ok, dialog::ok, 2880, 2700, 1215, 405));
        f.controls.push_back(ui::make(Kind::Button, project_ctl::cancel, dialog::cancel, 4305, 2700, 1215, 405));
        // Each box forms its own row and labels are no stops, so the order is Text1 to Text5, then
        // OK before Cancel, which share a top.
        f.tabOrder = ui::readingOrder(f);
        return f;
    }();
    return form;
}

ProjectDialog::ProjectDialog(Services& services, ProjectInfo initial)
    : DialogCore(services, projectDialogForm()), initial_(std::move(initial)) {
    onClick(project_ctl::ok, [this] { finish(true); });
    onClick(project_ctl::cancel, [this] { finish(false); });
}

void ProjectDialog::formLoad() {
    setText(project_ctl::project, initial_.project);
    setText(project_ctl::member, initial_.member);
    setText(project_ctl::designer, initial_.designer);
    setText(project_ctl::checker, initial_.checker);
    setText(project_ctl::approver, initial_.approver);
}

ProjectInfo ProjectDialog::info() const {
    return {trimmed(text(project_ctl::project)), trimmed(text(project_ctl::member)),
            trimmed(text(project_ctl::designer)), trimmed(text(project_ctl::checker)),
            trimmed(text(project_ctl::approver))};
}

}  // namespace form
