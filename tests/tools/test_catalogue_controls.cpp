// Every operator of the catalogues the program ships, compared with its kernel's declared
// controls: each control on the declared row, of the declared role, under the declared
// name, with the declared range and default; a declared kernel the catalogues offer has
// no control they lack.
#include "ShippedAddonCatalogues.h"
#include "postprocessing/AddonPackages.h"
#include "postprocessing/CatalogueXml.h"
#include "postprocessing/OperatorCatalogue.h"
#include "tools/FusionCatalogue.h"

#include "engine/MP_KernelControls.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_State.h"
#include "engine/SystemFolders.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace
{
// One control element of a catalogue operator, on the row the reader gives it.
struct SCatalogueControlElement
{
    int element = -1;
    std::string kind; // slider, position, line, spline, color, combo, geometry
    int row = -1;
};

// The catalogue operator's controls by row. The operator catalogue puts the rows in kind
// order (sliders, positions, lines, splines, colours, combo, geometry), each kind in file
// order; a fusion operator's parameters hold the rows in file order.
std::vector<SCatalogueControlElement> catalogueControlRows(const CXmlElementList& doc, int op)
{
    static const char* const kinds[] = {"slider", "position", "line", "spline", "color", "combo", "geometry"};
    std::vector<SCatalogueControlElement> rows;
    for (const int p : doc.descendants(op, u"parameter"))
        rows.push_back({p, doc.attribute(p, u"type").toStdString(), int(rows.size())});
    for (const char* kind : kinds)
        for (const int c : doc.descendants(op, QString::fromLatin1(kind)))
            rows.push_back({c, kind, int(rows.size())});
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.row < b.row; });
    return rows;
}

const char* catalogueKindOf(EControlRole role)
{
    switch (role)
    {
    case EControlRole::Slider:
        return "slider";
    case EControlRole::Position:
        return "position";
    case EControlRole::Line:
        return "line";
    case EControlRole::Curve:
        return "spline";
    case EControlRole::Colour:
        return "color";
    case EControlRole::Layer:
        return "combo";
    case EControlRole::Geometry:
        return "geometry";
    case EControlRole::Matrix:
        return "matrix"; // no catalogue element offers a matrix
    }
    return "";
}

// Every difference between one catalogue operator and its kernel's declaration.
std::vector<std::string> catalogueDifferences(const CXmlElementList& doc, int op,
                                              std::span<const SKernelControl> declared)
{
    std::vector<std::string> out;
    const std::vector<SCatalogueControlElement> rows = catalogueControlRows(doc, op);
    const auto real = [&](int e, const char* name)
    { return doc.attribute(e, QString::fromLatin1(name)).toFloat(); };
    if (rows.size() != declared.size())
        out.push_back(std::to_string(rows.size()) + " controls, declared " + std::to_string(declared.size()));
    for (const SKernelControl& c : declared)
    {
        const std::string what = std::string(c.name) + " (row " + std::to_string(c.row) + "): ";
        const auto at = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.row == c.row; });
        if (at == rows.end())
        {
            out.push_back(what + "not in the catalogue");
            continue;
        }
        const int e = at->element;
        if (at->kind != catalogueKindOf(c.role))
        {
            out.push_back(what + "the catalogue has a " + at->kind);
            continue;
        }
        if (c.label != nullptr && doc.attribute(e, u"name") != QString::fromUtf8(c.label))
            out.push_back(what + "named " + doc.attribute(e, u"name").toStdString());
        switch (c.role)
        {
        case EControlRole::Slider:
            if (real(e, "min") != c.low || real(e, "max") != c.high || real(e, "default") != c.initial)
                out.push_back(what + "range or default");
            if ((doc.attribute(e, u"visible") != "1") != c.hidden) out.push_back(what + "visibility");
            break;
        case EControlRole::Position:
            if (real(e, "x") != c.low || real(e, "y") != c.high) out.push_back(what + "default position");
            break;
        case EControlRole::Colour:
            if (real(e, "r") != c.low || real(e, "g") != c.high || real(e, "b") != c.initial)
                out.push_back(what + "default colour");
            break;
        case EControlRole::Curve:
            if (real(e, "category") != c.low || real(e, "default") != c.initial)
                out.push_back(what + "curve family or preset");
            break;
        default:
            break;
        }
    }
    return out;
}

// The catalogues built into the program; the shipped add-on packages' catalogues join them.
const char* const kShippedCatalogues[] = {OPERATOR_CATALOGUE_RESOURCE, FUSION_CATALOGUE_RESOURCE};

