/*
 * Builds the operator catalogue from XML documents: the built-in resource first, then the XML of
 * each active addon. addDocument turns each visible operator element into an entry holding its
 * base record and its child controls. It skips unknown types and kernels already loaded, and keeps
 * a per-type index list plus the order in which types first appear. listOrder uses that index to
 * sort entries by name within each type and split them into tone mapping and filters. Optional
 * timing output sums the time of each reading phase per document.
 */
#include "postprocessing/OperatorCatalogue.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "gui/GUI_Hooks.h"
#include "postprocessing/AddonPackages.h"
#include "postprocessing/CatalogueXml.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <array>

static void initOperatorResource()
{
    // The resource lives in a static library: registering it by hand keeps the linker
    // from dropping it.
    Q_INIT_RESOURCE(pp_operators);
}

namespace
{
QString translated(const QString& key)
{
    // Qt returns the key itself when no translation exists, so untranslated attributes show their
    // raw text.
    return QCoreApplication::translate(OPERATOR_CATALOGUE_CONTEXT, key.toUtf8().constData());
}

// Readers of the attribute forms of the catalogue; a text that is not a number gives 0.
struct SAttributes
{
    // This is a reference, so a reader must not outlive the document it reads.
    const CXmlElementList& doc;
    int element;

    QString text(const char* name) const { return doc.attribute(element, QLatin1String(name)); }
    QString translatedText(const char* name) const { return translated(text(name)); }
    // Only the exact text "1" reads as true.
    bool flag(const char* name) const { return text(name) == QLatin1String("1"); }
    int integer(const char* name) const { return text(name).toInt(); }
    unsigned uinteger(const char* name) const { return text(name).toUInt(); }
    float real(const char* name) const { return text(name).toFloat(); }
    // Entries and controls count when visible is "1" and the version is at most 2 (a
    // missing version counts as 0).
    bool shown() const { return flag("visible") && integer("version") <= OPERATOR_CATALOGUE_VERSION; }
};

// The phases of the reader's timing lines, in the order they are printed.
enum EPhase
{
    eINIT,
    eBASE,
    eCOMBO_PHASE,
    eGEO_PHASE,
    eSLIDER_PHASE,
    eSPLINE_PHASE,
    eLINE_PHASE,
    ePOS_PHASE,
    eCOLOR_PHASE,
    ePHASES
};
// Each label is padded to the same width so the millisecond columns line up.
constexpr const char* kPhaseLabels[ePHASES] = {" init    ", " base    ", " eCOMBO  ",
                                               " eGEO    ", " eSLIDER ", " eSPLINE ",
                                               " eLINE   ", " ePOS    ", " eCOLOR  "};

struct SPhaseClock
{
    std::array<double, ePHASES> ms{};
    std::array<int, ePHASES> count{};

