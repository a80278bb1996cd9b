// The built-in operator catalogue as the program ships it: what the reader accepts of
// it, and that every operator fits the kernel it names.
#include "postprocessing/AddonPackages.h"
#include "postprocessing/CatalogueXml.h"
#include "postprocessing/OperatorCatalogue.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include "postprocessing/catalogue_entries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
// A suite fixture: the catalogue and the raw XML are built once in SetUpTestSuite and shared
// through the static members by every test below, which read them only through the const
// accessors; the French test loads a catalogue of its own instead.
class BuiltinCatalogueTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Timing output is turned off while stdout is captured and put back afterwards, so
        // s_output holds only what loadOperatorCatalogues prints; the first test expects that to
        // be nothing.
        const int timing = MP_UI_GetTimingOutput();
        MP_UI_SetTimingOutput(0);
        // Loading starts from empty texture slots, so the grain test can tell exactly which slots
        // loading tagged.
        MP_ResetTextureSlots();
        s_catalogue = new COperatorCatalogue;
        testing::internal::CaptureStdout();
        loadOperatorCatalogues(*s_catalogue, CAddonTable(), QString());
        s_output = testing::internal::GetCapturedStdout();
        MP_UI_SetTimingOutput(timing);

        // The same resource is read a second time as a plain element list that holds every
        // operator element, accepted by the reader or not, so tests can compare the file with the
        // loaded catalogue.
        QFile file(QString::fromLatin1(OPERATOR_CATALOGUE_RESOURCE));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        s_document = new CXmlElementList;
        s_document->parse(&file);
    }
    // Frees both shared objects and clears the texture slots again, so tags set by loading do not
    // reach later suites.
    static void TearDownTestSuite()
    {
        delete s_catalogue;
        delete s_document;
        s_catalogue = nullptr;
        s_document = nullptr;
        MP_ResetTextureSlots();
    }

    static const COperatorCatalogue& catalogue() { return *s_catalogue; }
    static const CXmlElementList& document() { return *s_document; }

    static COperatorCatalogue* s_catalogue;
    static CXmlElementList* s_document;
    static std::string s_output;
};
COperatorCatalogue* BuiltinCatalogueTest::s_catalogue = nullptr;
CXmlElementList* BuiltinCatalogueTest::s_document = nullptr;
std::string BuiltinCatalogueTest::s_output;

// Position of the kernel name in the catalogue's kernel list; most tests pass it straight to
// entry(), so the kernel must be loaded, while the French test first asserts it is not negative.
int entryOf(const COperatorCatalogue& catalogue, const char* kernel)
{
    return catalogue.kernels().indexOf(QLatin1String(kernel));
}
} // namespace

TEST_F(BuiltinCatalogueTest, ReadsWithoutErrorAndAcceptsTheEntriesOfThePart)
{
    EXPECT_EQ(s_output, "");
    EXPECT_FALSE(document().hasError()) << document().errorString().toStdString();
    EXPECT_EQ(document().name(document().documentElement()), "operators");
    const QList<int> operators = document().descendants(document().documentElement(), u"operator");

    // The file's entries are the Part's, in its order, with its types; the reader
    // loads exactly those the Part marks as loaded (the others have version 14).
    std::vector<std::string> inFile, inPart;
    for (const int element : operators)
    {
        const QString kernel = document().attribute(element, u"kernel");
        // mid(12) drops the twelve-character kernel prefix, so "MP_calcPixelTMfattal" becomes
        // "TMfattal" followed by a space and its type, the same form as the Part's word and type
        // built below.
        inFile.push_back(kernel.mid(12).toStdString() + " " +
                         document().attribute(element, u"type").toStdString());
        EXPECT_EQ(document().attribute(element, u"visible"), "1");
        const QString version = document().attribute(element, u"version");
        EXPECT_TRUE(version == "0" || version == "14");
        EXPECT_EQ(catalogue().kernels().contains(kernel), version == "0") << kernel.toStdString();
    }
    std::set<std::string> loaded;
    for (const CatalogueEntries::SEntry& e : CatalogueEntries::kEntries)
    {
        inPart.push_back(std::string(e.word) + " " + e.type);
        // The loaded set holds full kernel names, the prefix put back in front of the word,
        // because catalogue().kernels() lists them that way.
        if (e.loaded) loaded.insert(std::string(MP_KERNEL_PREFIX) + e.word);
    }
    // Vector equality checks count, order and type at once: an operator moved in the file or in
    // kEntries fails here even when both hold the same set.
    EXPECT_EQ(inFile, inPart);
    std::set<std::string> accepted;
    for (const QString& kernel : catalogue().kernels())
        accepted.insert(kernel.toStdString());
    EXPECT_EQ(accepted, loaded);
    EXPECT_EQ(catalogue().typeOrder(),
              (QStringList{"tonemapping", "mask", "enhance", "geometry", "exposure", "color", "smooth"}));
}

