// The operator stack of the post-processing dock: the stack list and the current
// post-processing object's operators kept in step, the parameter page of the selected
// row, and every change that reaches the pipeline through the recompute request.
#include "postprocessing/GradientPresets.h"
#include "postprocessing/HDRPositionPicker.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/OperatorCatalogue.h"
#include "postprocessing/ParameterPages.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingDockHost.h"
#include "postprocessing/VariantBrowserLoop.h"

#include "gui/GUI_Inputs.h"
#include "gui/GUI_ListWidgets.h"
#include "gui/GUI_Sliders.h"
#include "gui/HDRSlider.h"
#include "gui/ThemeIcons.h"

#include "engine/MP_Settings.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
const char* const kSafetyOption = "automatics/m_pAutoSafeBoxCheckBox";

// Returns the id stored as item data of the combo's current entry, or 0 when that data is invalid,
// as with no current entry; records store this id, not the combo row.
int modeIdOf(const GUI::CComboBox* combo)
{
    const QVariant id = combo->currentData();
    return id.isValid() ? id.toInt() : 0;
}
} // namespace

// ---- Helpers ------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::rebuildActiveSnapshot()
{
    // The snapshot holds one flag per list row, true when ticked; operatorItemChanged compares
    // against it to tell a tick change from any other change of a row, so it has to be rebuilt
    // after rows or their check states change.
    m_vecActiveSnapshot.clear();
    for (int i = 0; i < m_pChosenList->count(); ++i)
        m_vecActiveSnapshot.append(m_pChosenList->item(i)->checkState() == Qt::Checked);
}

void HDRPostProcessingDockWidget::showParameterArea(bool rowsRemain)
{
    // Outside expert mode the parameter pages keep whatever visibility they have; only in expert
    // mode do they follow whether rows remain.
    if (isExpertMode()) m_pParameterPages->setVisible(rowsRemain);
}

bool HDRPostProcessingDockWidget::confirmSafetyQuestion(const QString& title, const QString& text)
{
    // With the option unchecked the answer is yes without a dialog; otherwise the result is true
    // only when the user clicks "Ja".
    if (!PostProcessingDockHost().isOptionChecked(QString::fromLatin1(kSafetyOption))) return true;
    HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
    box.exec();
    return box.isYesClicked();
}

QString HDRPostProcessingDockWidget::operatorDescription(int c) const
{
    // An index outside the catalogue, such as -1 from rowOfOperator for an unknown id, yields an
    // empty help text.
    if (c < 0 || c >= m_pCatalogue->count()) return QString();
    // The help text is the translation of "tooltip " followed by the kernel name, looked up in the
    // catalogue's translation context.
    const QByteArray key = "tooltip " + m_pCatalogue->entry(c).record.strKernel.toUtf8();
    // Kernel names of add-on catalogues are outside input: the help is rich text.
    return QCoreApplication::translate(OPERATOR_CATALOGUE_CONTEXT, key.constData()).toHtmlEscaped();
}

void HDRPostProcessingDockWidget::setLayerEffectIcon(QListWidgetItem* item, int flags)
{
    if (item == nullptr) return;
    static const GUI::IconName normal[5] = {"Layer_00_normal", "Layer_01_lighten", "Layer_02_lighten",
                                            "Layer_03_lighten", "Layer_04_lighten"};
    static const GUI::IconName selective[5] = {"Layer_00_normal+selective", "Layer_01_lighten+selective",
                                               "Layer_02_lighten+selective", "Layer_03_lighten+selective",
                                               "Layer_04_lighten+selective"};
    QString state;
    // 0xFFFF is what updateLayerIcons passes when there is no current post-processing object; such
    // a row gets the impossible icon and the state "nicht verfügbar".
    if (flags == 0xFFFF)
    {
        item->setIcon(GUI::ThemeIcon("Layer_xx_impossible"));
        state = tr("nicht verfügbar");
    }
    else
    {
        // The low seven bits give the layer mode, bit 0x80 picks the selective icon, and any bit
        // above 0xFF keeps the current icon. Example: 0x83 gives mode 3, icon
        // "Layer_03_lighten+selective", state "aktiv"; 0x05 sets no icon since mode 5 is past the
        // tables, yet the tool tip still says "aktiv".
        const int mode = flags & 0x7F;
        if (mode <= 4 && (flags & ~0xFF) == 0)
            item->setIcon(GUI::ThemeIcon((flags & 0x80) ? selective[mode] : normal[mode]));
        state = mode != 0 ? tr("aktiv") : tr("normal");
    }
    // The catalogue row comes from the operator id kept under Qt::UserRole; an unknown id leaves
    // the tool tip with name and state only.
    const int c = rowOfOperator(item->data(Qt::UserRole).toUInt());
    // The row's whole name first: a long one is cut short in the list.
    item->setToolTip(QStringLiteral("<H4><p>") + item->text().toHtmlEscaped() + QStringLiteral("<br/>") +
                     tr("Layer Effekt: ") + state + QStringLiteral("<br/><br/>") + operatorDescription(c) +
                     QStringLiteral("</p></H4><p></p>"));
}

