// The look kernels come with add-on catalogues: an add-on whose catalogue names each of them
// loads with the controls on the kernels' rows (the layer combo on the row before the geometry),
// and a preset holding each operator at its defaults runs through the pipeline and changes the
// picture.

#include "AddonCatalogueFixture.h"
#include "CatalogueTestSupport.h"

#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Kernels.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Builds one slider element for the look catalogue, pasting name and value in without escaping, so
// neither may contain a double quote. The value lands in the default attribute, and the per-kernel
// value lists in lookOperators supply it.
QByteArray lookSlider(const char* name, const char* value)
{
    return QByteArray("<slider visible=\"1\" version=\"0\" isradius=\"0\" style=\" \" tooltip=\"t\" name=\"") + name +
           "\" low=\"a\" high=\"b\" min=\"0\" max=\"100\" unit=\"%\" default=\"" + value +
           "\" grating=\"0\" hastexture=\"0\"/>";
}
// Numbers the sliders from 1 in list order because n is pre-incremented. For example,
// lookSliders({"0.05", "0.5"}) yields "Regler 1" with default 0.05 followed by "Regler 2" with
// default 0.5.
QByteArray lookSliders(std::initializer_list<const char*> values)
{
    QByteArray text;
    int n = 0;
    for (const char* v : values)
        text += lookSlider(QByteArray("Regler ").append(QByteArray::number(++n)).constData(), v);
    return text;
}
const QByteArray kLookPosition =
    "<position visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Mitte\" type=\"0\" x=\"0.45\" y=\"0.55\"/>";
const QByteArray kLookMasking =
    "<spline visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Maskierung\" category=\"1\" default=\"1\" color=\"0\"/>";
const QByteArray kLookColour = "<color visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Farbe\" r=\"0.8\" g=\"0.6\" b=\"0.3\"/>";
// Closes every operator with the combo and then the geometry. The test expects the combo on the
// kernel's layer row and the geometry as the last control, so the control count equals
// rows.geometry + 1.
const QByteArray kLookLayerAndGeometry = "<combo visible=\"1\" version=\"0\" tooltip=\"t\"/>"
                                         "<geometry visible=\"1\" version=\"0\" tooltip=\"t\" name=\"Geometrie\"/>";

struct SLookOperator
{
    const char* kernel;
    // The number and order of these elements must match the kernel descriptor's rows before the
    // layer row, or the size check in the test fails.
    QByteArray controls; // up to the layer row
};

// A function-local static built on first call. SetUp uses it to write the catalogue and the test
// uses it to look each entry up, so both walk the same seventeen kernels in the same order.
const std::vector<SLookOperator>& lookOperators()
{
    static const std::vector<SLookOperator> operators = {
        {MP_Kernel::Psycho, lookSliders({"0.7", "0.6", "0.3"}) + kLookMasking},
        {MP_Kernel::ColorSolarize, lookSliders({"0.5"})},
        {MP_Kernel::BlackWhite, lookSliders({"0.05", "0.5"}) + kLookMasking},
        {MP_Kernel::Polygonize, lookSliders({"0.1", "0.3", "0.2", "0", "0.5", "0.2", "0.1"}) + kLookColour},
        {MP_Kernel::Kaleidoskop, lookSliders({"0.3", "0.4", "0.3", "0.2"}) + kLookPosition},
        {MP_Kernel::Aging, lookSliders({"0.7", "0.4"}) + kLookColour},
        {MP_Kernel::StyleButtercream, lookSliders({"0.6", "0.5", "0.2"}) + kLookColour},
        {MP_Kernel::StyleHolga, lookSliders({"0.6", "0.5", "0.2"}) + kLookPosition},
        {MP_Kernel::StyleOrton, lookSliders({"0.6", "0.5", "0.2"})},
        {MP_Kernel::StyleLomo, lookSliders({"0.6", "0.5", "0.2"}) + kLookPosition},
        {MP_Kernel::StyleDurede, lookSliders({"0.6", "0.5", "0.4", "0.3"})},
        {MP_Kernel::StyleLithPrint, lookSliders({"0.6", "0.5", "0.2"}) + kLookColour},
        {MP_Kernel::StyleInfrared, lookSliders({"0.6", "0.5", "0.2"})},
        {MP_Kernel::StyleHighKey, lookSliders({"0.6", "0.4", "0.5", "0.3", "0.2"})},
        {MP_Kernel::StyleLowKey, lookSliders({"0.6", "0.4", "0.5", "0.3"})},
        {MP_Kernel::StyleCross, lookSliders({"0.8", "0.4", "0.3", "0.5", "0.2", "0.5"})},
        {MP_Kernel::StyleIndianSummer, lookSliders({"0.8", "0.6", "0.6", "0.2", "0.3"})},
    };
    return operators;
}