TEST_F(BuiltinCatalogueTest, EveryKernelIsOneTheEngineKnows)
{
    const CKernelDriverTable& drivers = MP_kernelDrivers();
    // The loop walks the XML rather than the catalogue, so unloaded version-14 entries must name
    // known kernels too.
    for (const int element : document().descendants(document().documentElement(), u"operator"))
    {
        const QByteArray kernel = document().attribute(element, u"kernel").toLatin1();
        EXPECT_TRUE(drivers.isKnown(kernel.constData())) << kernel.constData();
    }
    // No two kernels share an identifier, so every list item finds its own entry.
    QSet<std::int32_t> ids;
    for (int i = 0; i < catalogue().count(); ++i)
    {
        ids.insert(catalogue().entry(i).record.iKernelId);
        EXPECT_EQ(catalogue().indexOfKernelId(catalogue().entry(i).record.iKernelId), i);
    }
    // QSet drops duplicates, so a size below count() shows a shared identifier.
    EXPECT_EQ(ids.size(), catalogue().count());
}

// Every loaded entry ends with a combo row and then a geometry row; the engine's geometry index
// must point at the last row and its spline index, if any, at a spline row.
TEST_F(BuiltinCatalogueTest, RowsEndWithLayerAndGeometryWhereTheKernelExpectsThem)
{
    int largest = 0;
    for (int i = 0; i < catalogue().count(); ++i)
    {
        const SCatalogueEntry& e = catalogue().entry(i);
        const QByteArray kernel = e.record.strKernel.toLatin1();
        SCOPED_TRACE(kernel.constData());
        const int rows = int(e.controls.size());
        // Two rows are required before rows - 2 is indexed; ASSERT stops this test instead of
        // reading outside controls.
        ASSERT_GE(rows, 2);
        largest = std::max(largest, rows);
        EXPECT_EQ(e.controls[rows - 1].eKind, eGEO);
        EXPECT_EQ(e.controls[rows - 2].eKind, eCOMBO);
        // For an entry with 5 rows the layer combo sits at 3 and geometry at 4, and
        // MP_getGeometryParameterIndex must return 4.
        EXPECT_EQ(MP_getGeometryParameterIndex(kernel.constData()), rows - 1);
        const int spline = MP_getSplineParameterIndex(kernel.constData());
        if (spline >= 0)
        {
            ASSERT_LT(spline, rows);
            EXPECT_EQ(e.controls[spline].eKind, eSPLINE);
        }
        // Layer and geometry are hidden exactly in the mask operators.
        const bool mask = e.record.eType == 7;
        EXPECT_EQ(e.controls[rows - 1].bShown, !mask);
        EXPECT_EQ(e.controls[rows - 2].bShown, !mask);
        EXPECT_TRUE(e.controls[rows - 2].strTooltip == "tooltip LayerEffekt Combo");
        EXPECT_TRUE(e.controls[rows - 1].strTooltip == "tooltip Geometry");
    }
    // At least one operator fills every parameter slot, and none has more rows than
    // MP_MAX_PARAMETER.
    EXPECT_EQ(largest, MP_MAX_PARAMETER);
    EXPECT_EQ(catalogue().entry(entryOf(catalogue(), MP_Kernel::RGBTransform)).controls.size(), 11);
}