void HDRPostProcessingDockWidget::updateLayerIcons()
{
    // Blocked so that the icon and tool tip changes make the list emit no item-changed signals.
    const QSignalBlocker block(m_pChosenList);
    for (int r = 0; r < m_pChosenList->count(); ++r)
        setLayerEffectIcon(m_pChosenList->item(r), m_pCurrentPostProcessing != nullptr
                                                       ? m_pCurrentPostProcessing->operatorModeFlags(r)
                                                       : 0xFFFF);
}

// ---- Adding, copying, removing ------------------------------------------------------------

QListWidgetItem* HDRPostProcessingDockWidget::addOperator(QListWidgetItem* pListWidgetItem, bool bSelect)
{
    if (pListWidgetItem == nullptr) return nullptr;
    // The new row copies the given item, so it keeps its text and its operator id under
    // Qt::UserRole. Rows and records are matched by index, so the record for this row must already
    // sit at the end of the stack.
    auto* row = new QListWidgetItem(*pListWidgetItem);
    // Rows can be ticked and dragged, but nothing can be dropped onto a row, so a drag only
    // reorders.
    row->setFlags((row->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled) & ~Qt::ItemIsDropEnabled);
    row->setCheckState(Qt::Checked);
    m_pChosenList->addItem(row);
    fitStackRow(row);
    if (bSelect)
    {
        // Selecting the new last row loads its page from the record at the same index, which is
        // why callers append the record first.
        selectOperator(m_pChosenList->count() - 1);
        showParameterArea(m_pChosenList->count() > 0);
    }
    updateLayerIcons();
    return row;
}

void HDRPostProcessingDockWidget::fitStackRow(QListWidgetItem* row)
{
    // A row is as wide as the list: a name longer than that ends in "…" instead of running
    // past the list's edge (the row's tool tip shows it whole). No change of the stack.
    const QSignalBlocker block(m_pChosenList);
    // Clearing the hint first lets sizeHintForRow measure the row's natural height rather than
    // return the hint set here earlier.
    row->setSizeHint(QSize());
    const int height = m_pChosenList->sizeHintForRow(m_pChosenList->row(row));
    // Example: a list 200 pixels wide with a 1 pixel frame gives rows 198 pixels wide.
    row->setSizeHint(QSize(m_pChosenList->width() - 2 * m_pChosenList->frameWidth(), height));
}

void HDRPostProcessingDockWidget::addNewOperator(QListWidgetItem* pListWidgetItem)
{
    if (pListWidgetItem == nullptr || m_pCurrentPostProcessing == nullptr) return;
    // An operator id the catalogue does not know adds nothing.
    const int c = rowOfOperator(pListWidgetItem->data(Qt::UserRole).toUInt());
    if (c < 0) return;
    // The record is appended before the row, so that selectOperator, reached through addOperator,
    // finds it at the new row's index.
    m_pCurrentPostProcessing->m_vecOperators.append(newOperatorRecord(c));
    addOperator(pListWidgetItem, true);
    requestRecalculation();
    updateListHeader();
}

void HDRPostProcessingDockWidget::copyOperator(QListWidgetItem* pListWidgetItem)
{
    if (pListWidgetItem == nullptr || m_pCurrentPostProcessing == nullptr) return;
    const int c = rowOfOperator(pListWidgetItem->data(Qt::UserRole).toUInt());
    const int r = m_pChosenList->row(pListWidgetItem);
    QVector<SOperator>& stack = m_pCurrentPostProcessing->m_vecOperators;
    if (c < 0 || r < 0 || r >= stack.size()) return;
    // The copy starts from the catalogue's fresh record and takes only the parameters of its
    // source row; it goes to the end of the stack, not next to the source.
    SOperator copy = newOperatorRecord(c);
    copy.parameters = stack[r].parameters;
    stack.append(copy);
    addOperator(pListWidgetItem, true);
    requestRecalculation();
    updateListHeader();
}

