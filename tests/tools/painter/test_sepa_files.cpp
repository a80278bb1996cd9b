// The painter's project data: a save into a data folder read back unchanged, files of the
// first version, damaged and foreign data, and saves that cannot finish.

#include "SePaTesting.h"
#include "engine/MP_State.h"

#include "SafeFileTesting.h"
#include "engine/operators/painter/MP_PainterPipeline.h"
#include "tools/painter/SePaMaskTypes.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Hidden files are listed as well, so a leftover hidden file in the folder makes the list
// comparisons fail; sorting by name keeps the order stable for comparison with literal lists.
QStringList sepaFilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// An open painter over 40 x 30 with two standard masks, a composite mask and its picture
// painted, and brush and type values away from their defaults.
struct SSePaProjectFixture
{
    // The 40 x 30 size sets every mask and picture buffer, which is why the loops and byte counts
    // below multiply by 40 * 30.
    SSePaTestHost host{40, 30};
    CSePa_PainterData data;
    // Each fixture saves into its own temporary directory, which is removed with the fixture, so
    // the loop in DamagedDataClearsThePainter starts from fresh files each round.
    QTemporaryDir dir;

    SSePaProjectFixture()
    {
        sepaInstallCheckerboard();
        // Mask (0, 1) is the selected one, so ClearSelectedMask in SaveAndLoadBack and
        // FailedSaveKeepsTheEarlierFiles acts on it and its file StandardMask01.dat.
        sepaOpenPainter(data, host, CSePa_MaskDescription(0, 1));
        CSePa_MaskContainer& masks = data.Masks();
        // Different pattern seeds (7, 13, 5) keep the three masks distinguishable when read back.
        sepaFillPattern(masks.GetMask(CSePa_MaskDescription(0, 1)), 7);
        sepaFillPattern(masks.GetMask(CSePa_MaskDescription(0, 14)), 13);
        // Composite (1, 102) is saved as CompositeMask02.dat, and its active flag appears as
        // bComActive[2] in the pipeline block.
        TSePa_MaskBuffer& com = masks.GetMask(CSePa_MaskDescription(1, 102));
        sepaFillPattern(com, 5);
        com.m_pParam->bActive = true;
        com.m_pParam->fIntensityRel = 0.625f;
        com.m_pParam->iLayerFX = 9;
        SSePa_TypeParam& record = masks.GetParam(CSePa_MaskDescription(1, 102));
        record.strCOM_ImagePath = QStringLiteral("/pictures/clouds.tif");
        record.iCOM_OriginalWidth = 1200;
        record.fCOM_ScrollHRel = 0.75f;
        // Picture slot 2 pairs with composite 102 and is saved as CompositeImage02.dat; slot 1
        // stays unoccupied.
        TSePa_ImageBuffer& picture = data.Images().GetImage(2);
        // Three samples per pixel; i * 31 wraps to 16 bits, e.g. i = 3000 gives 93000 - 65536 =
        // 27464.
        for (int i = 0; i < 40 * 30 * 3; ++i)
            picture.Samples()[i] = std::uint16_t(i * 31);
        picture.m_pParam->bOccupied = true;
        // 0.3125 is 5/16, exact in binary, so the exact float comparisons after a round trip hold.
        data.PaintParams().GetPaintParam(CSePa_MaskDescription(0, 14)).m_values.m_fEdgeDetectRel = 0.3125f;
    }
    // SaveProject and LoadProject take the parent directory; the painter's files live in this
    // subfolder of it.
    QString Folder() const { return dir.path() + QStringLiteral("/SelectivePainter"); }
};
} // namespace