TEST_F(BuiltinCatalogueTest, TheKernelsDescriptorsNameTheCataloguesRows)
{
    // Every entry of the Part, loaded or not: its combo is the descriptor's layer row,
    // its geometry the geometry row and the descriptor's curve row one of its splines.
    for (const CatalogueEntries::SEntry& e : CatalogueEntries::kEntries)
    {
        SCOPED_TRACE(e.word);
        const std::string kernel = std::string(MP_KERNEL_PREFIX) + e.word;
        const SKernelDescriptor* d = MP_findKernel(kernel.c_str());
        ASSERT_NE(d, nullptr);
        // A kernel with declared controls is compared with its declaration
        // (CatalogueControls.*), and its rows are not written here a second time.
        EXPECT_EQ(e.rows == nullptr, !d->controls.empty());
        if (e.rows == nullptr) continue;
        // Spaces are dropped and letters upper-cased, leaving one letter per row: "s s c g" would
        // become "SSCG", giving layer 2 and geometry 3.
        std::string rows;
        for (const char c : std::string(e.rows))
            if (c != ' ') rows += char(std::toupper(static_cast<unsigned char>(c)));
        // find returns npos for a missing letter, which converts to -1, so a descriptor without
        // that row must hold -1 there.
        EXPECT_EQ(d->rows.layer, int(rows.find('C')));
        EXPECT_EQ(d->rows.geometry, int(rows.find('G')));
        if (d->rows.curve >= 0)
        {
            // at() throws when the curve index lies past the row string, which gtest reports as a
            // failure instead of reading beyond it.
            EXPECT_EQ(rows.at(std::size_t(d->rows.curve)), 'K');
        }
    }
}

// MaskRemove is the only loaded entry without parameters; its controls are just the two trailing
// layer and geometry rows the previous test requires.
TEST_F(BuiltinCatalogueTest, RemovingTheMaskHasNoParametersToShow)
{
    const SCatalogueEntry& e = catalogue().entry(entryOf(catalogue(), MP_Kernel::MaskRemove));
    EXPECT_EQ(e.record.strName, "Maske entfernen");
    EXPECT_FALSE(e.bHasParameters);
    ASSERT_EQ(e.controls.size(), 2);
    for (int i = 0; i < catalogue().count(); ++i)
    {
        if (catalogue().entry(i).record.strKernel != MP_Kernel::MaskRemove)
        {
            EXPECT_TRUE(catalogue().entry(i).bHasParameters) << i;
        }
    }
}

// Walks every control of every loaded entry, checking value ranges by kind, and counts sliders,
// hidden sliders and radius sliders over the whole catalogue.
TEST_F(BuiltinCatalogueTest, ControlsAreWellFormed)
{
    int sliders = 0;
    int hidden = 0;
    int radius = 0;
    for (int i = 0; i < catalogue().count(); ++i)
    {
        const SCatalogueEntry& e = catalogue().entry(i);
        for (const SCatalogueControl& c : e.controls)
        {
            SCOPED_TRACE(e.record.strKernel.toStdString() + " / " + c.strName.toStdString());
            EXPECT_FALSE(c.strTooltip.isEmpty());
            switch (c.eKind)
            {
            case eSLIDER:
                ++sliders;
                hidden += !c.bShown;
                radius += c.bIsRadius;
                EXPECT_LT(c.iMin, c.iMax);
                EXPECT_GE(c.fDefault, 0.0f);
                EXPECT_LE(c.fDefault, 1.0f);
                EXPECT_EQ(c.iGrating, 0);
                EXPECT_FALSE(c.strName.isEmpty());
                EXPECT_FALSE(c.strStyle.isEmpty());
                if (c.bIsRadius)
                {
                    EXPECT_EQ(c.strUnit, "px");
                }
                break;
            case ePOS:
            case eLINE:
            case eCOLOR:
                for (const float v : c.afValues)
                {
                    EXPECT_GE(v, 0.0f);
                    EXPECT_LE(v, 1.0f);
                }
                break;
            case eSPLINE:
                EXPECT_LE(c.uCategory, 1u);
                // Spline presets are numbered 1 to 11, and the category is 0 or 1.
                EXPECT_GE(c.uPreset, 1u);
                EXPECT_LE(c.uPreset, 11u);
                break;
            default:
                break;
            }
        }
        // Only TMfattal asks for gradation; no entry uses precalculated smoothing, the
        // black-and-white point or its calculation.
        EXPECT_EQ(e.record.bCalcGradation, e.record.strKernel == MP_Kernel::TMfattal);
        EXPECT_EQ(e.record.iprecalcSmooth, 0);
        EXPECT_FALSE(e.record.bReadBWPoint);
        EXPECT_FALSE(e.record.bCalcBW);
        EXPECT_NE(e.record.eType, 6); // no artwork operator
    }
    // Loaded entries only: the eleven skipped ones bring 39 more sliders, 2 of them hidden.
    EXPECT_EQ(sliders, 332 - 39);
    EXPECT_EQ(hidden, 23 - 2);
    EXPECT_EQ(radius, 14);
}