void HDRPostProcessingDockWidget::removeOperator(QListWidgetItem* pListWidgetItem)
{
    if (pListWidgetItem == nullptr || m_pCurrentPostProcessing == nullptr) return;
    const int r = m_pChosenList->row(pListWidgetItem);
    if (r < 0) return;
    // A declined question removes nothing but still refreshes the header.
    if (!confirmSafetyQuestion(
            tr("Operator entfernen"),
            tr("Soll der Operator \"%1\" aus der Liste entfernt werden?").arg(pListWidgetItem->text())))
    {
        updateListHeader();
        return;
    }
    // Read here, before the item is deleted below.
    const bool ticked = pListWidgetItem->checkState() == Qt::Checked;
    // The record goes first, so that the row the list selects next finds its own record.
    QVector<SOperator>& stack = m_pCurrentPostProcessing->m_vecOperators;
    if (r < stack.size()) stack.remove(r);
    delete m_pChosenList->takeItem(r);
    showParameterArea(m_pChosenList->count() > 0);
    // Removing an unticked row leaves the result as it was, so only the snapshot is rebuilt;
    // removing a ticked row asks for a recomputation.
    if (ticked)
        requestRecalculation();
    else
        rebuildActiveSnapshot();
    updateListHeader();
}

void HDRPostProcessingDockWidget::removeAllOperators()
{
    if (m_pCurrentPostProcessing == nullptr) return;
    if (!confirmSafetyQuestion(tr("Alle Operatoren entfernen"),
                               tr("Sollen alle Operatoren aus der Liste entfernt werden?")))
        return;
    QVector<SOperator>& stack = m_pCurrentPostProcessing->m_vecOperators;
    // Going from the last row down keeps each index r naming the same row and the same record
    // while the earlier ones remain.
    for (int r = m_pChosenList->count() - 1; r >= 0; --r)
    {
        if (r < stack.size()) stack.remove(r);
        delete m_pChosenList->takeItem(r);
        showParameterArea(m_pChosenList->count() > 0);
    }
    // Also drops records beyond the number of rows.
    stack.clear();
    requestRecalculation();
    rebuildActiveSnapshot();
    updateListHeader();
}

// ---- Reset and selection ------------------------------------------------------------------

void HDRPostProcessingDockWidget::resetOperator(QListWidgetItem* pListWidgetItem)
{
    if (pListWidgetItem == nullptr || m_pCurrentPostProcessing == nullptr) return;
    const int c = rowOfOperator(pListWidgetItem->data(Qt::UserRole).toUInt());
    const int r = m_pChosenList->row(pListWidgetItem);
    QVector<SOperator>& stack = m_pCurrentPostProcessing->m_vecOperators;
    // Any index out of range for the widget groups or the stack leaves the record untouched.
    if (c < 0 || c >= m_vecWidgetGroups.size() || r < 0 || r >= stack.size()) return;
    const OperatorWidgetGroup& g = pageWidgets(c);
    SOperator& op = stack[r];
    // One counter per widget kind, so the n-th parameter of a kind meets the n-th widget of that
    // kind on the page. Example: parameters slider, slider, combo use sliders 0 and 1, then combo
    // 0 with opacity box 0.
    int counters[OperatorWidgetGroup::eListCount] = {};
    for (SParameter& p : op.parameters)
    {
        float* v = p.pfValues;
        switch (p.eType)
        {
        case eSLIDER:
            // Surplus rows of a kind (a preset of another catalogue) have no widget.
            if (auto* slider =
                    g.at<HDRSlider>(OperatorWidgetGroup::eSlider, counters[OperatorWidgetGroup::eSlider]++))
            {
                v[0] = slider->relativeDefaultValue();
                slider->initRelativeValue(v[0]);
            }
            continue;
        case eCOMBO:
        {
            const int k = counters[OperatorWidgetGroup::eCombo]++;
            auto* combo = g.at<GUI::CComboBox>(OperatorWidgetGroup::eCombo, k);
            auto* opacity = g.at<GUI::CDoubleSpinBox>(OperatorWidgetGroup::eOpacity, k);
            if (combo == nullptr || opacity == nullptr) continue;
            {
                // Both widgets are reset with their signals blocked, so the reset emits nothing
                // from them; the record is written directly below instead.
                const QSignalBlocker blockCombo(combo), blockOpacity(opacity);
                combo->setCurrentIndex(0);
                opacity->setValue(100.0);
            }
            // v[0] takes the mode id of the first combo entry and v[1] the opacity of 100.
            v[0] = float(modeIdOf(combo));
            v[1] = float(opacity->value());
            continue;
        }
        default:
            break;
        }
        // Other parameter types map to a picker list; a type with none (eListCount) is skipped
        // without advancing any counter.
        const OperatorWidgetGroup::EList list = OperatorWidgetGroup::pickerListOf(p.eType);
        if (list == OperatorWidgetGroup::eListCount) continue;
        auto* picker = g.at<HDRPositionPicker>(list, counters[list]++);
        if (picker == nullptr) continue;
        picker->copyDefaultsTo(v);
        showPickerValues(picker, p.eType, v);
    }
    // Only a ticked operator takes part in the result, so only then is a recomputation asked for;
    // the icons are redrawn because the mode went back to the first entry.
    if (pListWidgetItem->checkState() == Qt::Checked) requestRecalculation();
    updateLayerIcons();
    updateListHeader();
}

