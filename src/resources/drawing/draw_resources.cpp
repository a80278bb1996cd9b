// Draws the program's own pictures: the style-sheet images of check boxes, combo-box
// arrows and the search field, the splash image, and the benchmark's picture, dial and
// rating stars. (The theme icons that the silk set
// lacks are SVG files written by scripts/draw-theme-icons.py.) The pictures are kept in
// the repository; run this again after changing it:
//
//   g++ -std=c++20 -fPIC draw_resources.cpp -o /tmp/draw_resources \
//       $(pkg-config --cflags --libs Qt6Gui) && \
//   QT_QPA_PLATFORM=offscreen /tmp/draw_resources src/resources
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
QString g_root;

QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void save(const QImage& image, const QString& relative)
{
    const QString path = g_root + "/" + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG")) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// A 13 x 13 check box: frame, face and (when checked) a tick.
void drawCheckBox(const QString& name, bool checked, QColor face, QColor frame, QColor tick)
{
    QImage image = canvas(13, 13);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 13);
    g.setColorAt(0, face.lighter(125));
    g.setColorAt(1, face);
    p.setPen(QPen(frame, 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 12, 12), 2, 2);
    if (checked)
    {
        QPainterPath path;
        path.moveTo(3, 6.5);
        path.lineTo(5.5, 9.5);
        path.lineTo(10, 3.5);
        p.setPen(QPen(tick, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    save(image, "style_images/" + name + ".png");
}

void drawComboArrow(const QString& name, bool open, QColor color)
{
    QImage image = canvas(9, 6);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    QPolygonF triangle;
    if (open)
        triangle << QPointF(0.5, 5.5) << QPointF(8.5, 5.5) << QPointF(4.5, 0.5);
    else
        triangle << QPointF(0.5, 0.5) << QPointF(8.5, 0.5) << QPointF(4.5, 5.5);
    p.drawPolygon(triangle);
    save(image, "style_images/" + name + ".png");
}

void drawSearch()
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 200, 200), 1.6));
    p.drawEllipse(QRectF(2, 2, 8, 8));
    p.setPen(QPen(QColor(200, 200, 200), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    save(image, "style_images/FilterSearch.png");
}

// The splash image: a dark field with a soft grain pattern, the product name and a
// band at the bottom for the start-up message.
void drawSplash()
{
    const int w = 560;
    const int h = 320;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, w, h);
    bg.setColorAt(0, QColor(38, 44, 58));
    bg.setColorAt(1, QColor(18, 20, 26));
    p.fillRect(image.rect(), bg);
    // Noise fading out toward the right: the picture before and after denoising.
    unsigned seed = 12345;
    for (int y = 0; y < h - 50; y += 2)
        for (int x = 0; x < w; x += 2)
        {
            seed = seed * 1103515245u + 12345u;
            const double strength = std::max(0.0, 1.0 - double(x) / (w * 0.55));
            const int n = int(((seed >> 16) % 61) - 30);
            const int a = int(std::abs(n) * strength * 2.2);
            if (a < 4) continue;
            p.fillRect(x, y, 2, 2, QColor(n > 0 ? 255 : 0, n > 0 ? 255 : 0, n > 0 ? 255 : 0, a));
        }
    QRadialGradient glow(w * 0.68, h * 0.38, w * 0.45);
    glow.setColorAt(0, QColor(110, 150, 210, 90));
    glow.setColorAt(1, QColor(110, 150, 210, 0));
    p.fillRect(image.rect(), glow);

    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(64);
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(title);
    p.setPen(QColor(235, 238, 245));
    p.drawText(QRect(0, 70, w, 80), Qt::AlignCenter, QStringLiteral("Nivorel"));
    QFont sub(QStringLiteral("Liberation Sans"));
    sub.setPixelSize(22);
    p.setFont(sub);
    p.setPen(QColor(150, 180, 225));
    p.drawText(QRect(0, 150, w, 40), Qt::AlignCenter, QStringLiteral("3  ·  noise reduction"));

    p.fillRect(QRect(0, h - 50, w, 50), QColor(12, 13, 17, 220));
    p.setPen(QColor(70, 80, 100));
    p.drawLine(0, h - 50, w, h - 50);
    save(image, "program/images/nivorelstartup.png");
}