// The first count controls of each gradation kernel must be splines of category 0, one per colour
// index in the table; ColorGradation's three curves carry colours 1, 2 and 3.
TEST_F(BuiltinCatalogueTest, GradationCurvesAndTheTextureSlider)
{
    struct Curve
    {
        const char* kernel;
        unsigned colours[3];
        int count;
    };
    const Curve curves[] = {
        {MP_Kernel::GradationLagrange, {0}, 1},
        {MP_Kernel::LogGradationLagrange, {4}, 1},
        {MP_Kernel::ColorGradation, {1, 2, 3}, 3},
        {MP_Kernel::LogColorGradation, {5, 6, 7}, 3},
    };
    for (const Curve& curve : curves)
    {
        const SCatalogueEntry& e = catalogue().entry(entryOf(catalogue(), curve.kernel));
        for (int k = 0; k < curve.count; ++k)
        {
            ASSERT_EQ(e.controls[k].eKind, eSPLINE) << curve.kernel;
            EXPECT_EQ(e.controls[k].uCategory, 0u) << curve.kernel;
            EXPECT_EQ(e.controls[k].uColour, curve.colours[k]) << curve.kernel;
        }
    }
    const SCatalogueEntry& soft = catalogue().entry(entryOf(catalogue(), MP_Kernel::SoftDetail));
    EXPECT_EQ(soft.controls[2].uPreset, 10u);

    const SCatalogueEntry& grain = catalogue().entry(entryOf(catalogue(), MP_Kernel::AnalogGrain));
    EXPECT_TRUE(grain.controls[0].bHasTexture);
    EXPECT_EQ(grain.controls[0].iMin, 900);
    EXPECT_EQ(grain.controls[0].iMax, 917);
    // Slots 899 and 918 sit just outside the grain slider's 900..917 range and must stay untagged,
    // so loading tags that range and nothing around it.
    for (int slot = 899; slot <= 918; ++slot)
        EXPECT_EQ(MP_UI_GetTextureTag(slot), slot >= 900 && slot <= 917 ? 1 : 0) << slot;
}

// listOrder() puts the one tonemapping entry in a list of its own and every other entry into
// filters, sorted by the type's position in typeOrder() and then by name.
TEST_F(BuiltinCatalogueTest, ListsHoldEveryOperatorSortedWithinItsType)
{
    const SCatalogueListOrder order = catalogue().listOrder();
    ASSERT_EQ(order.toneMapping.size(), 1);
    EXPECT_EQ(catalogue().entry(order.toneMapping[0]).record.strName, "Tonemapping Fattal");
    EXPECT_EQ(order.filters.size(), catalogue().count() - 1);
    for (int i = 1; i < order.filters.size(); ++i)
    {
        const SOperator& a = catalogue().entry(order.filters[i - 1]).record;
        const SOperator& b = catalogue().entry(order.filters[i]).record;
        const int typeA = int(catalogue().typeOrder().indexOf(operatorTypeName(a.eType)));
        const int typeB = int(catalogue().typeOrder().indexOf(operatorTypeName(b.eType)));
        EXPECT_LE(typeA, typeB);
        if (typeA == typeB)
        {
            // Both names are lower-cased and then compared by QString's code-unit order, so an
            // umlaut sorts after every ASCII letter rather than by dictionary rule.
            EXPECT_LE(a.strName.toLower(), b.strName.toLower());
        }
    }
    EXPECT_EQ(catalogue().entry(order.filters.first()).record.eType, 7);
    EXPECT_EQ(catalogue().entry(order.filters.last()).record.eType, 5);
}

