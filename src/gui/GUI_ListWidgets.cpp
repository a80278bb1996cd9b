/*
 * Adds reorder tracking and a context menu to list widgets. listWidgetItems snapshots the rows
 * before a move. listWidgetMoveItems compares that snapshot with the new order, stores each row's
 * old position in g_vecListWidgetOrder, and invokes orderChanged when anything moved. Drops and
 * the menu's top and bottom moves both use this pair. _QListWidget builds its actions once, picks
 * which to show from the item under the cursor, and routes every triggered action through
 * contextClick by sender.
 */
#include "gui/GUI_ListWidgets.h"

#include "gui/ThemeIcons.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>

// For each current row, the row its item held before the last move, or -1 if the item was not in
// the snapshot; e.g. moving C of A, B, C to the top gives 2, 0, 1.
QVector<int> g_vecListWidgetOrder;

QListWidgetItem** listWidgetItems(QListWidget* list)
{
    const int n = list->count();
    // The caller holds the array until passing it to listWidgetMoveItems, which deletes it. At
    // least one entry is allocated even for an empty list.
    auto** items = new QListWidgetItem*[size_t(n > 0 ? n : 1)];
    for (int i = 0; i < n; ++i)
        items[i] = list->item(i);
    return items;
}

void listWidgetMoveItems(QListWidget* list, QListWidgetItem** before)
{
    // A move keeps the number of rows, so the snapshot has one entry for every row.
    const int n = list->count();
    g_vecListWidgetOrder.clear();
    bool changed = false;
    for (int i = 0; i < n; ++i)
    {
        QListWidgetItem* item = list->item(i);
        int j = 0;
        // The linear search for each row makes the comparison quadratic in the row count.
        while (j < n && before[j] != item)
            ++j;
        g_vecListWidgetOrder.append(j < n ? j : -1);
        changed = changed || j != i;
    }
    delete[] before;
    // orderChanged is called by name through the meta-object system with a direct connection, so
    // receivers run before this returns; an unchanged order sends nothing.
    if (changed) QMetaObject::invokeMethod(list, "orderChanged", Qt::DirectConnection);
}

_QListWidget::_QListWidget(QWidget* parent) : QListWidget(parent)
{
    m_pActivateAct = makeAction(tr("aktivieren"), "KontextMenuInactive");
    m_pDeactivateAct = makeAction(tr("deaktivieren"), "KontextMenuActive");
    m_pFilterAllActivateAct = makeAction(tr("m_pFilterAllActivateAct"), "StacklistAllActive");
    m_pFilterAllToggleAct = makeAction(tr("m_pFilterAllToggleAct"), "StacklistUptothis");
    m_pFilterAllSingleAct = makeAction(tr("m_pFilterAllSingleAct"), "StacklistOnlythis");
    m_pFilterAllDeactivateAct = makeAction(tr("m_pFilterAllDeactivateAct"), "StacklistAllInActive");
    m_pCopyAct = makeAction(tr("kopieren"), "KontextMenuDuplicate");
    m_pResetAct = makeAction(tr("zurücksetzen"), "KontextMenuToDefault");
    m_pToTopAct = makeAction(tr("zum Listenanfang"), "KontextMenuTop");
    m_pToBottomAct = makeAction(tr("zum Listenende"), "KontextMenuBottom");
    m_pRemoveAct = makeAction(tr("entfernen"), "KontextMenuDelete");
    m_pRemoveAllAct = makeAction(tr("alle entfernen"), "KontextMenuDeleteAll");
}

QAction* _QListWidget::makeAction(const QString& text, GUI::IconName icon)
{
    auto* action = new QAction(GUI::ThemeIcon(icon), text, this);
    connect(action, &QAction::triggered, this, &_QListWidget::contextClick);
    return action;
}

QList<QAction*> _QListWidget::offeredActions() const
{
    QList<QAction*> actions;
    QListWidgetItem* item = m_pContextItem;
    // With an item, the first entry flips its check state: activate for an unchecked item,
    // deactivate otherwise.
    if (item) actions << (item->checkState() == Qt::Unchecked ? m_pActivateAct : m_pDeactivateAct);
    actions << m_pFilterAllActivateAct;
    if (item) actions << m_pFilterAllToggleAct << m_pFilterAllSingleAct;
    actions << m_pFilterAllDeactivateAct;
    if (item)
    {
        const int r = row(item);
        actions << m_pCopyAct << m_pResetAct;
        // Moves are offered only where they change something: no "to top" on row 0 and no "to
        // bottom" on the last row, so a single-item list gets neither.
        if (r != 0 && count() > 1) actions << m_pToTopAct;
        if (r != count() - 1) actions << m_pToBottomAct;
        actions << m_pRemoveAct;
    }
    actions << m_pRemoveAllAct;
    return actions;
}

