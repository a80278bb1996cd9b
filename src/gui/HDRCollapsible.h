/*
 * HDRCollapsibleHeader turns every mouse press into a clicked signal. HDRCollapsible listens to it
 * and keeps four flags plus the registered widgets and layouts, which setExpanded hides or shows
 * together.
 */
#pragma once
// The program's section box: a clickable header with an arrow and a bold title that hides
// and shows the widgets and layouts registered with it. Owners persist the expanded state.

#include "gui/ThemeIcons.h"

#include <QGroupBox>
#include <QMargins>
#include <QVarLengthArray>

class QLabel;
class QLayout;
class QVBoxLayout;

class HDRCollapsibleHeader : public QWidget
{
    Q_OBJECT
public:
    explicit HDRCollapsibleHeader(QWidget* parent) : QWidget(parent) {}

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class HDRCollapsible : public QGroupBox
{
    Q_OBJECT
public:
    explicit HDRCollapsible(QWidget* parent);

    void setTitle(const QString& text);
    QString title() const;
    void moveToolTipToHeader();
    bool isExpanded() const { return m_bExpanded; }
    void setExpanded(bool expanded);
    bool isCollapsible() const { return m_bCollapsible; }
    void setCollapsible(bool on);
    bool isChanged() const { return m_bChanged; }
    void setChanged(bool changed);
    void addWidget(QWidget* w, bool addToLayout, bool collapses);
    void registerWidget(QWidget* w);
    QWidget* addTransparentWidget(int height, bool addToLayout, bool collapses);
    void addLayout(QLayout* l, bool collapses);
    void updateArrow();
    // The theme icon the arrow shows now.
    GUI::IconName arrowIconName() const;

    HDRCollapsibleHeader* header() const { return m_pHeader; }
    QLabel* arrowLabel() const { return m_pArrowLabel; }
    QLabel* titleLabel() const { return m_pTitle; }
    QVBoxLayout* boxLayout() const { return m_pLayout; }

signals:
    void collapse();

public slots:
    void collapseClicked();

private:
    void applyTitleStyle();

    QVBoxLayout* m_pLayout;
    HDRCollapsibleHeader* m_pHeader;
    QLabel* m_pTitle;
    QLabel* m_pArrowLabel;
    // The state the registered content is in now.
    bool m_bExpanded = true;
    // Only selects the arrow icon variant.
    bool m_bChanged = false;
    // While false, setExpanded does nothing and the arrow is hidden.
    bool m_bCollapsible = true;
    // The expanded state to return to when collapsing is switched back on.
    bool m_bRememberedExpanded = true;
    // Up to 256 entries are held inline; beyond that the array allocates.
    QVarLengthArray<QWidget*, 256> m_widgets;
    QVarLengthArray<QLayout*, 256> m_layouts;
    // One entry per m_layouts element, at the same index.
    QVarLengthArray<QMargins, 256> m_margins;
};
