#include "project/recent_dialog.h"

#include "form/dialog_texts.h"

namespace project {

namespace {

std::pair<std::string, std::string> nameAndFolder(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos) return {path, ""};
    return {path.substr(slash + 1), path.substr(0, slash)};
}

}  // namespace

const ui::Form& recentDialogForm() {
    static const ui::Form form = [] {
        ui::Form f = ui::makeForm("FormRecent", "最近打开的工程", 8400, 4290, "");
        ui::Control table = ui::make(ui::Kind::Table, recent_ctl::files, "", 120, 120, 8160, 3420);
        table.columns = {{"工程文件", 2520}, {"位置", 5580}};
        table.accessibleName = "最近打开的工程";
        f.controls.push_back(table);
        f.controls.push_back(ui::make(ui::Kind::Button, recent_ctl::open, "打开", 5640, 3720, 1215, 405));
        f.controls.push_back(ui::make(ui::Kind::Button, recent_ctl::cancel, form::dialog::cancel, 7065, 3720, 1215, 405));
        f.tabOrder = ui::readingOrder(f);
        return f;
    }();
    return form;
}

RecentDialog::RecentDialog(form::Services& services, std::vector<std::string> paths)
    : DialogCore(services, recentDialogForm()), paths_(std::move(paths)) {
    onClick(recent_ctl::open, [this] {
        if (selectedRow(recent_ctl::files) >= 0) finish(true);
    });
    onClick(recent_ctl::cancel, [this] { finish(false); });
    onRowOpened(recent_ctl::files, [this](int) { finish(true); });
}

void RecentDialog::formLoad() {
    Rows rows;
    for (const std::string& path : paths_) {
        const auto [name, folder] = nameAndFolder(path);
        rows.push_back({name, folder});
    }
    setRows(recent_ctl::files, std::move(rows));
    selectRow(recent_ctl::files, paths_.empty() ? -1 : 0);
}

std::optional<std::string> RecentDialog::chosen() const {
    const int row = selectedRow(recent_ctl::files);
    if (!accepted() || row < 0 || row >= static_cast<int>(paths_.size())) return std::nullopt;
    return paths_[static_cast<std::size_t>(row)];
}

}  // namespace project