void _QListWidget::contextMenuEvent(QContextMenuEvent* e)
{
    // Null when the click hits no item. It stays set after the menu closes, so contextClick and
    // the emitted signals use it.
    m_pContextItem = itemAt(e->pos());
    QMenu menu(this);
    QListWidgetItem* item = m_pContextItem;
    const QList<QAction*> offered = offeredActions();
    for (QAction* action : offered)
    {
        // Separators: after the (de)activate entry, before the copy entry, around the moves.
        if (item && action == m_pFilterAllActivateAct) menu.addSeparator();
        if (action == m_pCopyAct) menu.addSeparator();
        if (action == m_pRemoveAct && (offered.contains(m_pToTopAct) || offered.contains(m_pToBottomAct)))
            menu.addSeparator();
        if (action == m_pRemoveAllAct && !item) menu.addSeparator();
        menu.addAction(action);
        if (action == m_pResetAct) menu.addSeparator();
    }
    // exec blocks until the menu closes, and a chosen action reaches contextClick through its
    // triggered signal.
    menu.exec(e->globalPos());
    QListWidget::contextMenuEvent(e);
}

void _QListWidget::dropEvent(QDropEvent* e)
{
    // Only rows of this list move here; nothing comes in from other lists.
    if (e->source() != this)
    {
        e->ignore();
        return;
    }
    // The snapshot must be taken before the base drop reorders the rows.
    QListWidgetItem** before = listWidgetItems(this);
    QListWidget::dropEvent(e);
    listWidgetMoveItems(this, before);
}

void _QListWidget::moveContextItem(bool toTop)
{
    if (!m_pContextItem) return;
    QListWidgetItem** before = listWidgetItems(this);
    const int r = row(m_pContextItem);
    // Only orderChanged() reports the move: no item-change or current-row signals.
    const bool blocked = blockSignals(true);
    QListWidgetItem* item = takeItem(r);
    // After takeItem the count is one less, so count() here appends at the end and count() - 1 is
    // the last row.
    insertItem(toTop ? 0 : count(), item);
    setCurrentRow(toTop ? 0 : count() - 1);
    blockSignals(blocked);
    listWidgetMoveItems(this, before);
}

void _QListWidget::contextClick()
{
    QObject* s = sender();
    if (s == m_pActivateAct || s == m_pDeactivateAct)
    {
        // The check state is set directly on the item, so the list's own item-change signal
        // reports it.
        if (m_pContextItem) m_pContextItem->setCheckState(s == m_pActivateAct ? Qt::Checked : Qt::Unchecked);
    }
    else if (s == m_pFilterAllActivateAct)
        emit contextFilterAllActivate();
    else if (s == m_pFilterAllToggleAct)
        emit contextFilterAllToggle();
    else if (s == m_pFilterAllSingleAct)
        emit contextFilterAllSingle();
    else if (s == m_pFilterAllDeactivateAct)
        emit contextFilterAllDeactivate();
    else if (s == m_pCopyAct)
        emit itemContextCopyClicked(m_pContextItem);
    else if (s == m_pResetAct)
        emit itemContextResetClicked(m_pContextItem);
    else if (s == m_pToTopAct || s == m_pToBottomAct)
        moveContextItem(s == m_pToTopAct);
    else if (s == m_pRemoveAct)
        emit itemContextRemoveClicked(m_pContextItem);
    else if (s == m_pRemoveAllAct)
        emit itemContextRemoveAllClicked();
}

_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget* parent) : QListWidget(parent)
{
    // Offers only the reset entry, which contextClick forwards together with m_pContextItem.
    m_pResetAct = new QAction(GUI::ThemeIcon("KontextMenuToDefault"), tr("zurücksetzen"), this);
    connect(m_pResetAct, &QAction::triggered, this, &_QListWidgetWithContextMenu::contextClick);
}

void _QListWidgetWithContextMenu::contextClick()
{
    if (sender() == m_pResetAct) emit itemContextResetClicked(m_pContextItem);
}
