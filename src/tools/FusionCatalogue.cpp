// Reading the fusion operator catalogue and building its parameter pages.

#include "tools/FusionCatalogue.h"

#include "gui/GUI_Hooks.h"
#include "gui/HDRSlider.h"
#include "postprocessing/AddonPackages.h"
#include "postprocessing/CatalogueXml.h"

#include "engine/operators/fusion/MP_FusionKernels.h"

#include <QCoreApplication>
#include <QFile>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstring>

// Turns operator catalogues in XML into lists of operators, and one operator into a page of
// sliders. Every reader ends in readFusionOperators, which parses a device, filters the operator
// elements and has readParameter convert their parameters; the merging reader adds what active
// add-ons contribute. A parameter's index in document order is the key that ties the stages
// together: it picks the entry in the slider row and then the row in the parameter array, whatever
// place the slider has on the page.
static void initFusionCatalogueResource()
{
    // The resource lives in a static library: registering it by hand keeps the linker
    // from dropping it.
    Q_INIT_RESOURCE(tools_fusion);
}

namespace
{
QString translated(const QString& text)
{
    if (text.isEmpty()) return text;
    // The catalogue text itself is the lookup key, so rewording it in the XML loses its
    // translation and the new wording appears untranslated.
    return QCoreApplication::translate(FUSION_CATALOGUE_CONTEXT, text.toUtf8().constData());
}

int integer(const QString& text)
{
    // Empty text, "12.5" or a number too large for an int all give 0, so an operator without a
    // version passes the version test.
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}

SFusionParameter readParameter(const CXmlElementList& xml, int e)
{
    SFusionParameter p;
    p.visible = xml.attribute(e, "visible") == QLatin1String("1");
    p.order = integer(xml.attribute(e, "order"));
    p.type = xml.attribute(e, "type");
    p.style = translated(xml.attribute(e, "style"));
    p.tooltip = translated(xml.attribute(e, "tooltip"));
    p.name = translated(xml.attribute(e, "name"));
    p.low = translated(xml.attribute(e, "low"));
    p.high = translated(xml.attribute(e, "high"));
    p.unit = translated(xml.attribute(e, "unit"));
    p.min = integer(xml.attribute(e, "min"));
    p.max = integer(xml.attribute(e, "max"));
    // toFloat expects a decimal point whatever the system locale and gives 0 for unreadable text.
    p.defaultValue = xml.attribute(e, "default").toFloat();
    p.grating = integer(xml.attribute(e, "grating"));
    return p;
}

bool isFusionWeightKernel(const QString& kernel)
{
    // The match is exact, including case. HDRlinBlurHorVer is refused even when the table lists
    // it.
    for (const SKernelDescriptor& d : MP_fusionKernels)
        if (kernel == QLatin1String(d.name)) return kernel != QLatin1String(MP_Kernel::HDRlinBlurHorVer);
    return false;
}

// An add-on catalogue's operator meant for the fusion dock.
bool isAddonFusionOperator(const CXmlElementList& xml, int e)
{
    return xml.attribute(e, "type").isEmpty() && !xml.attribute(e, "whiteopacity").isEmpty() &&
           isFusionWeightKernel(xml.attribute(e, "kernel"));
}

QList<SFusionOperator> readFusionOperators(QIODevice* device, const QString& file, bool addon)
{
    QList<SFusionOperator> operators;
    CXmlElementList xml;
    if (!xml.parse(device))
    {
        GUI::WriteLine(QStringLiteral("ERROR in ") + file + QStringLiteral(": ") + xml.errorString() +
                       QStringLiteral(" at line ") + QString::number(xml.errorLine()) +
                       QStringLiteral(" column ") + QString::number(xml.errorColumn()));
        return operators;
    }
    const int root = xml.documentElement();
    // A document without a root element gives an empty list and no message.
    if (root < 0) return operators;
    for (int e : xml.descendants(root, "operator"))
    {
        if (xml.attribute(e, "visible") != QLatin1String("1") || integer(xml.attribute(e, "version")) > 200)
            continue;
        if (addon && !isAddonFusionOperator(xml, e)) continue;
        SFusionOperator op;
        op.name = translated(xml.attribute(e, "name"));
        op.kernel = xml.attribute(e, "kernel");
        op.whiteOpacity = integer(xml.attribute(e, "whiteopacity"));
        const QList<int> parameters = xml.descendants(e, "parameter");
        for (int p : parameters)
        {
            // Tested before appending, so exactly eleven parameters pass silently and the twelfth
            // triggers the message. The limit keeps each index inside the slider row.
            if (op.parameters.size() == kFusionParameterCount)
            {
                GUI::WriteLine(
                    QStringLiteral("%1: operator \"%2\" has more than %3 parameters; the rest is left out")
                        .arg(file, op.kernel)
                        .arg(kFusionParameterCount));
                break;
            }
            op.parameters.append(readParameter(xml, p));
        }
        operators.append(op);
    }
    return operators;
}
} // namespace

