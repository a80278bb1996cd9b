#include "model/ExposureSeries.h"
#include "model/ProjectParticipants.h"

#include "ModelTestSupport.h"
#include "SafeFileTesting.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_Memory.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <random>
#include <vector>

namespace
{
// A noisy photograph-like image of the series' size with a ghost map.
CExposure* Photo(int width, int height, float level, unsigned seed)
{
    float pw = 0, ph = 0;
    MP_CalcSizeForMegapixelLimit(float(width), float(height), MP_UI_GetMaxMegapixel(), &pw, &ph, nullptr);
    CExposure* e = MakeExposure(width, height, int(pw), int(ph)).release();
    std::mt19937 random(seed);
    std::normal_distribution<float> noise(0.0f, 900.0f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                e->m_pFullBuffer[(size_t(y) * width + x) * 3 + c] =
                    std::uint16_t(std::clamp(level * 65535.0f + 40.0f * x - 25.0f * y + noise(random), 0.0f, 65535.0f));
    for (size_t i = 0; i < size_t(width) * height; ++i)
        e->m_pFullGhostMap[i] = std::uint16_t(-int((i * 7) % 3000));
    e->m_fAverageLuminance = level;
    e->m_strFileName = QString("IMG_%1.png").arg(seed);
    e->m_strFilePath = "/nowhere/" + e->m_strFileName;
    return e;
}

void Brighter(const CKernelSpy::SCall& call, const uint16_t* src, uint16_t* dst)
{
    for (int i = 0; i < call.width * call.height * 3; ++i)
        dst[i] = uint16_t(
            std::min(65535.0f, src[i] * CallControls(call)[MP_Controls::ReExposePicture::to] * 2.0f));
}

std::vector<std::uint16_t> Full(const CExposure* e)
{
    return {e->m_pFullBuffer, e->m_pFullBuffer + size_t(e->m_iWidth) * e->m_iHeight * 3};
}

std::vector<std::uint16_t> Ghost(const CExposure* e)
{
    return {e->m_pFullGhostMap, e->m_pFullGhostMap + size_t(e->m_iWidth) * e->m_iHeight};
}

class SeriesProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_iPacking = MP_UI_GetUndoPacking();
        MP_UI_SetUndoPacking(1);
        for (const int stage : {9, 10})
            progressRegisterStage(stage, 0);
        m_strData = m_dir.filePath("p.nivoreldata");
        QDir().mkpath(m_strData);
    }
    void TearDown() override { MP_UI_SetUndoPacking(m_iPacking); }

    // Two photographs and a synthetic image made from the master.
    std::unique_ptr<CExposureSeries> ThreeImages()
    {
        auto series = std::make_unique<CExposureSeries>();
        series->AppendExposure(Photo(72, 56, 0.3f, 1));
        series->AppendExposure(Photo(72, 56, 0.6f, 2));
        series->UpdateMaster();
        EXPECT_TRUE(series->AddSyntheticExposure(nullptr, 0.7f, true, false));
        return series;
    }
    std::unique_ptr<QSettings> Project(int saveMode = 8)
    {
        auto settings = std::make_unique<QSettings>(m_dir.filePath("p.nivorelProject"), QSettings::IniFormat);
        if (saveMode >= 0) settings->setValue("SaveMode", saveMode);
        return settings;
    }
    bool Save(CExposureSeries& /*series: the one registered*/, QSettings& settings)
    {
        const bool ok = IProject::SaveAll(&settings, m_strData);
        settings.sync();
        return ok;
    }
    std::unique_ptr<CExposureSeries> Load(QSettings& settings, bool* ok = nullptr)
    {
        auto series = std::make_unique<CExposureSeries>();
        const bool loaded = IProject::LoadAll(&settings, m_strData);
        if (ok != nullptr) *ok = loaded;
        return series;
    }
    // Every file of the data folder (with the further parts of buffers written in parts).
    QStringList AllFiles() const { return QDir(m_strData).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    // The buffer files, by the name of their first part.
    QStringList Files() const { return AllFiles().filter(QRegularExpression("\\.dat$")); }

    CTestHost m_host;
    CKernelSpy m_spy{{MP_Kernel::ReExposePicture}, &Brighter};
    CProgressCapture m_progress;
    QTemporaryDir m_dir;
    QString m_strData;
    int m_iPacking = 1;
};
} // namespace

