/*
 * Builds a scratch home for the presets dock tests. SetUp makes a temporary folder under the
 * catalogue scratch base, holding a user folder with "Addons/settings" and an installation
 * settings folder. It then registers a presets host that points at both folders and a
 * post-processing host whose dock accepts every kernel name except one. Tests write preset INI
 * files with writePreset, build the dock with makeDock and read the tile titles back in dock
 * order. TearDown destroys the dock before it clears both hosts. makeSyntheticSeries supplies a
 * small painted picture to use as the current series.
 */
#pragma once
// Fixture of the presets dock tests: a scratch home with a user folder and an
// installation "settings" folder, hosts that point there, small preset files, and a
// synthetic photograph as the current series.

#include "postprocessing/CatalogueTestSupport.h"

#include "postprocessing/HDRPresetsDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingHost.h"
#include "postprocessing/PresetFiles.h"

#include "model/ExposureSeries.h"

#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>

// Presets host that answers from plain fields: tests set the two folders and the add-on table, and
// every countUsage call is appended to m_listCounted, so a test can check which counters fired and
// in what order.
class CTestPresetsHost : public IPresetsHost
{
public:
    QString userFolder() const override { return m_strUser; }
    QString systemSettingsFolder() const override { return m_strSystem; }
    const CAddonTable* addonTable() const override { return m_pAddons; }
    void countUsage(const char* counter) override { m_listCounted.append(QString::fromLatin1(counter)); }
    bool safetyQuestions() const override { return false; }

    QString m_strUser;
    QString m_strSystem;
    const CAddonTable* m_pAddons = nullptr;
    QStringList m_listCounted;
};

class CKnownKernelsDock : public IPostProcessingDock
{
public:
    // Every kernel counts as known except the literal name MP_calcPixelUnknown, so a test can
    // write a preset whose operator the dock treats as unknown.
    bool isKnownKernel(const QString& kernel) const override { return kernel != "MP_calcPixelUnknown"; }
};

class CKnownKernelsHost : public IPostProcessingHost
{
public:
    IPostProcessingDock* dock() override { return &m_dock; }
    CKnownKernelsDock m_dock;
};

class PresetsFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        // QTemporaryDir replaces the XXXXXX suffix with a unique name, so repeated runs get
        // separate homes, and the directory is removed when m_home is destroyed.
        m_home = std::make_unique<QTemporaryDir>(catalogueScratchBase() + "/presets-XXXXXX");
        ASSERT_TRUE(m_home->isValid());
        // Both folders end with a slash because user() and system() append file names directly.
        m_host.m_strUser = m_home->path() + "/Nivorel 3/";
        m_host.m_strSystem = m_home->path() + "/install/settings/";
        ASSERT_TRUE(QDir().mkpath(m_host.m_strUser + "Addons/settings"));
        ASSERT_TRUE(QDir().mkpath(m_host.m_strSystem));
        SetPresetsHost(&m_host);
        // The hosts are registered only after both folders exist, so anything that reads them
        // finds real directories.
        SetPostProcessingHost(&m_ppHost);
    }
    void TearDown() override
    {
        // The dock is destroyed first, while the hosts it was built against are still registered.
        m_dock.reset();
        SetPresetsHost(nullptr);
        SetPostProcessingHost(nullptr);
    }

    QString user(const QString& name) const { return m_host.m_strUser + name; }
    QString system(const QString& name) const { return m_host.m_strSystem + name; }

    // One operator with one slider, so the pipeline has something to run.
    static void writePreset(const QString& path, const QString& name, const QString& category, unsigned stamp,
                            const QString& tag = QString(), const QString& kernel = "MP_calcPixelWarm")
    {
        // The [General] section carries the time stamp, display name, category and optional search
        // tag; for example, stamp 7, name "A" and category "user" give TimeStamp=7, DisplayName=A
        // and Category=user.
        QByteArray text = "[General]\nTimeStamp=" + QByteArray::number(stamp) +
                          "\nDisplayName=" + name.toUtf8() + "\nCategory=" + category.toUtf8() + "\n";
        if (!tag.isEmpty()) text += "SearchTag=" + tag.toUtf8() + "\n";
        // The backslashes are the QSettings INI encoding of nested keys; together these lines
        // describe one active operator whose parameter 0 holds a single value, 500.
        text += "[Operator_000000]\nKernel=" + kernel.toUtf8() +
                "\nbActive=true\nParameter_0\\eType=0\nParameter_0\\pfValues\\size=1\n"
                "Parameter_0\\pfValues\\1\\uiValue=500\n";
        writeTestFile(path, text);
    }

    HDRPresetsDockWidget* makeDock()
    {
        m_dock = std::make_unique<HDRPresetsDockWidget>("Presets", nullptr);
        return m_dock.get();
    }

    QStringList titles() const
    {
        QStringList list;
        // Titles are read in the dock's tile order, so tests can compare sorting and filtering
        // directly.
        for (int i = 0; i < m_dock->presetCount(); ++i)
            list.append(m_dock->presetBox(i)->postProcessing()->m_strDisplayName);
        return list;
    }

    std::unique_ptr<QTemporaryDir> m_home;
    CTestPresetsHost m_host;
    CKnownKernelsHost m_ppHost;
    std::unique_ptr<HDRPresetsDockWidget> m_dock;
};

