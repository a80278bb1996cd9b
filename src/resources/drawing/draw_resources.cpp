// Draws the program's own pictures: the style-sheet images of check boxes, combo-box
// arrows and the search field, the theme icons that the silk set lacks, and the splash
// image. The pictures are kept in the repository; run this again after changing it:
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

// The maker's mark: a small round badge with a stylised "C".
void drawMakerMark(const QString& name, QColor accent)
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(6, 5, 10);
    g.setColorAt(0, accent.lighter(150));
    g.setColorAt(1, accent.darker(130));
    p.setPen(QPen(accent.darker(180), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(4, 4, 8, 8), 45 * 16, 270 * 16);
    save(image, "icons/drawn/" + name + ".png");
}

// A section arrow with an orange dot: the section holds changed values.
void drawChangedArrow(const QString& name, bool up)
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    QPolygonF triangle;
    if (up)
        triangle << QPointF(3, 11) << QPointF(13, 11) << QPointF(8, 5);
    else
        triangle << QPointF(3, 5) << QPointF(13, 5) << QPointF(8, 11);
    p.drawPolygon(triangle);
    p.setBrush(QColor(240, 150, 40));
    p.setPen(QPen(QColor(150, 80, 20), 0.8));
    p.drawEllipse(QRectF(10.5, 0.5, 5, 5));
    save(image, "icons/drawn/" + name + ".png");
}

// A swatch of a style's base colour.
void drawStyleSwatch(const QString& name, QColor base, bool rainbow)
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (rainbow)
    {
        QConicalGradient g(8, 8, 0);
        for (int i = 0; i <= 6; ++i)
            g.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 200, 230));
        p.setBrush(g);
    }
    else
    {
        QLinearGradient g(0, 0, 0, 16);
        g.setColorAt(0, base.lighter(130));
        g.setColorAt(1, base.darker(115));
        p.setBrush(g);
    }
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2.5, 2.5);
    save(image, "icons/drawn/" + name + ".png");
}

// The letter A in one of five sizes.
void drawFontSize(int step)
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(7 + 2 * step);
    p.setFont(font);
    p.setPen(QColor(40, 40, 90));
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("A"));
    save(image, QStringLiteral("icons/drawn/FontSize%1.png").arg(step + 1));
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

    drawMakerMark("Corvane", QColor(40, 110, 170));
    drawMakerMark("CorvaneNews", QColor(200, 120, 30));
    drawChangedArrow("CollapsableArrowUp_Changed", true);
    drawChangedArrow("CollapsableArrowDown_Changed", false);
    const QColor presets[7] = {QColor(88, 85, 101),   QColor(100, 97, 75), QColor(101, 101, 101),
                               QColor(191, 191, 191), QColor(79, 79, 100), QColor(100, 69, 69),
                               QColor(100, 84, 70)};
    for (int i = 0; i < 7; ++i)
        drawStyleSwatch(QStringLiteral("StyleSheet%1").arg(i + 1), presets[i], false);
    drawStyleSwatch("StyleSheetFree", QColor(), true);
    for (int step = 0; step < 5; ++step)
        drawFontSize(step);
    drawSplash();
    return 0;
}
