// The painter's buffers and containers: group names, the geometry commands over masks and
// composite images (and their refusals), creation and the records' keys.

#include "SePaTesting.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// One row of the group-name table: a data id, an index, and the expected name, which is empty when
// the id has no group.
struct SSePaGroupCase
{
    int dataId;
    int index;
    const char* name;
};

// GroupWords returns false for ids without group words, and then the name is empty. Otherwise
// GroupName builds the name from the two words and the record's index.
QString sepaGroupOf(const SSePaGroupCase& c)
{
    SSePa_ParamBase p;
    p.iDataId = c.dataId;
    p.iIndex = c.index;
    QString first, second;
    if (!SSePa_ParamBase::GroupWords(c.dataId, first, second)) return {};
    return p.GroupName(first, second);
}

// A created mask container with standard mask 1 occupied by a pattern.
struct SSePaMaskFixture
{
    CSePa_MaskContainer masks;
    TSePa_MaskBuffer* mask = nullptr;

    // The masks are created at w × h, and standard mask 1 gets index + 1 in each sample, so a 3 ×
    // 2 mask reads 1 to 6.
    SSePaMaskFixture(int w, int h)
    {
        masks.tCreateMasks(QSize(w, h));
        mask = &masks.GetMask(CSePa_MaskDescription(0, 1));
        sepaFillPattern(*mask, 1);
    }
};
} // namespace

TEST(SePaBuffers, GroupNames)
{
    // An index of -1 adds no suffix, as in "Type_3D". Other indexes get at least two digits: 3
    // gives "03" and 100 gives "100". Ids 0 and 20 have no group words.
    const SSePaGroupCase cases[] = {
        {4, -1, "Type_3D"},           {13, 3, "Mask_Standard_03"},          {19, 0, "Image_Composite_00"},
        {11, 7, "PaintParam_Colorfilter_07"}, {2, 100, "Type_Composite_100"}, {0, 1, ""},
        {20, 1, ""},
    };
    for (const SSePaGroupCase& c : cases)
        EXPECT_EQ(sepaGroupOf(c), QString::fromLatin1(c.name)) << c.dataId << " " << c.index;

    QTemporaryDir dir;
    QSettings settings(dir.filePath("g.ini"), QSettings::IniFormat);
    SSePa_ParamBase none;
    // A default record opens no group and leaves the settings at the top level.
    EXPECT_FALSE(none.BeginGroup(&settings, 0));
    EXPECT_TRUE(settings.group().isEmpty());
}

// Quarter turns of a 3 x 2 mask, mirror and flip: each pixel where the command puts it.
TEST(SePaBuffers, TurnsMirrorAndFlipPlacePixels)
{
    // 1 2 3
    // 4 5 6
    struct
    {
        // kind selects the command, w and h are the expected size afterwards, and expected lists
        // the samples row by row.
        int kind;
        int w, h;
        std::vector<std::uint16_t> expected;
    } cases[] = {
        {eSePa_RotateLeft, 2, 3, {3, 6, 2, 5, 1, 4}},
        {eSePa_RotateRight, 2, 3, {4, 1, 5, 2, 6, 3}},
        {eSePa_Mirror, 3, 2, {3, 2, 1, 6, 5, 4}},
        {eSePa_Flip, 3, 2, {4, 5, 6, 1, 2, 3}},
    };
    // From 1 2 3 / 4 5 6, a left turn gives rows 3 6 / 2 5 / 1 4 and a right turn gives 4 1 / 5 2
    // / 6 3. Mirror reverses each row and Flip swaps the rows.
    for (const auto& c : cases)
    {
        SSePaMaskFixture f(3, 2);
        switch (c.kind)
        {
        case eSePa_RotateLeft:
            // Every command here gets -1, and both the container's size and the mask's size are
            // expected to change.
            f.masks.RotateLeft(-1);
            break;
        case eSePa_RotateRight:
            f.masks.RotateRight(-1);
            break;
        case eSePa_Mirror:
            f.masks.Mirror(-1);
            break;
        default:
            f.masks.Flip(-1);
        }
        EXPECT_EQ(f.masks.GetSize(), QSize(c.w, c.h)) << c.kind;
        EXPECT_EQ(f.mask->GetSize(), QSize(c.w, c.h)) << c.kind;
        EXPECT_EQ(sepaSamples(*f.mask), c.expected) << c.kind;
        // The occupied flag must survive the command.
        EXPECT_TRUE(f.mask->m_pParam->bOccupied);
    }
}

