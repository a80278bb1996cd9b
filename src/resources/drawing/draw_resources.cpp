// Draws the program's own pictures: the style-sheet images of check boxes, combo-box
// arrows and the search field, and the splash image. (The theme icons that the silk set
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
    return 0;
}