TEST_F(SeriesProject, ThreeImagesWithASyntheticOneComeBack)
{
    for (const int mode : {8, 3, -1}) // -1: a file without "SaveMode" is read in mode 3
    {
        SCOPED_TRACE(mode);
        std::vector<std::vector<std::uint16_t>> planes, ghosts;
        {
            auto series = ThreeImages();
            auto settings = Project(mode);
            ASSERT_TRUE(Save(*series, *settings));
            EXPECT_TRUE(m_progress.Has("Projekt gespeichert", 0));
            // After the save the planes hold what loading gives back.
            for (const CExposure* e : series->m_vecExposures)
            {
                planes.push_back(Full(e));
                ghosts.push_back(Ghost(e));
            }
            EXPECT_TRUE(series->m_vecExposures[2]->m_bSynthetic);
            series.reset();
        }
        // No image file for the synthetic one (index 2).
        EXPECT_EQ(Files(), (QStringList{"CMap0000.dat", "CMap0001.dat", "MWMap0000.dat", "MWMap0001.dat",
                                        "MWMap0002.dat"}));
        auto settings = Project(mode);
        if (mode < 0) settings->remove("SaveMode");
        bool ok = false;
        auto loaded = Load(*settings, &ok);
        ASSERT_TRUE(ok);
        ASSERT_EQ(loaded->GetExposureCount(), 3);
        EXPECT_EQ(loaded->m_iWidth, 72);
        EXPECT_EQ(loaded->m_iHeight, 56);
        for (int i = 0; i < 2; ++i)
        {
            EXPECT_EQ(Full(loaded->m_vecExposures[i]), planes[size_t(i)]) << i;
            EXPECT_EQ(Ghost(loaded->m_vecExposures[i]), ghosts[size_t(i)]) << i;
        }
        EXPECT_EQ(Ghost(loaded->m_vecExposures[2]), ghosts[2]);
        const CExposure* master = loaded->GetMaster();
        ASSERT_NE(master, nullptr);
        EXPECT_EQ(master->m_strFileName, "IMG_2.png");
        const CExposure* synthetic = loaded->m_vecExposures[2];
        EXPECT_TRUE(synthetic->m_bSynthetic);
        EXPECT_FLOAT_EQ(synthetic->m_fExposureValue, 0.7f);
        // Remade from the master.
        EXPECT_EQ(m_spy.Calls(MP_Kernel::ReExposePicture).back().source, master->m_pPreviewBuffer);
        EXPECT_TRUE(m_progress.Has("Projekt geladen", 0));
        QDir(m_strData).removeRecursively();
        QDir().mkpath(m_strData);
    }
}

TEST_F(SeriesProject, ASmallerSeriesRemovesTheFilesOfImagesItNoLongerHas)
{
    {
        auto series = ThreeImages();
        auto settings = Project();
        ASSERT_TRUE(Save(*series, *settings));
    }
    auto series = std::make_unique<CExposureSeries>();
    series->AppendExposure(Photo(72, 56, 0.5f, 3));
    auto settings = Project();
    ASSERT_TRUE(Save(*series, *settings));
    EXPECT_EQ(Files(), (QStringList{"CMap0000.dat", "MWMap0000.dat"}));
    for (const QString& file : AllFiles())
        EXPECT_TRUE(file.startsWith("CMap0000.dat") || file.startsWith("MWMap0000.dat")) << file.toStdString();
}

