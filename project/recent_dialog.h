#pragma once
// 最近打开: the project files opened or saved last, newest first, one to
// choose (a double click, Enter or 打开).
#include <optional>
#include <string>
#include <vector>

#include "form/project_dialog.h"

namespace project {

namespace recent_ctl {
inline constexpr ui::Table files{"Table1"};
inline constexpr ui::Button open{"Command1"};
inline constexpr ui::Button cancel{"Command2"};
}  // namespace recent_ctl

const ui::Form& recentDialogForm();

class RecentDialog final : public form::DialogCore {
public:
    RecentDialog(form::Services& services, std::vector<std::string> paths);
    // The file chosen, once the dialog ended by 打开.
    std::optional<std::string> chosen() const;
    std::optional<ui::Button> defaultButton() const override { return recent_ctl::open; }

private:
    void formLoad() override;
    std::vector<std::string> paths_;
};

}  // namespace project