TEST(SePaBuffers, CropTakesTheRectangleAndEmptiesUnoccupiedMasks)
{
    SSePaMaskFixture f(200, 300);
    TSePa_MaskBuffer& idle = f.masks.GetMask(CSePa_MaskDescription(0, 2));
    // Mask 2 gets a sample but stays unoccupied, so the crop is expected to empty it rather than
    // carry the sample over.
    idle.Samples()[0] = 77; // samples, but not occupied
    testing::internal::CaptureStdout();
    // The corners (10, 20) and (110, 220) give a QRect of 101 × 201, yet the expected size is 100
    // × 200 and the log names the bottom-right as 219/109 (y/x). The right and bottom edges
    // therefore count as exclusive.
    f.masks.Crop(-1, QRect(QPoint(10, 20), QPoint(110, 220)));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("TL = 20/10   BR = 219/109"), std::string::npos);
    ASSERT_EQ(f.mask->GetSize(), QSize(100, 200));
    EXPECT_EQ(f.masks.GetSize(), QSize(100, 200));
    for (int y : {0, 199})
        for (int x : {0, 99})
            EXPECT_EQ(f.mask->Samples()[y * 100 + x], std::uint16_t(((20 + y) * 200 + 10 + x + 1) & 0xFFFF));
    EXPECT_EQ(idle.GetSize(), QSize(100, 200));
    EXPECT_EQ(idle.Samples()[0], 0);
}

// Rectangles reaching outside the masks, or empty, are refused before anything changes;
// so is a command while an occupied mask does not hold the container's size.
TEST(SePaBuffers, RefusedCommandsChangeNothing)
{
    // Against a 40 × 30 mask: a negative left or top, a right edge of 41, a bottom edge of 31, a
    // width of 0 (left = right = 5), and a bottom above the top.
    const QRect refused[] = {
        QRect(QPoint(-5, 0), QPoint(10, 10)), QRect(QPoint(0, -1), QPoint(10, 10)),
        QRect(QPoint(0, 0), QPoint(41, 10)),  QRect(QPoint(0, 0), QPoint(10, 31)),
        QRect(QPoint(5, 5), QPoint(5, 10)),   QRect(QPoint(5, 5), QPoint(10, 4)),
    };
    for (const QRect& r : refused)
    {
        SSePaMaskFixture f(40, 30);
        const auto before = sepaSamples(*f.mask);
        // The exception must leave the size, the samples and the occupied flag as they were.
        EXPECT_THROW(f.masks.Crop(-1, r), Helper::CExceptionInvalidParameter) << r.left() << "," << r.top();
        EXPECT_EQ(f.masks.GetSize(), QSize(40, 30));
        EXPECT_EQ(sepaSamples(*f.mask), before);
        EXPECT_TRUE(f.mask->m_pParam->bOccupied);
    }

    SSePaMaskFixture f(40, 30);
    const auto before = sepaSamples(*f.mask);
    TSePa_MaskBuffer& odd = f.masks.GetMask(CSePa_MaskDescription(0, 3));
    // Mask 3 is occupied at 10 × 10 inside a 40 × 30 container, so the rotation throws before any
    // mask is turned, and this mask keeps its size.
    odd.Create(QSize(10, 10), Helper::eCP_ON_CREATE); // occupied at another size
    odd.m_pParam->bOccupied = true;
    EXPECT_THROW(f.masks.RotateLeft(-1), Helper::CExceptionInvalidParameter);
    EXPECT_EQ(f.masks.GetSize(), QSize(40, 30));
    EXPECT_EQ(sepaSamples(*f.mask), before);
    EXPECT_EQ(odd.GetSize(), QSize(10, 10));
}

