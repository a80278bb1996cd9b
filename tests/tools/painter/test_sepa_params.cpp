// Mask types and type records, the brush records and the compositor block the painter
// prepares from its containers.

#include "SePaTesting.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SePaTypes, SubTypeTables)
{
    // Per mask type 0..5, enabled holds the subtypes that are offered and capacity holds the slots
    // each type has.
    const int enabled[] = {11, 4, 0, 0, 0, 0};
    const int capacity[] = {15, 4, 16, 1, 8, 5};
    for (int t = 0; t < 6; ++t)
    {
        EXPECT_EQ(CSePa_MaskDescription::sEnabledSubTypeCount(t), enabled[t]) << t;
        EXPECT_EQ(CSePa_MaskDescription::sSubTypeCount(t), capacity[t]) << t;
        // ListCount follows the type alone; subtype 0 here does not change it.
        EXPECT_EQ(CSePa_MaskDescription(t, 0).ListCount(), enabled[t]) << t;
    }
    // Type 6 lies past the table and has no slots.
    EXPECT_EQ(CSePa_MaskDescription::sSubTypeCount(6), 0);
    // Type 1 ids are 100 plus the index: index 2 gives 102 and id 103 gives index 3. Index 4 lies
    // past its four enabled subtypes and gives -1, and id 100 is not a type 0 id.
    EXPECT_EQ(CSePa_MaskDescription::sSubTypeId(1, 2), 102);
    EXPECT_EQ(CSePa_MaskDescription::sSubTypeId(1, 4), -1);
    EXPECT_EQ(CSePa_MaskDescription::sSubTypeIndex(1, 103), 3);
    EXPECT_EQ(CSePa_MaskDescription::sSubTypeIndex(0, 100), -1);

    // sIsEnabled reports a rejected mask on stdout, so stdout is captured to find that message.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(CSePa_MaskDescription::sIsEnabled(0, 0));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Mask not enabled: 0 / 0"), std::string::npos);
    EXPECT_TRUE(CSePa_MaskDescription::sIsEnabled(1, 101));
    EXPECT_TRUE(CSePa_MaskDescription::sIsEnabled(0, 100)); // in the list, but no standard slot
    EXPECT_FALSE(CSePa_MaskDescription::sIsEnabled(6, 1));
    EXPECT_EQ(CSePa_MaskDescription::FromIndex(0, 5), CSePa_MaskDescription());
    EXPECT_EQ(CSePa_MaskDescription::FromIndex(1, 1), CSePa_MaskDescription(1, 101));

    // Types 3 and 7 give the unknown marker. Without a loaded catalogue, composite index 2 falls
    // back to a generated name with the one-based number 3.
    EXPECT_EQ(SePa_GetMaskName(3, 0), QStringLiteral("___UNKNOWN___"));
    EXPECT_EQ(SePa_GetMaskName(7, 0), QStringLiteral("___UNKNOWN___"));
    EXPECT_EQ(SePa_GetMaskName(1, 2), QStringLiteral("mask_composite_3")); // no catalogue loaded
}