TEST_F(SeriesProject, AFailedSaveIsReportedAndTheOldProjectStillLoads)
{
    std::vector<std::uint16_t> saved;
    {
        auto series = ThreeImages();
        auto settings = Project();
        ASSERT_TRUE(Save(*series, *settings));
        saved = Full(series->m_vecExposures[0]);
    }
    const QStringList before = AllFiles();
    {
        auto other = std::make_unique<CExposureSeries>();
        other->AppendExposure(Photo(72, 56, 0.2f, 9));
        QSettings scratch(m_dir.filePath("other.ini"), QSettings::IniFormat);
        scratch.setValue("SaveMode", 8);
        CDiskFullAfter full(300);
        EXPECT_FALSE(IProject::SaveAll(&scratch, m_strData));
    }
    EXPECT_EQ(m_progress.Count("Dateifehler: Eine Datei konnte nicht geschrieben werden (Datenträger voll)"), 1);
    EXPECT_EQ(AllFiles(), before);
    auto settings = Project();
    bool ok = false;
    auto loaded = Load(*settings, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(loaded->GetExposureCount(), 3);
    EXPECT_EQ(Full(loaded->m_vecExposures[0]), saved);
}

TEST_F(SeriesProject, ProjectsThatCannotBeTrustedAreRefused)
{
    struct SCase
    {
        const char* name;
        void (*spoil)(QSettings& settings, const QString& data);
        const char* reason;
    };
    const SCase cases[] = {
        {"unknown storage mode", [](QSettings& s, const QString&) { s.setValue("SaveMode", 5); },
         "Speichermodus 5 unbekannt"},
        {"beyond the size limit",
         [](QSettings& s, const QString&)
         {
             s.setValue("ExposureSeries/Width", 5000);
             s.setValue("ExposureSeries/Height", 3000);
         },
         "Bildgröße ungültig: 5000×3000"},
        {"no width", [](QSettings& s, const QString&) { s.remove("ExposureSeries/Width"); }, "Bildgröße ungültig: 0×56"},
        {"negative count", [](QSettings& s, const QString&) { s.setValue("ExposureSeries/Size", -2); },
         "Bildgröße ungültig"},
        {"missing ghost map", [](QSettings&, const QString& d) { QFile::remove(d + "/MWMap0001.dat"); },
         "MWMap0001.dat: Datei fehlt"},
        {"damaged image file", [](QSettings&, const QString& d) { WriteBytes(d + "/CMap0000.dat", QByteArray("\0\0\0\x10zz", 6)); },
         "CMap0000.dat: Datei beschädigt"},
        {"only synthetic images",
         [](QSettings& s, const QString&)
         {
             s.setValue("Exposure0000/Synthetic", true);
             s.setValue("Exposure0001/Synthetic", true);
         },
         "kein Originalbild"},
    };
    MP_SetImageMegapixelCeiling(12.0); // a 12-megapixel limit, whatever memory this machine has
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        {
            auto series = ThreeImages();
            auto settings = Project();
            ASSERT_TRUE(Save(*series, *settings));
        }
        auto settings = Project();
        c.spoil(*settings, m_strData);
        bool ok = true;
        auto loaded = Load(*settings, &ok);
        EXPECT_FALSE(ok);
        EXPECT_EQ(loaded->GetExposureCount(), 0);
        EXPECT_EQ(loaded->GetMaster(), nullptr);
        EXPECT_TRUE(m_progress.Has(QString("Projekt could not be loaded (%1)").arg(QString::fromUtf8(c.reason)), 2));
        settings->clear();
    }
    MP_SetImageMegapixelCeiling(0.0);
}

