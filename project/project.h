#pragma once
// A building's strengthening as one project (工程): its block (工程名称,
// 设计单位, 计算编号, 设计, 校对, 审核) and its members in order, each with a
// 构件编号 unique within the project, a kind, its inputs exactly as the
// engineer set them (the sheet's named fields) and its last result. Each
// member is calculated here, without a window, by its sheet's own input
// record, checks and design.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/fields.h"

namespace project {

enum class Kind { Bending, Shear, Anchorage };
// 受弯, 受剪, 植筋: as the file and the table name the kinds.
inline constexpr const char* kindCaptions[] = {"受弯", "受剪", "植筋"};
std::optional<Kind> kindNamed(std::string_view caption);
inline const char* captionOf(Kind kind) { return kindCaptions[static_cast<int>(kind)]; }

struct Head {
    std::string project;   // 工程名称
    std::string unit;      // 设计单位
    std::string number;    // 计算编号
    std::string designer;  // 设计
    std::string checker;   // 校对
    std::string approver;  // 审核
    friend bool operator==(const Head&, const Head&) = default;
};

// A member's calculation as the sheet shows it: the result fields that
// carry figures ("206.2mm", "646.3mm"), and the verdict or the refusal.
struct Result {
    std::vector<std::string> figures;
    std::string verdict;
    bool refused = false;  // the inputs were refused: the verdict is the refusal
    friend bool operator==(const Result&, const Result&) = default;
};

struct Member {
    std::string id;  // 构件编号
    Kind kind = Kind::Bending;
    form::Fields inputs;
    // The last calculation, and whether the inputs changed since.
    std::optional<Result> result;
    bool changed = false;
    friend bool operator==(const Member&, const Member&) = default;
};

struct Project {
    Head head;
    std::vector<Member> members;
    friend bool operator==(const Project&, const Project&) = default;
};

// The inputs a member of the kind starts with: the sheet's defaults.
form::Fields defaultInputs(Kind kind);

// Calculates the member's inputs as its sheet would: the same checks, the
// same design, the same texts.
Result calculate(Kind kind, const form::Fields& inputs);
// Calculates every member, keeping each result with it.
void calculateAll(Project& project);

}  // namespace project
