#pragma once
// The two catalogue lists of the post-processing dock: the tone-mapping list, whose menu
// adds the operator under the pointer, and the filter list, whose menu also works the
// dock's type switches (each entry shows whether its switch is on).

#include "gui/ThemeIcons.h"

#include <QListWidget>

class HDRPostProcessingDockWidget;
class QAction;

class HDRTonemappingListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit HDRTonemappingListWidget(QWidget* parent);

    // The item under the pointer when the last menu was asked for (null over empty space).
    QListWidgetItem* contextItem() const { return m_pContextItem; }
    void setContextItem(QListWidgetItem* item) { m_pContextItem = item; }
    // The menu's entries for the current context item, in menu order (null: a separator);
    // empty when the list offers no menu there.
    virtual QList<QAction*> menuActions();
    QAction* addAction() const { return m_pAddAct; }

signals:
    void contextItemAdd(QListWidgetItem* item);

protected slots:
    virtual void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

    QAction* m_pAddAct;
    QListWidgetItem* m_pContextItem = nullptr;
};

class HDRPostProcessListWidget : public HDRTonemappingListWidget
{
    Q_OBJECT
public:
    // The filter actions in the order of their signals.
    enum EFilterAction
    {
        eAll,
        eEnhance,
        eGeometry,
        eExposure,
        eColorize,
        eSmooth,
        eArtistic,
        eMask,
        ePanorama,
        eNone,
        eFilterActionCount
    };
    explicit HDRPostProcessListWidget(HDRPostProcessingDockWidget* dock);

    QList<QAction*> menuActions() override;
    QAction* filterAction(int index) const { return m_apFilterActs[index]; }
    // The theme icon name an entry shows now (empty for none).
    QString filterIconName(int index) const { return m_aIconNames[index].name(); }

signals:
    void contextFilterAll();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterMask();
    void contextFilterPanorama();
    void contextFilterNone();

protected slots:
    void contextClick() override;

private:
    HDRPostProcessingDockWidget* m_pDock;
    QAction* m_apFilterActs[eFilterActionCount] = {};
    GUI::IconName m_aIconNames[eFilterActionCount];
};
