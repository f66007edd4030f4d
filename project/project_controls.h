#pragma once
// The controls of the project window (Form10) by what they mean.
#include "form/form_model.h"

namespace project::ctl {

inline constexpr ui::Button newProject{"Command1"};
inline constexpr ui::Button openProject{"Command2"};
inline constexpr ui::Button save{"Command3"};
inline constexpr ui::Button saveAs{"Command4"};
inline constexpr ui::Button recent{"Command15"};  // 最近打开
inline constexpr ui::Label file{"Label1"};  // the project's file, and whether it changed

// The project block.
inline constexpr ui::TextBox name{"Text1"};      // 工程名称
inline constexpr ui::TextBox unit{"Text2"};      // 设计单位
inline constexpr ui::TextBox number{"Text3"};    // 计算编号
inline constexpr ui::TextBox designer{"Text4"};  // 设计
inline constexpr ui::TextBox checker{"Text5"};   // 校对
inline constexpr ui::TextBox approver{"Text6"};  // 审核
inline constexpr ui::LabelArray headCaptions{"Label2"};

inline constexpr ui::Table members{"Table1"};
inline constexpr ui::Label count{"Label3"};

// The kind a new member, a table's export and import are of: 受弯, 受剪, 植筋.
inline constexpr ui::Group kindGroup{"Frame1"};
inline constexpr ui::OptionArray kind{"Option1"};
inline constexpr ui::Button add{"Command5"};
inline constexpr ui::Button open{"Command6"};
inline constexpr ui::Button copy{"Command7"};
inline constexpr ui::Button remove{"Command8"};
inline constexpr ui::Button up{"Command9"};
inline constexpr ui::Button down{"Command10"};
inline constexpr ui::Button calculateAll{"Command11"};
// Every member, or only those whose inputs were refused.
inline constexpr ui::Group filterGroup{"Frame2"};
inline constexpr ui::OptionArray filter{"Option2"};
inline constexpr ui::Button importTable{"Command12"};
inline constexpr ui::Button exportTable{"Command13"};
inline constexpr ui::Button exportBook{"Command14"};  // the project's book in Word
inline constexpr ui::Button pasteRows{"Command16"};   // rows copied from a spreadsheet

}  // namespace project::ctl
