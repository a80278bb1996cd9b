/*
 * Builds the control layout of each adjustment group from a compact row table. The constructor
 * turns each group's rows, in table order, into entries: controls by their item key, separators as
 * item 107 with height and line flag, headlines as item 108 with translated text. It then records
 * every non-empty group in g_vecAvailableGroups. Titles and headlines are marked with
 * QT_TRANSLATE_NOOP and translated only when used. Lookups with a group index that IsGroup rejects
 * return shared empty vectors. The constructor leaves every group's preset list empty.
 */
#include "raw/RawModuleGroupData.h"

#include "raw/RawModule.h"

#include <QCoreApplication>
#include <QVariant>

#include <cstdio>

namespace
{
// Must equal the context given to QT_TRANSLATE_NOOP, or translate finds no translation.
const char* const kContext = "CRawModuleGroupData";

// Indexed by group number, so this order must match the order of kGroups.
const char* const kTitles[CRawModuleGroupData::kGroupCount] = {
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weißabgleich"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Entrauschen / Schärfen"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbbalance"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Belichtung"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Detail"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbfilter"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbe"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Palette"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Verzeichnung"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "FX"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Allgemein"),
};

// One row of the table: a control's item key, a separator ('L' with a line, 'S' space
// only, with its height) or a headline ('H', with its text).
struct SRow
{
    char kind; // 'C', 'L', 'S', 'H'
    int value;
    const char* text;
};
// These helpers make each table row read as its kind. L and S differ only in the kind character,
// and H carries no number.
constexpr SRow C(int item)
{
    return {'C', item, nullptr};
}
constexpr SRow L(int height)
{
    return {'L', height, nullptr};
}
constexpr SRow S(int height)
{
    return {'S', height, nullptr};
}
constexpr SRow H(const char* text)
{
    return {'H', 0, text};
}

