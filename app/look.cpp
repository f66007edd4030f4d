#include "app/look.h"

#include <QCoreApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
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

namespace {

// An icon drawn from its SVG only when a size of it is asked for (the
// offscreen platform never asks; X11 asks for every listed size once).
class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(QString path) : path_(std::move(path)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        QSvgRenderer(path_).render(painter, rect);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QString key = QStringLiteral("jiagu-icon:%1:%2x%3").arg(path_).arg(size.width()).arg(size.height());
        QPixmap pixmap;
        if (mode == QIcon::Normal && QPixmapCache::find(key, &pixmap)) return pixmap;
        pixmap = QPixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        painter.end();
        if (mode == QIcon::Normal) QPixmapCache::insert(key, pixmap);
        return pixmap;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(256, 256)};
    }
    QIconEngine* clone() const override { return new SvgIconEngine(path_); }
    QString key() const override { return QStringLiteral("jiagu-svg"); }

private:
    QString path_;
};

}  // namespace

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
    if (QSvgRenderer(assetPath(name)).isValid()) icon = QIcon(new SvgIconEngine(assetPath(name)));
    icons.insert(key, icon);
    return icon;
}

}  // namespace app
