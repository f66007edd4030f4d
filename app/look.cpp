#include "app/look.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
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

QIcon iconFor(const std::string& name) {
    // Drawn once per run at the sizes a window manager asks for.
    static QHash<QString, QIcon> drawn;
    static const bool cleared = [] {
        qAddPostRoutine([] { drawn.clear(); });  // the pixmaps go before the application
        return true;
    }();
    (void)cleared;
    const QString key = QString::fromStdString(name);
    if (auto it = drawn.constFind(key); it != drawn.constEnd()) return *it;
    QIcon icon;
    if (name.empty()) return icon;
    QSvgRenderer renderer(assetPath(name));
    if (!renderer.isValid()) return icon;
    for (int size : {16, 32, 48, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    drawn.insert(key, icon);
    return icon;
}

}  // namespace app
