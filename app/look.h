#pragma once
// Fonts, colours and artwork of the windows.
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

#include "common/form_model.h"

namespace app {

// The installed CJK font that stands in for a named Chinese font, at the
// pixel size the point size has at 96 dots per inch.
QFont fontFor(const ui::Font& font, const ui::Font& fallback);
QColor colour(ui::Rgb rgb);
// Resource path of an asset by name: ":/assets/<name>.svg".
QString assetPath(const std::string& name);
// Resource path of an asset drawn into a PNG when the program was built:
// ":/raster/<name>.png" (a window background, or "app_icon_<pixels>").
QString rasterPath(const std::string& name);
QIcon iconFor(const std::string& name);

}  // namespace app
