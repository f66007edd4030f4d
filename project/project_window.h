#pragma once
// The project window (Form10): the project block, the members' table (构件
// 编号, 类型, the main inputs, 结果, 结论, 状态), sorted by a heading's click
// and filtered to the members whose inputs were refused, and the commands
// on the project and its members.
#include <cstddef>
#include <vector>

#include "form/form_core.h"
#include "project/project_session.h"

namespace project {

const ui::Form& projectForm();

// A member's row of the table.
std::vector<std::string> rowOf(const Member& member);

class ProjectWindow final : public form::FormCore {
public:
    ProjectWindow(form::Services& services, ProjectSession& session);
    ~ProjectWindow() override;

    // The member shown in each row of the table, by its place in the
    // project.
    const std::vector<std::size_t>& order() const { return order_; }

private:
    void formLoad() override;
    bool mayClose() override { return session_.close(); }
    // Shows the project as it stands.
    void showProject();
    void readHead();
    // The chosen member's place in the project, if a row is chosen.
    std::optional<std::size_t> chosen() const;
    void choose(std::size_t member);
    Kind kindChosen() const;
    void sortBy(int column);

    ProjectSession& session_;
    std::vector<std::size_t> order_;
    int sortColumn_ = -1;  // none: the project's order
    bool descending_ = false;
    bool showing_ = false;  // the boxes are being set from the project
};

}  // namespace project