void HDRPostProcessingDockWidget::selectOperator(int row)
{
    // A negative row, as when the list has no current row, changes nothing.
    if (row < 0) return;
    if (m_pChosenList->count() == 0)
    {
        showParameterArea(false);
    }
    else if (row < m_pChosenList->count())
    {
        // The catalogue row of the list row is also the index of its parameter page.
        const int c = rowOfListItem(row);
        if (c >= 0 && c < m_pParameterPages->count())
        {
            pageWidgets(c);
            m_pParameterPages->setCurrentIndex(c);
        }
        showParameterArea(c >= 0);
        {
            // Blocked so that this selection made by the code emits no selection signals from the
            // list.
            const QSignalBlocker block(m_pChosenList);
            m_pChosenList->setCurrentRow(row);
        }
        // The page is filled from the record at the same index, read through a const reference so
        // the shared QVector is not detached.
        if (c >= 0 && m_pCurrentPostProcessing != nullptr &&
            row < m_pCurrentPostProcessing->m_vecOperators.size())
            loadPageValues(c, std::as_const(m_pCurrentPostProcessing->m_vecOperators)[row]);
    }
    rebuildActiveSnapshot();
    if (content() != nullptr) content()->adjustSize();
}

// ---- Editing ------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::parameterValueChanged()
{
    if (m_pChosenList->count() == 0 || m_pCurrentPostProcessing == nullptr) return;
    const int r = m_pChosenList->currentRow();
    const int c = rowOfListItem(r);
    QVector<SOperator>& stack = m_pCurrentPostProcessing->m_vecOperators;
    if (c < 0 || c >= m_vecWidgetGroups.size() || r < 0 || r >= stack.size()) return;
    const OperatorWidgetGroup& g = pageWidgets(c);
    OperatorWidgetGroup::EList list;
    int k = 0;
    // The sender gives the widget kind and its index k on the page; parameterRow turns that pair
    // into the parameter index within the record.
    if (!g.find(sender(), list, k)) return;
    const int p = g.parameterRow(list, k);
    if (p < 0 || p >= stack[r].parameters.size()) return;
    float* v = stack[r].parameters[p].pfValues;
    bool changed = false;
    switch (list)
    {
    case OperatorWidgetGroup::eSlider:
    {
        const float now = g.at<HDRSlider>(list, k)->relativeValue();
        // A slider move below 0.0002 of the relative range counts as no change, though the new
        // value is still stored.
        changed = std::fabs(v[0] - now) >= 0.0002f;
        v[0] = now;
        break;
    }
    case OperatorWidgetGroup::eCombo:
    case OperatorWidgetGroup::eOpacity:
    {
        // A combo and the opacity box with the same index k form one parameter, so a change of
        // either stores both: v[0] the mode id, v[1] the opacity.
        auto* combo = g.at<GUI::CComboBox>(OperatorWidgetGroup::eCombo, k);
        auto* opacity = g.at<GUI::CDoubleSpinBox>(OperatorWidgetGroup::eOpacity, k);
        const float id = float(modeIdOf(combo)), amount = float(opacity->value());
        changed = std::fabs(v[0] - id) >= 0.002f || std::fabs(v[1] - amount) >= 0.001f;
        v[0] = id;
        v[1] = amount;
        break;
    }
    default:
    {
        float now[PICKER_VALUES];
        g.at<HDRPositionPicker>(list, k)->copyValuesTo(now);
        // Only the leading values a picker kind uses are compared, while all PICKER_VALUES values
        // are stored. Example: a position picker compares its two coordinates, a spline two per
        // point.
        const int compared = list == OperatorWidgetGroup::ePosition ? 2
                             : list == OperatorWidgetGroup::eLine   ? 4
                             : list == OperatorWidgetGroup::eSpline ? 2 * SPLINE_POINTS
                             : list == OperatorWidgetGroup::eColour ? 5
                                                                    : PICKER_VALUES;
        changed = !std::equal(now, now + compared, v);
        std::copy(now, now + PICKER_VALUES, v);
        break;
    }
    }
    // A new mode or opacity can change the row's layer flags, so the icons are redrawn.
    if (list == OperatorWidgetGroup::eCombo || list == OperatorWidgetGroup::eOpacity) updateLayerIcons();
    const bool ticked = m_pChosenList->item(r)->checkState() == Qt::Checked;
    // markCurrentChanged runs only for a real change of a ticked row, while the update signal goes
    // out for every edit of a ticked row; edits of unticked rows are stored with neither.
    if (changed && ticked) markCurrentChanged();
    if (ticked) emit updateCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::opactiySpinBoxValueChanged()
{
    // While the calculation reports active (value 1), opacity changes are dropped: neither stored
    // nor sent.
    if (MP_UI_GetCalculationActive() == 1) return;
    parameterValueChanged();
}

// ---- Activation and order -----------------------------------------------------------------

void HDRPostProcessingDockWidget::operatorItemChanged(QListWidgetItem* pListWidgetItem)
{
    if (pListWidgetItem == nullptr || m_pCurrentPostProcessing == nullptr) return;
    const int r = m_pChosenList->row(pListWidgetItem);
    QVector<SOperator>& stack = m_pCurrentPostProcessing->m_vecOperators;
    if (r < 0 || r >= stack.size()) return;
    const bool active = pListWidgetItem->checkState() == Qt::Checked;
    // A row with no snapshot entry counts as changed, since before is then the opposite of the new
    // state.
    const bool before = r < m_vecActiveSnapshot.size() ? m_vecActiveSnapshot[r] : !active;
    // Comparing through a const reference first means an unchanged value does not detach the
    // shared QVector.
    if (std::as_const(stack)[r].bActive != active) stack[r].bActive = active;
    if (before != active) requestRecalculation();
    rebuildActiveSnapshot();
    updateListHeader();
}

void HDRPostProcessingDockWidget::choosenFilterButtonClicked()
{
    // The sender's position among the four stack buttons picks the action: 0 ticks all, 1 ticks
    // rows up to the last selected one, 2 ticks the selected rows, 3 unticks all; a sender not in
    // the array gives 4 and nothing happens.
    const int which = int(std::find(std::begin(m_apStackButtons), std::end(m_apStackButtons), sender()) -
                          std::begin(m_apStackButtons));
    if (which >= 4) return;
    const int n = m_pChosenList->count();
    int lastSelected = -1;
    for (int r = 0; r < n; ++r)
        if (m_pChosenList->item(r)->isSelected()) lastSelected = r;
    {
        // Blocked so each tick does not go through the list's item-changed handling one by one;
        // the records follow from the snapshot afterwards in one pass with a single recomputation.
        const QSignalBlocker block(m_pChosenList);
        for (int r = 0; r < n; ++r)
        {
            QListWidgetItem* item = m_pChosenList->item(r);
            bool on = false;
            switch (which)
            {
            case 0:
                on = true;
                break;
            case 1:
                // With no selection lastSelected is -1 and max gives 0, so only the first row is
                // ticked; with rows 1 and 3 selected, rows 0 to 3 are ticked.
                on = r <= std::max(lastSelected, 0);
                break;
            case 2:
                on = item->isSelected();
                break;
            default:
                on = false;
                break;
            }
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    rebuildActiveSnapshot();
    if (m_pCurrentPostProcessing != nullptr)
    {
        QVector<SOperator>& stack = m_pCurrentPostProcessing->m_vecOperators;
        for (int r = 0; r < n && r < stack.size(); ++r)
            if (std::as_const(stack)[r].bActive != m_vecActiveSnapshot[r])
                stack[r].bActive = m_vecActiveSnapshot[r];
        // Asked for even when no state changed.
        requestRecalculation();
    }
    updateListHeader();
}

void HDRPostProcessingDockWidget::operatorOrderChanged()
{
    if (m_pCurrentPostProcessing == nullptr) return;
    QVector<SOperator>& stack = m_pCurrentPostProcessing->m_vecOperators;
    // Copy of the old order, needed because the stack is rebuilt from it.
    const QVector<SOperator> before = stack;
    // Entry i holds the former index of the row now at position i. Example: order {2, 0, 1}
    // rebuilds the stack as old records 2, 0, 1.
    const QVector<int>& order = g_vecListWidgetOrder;
    // A move keeps every row: anything else leaves the records as they were.
    if (order.size() != before.size() || order.size() != m_pChosenList->count()) return;
    for (const int j : order)
        if (j < 0 || j >= before.size()) return;
    stack.clear();
    stack.reserve(before.size());
    for (const int j : order)
        stack.append(before[j]);
    rebuildActiveSnapshot();
    const QListWidgetItem* current = m_pChosenList->currentItem();
    // A recomputation is asked for only when the current row is ticked.
    if (current != nullptr && current->checkState() != Qt::Unchecked) requestRecalculation();
}

// ---- Hover help and buttons of later features ---------------------------------------------

void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem* item)
{
    auto* list = qobject_cast<QListWidget*>(sender());
    if (list == nullptr || item == nullptr) return;
    // The tool tip is set on the list that sent the hover, with the help of the hovered item's
    // operator; an unknown operator gives an empty text.
    list->setToolTip(DockToolTip(operatorDescription(rowOfOperator(item->data(Qt::UserRole).toUInt()))));
}

void HDRPostProcessingDockWidget::textureButtonPressed()
{
    const int c = rowOfListItem(m_pChosenList->currentRow());
    if (c < 0 || c >= m_vecWidgetGroups.size()) return;
    const OperatorWidgetGroup& g = pageWidgets(c);
    QObject* button = sender();
    // Only texture buttons of the current row's page are accepted; each carries its slider as the
    // kTextureSliderProperty property.
    if (button == nullptr || !g.lists[OperatorWidgetGroup::eTexture].contains(qobject_cast<QWidget*>(button)))
        return;
    auto* slider = qobject_cast<HDRSlider*>(button->property(kTextureSliderProperty).value<QObject*>());
    if (slider == nullptr) return;
    // A negative result means the choice was cancelled. Otherwise the slider takes the stepped
    // value and valueUpdated is emitted by hand, so the slider's usual update path stores it.
    const int texture = PostProcessingDockHost().chooseTexture(slider);
    if (texture < 0) return;
    slider->setSteppedValue(texture);
    emit slider->valueUpdated();
}

// The result once per layer mode of the selected operator, picked from thumbnails. Each
// row is chosen with the combo's signals on: its own change handling applies the mode
// and computes the result.
void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked()
{
    const int c = rowOfListItem(m_pChosenList->currentRow());
    if (c < 0 || c >= m_vecWidgetGroups.size()) return;
    // Only the page's first combo is browsed.
    auto* combo = pageWidgets(c).at<QComboBox>(OperatorWidgetGroup::eCombo, 0);
    if (combo == nullptr || combo->count() == 0) return;
    CVariantBrowserSession session(VariantBrowserHost());
    session.forcePreviewMode();
    SVariantRows rows;
    rows.count = combo->count();
    rows.current = combo->currentIndex();
    // The browser reads row texts from the combo and renders a row by setting the combo's index,
    // which runs the combo's own change handling.
    rows.text = [combo](int row) { return combo->itemText(row); };
    rows.render = [combo](int row) { combo->setCurrentIndex(row); };
    const int target = session.run(rows);
    if (target == kBrowserCancelled) return;
    // A negative target other than the cancel value does not set the combo here.
    if (target >= 0) combo->setCurrentIndex(target);
    if (session.modeChanged())
        session.restoreMode();
    else
        requestRecalculation();
    session.restoreView();
}

// ---- Geometry buttons ---------------------------------------------------------------------

void HDRPostProcessingDockWidget::geometryButtonPressed()
{
    const int c = rowOfListItem(m_pChosenList->currentRow());
    if (c < 0 || c >= m_vecWidgetGroups.size()) return;
    const OperatorWidgetGroup& g = pageWidgets(c);
    QObject* s = sender();
    int k = 0;
    OperatorWidgetGroup::EList action = OperatorWidgetGroup::eListCount;
    // After the match the loop's ++k still runs once before the condition ends it, so the matching
    // index is k - 1. Example: a copy button at index 2 leaves k at 3 and the picker at 2.
    for (; k < g.count(OperatorWidgetGroup::eGeometry) && action == OperatorWidgetGroup::eListCount; ++k)
        for (const OperatorWidgetGroup::EList l :
             {OperatorWidgetGroup::eGeoPreset, OperatorWidgetGroup::eGeoEdit, OperatorWidgetGroup::eGeoCopy,
              OperatorWidgetGroup::eGeoPaste, OperatorWidgetGroup::eGeoClear})
            if (s != nullptr && g.at<QWidget>(l, k) == s) action = l;
    auto* picker = g.at<HDRPositionPicker>(OperatorWidgetGroup::eGeometry, k - 1);
    if (action == OperatorWidgetGroup::eListCount || picker == nullptr) return;
    std::printf("corresponding GeometryPicker found\n");
    std::fflush(stdout);
    // Enables the paste buttons of every page and saves all 32 geometry sets of this picker, eight
    // values each, into m_afGeometrySets.
    auto copyToClipboard = [this, picker]
    {
        for (const OperatorWidgetGroup& group : std::as_const(m_vecWidgetGroups))
            for (QWidget* paste : group.lists[OperatorWidgetGroup::eGeoPaste])
                if (paste != nullptr) paste->setEnabled(true);
        for (int set = 0; set < 32; ++set)
        {
            float* v = m_afGeometrySets[set];
            picker->getGeometryPoints(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], set);
        }
    };
    switch (action)
    {
    case OperatorWidgetGroup::eGeoCopy:
        copyToClipboard();
        return;
    case OperatorWidgetGroup::eGeoPaste:
        if (!confirmSafetyQuestion(tr("Geometrien einfügen"),
                                   tr("Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?")))
            return;
        // Pasting overwrites all 32 sets of this picker from m_afGeometrySets, then announces the
        // new values once.
        for (int set = 0; set < 32; ++set)
        {
            const float* v = m_afGeometrySets[set];
            picker->setGeometryPoints(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], set);
        }
        picker->emitValueUpdated();
        break;
    case OperatorWidgetGroup::eGeoClear:
        if (confirmSafetyQuestion(tr("Alle Geometrien löschen"),
                                  tr("Sollen alle Geometrien für diesen Effekt entfernt werden?")))
        {
            picker->applyPointValues(false);
            picker->emitValueUpdated();
        }
        break;
    case OperatorWidgetGroup::eGeoPreset:
    {
        float x0 = 0.0f;
        bool used = false;
        // A set counts as used when its first value is non-zero; the search stops at the first
        // used set.
        for (int set = 0; set < 32 && !used; ++set)
        {
            picker->getGeometryPoints(&x0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      set);
            used = x0 != 0.0f;
        }
        // The former shapes can be pasted back.
        if (used) copyToClipboard();
        const int index = PostProcessingDockHost().chooseGradientPreset();
        // A negative index keeps the geometry; any other index clears it, and only an index below
        // GRADIENT_PRESET_COUNT then loads that preset into set 0. The update is announced in
        // every case.
        if (index >= 0)
        {
            picker->applyPointValues(false);
            if (index < GRADIENT_PRESET_COUNT)
            {
                const float* v = g_afGradientPresets[index];
                picker->setGeometryPoints(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], 0);
            }
        }
        picker->emitValueUpdated();
        break;
    }
    case OperatorWidgetGroup::eGeoEdit:
    {
        const QListWidgetItem* item = m_pChosenList->currentItem();
        // A program-closed painter leaves the operator as it is.
        if (!PostProcessingDockHost().showGeometryPainter(picker, item != nullptr ? item->text() : QString()))
            return;
        break;
    }
    default:
        return;
    }
    // Reached after paste, clear, preset and an accepted edit; copy and declined questions return
    // before it.
    updateLayerIcons();
}