TEST_F(SeriesProject, CountsAndScalingFactorAreCheckedOnTheWayIn)
{
    {
        auto series = ThreeImages();
        auto settings = Project();
        ASSERT_TRUE(Save(*series, *settings));
    }
    auto settings = Project();
    settings->setValue("ExposureSeries/Size", 5);
    settings->setValue("ExposureSeries/ScalingFactor", 7.5);
    settings->setValue("ExposureSeries/WidthPrev", 100000); // not trusted: recomputed
    MP_UI_SetPreviewScalingFactor(0.25f);
    auto loaded = Load(*settings);
    EXPECT_EQ(loaded->GetExposureCount(), 3);
    EXPECT_TRUE(m_progress.Has("Belichtungsreihenbild wird dekomprimiert ... 1/5", 0));
    EXPECT_EQ(loaded->m_iPreviewWidth, loaded->m_vecExposures[0]->m_iPreviewWidth);
    EXPECT_LE(loaded->m_iPreviewWidth, 72);
    EXPECT_GT(MP_UI_GetPreviewScalingFactor(), 0.0f);
    EXPECT_LE(MP_UI_GetPreviewScalingFactor(), 1.0f);

    // A project without series keys gives an empty series.
    loaded.reset();
    QSettings empty(m_dir.filePath("empty.ini"), QSettings::IniFormat);
    bool ok = false;
    auto none = std::make_unique<CExposureSeries>();
    ok = IProject::LoadAll(&empty, m_strData);
    EXPECT_TRUE(ok);
    EXPECT_EQ(none->GetExposureCount(), 0);
    EXPECT_EQ(none->m_iWidth, 0);
}

TEST(SeriesNames, CameraTextAndLabel)
{
    struct SCase
    {
        const char *make, *model;
        int iso;
        const char *text, *label, *sanitised;
    };
    const SCase cases[] = {
        {"NIKON CORPORATION", "NIKON D800", 400, "Nikon D800", "Nikon D800 - ISO 400", "Nikon D800 - ISO 400"},
        {"Canon", "EOS 5D Mark III", -1, "Canon EOS 5D Mark III", "Canon EOS 5D Mark III", "Canon EOS 5D Mark III"},
        {"", "", 100, "", "Unknown", "Unknown"},
        {"Canon", "EOS 5D/II", 0, "Canon EOS 5D/II", "Canon EOS 5D/II", "Canon EOS 5D_II"},
        {"SONY ERICSSON", "K800i", 0, "Sony Ericsson K800i", "Sony Ericsson K800i", "Sony Ericsson K800i"},
        {"X", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", 0, "ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRSTUVWXY",
         "ABCDEFGHIJKLMNOPQRSTUVWXY"},
        {"  Fujifilm  ", " X-T3 ", 3200, "Fujifilm X-T3", "Fujifilm X-T3 - ISO 3200", "Fujifilm X-T3 - ISO 3200"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.model);
        CExposureSeries series;
        auto* e = new CExposure;
        e->m_strMake = c.make;
        e->m_strModel = c.model;
        e->m_iISO = c.iso;
        e->m_bMaster = true;
        series.m_vecExposures.append(e);
        EXPECT_EQ(series.BuildCameraText(false), QString(c.text));
        EXPECT_EQ(series.GetCameraLabel(false), QString(c.label));
        EXPECT_EQ(series.GetCameraLabel(true), QString(c.sanitised));
    }
}

TEST(SeriesNames, ResultNameFromTheFileNames)
{
    struct SHost : CTestHost
    {
        QString hostApplication() const override { return application; }
        QString application;
    } host;
    CExposureSeries series;
    for (const char* name : {"IMG_0002.CR2", "IMG_0003.CR2", "IMG_0001.CR2", "synthetic.tif"})
    {
        auto* e = new CExposure;
        e->SetPath(QString("/photos/") + name);
        e->m_bSynthetic = QString(name).startsWith("synthetic");
        series.m_vecExposures.append(e);
    }
    EXPECT_EQ(series.BuildResultName(100), "IMG_0001_2_3");
    EXPECT_EQ(series.BuildResultName(8), "IMG_0001_2___3");
    host.application = "Lightroom";
    EXPECT_EQ(series.BuildResultName(100), "IMG_0003_2_1");
    host.application.clear();
    series.m_vecExposures[0]->SetPath("/photos/Panorama");
    EXPECT_EQ(series.BuildResultName(100), "IMG_0001_IMG_0003_Panorama");
}