class CatalogueControls : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Reading each catalogue once registers its resource; the texture tags the
        // operator catalogue sets are taken back.
        testing::internal::CaptureStdout();
        COperatorCatalogue operators;
        loadOperatorCatalogues(operators, CAddonTable(), QString());
        ReadFusionCatalogue();
        testing::internal::GetCapturedStdout();
        MP_ResetTextureSlots();
        s_documents = new std::map<std::string, CXmlElementList>;
        QStringList paths;
        for (const char* path : kShippedCatalogues)
            paths.append(QString::fromLatin1(path));
        // The catalogues of the add-on packages that come with the program.
        for (const SShippedAddon& package : shippedAddonPackages(SystemFolders::dataFolder()))
            paths.append(shippedAddonCatalogue(package));
        for (const QString& path : paths)
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            ASSERT_TRUE((*s_documents)[path.toStdString()].parse(&file)) << path.toStdString();
        }
    }
    static void TearDownTestSuite()
    {
        delete s_documents;
        s_documents = nullptr;
    }
    static std::map<std::string, CXmlElementList>* s_documents;
};
std::map<std::string, CXmlElementList>* CatalogueControls::s_documents = nullptr;
} // namespace

TEST_F(CatalogueControls, EveryEntryOfADeclaredKernelMatchesItsDeclaration)
{
    std::set<std::string> offered;
    int compared = 0;
    for (const auto& [path, doc] : *s_documents)
        for (const int op : doc.descendants(doc.documentElement(), u"operator"))
        {
            const std::string kernel = doc.attribute(op, u"kernel").toStdString();
            SCOPED_TRACE(path + " " + kernel);
            const SKernelDescriptor* d = MP_findKernel(kernel.c_str());
            ASSERT_NE(d, nullptr);
            if (d->controls.empty()) continue;
            offered.insert(kernel);
            ++compared;
            for (const std::string& line : catalogueDifferences(doc, op, d->controls))
                ADD_FAILURE() << line;
        }
    EXPECT_GT(compared, 0);
    // A control named after the catalogue belongs to a kernel a catalogue offers.
    for (std::span<const SKernelDescriptor> family : MP_kernelFamilies())
        for (const SKernelDescriptor& d : family)
            for (const SKernelControl& c : d.controls)
                if (c.label != nullptr) { EXPECT_TRUE(offered.contains(d.name)) << d.name << " " << c.name; }
}

TEST_F(CatalogueControls, ADeclarationThatDriftsFromTheCatalogueIsNamed)
{
    // The median's catalogue entry against altered copies of its declaration.
    const CXmlElementList& doc = s_documents->at(OPERATOR_CATALOGUE_RESOURCE);
    int median = -1;
    for (const int op : doc.descendants(doc.documentElement(), u"operator"))
        if (doc.attribute(op, u"kernel") == QLatin1String(MP_Kernel::DeNoiseMedian)) median = op;
    ASSERT_GE(median, 0);
    using C = MP_Controls::DeNoiseMedian;
    EXPECT_TRUE(catalogueDifferences(doc, median, C::all).empty());

    const struct
    {
        const char* expected;
        void (*alter)(SKernelControl (&)[4]);
    } cases[] = {
        {"strength (row 0): range or default", [](SKernelControl(&c)[4]) { c[0].initial = 0.4f; }},
        {"strength (row 0): range or default", [](SKernelControl(&c)[4]) { c[0].high = 100.0f; }},
        {"strength (row 0): visibility", [](SKernelControl(&c)[4]) { c[0].hidden = true; }},
        {"strength (row 0): named Schärfe", [](SKernelControl(&c)[4]) { c[0].label = "Stärke"; }},
        {"masking (row 1): the catalogue has a spline",
         [](SKernelControl(&c)[4]) { c[1].role = EControlRole::Slider; }},
        {"masking (row 1): curve family or preset", [](SKernelControl(&c)[4]) { c[1].initial = 2.0f; }},
        {"layer (row 4): not in the catalogue", [](SKernelControl(&c)[4]) { c[2].row = 4; }},
    };
    for (const auto& c : cases)
    {
        SKernelControl copy[4] = {C::all[0], C::all[1], C::all[2], C::all[3]};
        c.alter(copy);
        const std::vector<std::string> lines = catalogueDifferences(doc, median, copy);
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.expected), lines.end()) << c.expected;
    }
}