TEST(SePaFiles, SaveAndLoadBack)
{
    SSePaProjectFixture f;
    ASSERT_NO_THROW(f.data.SaveProject(f.dir.path()));
    // The negative lookahead drops names with a digit after ".dat" (such as ".dat2", a painter
    // name per OnlyThePaintersNames), so only plain .dat files and the ini are compared.
    EXPECT_EQ(sepaFilesIn(f.Folder()).filter(QRegularExpression("^(?!.*\\.dat\\d)")),
              QStringList({"CompositeImage02.dat", "CompositeMask02.dat", "SelectivePainter.ini",
                           "StandardMask01.dat", "StandardMask14.dat"}));
    // Beside the folder nothing else is left, such as a temporary or backup folder.
    EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"SelectivePainter"}));

    CSePa_PainterData loaded;
    ASSERT_NO_THROW(loaded.LoadProject(f.dir.path()));
    ASSERT_TRUE(loaded.Masks().IsCreated());
    // Iterates the saved painter's enabled masks and looks each one up in the loaded painter by
    // the same type and index.
    f.data.Masks().ForEachEnabled(
        [&](int t, int i, TSePa_MaskBuffer& mask, SSePa_TypeParam& record)
        {
            const CSePa_MaskDescription d = CSePa_MaskDescription::FromIndex(t, i);
            TSePa_MaskBuffer& back = loaded.Masks().GetMask(d);
            // The type and index are streamed into the failure message to identify the mask.
            EXPECT_EQ(sepaSamples(back), sepaSamples(mask)) << t << "/" << i;
            EXPECT_EQ(back.m_pParam->bOccupied, mask.m_pParam->bOccupied);
            EXPECT_EQ(back.m_pParam->bActive, mask.m_pParam->bActive);
            EXPECT_EQ(back.m_pParam->fIntensityRel, mask.m_pParam->fIntensityRel);
            EXPECT_EQ(back.m_pParam->iLayerFX, mask.m_pParam->iLayerFX);
            const SSePa_TypeParam& r = loaded.Masks().GetParam(d);
            EXPECT_EQ(r.strCOM_ImagePath, record.strCOM_ImagePath);
            EXPECT_EQ(r.iCOM_OriginalWidth, record.iCOM_OriginalWidth);
            EXPECT_EQ(r.fCOM_ScrollHRel, record.fCOM_ScrollHRel);
        });
    // 40 * 30 pixels times three channels times two bytes per uint16_t gives 7200 bytes.
    EXPECT_EQ(std::memcmp(loaded.Images().GetImage(2).Samples(), f.data.Images().GetImage(2).Samples(),
                          40 * 30 * 6),
              0);
    EXPECT_TRUE(loaded.Images().GetImage(2).m_pParam->bOccupied);
    EXPECT_FALSE(loaded.Images().GetImage(1).m_pParam->bOccupied);
    EXPECT_EQ(loaded.PaintParams().GetPaintParam(CSePa_MaskDescription(0, 14)).m_values.m_fEdgeDetectRel,
              0.3125f);
    // The block the pipeline reads follows the loaded masks.
    EXPECT_EQ(loaded.GetParamBlock()->bComActive[2], 1);
    EXPECT_EQ(loaded.GetParamBlock()->iMaskWidth, 40);

    // A second save drops the file of a mask cleared in between.
    f.data.Masks().ClearSelectedMask();
    ASSERT_NO_THROW(f.data.SaveProject(f.dir.path()));
    EXPECT_FALSE(QFile::exists(f.Folder() + "/StandardMask01.dat"));
    EXPECT_TRUE(QFile::exists(f.Folder() + "/StandardMask14.dat"));
}

