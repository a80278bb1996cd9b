// The shipped "ISO n" presets that the automatic denoise chooses from: that every one of
// them loads, that their titles are the ones the automatic denoise looks for, and that
// they really bring a noisy photograph down towards the target noise.
#include "postprocessing/AddonPackages.h"
#include "postprocessing/AutoDenoise.h"
#include "postprocessing/NoiseIsoProfiles.h"
#include "postprocessing/OperatorCatalogue.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingHost.h"
#include "postprocessing/PresetFiles.h"

#include "model/ExposureSeries.h"
#include "model/ModelHost.h"

#include "engine/MP_Settings.h"
#include "GaussianNoise.h"
#include "engine/denoise/MP_NoiseEstimation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace
{
// The dock as the preset reader and the pipeline see it: the kernels of the real
// catalogue, the measured noise of the source and the result noise of the last run.
class CIsoDock : public IPostProcessingDock
{
public:
    bool isKnownKernel(const QString& kernel) const override { return catalogue.isKnownKernel(kernel); }
    float sourceNoise() const override { return source; }
    void showResultNoise(float x) override { result = x; }

    COperatorCatalogue catalogue;
    float source = 1.0f;
    float result = -1.0f;
};

class CIsoHost : public IPostProcessingHost
{
public:
    IPostProcessingDock* dock() override { return &m_dock; }
    CIsoDock m_dock;
};

QString shippedPresetPath(const QString& category, int iso)
{
    return PresetsHost().systemSettingsFolder() +
           QString::asprintf("nivorelpp_v2_%s_iso%07d.ini", category.toLatin1().constData(), iso);
}

std::map<QString, QString> iniContent(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    std::map<QString, QString> content;
    for (const QString& key : settings.allKeys())
        content[key] = settings.value(key).toString();
    return content;
}

class ShippedIsoPresets : public testing::Test
{
protected:
    void SetUp() override
    {
        loadOperatorCatalogues(m_host.m_dock.catalogue, CAddonTable(), QString());
        SetPostProcessingHost(&m_host);
    }
    void TearDown() override { SetPostProcessingHost(nullptr); }

    CIsoHost m_host;
};
} // namespace

TEST_F(ShippedIsoPresets, EveryStepOfBothSeriesLoadsAndSavesAlike)
{
    const QStringList files = listPresetFiles(PresetsHost().systemSettingsFolder(), systemPresetFilter());
    ASSERT_FALSE(files.isEmpty());
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    std::map<QString, QStringList> namesByCategory;
    std::map<QString, std::vector<QStringList>> kernelsByCategory;
    for (const QString& path : files)
    {
        SCOPED_TRACE(path.toStdString());
        CPostProcessing pp;
        pp.setFilePath(path);
        ASSERT_TRUE(pp.loadPreset()); // every kernel is one of the catalogue's
        namesByCategory[pp.m_strCategory].append(pp.m_strDisplayName);
        QStringList kernels;
        for (const SOperator& op : pp.m_vecOperators)
            kernels.append(op.strKernel);
        ASSERT_FALSE(pp.m_vecOperators.isEmpty());
        EXPECT_TRUE(pp.m_vecOperators.front().bActive);
        kernelsByCategory[pp.m_strCategory].push_back(kernels);
        // The file holds exactly what the program writes for the same preset.
        const QString saved = scratch.filePath(QFileInfo(path).fileName());
        ASSERT_TRUE(pp.savePresetTo(saved, false));
        const auto shipped = iniContent(path);
        const auto resaved = iniContent(saved);
        for (const auto& [key, value] : resaved)
        {
            const auto it = shipped.find(key);
            EXPECT_TRUE(it != shipped.end() && it->second == value)
                << key.toStdString() << "=" << value.toStdString();
        }
        EXPECT_EQ(shipped.size(), resaved.size());
    }

    // One preset per ISO step in each series, in ISO order by file name.
    QStringList steps;
    for (int row = 0; row < NOISE_ISO_STEP_COUNT; ++row)
        steps.append(QString::asprintf("ISO %d", NoiseIsoStep(row)));
    EXPECT_EQ(namesByCategory["percent"], steps);
    EXPECT_EQ(namesByCategory["sharpen"], steps);

    // A sharpening preset is its step's denoise followed by a sharpening operator.
    const auto& denoise = kernelsByCategory["percent"];
    const auto& sharpen = kernelsByCategory["sharpen"];
    ASSERT_EQ(denoise.size(), sharpen.size());
    for (size_t i = 0; i < denoise.size(); ++i)
    {
        ASSERT_EQ(sharpen[i].size(), denoise[i].size() + 1);
        EXPECT_EQ(sharpen[i].mid(0, denoise[i].size()), denoise[i]);
        EXPECT_TRUE(sharpen[i].back().contains("Sharpen")) << sharpen[i].back().toStdString();
    }
}

