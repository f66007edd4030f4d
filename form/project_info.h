#pragma once
#include <string>

namespace form {

// Who and what a calculation book is for: the project, the member, and the
// engineers who design, check and approve it. Any of them may be empty.
struct ProjectInfo {
    std::string project;   // 工程名称
    std::string member;    // 构件编号
    std::string designer;  // 设计
    std::string checker;   // 校对
    std::string approver;  // 审核
    friend bool operator==(const ProjectInfo&, const ProjectInfo&) = default;
};

}  // namespace form
