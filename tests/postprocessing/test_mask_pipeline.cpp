// The selection masks, film grain and vignette in the pipeline with the real kernels: a
// mask operator restricts the operators after it, two intersect, "Maske entfernen" ends
// the restriction, "Maske anzeigen" shows the selection; the catalogue's mask, grain and
// vignette operators run from a preset at their defaults; mask entries of a later
// catalogue version are reported and left out of a preset; the grain step runs.

#include "CatalogueTestSupport.h"
#include "ControlTestSupport.h"
#include "postprocessing/AddonPackages.h"
#include "postprocessing/FilmTypes.h"
#include "postprocessing/OperatorCatalogue.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingHost.h"
#include "postprocessing/PostProcessingRun.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/operators/mask/MP_MaskToolbox.h"
#include "engine/built_textures_testing.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Image = std::vector<std::uint16_t>;

// The dock the pipeline reads: the built-in catalogue decides which kernels a preset may
// name; the grain step's settings are the test's.
class CCatalogueDock : public IPostProcessingDock
{
public:
    CCatalogueDock() { loadOperatorCatalogues(catalogue, CAddonTable(), QString()); }
    bool isKnownKernel(const QString& kernel) const override { return catalogue.isKnownKernel(kernel); }
    SGrainSettings grainSettings() const override { return grain; }
    int currentFilmType() const override { return filmType; }
    float filmIntensity() const override { return 1.0f; }
    float filmGraining() const override { return graining; }
    const CFilmTypeCatalogue* filmTypes() const override { return &films; }
    COperatorCatalogue catalogue;
    SGrainSettings grain;
    CFilmTypeCatalogue films;
    int filmType = 0;
    float graining = 0.0f;
};

class CHost : public IPostProcessingHost
{
public:
    IPostProcessingDock* dock() override { return &m_dock; }
    CCatalogueDock m_dock;
};

// A landscape-like picture: a dark-to-bright ramp with a coloured band.
Image picture(int w, int h)
{
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * w + x) * 3 + c] = std::uint16_t(
                    4000 + 55000 * x / (w - 1) + (y > h / 2 ? 3000 * c : 0) + 37 * ((x * 7 + y * 3) % 11));
    return img;
}

// The vignette mask at a radius, centred left of the middle.
SOperator vignetteMask(float display)
{
    using K = MP_Controls::MaskVignette;
    return control_testing::operatorWith(MP_Kernel::MaskVignette, K::all,
                                         {{K::radius, {0.35f}},
                                          {K::invert, {0.0f}},
                                          {K::display, {display}},
                                          {K::centre, {0.3f, 0.5f}},
                                          {K::layer, {0, 100}}});
}

// A luminance-type mask (they share their controls) at half strength with half the luminance added.
template <class K> SOperator measureMask(const char* kernel, float display)
{
    return control_testing::operatorWith(kernel, K::all,
                                         {{K::strength, {0.5f}},
                                          {K::blur, {0.0f}},
                                          {K::add, {0.5f}},
                                          {K::invert, {0.0f}},
                                          {K::display, {display}},
                                          {K::layer, {0, 100}}});
}

// A black and white point that changes every pixel.
SOperator stretch()
{
    using K = MP_Controls::manualbwpoint;
    return control_testing::operatorWith(MP_Kernel::manualbwpoint, K::all,
                                         {{K::black, {0.2f}}, {K::white, {0.8f}}, {K::layer, {0, 100}}});
}

SOperator maskRemove()
{
    using K = MP_Controls::MaskRemove;
    return control_testing::operatorWith(MP_Kernel::MaskRemove, K::all, {{K::layer, {0, 100}}});
}

class MaskPipeline : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(MP_registerKernelFamilies(MP_kernelDrivers()), 0);
        SetPostProcessingHost(&m_host);
        SetPPKernelExecutor(nullptr);
        MP_UI_SetTimingOutput(0);
        m_source = picture(kW, kH);
    }
    void TearDown() override
    {
        freePostProcessingImages();
        SetPostProcessingHost(nullptr);
        MP_UI_SetTimingOutput(1);
        for (int slot = 900; slot <= 917; ++slot)
            MP_UI_FreeTexture(slot);
    }

    // The result of the stack on the source.
    Image process(const std::vector<SOperator>& stack)
    {
        setPostProcessingImage(m_source.data(), kW, kH, 0, 0, false);
        CPostProcessing pp;
        for (const SOperator& o : stack)
            pp.m_vecOperators.append(o);
        pp.Process(kW, kH, false);
        EXPECT_EQ(pp.lastRunFailure().code, MP_SUCCESS) << pp.lastRunFailure().text().toStdString();
        const std::uint16_t* out = postProcessingImage();
        return Image(out, out + m_source.size());
    }

    // A kernel by name on a copy of an image, with the rows of an operator.
    Image byName(const SOperator& o, const Image& in)
    {
        MP_Params block{};
        MP_UI_GetLuminanceWeights(&block.lumr, &block.lumg, &block.lumb); // the pipeline's weights
        block.previewscalingfactor = 1.0f;
        PPCopyOperatorRows(o, &block);
        Image out = in;
        EXPECT_EQ(MP_calcPixelByName(o.strKernel.toLatin1().constData(), kW, kH, out.data(), out.data(), 6, 6,
                                     &block, -1, 0, 0),
                  MP_SUCCESS);
        return out;
    }

    static constexpr int kW = 64, kH = 48;
    CHost m_host;
    Image m_source;

    // The test's own selection, for the kernels it runs by name; a pipeline run has its own.
    MP_SelectionState m_selection;
    MP_SelectionScope m_selectionScope{m_selection};
};
} // namespace

