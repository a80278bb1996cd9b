// The catalogue's geometry corrections ("Horizont ausrichten", "Drehung", "Perspektive
// korrigieren", "Trapez entzerren"): their rows as the built-in catalogue holds them, and a
// preset holding each at its defaults runs through the pipeline with the real kernels.

#include "PresetsTestSupport.h"
#include "postprocessing/AddonPackages.h"
#include "postprocessing/OperatorCatalogue.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingHost.h"
#include "postprocessing/PostProcessingRun.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Kernels.h"
#include "engine/operators/geometry/MP_Geometry.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <vector>

namespace
{
// Checks the catalogue's four geometry corrections against the kOperators table, then runs a
// preset holding each at its defaults through CPostProcessing. In SetUp, the fixture registers the
// kernel families, loads the built-in catalogue, installs a CKnownKernelsHost as the
// post-processing host and clears the kernel executor. TearDown frees the post-processing images
// and removes the host. entryOf maps a kernel name to its catalogue entry, and structuredPicture
// supplies an image that differs from pixel to pixel, so any warp shows.
struct SSliderRow
{
    const char* name;
    const char* low;
    const char* high;
    const char* unit;
    // Compared with the control's iMin and iMax.
    int min, max;
    // Compared with the control's fDefault; the exact float comparison works because 0.5 and 0.0
    // are representable.
    float fallback;
    const char* tooltip;
};

struct SGeometryOperator
{
    const char* name;
    const char* kernel;
    // In the order of the entry's first controls.
    std::vector<SSliderRow> sliders;
    const char* centreTooltip; // null: no position row
};

// For each entry, the controls are its sliders, then the centre when centreTooltip is set, then
// the layer combo and the geometry element; Trapez alone has no centre.
const SGeometryOperator kOperators[] = {
    {"Horizont ausrichten",
     MP_Kernel::Horizon,
     {{"Bogenminuten", "links", "rechts", "'", -600, 600, 0.5f, "tooltip GE Horizon Winkel"},
      {"Zoom", "1:1", "2-fach", "%", 100, 200, 0.0f, "tooltip GE Horizon Zoom"}},
     "tooltip GE Horizon Zentrum"},
    {"Drehung",
     MP_Kernel::Rotate,
     {{"Winkel", "links", "rechts", "°", -180, 180, 0.5f, "tooltip GE Drehung Winkel"},
      {"Twist", "links", "rechts", "°", -180, 180, 0.5f, "tooltip GE Drehung Twist"},
      {"Zoom", "1:1", "2-fach", "%", 100, 200, 0.0f, "tooltip GE Drehung Zoom"}},
     "tooltip GE Drehung Zentrum"},
    {"Perspektive korrigieren",
     MP_Kernel::Perspective,
     {{"Vertikal", " ", " ", "%", -100, 100, 0.5f, "tooltip GE Perspektive Vertikal"},
      {"Horizontal", " ", " ", "%", -100, 100, 0.5f, "tooltip GE Perspektive Horizontal"},
      {"Zoom", "1:1", "2-fach", "%", 100, 200, 0.0f, "tooltip GE Perspektive Zoom"}},
     "tooltip GE Perspektive Zentrum"},
    {"Trapez entzerren",
     MP_Kernel::Trapez,
     {{"Trapez", "oben", "unten", "‰", -1000, 1000, 0.5f, "tooltip GE Trapez Horizontal"},
      {"Trapez", "links", "rechts", "‰", -1000, 1000, 0.5f, "tooltip GE Trapez Vertikal"},
      {"Strecken", "oben", "unten", "‰", -1000, 1000, 0.5f, "tooltip GE Trapez StreckenHorizontal"},
      {"Strecken", "links", "rechts", "‰", -1000, 1000, 0.5f, "tooltip GE Trapez StreckenVertikal"}},
     nullptr},
};

class GeometryCatalogue : public testing::Test
{
protected:
    void SetUp() override
    {
        // A non-zero result fails SetUp, and the test body does not run.
        ASSERT_EQ(MP_registerKernelFamilies(MP_kernelDrivers()), 0);
        loadOperatorCatalogues(m_catalogue, CAddonTable(), QString());
        SetPostProcessingHost(&m_host);
        SetPPKernelExecutor(nullptr);
    }
    void TearDown() override
    {
        freePostProcessingImages();
        SetPostProcessingHost(nullptr);
    }

