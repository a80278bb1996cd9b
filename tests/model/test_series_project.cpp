/*
 * Checks that an exposure series survives being saved as a project and loaded again, and that
 * damaged or oversized projects are refused with a reason. A project is a settings file plus a
 * data folder of buffer files. SaveAll and LoadAll receive only these two and work on whichever
 * series is registered, so a test creates its series first and drops it before loading into
 * another. Expected samples are mostly copied from the saved series instead of being written down
 * as constants. The tests at the end need no project and check the names built from camera texts
 * and file names.
 */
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
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace
{
// A noisy photograph-like image of the series' size with a ghost map.
CExposure* Photo(int width, int height, float level, unsigned seed)
{
    // The preview gets the size the megapixel limit allows for this picture, so the exposure
    // carries a preview buffer that fits the current settings.
    float pw = 0, ph = 0;
    MP_CalcSizeForMegapixelLimit(float(width), float(height), MP_UI_GetMaxMegapixel(), &pw, &ph, nullptr);
    // The caller receives an owning raw pointer. The tests pass it straight to AppendExposure and
    // do not delete it themselves.
    CExposure* e = MakeExposure(width, height, int(pw), int(ph)).release();
    // A fixed seed repeats the picture from run to run. The standard leaves the algorithm of
    // normal_distribution open, though, so samples can differ between standard libraries and
    // should not be compared with constants.
    std::mt19937 random(seed);
    std::normal_distribution<float> noise(0.0f, 900.0f);
    // Before noise, level 0.3 at x = 10, y = 4 gives 19660.5 + 400 - 100 = 19960.5. The clamp has
    // to come before the cast, because converting a float outside the range of uint16_t is
    // undefined.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                e->m_pFullBuffer[(size_t(y) * width + x) * 3 + c] =
                    std::uint16_t(std::clamp(level * 65535.0f + 40.0f * x - 25.0f * y + noise(random), 0.0f, 65535.0f));
    // The negative value wraps modulo 65536, so the map holds 0 or values from 62537 up. For
    // example, i = 0 gives 0, i = 1 gives 65529, and i = 429 gives 3003 % 3000 = 3 and so 65533.
    for (size_t i = 0; i < size_t(width) * height; ++i)
        e->m_pFullGhostMap[i] = std::uint16_t(-int((i * 7) % 3000));
    // The nominal level is stored as it is; noise, gradient and clamping shift the real mean
    // slightly away from it.
    e->m_fAverageLuminance = level;
    // The seed becomes part of the file name, which lets a test recognise a picture after loading:
    // seed 2 is IMG_2.png.
    e->m_strFileName = QString("IMG_%1.png").arg(seed);
    e->m_strFilePath = "/nowhere/" + e->m_strFileName;
    return e;
}

// Kernel body run by the spy in place of the real one. With the control at 0.7 a sample of 20000
// becomes 28000, while 60000 would reach 84000 and is capped at 65535 before the cast.
void Brighter(const CKernelSpy::SCall& call, const uint16_t* src, uint16_t* dst)
{
    for (int i = 0; i < call.width * call.height * 3; ++i)
        dst[i] = uint16_t(
            std::min(65535.0f, src[i] * CallControls(call)[MP_Controls::ReExposePicture::to] * 2.0f));
}

// Copies the three interleaved samples of each pixel, so the result can still be compared after
// the exposure is gone.
std::vector<std::uint16_t> Full(const CExposure* e)
{
    return {e->m_pFullBuffer, e->m_pFullBuffer + size_t(e->m_iWidth) * e->m_iHeight * 3};
}

// Like Full, but the ghost map has one value per pixel, hence no factor of 3.
std::vector<std::uint16_t> Ghost(const CExposure* e)
{
    return {e->m_pFullGhostMap, e->m_pFullGhostMap + size_t(e->m_iWidth) * e->m_iHeight};
}

// A project of one 19 x 13 image in storage mode 8 as earlier versions wrote it: each
// buffer in two parts, each part a 4-byte length and zlib's stream of the packed bytes.
struct SEarlierPart
{
    const char* name;
    const char* hex;
};
// Fixed input that belongs to the two hashes in AProjectOfEarlierVersionsLoadsAsItDid. Producing
// these bytes anew with the current writer would defeat the test, which would then only compare
// the reader with the writer of today.
const SEarlierPart kEarlierParts[] = {
    {"CMap0000.dat",
     "000002e578011d524b681351146dd276fac9348935698a8a50706141415c286851d18d3b114404b5249937f3e6cda4a1"
     "b8e942f15e45aa625cb9b18220b81157c56ea44b1574634554a4140a224de93735cda44d9b493c09c3ccbc77dfbde7de"
     "77cef9940b3e5da5396ae33ddcc3b354a100d7294f41ae62bd4b9dbc8b482be76999a2c828d01a691c648d3b38c45b38"
     "2b5199aa40a85223f28f22bc40ed5ca125d291134685ce0d846e2026781ea8c52686c671ae519db65059a216d46ea0db"
     "0af5f3006fa387c6fddccbede8d5c9652a500ffe6d88849113e608a62cd2212ea2c6a72e4ce9618ebf40f368877cccef"
     "63bf46ade8ea6117c01c6dbc443160576993d671b710eefccd9994dec8a088ca21f3986a578bce7975cbbea47ea73d75"
     "dcac38134e4776518eca11e3ba7a628c5a656b36d922df5953d969e3847176b8a2a64444097b464432479d49e14b295f"
     "db613796bc231df525f9267537f95c05cc8ff28cf542d5c4c9cc783a9199362fa841b76ec6553efdc8fa2a66e4b0fb4b"
     "75a7c7acfbe684fd40be4d3ae97efb8a7c691c76e744fee698f9500c195755421eb41fdb01fb7b6ada22e38795b58f98"
     "a753b7338366d07e9f3e677cb69e89713166dd107fc480bcecd6ed6bee2beb5ee6a27b4a69997cea436e29d7e03b0c65"
     "0a6025ca31f053a5fdbcd6e423c21eb4e843340a9603d0ac04aee6699516c0a207d6343e805a9fb6a1dc32b86fe19fa8"
     "5f80c6fb38017ecb54c31b809a75ac1adc8780e2d3069429e0c40356b0e98b30d4d4d1bd482bc8d3d0a90adf2c62161d"
     "aafbd40dcf249a2af6e25ba35edec46c3a146f38b4133af6202384a70b1ee942ac8ff722aac35571dca30c57c471139d"
     "77fe03390e678e"},
    {"CMap0000.dat1",
     "000002e578011d525b489441145edb4d77d5ed22451b2112462694141541d4537423ea21b3a29bfeff3f3367e69f7fd7"
     "84ae649c21495f92a20b4492f520b59960548405c5d2435111942f9585544a3757d336cb2d373bc57086c337dfe51c18"
     "4ce338d383e30d46f7d935eab568774fbb495817ed8aeed6b5d0e215d68c42965baebeabb36e9bdba3e7c1f5d87d7587"
     "0fee4cd86550225aa3ddf634a714e6a83616d7976458ef65b7e188dbaecbf40167968c5bf5d045c82a37c41fb033d529"
     "d0ba00baed27a21f9ed9c7f463ef7c6ca968e29bd555ab4edb76a7b3878d419257eb61d12999bc082f659158ad0ff146"
     "5ec287e4a02861b5bc8e3f642d965009f5c26d934d56c82d9461c7c75b95bf72b6da123dcc12a2c05bcfe7b399d63977"
     "199bcdbe324baee007bdb8d7c49af9a363931a03661883e60fed1e31fd1832138cdf8ce110bec3b0f199f16606e129cc"
     "35839865d2e8a3eac37c1334ff6a84547fe8ed23e69800b17d846693c344d22509cb32bf31cf7cc60c6933e439f0bf0b"
     "12fe017fe108064c8e19c58fe41a224d12bfa2df844d1fdd19fc8e9fc93942cc6ce2e7d349e18fff793d58647ee06f8c"
     "50560ecd1aa2dc6c62bea5ee13267182e9a5fae715209f014a09d2d45369cf3e1cc534a6f03dfe24fd4f9ca2063d4fd7"
     "c062765c55e852ef8b7b942ff2d6da4fb45fe555cf77a740bd97511f782e1bb22ad81588c242a9ad9b6c096f775e4557"
     "566d92b744817a1e9b2bb6c26b28858d2a4f47d409b1dfb9211bc5f25d69eec85e550c2f63e5ac5bb4c23656ec34b20b"
     "a243d6f1b82e10d7e464d1002b99ac6a56df9c69f43bc6accb3aa50ecb98ea9471f106ee42449e8225ce65ab4f2c9785"
     "4e1b6f708aed237c96d50b89aa0e8bc54ef011d8200d5f009a550a6eaf61f760589e143b54da990e41b9ddcbc0522f00"
     "4fe55f8c005593"},
    {"MWMap0000.dat",
     "000000f7780105c1014403001404d0451145145144114534a28846145144318a28a288622c6211451451441145294aa3"
     "14cda2593445696c3696a22c4ad114a5fcbbeb3d87e3579f7a535af74ae856970a2ba823ed6b5beb5ad1a2e6342d9fbc"
     "1ad590fad5a32eb5ab454daa57adaa54ae12152a4fd902bff9c1173e32c518af79c1339ef080bbdce41a97b9c0594e71"
     "821e8e70907d74b3936d6c6623eb58c34a96b19805cc6516fff085773ce30149447185739ce2187eec6003ab58c23c66"
     "3089718c611803e845373ad00a171ae044352a508a22e42307b41fcbd8ab3dd99dc5edc62216b2801dda9e6dfd0363af"
     "ba6d"},
    {"MWMap0000.dat1",
     "000000f7780105c10b4403000005408a28a218451451c4228a28a2288b5294a214a52845294a518aa528c5a628451145"
     "14514411451451441145145144d1fb50775ef5a2e73ded098f78c03dee708b1b5ce3904b5de47c079de574a738c9f18e"
     "b1f4ad0fbdea49f7bad1a5ce74ac03ed6a4beb5a5644b30a6b4c43ea5397dad4a43a55a95c252a549e7294a9340594a8"
     "38fdf1975f7ce70b1f79c76b5ef09447dce70e37b9c6252e7086931ce5207bd9c95636b296952c63310b98cb6c663095"
     "c94c602c8d1f7ce20dcf78c02dae708e131c620fdbd8c00aa298c314c6318c7e74a31dcda847352af00fa22fb61d"},
};

// Gives each test its own temporary folder, a host, a spy on the re-exposure kernel and a record
// of progress messages. Project() opens the same settings file on every call, so a test can save,
// change keys and load again.
class SeriesProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The packing setting lives outside the fixture, so its value is kept here and put back in
        // TearDown; otherwise it would leak into later tests.
        m_iPacking = MP_UI_GetUndoPacking();
        MP_UI_SetUndoPacking(1);
        for (const int stage : {9, 10})
            progressRegisterStage(stage, 0);
        // The folder lies inside m_dir and disappears with it. It is created up front because some
        // tests write files into it without saving a series first.
        m_strData = m_dir.filePath("p.nivoreldata");
        QDir().mkpath(m_strData);
    }
    void TearDown() override { MP_UI_SetUndoPacking(m_iPacking); }

    // Two photographs and a synthetic image made from the master.
    std::unique_ptr<CExposureSeries> ThreeImages()
    {
        // The order matters: the synthetic image is made from the master, so UpdateMaster must run
        // before AddSyntheticExposure. The result has the photographs at index 0 and 1 and the
        // synthetic image at index 2, which the tests rely on.
        auto series = std::make_unique<CExposureSeries>();
        series->AppendExposure(Photo(72, 56, 0.3f, 1));
        series->AppendExposure(Photo(72, 56, 0.6f, 2));
        series->UpdateMaster();
        EXPECT_TRUE(series->AddSyntheticExposure(nullptr, 0.7f, true, false));
        return series;
    }
    // A negative saveMode only skips writing the key. A "SaveMode" already in the file stays there
    // and has to be removed by the caller.
    std::unique_ptr<QSettings> Project(int saveMode = 8)
    {
        auto settings = std::make_unique<QSettings>(m_dir.filePath("p.nivorelProject"), QSettings::IniFormat);
        if (saveMode >= 0) settings->setValue("SaveMode", saveMode);
        return settings;
    }
    // The series parameter is there for the reader of a call; SaveAll finds the series by itself.
    bool Save(CExposureSeries& /*series: the one registered*/, QSettings& settings)
    {
        const bool ok = IProject::SaveAll(&settings, m_strData);
        // QSettings writes lazily, so the keys are pushed to disk before the test opens the file
        // again.
        settings.sync();
        return ok;
    }
    // The series must exist before LoadAll, which has no parameter for it. It is returned after a
    // failed load too, so that callers can check that it was left empty.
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
    // Serves ReExposePicture with Brighter and records the calls, from which the first test reads
    // the source buffer.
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
        // Declared outside the inner block, because the copies have to outlive the series they
        // come from.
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
            // The saved series is gone before Load creates the next one, so what is compared below
            // has to come from the files.
            series.reset();
        }
        // No image file for the synthetic one (index 2).
        EXPECT_EQ(Files(), (QStringList{"CMap0000.dat", "CMap0001.dat", "MWMap0000.dat", "MWMap0001.dat",
                                        "MWMap0002.dat"}));
        auto settings = Project(mode);
        // Project(-1) does not clear a key that an earlier round left in the file, so it is
        // removed here to reach the default mode.
        if (mode < 0) settings->remove("SaveMode");
        bool ok = false;
        auto loaded = Load(*settings, &ok);
        ASSERT_TRUE(ok);
        ASSERT_EQ(loaded->GetExposureCount(), 3);
        EXPECT_EQ(loaded->m_iWidth, 72);
        EXPECT_EQ(loaded->m_iHeight, 56);
        // Only the two photographs have a stored picture to compare. The synthetic image at index
        // 2 is made anew, so just its ghost map is checked against the saved one.
        for (int i = 0; i < 2; ++i)
        {
            EXPECT_EQ(Full(loaded->m_vecExposures[i]), planes[size_t(i)]) << i;
            EXPECT_EQ(Ghost(loaded->m_vecExposures[i]), ghosts[size_t(i)]) << i;
        }
        EXPECT_EQ(Ghost(loaded->m_vecExposures[2]), ghosts[2]);
        const CExposure* master = loaded->GetMaster();
        ASSERT_NE(master, nullptr);
        // The master is the photograph with seed 2 and level 0.6, not simply the first image.
        EXPECT_EQ(master->m_strFileName, "IMG_2.png");
        const CExposure* synthetic = loaded->m_vecExposures[2];
        EXPECT_TRUE(synthetic->m_bSynthetic);
        EXPECT_FLOAT_EQ(synthetic->m_fExposureValue, 0.7f);
        // Remade from the master.
        EXPECT_EQ(m_spy.Calls(MP_Kernel::ReExposePicture).back().source, master->m_pPreviewBuffer);
        EXPECT_TRUE(m_progress.Has("Projekt geladen", 0));
        // The folder is emptied for the next mode, so that its file list shows only what that mode
        // wrote.
        QDir(m_strData).removeRecursively();
        QDir().mkpath(m_strData);
    }
}

