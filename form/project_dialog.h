#pragma once
// Modal dialogs as cores, and the one that asks who and what a calculation
// book is for. A face shows a dialog's window from its layout as it shows a
// sheet (Services::runDialog) until the core has finished; closing the
// window dismisses it.
#include "form/form_core.h"
#include "form/project_info.h"

namespace form {

class DialogCore : public FormCore {
public:
    using FormCore::FormCore;

    // Whether the dialog has ended, and whether by its OK.
    bool finished() const { return finished_; }
    bool accepted() const { return accepted_; }
    // The user closed the window (its close box, Escape): as Cancel.
    void dismiss() { finish(false); }
    // The button Enter presses.
    virtual std::optional<ui::Button> defaultButton() const { return std::nullopt; }

protected:
    void finish(bool accepted) {
        if (finished_) return;
        finished_ = true;
        accepted_ = accepted;
    }

private:
    bool finished_ = false;
    bool accepted_ = false;
};

// The controls of the project dialog.
namespace project_ctl {
inline constexpr ui::TextBox project{"Text1"};   // 工程名称
inline constexpr ui::TextBox member{"Text2"};    // 构件编号
inline constexpr ui::TextBox designer{"Text3"};  // 设计
inline constexpr ui::TextBox checker{"Text4"};   // 校对
inline constexpr ui::TextBox approver{"Text5"};  // 审核
inline constexpr ui::Button ok{"Command1"};
inline constexpr ui::Button cancel{"Command2"};
}  // namespace project_ctl

const ui::Form& projectDialogForm();

// Asks for 工程名称, 构件编号, 设计, 校对 and 审核, the boxes filled with
// what was given last; OK takes them as typed, blanks around them aside.
class ProjectDialog final : public DialogCore {
public:
    ProjectDialog(Services& services, ProjectInfo initial);
    // What the boxes hold now.
    ProjectInfo info() const;
    std::optional<ui::Button> defaultButton() const override { return project_ctl::ok; }

private:
    void formLoad() override;
    ProjectInfo initial_;
};

}  // namespace form