// One row list per group, in display order. For example, group 0 becomes five entries: a
// zero-height line separator, the headline, item 0, a 10-pixel space without a line, and item 4.
// The group with item 98 has no headline, and the last group holds only item 97.
const std::initializer_list<SRow> kGroups[CRawModuleGroupData::kGroupCount] = {
    {L(0), H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Chromatische Adaption")), C(0), S(10), C(4)},
    {L(0), H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Präzision")), C(5), L(30),
     H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Bildrauschen")), C(6), S(10), C(7), C(8), C(9), C(10), C(11), L(30),
     H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Bildschärfe")), C(12)},
    {L(0), H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Balance")), C(13), C(14), C(15), L(30),
     H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weißkorrektur")), C(16), C(17), C(18), C(19), L(30),
     H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Schwarzkorrektur")), C(20), C(21), C(22), C(23)},
    {L(0), H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "EV-Wert")), C(24), C(25), L(30),
     H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Helligkeit & Kontrast")), C(26), C(27), C(28), C(29), C(32), L(30),
     H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Schatten & Licht")), C(30), C(31), C(33), C(34), C(35), C(36)},
    {L(0), H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Details")), C(37), S(10), C(38), C(39), C(40), L(30),
     H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Mikrodetails")), C(41), S(10), C(42), C(43), C(44), L(30),
     H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weiche Details")), C(45)},
    {L(0), C(98), C(99), C(100), C(101), C(102), C(103), C(104), C(105)},
    {L(0), H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbfehlerkorrektur")), C(46), C(47), C(48), C(49), L(30),
     H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbe")), C(50), C(51), C(52), C(53), L(30),
     H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farb FX")), C(54), C(55), C(59), L(30),
     H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbkanäle")), C(56), C(57), C(58)},
    {L(0), H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbpalette")), C(60), C(61), C(62), C(63), C(64), C(65), C(66),
     C(67)},
    {L(0), C(68), L(15), H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Objektiv-Verzeichnung")), C(70), C(69), L(30),
     H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Horizont & Perspektive")), C(72), C(73), C(74), C(75), L(30),
     H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Trapez-Korrektur")), C(76), C(77), C(78), C(79), L(30),
     H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Aspekt-Ratio")), C(80), C(81), C(82), S(30), C(83)},
    {L(0), H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Bildrettung")), C(84), C(85), C(86), C(87), L(30),
     H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Spezial-Effekte")), C(88), C(89), C(90), C(91), C(92), L(30),
     H(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Verläufe")), C(93), C(94), C(95), C(96)},
    {C(97)},
};

// Returned by reference for invalid groups, so callers always get a valid, empty vector.
const QVector<SRawModuleGroupEntry> kNoEntries;
const QVector<SRawModuleGroupPreset> kNoPresets;
} // namespace

CRawModuleGroupData::CRawModuleGroupData(CRawModule* parent)
    : QObject(parent), m_pRawModule(parent)
{
    // Preset ids 0 to 15.
    for (int i = 0; i < 16; ++i)
        m_vecPresetIds.append(i);
    // Both vectors are sized before the loop, so AddEntry's bounds check accepts every group
    // index.
    m_vecGroups.resize(kGroupCount);
    m_vecPresets.resize(kGroupCount);
    for (int g = 0; g < kGroupCount; ++g)
        for (const SRow& row : kGroups[g])
        {
            SRawModuleGroupEntry entry;
            switch (row.kind)
            {
            case 'C':
                entry.iItem = row.value;
                break;
            case 'L':
            case 'S':
                entry.iItem = 107;
                entry.iParam = row.value;
                // Only 'L' separators draw a line; 'S' leaves a blank space of the given height.
                entry.bFlag = row.kind == 'L';
                break;
            // Any kind other than 'C', 'L' or 'S' is treated as a headline.
            default:
                entry.iItem = 108;
                // Translated once here, so a headline keeps the language that was active when the
                // object was built.
                entry.strText = QCoreApplication::translate(kContext, row.text);
                break;
            }
            AddEntry(g, entry);
        }
    // Groups whose table is empty are never offered.
    for (int g = 0; g < kGroupCount; ++g)
        if (!m_vecGroups[g].isEmpty()) RawModuleAppendUnique(g_vecAvailableGroups, g);
}

CRawModuleGroupData::~CRawModuleGroupData()
{
    // Writes a trace line to standard output whenever the object is destroyed.
    std::printf("CRawModuleGroupData::~CRawModuleGroupData\n");
}

QString CRawModuleGroupData::GroupTitle(int iGroup)
{
    // An index that IsGroup rejects gets a placeholder title instead of reading past kTitles.
    if (!IsGroup(iGroup)) return QStringLiteral("___UNKNOWN___");
    return QCoreApplication::translate(kContext, kTitles[iGroup]);
}

QString CRawModuleGroupData::DefaultsText()
{
    return QCoreApplication::translate("CRawModuleGroupData", "Defaults");
}

QString CRawModuleGroupData::UserText()
{
    return QCoreApplication::translate("CRawModuleGroupData", "User");
}

void CRawModuleGroupData::AddEntry(int iGroup, const SRawModuleGroupEntry& entry)
{
    // An entry for an out-of-range group is silently dropped.
    if (iGroup >= 0 && iGroup < m_vecGroups.size()) m_vecGroups[iGroup].append(entry);
}

const QVector<SRawModuleGroupEntry>& CRawModuleGroupData::Entries(int iGroup) const
{
    return IsGroup(iGroup) ? m_vecGroups[iGroup] : kNoEntries;
}

const QVector<SRawModuleGroupPreset>& CRawModuleGroupData::Presets(int iGroup) const
{
    return IsGroup(iGroup) ? m_vecPresets[iGroup] : kNoPresets;
}

QVariant CRawModuleGroupData::PresetData(int preset)
{
    // Stores the number as an EGroupPreset, so PresetFromData can recognise the type.
    return QVariant::fromValue(EGroupPreset(preset));
}

int CRawModuleGroupData::PresetFromData(const QVariant& data)
{
    // Also accepts any variant that converts to int: "3" gives 3, while "x" or an empty variant
    // gives 0.
    if (data.metaType() == QMetaType::fromType<EGroupPreset>()) return int(data.value<EGroupPreset>());
    bool ok = false;
    const int value = data.toInt(&ok);
    return ok ? value : 0;
}
