// Renders the front end's pictures: every line of the manifest names a PNG,
// its size, an optional tint and the SVG it is drawn from (a symbolic icon of
// the Adwaita theme or one of our own drawings).
//
//   thermiqa_icon_gen <manifest> <adwaita dir> <own svg dir> <output dir>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

// Answers a null image when the SVG cannot be loaded; otherwise the drawing is painted into a
// transparent square of size by size pixels.
QImage render(const QString& svg_path, int size)
{
    QSvgRenderer renderer(svg_path);
    if (!renderer.isValid()) {
        return QImage();
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Keep the drawing's aspect ratio, centred in the square.
    const QSizeF natural = renderer.defaultSize();
    QRectF target(0, 0, size, size);
    // A drawing without a usable natural size is stretched over the whole square. Otherwise, for
    // example, a 24 x 16 drawing at size 48 fits to 48 x 32 and is placed at (0, 8).
    if (natural.width() > 0 && natural.height() > 0) {
        const QSizeF fitted = natural.scaled(size, size, Qt::KeepAspectRatio);
        target = QRectF(
            (size - fitted.width()) / 2, (size - fitted.height()) / 2, fitted.width(), fitted.height());
    }
    renderer.render(&painter, target);
    return image;
}

// Every pixel takes the tint's colour and keeps its own coverage.
QImage tinted(const QImage& source, const QColor& tint)
{
    // Converting to straight (non-premultiplied) ARGB lets the colour be replaced while alpha is
    // kept. In the premultiplied format a colour channel above its alpha would be invalid.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            line[x] = qRgba(tint.red(), tint.green(), tint.blue(), qAlpha(line[x]));
        }
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // A usage error exits with 2, and any other failure exits with 1.
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <manifest> <adwaita dir> <own svg dir> <output dir>\n", argv[0]);
        return 2;
    }
    QFile manifest(QString::fromLocal8Bit(argv[1]));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QString adwaita = QString::fromLocal8Bit(argv[2]);
    const QString own = QString::fromLocal8Bit(argv[3]);
    const QDir out(QString::fromLocal8Bit(argv[4]));
    // The result is not checked: if the folder cannot be made, each save below fails and is
    // counted.
    QDir().mkpath(out.path());

    int failures = 0;
    QTextStream in(&manifest);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        // Fields are separated by spaces, so no field can contain one; the order is name, size,
        // tint, source.
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() != 4) {
            std::fprintf(stderr, "bad manifest line: %s\n", qPrintable(line));
            ++failures;
            continue;
        }
        const QString& name = fields.at(0);
        const int size = fields.at(1).toInt();
        const QString& tint = fields.at(2);
        const QString& source = fields.at(3);
        QString svg;
        // For example, "adwaita:go-next" becomes <adwaita dir>/go-next-symbolic.svg. A source with
        // any other prefix leaves svg empty and fails.
        if (source.startsWith(QLatin1String("adwaita:"))) {
            svg = adwaita + QLatin1Char('/') + source.mid(8) + QLatin1String("-symbolic.svg");
        } else if (source.startsWith(QLatin1String("own:"))) {
            svg = own + QLatin1Char('/') + source.mid(4);
        }
        QImage image = size > 0 && !svg.isEmpty() ? render(svg, size) : QImage();
        if (image.isNull()) {
            std::fprintf(stderr, "cannot render %s from %s\n", qPrintable(name), qPrintable(svg));
            ++failures;
            continue;
        }
        if (tint != QLatin1String("none")) {
            image = tinted(image, QColor(tint));
        }
        if (!image.save(out.filePath(name), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
            ++failures;
        }
    }
    // Bad lines do not stop the run, so every failing line is reported before the exit code shows
    // that some failed.
    return failures == 0 ? 0 : 1;
}
