#pragma once
// The list side of the operator catalogue: one list item per catalogue operator, the
// filling of the tone-mapping and filter lists, and the layer-mode combo box of the
// operators' parameter pages.

#include <QList>

class COperatorCatalogue;
class QComboBox;
class QListWidget;
class QListWidgetItem;
struct SCatalogueEntry;

#include <Qt>

// The item data role that holds an operator item's type (0..7).
constexpr int OPERATOR_TYPE_ROLE = Qt::UserRole + 1;

// A list item that belongs to no list yet: the operator's display name, its identifier
// (as an unsigned number) as Qt::UserRole data, its type as OPERATOR_TYPE_ROLE data and
// its type colour as background.
QListWidgetItem* createOperatorListItem(const SCatalogueEntry& entry);

// One item per catalogue operator, item c for catalogue index c. The caller owns the
// items until a list takes them.
QList<QListWidgetItem*> createOperatorListItems(const COperatorCatalogue& catalogue);

// Puts the catalogue items into the tone-mapping list (type "tonemapping") and the
// filter list (all other types) in the catalogue's list order. An item that is in a
// list already is not added again; items the order leaves out stay with the caller.
void AddEffectsToListWidgets(const COperatorCatalogue& catalogue, const QList<QListWidgetItem*>& items,
                             QListWidget* toneMappingList, QListWidget* filterList);

// Number of layer (blend) modes the combo box offers.
constexpr int BLEND_MODE_COUNT = 66;

// Appends the layer modes in their 16 groups, separated, each with its mode identifier
// as Qt::UserRole data. Does nothing for a null combo box.
void fillBlendModeComboBox(QComboBox* comboBox);