// Masks saved in the two exposure slots give back the picture they gave when saved: slot 1
// darkens and slot 2 brightens, and each slot now carries the name of what it does.
TEST(SePaFiles, ExposureMasksKeepTheirPictureAndCarryTheirEffectsName)
{
    // Slot 1 is expected to darken mid-grey and slot 2 to brighten it, each with its translatable
    // mask name.
    struct SCase
    {
        int slot;
        int sign; // +1 lighter, -1 darker
        const char* name;
    };
    const SCase cases[] = {{1, -1, "mask_standard_expose_neg"}, {2, +1, "mask_standard_expose_pos"}};
    // MP_SPApplyToImage below uses these curves, so they must be built before the loop.
    MP_InitLookupTables(); // the exposure curves, as the engine's start builds them
    for (const SCase& c : cases)
    {
        // Adds the slot number to every failure inside this iteration.
        SCOPED_TRACE(c.slot);
        const CSePa_MaskDescription slot(0, c.slot);
        // The expected name is the source text translated in the CSePa_MaskControls context.
        EXPECT_EQ(SePa_GetMaskName(0, c.slot), QCoreApplication::translate("CSePa_MaskControls", c.name));
        SSePaTestHost host{40, 30};
        QTemporaryDir dir;
        {
            CSePa_PainterData data;
            sepaOpenPainter(data, host, slot);
            TSePa_MaskBuffer& mask = data.Masks().GetMask(slot);
            // Full strength over every sample of the single-channel mask.
            std::fill(mask.Samples(), mask.Samples() + 40 * 30, std::uint16_t(0xFFFF));
            mask.m_pParam->bOccupied = true;
            mask.m_pParam->bActive = true;
            mask.m_pParam->fIntensityRel = 1.0f;
            ASSERT_NO_THROW(data.SaveProject(dir.path()));
        }
        // The file is the slot's, as every earlier version named it.
        ASSERT_TRUE(
            QFile::exists(dir.path() + QStringLiteral("/SelectivePainter/StandardMask0%1.dat").arg(c.slot)));
        CSePa_PainterData loaded;
        ASSERT_NO_THROW(loaded.LoadProject(dir.path()));
        const SSePa_PaintData* block = loaded.GetParamBlock();
        ASSERT_NE(block, nullptr);
        std::vector<std::uint16_t> grey(40 * 30 * 3, 32768);
        // The loaded block is applied to a mid-grey image of three channels; a return of 0 is
        // required before the samples are checked.
        ASSERT_EQ(MP_SPApplyToImage(*block, host.series.data(), 40, 30, grey.data(), 40, 30), 0);
        // A stride of 97 gives 38 samples; since 97 leaves remainder 1 when divided by 3, they
        // cycle through all three channels.
        for (int i = 0; i < 40 * 30 * 3; i += 97)
            EXPECT_GT(c.sign * (int(grey[size_t(i)]) - 32768), 8000) << i;
    }
}

TEST(SePaFiles, NothingCreatedWritesOnlyTheVersion)
{
    QTemporaryDir dir;
    CSePa_PainterData data;
    data.SaveProject(dir.path());
    QSettings ini(dir.path() + "/SelectivePainter/SelectivePainter.ini", QSettings::IniFormat);
    // Without created masks, the only keys written are the two version keys.
    EXPECT_EQ(ini.allKeys(), QStringList({"VersionMajor", "VersionMinor"}));
    data.LoadProject(dir.path());
    // The load of such a file leaves the masks uncreated.
    EXPECT_FALSE(data.Masks().IsCreated());
}

// Version 1 keeps a mask's compositing keys in its Type group; another major version
// loads nothing.
TEST(SePaFiles, FirstVersionAndForeignVersions)
{
    QTemporaryDir dir;
    // The folder is made by hand so that a version-1 ini can be written into it directly.
    QDir().mkdir(dir.path() + "/SelectivePainter");
    const QString ini = dir.path() + "/SelectivePainter/SelectivePainter.ini";
    {
        QSettings w(ini, QSettings::IniFormat);
        w.setValue("VersionMajor", 1);
        w.setValue("VersionMinor", 0);
        w.setValue("MaskResolution", QSize(12, 10));
        // The version-1 group Type_Composite_01 is read into composite (1, 101).
        w.setValue("Type_Composite_01/bActive", true);
        w.setValue("Type_Composite_01/fIntensityRel", 0.5);
        w.setValue("Type_Standard_03/bActive", true);
        w.setValue("Mask_Standard_03/bActive", false);
    }
    CSePa_PainterData data;
    data.LoadProject(dir.path());
    ASSERT_TRUE(data.Masks().IsCreated());
    EXPECT_TRUE(data.Masks().GetMask(CSePa_MaskDescription(1, 101)).m_pParam->bActive);
    EXPECT_FLOAT_EQ(data.Masks().GetMask(CSePa_MaskDescription(1, 101)).m_pParam->fIntensityRel, 0.5f);
    EXPECT_TRUE(data.Masks().GetMask(CSePa_MaskDescription(0, 3)).m_pParam->bActive);
    EXPECT_EQ(data.GetParamBlock()->bComActive[1], 1);

    // The temporary QSettings writes on destruction, before the load that follows.
    QSettings(ini, QSettings::IniFormat).setValue("VersionMajor", 3);
    testing::internal::CaptureStdout();
    data.LoadProject(dir.path());
    // The message text, including its double space, is printed to stdout and checked there.
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Found data version  V3.0"), std::string::npos);
    // The refused load also drops the masks created by the first load.
    EXPECT_FALSE(data.Masks().IsCreated());
}

