#pragma once
// Noisy photographs made by the tests, and the program's translations for the length of
// a test (preset tiles are found by their translated titles).

#include "app/CRuntimeSettings.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <algorithm>
#include <functional>
#include <random>

namespace PictureTest
{
// A 16-bit TIFF: a horizontal ramp with Gaussian noise in every channel.
// A 16-bit TIFF of width x height: base(x, y) with Gaussian noise of sigma in every channel.
inline void WritePicture(const QString& path, int width, int height, double sigma, unsigned seed,
                         const std::function<double(int, int)>& base)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, sigma);
    for (int y = 0; y < height; ++y)
    {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, y));
        for (int x = 0; x < width; ++x)
        {
            const double b = base(x, y);
            line[x].red = WORD(std::clamp(b + noise(random), 0.0, 65535.0));
            line[x].green = WORD(std::clamp(b + noise(random), 0.0, 65535.0));
            line[x].blue = WORD(std::clamp(b + noise(random), 0.0, 65535.0));
        }
    }
    FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(bitmap);
}

// A horizontal ramp with noise.
inline void WriteNoisyPicture(const QString& path, int width, int height, unsigned seed = 7)
{
    WritePicture(path, width, height, 3000.0, seed,
                 [width](int x, int) { return 20000.0 + 20000.0 * x / width; });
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
