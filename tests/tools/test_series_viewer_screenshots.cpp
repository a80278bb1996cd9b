// The exposure dock, the EXIF dock, the panorama viewer and the sequence player as a person
// sees them. With NIVOREL_SCREENSHOT_DIR set to a folder each is saved there as a PNG
// ("exposure-dock.png", "exif-dock.png", "panorama.png", "sequence-player.png"); a
// translation file given in NIVOREL_SCREENSHOT_QM is loaded first.
#include "display/DisplayHooks.h"
#include "gui/GUI_Hooks.h"
#include "gui/HDRCollapsible.h"
#include "model/ExposureSeries.h"
#include "tools/CSequencePlayer.h"
#include "tools/HDRExifDockwidget.h"
#include "tools/HDRExposureDockWidget.h"
#include "tools/HDRPanoramaView.h"

#include <QApplication>
#include <QDir>
#include <QThread>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace
{
// Each test picture is 480×240 RGB with 16 bits per channel.
constexpr int kShotW = 480, kShotH = 240;

// A landscape-like picture: sky gradient, hills, a sun; darker or brighter by exposure.
void paintShotPicture(std::uint16_t* rgb, float exposure)
{
    // Fills the picture row by row, drawing sky above a wavy horizon and textured ground below it.
    // Each channel is then scaled by the exposure and clipped at full scale.
    for (int y = 0; y < kShotH; ++y)
        for (int x = 0; x < kShotW; ++x)
        {
            const float fx = float(x) / kShotW, fy = float(y) / kShotH;
            // The horizon is a fraction of the height: at the left edge it is 0.55, and the two
            // sines move it by up to 0.13.
            const float hill = 0.55f + 0.08f * std::sin(fx * 12.0f) + 0.05f * std::sin(fx * 31.0f);
            float r, g, b;
            if (fy < hill)
            {
                r = 0.35f + 0.3f * fy, g = 0.5f + 0.3f * fy, b = 0.9f;
                const float dx = fx - 0.7f, dy = fy - 0.25f;
                // The sun is an ellipse centred at (0.7, 0.25). It is half as wide in x as in y
                // and drawn pure white.
                if (dx * dx * 4.0f + dy * dy < 0.004f) r = g = b = 1.0f;
            }
            else
            {
                // t stays in 0..1, which gives the ground a checker-like texture.
                const float t = 0.5f + 0.5f * std::sin(float(x) * 0.4f) * std::sin(float(y) * 0.3f);
                r = 0.15f + 0.1f * t, g = 0.35f + 0.15f * t, b = 0.1f;
            }
            const float k = exposure;
            std::uint16_t* p = rgb + (std::size_t(y) * kShotW + x) * 3;
            // Values saturate at higher exposures. For example, sky blue 0.9 at exposure 1.8 gives
            // 1.62, which clips to 65535.
            p[0] = std::uint16_t(std::min(1.0f, r * k) * 65535.0f);
            p[1] = std::uint16_t(std::min(1.0f, g * k) * 65535.0f);
            p[2] = std::uint16_t(std::min(1.0f, b * k) * 65535.0f);
        }
}

std::unique_ptr<CExposureSeries> shotSeries()
{
    auto series = std::make_unique<CExposureSeries>();
    // Three exposures (dark, normal and bright), with the middle one as the master.
    const float exposures[] = {0.45f, 1.0f, 1.8f};
    for (int i = 0; i < 3; ++i)
    {
        auto* e = new CExposure;
        e->m_iWidth = e->m_iPreviewWidth = kShotW;
        e->m_iHeight = e->m_iPreviewHeight = kShotH;
        e->AllocateBuffers();
        paintShotPicture(e->m_pFullBuffer, exposures[i]);
        // The preview has the same size as the full picture, so it is a plain copy at 6 bytes per
        // pixel.
        std::memcpy(e->m_pPreviewBuffer, e->m_pFullBuffer, std::size_t(kShotW) * kShotH * 6);
        for (int p = 0; p < kShotW * kShotH; ++p)
        {
            const std::uint16_t* px = e->m_pFullBuffer + std::size_t(p) * 3;
            const float l = (px[0] + px[1] + px[2]) / (3.0f * 65535.0f);
            // The weight is a Gaussian in mean brightness, peaking at 0.5. A mid-grey pixel gets
            // 65535, while pure black or white gets 65535·exp(-3.125), which is about 2880.
            const auto w = std::uint16_t(65535.0f * std::exp(-(l - 0.5f) * (l - 0.5f) / 0.08f));
            e->m_pFullWeightMap[p] = e->m_pPreviewWeightMap[p] = w;
        }
        std::memset(e->m_pFullGhostMap, 0, std::size_t(kShotW) * kShotH * 2);
        std::memset(e->m_pPreviewGhostMap, 0, std::size_t(kShotW) * kShotH * 2);
        e->m_strFileName = QStringLiteral("IMG_40%1.tif").arg(12 + i);
        e->m_fGlobalWeight = 0.5f;
        e->m_bMaster = i == 1;
        e->m_bExifLoaded = true;
        const QString rows = QStringLiteral("<table><TR><td><b>Kamera</b></td><td>Mira X2</td></TR>"
                                            "<TR><td><b>Belichtungszeit</b></td><td>1/%1 s</td></TR>"
                                            "<TR><td><b>Blende</b></td><td>f/8</td></TR>"
                                            "<TR><td><b>ISO</b></td><td>100</td></TR>"
                                            "<TR><td><b>Brennweite</b></td><td>24 mm</td></TR></table>")
                                 .arg(250 >> i);
        // The heading keys 1 to 3 match the table keys below, which pairs each heading with its
        // table.
        e->m_Exif.headings = {{1, QStringLiteral("EXIF Hauptdaten")},
                              {2, QStringLiteral("EXIF erweitert")},
                              {3, QStringLiteral("GPS")}};
        e->m_Exif.tables = {{1, rows},
                            {2, QStringLiteral("<table><TR><td>Weißabgleich</td><td>Auto</td></TR></table>")},
                            {3, QStringLiteral("<table><TR><td>Breite</td><td>47° 16′ N</td></TR>"
                                               "<TR><td>Länge</td><td>11° 24′ E</td></TR></table>")}};
        // GPS is given as hemisphere letters and degree:minute:second strings.
        e->SetGps(QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("47:16:0"),
                  QStringLiteral("11:24:0"));
        series->AppendExposure(e);
    }
    series->m_pMaster = series->GetExposure(1);
    series->AllocateBuffers();
    return series;
}

// Ten rounds of event processing with 10 ms pauses give layouts and timers about 100 ms to settle
// before a grab.
void settleShot()
{
    for (int i = 0; i < 10; ++i)
    {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

void saveShot(QWidget* widget, const QString& folder, const char* name)
{
    settleShot();
    // A failed save is reported but does not stop the remaining screenshots.
    EXPECT_TRUE(widget->grab().save(folder + QLatin1Char('/') + QLatin1String(name)));
}
} // namespace

TEST(SeriesViewerScreenshots, DocksPanoramaAndPlayer)
{
    const QString folder = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR");
    // Without a target folder the whole test is skipped, so normal runs draw nothing.
    if (folder.isEmpty()) GTEST_SKIP() << "NIVOREL_SCREENSHOT_DIR not set";
    QDir().mkpath(folder);
    InstallDisplayRenderers();
    QTranslator translator;
    const QString qm = qEnvironmentVariable("NIVOREL_SCREENSHOT_QM");
    // The translator is installed only if the file loads. The dock titles below go through
    // translate, so they follow it.
    if (!qm.isEmpty() && translator.load(qm)) QApplication::installTranslator(&translator);
    auto series = shotSeries();

    {
        HDRExposureDockWidget dock(QApplication::translate("HDRMainWindow", "Belichtungsreihe"), nullptr);
        dock.show();
        dock.setExposureSeries(series.get(), false);
        dock.m_pExposureGroupBoxes[0]->setLabelHighlights(false, true);
        dock.resize(300, 820);
        saveShot(&dock, folder, "exposure-dock.png");
    }
    {
        HDRExifDockwidget dock(QApplication::translate("HDRMainWindow", "Exif-Informationen"), nullptr);
        dock.setFloating(true);
        dock.showExposureExif(series->GetExposure(1));
        dock.show();
        dock.resize(640, 420);
        saveShot(&dock, folder, "exif-dock.png");
    }
    {
        // The panorama from a wide picture: the middle image twice side by side.
        std::vector<std::uint16_t> wide(std::size_t(2 * kShotW) * kShotH * 3);
        const std::uint16_t* src = series->GetExposure(1)->m_pFullBuffer;
        // Each row of the middle exposure is copied twice, giving a 960×240 picture. Each copy is
        // kShotW·6 bytes, one full row.
        for (int y = 0; y < kShotH; ++y)
            for (int half = 0; half < 2; ++half)
                std::memcpy(&wide[(std::size_t(y) * 2 * kShotW + std::size_t(half) * kShotW) * 3],
                            src + std::size_t(y) * kShotW * 3, std::size_t(kShotW) * 6);
        // The callback reports the size through its reference parameters. The wide buffer is
        // declared before the view, so it outlives it.
        HDRPanoramaView view(
            nullptr,
            [&wide](int& w, int& h) -> const std::uint16_t*
            {
                w = 2 * kShotW;
                h = kShotH;
                return wide.data();
            },
            folder + QLatin1Char('/'));
        // Fixing both zoom and zoom target at 1 keeps the zoom from changing, and calcView draws a
        // frame before the grab.
        view.m_fZoom = view.m_fZoomTarget = 1.0f;
        view.show();
        view.calcView();
        saveShot(&view, folder, "panorama.png");
        // done(0) closes the viewer, which also ends its timer.
        view.done(0);
    }
    {
        CSequencePlayer player(nullptr);
        // With three images, 0.3 falls between the first two, about 60% of the way to the second.
        player.m_Settings.fPosition = 0.3f;
        player.show();
        // Turns the file name display on and redraws the image, so the name appears in the
        // screenshot.
        player.m_pImageLabel->OnShowFileName(true);
        player.m_pImageLabel->UpdateView();
        saveShot(&player, folder, "sequence-player.png");
        player.OnFinish();
    }
    QApplication::removeTranslator(&translator);
}