    const SCatalogueEntry* entryOf(const char* kernel) const
    {
        const int index = m_catalogue.kernels().indexOf(QLatin1String(kernel));
        // Null when the catalogue lacks the kernel.
        return index < 0 ? nullptr : &m_catalogue.entry(index);
    }

    COperatorCatalogue m_catalogue;
    CKnownKernelsHost m_host;
};

// A picture with structure everywhere, so that every correction changes it.
std::vector<std::uint16_t> structuredPicture(int w, int h)
{
    // The size_t cast keeps w × h × 3 from being computed in int.
    std::vector<std::uint16_t> img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * w + x) * 3 + c] =
                    std::uint16_t(3000 + 900 * x + 500 * y + 4000 * c + 2500 * ((x * 7 + y * 3) % 5));
    return img;
}
} // namespace

// Version 0, type "geometry", every flag off; the sliders, the centre, the layer combo and the
// geometry element in this order with the names, labels, units, ranges, defaults and tooltips
// of the table above.
TEST_F(GeometryCatalogue, RowsAreTheCataloguesCorrections)
{
    for (const SGeometryOperator& o : kOperators)
    {
        SCOPED_TRACE(o.name);
        const SCatalogueEntry* e = entryOf(o.kernel);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->record.strName, QString::fromUtf8(o.name));
        EXPECT_EQ(e->strType, "geometry");
        EXPECT_EQ(e->record.iprecalcSmooth, 0);
        EXPECT_FALSE(e->record.bReadBWPoint || e->record.bCalcBW || e->record.bCalcGradation ||
                     e->record.bPano);
        // Horizont ausrichten, Drehung and Perspektive korrigieren have a centre row; Trapez does
        // not.
        const int positions = o.centreTooltip != nullptr ? 1 : 0;
        // Sliders, plus the centre, plus the combo and the geometry element: Drehung has 3 + 1 + 2
        // = 6 controls, Trapez 4 + 0 + 2 = 6.
        ASSERT_EQ(e->controls.size(), qsizetype(o.sliders.size()) + positions + 2);
        for (std::size_t i = 0; i < o.sliders.size(); ++i)
        {
            const SCatalogueControl& c = e->controls[qsizetype(i)];
            const SSliderRow& s = o.sliders[i];
            SCOPED_TRACE(s.tooltip);
            EXPECT_EQ(c.eKind, eSLIDER);
            EXPECT_TRUE(c.bShown);
            EXPECT_EQ(c.strName, QString::fromUtf8(s.name));
            EXPECT_EQ(c.strLow, QString::fromUtf8(s.low));
            EXPECT_EQ(c.strHigh, QString::fromUtf8(s.high));
            EXPECT_EQ(c.strUnit, QString::fromUtf8(s.unit));
            EXPECT_EQ(c.iMin, s.min);
            EXPECT_EQ(c.iMax, s.max);
            EXPECT_EQ(c.fDefault, s.fallback);
            EXPECT_EQ(c.strTooltip, QString::fromUtf8(s.tooltip));
            EXPECT_FALSE(c.bIsRadius || c.bHasTexture);
        }
        // Index of the first control after the sliders.
        const qsizetype next = qsizetype(o.sliders.size());
        if (positions)
        {
            const SCatalogueControl& centre = e->controls[next];
            EXPECT_EQ(centre.eKind, ePOS);
            EXPECT_EQ(centre.strName, "Zentrum");
            EXPECT_EQ(centre.uPositionType, 0u);
            EXPECT_EQ(centre.afValues[0], 0.5f);
            EXPECT_EQ(centre.afValues[1], 0.5f);
            EXPECT_EQ(centre.strTooltip, QString::fromUtf8(o.centreTooltip));
        }
        // For Horizont ausrichten, next is 2, so the combo is control 3 and the geometry element
        // is control 4.
        EXPECT_EQ(e->controls[next + positions].eKind, eCOMBO);
        EXPECT_EQ(e->controls[next + positions].strTooltip, "tooltip LayerEffekt Combo");
        EXPECT_EQ(e->controls[next + positions + 1].eKind, eGEO);
        EXPECT_EQ(e->controls[next + positions + 1].strTooltip, "tooltip Geometry");
        // The kernel's declared rows are the catalogue's.
        const SKernelDescriptor* d = MP_findKernel(o.kernel);
        ASSERT_NE(d, nullptr);
        // The kernel must read its layer and geometry from the same rows at which the catalogue
        // places them.
        EXPECT_EQ(d->rows.layer, next + positions);
        EXPECT_EQ(d->rows.geometry, next + positions + 1);
    }
}