QList<SFusionOperator> ReadFusionCatalogue(QIODevice* device)
{
    return readFusionOperators(device, QStringLiteral("HDROperators.xml"), false);
}

QList<SFusionOperator> ReadFusionCatalogue()
{
    // Has to run before the file is opened, since the path exists only once the resource is
    // registered.
    initFusionCatalogueResource();
    QFile file(QString::fromLatin1(FUSION_CATALOGUE_RESOURCE));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return ReadFusionCatalogue(&file);
}

QList<SFusionOperator> ReadAddonFusionOperators(QIODevice* device)
{
    // The name only serves the messages; a device that is not a file gets a general label.
    const auto* file = qobject_cast<const QFile*>(device);
    return readFusionOperators(device,
                               file != nullptr ? file->fileName() : QStringLiteral("add-on catalogue"), true);
}

QList<SFusionOperator> ReadFusionCatalogues(const CAddonTable& addons, const QString& userFolder)
{
    QList<SFusionOperator> operators = ReadFusionCatalogue();
    for (unsigned i = 0; i < unsigned(ADDON_TABLE_SIZE); ++i)
    {
        const QString name = addons.addonPpXml(i);
        if (name.isEmpty() || !addons.isAddonActive(i)) continue;
        QFile file(userFolder + QStringLiteral("Addons/xml/") + name);
        // An add-on whose catalogue cannot be opened is passed over, and the others still load.
        if (!file.open(QIODevice::ReadOnly)) continue;
        // The comparison runs against the growing list, so a kernel repeated within one add-on is
        // also taken once.
        for (const SFusionOperator& op : ReadAddonFusionOperators(&file))
            if (std::none_of(operators.begin(), operators.end(),
                             [&](const SFusionOperator& known) { return known.kernel == op.kernel; }))
                operators.append(op);
    }
    return operators;
}

FusionSliderRow BuildFusionParameterPage(QWidget* page, const SFusionOperator& op)
{
    FusionSliderRow row{};
    auto* layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    const int n = int(op.parameters.size());
    // Orders count from 0 and must stay below n, which includes hidden parameters; others get no
    // slider. Orders 2, 0, 0 place the parameters with index 1, 2, 0 from top to bottom.
    for (int position = 0; position < n; ++position)
        for (int k = 0; k < n; ++k)
        {
            const SFusionParameter& p = op.parameters[k];
            if (p.order != position || !p.visible || p.type != QLatin1String("slider")) continue;
            auto* slider = new HDRSlider(page, p.name, p.low, p.high, p.unit, p.min, p.max, 5,
                                         p.grating > 0 ? p.grating : 1, false,
                                         p.style.size() > 1 ? p.style : QString(), false);
            layout->addWidget(slider);
            slider->setToolTip(QStringLiteral("<H4><p>") + p.tooltip + QStringLiteral("</p></H4><p></p>"));
            slider->setRelativeValue(p.defaultValue);
            // Read back after the relative value is set, so the default is stored in the slider's
            // own units.
            slider->setDefaultValue(slider->value());
            // Indexed by k, not position. The page owns the slider, so the entry is valid only
            // while the page lives.
            row[std::size_t(k)] = slider;
        }
    return row;
}

void FusionParametersOf(const FusionSliderRow& row, FusionParameterArray& parameters)
{
    // Parameters without a slider stay 0 here; their catalogue default is not used.
    std::memset(parameters, 0, sizeof(FusionParameterArray));
    for (int k = 0; k < kFusionParameterCount; ++k)
        if (row[std::size_t(k)] != nullptr) parameters[k][0] = row[std::size_t(k)]->relativeValue();
}