    // Prints each phase's summed time, truncated to whole milliseconds, with the number of items
    // measured. Nothing is printed unless timing output is on.
    void print() const
    {
        if (!MP_UI_GetTimingOutput()) return;
        double total = 0.0;
        for (int i = 0; i < ePHASES; ++i)
        {
            GUI::WriteLine(QLatin1String(kPhaseLabels[i]) + QString::number(qint64(ms[i])) +
                           QStringLiteral(" ms (") + QString::number(count[i]) + QLatin1Char(')'));
            total += ms[i];
        }
        GUI::WriteLine(QStringLiteral(" total   ") + QString::number(qint64(total)) + QStringLiteral(" ms"));
    }
};

// The child elements of one kind, in document order; the kinds are handled in the
// order in which the page stacks them.
struct SKindReader
{
    const char* element;
    std::int32_t kind;
    EPhase phase;
};
// This is the order in which the children are read; their place in entry.controls comes from
// kRowOrder instead.
constexpr SKindReader kPageOrder[] = {
    {"combo", eCOMBO, eCOMBO_PHASE}, {"geometry", eGEO, eGEO_PHASE}, {"slider", eSLIDER, eSLIDER_PHASE},
    {"line", eLINE, eLINE_PHASE},    {"position", ePOS, ePOS_PHASE}, {"spline", eSPLINE, eSPLINE_PHASE},
    {"color", eCOLOR, eCOLOR_PHASE},
};
// The parameter rows follow this kind order, whatever the order of the file.
constexpr std::int32_t kRowOrder[] = {eSLIDER, ePOS, eLINE, eSPLINE, eCOLOR, eCOMBO, eGEO};

// Reads one child; returns whether it makes the page show a parameter.
bool readControl(const SAttributes& a, std::int32_t kind, SCatalogueControl& c)
{
    // Every kind gets its tooltip and visible flag; combo children take no name.
    c.eKind = kind;
    c.bShown = a.shown();
    c.strTooltip = a.translatedText("tooltip");
    if (kind != eCOMBO) c.strName = a.translatedText("name");
    switch (kind)
    {
    // A combo or geometry child counts as a parameter only when shown. The other known kinds count
    // even when hidden, and an unknown kind never counts.
    case eCOMBO:
    case eGEO:
        return c.bShown;
    case eSLIDER:
        c.bIsRadius = a.flag("isradius");
        c.strStyle = a.translatedText("style");
        c.strLow = a.translatedText("low");
        c.strHigh = a.translatedText("high");
        c.iMin = a.integer("min");
        c.iMax = a.integer("max");
        c.strUnit = a.translatedText("unit");
        c.fDefault = a.real("default");
        c.iGrating = a.integer("grating");
        c.bHasTexture = a.flag("hastexture");
        if (c.bHasTexture)
        {
            // The texture loader fills the slots the slider can select. The range comes
            // from the file: only slots that exist are tagged.
            const int first = std::max(c.iMin, 0);
            const int last = std::min(c.iMax, MP_MAX_TEXTURES - 1);
            for (int slot = first; slot <= last; ++slot)
                MP_UI_SetTextureTag(slot, 1);
        }
        return true;
    case eLINE:
        c.afValues[0] = a.real("x1");
        c.afValues[1] = a.real("y1");
        c.afValues[2] = a.real("x2");
        c.afValues[3] = a.real("y2");
        return true;
    case ePOS:
        c.uPositionType = a.uinteger("type");
        c.afValues[0] = a.real("x");
        c.afValues[1] = a.real("y");
        return true;
    case eSPLINE:
        c.uCategory = a.uinteger("category");
        c.uPreset = a.uinteger("default");
        c.uColour = a.uinteger("color");
        return true;
    case eCOLOR:
        c.afValues[0] = a.real("r");
        c.afValues[1] = a.real("g");
        c.afValues[2] = a.real("b");
        return true;
    default:
        return false;
    }
}
} // namespace

int COperatorCatalogue::addDocument(const CXmlElementList& document)
{
    SPhaseClock clock;
    const int root = document.documentElement();
    // A document without a root element yields no operators, so the call adds nothing and returns
    // 0.
    const QList<int> operators = root < 0 ? QList<int>() : document.descendants(root, u"operator");
    int accepted = 0;
    for (const int element : operators)
    {
        const SAttributes a{document, element};
        double start = MP_TimerStart();
        const bool shown = a.shown();
        clock.ms[eINIT] += MP_TimerElapsedMs(start);
        ++clock.count[eINIT];
        // The init phase times only the visibility test, for every operator element including
        // hidden ones.
        if (!shown) continue;

        const QString kernel = a.text("kernel");
        const QString type = a.text("type");
        const int typeNumber = operatorTypeFromName(type);
        // An unknown type word would leave the entry without a type (and without a
        // colour that the operator filter can tell apart): such entries are not loaded.
        if (typeNumber < 0 || m_kernels.contains(kernel)) continue;
        // Built-in elements are read first, so when an addon repeats a kernel the built-in entry
        // stays. The check is case-sensitive.
        m_kernels.append(kernel);

        start = MP_TimerStart();
        SCatalogueEntry entry;
        entry.strType = type;
        SOperator& r = entry.record;
        r.setKernel(kernel);
        r.strName = a.translatedText("name");
        r.eType = typeNumber;
        r.iprecalcSmooth = a.integer("precalcSmooth");
        r.bReadBWPoint = a.flag("readBWpoint");
        r.bCalcBW = a.flag("calcBW");
        r.bCalcGradation = a.flag("calcGradation");
        r.bPano = a.flag("pano");
        // m_typeOrder records each type once, when first seen. The stored index is the position
        // the entry takes when appended below.
        if (!m_typeMap.contains(type)) m_typeOrder.append(type);
        m_typeMap[type].append(int(m_entries.size()));
        clock.ms[eBASE] += MP_TimerElapsedMs(start);
        ++clock.count[eBASE];

        // Children are grouped by kind and then joined in kRowOrder, so within a kind they keep
        // document order. Hidden children are kept too.
        QMap<std::int32_t, QList<SCatalogueControl>> byKind;
        for (const SKindReader& reader : kPageOrder)
        {
            start = MP_TimerStart();
            const QList<int> children = document.descendants(element, QLatin1String(reader.element));
            for (const int child : children)
            {
                SCatalogueControl control;
                // One child that makes a parameter is enough to set bHasParameters.
                entry.bHasParameters |= readControl(SAttributes{document, child}, reader.kind, control);
                byKind[reader.kind].append(control);
            }
            clock.ms[reader.phase] += MP_TimerElapsedMs(start);
            clock.count[reader.phase] += int(children.size());
        }
        for (const std::int32_t kind : kRowOrder)
            entry.controls += byKind.value(kind);

        m_entries.append(std::move(entry));
        ++accepted;
    }
    clock.print();
    // Returns how many entries this document added, not how many operator elements it held.
    return accepted;
}

