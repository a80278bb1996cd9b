#pragma once
// A contact sheet of operator results: labelled tiles in a grid, written as a PNG when
// NIVOREL_CONTACT_SHEET_DIR names a folder. Tests of every operator family use it to show
// their kernels on one picture; a person looks at it, the test only checks it was written.
// The functions are compiled once, in tests/support/ContactSheet.cpp (a test-support library).

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace test_support
{
struct SContactTile
{
    QString label;
    QImage image;
};

// 16-bit RGB to an 8-bit image for the sheet (the high byte of each sample).
QImage contactImage(const std::vector<std::uint16_t>& rgb, int width, int height);

// The folder the sheet goes to; empty when the variable is not set.
QString contactSheetFolder();

// Lays the tiles out `columns` wide, each with its label underneath, and saves the sheet
// as `fileName` in the contact-sheet folder. Returns the path written, empty when no
// folder is set or the file could not be written.
QString writeContactSheet(const QString& fileName, const std::vector<SContactTile>& tiles, int columns = 4);
} // namespace test_support