// Damaged data throws and leaves the painter cleared.
TEST(SePaFiles, DamagedDataClearsThePainter)
{
    enum EDamage
    {
        eTruncated,
        eMissing,
        eHugeSize,
        eOversizedFile
    };
    // Each kind of damage gets a freshly saved fixture, so only one fault exists per round.
    for (EDamage damage : {eTruncated, eMissing, eHugeSize, eOversizedFile})
    {
        SSePaProjectFixture f;
        f.data.SaveProject(f.dir.path());
        const QString file = f.Folder() + "/StandardMask14.dat";
        switch (damage)
        {
        case eTruncated:
            QFile(file).resize(QFile(file).size() / 2);
            break;
        case eMissing:
            QFile::remove(file);
            break;
        case eHugeSize:
            // The resolution in the ini is raised far beyond what the saved mask files hold.
            QSettings(f.Folder() + "/SelectivePainter.ini", QSettings::IniFormat)
                .setValue("MaskResolution", QSize(200000, 200000));
            break;
        // 100000 extra bytes make the file longer than the mask resolution requires.
        case eOversizedFile:
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::Append));
            out.write(QByteArray(100000, 'x'));
        }
        CSePa_PainterData loaded;
        EXPECT_ANY_THROW(loaded.LoadProject(f.dir.path())) << damage;
        EXPECT_FALSE(loaded.Masks().IsCreated()) << damage;
        EXPECT_FALSE(loaded.Images().IsCreated()) << damage;
        // The pipeline block is reset along with the masks and images.
        EXPECT_EQ(loaded.GetParamBlock()->iMaskWidth, 0) << damage;
    }
}

// A save that cannot finish keeps the earlier folder as it was and reports the failure.
TEST(SePaFiles, FailedSaveKeepsTheEarlierFiles)
{
    SSePaProjectFixture f;
    f.data.SaveProject(f.dir.path());
    QFile before(f.Folder() + "/StandardMask01.dat");
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();

    // Changing the mask makes the next save write different bytes for StandardMask01.dat.
    sepaFillPattern(f.data.Masks().GetMask(CSePa_MaskDescription(0, 1)), 3);
    {
        // The full-disk guard lives only within this block, so the files are read back after it
        // ends.
        CDiskFullAfter full(1000);
        EXPECT_THROW(f.data.SaveProject(f.dir.path()), Helper::CExceptionIOFailure);
    }
    QFile after(f.Folder() + "/StandardMask01.dat");
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // The earlier content must survive byte for byte.
    EXPECT_EQ(after.readAll(), bytes);
    // No partial or temporary entry may remain beside the folder.
    EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"SelectivePainter"}));
}

TEST(SePaFiles, LinkedFoldersAreRefused)
{
    SSePaProjectFixture f;
    QTemporaryDir elsewhere;
    // A symbolic link stands where the data folder would be created.
    ASSERT_TRUE(QFile::link(elsewhere.path(), f.dir.path() + "/SelectivePainter"));
    EXPECT_THROW(f.data.SaveProject(f.dir.path()), Helper::CExceptionIOFailure);
    // Nothing may be written through the link into its target.
    EXPECT_TRUE(sepaFilesIn(elsewhere.path()).isEmpty());

    QTemporaryDir other;
    const QString linked = other.path() + "/data";
    // Here the directory passed to SaveProject is itself a link.
    ASSERT_TRUE(QFile::link(elsewhere.path(), linked));
    EXPECT_THROW(f.data.SaveProject(linked), Helper::CExceptionIOFailure);
    EXPECT_TRUE(sepaFilesIn(elsewhere.path()).isEmpty());
}

