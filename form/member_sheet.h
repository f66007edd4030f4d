#pragma once
// A sheet whose inputs can be a project's member: 保存到工程 (Ctrl+S), its
// title naming the member it shows, the question before its changes are
// lost, and the book's project block filled from the project.
#include <string>

#include "form/form_core.h"
#include "form/project_port.h"

namespace form {

class MemberSheet : public FormCore, public MemberView {
public:
    MemberSheet(Services& services, const ui::Form& form, Window window);
    ~MemberSheet() override;

    bool showMember(const std::string& id, const Fields& inputs, std::string& why) final;
    void nameMember(const std::string& id) final;
    void releaseMember() final;
    // The 编号 of the member shown; empty when none is.
    const std::string& memberId() const { return memberId_; }

protected:
    // Puts the fields into the window as the user would have set them; false,
    // with the reason, when they name no input of the sheet.
    virtual bool enterFields(const Fields& inputs, std::string& why) = 0;
    bool mayClose() override;

private:
    Window window_;
    std::string memberId_;
};

}  // namespace form