// The start page's picture: the product name, quiet, on a transparent ground so that the
// page's view colour shows around it.
void drawStartBack()
{
    const int w = 480;
    const int h = 200;
    QImage image = canvas(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(72);
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    p.setFont(title);
    p.setPen(QColor(255, 255, 255, 60));
    p.drawText(QRect(0, 30, w, 100), Qt::AlignCenter, QStringLiteral("Nivorel"));
    QFont sub(QStringLiteral("Liberation Sans"));
    sub.setPixelSize(20);
    p.setFont(sub);
    p.setPen(QColor(255, 255, 255, 45));
    p.drawText(QRect(0, 125, w, 40), Qt::AlignCenter, QStringLiteral("3"));
    save(image, "program/images/nivorelback.png");
}

// The benchmark's picture: a 3840 x 768 evening landscape in five scenes, one per tile of
// the measurement, with the sensor noise of a high ISO (in 2 x 2 clumps, as a demosaiced
// raw shows it) for the denoise kernels to work on.
void drawBenchmarkPicture()
{
    const int w = 3840;
    const int h = 768;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h * 0.62);
    sky.setColorAt(0.0, QColor(28, 52, 110));
    sky.setColorAt(0.55, QColor(120, 120, 170));
    sky.setColorAt(1.0, QColor(250, 176, 110));
    p.fillRect(image.rect(), sky);
    // The sun low over the second scene and its glow.
    QRadialGradient glow(1150, 250, 520);
    glow.setColorAt(0, QColor(255, 236, 190, 230));
    glow.setColorAt(0.12, QColor(255, 200, 130, 150));
    glow.setColorAt(1, QColor(255, 170, 100, 0));
    p.fillRect(image.rect(), glow);
    p.setBrush(QColor(255, 244, 220));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(1150, 250), 38, 38);
    // Clouds: soft ellipses.
    unsigned seed = 4711;
    const auto rnd = [&seed]() { seed = seed * 1103515245u + 12345u; return double((seed >> 8) & 0xffff) / 65535.0; };
    for (int i = 0; i < 70; ++i)
    {
        const double cx = rnd() * w, cy = 60 + rnd() * 220, rx = 60 + rnd() * 180, ry = 12 + rnd() * 30;
        QRadialGradient cloud(cx, cy, rx);
        cloud.setColorAt(0, QColor(255, 230, 225, 110));
        cloud.setColorAt(1, QColor(255, 230, 225, 0));
        p.save();
        p.translate(cx, cy);
        p.scale(1.0, ry / rx);
        p.translate(-cx, -cy);
        p.fillRect(QRectF(cx - rx, cy - rx, 2 * rx, 2 * rx), cloud);
        p.restore();
    }
    // Three mountain ridges, far to near.
    const QColor ridges[3] = {QColor(96, 92, 140), QColor(62, 66, 98), QColor(34, 44, 52)};
    for (int r = 0; r < 3; ++r)
    {
        QPainterPath path;
        path.moveTo(0, h);
        for (int x = 0; x <= w; x += 4)
        {
            const double t = x / double(w);
            const double y = h * (0.40 + 0.08 * r) + 60 * std::sin(t * (9 + 4 * r) + r) +
                             28 * std::sin(t * (37 + 11 * r) + 2 * r) + 9 * std::sin(t * (131 + 17 * r));
            path.lineTo(x, y);
        }
        path.lineTo(w, h);
        path.closeSubpath();
        p.fillPath(path, ridges[r]);
    }
    // A lake in the middle scenes with the sky mirrored in it.
    QLinearGradient lake(0, h * 0.72, 0, h);
    lake.setColorAt(0, QColor(220, 150, 110));
    lake.setColorAt(1, QColor(40, 50, 90));
    p.fillRect(QRectF(700, h * 0.72, 1900, h * 0.28), lake);
    for (int i = 0; i < 160; ++i)
    {
        const double x = 700 + rnd() * 1900, y = h * 0.73 + rnd() * h * 0.26;
        p.fillRect(QRectF(x, y, 20 + rnd() * 90, 1.5), QColor(255, 220, 170, 90));
    }
    // Fir trees on the shores: dark triangles with fine branches.
    for (int i = 0; i < 150; ++i)
    {
        double x = rnd() * w;
        if (x > 760 && x < 2540) x = rnd() < 0.5 ? rnd() * 700 : 2600 + rnd() * 1240;
        const double base = h * (0.80 + 0.2 * rnd());
        const double height = 80 + rnd() * 200;
        QPainterPath tree;
        tree.moveTo(x, base - height);
        tree.lineTo(x - height * 0.18, base);
        tree.lineTo(x + height * 0.18, base);
        tree.closeSubpath();
        p.fillPath(tree, QColor(16 + int(rnd() * 14), 30 + int(rnd() * 20), 22 + int(rnd() * 12)));
        p.setPen(QPen(QColor(40, 60, 40, 160), 1));
        for (double b = base - height * 0.9; b < base; b += 6)
        {
            const double half = (b - (base - height)) * 0.2;
            p.drawLine(QPointF(x - half, b + 3), QPointF(x, b));
            p.drawLine(QPointF(x + half, b + 3), QPointF(x, b));
        }
        p.setPen(Qt::NoPen);
    }
    // A wooden cabin with a lit window in the last scene: edges and a small bright spot.
    p.fillRect(QRectF(3300, 560, 220, 130), QColor(96, 58, 36));
    for (int y = 566; y < 690; y += 9)
        p.fillRect(QRectF(3300, y, 220, 2), QColor(70, 40, 24));
    QPainterPath roof;
    roof.moveTo(3280, 562);
    roof.lineTo(3410, 480);
    roof.lineTo(3540, 562);
    roof.closeSubpath();
    p.fillPath(roof, QColor(50, 34, 30));
    p.fillRect(QRectF(3350, 600, 40, 34), QColor(255, 214, 120));
    p.end();

    // Sensor noise: luminance and some colour, stronger in the shadows.
    unsigned noise = 99991;
    const auto gauss = [&noise]()
    {
        double sum = 0;
        for (int k = 0; k < 4; ++k)
        {
            noise = noise * 1664525u + 1013904223u;
            sum += double(noise >> 8) / double(1u << 24);
        }
        return (sum - 2.0) * 1.732;
    };
    for (int y = 0; y < h; y += 2)
        for (int x = 0; x < w; x += 2)
        {
            const double lum = gauss() * 4.0;
            const double cr = gauss() * 2.0, cb = gauss() * 2.0;
            for (int dy = 0; dy < 2; ++dy)
            {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y + dy));
                for (int dx = 0; dx < 2; ++dx)
                {
                    const QRgb c = line[x + dx];
                    const double shadow = 1.6 - qGray(c) / 255.0;
                    const auto ch = [&](int v, double extra)
                    { return std::clamp(int(std::lround(v + (lum + extra) * shadow)), 0, 255); };
                    line[x + dx] = qRgb(ch(qRed(c), cr), ch(qGreen(c), 0), ch(qBlue(c), cb));
                }
            }
        }
    save(image, "benchmark_images/Benchmark1.png");
}

