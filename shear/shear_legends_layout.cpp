// Layout of the shear sheet's two legend windows.
#include "shear/shear_legends.h"

namespace shear {

using ui::Control;
using ui::Kind;

namespace {

ui::Form legend(const char* name, const char* caption, int width, int height, const char* icon, int left, int top,
                int pictureWidth, int pictureHeight, const char* drawing) {
    ui::Form f = ui::makeForm(name, caption, width, height, "", icon);
    f.back = 0x000000;
    Control picture = ui::make(Kind::Picture, "Picture1", "", left, top, pictureWidth, pictureHeight);
    picture.picture = drawing;
    picture.accessibleName = caption;
    f.controls.push_back(picture);
    return f;
}

}  // namespace

const ui::Form& uHoopLegendForm() {
    static const ui::Form form = legend("Form5", "图例", 7620, 4215, "app_icon", 0, 0, 7695, 4215, "form5_legend");
    return form;
}

// The picture box starts 240 twips left of the client area and is taller
// than it, so the drawing is cut at its left and bottom edges.
const ui::Form& bondingFormLegendForm() {
    static const ui::Form form = legend("Form6", "图例", 11235, 4170, "app_icon", -240, 0, 11535, 4335, "form6_legend");
    return form;
}

}  // namespace shear