TEST(SePaTypes, TypeRecordDefaultsAndKeys)
{
    // A fresh texture record starts with structure 0.2, scale 0 and zoom 0.5.
    SSePa_TypeParam fresh(3, 4);
    EXPECT_FLOAT_EQ(fresh.fTXT_ImageStructureRel, 0.2f);
    EXPECT_FLOAT_EQ(fresh.fTXT_ScaleRel, 0.0f);
    EXPECT_FLOAT_EQ(fresh.fCOM_ZoomRel, 0.5f);
    // The compositor's neutral values are the records' reset values.
    const SSePa_MaskBufferParam maskRecord = [] {
        SSePa_MaskBufferParam m;
        m.Reset();
        return m;
    }();
    const SSePa_TextureRel rel = fresh.TextureRel(maskRecord);
    const SSePa_TextureRel neutral;
    // The whole texture block, byte for byte, must equal a default-constructed one when built from
    // a reset mask record.
    EXPECT_EQ(std::memcmp(&rel, &neutral, sizeof rel), 0);
    const SSePa_CompositeRel com = SSePa_TypeParam(2, 0).CompositeRel(maskRecord);
    EXPECT_FLOAT_EQ(com.fCOM_LuminanceRel, SSePa_CompositeRel().fCOM_LuminanceRel);
    EXPECT_FLOAT_EQ(com.fIntensityRel, 1.0f);

    QTemporaryDir dir;
    const QString path = dir.filePath("t.ini");
    {
        QSettings w(path, QSettings::IniFormat);
        SSePa_TypeParam composite(2, 1);
        composite.strCOM_ImagePath = QStringLiteral("/pictures/sky.tif");
        composite.iCOM_OriginalWidth = 640;
        composite.fCOM_AspectRel = 0.8f;
        composite.Save(&w);
        SSePa_TypeParam standard(1, 3);
        // Saving a standard record writes no group, as the check below confirms.
        standard.Save(&w);
        // These values are written by hand out of range: quality 7, index 5000, gamma 3.5 and
        // quality -3. Loading must bring them back to 2, -1, 1.0 and 0, while index 812 is kept.
        w.setValue("Type_Texture_05/iTXT_TextureQuality", 7);
        w.setValue("Type_Texture_05/iTXT_TextureIdx", 5000);
        w.setValue("Type_Texture_05/fTXT_GammaRRel", 3.5);
        w.setValue("Type_Texture_06/iTXT_TextureQuality", -3);
        w.setValue("Type_Texture_06/iTXT_TextureIdx", 812);
    }
    QSettings settings(path, QSettings::IniFormat);
    EXPECT_FALSE(settings.childGroups().contains("Type_Standard_03"));
    SSePa_TypeParam composite(2, 1);
    composite.Load(&settings);
    EXPECT_EQ(composite.strCOM_ImagePath, QStringLiteral("/pictures/sky.tif"));
    EXPECT_EQ(composite.iCOM_OriginalWidth, 640);
    EXPECT_FLOAT_EQ(composite.fCOM_AspectRel, 0.8f);
    SSePa_TypeParam texture(3, 5);
    // The preset index 9 shows that Load overwrites the field rather than keeping it.
    texture.iTXT_TextureIdx = 9;
    texture.Load(&settings);
    EXPECT_EQ(texture.iTXT_TextureQuality, 2);
    EXPECT_EQ(texture.iTXT_TextureIdx, -1);
    EXPECT_FLOAT_EQ(texture.fTXT_GammaRRel, 1.0f);
    SSePa_TypeParam negative(3, 6);
    negative.Load(&settings);
    EXPECT_EQ(negative.iTXT_TextureQuality, 0);
    EXPECT_EQ(negative.iTXT_TextureIdx, 812);
    // Group 09 was never written. Load resets the record to its defaults (index -1, structure 0.2)
    // instead of leaving the preset 4.
    SSePa_TypeParam missing(3, 9);
    missing.iTXT_TextureIdx = 4;
    missing.Load(&settings);
    EXPECT_EQ(missing.iTXT_TextureIdx, -1);
    EXPECT_FLOAT_EQ(missing.fTXT_ImageStructureRel, 0.2f);
}

TEST(SePaBrush, RecordsRangesAndBrush)
{
    CSePa_PaintParamTable table;
    CSePa_PaintParam& std1 = table.GetPaintParam(CSePa_MaskDescription(0, 1));
    // Record (0, 1) carries data id 7.
    EXPECT_EQ(std1.iDataId, 7);
    EXPECT_EQ(std1.GetBrush().iDiameter, 2); // a fresh record: both diameters 2
    EXPECT_EQ(table.GetPaintParam(CSePa_MaskDescription(0, 12)).m_values, SSePa_BrushValues::RedEyes());
    EXPECT_FLOAT_EQ(table.GetPaintParam(CSePa_MaskDescription(1, 101)).m_values.m_fBrushSizeRel, 1.0f);

    // Type 2 offers no subtypes, yet its record is separate from the one for no selection.
    // Changing its opacity to 0.1 leaves that record at 0.5.
    CSePa_PaintParam& fallback = table.GetPaintParam(CSePa_MaskDescription(2, 0));
    fallback.m_values.m_fOpacityRel = 0.1f;
    EXPECT_FLOAT_EQ(table.GetPaintParam(CSePa_MaskDescription()).m_values.m_fOpacityRel, 0.5f);

    // With a range of 2..1414 and size 0.5, the expected diameter agrees with 2 + 0.5 × (1414 − 2)
    // = 708, and fSize with 708 / 1414 ≈ 0.5007.
    std1.m_range.iMaxDiameter = 1414;
    std1.m_values.m_fBrushSizeRel = 0.5f;
    std1.m_values.m_bRayCastEnabled = true;
    const SSePa_BrushParam brush = std1.GetBrush();
    EXPECT_EQ(brush.iDiameter, 708);
    EXPECT_NEAR(brush.fSize, 0.5007f, 0.0001f);
    // With ray casting enabled, both the brush method and the pick method read 1.
    EXPECT_EQ(brush.iBrushMethod, 1);
    EXPECT_EQ(brush.iPickMethod, 1);
    // SetBrushSizeRel clamps to 0..1, so 1.7 gives 1.0 and -0.2 gives 0.0.
    std1.SetBrushSizeRel(1.7f);
    EXPECT_FLOAT_EQ(std1.m_values.m_fBrushSizeRel, 1.0f);
    std1.SetBrushSizeRel(-0.2f);
    EXPECT_FLOAT_EQ(std1.m_values.m_fBrushSizeRel, 0.0f);

    const struct
    {
        int w, h, largest;
    } ranges[] = {{3000, 2000, 707}, {6000, 4000, 1414}, {0, 0, 707}, {1, 1, 2}};
    for (const auto& r : ranges)
    {
        table.InitRanges(r.w, r.h);
        EXPECT_EQ(table.Record(3).m_range.iMaxDiameter, r.largest) << r.w;
        // Record(48) is reached by table index rather than by mask description.
        EXPECT_TRUE(table.Record(48).m_range.bValid);
    }
}

