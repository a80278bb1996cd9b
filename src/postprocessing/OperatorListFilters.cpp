// The filters of the two catalogue lists: search text, operator type, panorama
// suitability and importance class. Every call recomputes every item's visibility from
// the switches as they are, so the order of clicks does not matter.
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/OperatorCatalogue.h"
#include "postprocessing/OperatorCatalogueLists.h"
#include "postprocessing/OperatorListWidgets.h"

#include "gui/GUI_Inputs.h"
#include "gui/HDRCollapsible.h"

#include "engine/MP_KernelRegistry.h"

#include <QPushButton>

#include <algorithm>

namespace
{
// Hides an item of importance class 1..3 whose class switch is off, unless "all" is on.
bool hiddenByClass(int kernelClass, QPushButton* const* buttons, int count)
{
    // The first button is the "all" switch, and while it is checked no class is hidden. Otherwise
    // only classes 1 to count-1 can be hidden, while class 0, negative classes and classes at or
    // above count always pass. With the tone-mapping list's three buttons, class 3 therefore never
    // hides an item there.
    if (buttons[0]->isChecked()) return false;
    return kernelClass >= 1 && kernelClass < count && !buttons[kernelClass]->isChecked();
}

// Checks the clicked button and unchecks every other one, so after a click on one of them exactly
// that one class switch is on.
void checkOnly(QObject* clicked, QPushButton* const* buttons, int count)
{
    for (int i = 0; i < count; ++i)
        buttons[i]->setChecked(buttons[i] == clicked);
}
} // namespace

void HDRPostProcessingDockWidget::updateFilterList()
{
    const QString search = m_pFilterSearchEdit->text();
    for (int i = 0; i < m_pPostProcessList->count(); ++i)
    {
        QListWidgetItem* item = m_pPostProcessList->item(i);
        // The stored identifier is mapped back to a catalogue index. An item whose identifier the
        // catalogue does not know stays hidden.
        const int c = rowOfOperator(item->data(Qt::UserRole).toUInt());
        if (c < 0)
        {
            item->setHidden(true);
            continue;
        }
        const SOperator& e = m_pCatalogue->entry(c).record;
        bool visible = false;
        // The search is a case-insensitive substring match on the display name. Only matching
        // items consult their type switch, and a type with no switch stays hidden. With the
        // panorama switch on, operators without bPano are hidden too.
        if (e.strName.contains(search, Qt::CaseInsensitive))
        {
            const QPushButton* typeButton = typeSwitch(item->data(OPERATOR_TYPE_ROLE).toInt());
            visible = typeButton != nullptr && typeButton->isChecked();
            if (m_pFilterPanoramaButton->isChecked() && !e.bPano) visible = false;
        }
        // The class test runs last and only for items still visible. The kernel name is passed to
        // the engine as Latin-1 bytes.
        if (visible && hiddenByClass(MP_getKernelFilterClass(e.strKernel.toLatin1().constData()),
                                     m_apImportanceButtons, 4))
            visible = false;
        item->setHidden(!visible);
    }
    updateListHeader();
}

void HDRPostProcessingDockWidget::updateFilterTMList()
{
    int shown = 0;
    for (int i = 0; i < m_pTonemappingList->count(); ++i)
    {
        QListWidgetItem* item = m_pTonemappingList->item(i);
        const int c = rowOfOperator(item->data(Qt::UserRole).toUInt());
        const bool hidden =
            c < 0 || hiddenByClass(MP_getKernelFilterClass(
                                       m_pCatalogue->entry(c).record.strKernel.toLatin1().constData()),
                                   m_apTMImportanceButtons, 3);
        item->setHidden(hidden);
        if (!hidden) ++shown;
    }
    // The height follows the number of visible rows, with a floor of 70. Example: 5 shown give
    // 18*5-2 = 88 pixels, while 3 shown would give 52, so the list stays at 70.
    m_pTonemappingList->setFixedHeight(std::max(70, 18 * shown - 2));
    updateListHeader();
}

void HDRPostProcessingDockWidget::filterButtonClicked()
{
    QObject* s = sender();
    // All or None turns every type switch on or off. Any other sender, a single type switch, has
    // changed only itself. The list is recomputed in every case.
    if (s == m_pFilterAllButton || s == m_pFilterNoneButton)
        for (QPushButton* button : m_apTypeButtons)
            if (button != nullptr) button->setChecked(s == m_pFilterAllButton);
    updateFilterList();
}

void HDRPostProcessingDockWidget::filterImportanceButtonClicked()
{
    checkOnly(sender(), m_apImportanceButtons, 4);
    updateFilterList();
}

void HDRPostProcessingDockWidget::filterTMImportanceButtonClicked()
{
    checkOnly(sender(), m_apTMImportanceButtons, 3);
    updateFilterTMList();
}