TEST_F(ShippedIsoPresets, TitlesMatchThePresetsDockLabelsInEveryLanguage)
{
    // Category key of a preset file and the presets dock's label of that category.
    struct SCategory
    {
        const char* key;
        const char* label;
    };
    static constexpr SCategory kCategories[] = {
        {"user", "Benutzer"}, {"percent", "Prozentual"},      {"sharpen", "Schärfen"},
        {"jpg", "APS-C"},     {"raw", "Vollformat"},          {"mobile", "Mobile"},
        {"web", "Web"},       {"nightshot", "Nachtaufnahme"}, {"astro", "Astronomie"},
    };
    const QDir folder(QCoreApplication::applicationDirPath() + "/translations");
    const QStringList languages = folder.entryList({"brimvale_*.qm"}, QDir::Files);
    ASSERT_TRUE(languages.contains("brimvale_de_DE.qm"));

    CPostProcessing pp;
    pp.setFilePath(shippedPresetPath("percent", 100));
    ASSERT_TRUE(pp.loadPreset());
    for (const QString& language : languages)
    {
        SCOPED_TRACE(language.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(folder.filePath(language)));
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        for (const SCategory& c : kCategories)
            EXPECT_EQ(QCoreApplication::translate("PPPresetCategory", c.key).toStdString(),
                      QCoreApplication::translate("HDRPresetsDockWidget", c.label).toStdString());
        // The title the automatic denoise looks for: the dock's label, a blank, "ISO 100".
        EXPECT_EQ(
            pp.fullDisplayName().toStdString(),
            (QCoreApplication::translate("HDRPresetsDockWidget", "Prozentual") + " ISO 100").toStdString());
        QCoreApplication::removeTranslator(&translator);
    }
    QTranslator german;
    ASSERT_TRUE(german.load(folder.filePath("brimvale_de_DE.qm")));
    QCoreApplication::installTranslator(&german);
    EXPECT_EQ(pp.fullDisplayName().toStdString(), "Prozentual ISO 100");
    pp.setFilePath(shippedPresetPath("sharpen", 5000000));
    ASSERT_TRUE(pp.loadPreset());
    EXPECT_EQ(pp.fullDisplayName().toStdString(), "Schärfen ISO 5000000");
    QCoreApplication::removeTranslator(&german);
}

namespace
{
// A smooth synthetic photograph with Gaussian noise of the given strength (a fraction of
// full scale) in every channel.
std::vector<std::uint16_t> noisyPhoto(int w, int h, float sigma)
{
    const float stddev = sigma * 65535.0f;
    std::vector<std::uint16_t> photo(size_t(w) * h * 3);
    const std::vector<float>& noise = test_support::StandardNormalSamples(11, photo.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const float base =
                0.25f + 0.35f * float(x) / float(w) + 0.15f * std::sin(6.0f * float(y) / float(h));
            for (int c = 0; c < 3; ++c)
            {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                photo[i] = std::uint16_t(std::clamp((base + 0.08f * float(c)) * 65535.0f + noise[i] * stddev, 0.0f, 65535.0f));
            }
        }
    return photo;
}

constexpr float kTarget = 0.011f; // the automatic denoise's default target (level 2)

// The pipeline with the shipped presets on a synthetic photograph. The noise estimate
// discounts images smaller than 1050 x 1050 pixels (by the root of their share of that
// area), and the presets are made for photographs of full size: where the values must
// come out as a photograph's would, the photograph has that size.
class IsoPresetCalibration : public ShippedIsoPresets
{
protected:
    static constexpr int kFullWidth = 1050;
    static constexpr int kFullHeight = 1051;

    void SetUp() override
    {
        ShippedIsoPresets::SetUp();
        m_previewMode = ModelHost().previewMode();
        ModelHost().setPreviewMode(false); // the result noise is measured on full-size runs only
        MP_UI_SetTimingOutput(0);
    }
    void TearDown() override
    {
        MP_UI_SetTimingOutput(1);
        ModelHost().setPreviewMode(m_previewMode);
        freePostProcessingImages();
        ShippedIsoPresets::TearDown();
    }

