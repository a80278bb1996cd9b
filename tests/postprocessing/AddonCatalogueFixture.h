#pragma once
// An add-on that brings its own catalogue: kernels the built-in catalogue does not offer
// (reached by kernel name only) listed in "Addons/xml/extra.xml" of a scratch user folder,
// with the descriptor and install list the add-on table accepts, then read with the
// built-in catalogue. Families of kernels run by name test their catalogue entries and
// presets through it.

#include "AddonTestSupport.h"
#include "PresetsTestSupport.h"

#include "postprocessing/AddonPackages.h"
#include "postprocessing/OperatorCatalogue.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingHost.h"
#include "postprocessing/PostProcessingRun.h"

#include "engine/MP_Dispatcher.h"

#include <QByteArray>

#include <vector>

// One slider of an operator element, on the slider's 0..1 scale.
struct SAddonSlider
{
    const char* name;
    float fallback;
};

// One operator element with its sliders, further control elements (`extra`, after the sliders),
// a colour (r, g, b) when one is given, the layer combo and the geometry element.
inline QByteArray addonOperator(const char* kernel, const char* name,
                                const std::vector<SAddonSlider>& sliders, const float* colour = nullptr,
                                const char* type = "enhance", const QByteArray& extra = {})
{
    QByteArray text = QByteArray("<operator visible=\"1\" version=\"0\" name=\"") + name + "\" kernel=\"" +
                      kernel + "\" type=\"" + type +
                      "\" precalcSmooth=\"0\" readBWpoint=\"0\" calcBW=\"0\" calcGradation=\"0\" pano=\"0\">";
    for (const SAddonSlider& s : sliders)
        text += QByteArray(
                    "<slider visible=\"1\" version=\"0\" isradius=\"0\" style=\" \" tooltip=\" \" name=\"") +
                s.name + "\" low=\" \" high=\" \" min=\"0\" max=\"100\" unit=\"%\" default=\"" +
                QByteArray::number(double(s.fallback)) + "\" grating=\"0\" hastexture=\"0\"/>";
    text += extra;
    if (colour != nullptr)
        text += QByteArray("<color visible=\"1\" version=\"0\" tooltip=\" \" name=\"Farbe\" r=\"") +
                QByteArray::number(double(colour[0])) + "\" g=\"" + QByteArray::number(double(colour[1])) +
                "\" b=\"" + QByteArray::number(double(colour[2])) + "\"/>";
    text +=
        "<combo visible=\"1\" version=\"0\" tooltip=\"tooltip LayerEffekt Combo\"/>"
        "<geometry visible=\"1\" version=\"0\" tooltip=\"tooltip Geometry\" name=\"Geometrie\"/></operator>";
    return text;
}

class AddonCatalogueFixture : public AddonFolderFixture
{
protected:
    void SetUp() override
    {
        AddonFolderFixture::SetUp();
        ASSERT_EQ(MP_registerKernelFamilies(MP_kernelDrivers()), 0);
        SetPostProcessingHost(&m_host);
        SetPPKernelExecutor(nullptr);
    }
    void TearDown() override
    {
        freePostProcessingImages();
        SetPostProcessingHost(nullptr);
    }

    // Installs the add-on "base" whose catalogue holds `operators` and reads the catalogues.
    void installCatalogue(const QString& base, const QByteArray& operators)
    {
        writeDescriptor(base + ".peaddon", base);
        writeTestFile(addons + "xml/extra.xml",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>" + operators + "</operators>");
        writeInstallList(base, {});
        testing::internal::CaptureStdout();
        m_table.AddonLoadAllInformation(userFolder);
        loadOperatorCatalogues(m_catalogue, m_table, userFolder);
        testing::internal::GetCapturedStdout();
    }

    const SCatalogueEntry* entryOf(const char* kernel) const
    {
        const int index = m_catalogue.kernels().indexOf(QLatin1String(kernel));
        return index < 0 ? nullptr : &m_catalogue.entry(index);
    }

    // A preset holding `op` is saved, loaded and run through the pipeline on `source`; the
    // pipeline's image afterwards, empty when the run failed.
    std::vector<std::uint16_t> runPreset(const SOperator& op, const std::vector<std::uint16_t>& source, int w,
                                         int h)
    {
        return runPreset(QList<SOperator>{op}, source, w, h);
    }
    // The same for a preset of `operators`, one after the other.
    std::vector<std::uint16_t> runPreset(const QList<SOperator>& operators,
                                         const std::vector<std::uint16_t>& source, int w, int h)
    {
        CPostProcessing saved;
        saved.setDisplayName(QStringLiteral("Addon"));
        saved.m_vecOperators = operators;
        const QString path = userFolder + operators.constFirst().strKernel + ".ini";
        EXPECT_TRUE(saved.savePresetTo(path, true));
        CPostProcessing pp;
        pp.setFilePath(path);
        EXPECT_TRUE(pp.loadPreset());
        EXPECT_EQ(pp.m_vecOperators.size(), operators.size());
        setPostProcessingImage(source.data(), w, h, 0, 0, false);
        pp.Process(w, h, false);
        EXPECT_EQ(pp.lastRunFailure().code, MP_SUCCESS) << pp.lastRunFailure().text().toStdString();
        if (pp.lastRunFailure().code != MP_SUCCESS) return {};
        return {postProcessingImage(), postProcessingImage() + source.size()};
    }

    CAddonTable m_table;
    COperatorCatalogue m_catalogue;
    CKnownKernelsHost m_host;
};
