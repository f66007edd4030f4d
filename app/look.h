#pragma once
// Fonts, colours and artwork of the windows.
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include "form/form_model.h"

class QEvent;
class QPainter;

namespace app {

// The installed CJK font that stands in for a named Chinese font, at the
// pixel size the point size has at 96 dots per inch.
QFont fontFor(const ui::Font& font, const ui::Font& fallback);
QColor colour(ui::Rgb rgb);
// Resource path of an asset by name: ":/assets/<name>.svg".
QString assetPath(const std::string& name);
// Resource path of an asset drawn into a PNG when the program was built:
// ":/raster/<name>.png" (a window background, or "app_icon_<pixels>"), and
// ":/raster/<name>@2x.png" for a background drawn at twice its size.
QString rasterPath(const std::string& name, int ratio = 1);
// The window icon: the PNGs drawn at build time at the sizes they were drawn
// for, the SVG drawn at any other size (a size × a screen's pixel ratio).
QIcon iconFor(const std::string& name);

// An asset drawn for a device pixel ratio: its own size × ratio in device
// pixels (rounded), with that device pixel ratio, so that it covers its own
// size in a window one device pixel to one. Ratios 1 and 2 of a background
// are the PNGs drawn at build time; any other asset or ratio is drawn from
// the SVG, once for each ratio.
QPixmap artwork(const std::string& name, qreal ratio);
// The device pixel ratio of the pixels a painter draws: a window's screen
// ratio, or that of the pixmap a widget is rendered into.
qreal ratioOf(const QPainter& painter);
// Whether a widget's device pixel ratio may have changed with this event:
// its window moved to another screen, or the screen's ratio changed.
bool ratioMayHaveChanged(const QEvent* event);

}  // namespace app