// The speedometer's 63 x 63 dial: a dark face with a scale from red (slow, -120 degrees)
// over yellow to green (fast, +120 degrees).
void drawTacho()
{
    const int side = 63;
    QImage image = canvas(side, side);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(side / 2.0, side / 2.0);
    QRadialGradient face(centre, side / 2.0);
    face.setColorAt(0, QColor(40, 42, 48, 235));
    face.setColorAt(0.9, QColor(20, 21, 25, 235));
    face.setColorAt(1, QColor(90, 94, 104, 255));
    p.setBrush(face);
    p.setPen(QPen(QColor(150, 154, 164), 1.2));
    p.drawEllipse(centre, side / 2.0 - 1, side / 2.0 - 1);
    for (int i = 0; i <= 24; ++i)
    {
        const double angle = -120.0 + i * 10.0;
        const double f = i / 24.0;
        const QColor c = f < 0.5 ? QColor(255, int(510 * f), 0) : QColor(int(255 * (2 - 2 * f)), 255, 0);
        const double rad = (angle - 90.0) * M_PI / 180.0;
        const double outer = side / 2.0 - 4;
        const double inner = outer - (i % 4 == 0 ? 7 : 4);
        p.setPen(QPen(c, i % 4 == 0 ? 2.0 : 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + QPointF(std::cos(rad) * inner, std::sin(rad) * inner),
                   centre + QPointF(std::cos(rad) * outer, std::sin(rad) * outer));
    }
    p.setBrush(QColor(200, 204, 214));
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre, 2.5, 2.5);
    save(image, "benchmark_images/Tacho.png");
}

