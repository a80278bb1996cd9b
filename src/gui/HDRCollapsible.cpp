/*
 * Builds a group box whose first child is a header holding an arrow label and a title, and hides
 * or shows what was registered with it. A press on the header reaches collapseClicked, which calls
 * setExpanded; that toggles the visibility of every registered widget, zeroes the margins of every
 * registered layout or restores the margins saved when it was added, redraws the arrow and emits
 * collapse. setCollapsible(false) forces the section open and remembers the earlier state, which
 * setCollapsible(true) restores. The arrow icon depends on both the expanded and the changed flag.
 */
#include "gui/HDRCollapsible.h"

#include "gui/GUI_Hooks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <climits>

void HDRCollapsibleHeader::mousePressEvent(QMouseEvent* e)
{
    // The base handling runs first; clicked is then emitted for every press, whatever the mouse
    // button.
    QWidget::mousePressEvent(e);
    emit clicked();
}

HDRCollapsible::HDRCollapsible(QWidget* parent) : QGroupBox(parent)
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setAlignment(Qt::AlignTop);
    m_pLayout->setSpacing(0);
    // The bottom margin of 11 is the expanded one; setExpanded switches it to 2 while collapsed.
    m_pLayout->setContentsMargins(11, 2, 11, 11);

    m_pHeader = new HDRCollapsibleHeader(this);
    m_pLayout->addWidget(m_pHeader);
    auto* headerLayout = new QHBoxLayout(m_pHeader);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    headerLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(m_pHeader, &HDRCollapsibleHeader::clicked, this, &HDRCollapsible::collapseClicked);

    m_pArrowLabel = new QLabel(m_pHeader);
    m_pArrowLabel->setFixedSize(22, 22);
    m_pArrowLabel->setAlignment(Qt::AlignCenter);
    headerLayout->addWidget(m_pArrowLabel);
    // This must come after the arrow label exists; m_bExpanded starts true, so the arrow starts
    // pointing up.
    updateArrow();

    m_pTitle = new QLabel(m_pHeader);
    m_pTitle->setFixedWidth(200);
    m_pTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    headerLayout->addWidget(m_pTitle);
    // The style depends on m_bCollapsible, so setCollapsible calls this again.
    applyTitleStyle();
}

void HDRCollapsible::applyTitleStyle()
{
    // A fixed-open section gets a quieter hover colour: its title does nothing.
    const QString hover =
        m_bCollapsible ? QStringLiteral("#STYLE_TEXTCOLOR-4") : QStringLiteral("#STYLE_TEXTCOLOR-1");
    m_pTitle->setStyleSheet(GUI::ApplyStyleCodes(
        QStringLiteral(
            "QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } QLabel:hover { color: ") +
            hover + QStringLiteral("; }"),
        INT_MAX));
}

void HDRCollapsible::setTitle(const QString& text)
{
    m_pTitle->setText(text);
}

QString HDRCollapsible::title() const
{
    return m_pTitle->text();
}

void HDRCollapsible::moveToolTipToHeader()
{
    // Moves the box's tooltip onto the title and clears the box's own, so the tip shows only over
    // the title.
    m_pTitle->setToolTip(toolTip());
    setToolTip(QString());
}

void HDRCollapsible::setExpanded(bool expanded)
{
    // While not collapsible, every call is ignored, so the section stays as it is.
    if (!m_bCollapsible) return;
    for (QWidget* w : m_widgets)
        w->setVisible(expanded);
    // m_margins is indexed in step with m_layouts, because addLayout appends to both together.
    for (int i = 0; i < m_layouts.size(); ++i)
        m_layouts[i]->setContentsMargins(expanded ? m_margins[i] : QMargins(0, 0, 0, 0));
    m_bExpanded = expanded;
    updateArrow();
    m_pLayout->setContentsMargins(11, 2, 11, expanded ? 11 : 2);
    // Emitted on every call that passes the check, even when the state did not change.
    emit collapse();
}

void HDRCollapsible::collapseClicked()
{
    if (m_bCollapsible) setExpanded(!m_bExpanded);
}

void HDRCollapsible::setCollapsible(bool on)
{
    if (on == m_bCollapsible) return;
    if (!on)
    {
        // Example: a collapsed section made non-collapsible remembers false and opens; turning it
        // collapsible again closes it. The flag is cleared only after setExpanded(true), which
        // would otherwise return early.
        m_bRememberedExpanded = m_bExpanded;
        setExpanded(true);
        m_bCollapsible = false;
    }
    else
    {
        // Set before setExpanded for the same reason: with the flag still false the call would do
        // nothing.
        m_bCollapsible = true;
        setExpanded(m_bRememberedExpanded);
    }
    applyTitleStyle();
    m_pArrowLabel->setVisible(on);
}

void HDRCollapsible::setChanged(bool changed)
{
    if (changed == m_bChanged) return;
    m_bChanged = changed;
    updateArrow();
}

void HDRCollapsible::addWidget(QWidget* w, bool addToLayout, bool collapses)
{
    // With addToLayout false, a widget the caller places itself can still be hidden along with the
    // section.
    if (addToLayout) m_pLayout->addWidget(w);
    if (collapses) m_widgets.append(w);
}

void HDRCollapsible::registerWidget(QWidget* w)
{
    // Same as addWidget(w, false, true).
    m_widgets.append(w);
}

QWidget* HDRCollapsible::addTransparentWidget(int height, bool addToLayout, bool collapses)
{
    auto* gap = new QWidget(this);
    addWidget(gap, addToLayout, collapses);
    // A fixed-height spacer; when it collapses, no gap is left behind in the closed section.
    gap->setFixedHeight(height);
    gap->setStyleSheet(GUI::ApplyStyleCodes(QStringLiteral("background: transparent;"), INT_MAX));
    return gap;
}

void HDRCollapsible::addLayout(QLayout* l, bool collapses)
{
    m_pLayout->addLayout(l);
    if (collapses)
    {
        m_layouts.append(l);
        // The margins are captured now; expanding restores exactly these, so later changes to the
        // layout's margins are overwritten.
        m_margins.append(l->contentsMargins());
    }
}

GUI::IconName HDRCollapsible::arrowIconName() const
{
    using GUI::IconName;
    if (m_bExpanded)
        return m_bChanged ? IconName("CollapsableArrowUp_Changed") : IconName("CollapsableArrowUp");
    return m_bChanged ? IconName("CollapsableArrowDown_Changed") : IconName("CollapsableArrowDown");
}

void HDRCollapsible::updateArrow()
{
    // A 16x16 pixmap, centred in the 22x22 label.
    m_pArrowLabel->setPixmap(GUI::ThemeIcon(arrowIconName()).pixmap(16, 16));
}