TEST(SePaBrush, SavedOnlyOnceFittedAndReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("b.ini");
    CSePa_PaintParamTable table;
    {
        QSettings w(path, QSettings::IniFormat);
        // Before InitRanges has fitted the ranges, tSave writes no group at all.
        table.tSave(&w);
        w.sync();
        EXPECT_TRUE(w.childGroups().isEmpty());
        table.InitRanges(100, 100);
        table.GetPaintParam(CSePa_MaskDescription(0, 9)).m_values.m_fSoftnessRel = 0.125f;
        table.GetPaintParam(CSePa_MaskDescription(1, 103)).m_values.m_bPickLuminanceEnabled = true;
        table.tSave(&w);
        w.sync();
        // After fitting, the save writes 15 groups, among them standard 09 and composite 03.
        EXPECT_EQ(w.childGroups().size(), 15);
        EXPECT_TRUE(w.childGroups().contains("PaintParam_Standard_09"));
        EXPECT_TRUE(w.childGroups().contains("PaintParam_Composite_03"));
        // An opacity of 9.0 written by hand must load back as 1.0.
        w.setValue("PaintParam_Standard_10/m_fOpacityRel", 9.0);
    }
    CSePa_PaintParamTable loaded;
    QSettings r(path, QSettings::IniFormat);
    loaded.tLoad(&r);
    EXPECT_FLOAT_EQ(loaded.GetPaintParam(CSePa_MaskDescription(0, 9)).m_values.m_fSoftnessRel, 0.125f);
    EXPECT_TRUE(loaded.GetPaintParam(CSePa_MaskDescription(1, 103)).m_values.m_bPickLuminanceEnabled);
    EXPECT_FLOAT_EQ(loaded.GetPaintParam(CSePa_MaskDescription(0, 10)).m_values.m_fOpacityRel, 1.0f);
}