// A preset holding each correction at its defaults loads and runs: Perspective and Trapez
// return the picture, Horizon and Rotate enlarge it by 1 / 0.9995 about the centre (a few
// steps of this picture at most); a turned Rotate changes it.
TEST_F(GeometryCatalogue, PresetsAtTheDefaultsRunThroughThePipeline)
{
    const int w = 64, h = 48;
    const std::vector<std::uint16_t> source = structuredPicture(w, h);
    // The directory and the presets in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    for (const SGeometryOperator& o : kOperators)
    {
        SCOPED_TRACE(o.name);
        CPostProcessing saved;
        saved.setDisplayName(QStringLiteral("Geometrie"));
        saved.m_vecOperators.append(catalogueDefaults(*entryOf(o.kernel)));
        // One preset file per kernel, named after it, so the operators do not overwrite each
        // other's presets.
        const QString path = dir.filePath(QString::fromLatin1(o.kernel) + ".ini");
        ASSERT_TRUE(saved.savePresetTo(path, true));

        CPostProcessing pp;
        pp.setFilePath(path);
        ASSERT_TRUE(pp.loadPreset());
        ASSERT_EQ(pp.m_vecOperators.size(), 1);
        // The image is reset before each Process call, so both runs start from the source picture.
        setPostProcessingImage(source.data(), w, h, 0, 0, false);
        pp.Process(w, h, false);
        EXPECT_EQ(pp.lastRunFailure().code, MP_SUCCESS) << pp.lastRunFailure().text().toStdString();
        const std::vector<std::uint16_t> out(postProcessingImage(), postProcessingImage() + source.size());
        int worst = 0;
        // The largest absolute difference of any sample between result and source.
        for (std::size_t i = 0; i < out.size(); ++i)
            worst = std::max(worst, std::abs(int(out[i]) - int(source[i])));
        // Only these two kernels are allowed a difference at the defaults; Perspective and Trapez
        // must return the source exactly.
        const bool polar =
            std::string(o.kernel) == MP_Kernel::Horizon || std::string(o.kernel) == MP_Kernel::Rotate;
        EXPECT_LE(worst, polar ? 2600 : 0); // one step of the texture at the far border

        // Every first slider defaults to 0.5, so 0.8 moves it off its default and the result must
        // then differ.
        pp.m_vecOperators[0].parameters[0].pfValues[0] = 0.8f;
        setPostProcessingImage(source.data(), w, h, 0, 0, false);
        pp.Process(w, h, false);
        EXPECT_EQ(pp.lastRunFailure().code, MP_SUCCESS);
        EXPECT_NE(std::vector<std::uint16_t>(postProcessingImage(), postProcessingImage() + source.size()),
                  source);
    }
}
