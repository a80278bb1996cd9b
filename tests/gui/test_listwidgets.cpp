/*
 * Tests the context menu actions of _QListWidget, which act on a context item that the test sets
 * directly rather than through a right click. Fill creates unchecked items named op0 and up, and
 * Texts reads their order back. The reordering actions move the context item, update the current
 * row and the global g_vecListWidgetOrder, and emit orderChanged once, with no row or item change
 * signals. The set of actions that offeredActions returns depends on whether a context item is set
 * and where it sits.
 */
#include "gui/GUI_ListWidgets.h"

#include <QAction>
#include <gtest/gtest.h>

namespace
{
void Fill(QListWidget& list, int n)
{
    for (int i = 0; i < n; ++i)
    {
        auto* item = new QListWidgetItem(QString("op%1").arg(i), &list);
        // Every item gets a check state, so the activate and deactivate actions have a state to
        // change.
        item->setCheckState(Qt::Unchecked);
    }
}

QStringList Texts(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}
} // namespace

TEST(GuiListWidgets, MoveToTopEmitsOrderChangedOnce)
{
    _QListWidget list(nullptr);
    Fill(list, 5);
    list.setCurrentRow(4);
    int orders = 0, others = 0;
    QObject::connect(&list, &_QListWidget::orderChanged, [&] { ++orders; });
    QObject::connect(&list, &QListWidget::currentRowChanged, [&] { ++others; });
    QObject::connect(&list, &QListWidget::itemChanged, [&] { ++others; });

    list.setContextItem(list.item(3));
    list.toTopAction()->trigger();
    EXPECT_EQ(Texts(list), QStringList({"op3", "op0", "op1", "op2", "op4"}));
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_EQ(list.contextItem()->text(), "op3");
    EXPECT_EQ(orders, 1);
    EXPECT_EQ(others, 0);
    // For each new position, the vector holds the old row of the item now there: op3 moved from
    // row 3 to the top gives 3, 0, 1, 2, 4.
    EXPECT_EQ(g_vecListWidgetOrder, QVector<int>({3, 0, 1, 2, 4}));

    list.setContextItem(list.item(1));
    list.toBottomAction()->trigger();
    EXPECT_EQ(Texts(list), QStringList({"op3", "op1", "op2", "op4", "op0"}));
    EXPECT_EQ(list.currentRow(), 4);
    EXPECT_EQ(orders, 2);

    // The last item to the bottom changes nothing and reports nothing.
    list.setContextItem(list.item(4));
    EXPECT_FALSE(list.offeredActions().contains(list.toBottomAction()));
    list.toBottomAction()->trigger();
    EXPECT_EQ(orders, 2);
    // A move that changes nothing still resets the order vector to the identity.
    EXPECT_EQ(g_vecListWidgetOrder, QVector<int>({0, 1, 2, 3, 4}));
}

TEST(GuiListWidgets, ActionsAndSignals)
{
    _QListWidget list(nullptr);
    Fill(list, 3);
    QStringList log;
    QObject::connect(&list, &_QListWidget::contextFilterAllActivate, [&] { log << "allOn"; });
    QObject::connect(&list, &_QListWidget::contextFilterAllToggle, [&] { log << "toggle"; });
    QObject::connect(&list, &_QListWidget::contextFilterAllSingle, [&] { log << "single"; });
    QObject::connect(&list, &_QListWidget::contextFilterAllDeactivate, [&] { log << "allOff"; });
    // Builds one slot per signal that records the signal's name with the item text, or "-" when
    // there is no item.
    auto itemLog = [&](const char* what) {
        return [&log, what](QListWidgetItem* item)
        { log << QString(what) + ":" + (item ? item->text() : "-"); };
    };
    QObject::connect(&list, &_QListWidget::itemContextCopyClicked, itemLog("copy"));
    QObject::connect(&list, &_QListWidget::itemContextResetClicked, itemLog("reset"));
    QObject::connect(&list, &_QListWidget::itemContextRemoveClicked, itemLog("remove"));
    QObject::connect(&list, &_QListWidget::itemContextRemoveAllClicked, [&] { log << "removeAll"; });
    int itemChanges = 0;
    QObject::connect(&list, &QListWidget::itemChanged, [&] { ++itemChanges; });

    // Over empty space: only the actions that need no item.
    EXPECT_EQ(list.offeredActions(),
              QList<QAction*>({list.filterAllActivateAction(), list.filterAllDeactivateAction(),
                               list.removeAllAction()}));
    list.filterAllActivateAction()->trigger();
    list.filterAllDeactivateAction()->trigger();
    list.removeAllAction()->trigger();

    list.setContextItem(list.item(0));
    // With an item set, the full set is offered. toTop is absent for the first row, and activate
    // is offered instead of deactivate because the item is unchecked.
    EXPECT_EQ(list.offeredActions(),
              QList<QAction*>({list.activateAction(), list.filterAllActivateAction(),
                               list.filterAllToggleAction(), list.filterAllSingleAction(),
                               list.filterAllDeactivateAction(), list.copyAction(), list.resetAction(),
                               list.toBottomAction(), list.removeAction(), list.removeAllAction()}));
    // Only the context item is checked, and this causes a single itemChanged.
    list.activateAction()->trigger();
    EXPECT_EQ(list.item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list.item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(itemChanges, 1);
    EXPECT_TRUE(list.offeredActions().contains(list.deactivateAction()));
    list.deactivateAction()->trigger();
    EXPECT_EQ(list.item(0)->checkState(), Qt::Unchecked);

    list.setContextItem(list.item(2));
    list.filterAllToggleAction()->trigger();
    list.filterAllSingleAction()->trigger();
    list.copyAction()->trigger();
    list.resetAction()->trigger();
    list.removeAction()->trigger();
    // The log keeps the emission order of both phases, and the item signals carry the context item
    // op2.
    EXPECT_EQ(log, QStringList({"allOn", "allOff", "removeAll", "toggle", "single", "copy:op2", "reset:op2",
                                "remove:op2"}));
    // The action texts are the German translations.
    EXPECT_EQ(list.activateAction()->text(), "aktivieren");
    EXPECT_EQ(list.resetAction()->text(), "zurücksetzen");
}

TEST(GuiListWidgets, ResetListReportsTheRightClickedItem)
{
    _QListWidgetWithContextMenu list(nullptr);
    Fill(list, 3);
    list.setCurrentRow(0);
    QListWidgetItem* got = nullptr;
    QObject::connect(&list, &_QListWidgetWithContextMenu::itemContextResetClicked,
                     [&](QListWidgetItem* item) { got = item; });
    // The current row is 0, but reset reports the context item at row 2.
    list.setContextItem(list.item(2));
    list.resetAction()->trigger();
    EXPECT_EQ(got, list.item(2));
}
