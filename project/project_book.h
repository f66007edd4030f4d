#pragma once
// The project's calculation book, one Word document (RTF): a cover with the
// project block (工程名称, 设计单位, 计算编号, the number of members, the
// time) and the signatures 设计, 校对, 审核 with their date lines; a contents
// list of the chapters; then each member's book as a chapter from a new
// page, under its own heading, as the member's sheet exports it. The pages
// are numbered "第 X 页 共 Y 页" over the whole document. A member whose
// inputs are refused gets a chapter that says why.
#include <string>

#include "numbers/datetime.h"
#include "project/project.h"

namespace project {

std::string projectBook(const Project& project, const numbers::DateTime& at);

// The name the save dialog proposes: "<工程名称>计算书.rtf".
std::string proposedProjectBookName(const Project& project);

}  // namespace project