TEST(SePaFiles, OnlyThePaintersNames)
{
    // Accepted names include the 3D prefix, index 00 and the ".dat2" suffix.
    for (const char* name : {"SelectivePainter.ini", "StandardMask01.dat", "3DMask00.dat",
                             "CompositeImage03.dat", "ColorizeMask04.dat2", "ColorfilterMask07.dat"})
        EXPECT_TRUE(CSePa_PainterData::IsPainterFileName(name)) << name;
    // Rejected: a one-digit index, a path component, an added suffix and an unknown mask prefix.
    for (const char* name : {"photo.jpg", "StandardMask1.dat", "../SelectivePainter.ini",
                             "StandardMask01.dat.bak", "OtherMask01.dat"})
        EXPECT_FALSE(CSePa_PainterData::IsPainterFileName(name)) << name;
}

// Composite groups named by the sub-type identifier are read as well; saving names them by
// the slot.
TEST(SePaFiles, CompositeGroupsBySubType)
{
    QTemporaryDir dir;
    QDir().mkdir(dir.path() + "/SelectivePainter");
    {
        QSettings w(dir.path() + "/SelectivePainter/SelectivePainter.ini", QSettings::IniFormat);
        w.setValue("VersionMajor", 2);
        w.setValue("VersionMinor", 0);
        w.setValue("MaskResolution", QSize(6, 4));
        // A composite group named by sub-type identifier 101 instead of slot 01.
        w.setValue("Mask_Composite_101/bActive", true);
        w.setValue("Type_Composite_101/iCOM_OriginalWidth", 320);
        w.setValue("Mask_Composite_02/bActive", true);
        w.setValue("Mask_Composite_102/bActive", false); // the slot's own group wins
    }
    CSePa_PainterData data;
    data.LoadProject(dir.path());
    EXPECT_TRUE(data.Masks().GetMask(CSePa_MaskDescription(1, 101)).m_pParam->bActive);
    EXPECT_EQ(data.Masks().GetParam(CSePa_MaskDescription(1, 101)).iCOM_OriginalWidth, 320);
    EXPECT_TRUE(data.Masks().GetMask(CSePa_MaskDescription(1, 102)).m_pParam->bActive);

    // After the save only slot-named groups remain, checked below.
    data.SaveProject(dir.path());
    QSettings r(dir.path() + "/SelectivePainter/SelectivePainter.ini", QSettings::IniFormat);
    EXPECT_TRUE(r.childGroups().contains("Mask_Composite_01"));
    EXPECT_FALSE(r.childGroups().contains("Mask_Composite_101"));
}

namespace
{
// Collects the records with index below kFallback, in table order, for comparison between
// painters.
std::vector<SSePa_BrushValues> sepaBrushValues(CSePa_PainterData& data)
{
    std::vector<SSePa_BrushValues> values;
    for (int i = 0; i < CSePa_PaintParamTable::kFallback; ++i)
        values.push_back(data.PaintParams().Record(i).m_values);
    return values;
}

// Only groups prefixed PaintParam_ are returned, the brush records.
QStringList sepaBrushGroups(const QString& folder)
{
    return QSettings(folder + "/SelectivePainter.ini", QSettings::IniFormat)
        .childGroups()
        .filter(QRegularExpression("^PaintParam_"));
}
} // namespace