    // Opens a photograph as the series does: the homogeneous rectangles first, then the
    // noise in them.
    float open(float sigma, int width = kFullWidth, int height = kFullHeight)
    {
        m_width = width;
        m_height = height;
        m_photo = noisyPhoto(width, height, sigma);
        m_series.m_NoiseRects = NoiseGridkspread(width, height, m_photo.data());
        m_host.m_dock.source = MP_EstimateDeNoiseAll(width, height, m_photo.data(), 1, m_series.m_NoiseRects);
        return m_host.m_dock.source;
    }

    // The result noise of a full pipeline run of the shipped preset of an ISO step, as
    // the pipeline reports it (never above the source).
    float runPreset(int iso, const char* category = "percent")
    {
        CPostProcessing pp;
        pp.setFilePath(shippedPresetPath(category, iso));
        EXPECT_TRUE(pp.loadPreset()) << iso;
        pp.setExposureSeries(&m_series);
        setPostProcessingImage(m_photo.data(), m_width, m_height, 0, 0, false);
        m_host.m_dock.result = -1.0f;
        pp.Process(m_width, m_height, false);
        return m_host.m_dock.result;
    }

    std::vector<std::uint16_t> m_photo;
    // The series the photograph was opened in: its measuring rectangles.
    CExposureSeries m_series{CExposureSeries::SDetached{}};
    int m_width = 0;
    int m_height = 0;
    bool m_previewMode = true;
};
} // namespace

TEST_F(IsoPresetCalibration, ThePresetOfAPhotographsStepBringsItNearTheTarget)
{
    struct SLevel
    {
        float sigma;
        int lowestRow, highestRow; // the band the photograph is meant to fall in
    };
    // A step already cleaner than the target, then a low, a middle and a high one.
    for (const SLevel level :
         {SLevel{0.002f, 5, 7}, SLevel{0.006f, 9, 12}, SLevel{0.03f, 19, 23}, SLevel{0.12f, 33, 37}})
    {
        const float source = open(level.sigma);
        const int row = NoiseIsoRow(source);
        SCOPED_TRACE(testing::Message() << "sigma " << level.sigma << " source " << source << " row " << row);
        ASSERT_GE(row, level.lowestRow);
        ASSERT_LE(row, level.highestRow);
        const float result = runPreset(NoiseIsoStep(row));
        if (source < kTarget)
        {
            // Only a light touch.
            EXPECT_LT(result, source);
            EXPECT_GT(result, 0.6f * source);
            continue;
        }
        EXPECT_GT(result, kTarget / 1.6f);
        EXPECT_LT(result, kTarget * 1.6f);
        // The sharpening series of the same step brings back some fine detail, moderately.
        const float sharpened = runPreset(NoiseIsoStep(row), "sharpen");
        EXPECT_GE(sharpened, result);
        EXPECT_LT(sharpened, 1.8f * result);
    }
}

TEST_F(IsoPresetCalibration, HigherStepsLeaveLessNoise)
{
    // A comparison on one photograph: a small one will do. Its noise is spread over the
    // steps so that the weak presets leave it and the strong ones remove it.
    open(0.1f, 320, 240);
    // Results below a tenth of the target are at the level of the image's 16-bit
    // rounding; there the steps only have to stay down.
    constexpr float kClean = kTarget / 10.0f;
    float previous = 2.0f;
    for (int row = 0; row < NOISE_ISO_STEP_COUNT; row += 5)
    {
        const float result = runPreset(NoiseIsoStep(row));
        EXPECT_LE(result, std::max(previous * 1.001f, kClean)) << "row " << row;
        previous = result;
    }
    EXPECT_LT(previous, kClean);
}

TEST_F(IsoPresetCalibration, AutomaticSearchEndsNearTheTarget)
{
    struct SCase
    {
        float sigma;
        float target; // of the level buttons
    };
    for (const SCase c : {SCase{0.01f, kTarget}, SCase{0.06f, kTarget}, SCase{0.03f, 0.041f}})
    {
        const float source = open(c.sigma);
        const int start = NoiseIsoStep(NoiseIsoRow(source));
        SCOPED_TRACE(testing::Message() << "sigma " << c.sigma << " target " << c.target << " source "
                                        << source << " start ISO " << start);
        // As the denoise panel does it: the preset of the photograph's step first, then
        // the search selects (and so computes) one preset after another.
        std::map<int, float> results;
        float last = results[start] = runPreset(start);
        const int best = RunAutoDenoiseSearch(
            c.target, float(start), [&] { return last; },
            [&](int iso) { last = results[iso] = runPreset(iso); });
        ASSERT_GE(best, 0);
        const float chosen = results.at(NoiseIsoStep(best));
        EXPECT_LT(chosen, 0.5f * source);
        EXPECT_NEAR(chosen, c.target, 0.5f * c.target);
    }
}