TEST(SePaBuffers, PainterDataClearsAfterARefusedCrop)
{
    CSePa_PainterData data;
    data.Masks().tCreateMasks(QSize(20, 20));
    // The width is the third argument minus the first and the height is the fourth minus the
    // second, so 5, 5, 5, 10 has width 0. The refusal sets an error text and, unlike the
    // container's own refusal, leaves the masks destroyed.
    EXPECT_FALSE(data.PerformCrop(5, 5, 5, 10));
    EXPECT_FALSE(data.LastError().isEmpty());
    EXPECT_FALSE(data.Masks().IsCreated());
    data.Masks().tCreateMasks(QSize(20, 20));
    // 5, 5, 15, 10 gives 10 × 5, which is recorded in the parameter block.
    EXPECT_TRUE(data.PerformCrop(5, 5, 15, 10));
    EXPECT_EQ(data.GetParamBlock()->iMaskWidth, 10);
    EXPECT_EQ(data.GetParamBlock()->iMaskHeight, 5);
}

TEST(SePaBuffers, CreateMasksOnceAndReportTheUndoMemory)
{
    CSePa_MaskContainer masks;
    // A zero width throws and leaves the container not created.
    EXPECT_THROW(masks.tCreateMasks(QSize(0, 5)), Helper::CExceptionInvalidParameter);
    EXPECT_FALSE(masks.IsCreated());

    masks.tCreateMasks(QSize(8, 6));
    TSePa_MaskBuffer& mask = masks.GetMask(CSePa_MaskDescription(1, 102));
    // Type 1, sub-type 102 is filled with index × 3 + 1, so sample 5 holds 16.
    sepaFillPattern(mask, 3);
    testing::internal::CaptureStdout();
    // Creating again at the same size prints nothing and keeps the samples.
    masks.tCreateMasks(QSize(8, 6));
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("Memory needed"), std::string::npos);
    EXPECT_EQ(mask.Samples()[5], 16);
    masks.tCreateMasks(QSize(6, 8)); // another size: made anew, content gone
    EXPECT_EQ(mask.GetSize(), QSize(6, 8));
    EXPECT_FALSE(mask.m_pParam->bOccupied);

    testing::internal::CaptureStdout();
    masks.tCreateMasks(QSize(4000, 3000));
    // Only the printed undo estimate for 4000 × 3000 is checked, as text.
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Memory needed for UNDO/REDO: 114.4 MB."), std::string::npos);
    masks.DestroyMasks();
    EXPECT_FALSE(masks.IsCreated());
    // After DestroyMasks a lookup still returns a buffer, but it has no samples.
    EXPECT_FALSE(masks.GetMask(CSePa_MaskDescription(0, 1)).HasSamples());
}

TEST(SePaBuffers, LookUpsAnswerUnknownMasksWithTheFallback)
{
    CSePa_MaskContainer masks;
    masks.tCreateMasks(QSize(4, 4));
    // Standard sub-type 8 exists at 4 × 4. Each description below gets a fallback buffer without
    // samples and with data id 0.
    EXPECT_TRUE(masks.GetMask(CSePa_MaskDescription(0, 8)).HasSamples());
    const CSePa_MaskDescription unknown[] = {{0, 0}, {0, 100}, {2, 0}, {6, 1}, {-1, -1}};
    for (const auto& d : unknown)
    {
        EXPECT_FALSE(masks.GetMask(d).HasSamples()) << d.iType << "/" << d.iSubType;
        EXPECT_EQ(masks.GetMask(d).m_pParam->iDataId, 0);
    }
    // GetParam for standard sub-type 20 returns a record with an empty image path and texture
    // index -1.
    SSePa_TypeParam& fallback = masks.GetParam(CSePa_MaskDescription(0, 20));
    EXPECT_TRUE(fallback.strCOM_ImagePath.isEmpty());
    EXPECT_EQ(fallback.iTXT_TextureIdx, -1);
}