// The planes a project of earlier versions gives back stay what they were: the reader
// takes zlib's streams, the packing's regrouped coefficients and the samples outside the
// full blocks as those versions wrote them.
TEST_F(SeriesProject, AProjectOfEarlierVersionsLoadsAsItDid)
{
    // The keys are written by hand, since no series is saved here. Width and height must fit the
    // 19 x 13 image in kEarlierParts.
    auto settings = Project(8);
    settings->setValue("ExposureSeries/Size", 1);
    settings->setValue("ExposureSeries/Width", 19);
    settings->setValue("ExposureSeries/Height", 13);
    settings->setValue("ExposureSeries/WidthPrev", 19);
    settings->setValue("ExposureSeries/HeightPrev", 13);
    settings->setValue("ExposureSeries/ScalingFactor", 1);
    settings->setValue("Exposure0000/FileName", "IMG_5.png");
    settings->setValue("Exposure0000/Active", true);
    settings->setValue("Exposure0000/Master", true);
    settings->setValue("Exposure0000/AvgLuminance", 0.4);
    for (const SEarlierPart& part : kEarlierParts)
        WriteBytes(m_strData + "/" + part.name, QByteArray::fromHex(part.hex));
    bool ok = false;
    auto loaded = Load(*settings, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(loaded->GetExposureCount(), 1);
    // The hashes pin every sample. If they stop matching, existing projects would load with
    // different pictures, so adapting the constants would hide the change.
    EXPECT_EQ(SamplesHash(Full(loaded->m_vecExposures[0])), 0x9e8ad239bec303f7ull);
    EXPECT_EQ(SamplesHash(Ghost(loaded->m_vecExposures[0])), 0x6b552d81df23ab73ull);
}

TEST_F(SeriesProject, ASmallerSeriesRemovesTheFilesOfImagesItNoLongerHas)
{
    {
        auto series = ThreeImages();
        auto settings = Project();
        ASSERT_TRUE(Save(*series, *settings));
    }
    // One image replaces three in the same folder and settings file, so the files numbered 0001
    // and 0002 have to go.
    auto series = std::make_unique<CExposureSeries>();
    series->AppendExposure(Photo(72, 56, 0.5f, 3));
    auto settings = Project();
    ASSERT_TRUE(Save(*series, *settings));
    EXPECT_EQ(Files(), (QStringList{"CMap0000.dat", "MWMap0000.dat"}));
    // Files() leaves out names such as "CMap0001.dat1", so the complete listing is checked as well
    // for further parts left behind.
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
        // Copied after the save, like the planes in the first test, so that it equals what a load
        // returns.
        saved = Full(series->m_vecExposures[0]);
    }
    const QStringList before = AllFiles();
    {
        auto other = std::make_unique<CExposureSeries>();
        other->AppendExposure(Photo(72, 56, 0.2f, 9));
        // The failing save gets its own settings file but the same data folder, so only the buffer
        // files of the first project are at risk.
        QSettings scratch(m_dir.filePath("other.ini"), QSettings::IniFormat);
        scratch.setValue("SaveMode", 8);
        // Lives until the end of this block; the load further down runs after it is gone.
        CDiskFullAfter full(300);
        EXPECT_FALSE(IProject::SaveAll(&scratch, m_strData));
    }
    EXPECT_EQ(m_progress.Count("Dateifehler: Eine Datei konnte nicht geschrieben werden (Datenträger voll)"), 1);
    // Equal names show that the failed save left no extra files and removed none. That the
    // contents are unchanged is shown by the sample comparison at the end.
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
    // Each case damages a good project through spoil and names the reason expected inside the
    // progress message. The lambdas capture nothing, which is what lets them convert to a plain
    // function pointer.
    struct SCase
    {
        const char* name;
        void (*spoil)(QSettings& settings, const QString& data);
        const char* reason;
    };
    // A removed width is read as 0, hence the expected 0×56.
    const SCase cases[] = {
        {"unknown storage mode", [](QSettings& s, const QString&) { s.setValue("SaveMode", 5); },
         "Speichermodus 5 unbekannt"},
        {"beyond the size limit",
         [](QSettings& s, const QString&)
         {
             // 5000 × 3000 is 15 megapixels, above the ceiling of 12 set below.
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
             // Index 2 is synthetic already, so marking the two photographs leaves no original to
             // remake images from.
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
            // Every case starts from a freshly saved project, so a file removed or overwritten by
            // the case before is back in place.
            auto series = ThreeImages();
            auto settings = Project();
            ASSERT_TRUE(Save(*series, *settings));
        }
        auto settings = Project();
        // The same settings object goes to Load, so the changed keys take effect without a sync.
        c.spoil(*settings, m_strData);
        bool ok = true;
        auto loaded = Load(*settings, &ok);
        EXPECT_FALSE(ok);
        EXPECT_EQ(loaded->GetExposureCount(), 0);
        EXPECT_EQ(loaded->GetMaster(), nullptr);
        EXPECT_TRUE(m_progress.Has(QString("Projekt could not be loaded (%1)").arg(QString::fromUtf8(c.reason)), 2));
        // Wipes the keys a case has spoiled, such as the unknown mode or the Synthetic flags, so
        // they cannot decide the outcome of the next one.
        settings->clear();
    }
    MP_SetImageMegapixelCeiling(0.0);
}

// One series opens projects of different sizes one after the other, having shown a picture
// of yet another size first: each load gives the project's own images at the project's
// size, and the series image is made at that size. A project that cannot be loaded then
// leaves the series empty, not with the images it held.
TEST_F(SeriesProject, EachProjectLoadsAtItsOwnSizeWhateverTheSeriesHeldBefore)
{
    struct SSavedProject
    {
        // The sizes come first and the rest has defaults, so a project can be listed by its size
        // alone and be filled in while it is saved.
        int width, height;
        QString file = {}, data = {};
        std::vector<std::uint16_t> plane = {}, ghost = {};
    };
    std::vector<SSavedProject> projects = {{72, 56}, {40, 30}, {96, 64}};
    for (size_t i = 0; i < projects.size(); ++i)
    {
        SSavedProject& p = projects[i];
        p.file = m_dir.filePath(QString("size%1.nivorelProject").arg(i));
        p.data = m_dir.filePath(QString("size%1.nivoreldata").arg(i));
        QDir().mkpath(p.data);
        CExposureSeries series;
        series.AppendExposure(Photo(p.width, p.height, 0.4f, unsigned(20 + i)));
        series.UpdateMaster();
        QSettings settings(p.file, QSettings::IniFormat);
        settings.setValue("SaveMode", 8);
        ASSERT_TRUE(IProject::SaveAll(&settings, p.data));
        settings.sync();
        p.plane = Full(series.m_vecExposures[0]);
        p.ghost = Ghost(series.m_vecExposures[0]);
    }

    m_host.setPreviewMode(false);
    // This one series stays alive through all the loads below. LoadAll reaches it without being
    // handed it, so no other series may be created meanwhile.
    CExposureSeries series;
    series.m_strFusionKernelName = MP_Kernel::HDRaverage;
    series.m_afFusionParameters[2][0] = 0.2f;
    series.AppendExposure(Photo(50, 34, 0.5f, 30));
    series.UpdateMaster();
    // Gives the series an image of its own at 50 x 34, a size none of the projects has, so every
    // load has to replace buffers of the wrong size.
    ASSERT_TRUE(series.CalculateHDR(true));
    // Starting from 50 x 34, this order grows to 72 x 56, shrinks to 40 x 30, grows to 96 x 64 and
    // shrinks to 72 x 56 again. Going back to project 0 also shows that a project can be opened
    // twice.
    for (const size_t index : {size_t(0), size_t(1), size_t(2), size_t(0)})
    {
        const SSavedProject& p = projects[index];
        SCOPED_TRACE(p.file.toStdString());
        QSettings settings(p.file, QSettings::IniFormat);
        ASSERT_TRUE(IProject::LoadAll(&settings, p.data));
        ASSERT_EQ(series.GetExposureCount(), 1);
        const CExposure* image = series.m_vecExposures[0];
        EXPECT_EQ(series.GetMaster(), image);
        EXPECT_EQ(series.m_iWidth, p.width);
        EXPECT_EQ(series.m_iHeight, p.height);
        EXPECT_EQ(image->m_iWidth, p.width);
        EXPECT_EQ(image->m_iHeight, p.height);
        EXPECT_EQ(Full(image), p.plane);
        EXPECT_EQ(Ghost(image), p.ghost);
        // The series image of one picture is the picture itself, over the whole new size.
        ASSERT_TRUE(series.CalculateHDR(true));
        ASSERT_NE(series.m_pFullBuffer, nullptr);
        // Samples that differ by more than 1 are counted, which leaves room for rounding: 1000
        // against 1001 passes, 1000 against 1002 counts. A single check on the total avoids
        // thousands of failure messages.
        int off = 0;
        for (size_t i = 0; i < p.plane.size(); ++i)
            off += std::abs(int(series.m_pFullBuffer[i]) - int(p.plane[i])) > 1;
        EXPECT_EQ(off, 0);
    }

    // The series still holds the image of project 0 here, so the count of 0 below proves that the
    // failed load emptied it.
    QFile::remove(projects[1].data + "/CMap0000.dat");
    QSettings broken(projects[1].file, QSettings::IniFormat);
    EXPECT_FALSE(IProject::LoadAll(&broken, projects[1].data));
    EXPECT_EQ(series.GetExposureCount(), 0);
    EXPECT_EQ(series.GetMaster(), nullptr);
    EXPECT_TRUE(m_progress.Has("Projekt could not be loaded (CMap0000.dat: Datei fehlt)", 2));
}

TEST_F(SeriesProject, CountsAndScalingFactorAreCheckedOnTheWayIn)
{
    {
        auto series = ThreeImages();
        auto settings = Project();
        ASSERT_TRUE(Save(*series, *settings));
    }
    auto settings = Project();
    // The key claims five images while three were stored. The load yields three, but the progress
    // text still counts towards the claimed number, as in 1/5.
    settings->setValue("ExposureSeries/Size", 5);
    settings->setValue("ExposureSeries/ScalingFactor", 7.5);
    settings->setValue("ExposureSeries/WidthPrev", 100000); // not trusted: recomputed
    // A known valid factor is set before loading. The stored 7.5 lies outside the accepted range,
    // and the factor found afterwards must be above 0 and at most 1.
    MP_UI_SetPreviewScalingFactor(0.25f);
    auto loaded = Load(*settings);
    EXPECT_EQ(loaded->GetExposureCount(), 3);
    EXPECT_TRUE(m_progress.Has("Belichtungsreihenbild wird dekomprimiert ... 1/5", 0));
    // The stored preview width of 100000 must not come through: series and image have to agree on
    // a width no larger than the full 72.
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
    // Having no series keys at all counts as success with nothing to load, unlike a project that
    // states a size but lacks its width.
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
    // The rows cover these rules: a make already leading the model is not repeated, outer blanks
    // are dropped, and the 30-character model is cut to 25. The label adds the ISO value only if
    // it is positive, and an empty text gives "Unknown" even with ISO 100. The sanitised label
    // turns "/" into "_".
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
        // Appended to the list directly instead of through AppendExposure, since these names need
        // no image buffers.
        auto* e = new CExposure;
        e->m_strMake = c.make;
        e->m_strModel = c.model;
        e->m_iISO = c.iso;
        // Set by hand because nothing in this test calls UpdateMaster.
        e->m_bMaster = true;
        series.m_vecExposures.append(e);
        EXPECT_EQ(series.BuildCameraText(false), QString(c.text));
        EXPECT_EQ(series.GetCameraLabel(false), QString(c.label));
        EXPECT_EQ(series.GetCameraLabel(true), QString(c.sanitised));
    }
}

