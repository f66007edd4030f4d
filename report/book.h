#pragma once
// What the calculation books of the sheets share: their opening (title,
// project block, the time of the export, the codes they follow), the
// signature lines, number forms, and the name a book is offered under.
#include <string>
#include <vector>

#include "numbers/datetime.h"
#include "form/project_info.h"
#include "report/rtf.h"

namespace report {

// The project block of a book and the time of its export.
struct BookHead {
    form::ProjectInfo project;
    numbers::DateTime exportedAt;
};

// The codes with their editions.
inline constexpr const char* strengtheningCode = "《混凝土结构加固设计规范》GB 50367-2013";
inline constexpr const char* concreteCode = "《混凝土结构设计规范》GB 50010-2010（2015年版）";

// A book opened with its title, the project block, the time of the export
// and 设计依据 listing `basis`; the header of every page names the project
// and the member.
rtf::Document openBook(std::string_view title, const BookHead& head, const std::vector<std::string>& basis);
// The note at the head of 计算过程: figures are rounded for print, the
// calculation carries them whole.
void roundingNote(rtf::Document& book);
// A carbon-fibre sheet grade with its material requirement: "高强度I级，单位
// 面积质量 ≤ 300 g/m²，不得采用预浸法生产的材料".
std::string sheetGradeText(std::string_view grade);
// The lines 设计、校对、审核 with the names given.
void signatures(rtf::Document& book, const BookHead& head);

// A figure in the general form with its zero before the point: 250,
// 0.111, 14.3.
std::string figure(double v);
// A figure to `decimals` places: fixed(75.3182, 2) is "75.32".
std::string fixed(double v, int decimals);

// The name the save dialog proposes: "<构件编号>计算书.rtf", the characters
// a file name cannot hold replaced by "_".
std::string proposedBookName(const std::string& member);
// The path the book goes to: ".rtf" added unless the name ends in it (any
// case).
std::string bookPath(const std::string& chosen);

}  // namespace report