// A mask operator restricts the operator after it: the result is the operator's image
// mixed with the image before it by the selection; outside the selection nothing changes.
TEST_F(MaskPipeline, MaskRestrictsTheOperatorsAfterIt)
{
    const int forced = MP_UI_GetCalcForceMode();
    const Image result = process({vignetteMask(0.0f), stretch()});

    MP_UI_AllocMaskBuffers(kW, kH);
    byName(vignetteMask(0.0f), m_source);
    Image expected = byName(stretch(), m_source);
    MP_MT_BlendRGB16ByGrey16Mask(kW, kH, m_source.data(), expected.data(), MP_UI_GetSelectionMask());
    const std::uint16_t outside = MP_UI_GetSelectionMask()[kW - 1];
    MP_UI_FreeMaskBuffers();

    EXPECT_EQ(result, expected);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(result[(kW - 1) * 3], m_source[(kW - 1) * 3]); // the right edge lies outside
    EXPECT_NE(result[(kH / 2 * kW + kW * 3 / 10) * 3], m_source[(kH / 2 * kW + kW * 3 / 10) * 3]);
    // The run leaves no selection behind and restores the calculation mode.
    EXPECT_EQ(MP_UI_GetSelectionMask(), nullptr);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), forced);
}

// Two measure masks intersect; the intersection is re-stretched to 65532, and "Maske
// anzeigen" at 1 shows it as grey, which the operators after it keep.
TEST_F(MaskPipeline, TwoMasksIntersectAndTheSelectionCanBeShown)
{
    const Image shown = process({measureMask<MP_Controls::MaskLuminance>(MP_Kernel::MaskLuminance, 0.0f),
                                 measureMask<MP_Controls::MaskMidtones>(MP_Kernel::MaskMidtones, 1.0f)});

    MP_UI_AllocMaskBuffers(kW, kH);
    byName(measureMask<MP_Controls::MaskLuminance>(MP_Kernel::MaskLuminance, 0.0f), m_source);
    byName(measureMask<MP_Controls::MaskMidtones>(MP_Kernel::MaskMidtones, 0.0f), m_source);
    const Image selection(MP_UI_GetSelectionMask(), MP_UI_GetSelectionMask() + kW * kH);
    MP_UI_FreeMaskBuffers();

    EXPECT_EQ(*std::max_element(selection.begin(), selection.end()), 65532);
    for (std::size_t i = 0; i < selection.size(); ++i)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(shown[3 * i + c], selection[i]) << i;
    // Brightest midtones lie between the dark and the bright end of the ramp.
    const std::size_t row = std::size_t(kH / 4) * kW;
    EXPECT_LT(selection[row], selection[row + kW / 2]);
    EXPECT_LT(selection[row + kW - 1], selection[row + kW / 2]);
}

// "Maske entfernen" ends the restriction: the operator after it changes the whole image.
TEST_F(MaskPipeline, MaskRemoveEndsTheRestriction)
{
    const Image result = process({vignetteMask(0.0f), maskRemove(), stretch()});
    EXPECT_EQ(result, byName(stretch(), m_source));
    // "Maske entfernen" first: nothing is restricted either.
    EXPECT_EQ(process({maskRemove(), stretch()}), byName(stretch(), m_source));
}

