#pragma once
// Noisy photographs made by the tests, and the program's translations for the length of
// a test (preset tiles are found by their translated titles).

#include "app/CRuntimeSettings.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <algorithm>
#include <random>

namespace PictureTest
{
// A 16-bit TIFF: a horizontal ramp with Gaussian noise in every channel.
inline void WriteNoisyPicture(const QString& path, int width, int height, unsigned seed = 7)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, 3000.0);
    for (int y = 0; y < height; ++y)
    {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, y));
        for (int x = 0; x < width; ++x)
        {
            const double base = 20000.0 + 20000.0 * x / width;
            line[x].red = WORD(std::clamp(base + noise(random), 0.0, 65535.0));
            line[x].green = WORD(std::clamp(base + noise(random), 0.0, 65535.0));
            line[x].blue = WORD(std::clamp(base + noise(random), 0.0, 65535.0));
        }
    }
    FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(bitmap);
}

class CProgramTranslations
{
public:
    CProgramTranslations()
    {
        CRuntimeSettings::setTranslationFolder(QCoreApplication::applicationDirPath() + "/translations/");
        CRuntimeSettings::instance()->loadLanguage();
        QCoreApplication::installTranslator(&CRuntimeSettings::instance()->translator);
    }
    ~CProgramTranslations()
    {
        QCoreApplication::removeTranslator(&CRuntimeSettings::instance()->translator);
        CRuntimeSettings::setTranslationFolder(QString());
    }
    CProgramTranslations(const CProgramTranslations&) = delete;
    CProgramTranslations& operator=(const CProgramTranslations&) = delete;
};
} // namespace PictureTest
