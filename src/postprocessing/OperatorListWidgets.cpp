/*
 * Provides the two catalogue list widgets and their context menus. On a right-click the list
 * records the item under the pointer, asks the virtual menuActions for entries and runs the menu.
 * The chosen action comes back to the virtual contextClick, which emits contextItemAdd with the
 * recorded item or, in the filter list, the signal of the chosen filter entry. The filter list
 * reads the dock's type switches each time its menu is built, so its icons show the switch states
 * at that moment.
 */
#include "postprocessing/OperatorListWidgets.h"

#include "postprocessing/HDRPostProcessingDockWidget.h"

#include "model/OperatorRecords.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace
{
// Operator types (as the type switches know them) of the filter entries; -1 for none.
constexpr int kFilterTypes[HDRPostProcessListWidget::eFilterActionCount] = {-1, 1, 2, 3, 4, 5, 6, 7, -1, -1};

struct SFilterIcons
{
    GUI::IconName on, off;
};
// Icons of the entries that show their switch; the others keep their first icon.
const SFilterIcons kFilterIcons[HDRPostProcessListWidget::eFilterActionCount] = {
    {},
    {"FilterListEnhanceActive", "FilterListEnhanceInActive"},
    {"FilterListGeometryActive", "FilterListGeometryInActive"},
    {"FilterListLuminanceActive", "FilterListLuminanceInActive"},
    {"FilterListColorActive", "FilterListColorInActive"},
    {"FilterListSmoothActive", "FilterListSmoothInActive"},
    {},
    {"FilterListMaskActive", "FilterListMaskInActive"},
    {},
    {},
};

// An empty action list shows no menu at all, and a null entry becomes a separator. exec blocks
// until the user picks an entry or dismisses the menu.
void runMenu(QWidget* list, const QList<QAction*>& actions, QPoint globalPos)
{
    if (actions.isEmpty()) return;
    QMenu menu(list);
    for (QAction* action : actions)
    {
        if (action == nullptr)
            menu.addSeparator();
        else
            menu.addAction(action);
    }
    menu.exec(globalPos);
}
} // namespace

// ---- Tone-mapping list --------------------------------------------------------------------

HDRTonemappingListWidget::HDRTonemappingListWidget(QWidget* parent) : QListWidget(parent)
{
    m_pAddAct = new QAction(GUI::ThemeIcon("KontextMenuTMadd"), tr("hinzufügen"), this);
    connect(m_pAddAct, &QAction::triggered, this, &HDRTonemappingListWidget::contextClick);
}

QList<QAction*> HDRTonemappingListWidget::menuActions()
{
    return m_pContextItem != nullptr ? QList<QAction*>{m_pAddAct} : QList<QAction*>{};
}

void HDRTonemappingListWidget::contextMenuEvent(QContextMenuEvent* e)
{
    // The item is recorded before the menu runs because the add action's slot reads
    // m_pContextItem. Over empty space it is null, and the tone-mapping list then shows no menu.
    m_pContextItem = itemAt(e->pos());
    runMenu(this, menuActions(), e->globalPos());
    QListWidget::contextMenuEvent(e);
}

void HDRTonemappingListWidget::contextClick()
{
    // Only the add action is connected to this slot here. The sender test keeps any other sender
    // from emitting.
    if (sender() == m_pAddAct) emit contextItemAdd(m_pContextItem);
}

// ---- Filter list --------------------------------------------------------------------------

HDRPostProcessListWidget::HDRPostProcessListWidget(HDRPostProcessingDockWidget* dock)
    : HDRTonemappingListWidget(dock), m_pDock(dock)
{
    // The texts are translation keys marked with QT_TR_NOOP and translated by tr below. Their
    // order must match EFilterAction.
    static const char* const texts[eFilterActionCount] = {
        QT_TR_NOOP("m_pFilterAllAct"),      QT_TR_NOOP("m_pFilterEnhanceAct"),
        QT_TR_NOOP("m_pFilterGeometryAct"), QT_TR_NOOP("m_pFilterExposureAct"),
        QT_TR_NOOP("m_pFilterColorizeAct"), QT_TR_NOOP("m_pFilterSmoothAct"),
        QT_TR_NOOP("m_pFilterArtisticAct"), QT_TR_NOOP("m_pFilterMaskAct"),
        QT_TR_NOOP("m_pFilterPanoramaAct"), QT_TR_NOOP("m_pFilterNoneAct")};
    // The add action of this list translates in this list's context.
    m_pAddAct->setText(tr("hinzufügen"));
    for (int i = 0; i < eFilterActionCount; ++i)
    {
        // Only All and None get fixed icons here. The type entries start with an empty icon name
        // until menuActions sets one from the switch state.
        m_aIconNames[i] = i == eAll    ? GUI::IconName("FilterListAllActive")
                          : i == eNone ? GUI::IconName("FilterListAllInActive")
                                       : GUI::IconName();
        m_apFilterActs[i] = new QAction(GUI::ThemeIcon(m_aIconNames[i]), tr(texts[i]), this);
        connect(m_apFilterActs[i], &QAction::triggered, this, &HDRPostProcessListWidget::contextClick);
    }
}

QList<QAction*> HDRPostProcessListWidget::menuActions()
{
    QList<QAction*> actions;
    // The add entry and its separator appear only over an item, while All and None always appear,
    // so this list always shows a menu. The Artistic and Panorama entries are created and
    // connected, but this menu does not list them.
    if (m_pContextItem != nullptr) actions << m_pAddAct << nullptr;
    actions << m_apFilterActs[eAll] << m_apFilterActs[eNone] << nullptr;
    for (const int i : {eMask, eEnhance, eGeometry, eExposure, eColorize, eSmooth})
    {
        const QPushButton* typeSwitch = m_pDock->typeSwitch(kFilterTypes[i]);
        const bool on = typeSwitch != nullptr && typeSwitch->isChecked();
        // kFilterTypes maps the entry to the type number that the dock's switches use, for example
        // eMask to 7. A missing switch counts as off and shows the off icon.
        m_aIconNames[i] = on ? kFilterIcons[i].on : kFilterIcons[i].off;
        m_apFilterActs[i]->setIcon(GUI::ThemeIcon(m_aIconNames[i]));
        actions << m_apFilterActs[i];
    }
    return actions;
}

void HDRPostProcessListWidget::contextClick()
{
    QObject* s = sender();
    if (s == m_pAddAct)
    {
        emit contextItemAdd(m_pContextItem);
        return;
    }
    using Signal = void (HDRPostProcessListWidget::*)();
    static const Signal kSignals[eFilterActionCount] = {
        &HDRPostProcessListWidget::contextFilterAll,      &HDRPostProcessListWidget::contextFilterEnhance,
        &HDRPostProcessListWidget::contextFilterGeometry, &HDRPostProcessListWidget::contextFilterExposure,
        &HDRPostProcessListWidget::contextFilterColorize, &HDRPostProcessListWidget::contextFilterSmooth,
        &HDRPostProcessListWidget::contextFilterArtistic, &HDRPostProcessListWidget::contextFilterMask,
        &HDRPostProcessListWidget::contextFilterPanorama, &HDRPostProcessListWidget::contextFilterNone};
    // The sender's position in m_apFilterActs selects the signal from kSignals, so both arrays
    // must keep the EFilterAction order. A sender that is none of these actions emits nothing.
    const auto found = std::find(std::begin(m_apFilterActs), std::end(m_apFilterActs), s);
    if (found != std::end(m_apFilterActs)) emit(this->*kSignals[found - std::begin(m_apFilterActs)])();
}