TEST_F(BuiltinCatalogueTest, NamesEndsAndToolTipsAreShownInTheUsersLanguage)
{
    // The catalogue's German texts are keys: with the French translation installed the
    // catalogue reads French names and ends, and every tool-tip key reads as a sentence.
    const QDir folder(QCoreApplication::applicationDirPath() + "/translations");
    // The French .qm file is loaded from a translations folder beside the test binary; without it
    // the test stops at this assertion.
    QTranslator french;
    ASSERT_TRUE(french.load(folder.filePath("brimvale_fr_FR.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&french));
    // A second catalogue is loaded while the translator is installed, so its texts come out
    // translated; the shared German catalogue stays as it was and serves as the list of keys.
    COperatorCatalogue shown;
    testing::internal::CaptureStdout();
    loadOperatorCatalogues(shown, CAddonTable(), QString());
    // The captured output is thrown away; only the first test checks that loading is silent.
    testing::internal::GetCapturedStdout();
    // The translator is removed at once, so later catalogues read the German texts again; the
    // QTranslator object must stay alive while installed, which the local variable does.
    QCoreApplication::removeTranslator(&french);

    const COperatorCatalogue& keys = catalogue();
    // Both catalogues are compared by index, which needs translation to leave each entry's
    // position and control count unchanged.
    ASSERT_EQ(shown.count(), keys.count());
    int keysRead = 0;
    for (int i = 0; i < keys.count(); ++i)
    {
        const SCatalogueEntry& key = keys.entry(i);
        const SCatalogueEntry& entry = shown.entry(i);
        SCOPED_TRACE(key.record.strName.toStdString());
        EXPECT_FALSE(entry.record.strName.isEmpty());
        ASSERT_EQ(entry.controls.size(), key.controls.size());
        for (int c = 0; c < key.controls.size(); ++c)
        {
            if (!key.controls[c].strTooltip.startsWith("tooltip")) continue;
            ++keysRead;
            EXPECT_FALSE(entry.controls[c].strTooltip.startsWith("tooltip"))
                << key.controls[c].strTooltip.toStdString();
        }
    }
    // More than 300 keys must have been checked, so the loop cannot pass by finding almost none.
    EXPECT_GT(keysRead, 300);

    struct SShown
    {
        const char* kernel;
        int control;
        const char* name;
        const char* low;
        const char* high;
    };
    // A control of -1 checks the operator's name; any other value checks that row's name and its
    // low and high end texts.
    const SShown expected[] = {
        {"MP_calcPixelMaskHighlights", -1, "Masque – Hautes lumières", "", ""},
        {"MP_calcPixelDeNoiseLumHD", -1, "Débruitage luminance (HD)", "", ""},
        {"MP_calcPixelTMfattal", 0, "Rayon", "petit", "grand"},
        {"MP_calcPixelExposureValue", 1, "Ajustement", "−1 IL", "+1 IL"},
    };
    for (const SShown& e : expected)
    {
        // Kernel names are not translated, so entryOf finds the entries in the French catalogue
        // too.
        const int index = entryOf(shown, e.kernel);
        ASSERT_GE(index, 0) << e.kernel;
        const SCatalogueEntry& entry = shown.entry(index);
        if (e.control < 0)
        {
            EXPECT_EQ(entry.record.strName.toStdString(), e.name);
            continue;
        }
        ASSERT_LT(e.control, entry.controls.size()) << e.kernel;
        const SCatalogueControl& control = entry.controls[e.control];
        EXPECT_EQ(control.strName.toStdString(), e.name) << e.kernel;
        EXPECT_EQ(control.strLow.toStdString(), e.low) << e.kernel;
        EXPECT_EQ(control.strHigh.toStdString(), e.high) << e.kernel;
    }
}