// A reopened project keeps every mask's brush through further saves, also when the window
// is not opened in between (its brush ranges are only set when it opens).
TEST(SePaFiles, BrushRecordsSurviveAnotherSave)
{
    SSePaProjectFixture f;
    CSePa_PaintParamTable& table = f.data.PaintParams();
    SSePa_BrushValues& redEyes = table.GetPaintParam(CSePa_MaskDescription(0, 12)).m_values;
    redEyes.m_bRayCastEnabled = true;
    redEyes.m_fBrushSizeRel = 0.1875f;
    SSePa_BrushValues& composite = table.GetPaintParam(CSePa_MaskDescription(1, 102)).m_values;
    composite.m_bPickLuminanceEnabled = true;
    composite.m_fOpacityRel = 0.375f;
    table.GetPaintParam(CSePa_MaskDescription(0, 1)).m_values.m_fToleranceRel = 0.875f;
    // Snapshot of all brush records before the first save, compared after each reopen.
    const std::vector<SSePa_BrushValues> painted = sepaBrushValues(f.data);
    ASSERT_NO_THROW(f.data.SaveProject(f.dir.path()));
    const QStringList groups = sepaBrushGroups(f.Folder());
    // One brush group for each enabled standard and composite mask.
    EXPECT_EQ(groups.size(), 15); // the enabled standard and composite masks

    // Reopened and saved twice more, each time by a painter whose window never opened.
    for (int round = 0; round < 2; ++round)
    {
        // Each round uses a new painter that only loads and saves, without opening any view.
        CSePa_PainterData reopened;
        ASSERT_NO_THROW(reopened.LoadProject(f.dir.path()));
        EXPECT_EQ(sepaBrushValues(reopened), painted) << round;
        ASSERT_NO_THROW(reopened.SaveProject(f.dir.path()));
        // The set of brush groups written must stay the same from save to save.
        EXPECT_EQ(sepaBrushGroups(f.Folder()), groups) << round;
    }
    CSePa_PainterData last;
    ASSERT_NO_THROW(last.LoadProject(f.dir.path()));
    EXPECT_EQ(sepaBrushValues(last), painted);

    // A new project forgets them: cleared, nothing of them is written.
    last.Clear();
    // Saving after Clear must remove the brush groups from the ini.
    ASSERT_NO_THROW(last.SaveProject(f.dir.path()));
    EXPECT_TRUE(sepaBrushGroups(f.Folder()).isEmpty());
}

// A file without brush records (or with only some) opens; the masks without one keep the
// default brush, and only the records read come back on the next save.
TEST(SePaFiles, FilesWithoutBrushRecordsOpen)
{
    SSePaProjectFixture f;
    // The group holding this softness is removed below, so this value is expected to be lost.
    f.data.PaintParams().GetPaintParam(CSePa_MaskDescription(0, 12)).m_values.m_fSoftnessRel = 0.125f;
    ASSERT_NO_THROW(f.data.SaveProject(f.dir.path()));
    {
        QSettings ini(f.Folder() + "/SelectivePainter.ini", QSettings::IniFormat);
        // Only the group for (0, 14), with the fixture's edge-detect value 0.3125, is kept.
        for (const QString& group : ini.childGroups())
            if (group.startsWith("PaintParam_") && group != "PaintParam_Standard_14") ini.remove(group);
    }
    CSePa_PainterData fresh;
    // A new painter supplies the default brush values to compare against.
    const std::vector<SSePa_BrushValues> defaults = sepaBrushValues(fresh);
    CSePa_PainterData reopened;
    ASSERT_NO_THROW(reopened.LoadProject(f.dir.path()));
    ASSERT_TRUE(reopened.Masks().IsCreated());
    EXPECT_EQ(sepaSamples(reopened.Masks().GetMask(CSePa_MaskDescription(0, 1))),
              sepaSamples(f.data.Masks().GetMask(CSePa_MaskDescription(0, 1))));
    std::vector<SSePa_BrushValues> expected = defaults;
    // The table index of mask (0, 14) is found by comparing record addresses with what
    // GetPaintParam returns.
    for (int i = 0; i < CSePa_PaintParamTable::kFallback; ++i)
        if (&reopened.PaintParams().Record(i) ==
            &reopened.PaintParams().GetPaintParam(CSePa_MaskDescription(0, 14)))
            expected[size_t(i)].m_fEdgeDetectRel = 0.3125f;
    // Guards that the index was found and the expectation differs from the defaults.
    ASSERT_NE(expected, defaults);
    EXPECT_EQ(sepaBrushValues(reopened), expected);

    ASSERT_NO_THROW(reopened.SaveProject(f.dir.path()));
    // Only the record that was read back is written again.
    EXPECT_EQ(sepaBrushGroups(f.Folder()), QStringList({"PaintParam_Standard_14"}));
}
