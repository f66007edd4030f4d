// Build-time tool: draws an SVG of assets/ into a PNG, so that a window's
// background and the icon cost a PNG decode at start-up instead of an SVG
// drawing (the menu's background alone takes some 20-30 ms to draw).
//
//   raster_asset <in.svg> <out.png>           at the drawing's own size
//   raster_asset <in.svg> <out.png> <pixels>  square, for the icon
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: raster_asset <in.svg> <out.png> [pixels]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "raster_asset: %s is not a drawing\n", argv[1]);
        return 1;
    }
    QSize size = renderer.defaultSize();
    if (argc == 4) {
        const int pixels = std::atoi(argv[3]);
        if (pixels <= 0) {
            std::fprintf(stderr, "raster_asset: bad size %s\n", argv[3]);
            return 2;
        }
        size = QSize(pixels, pixels);
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    painter.end();
    // An opaque drawing is stored without its alpha channel: smaller, and
    // drawn without blending.
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    if (opaque.convertToFormat(QImage::Format_ARGB32_Premultiplied) == image) image = opaque;
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG", 50)) {
        std::fprintf(stderr, "raster_asset: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
