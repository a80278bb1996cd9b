/*
 * Turns 16-bit RGB buffers into images and paints captioned tiles as a grid into one PNG. Sheets
 * are opt-in: the folder comes from an environment variable, and while it is unset nothing is
 * drawn or written. An empty return stands for that case, for an empty tile list and for a failed
 * save alike.
 */
#include "ContactSheet.h"

namespace test_support
{
QImage contactImage(const std::vector<std::uint16_t>& rgb, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
        {
            // Samples are interleaved with no row padding, so rgb must hold width * height * 3
            // values. Keeping the high byte maps 65535 to 255.
            const std::uint16_t* p = rgb.data() + (std::size_t(y) * width + x) * 3;
            line[x] = qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8);
        }
    }
    return image;
}

QString contactSheetFolder()
{
    return qEnvironmentVariable("NIVOREL_CONTACT_SHEET_DIR");
}

QString writeContactSheet(const QString& fileName, const std::vector<SContactTile>& tiles, int columns)
{
    const QString folder = contactSheetFolder();
    if (folder.isEmpty() || tiles.empty()) return QString();
    int tileW = 0, tileH = 0;
    for (const SContactTile& t : tiles)
    {
        tileW = std::max(tileW, t.image.width());
        tileH = std::max(tileH, t.image.height());
    }
    const int gap = 8, labelH = 22;
    // Rounds up to fit a partial last row: 5 tiles in 2 columns give (5 + 1) / 2 = 3. columns must
    // be at least 1.
    const int rows = (int(tiles.size()) + columns - 1) / columns;
    QImage sheet(columns * (tileW + gap) + gap, rows * (tileH + labelH + gap) + gap, QImage::Format_RGB32);
    sheet.fill(QColor(48, 48, 48));
    QPainter painter(&sheet);
    QFont font("Arial");
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (std::size_t i = 0; i < tiles.size(); ++i)
    {
        const int x = gap + int(i % columns) * (tileW + gap);
        const int y = gap + int(i / columns) * (tileH + labelH + gap);
        painter.drawImage(x, y, tiles[i].image);
        painter.drawText(QRect(x, y + tileH, tileW, labelH), Qt::AlignCenter, tiles[i].label);
    }
    painter.end();
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(fileName);
    return sheet.save(path, "PNG") ? path : QString();
}
} // namespace test_support
