#pragma once
// The operator catalogue: the operators a user can add to an operator stack, read
// once at start-up from the built-in catalogue and the catalogue of every active
// add-on. Each accepted operator gets a catalogue index c (0, 1, 2, ... in the order of
// acceptance across all catalogues) and keeps its template record (no parameters)
// and the description of its controls, from which the post-processing dock builds the
// operator's parameter page.

#include "model/OperatorRecords.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>

class CAddonTable;
class CXmlElementList;

inline constexpr const char* OPERATOR_CATALOGUE_RESOURCE = ":/operators/PPOperators.xml";
inline constexpr const char* OPERATOR_CATALOGUE_CONTEXT = "PPOperators.xml";
// Catalogue entries and controls newer than this are not loaded or not shown.
constexpr int OPERATOR_CATALOGUE_VERSION = 2;

// One control (child element) of a catalogue operator. Texts are translated.
struct SCatalogueControl
{
    std::int32_t eKind = eSLIDER; // the parameter kind it edits
    bool bShown = false;          // visible "1" and version at most 2; hidden ones still own their row
    QString strName;
    QString strTooltip;
    // slider
    QString strLow;
    QString strHigh;
    QString strUnit; // not translated
    QString strStyle;
    int iMin = 0;
    int iMax = 0;
    int iGrating = 0;
    float fDefault = 0.0f; // relative position 0..1
    bool bIsRadius = false;
    bool bHasTexture = false;
    // position: the picker's position type; spline: curve family, preset and colour index
    unsigned uPositionType = 0;
    unsigned uCategory = 0;
    unsigned uPreset = 0;
    unsigned uColour = 0;
    // position x, y; line x1, y1, x2, y2; colour r, g, b
    float afValues[4] = {};
};

struct SCatalogueEntry
{
    SOperator record; // the template record: no parameters
    QString strType;  // the type word of the file
    // The controls in parameter-row order: sliders, positions, lines, splines, colours,
    // combos, geometries, each kind in document order. Control i edits row i.
    QList<SCatalogueControl> controls;
    // False when no control would show: the page then says that there are no parameters.
    bool bHasParameters = false;
};

// Catalogue indices of the two operator lists, in list order.
struct SCatalogueListOrder
{
    QList<int> toneMapping;
    QList<int> filters;
};

class COperatorCatalogue
{
public:
    // Appends every acceptable operator of a parsed catalogue. Entries that are not
    // visible, newer than version 2, of an unknown type or of a kernel that the
    // catalogue already has are skipped. Texture sliders tag their texture slots for
    // loading. Prints the reader's timing lines while the engine's timing output is on.
    // Returns the number of operators accepted.
    int addDocument(const CXmlElementList& document);

    int count() const { return int(m_entries.size()); }
    const SCatalogueEntry& entry(int index) const { return m_entries[index]; }
    // Kernel names in catalogue order.
    const QStringList& kernels() const { return m_kernels; }
    // Type words in the order of their first accepted operator.
    const QStringList& typeOrder() const { return m_typeOrder; }
    // Catalogue indices of each type word, in acceptance order.
    QList<int> indicesOfType(const QString& type) const { return m_typeMap.value(type); }

    // Exact kernel name (letter case included).
    bool isKnownKernel(const QString& kernel) const;
    // The catalogue's spelling of a kernel name given in any letter case; empty when the
    // catalogue has no such kernel. A preset that spells a kernel differently reads it
    // through this, so that its identifier matches the catalogue's.
    QString kernelSpelling(const QString& kernel) const;
    // Catalogue index of the first operator with this identifier; -1 when none has it.
    int indexOfKernelId(std::int32_t kernelId) const;

    // The order of the tone-mapping list and the filter list: for each type in type
    // order, its display names sorted without regard to case; each name stands for the
    // first operator of the type that bears it, and no operator is listed twice.
    SCatalogueListOrder listOrder() const;

private:
    QList<SCatalogueEntry> m_entries;
    QStringList m_kernels;
    QMap<QString, QList<int>> m_typeMap;
    QStringList m_typeOrder;
};

// Reads the built-in catalogue (from builtinPath) and then the catalogue of every
// active add-on (userFolder + "Addons/xml/" + its catalogue name, userFolder ending in
// "/") into the catalogue, printing parse errors and add-on results. A catalogue that
// does not open is passed over; one with a parse error is still read up to the error.
void loadOperatorCatalogues(COperatorCatalogue& catalogue, const CAddonTable& addons,
                            const QString& userFolder,
                            const QString& builtinPath = QString::fromLatin1(OPERATOR_CATALOGUE_RESOURCE));
