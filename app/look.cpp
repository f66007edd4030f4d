#include "app/look.h"

#include <QCoreApplication>
#include <QHash>
#include <cmath>

namespace app {

QFont fontFor(const ui::Font& font, const ui::Font& fallback) {
    const ui::Font& f = font.points > 0 ? font : fallback;
    QFont q;
    // 宋体 and 新宋体 are Song (serif) faces, 黑体 a Hei (sans) face. No clerical
    // script face is installed for 隶书: the heavy serif stands in for it.
    const std::string& family = f.family;
    if (family == "黑体") {
        q.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")});
    } else {
        q.setFamilies({QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                       QStringLiteral("WenQuanYi Zen Hei")});
    }
    if (family == "隶书") q.setWeight(QFont::Black);
    const double points = f.points > 0 ? f.points : 9;
    q.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    if (f.bold) q.setWeight(family == "隶书" ? QFont::Black : QFont::Bold);
    return q;
}

QColor colour(ui::Rgb rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

QString assetPath(const std::string& name) {
    return QStringLiteral(":/assets/") + QString::fromStdString(name) + QStringLiteral(".svg");
}

QString rasterPath(const std::string& name) {
    return QStringLiteral(":/raster/") + QString::fromStdString(name) + QStringLiteral(".png");
}

QIcon iconFor(const std::string& name) {
    static QHash<QString, QIcon> icons;
    static const bool cleared = [] {
        qAddPostRoutine([] { icons.clear(); });  // the icons go before the application
        return true;
    }();
    (void)cleared;
    const QString key = QString::fromStdString(name);
    if (auto it = icons.constFind(key); it != icons.constEnd()) return *it;
    QIcon icon;
    if (name.empty()) return icon;
    // Drawn when the program was built; each size is read when it is asked for.
    for (const int pixels : {16, 32, 48, 256})
        icon.addFile(rasterPath(name + "_" + std::to_string(pixels)), QSize(pixels, pixels));
    icons.insert(key, icon);
    return icon;
}

}  // namespace app
