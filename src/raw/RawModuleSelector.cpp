/*
 * Builds the RAW window's category selector and its lower row of buttons. The selector is a row of
 * checkable, mutually exclusive icon buttons: one for all groups, plus one for each group listed
 * in g_vecAvailableGroups. A pressed button reaches OnSelection through the button group, which
 * re-emits it as SigGroupSelected, while Reset checks the all-groups button and announces -1
 * itself. EnableSelectors shows or hides the group buttons according to g_vecActiveGroups, and
 * UpdateMarks frames a button while its group's controls report changes. The lower row sends its
 * apply and close clicks to the owning CRawModule.
 */
#include "raw/RawModuleSelector.h"

#include "engine/MP_Settings.h"
#include "gui/ThemeIcons.h"
#include "model/RawModuleData.h"
#include "raw/RawModule.h"
#include "raw/RawModuleControls.h"
#include "raw/RawModuleGroupData.h"

#include <QButtonGroup>
#include <QHBoxLayout>

#include <cstdio>

namespace
{
struct SButtonRow
{
    int group;
    GUI::IconName icon;
};
// The buttons appear in table order, and the -1 row, the button for all groups, is never filtered
// out.
const SButtonRow kButtons[] = {
    {-1, "Raw_Cat00_All"},         {0, "Raw_Cat01_WhiteBalance"}, {1, "Raw_Cat02_DeNoise"},
    {2, "Raw_Cat03_ColorBalance"}, {3, "Raw_Cat04_Luminance"},    {4, "Raw_Cat05_Detail"},
    {5, "Raw_Cat11_Colorfilter"},  {6, "Raw_Cat06_Color"},        {7, "Raw_Cat07_Palette"},
    {8, "Raw_Cat08_Verzeichnung"}, {9, "Raw_Cat10_FX"},           {10, "Raw_Cat09_General"},
};
} // namespace

CRawModuleSelector::CRawModuleSelector(CRawModule* parent) : GUI::CGlobalSectionFrame(parent)
{
    setFixedWidth(370);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(6);
    layout->addSpacing(2);
    auto* buttons = new QButtonGroup(this);
    buttons->setExclusive(true);
    connect(buttons, &QButtonGroup::idPressed, this, &CRawModuleSelector::OnSelection);
    int position = 0;
    for (const SButtonRow& row : kButtons)
    {
        // p counts table rows, skipped ones included, so the layout choices below follow the table
        // position and not the number of buttons added.
        const int p = position++;
        if (row.group != -1 && !g_vecAvailableGroups.contains(row.group)) continue;
        const QString text =
            row.group == -1
                ? tr("tooltip Raw Adjust Window Category Selector All")
                : tr("tooltip Raw Adjust Window Category Selector %1").arg(CRawModuleGroupData::GroupTitle(row.group));
        auto* button = new CRawModuleGroupButton(nullptr);
        button->setFixedSize(22, 22);
        button->setIcon(GUI::ThemeIcon(row.icon));
        button->setCheckable(true);
        // The view tint sets the button colour, and the alpha is forced to 255 so the tint is
        // opaque whatever the stored value holds in its top byte.
        QColor tint = QColor::fromRgb(QRgb(MP_UI_GetViewTintColor()));
        tint.setAlpha(255);
        button->SetColor(tint);
        button->setToolTip(RawModuleToolTip(text));
        button->m_iGroup = row.group;
        m_vecButtons.append(button);
        // Each group button is registered under its group number, which is the value idPressed
        // passes to OnSelection.
        buttons->addButton(button, row.group);
        // Only the table's second row gets stretch 1 and takes up the spare width; the first row
        // sits on the left and the rest on the right.
        layout->addWidget(button, p == 1 ? 1 : 0, p == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    layout->addSpacing(2);
}

CRawModuleGroupButton* CRawModuleSelector::Button(int iGroup) const
{
    for (CRawModuleGroupButton* button : m_vecButtons)
        if (button->m_iGroup == iGroup) return button;
    return nullptr;
}

void CRawModuleSelector::OnSelection(int iGroup)
{
    emit SigGroupSelected(iGroup);
}

void CRawModuleSelector::Reset()
{
    // The signal is emitted here directly because setChecked does not emit idPressed.
    if (CRawModuleGroupButton* all = Button(-1))
    {
        all->setChecked(true);
        emit SigGroupSelected(-1);
    }
    EnableSelectors();
}

void CRawModuleSelector::EnableSelectors()
{
    for (CRawModuleGroupButton* button : m_vecButtons)
    {
        // Hidden group buttons stay in m_vecButtons, so Button and UpdateMarks still reach them.
        if (button->m_iGroup == -1 || g_vecActiveGroups.contains(button->m_iGroup))
        {
            button->setVisible(true);
            continue;
        }
        std::printf("CRawModuleSelector::EnableSelectors() -> Disable selector: %d\n", button->m_iGroup);
        button->setVisible(false);
    }
}

void CRawModuleSelector::UpdateMarks()
{
    const CRawModuleControls* controls = g_pRawModule != nullptr ? g_pRawModule->m_pControls : nullptr;
    for (CRawModuleGroupButton* button : m_vecButtons)
    {
        const int g = button->m_iGroup;
        // IsGroup is checked before g indexes m_pGroups, and with no module or no controls nothing
        // is framed.
        const bool framed =
            controls != nullptr && CRawModuleGroupData::IsGroup(g) && controls->m_pGroups[g]->isChanged();
        button->ShowColorBorder(framed);
    }
}

CRawModuleLowerControls::CRawModuleLowerControls(CRawModule* parent)
    : GUI::CGlobalSectionFrame(parent), m_pRawModule(parent)
{
    setFixedWidth(370);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    m_pApplyButton = new GUI::CPushButton(tr("Anwenden"), this);
    m_pApplyButton->setFixedSize(152, 34);
    m_pApplyButton->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window Anwenden")));
    layout->addWidget(m_pApplyButton, 1, Qt::AlignLeft);
    connect(m_pApplyButton, &QPushButton::clicked, parent, &CRawModule::OnFinish);
    m_pCloseButton = new GUI::CPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(152, 34);
    m_pCloseButton->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window Schließen")));
    layout->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    connect(m_pCloseButton, &QPushButton::clicked, parent, &CRawModule::OnClose);
}

void CRawModuleLowerControls::SetApplyEnabled(bool enabled)
{
    m_pApplyButton->setEnabled(enabled);
}

void CRawModuleLowerControls::showEvent(QShowEvent* e)
{
    // When the host hook is set, it receives the apply button before the frame's own show handling
    // runs.
    if (CRawModule::Host().greenButton) CRawModule::Host().greenButton(m_pApplyButton);
    GUI::CGlobalSectionFrame::showEvent(e);
}