TEST(SeriesNames, ResultNameFromTheFileNames)
{
    // Lets the test change the host application's name between calls; it starts out empty.
    struct SHost : CTestHost
    {
        QString hostApplication() const override { return application; }
        QString application;
    } host;
    CExposureSeries series;
    // The files are deliberately out of order, so the expected names show that they get sorted.
    // The synthetic entry must not appear in any result.
    for (const char* name : {"IMG_0002.CR2", "IMG_0003.CR2", "IMG_0001.CR2", "synthetic.tif"})
    {
        auto* e = new CExposure;
        e->SetPath(QString("/photos/") + name);
        e->m_bSynthetic = QString(name).startsWith("synthetic");
        series.m_vecExposures.append(e);
    }
    // The first name is kept whole and the others shrink to their numbers without leading zeros:
    // 0002 becomes 2.
    EXPECT_EQ(series.BuildResultName(100), "IMG_0001_2_3");
    // The limit is not a hard cap: with 8 the result still has 14 characters, and the last number
    // is set apart by three underscores.
    EXPECT_EQ(series.BuildResultName(8), "IMG_0001_2___3");
    host.application = "Lightroom";
    // With this host application the order is reversed, so the highest number supplies the full
    // name.
    EXPECT_EQ(series.BuildResultName(100), "IMG_0003_2_1");
    host.application.clear();
    // Replaces IMG_0002 with a name that has no number. The numbers can then no longer stand for
    // the files, and all the names appear in full, in ascending order now that the host name is
    // cleared.
    series.m_vecExposures[0]->SetPath("/photos/Panorama");
    EXPECT_EQ(series.BuildResultName(100), "IMG_0001_IMG_0003_Panorama");
}
