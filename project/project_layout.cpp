// Layout of the project window: the file's commands on top, the project
// block under them, the members' table with the member commands beside it.
#include "project/project_controls.h"
#include "project/project_texts.h"
#include "project/project_window.h"

namespace project {

using ui::Control;


namespace {

// The height of every text box in the project block, in the same units as all the positions below.
constexpr int rowHeight = 330;

// Every button is 375 high; only the name, caption, position and width vary.
Control button(const char* name, const char* caption, int left, int top, int width) {
    return ui::make(ui::Kind::Button, name, caption, left, top, width, 375);
}

// The caption sits 45 lower than its row's top and is 255 high. It becomes element `index` of the
// headCaptions label array, so all six captions share one control name.
Control headCaption(int index, const char* caption, int left, int top, int width) {
    return ui::make(ui::Kind::Label, ctl::headCaptions, caption, left, top + 45, width, 255).member(index);
}

}  // namespace

const ui::Form& projectForm() {
    // The form is built once, by a lambda invoked on the first call to initialise a static local;
    // every later call returns that same form.
    static const ui::Form form = [] {
        ui::Form f = ui::makeForm(form::Window::project.name(), text::windowCaption, 12000, 8520, "");
        f.back = 0xF0F0F0;
        f.controls.push_back(button(ctl::newProject, "新建工程", 120, 120, 1215));
        f.controls.push_back(button(ctl::openProject, "打开工程…", 1455, 120, 1215));
        f.controls.push_back(button(ctl::save, "保存", 2790, 120, 855));
        f.controls.push_back(button(ctl::saveAs, "另存为…", 3765, 120, 1095));
        f.controls.push_back(button(ctl::recent, "最近打开…", 4980, 120, 1215));
        // The file label starts with an empty caption.
        f.controls.push_back(ui::make(ui::Kind::Label, ctl::file, "", 6315, 165, 5565, 255));

        f.controls.push_back(headCaption(0, "工程名称", 120, 600, 855));
        f.controls.push_back(ui::box(ctl::name, 1020, 600, 3255, rowHeight));
        f.controls.push_back(headCaption(1, "设计单位", 4440, 600, 855));
        f.controls.push_back(ui::box(ctl::unit, 5340, 600, 3255, rowHeight));
        f.controls.push_back(headCaption(2, "计算编号", 8760, 600, 855));
        f.controls.push_back(ui::box(ctl::number, 9660, 600, 2220, rowHeight));
        f.controls.push_back(headCaption(3, "设计", 120, 1020, 855));
        f.controls.push_back(ui::box(ctl::designer, 1020, 1020, 1695, rowHeight));
        f.controls.push_back(headCaption(4, "校对", 2880, 1020, 495));
        f.controls.push_back(ui::box(ctl::checker, 3420, 1020, 1695, rowHeight));
        f.controls.push_back(headCaption(5, "审核", 5280, 1020, 495));
        f.controls.push_back(ui::box(ctl::approver, 5820, 1020, 1695, rowHeight));

        // The column widths add up to 1200 + 660 + 2040 + 1980 + 2640 + 780 = 9300, inside the
        // table's width of 9600.
        Control table = ui::make(ui::Kind::Table, ctl::members, "", 120, 1500, 9600, 6540);
        table.columns = {{text::columnId, 1200},     {text::columnKind, 660},     {text::columnInputs, 2040},
                         {text::columnResult, 1980}, {text::columnVerdict, 2640}, {text::columnState, 780}};
        table.accessibleName = "构件";
        f.controls.push_back(table);
        f.controls.push_back(ui::make(ui::Kind::Label, ctl::count, "", 120, 8160, 9600, 255));

        f.controls.push_back(ui::frame(ctl::kindGroup, 9840, 1500, 2040, 1095));
        // The options are placed relative to the kind frame, at tops 75, 405 and 735. Their
        // captions come from kindCaptions, so option i corresponds to Kind value i.
        for (int i = 0; i < 3; ++i)
            f.controls.push_back(ui::option(ctl::kind, i, kindCaptions[i], ctl::kindGroup, 180, 75 + 330 * i, 1695, 300));
        f.controls.push_back(button(ctl::add, "添加构件", 9840, 2700, 2040));
        f.controls.push_back(button(ctl::open, "打开", 9840, 3135, 2040));
        f.controls.push_back(button(ctl::copy, "复制构件", 9840, 3570, 2040));
        f.controls.push_back(button(ctl::remove, "删除", 9840, 4005, 2040));
        f.controls.push_back(button(ctl::up, "上移", 9840, 4440, 975));
        f.controls.push_back(button(ctl::down, "下移", 10905, 4440, 975));
        f.controls.push_back(button(ctl::calculateAll, "全部计算", 9840, 4995, 2040));
        f.controls.push_back(ui::frame(ctl::filterGroup, 9840, 5535, 2040, 765));
        // Option 0 shows every member; option 1 shows only the members whose inputs were refused.
        f.controls.push_back(ui::option(ctl::filter, 0, "显示全部构件", ctl::filterGroup, 180, 75, 1785, 300));
        f.controls.push_back(ui::option(ctl::filter, 1, "只显示输入有误", ctl::filterGroup, 180, 405, 1785, 300));
        f.controls.push_back(button(ctl::importTable, "导入表格…", 9840, 6420, 2040));
        f.controls.push_back(button(ctl::exportTable, "导出表格…", 9840, 6855, 2040));
        f.controls.push_back(button(ctl::pasteRows, "粘贴表格行", 9840, 7290, 2040));
        f.controls.push_back(button(ctl::exportBook, "导出工程计算书…", 9840, 7725, 2040));
        // The tab order is derived from the controls' positions, so it must be computed after the
        // last control is added.
        f.tabOrder = ui::readingOrder(f);
        return f;
    }();
    return form;
}

}  // namespace project