TEST(SePaBlock, PrepareDataFromTheContainers)
{
    // The checkerboard is installed so a composite slot without an occupied image is bound to it,
    // as pComImage[2] shows below.
    sepaInstallCheckerboard();
    CSePa_PainterData data;
    SSePa_PaintData* block = data.GetParamBlock();
    // Every byte is filled with 0x7F so that Clear is seen to overwrite the array, not keep it.
    std::memset(block->fTxtScaleH, 0x7F, sizeof block->fTxtScaleH); // what a reset must not keep
    data.Clear();
    EXPECT_EQ(block->fTxtScaleH[3], 0.0f);
    EXPECT_EQ(block->fTxtContrast[15], 0.0f);

    // Before any masks exist, PrepareData leaves both sizes at 0 and every pointer null.
    data.Painter().PrepareData(false);
    EXPECT_EQ(block->iMaskWidth, 0);
    EXPECT_EQ(block->iMaskHeight, 0);
    for (int i = 0; i < SEPA_STANDARD_MASKS; ++i)
        EXPECT_EQ(block->pStdMask[i], nullptr);
    EXPECT_EQ(block->pOriginal, nullptr);

    CSePa_MaskContainer& masks = data.Masks();
    masks.tCreateMasks(QSize(10, 8));
    data.Images().tCreateImages(QSize(10, 8));
    TSePa_MaskBuffer& details = masks.GetMask(CSePa_MaskDescription(0, 8));
    sepaFillPattern(details, 1); // occupied, not active
    details.m_pParam->fIntensityRel = 0.3f;
    TSePa_MaskBuffer& expose = masks.GetMask(CSePa_MaskDescription(0, 1));
    expose.m_pParam->bActive = true;
    TSePa_MaskBuffer& com1 = masks.GetMask(CSePa_MaskDescription(1, 101));
    TSePa_MaskBuffer& com2 = masks.GetMask(CSePa_MaskDescription(1, 102));
    com1.m_pParam->bActive = com2.m_pParam->bActive = true;
    com2.m_pParam->iLayerFX = 6;
    data.Images().GetImage(1).m_pParam->bOccupied = true;
    // Composite (1, 101) fills slot 1 and (1, 102) fills slot 2. A zoom of -0.5 is expected as 0.5
    // in the block and 1.5 stays 1.5, while unused slot 0 keeps 1.0.
    masks.GetParam(CSePa_MaskDescription(1, 101)).fCOM_ZoomRel = -0.5f;
    masks.GetParam(CSePa_MaskDescription(1, 102)).fCOM_ZoomRel = 1.5f;

    data.Painter().PrepareData(false);
    EXPECT_EQ(block->iMaskWidth, 10);
    EXPECT_EQ(block->iMaskHeight, 8);
    // Mask 8 is occupied but not active: it gets no pointer, yet its intensity 0.3 is still
    // copied.
    EXPECT_EQ(block->bStdActive[8], 0);
    EXPECT_EQ(block->pStdMask[8], nullptr);
    EXPECT_FLOAT_EQ(block->fStdIntensity[8], 0.3f);
    EXPECT_EQ(block->bStdActive[1], 1);
    EXPECT_EQ(block->pStdMask[1], expose.RawData());
    EXPECT_EQ(block->pStdMask[0], nullptr); // not offered
    EXPECT_FLOAT_EQ(block->fStdIntensity[0], 1.0f);
    EXPECT_EQ(block->pComImage[1], data.Images().GetImage(1).RawData());
    EXPECT_EQ(block->pComImage[2], data.Images().GetCheckerboard().RawData());
    EXPECT_EQ(block->pComImage[0], nullptr);
    EXPECT_FLOAT_EQ(block->fComZoom[1], 0.5f);
    EXPECT_FLOAT_EQ(block->fComZoom[2], 1.5f);
    EXPECT_FLOAT_EQ(block->fComZoom[0], 1.0f);
    EXPECT_EQ(block->iComLayerFX[2], 6);
    for (int i = 0; i < SEPA_TEXTURE_MASKS; ++i)
        EXPECT_EQ(block->iTxtTextureIdx[i], -1);
    EXPECT_EQ(block->pOriginal, nullptr); // external use: no images
}

// Internal use binds the painter's images, and only when they agree in size.
TEST(SePaBlock, InternalUseNeedsImagesOfOneSize)
{
    SSePaTestHost host(16, 12);
    CSePa_PainterData data;
    sepaOpenPainter(data, host, CSePa_MaskDescription(0, 2));
    // true selects internal use, which binds the host's series, its image and the painter's
    // result.
    data.Painter().PrepareData(true);
    const SSePa_PaintData* block = data.GetParamBlock();
    EXPECT_EQ(block->pOriginal, host.series.data());
    EXPECT_EQ(block->pInput, host.image.data());
    EXPECT_EQ(block->pOutput, data.Painter().GetResult().RawData());
    EXPECT_EQ(block->iWidth, 16);
    // With all buffers bound, CalcResult returns 0.
    EXPECT_EQ(data.Painter().CalcResult(SSePa_PaintArea()), 0);

    // The new sizes no longer agree (width 20 against 16), so the next PrepareData binds no
    // images.
    host.Resize(16, 12, 20, 12);
    data.Painter().PrepareData(true);
    EXPECT_EQ(block->pOriginal, nullptr);
    EXPECT_EQ(block->pOutput, nullptr);
    // The calculation reports its null pointer on stdout, which is captured to find the message.
    testing::internal::CaptureStdout();
    data.Painter().CalcResult(SSePa_PaintArea());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Calculation: MP_ZEROPOINTER"), std::string::npos);

    CSePa_PainterData other;
    other.SetHost(&host);
    // A fresh painter on this mismatched host throws the image-metric exception when editing is
    // prepared.
    EXPECT_THROW(other.PrepareEditing(SEPA_ALL_TYPES), Helper::CExceptionInvalidImageMetric);
}