// A subordinate mask (its record not its own) follows the first selectable sub-type of
// its type; a type with none, or an unknown mask, gets the reset fallback record.
TEST(SePaBuffers, SelectableMaskParamFollowsTheFirstSelectableSubType)
{
    CSePa_MaskContainer masks;
    masks.tCreateMasks(QSize(4, 4));
    const CSePa_MaskDescription std1(0, 1), std2(0, 2), std3(0, 3);
    masks.GetMask(std1).m_pParam->bActive = true;
    masks.GetMask(std3).m_pParam->fIntensityRel = 0.25f;
    // With its own record, mask 3 is answered with that record.
    EXPECT_EQ(&masks.GetSelectableMaskParam(std3), masks.GetMask(std3).m_pParam.get());

    // The first enabled standard slot is id 1 (slot 0 is not offered); 3 follows it.
    masks.GetMask(std3).m_pParam->bOwnParam = false;
    // Clearing bOwnParam makes the record not selectable. The lookup then returns the first
    // selectable standard sub-type, id 1, whose bActive was set above.
    EXPECT_FALSE(masks.GetMask(std3).m_pParam->IsSelectable());
    EXPECT_TRUE(masks.GetSelectableMaskParam(std3).bActive);
    EXPECT_EQ(&masks.GetSelectableMaskParam(std3), masks.GetMask(std1).m_pParam.get());
    masks.GetMask(std1).m_pParam->bOwnParam = false;
    // Once id 1 is also subordinate, id 2 is the first selectable sub-type.
    EXPECT_EQ(&masks.GetSelectableMaskParam(std3), masks.GetMask(std2).m_pParam.get());

    // Every enabled standard slot is made subordinate, so no selectable standard sub-type remains.
    for (int i = 0; i < CSePa_MaskDescription::sSubTypeCount(0); ++i)
        if (CSePa_MaskDescription::sIsSlotEnabled(0, i))
            masks.GetMask(CSePa_MaskDescription::FromIndex(0, i)).m_pParam->bOwnParam = false;
    for (const CSePa_MaskDescription& d : {std3, CSePa_MaskDescription(0, 0), CSePa_MaskDescription(-1, -1)})
    {
        SSePa_MaskBufferParam& fallback = masks.GetSelectableMaskParam(d);
        EXPECT_EQ(fallback.iDataId, 0);
        EXPECT_FALSE(fallback.bActive);
        EXPECT_FLOAT_EQ(fallback.fIntensityRel, 1.0f);
    }
}