// Makes a three-channel 16-bit picture. Rows up to h/2 are vertical ramps, and rows below are a
// horizontal red ramp with green repeating every 9 columns and flat blue. At w=48, h=36, the upper
// blue at x=47 is 52000-4700=47300 and the lower red at x=47 is 12000+14100=26100, so every sample
// stays within 16 bits.
std::vector<std::uint16_t> lookAddonPicture(int w, int h)
{
    std::vector<std::uint16_t> img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            std::uint16_t* p = img.data() + (std::size_t(y) * w + x) * 3;
            const bool field = y > h / 2;
            p[0] = std::uint16_t(field ? 12000 + 300 * x : 20000 + 200 * y);
            p[1] = std::uint16_t(field ? 30000 + 150 * (x % 9) : 28000 + 300 * y);
            p[2] = std::uint16_t(field ? 6000 : 52000 - 100 * x);
        }
    return img;
}

class LookAddonCatalogue : public AddonCatalogueFixture
{
protected:
    // Runs the base SetUp first and then wraps each operator's controls, plus the layer combo and
    // geometry, in one operator element. Both its name and its kernel are the kernel identifier.
    // All of them are installed together as the single catalogue "looks".
    void SetUp() override
    {
        AddonCatalogueFixture::SetUp();
        QByteArray xml;
        for (const SLookOperator& o : lookOperators())
            xml += QByteArray("<operator visible=\"1\" version=\"0\" name=\"") + o.kernel + "\" kernel=\"" + o.kernel +
                   "\" type=\"artwork\" precalcSmooth=\"0\" readBWpoint=\"0\" calcBW=\"0\" calcGradation=\"0\" "
                   "pano=\"1\">" +
                   o.controls + kLookLayerAndGeometry + "</operator>";
        installCatalogue(QStringLiteral("looks"), xml);
    }
};
} // namespace

TEST_F(LookAddonCatalogue, EveryKernelLoadsOnItsRowsAndRunsThroughThePipeline)
{
    const int w = 48, h = 36;
    const std::vector<std::uint16_t> source = lookAddonPicture(w, h);
    for (const SLookOperator& o : lookOperators())
    {
        // One test covers all kernels, so the trace names the failing one.
        SCOPED_TRACE(o.kernel);
        const SCatalogueEntry* entry = entryOf(o.kernel);
        ASSERT_NE(entry, nullptr);
        const SKernelDescriptor* d = MP_findKernel(o.kernel);
        // The entry's controls must end exactly on the descriptor's geometry row, so a missing or
        // extra control in lookOperators shows up here.
        ASSERT_EQ(entry->controls.size(), d->rows.geometry + 1);
        EXPECT_EQ(entry->controls[d->rows.layer].eKind, eCOMBO);
        // The preset is built only from the catalogue defaults, so it runs with the values written
        // into the slider, colour and position elements above.
        const std::vector<std::uint16_t> result = runPreset(catalogueDefaults(*entry), source, w, h);
        ASSERT_EQ(result.size(), source.size());
        // Each look has to change at least one sample of the picture at its defaults.
        EXPECT_NE(result, source);
    }
}
