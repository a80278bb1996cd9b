/*
 * Builds one QListWidgetItem per catalogue operator, spreads those items over the tone-mapping
 * list and the filter list, and fills a combo box with the layer modes. createOperatorListItems
 * must run first. AddEffectsToListWidgets takes the catalogue's list order, which is made of
 * catalogue indices, and uses each index directly as a position in the item list, so item i has to
 * stand for catalogue entry i. Each item carries the operator identifier and type as item data,
 * and the list filters read these back to find the catalogue entry and the matching type switch.
 */
#include "postprocessing/OperatorCatalogueLists.h"

#include "postprocessing/OperatorCatalogue.h"

#include <QBrush>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>

namespace
{
// A layer mode as the combo box shows it: its identifier, stored as item data, and its
// untranslated text. A negative identifier makes the entry a separator with no text.
struct SBlendMode
{
    int id; // -1 separates two groups
    const char* text;
};

// Identifiers 48, 49 and 59 are not used.
constexpr SBlendMode kBlendModes[] = {
    {0, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Normal")},
    {1, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Aufhellen")},
    {2, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Abdunkeln")},
    {4, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Durchschnitt")},
    {-1, nullptr},
    {45, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Addieren")},
    {46, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode begrenzt Addieren")},
    {47, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Differenz Addieren")},
    {-1, nullptr},
    {3, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Multiplizieren")},
    {5, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Länge")},
    {6, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Doppelte Stärke")},
    {26, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Kubisch")},
    {27, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Euklidisch")},
    {30, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Überblenden")},
    {-1, nullptr},
    {7, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Differenz")},
    {8, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negation")},
    {10, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Ausschluss")},
    {31, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Invers Addieren")},
    {-1, nullptr},
    {9, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Negativ Multiplizieren")},
    {12, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Weiches Licht")},
    {13, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Hartes Licht")},
    {18, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lineares Licht")},
    {19, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Strahlendes Licht")},
    {20, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichtpunkt")},
    {-1, nullptr},
    {14, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig abwedeln")},
    {15, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbig nachbelichten")},
    {16, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear abwedeln")},
    {17, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Linear nachbelichten")},
    {-1, nullptr},
    {22, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Reflektieren")},
    {23, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Leuchten")},
    {28, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe expandieren")},
    {29, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farbe komprimieren")},
    {21, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Harte Mischung")},
    {-1, nullptr},
    {11, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Quadratische Division")},
    {24, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Phoenix")},
    {25, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Division")},
    {-1, nullptr},
    {43, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode tiefe Schatten")},
    {32, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Schatten dominieren")},
    {33, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Mitteltöne dominieren")},
    {34, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Lichter dominieren")},
    {44, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode helle Lichter")},
    {-1, nullptr},
    {35, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Graustufen dominieren")},
    {36, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Farben dominieren")},
    {-1, nullptr},
    {37, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Rotkanal")},
    {38, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Grünkanal")},
    {39, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode Blaukanal")},
    {-1, nullptr},
    {40, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Rotkanal")},
    {41, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Grünkanal")},
    {42, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode kein Blaukanal")},
    {-1, nullptr},
    {50, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Farbton")},
    {51, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Sättigung")},
    {52, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Farbe")},
    {53, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Luminanz")},
    {-1, nullptr},
    {54, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Geometrisch")},
    {55, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Minimum Luminanz")},
    {56, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Maximum Luminanz")},
    {57, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Minimum Farbe")},
    {58, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSV Maximum Farbe")},
    {-1, nullptr},
    {60, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Farbton")},
    {61, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Sättigung")},
    {62, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Farbe")},
    {63, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Luminanz")},
    {-1, nullptr},
    {64, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Geometrisch")},
    {65, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Minimum Luminanz")},
    {66, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Maximum Luminanz")},
    {67, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Minimum Farbe")},
    {68, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Blendmode HSL Maximum Farbe")},
};
} // namespace

// The item gets no list as parent, so nothing owns it until a list takes it. Its text is the
// display name, which the filter list's search also matches against.
QListWidgetItem* createOperatorListItem(const SCatalogueEntry& entry)
{
    auto* item = new QListWidgetItem(entry.record.strName);
    // The identifier is stored as an unsigned number because the filters read it back with toUInt
    // and pass it to rowOfOperator to find the catalogue index.
    item->setData(Qt::UserRole, QVariant(static_cast<uint>(entry.record.iKernelId)));
    // The type goes in as an int so that the filter list can hand it to the dock's typeSwitch and
    // pick the matching type switch.
    item->setData(OPERATOR_TYPE_ROLE, QVariant(int(entry.record.eType)));
    item->setBackground(QBrush(operatorTypeColor(entry.record.eType)));
    return item;
}

// Item i is made from catalogue entry i, with no gaps, so catalogue indices can later serve as
// positions in this list. An empty catalogue gives an empty list.
QList<QListWidgetItem*> createOperatorListItems(const COperatorCatalogue& catalogue)
{
    QList<QListWidgetItem*> items;
    items.reserve(catalogue.count());
    for (int i = 0; i < catalogue.count(); ++i)
        items.append(createOperatorListItem(catalogue.entry(i)));
    return items;
}

// Each index of an order appends its item at the end of the target list, so each list shows the
// order given. Tone-mapping indices are placed before filter indices.
void AddEffectsToListWidgets(const COperatorCatalogue& catalogue, const QList<QListWidgetItem*>& items,
                             QListWidget* toneMappingList, QListWidget* filterList)
{
    const SCatalogueListOrder order = catalogue.listOrder();
    const auto fill = [&items](const QList<int>& indices, QListWidget* list)
    {
        for (const int index : indices)
            if (index < items.size() && items[index]->listWidget() == nullptr) list->addItem(items[index]);
    };
    fill(order.toneMapping, toneMappingList);
    fill(order.filters, filterList);
}

// Walks kBlendModes in table order, so the modes appear grouped as the table lists them rather
// than sorted by identifier. Example: rows 0 to 3 hold identifiers 0, 1, 2 and 4, row 4 is the
// first separator, and row 5 holds 45. A caller must therefore find a mode by its data, not by its
// row.
void fillBlendModeComboBox(QComboBox* comboBox)
{
    if (comboBox == nullptr) return;
    for (const SBlendMode& mode : kBlendModes)
    {
        // The separator goes in at count(), which is the end, after the modes added so far. Modes
        // are translated in the same context that the table's QT_TRANSLATE_NOOP marks use, so the
        // marked texts find their translations.
        if (mode.id < 0)
            comboBox->insertSeparator(comboBox->count());
        else
            comboBox->addItem(QCoreApplication::translate("HDRPostProcessingDockWidget", mode.text), mode.id);
    }
}