TEST(SePaBuffers, MaskRecordKeysAndTheirFirstVersion)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("p.ini");
    {
        QSettings w(path, QSettings::IniFormat);
        // Composite 01 keeps bActive, its intensity and its layer effect in the Type group.
        // Standard 02 gets an intensity of 7.0 and a layer of 9999, which are out of range.
        w.setValue("Mask_Composite_01/bOccupied", true);
        w.setValue("Type_Composite_01/bActive", true);
        w.setValue("Type_Composite_01/fIntensityRel", 0.25);
        w.setValue("Type_Composite_01/iLayerFX", 12);
        w.setValue("Mask_3D_00/bActive", true);
        w.setValue("Mask_Standard_02/bActive", true);
        w.setValue("Mask_Standard_02/fIntensityRel", 7.0);
        w.setValue("Mask_Standard_02/iLayerFX", 9999);
    }
    QSettings settings(path, QSettings::IniFormat);
    const SSePa_DataVersion v1{1, 0}, v2{2, 0};
    struct
    {
        // The values expected after LoadData with the given version.
        int dataId, index;
        SSePa_DataVersion version;
        bool occupied, active;
        float intensity;
        int layer;
    } cases[] = {
        {14, 1, v1, true, true, 0.25f, 12},  // the three keys from the Type group
        {14, 1, v2, true, false, 1.0f, 0},   // version 2 reads the Mask group only
        {16, 0, v1, false, true, 1.0f, 0},   // 3D masks are never converted
        {13, 2, v2, false, true, 1.0f, 0},   // out-of-range values limited
    };
    for (const auto& c : cases)
    {
        SSePa_MaskBufferParam p;
        p.iDataId = c.dataId;
        p.iIndex = c.index;
        // Reset gives the defaults (inactive, intensity 1, layer 0) for any key that is not read.
        p.Reset();
        ASSERT_TRUE(p.BeginGroup(&settings));
        const QString group = settings.group();
        // LoadData must return with the record's own group still open, which the next line checks.
        p.LoadData(&settings, &c.version);
        EXPECT_EQ(settings.group(), group);
        // Closes the group that BeginGroup opened, so the next row starts at the top level.
        settings.endGroup();
        EXPECT_EQ(p.bOccupied, c.occupied) << group.toStdString();
        EXPECT_EQ(p.bActive, c.active) << group.toStdString();
        EXPECT_FLOAT_EQ(p.fIntensityRel, c.intensity) << group.toStdString();
        EXPECT_EQ(p.iLayerFX, c.layer) << group.toStdString();
    }
}

TEST(SePaImages, CreateTurnAndMirrorOne)
{
    // Installs the painter for the checkerboard that is compared with SetCheckerboard's output
    // below.
    sepaInstallCheckerboard();
    CSePa_ImageContainer images;
    testing::internal::CaptureStdout();
    // The log reports five buffers at 300 × 200, yet image 4 has no samples and a size of 0 × 0.
    images.tCreateImages(QSize(300, 200));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("5 Buffer created (300/200"), std::string::npos);
    EXPECT_FALSE(images.GetImage(4).HasSamples());
    EXPECT_EQ(images.GetImage(4).GetSize(), QSize(0, 0));

    TSePa_ImageBuffer& two = images.GetImage(2);
    two.Samples()[0] = 11; // the first pixel's red
    two.m_pParam->bOccupied = true;
    TSePa_ImageBuffer& one = images.GetImage(1);
    one.Samples()[0] = 22;
    one.m_pParam->bOccupied = true;
    // Mirror(2) turns image 2 only. Its first red sample moves to the last pixel of row 0, index
    // 299 × 3 = 897, while image 1 keeps its sample.
    images.Mirror(2);
    EXPECT_EQ(two.Samples()[299 * 3], 11);
    EXPECT_EQ(two.Samples()[0], 0);
    EXPECT_EQ(one.Samples()[0], 22);

    // After a turn with -1, the container and image 3 are 200 × 300. The checkerboard must match,
    // byte for byte (200 × 300 × 6), a new buffer of that size filled by SetCheckerboard.
    images.RotateRight(-1);
    EXPECT_EQ(images.GetSize(), QSize(200, 300));
    EXPECT_EQ(images.GetImage(3).GetSize(), QSize(200, 300));
    TSePa_ImageBuffer& board = images.GetCheckerboard();
    ASSERT_EQ(board.GetSize(), QSize(200, 300));
    Helper::CRGB48Buffer fresh;
    fresh.Create(QSize(200, 300), Helper::eCP_NO_CLEAR);
    ASSERT_TRUE(fresh.SetCheckerboard());
    EXPECT_EQ(std::memcmp(fresh.GetData(), board.Samples(), 200 * 300 * 6), 0);

    // A negative width throws. A container that was never created throws its own not-available
    // exception from CheckAvailable.
    EXPECT_THROW(images.tCreateImages(QSize(-1, 4)), Helper::CExceptionInvalidParameter);
    CSePa_ImageContainer never;
    EXPECT_THROW(never.CheckAvailable(), CSePa_ExceptionImagesNotAvailable);
}
