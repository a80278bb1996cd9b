#pragma once
// List widgets with context actions: the operator stack list and a list with a reset
// action, plus the list-reorder recorder that turns a move into the row-order array.

#include "gui/ThemeIcons.h"

#include <QListWidget>
#include <QVector>

class QAction;

// The row-order array of the last recorded move: for every row of the new order, the row
// its item had before. The list's owner reads it when orderChanged() arrives.
extern QVector<int> g_vecListWidgetOrder;

// A new array (new[]) of the list's items in row order; listWidgetMoveItems frees it.
QListWidgetItem** listWidgetItems(QListWidget* list);
// Records the new order against before into g_vecListWidgetOrder, frees before, and emits
// the list's orderChanged() when any row holds another item than before.
void listWidgetMoveItems(QListWidget* list, QListWidgetItem** before);

class _QListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit _QListWidget(QWidget* parent);

    // The item under the pointer when the context menu opened (null over empty space).
    void setContextItem(QListWidgetItem* item) { m_pContextItem = item; }
    QListWidgetItem* contextItem() const { return m_pContextItem; }
    // The actions the context menu offers for the current context item, in menu order
    // (separators left out).
    QList<QAction*> offeredActions() const;

    QAction* activateAction() const { return m_pActivateAct; }
    QAction* deactivateAction() const { return m_pDeactivateAct; }
    QAction* filterAllActivateAction() const { return m_pFilterAllActivateAct; }
    QAction* filterAllToggleAction() const { return m_pFilterAllToggleAct; }
    QAction* filterAllSingleAction() const { return m_pFilterAllSingleAct; }
    QAction* filterAllDeactivateAction() const { return m_pFilterAllDeactivateAct; }
    QAction* copyAction() const { return m_pCopyAct; }
    QAction* resetAction() const { return m_pResetAct; }
    QAction* toTopAction() const { return m_pToTopAct; }
    QAction* toBottomAction() const { return m_pToBottomAct; }
    QAction* removeAction() const { return m_pRemoveAct; }
    QAction* removeAllAction() const { return m_pRemoveAllAct; }

signals:
    void orderChanged();
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
    void itemContextCopyClicked(QListWidgetItem* pListWidgetItem);
    void itemContextResetClicked(QListWidgetItem* pListWidgetItem);
    void itemContextRemoveClicked(QListWidgetItem* pListWidgetItem);
    void itemContextRemoveAllClicked();

private slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    QAction* makeAction(const QString& text, GUI::IconName icon);
    void moveContextItem(bool toTop);

    QAction* m_pActivateAct;
    QAction* m_pDeactivateAct;
    QAction* m_pFilterAllActivateAct;
    QAction* m_pFilterAllToggleAct;
    QAction* m_pFilterAllSingleAct;
    QAction* m_pFilterAllDeactivateAct;
    QAction* m_pCopyAct;
    QAction* m_pResetAct;
    QAction* m_pToTopAct;
    QAction* m_pToBottomAct;
    QAction* m_pRemoveAct;
    QAction* m_pRemoveAllAct;
    QListWidgetItem* m_pContextItem = nullptr;
};

class _QListWidgetWithContextMenu : public QListWidget
{
    Q_OBJECT
public:
    explicit _QListWidgetWithContextMenu(QWidget* parent);
    void setContextItem(QListWidgetItem* item) { m_pContextItem = item; }
    QAction* resetAction() const { return m_pResetAct; }

signals:
    void itemContextResetClicked(QListWidgetItem* pListWidgetItem);

private slots:
    void contextClick();

private:
    QAction* m_pResetAct;
    QListWidgetItem* m_pContextItem = nullptr;
};