bool COperatorCatalogue::isKnownKernel(const QString& kernel) const
{
    // Exact-case lookup; kernelSpelling is the case-insensitive counterpart.
    return m_kernels.contains(kernel, Qt::CaseSensitive);
}

QString COperatorCatalogue::kernelSpelling(const QString& kernel) const
{
    // Returns the stored spelling, or an empty string when no kernel matches in any case.
    for (const QString& known : m_kernels)
        if (known.compare(kernel, Qt::CaseInsensitive) == 0) return known;
    return QString();
}

int COperatorCatalogue::indexOfKernelId(std::int32_t kernelId) const
{
    // Linear search; returns -1 when no entry has the id.
    for (int i = 0; i < count(); ++i)
        if (m_entries[i].record.iKernelId == kernelId) return i;
    return -1;
}

SCatalogueListOrder COperatorCatalogue::listOrder() const
{
    SCatalogueListOrder order;
    // Marks entries already placed, so each index is listed at most once.
    QList<bool> listed(count(), false);
    for (const QString& type : m_typeOrder)
    {
        const QList<int> indices = m_typeMap.value(type);
        QStringList names;
        for (const int index : indices)
            names.append(m_entries[index].record.strName);
        // Both names lower-cased, then compared by UTF-16 code units.
        std::stable_sort(names.begin(), names.end(),
                         [](const QString& left, const QString& right)
                         { return left.toLower() < right.toLower(); });
        // The type named by operatorTypeName(0) goes to tone mapping and every other type to
        // filters, both in first-seen type order.
        QList<int>& list = type == operatorTypeName(0) ? order.toneMapping : order.filters;
        for (const QString& name : names)
        {
            // Each name is mapped back to the first entry of the type with that name. When two
            // entries share a name, that first entry is found twice and the later one is not
            // listed.
            const auto first =
                std::find_if(indices.begin(), indices.end(),
                             [&](int index) { return m_entries[index].record.strName == name; });
            if (first == indices.end() || listed[*first]) continue;
            listed[*first] = true;
            list.append(*first);
        }
    }
    return order;
}

void loadOperatorCatalogues(COperatorCatalogue& catalogue, const CAddonTable& addons,
                            const QString& userFolder, const QString& builtinPath)
{
    const auto errorText = [](const CXmlElementList& doc)
    {
        return doc.errorString() + QStringLiteral(" at line ") + QString::number(doc.errorLine()) +
               QStringLiteral(" column ") + QString::number(doc.errorColumn());
    };

    // The static initialiser runs initOperatorResource only on the first call in the process.
    static const bool registered = (initOperatorResource(), true);
    Q_UNUSED(registered);

    // The built-in catalogue: a resource that does not open reads as an empty document.
    QFile builtin(builtinPath);
    QBuffer empty;
    QIODevice* source = &builtin;
    if (!builtin.open(QIODevice::ReadOnly))
    {
        empty.open(QIODevice::ReadOnly);
        source = &empty;
    }
    CXmlElementList document;
    // A parse error is logged, but the document is still passed to addDocument.
    if (!document.parse(source))
        GUI::WriteLine(QStringLiteral("ERROR in PPOperators.xml: ") + errorText(document));
    catalogue.addDocument(document);

    // Checks every slot of the addon table. A slot without an XML name, or one not active, is
    // skipped; a file that does not open is skipped without a message.
    for (unsigned i = 0; i < unsigned(ADDON_TABLE_SIZE); ++i)
    {
        const QString name = addons.addonPpXml(i);
        if (name.isEmpty() || !addons.isAddonActive(i)) continue;
        // userFolder is joined without a separator, so it has to end with one.
        const QString path = userFolder + QStringLiteral("Addons/xml/") + name;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        // As with the built-in file, an addon that fails to parse is logged and still passed to
        // addDocument.
        if (document.parse(&file))
            GUI::WriteLine(QStringLiteral("Addon XML ") + path + QStringLiteral(" successful"));
        else
            GUI::WriteLine(QStringLiteral("ERROR in ") + path + QStringLiteral(": ") + errorText(document));
        catalogue.addDocument(document);
    }
}