// A small synthetic photograph: sky gradient, a sun, hills and a lake.
inline std::unique_ptr<CExposureSeries> makeSyntheticSeries(int width, int height)
{
    auto series = std::make_unique<CExposureSeries>();
    series->m_iWidth = series->m_iPreviewWidth = width;
    series->m_iHeight = series->m_iPreviewHeight = height;
    // Preview and full sizes are set before allocating; null is returned when allocation fails.
    if (!series->IExposure::AllocateBuffers()) return nullptr;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // Coordinates are normalised to [0,1), and the layers are painted in order sky, hills,
            // lake, sun, so each later layer overwrites the earlier ones; the sun disc is centred
            // at (0.72, 0.25) with a radius of about 0.077, the square root of 0.006.
            const float fy = float(y) / float(height), fx = float(x) / float(width);
            float r = 0.35f + 0.3f * fy, g = 0.55f + 0.2f * fy, b = 0.95f - 0.2f * fy; // sky
            // The hill line wavers between 0.54 and 0.70 of the height.
            const float hill = 0.62f + 0.08f * std::sin(fx * 9.0f);
            if (fy > hill) r = 0.2f, g = 0.45f + 0.2f * (fy - hill), b = 0.15f;           // hills
            if (fy > 0.85f) r = 0.15f, g = 0.3f, b = 0.55f + 0.1f * std::sin(fx * 60.0f); // lake
            const float dx = fx - 0.72f, dy = fy - 0.25f;
            if (dx * dx + dy * dy < 0.006f) r = 1.0f, g = 0.92f, b = 0.55f; // sun
            // Pixels are interleaved RGB, three 16-bit samples each, in row-major order.
            unsigned short* p = series->m_pPreviewBuffer + (size_t(y) * width + x) * 3;
            // Channels are clamped before scaling to 0..65535 and then truncated, so 0.5 becomes
            // 32767.
            p[0] = (unsigned short)(std::clamp(r, 0.0f, 1.0f) * 65535.0f);
            p[1] = (unsigned short)(std::clamp(g, 0.0f, 1.0f) * 65535.0f);
            p[2] = (unsigned short)(std::clamp(b, 0.0f, 1.0f) * 65535.0f);
        }
    // The full buffer receives the same pixels, so full-size and preview processing see the same
    // picture.
    std::copy(series->m_pPreviewBuffer, series->m_pPreviewBuffer + size_t(width) * height * 3,
              series->m_pFullBuffer);
    return series;
}
