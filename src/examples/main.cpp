// Makes the example projects "1.nivorelProject" to "3.nivorelProject" with their data
// folders: each a synthetic noisy photograph opened in the main window (offscreen, in a
// home folder of its own), denoised by the automatic denoise with the shipped presets,
// and saved as a project. Usage: nivorel_make_examples <output folder>
#include "app/CRuntimeSettings.h"
#include "app/HDRApplication.h"
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Startup.h"
#include "model/ExposureSeries.h"
#include "project/FolderOperations.h"

#include <FreeImage.h>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace
{
// Three scenes: a sky gradient with soft hills, colour patches, and a dark night scene
// with bright lights; the noise grows from one to the next.
double scene(int example, int x, int y, int width, int height, int channel)
{
    const double u = double(x) / width;
    const double v = double(y) / height;
    switch (example)
    {
    case 1:
    {
        const double hill = 0.62 + 0.08 * std::sin(u * 9.0) + 0.05 * std::sin(u * 23.0 + 1.0);
        if (v > hill) return channel == 1 ? 22000 + 8000 * (1.0 - v) : 12000 + 6000 * u;
        const double sky[3] = {18000 + 30000 * v, 26000 + 26000 * v, 52000 - 8000 * v};
        return sky[channel];
    }
    case 2:
    {
        static const double colours[6][3] = {{52000, 14000, 12000}, {14000, 46000, 16000}, {12000, 18000, 50000},
                                             {50000, 46000, 12000}, {44000, 16000, 46000}, {30000, 30000, 30000}};
        const int patch = std::min(2, int(u * 3)) + 3 * std::min(1, int(v * 2));
        return colours[patch][channel];
    }
    default:
    {
        double value = 4000 + 6000 * v;
        for (int light = 0; light < 5; ++light)
        {
            const double cx = 0.15 + 0.17 * light;
            const double cy = 0.35 + 0.1 * (light % 2);
            const double d = std::hypot(u - cx, (v - cy) * height / width);
            value += 50000 * std::exp(-d * d / 0.0009) * (channel == 2 ? 0.6 : 1.0);
        }
        return value;
    }
    }
}

bool writePhotograph(const QString& path, int example)
{
    constexpr int kWidth = 900;
    constexpr int kHeight = 600;
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
    if (bitmap == nullptr) return false;
    std::mt19937 random(unsigned(example) * 977u);
    std::normal_distribution<double> noise(0.0, 1500.0 * example);
    for (int y = 0; y < kHeight; ++y)
    {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, kHeight - 1 - y));
        for (int x = 0; x < kWidth; ++x)
        {
            WORD* rgb[3] = {&line[x].red, &line[x].green, &line[x].blue};
            for (int c = 0; c < 3; ++c)
                *rgb[c] = WORD(std::clamp(scene(example, x, y, kWidth, kHeight, c) + noise(random), 0.0, 65535.0));
        }
    }
    const bool saved = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_DEFLATE) != 0;
    FreeImage_Unload(bitmap);
    return saved;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv("NIVOREL_TEST_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
    HDRApplication app(argc, argv, QStringLiteral("NIVOREL_MAKE_EXAMPLES"));
    const QString output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(output);

    // The program's translations: the automatic denoise finds its presets by their titles.
    CRuntimeSettings::setTranslationFolder(QCoreApplication::applicationDirPath() + "/translations/");
    CRuntimeSettings::instance()->loadLanguage();
    QCoreApplication::installTranslator(&CRuntimeSettings::instance()->translator);
    MP_UI_InitEngine(QFile::encodeName(QCoreApplication::applicationDirPath() + "/textures/").constData(),
                     QThread::idealThreadCount());
    int failures = 0;
    {
        // Nobody answers questions here: the grain default stays the program's own.
        HDRMainWindow::setGrainEngineQuestion([] { return -1; });
        HDRMainWindow window(-2, QString(), QString());
        // Examples carry no undo points (the options window has set the switch by now).
        MP_UI_SetUndoSave(0);
        if (QCheckBox* info = g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox")))
            info->setChecked(false);
        for (int example = 1; example <= 3; ++example)
        {
            const QString base = output + "/" + QString::number(example);
            const QString photograph = home.path() + "/example" + QString::number(example) + ".tif";
            window.setProjectPath(QString());
            if (!window.resetProject() || !writePhotograph(photograph, example))
            {
                ++failures;
                continue;
            }
            window.receiveMessage(photograph);
            removeDir(base + ".nivoreldata");
            window.setProjectPath(base + ".nivorelProject");
            if (g_pExposureSeries == nullptr || !window.saveProjectToFile())
            {
                std::fprintf(stderr, "example %d could not be made\n", example);
                ++failures;
            }
        }
        window.setProjectPath(QString());
        window.resetProject();
    }
    MP_UI_ExitEngine();
    CRuntimeSettings::destroyInstance();
    return failures == 0 ? 0 : 1;
}
