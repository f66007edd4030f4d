#pragma once
// What a sheet asks of the program's open project (工程): the sheet shows
// one of its members, or none. The project, its file and its window are
// the project's own (project/); a sheet knows only this port.
#include <optional>
#include <string>

#include "form/fields.h"
#include "form/windows.h"

namespace form {

// A sheet that can show a project's member: its inputs as fields, both
// ways.
class MemberView {
public:
    virtual ~MemberView() = default;
    // The inputs as they stand in the window.
    virtual Fields memberFields() const = 0;
    // Shows the member `id` with these inputs; false, with the reason, when
    // the fields name no input of the sheet.
    virtual bool showMember(const std::string& id, const Fields& inputs, std::string& why) = 0;
    // The sheet's inputs are member `id` now (saved to the project).
    virtual void nameMember(const std::string& id) = 0;
    // The sheet shows no member any more (its member was deleted).
    virtual void releaseMember() = 0;
};

class ProjectPort {
public:
    virtual ~ProjectPort() = default;
    // A sheet's window came and goes.
    virtual void attach(Window sheet, MemberView& view) = 0;
    virtual void detach(Window sheet) = 0;
    // 保存到工程: the sheet's inputs go to the member it shows, or to a new
    // member of the project (its 编号 asked; a project begun when none is
    // open).
    virtual void saveMember(Window sheet) = 0;
    // The user closes the sheet: whether it may close. A sheet whose inputs
    // differ from its member's asks 保存 / 不保存 / 取消 first.
    virtual bool mayCloseSheet(Window sheet) = 0;
    // A minute passed: the project changed since is copied for recovery.
    virtual void keepRecovery() = 0;
};

}  // namespace form