// The rating stars: 16 x 16, empty, a quarter, half, three quarters and full.
void drawStars()
{
    const int fills[] = {0, 25, 50, 75, 100};
    for (int fill : fills)
    {
        QImage image = canvas(16, 16);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath star;
        for (int k = 0; k < 10; ++k)
        {
            const double r = k % 2 == 0 ? 7.6 : 3.3;
            const double a = (-90.0 + k * 36.0) * M_PI / 180.0;
            const QPointF pt(8 + r * std::cos(a), 8.4 + r * std::sin(a));
            k == 0 ? star.moveTo(pt) : star.lineTo(pt);
        }
        star.closeSubpath();
        p.fillPath(star, QColor(90, 90, 96));
        if (fill > 0)
        {
            p.save();
            p.setClipRect(QRectF(0.4, 0, 15.2 * fill / 100.0, 16));
            p.fillPath(star, QColor(255, 196, 40));
            p.restore();
        }
        p.setPen(QPen(QColor(60, 50, 20), 0.8));
        p.drawPath(star);
        save(image, QStringLiteral("benchmark_images/Star%1.png").arg(fill, 3, 10, QLatin1Char('0')));
    }
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    g_root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    const QColor face(70, 70, 70), frame(30, 30, 30), tick(140, 220, 140);
    drawCheckBox("checkbox_unchecked", false, face, frame, tick);
    drawCheckBox("checkbox_unchecked_hover", false, face.lighter(130), QColor(120, 140, 120), tick);
    drawCheckBox("checkbox_unchecked_pressed", false, face.darker(130), frame, tick);
    drawCheckBox("checkbox_unchecked_disabled", false, QColor(60, 60, 60, 140), QColor(40, 40, 40, 140),
                 tick);
    drawCheckBox("checkbox_checked", true, face, frame, tick);
    drawCheckBox("checkbox_checked_hover", true, face.lighter(130), QColor(120, 140, 120), tick.lighter(115));
    drawCheckBox("checkbox_checked_pressed", true, face.darker(130), frame, tick.darker(120));
    drawCheckBox("checkbox_checked_disabled", true, QColor(60, 60, 60, 140), QColor(40, 40, 40, 140),
                 QColor(120, 120, 120));
    drawComboArrow("combobox_downarrow", false, QColor(210, 210, 210));
    drawComboArrow("combobox_downarrow_on", true, QColor(230, 230, 230));
    drawComboArrow("combobox_downarrow_disabled", false, QColor(110, 110, 110));
    drawComboArrow("combobox_downarrow_on_disabled", true, QColor(110, 110, 110));
    drawSearch();

    drawSplash();
    drawStartBack();
    drawBenchmarkPicture();
    drawTacho();
    drawStars();
    return 0;
}