// The seventeen catalogue operators of the masks, the grains and the vignette run from a
// preset at their defaults; the masks leave the picture as it is, the grains change it.
TEST_F(MaskPipeline, CatalogueOperatorsRunFromAPresetAtTheirDefaults)
{
    ASSERT_EQ(built_textures_testing::InstallBuiltTextures(900, 917), 18);
    const COperatorCatalogue& catalogue = m_host.m_dock.catalogue;
    std::vector<const char*> kernels;
    for (std::span<const SKernelDescriptor> family : {std::span<const SKernelDescriptor>(MP_maskKernels),
                                                      std::span<const SKernelDescriptor>(MP_effectKernels)})
        for (const SKernelDescriptor& d : family)
            if (catalogue.isKnownKernel(QLatin1String(d.name))) kernels.push_back(d.name);
    ASSERT_EQ(kernels.size(), 17u);
    QTemporaryDir dir;
    for (const char* kernel : kernels)
    {
        SCOPED_TRACE(kernel);
        const int index = catalogue.kernels().indexOf(QLatin1String(kernel));
        ASSERT_GE(index, 0);
        CPostProcessing saved;
        saved.setDisplayName(QStringLiteral("Test"));
        saved.m_vecOperators.append(catalogueDefaults(catalogue.entry(index)));
        const QString path = dir.filePath(QString::fromLatin1(kernel) + ".ini");
        ASSERT_TRUE(saved.savePresetTo(path, true));

        CPostProcessing pp;
        pp.setFilePath(path);
        ASSERT_TRUE(pp.loadPreset());
        ASSERT_EQ(pp.m_vecOperators.size(), 1);
        setPostProcessingImage(m_source.data(), kW, kH, 0, 0, false);
        pp.Process(kW, kH, false);
        EXPECT_EQ(pp.lastRunFailure().code, MP_SUCCESS) << pp.lastRunFailure().text().toStdString();
        const Image out(postProcessingImage(), postProcessingImage() + m_source.size());
        if (MP_isMaskKernel(kernel))
            EXPECT_EQ(out, m_source);
        else
            EXPECT_NE(out, m_source);
    }
}

// Mask operators of a later catalogue version are not offered: a preset naming one is
// reported and loads without it; the kernels themselves run by name.
TEST_F(MaskPipeline, LaterVersionMasksAreLeftOutOfPresets)
{
    const char* later[] = {MP_Kernel::MaskChannelR, MP_Kernel::MaskChannelG,    MP_Kernel::MaskChannelB,
                           MP_Kernel::MaskSkin,     MP_Kernel::MaskProtectSkin, MP_Kernel::MaskSky,
                           MP_Kernel::MaskGrass};
    QTemporaryDir dir;
    for (const char* kernel : later)
    {
        SCOPED_TRACE(kernel);
        EXPECT_FALSE(m_host.m_dock.catalogue.isKnownKernel(QLatin1String(kernel)));
        const QString path = dir.filePath(QString::fromLatin1(kernel) + ".ini");
        writeTestFile(path, QByteArray("[General]\nDisplayName=Later\n[Operator_000000]\nKernel=") + kernel +
                                "\nbActive=true\n[Operator_000001]\nKernel=" + MP_Kernel::manualbwpoint +
                                "\nbActive=true\n");
        CPostProcessing pp;
        pp.setFilePath(path);
        std::fflush(stdout);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(pp.loadPreset());
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_NE(printed.find(std::string("Missing Effect: ") + kernel), std::string::npos) << printed;
        ASSERT_EQ(pp.m_vecOperators.size(), 1);
        EXPECT_EQ(pp.m_vecOperators[0].strKernel, QLatin1String(MP_Kernel::manualbwpoint));
    }
}

// The grain step: natural and fractal film grain from the dock's settings.
TEST_F(MaskPipeline, GrainStepRunsBothGrains)
{
    ASSERT_EQ(built_textures_testing::InstallBuiltTextures(900, 917), 18);
    for (bool analog : {true, false})
    {
        SCOPED_TRACE(analog);
        SGrainSettings& g = m_host.m_dock.grain;
        g = SGrainSettings();
        g.bAnalog = analog;
        g.bFractal = !analog;
        g.iForm = 6;
        g.fIso = 0.5f, g.fSize = 0.3f, g.fAnalogRandom = 0.2f;
        g.fFractalIso = 0.4f, g.fFractalRandom = 0.3f, g.fFractalIterations = 0.1f;
        const Image once = process({});
        EXPECT_NE(once, m_source);
        EXPECT_EQ(process({}), once); // the same grain every run
    }
}

// The film type's vignette and film grain run in the film-type pass.
TEST_F(MaskPipeline, FilmTypePassRunsVignetteAndGrain)
{
    QTemporaryDir dir;
    writeTestFile(dir.filePath("f.xml"),
                  "<filmtypes><operator name=\"Zero\" visible=\"1\"/><operator name=\"Rim\" visible=\"1\" "
                  "brightness=\"0.5\" contrast=\"0.5\""
                  " saturation=\"0.5\" temperature=\"0.36\" whitepoint=\"1\" pal_red=\"0.5\" pal_ora=\"0.5\""
                  " pal_yel=\"0.5\" pal_grn=\"0.5\" pal_cya=\"0.5\" pal_blu=\"0.5\" pal_pur=\"0.5\""
                  " pal_mag=\"0.5\" vignette=\"-0.6\" grainsize=\"0.3\"/></filmtypes>");
    m_host.m_dock.films.load(dir.filePath("f.xml"));
    ASSERT_EQ(m_host.m_dock.films.count(), 2);
    m_host.m_dock.filmType = 1;
    const Image vignetted = process({});
    EXPECT_LT(vignetted[0], m_source[0]); // a darker corner
    m_host.m_dock.graining = 0.3f;
    const Image grained = process({});
    EXPECT_NE(grained, vignetted);
    EXPECT_EQ(process({}), grained);
}
