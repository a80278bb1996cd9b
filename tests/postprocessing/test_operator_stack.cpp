// The operator stack of the post-processing dock, driven through its real controls: the
// catalogue lists, the stack list with its menu and drops, the parameter pages and the
// list filters. The current object's operator vector must stay in step with the list,
// and every change must ask for exactly the recomputations it should.
#include "DockTestSupport.h"

#include "postprocessing/GradientPresets.h"
#include "postprocessing/HDRPositionPicker.h"
#include "postprocessing/OperatorCatalogue.h"
#include "postprocessing/OperatorCatalogueLists.h"

#include "model/ExposureSeries.h"

#include "gui/GUI_Inputs.h"
#include "gui/GUI_Sliders.h"
#include "gui/HDRCollapsible.h"
#include "gui/HDRSlider.h"
#include "gui/ThemeIcons.h"

#include "engine/MP_KernelRegistry.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The catalogue item of an operator kind.
QListWidgetItem* catalogueItem(SDockUnderTest& d, int c)
{
    return d->catalogueItems()[c];
}

int indexOfName(SDockUnderTest& d, const QString& name)
{
    for (int c = 0; c < d->catalogue().count(); ++c)
        if (d->catalogue().entry(c).record.strName == name) return c;
    return -1;
}

// First catalogue operator whose controls, in row order, are exactly these kinds.
int indexWithKinds(SDockUnderTest& d, std::initializer_list<int> kinds)
{
    for (int c = 0; c < d->catalogue().count(); ++c)
    {
        const auto& controls = d->catalogue().entry(c).controls;
        if (controls.size() != qsizetype(kinds.size())) continue;
        bool same = true;
        int i = 0;
        for (int kind : kinds)
            same = same && controls[i++].eKind == kind;
        if (same) return c;
    }
    return -1;
}

int firstWithKind(SDockUnderTest& d, int kind)
{
    for (int c = 0; c < d->catalogue().count(); ++c)
        for (const auto& control : d->catalogue().entry(c).controls)
            if (control.eKind == kind && control.bShown) return c;
    return -1;
}

QVector<SOperator>& stack(SDockUnderTest& d)
{
    return d.pp.m_vecOperators;
}

// Answers the next modal box with its no (or yes) button.
void answerNextBox(bool yes)
{
    QTimer::singleShot(0,
                       [yes]
                       {
                           auto* box = qobject_cast<HDRMessageBox*>(QApplication::activeModalWidget());
                           if (box != nullptr) (yes ? box->yesButton() : box->noButton())->click();
                       });
}

// Rows of the stack list by text.
QStringList rowTexts(SDockUnderTest& d)
{
    QStringList texts;
    for (int i = 0; i < d->chosenList()->count(); ++i)
        texts << d->chosenList()->item(i)->text();
    return texts;
}

QStringList recordNames(SDockUnderTest& d)
{
    QStringList names;
    for (const SOperator& op : std::as_const(stack(d)))
        names << op.strName;
    return names;
}
} // namespace

// Every catalogue operator: adding it appends a ticked, selected row whose record rows
// follow its page, and its page holds one widget per control.
TEST(OperatorStack, AddingEveryCatalogueOperatorFollowsItsPage)
{
    CDockTestHost host;
    SDockUnderTest d;
    d->expertButton()->click();
    const COperatorCatalogue& catalogue = d->catalogue();
    ASSERT_EQ(d->widgetGroupCount(), catalogue.count());
    ASSERT_EQ(d->parameterPages()->count(), catalogue.count());
    for (int c = 0; c < catalogue.count(); ++c)
    {
        const SCatalogueEntry& entry = catalogue.entry(c);
        SCOPED_TRACE(entry.record.strName.toStdString());
        const int before = d.recalculations;
        // A double click in the list that holds the operator (an operator whose name another
        // of its type has is in no list).
        QListWidgetItem* item = catalogueItem(d, c);
        if (QListWidget* home = item->listWidget())
            emit home->itemDoubleClicked(item);
        else
            d->addNewOperator(item);
        const int row = d->chosenList()->count() - 1;
        ASSERT_EQ(stack(d).size(), d->chosenList()->count());
        EXPECT_EQ(d.recalculations, before + 1);
        const SOperator& op = stack(d)[row];
        EXPECT_EQ(op.strKernel, entry.record.strKernel);
        EXPECT_TRUE(op.bActive);
        EXPECT_EQ(d->chosenList()->item(row)->checkState(), Qt::Checked);
        EXPECT_EQ(d->chosenList()->currentRow(), row);
        EXPECT_EQ(d->parameterPages()->currentIndex(), c);
        ASSERT_EQ(op.parameters.size(), entry.controls.size());
        const OperatorWidgetGroup& g = d->widgetGroup(c);
        int widgets = 0;
        for (int l = OperatorWidgetGroup::eCombo; l <= OperatorWidgetGroup::eGeometry; ++l)
            if (l != OperatorWidgetGroup::eOpacity && l != OperatorWidgetGroup::eTexture)
                widgets += g.count(OperatorWidgetGroup::EList(l));
        EXPECT_EQ(widgets, entry.controls.size());
        for (int i = 0; i < op.parameters.size(); ++i)
        {
            const SParameter& p = op.parameters[i];
            EXPECT_EQ(p.eType, entry.controls[i].eKind) << "row " << i;
            if (p.eType == eCOMBO)
            {
                EXPECT_EQ(p.pfValues[0], 0.0f);
                EXPECT_EQ(p.pfValues[1], 100.0f);
            }
            else if (p.eType == eGEO)
            {
                EXPECT_TRUE(std::all_of(std::begin(p.pfValues), std::end(p.pfValues),
                                        [](float v) { return v == 0.0f; }));
            }
            else if (p.eType == eSLIDER)
            {
                EXPECT_EQ(p.pfValues[0],
                          g.at<HDRSlider>(OperatorWidgetGroup::eSlider, i)->relativeDefaultValue());
                EXPECT_NEAR(p.pfValues[0], entry.controls[i].fDefault, 0.1f);
            }
        }
        // The page says so when nothing would show.
        const bool saysNone = !d->parameterPages()->widget(c)->findChildren<QLabel*>().isEmpty() &&
                              d->parameterPages()->widget(c)->findChildren<QLabel*>().last()->text() ==
                                  "keine Parameter verfügbar";
        EXPECT_EQ(saysNone, !entry.bHasParameters);
    }
    EXPECT_EQ(recordNames(d), rowTexts(d));
}

TEST(OperatorStack, SplineSliderComboGeometryRowsAndSelectionLoadsThePage)
{
    CDockTestHost host;
    SDockUnderTest d;
    const int c = indexWithKinds(d, {eSLIDER, eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO});
    ASSERT_GE(c, 0);
    emit d->postProcessList()->contextItemAdd(catalogueItem(d, c)); // the menu's "hinzufügen"
    ASSERT_EQ(stack(d).size(), 1);
    const SOperator& op = stack(d)[0];
    const QList<int> kinds = {eSLIDER, eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO};
    for (int i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(op.parameters[i].eType, kinds[i]);

    // A second copy with other values: selecting a row loads its values, without a recompute.
    d->copyOperator(d->chosenList()->item(0));
    ASSERT_EQ(stack(d).size(), 2);
    stack(d)[1].parameters[0].pfValues[0] = 0.9f;
    stack(d)[1].parameters[4].pfValues[0] = 39.0f; // blue channel
    stack(d)[1].parameters[4].pfValues[1] = 40.0f;
    const int recalcs = d.recalculations;
    d.pp.m_bChanged = false;
    d->chosenList()->setCurrentRow(0);
    d->chosenList()->setCurrentRow(1);
    const OperatorWidgetGroup& g = d->widgetGroup(c);
    EXPECT_NEAR(g.at<HDRSlider>(OperatorWidgetGroup::eSlider, 0)->relativeValue(), 0.9f, 0.02f);
    EXPECT_EQ(g.at<GUI::CComboBox>(OperatorWidgetGroup::eCombo, 0)->currentData().toInt(), 39);
    EXPECT_EQ(g.at<GUI::CDoubleSpinBox>(OperatorWidgetGroup::eOpacity, 0)->value(), 40.0);
    EXPECT_EQ(d.recalculations, recalcs);
    EXPECT_FALSE(d.pp.m_bChanged);

    // An identifier no entry has selects the last entry.
    stack(d)[0].parameters[4].pfValues[0] = 48.0f;
    d->chosenList()->setCurrentRow(0);
    auto* combo = g.at<GUI::CComboBox>(OperatorWidgetGroup::eCombo, 0);
    EXPECT_EQ(combo->currentIndex(), combo->count() - 1);
}

TEST(OperatorStack, EditsStoreValuesAndRecomputeOnlyForTickedRows)
{
    CDockTestHost host;
    SDockUnderTest d;
    const int c = indexWithKinds(d, {eSLIDER, eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO});
    ASSERT_GE(c, 0);
    d->addNewOperator(catalogueItem(d, c));
    const OperatorWidgetGroup& g = d->widgetGroup(c);
    auto* slider = g.at<HDRSlider>(OperatorWidgetGroup::eSlider, 1);

    struct SCase
    {
        const char* name;
        bool ticked;
        float to;           // new relative slider value
        bool expectChanged; // operators-changed flag
        int expectRecalcs;  // recompute requests
    };
    const float start = stack(d)[0].parameters[1].pfValues[0];
    const SCase cases[] = {
        {"a real move of a ticked row", true, start < 0.5f ? 0.8f : 0.2f, true, 1},
        {"a move below 0.0002 stores but marks nothing", true, -1.0f, false, 1},
        {"an unticked row stores without recomputing", false, 0.33f, false, 0},
    };
    for (const SCase& k : cases)
    {
        SCOPED_TRACE(k.name);
        {
            const QSignalBlocker block(d->chosenList());
            d->chosenList()->item(0)->setCheckState(k.ticked ? Qt::Checked : Qt::Unchecked);
        }
        d.pp.m_bChanged = false;
        const int before = d.recalculations;
        const float target = k.to >= 0.0f ? k.to : stack(d)[0].parameters[1].pfValues[0] + 0.0001f;
        if (k.to >= 0.0f) // as a drag of the slider does
            slider->innerSlider()->setValue(slider->minimum() +
                                            int(float(slider->maximum() - slider->minimum()) * target));
        else
        {
            // Below the slider's own step: the stored value moves by a hair.
            stack(d)[0].parameters[1].pfValues[0] = slider->relativeValue() + 0.0001f;
            emit slider->valueUpdated();
        }
        EXPECT_NEAR(stack(d)[0].parameters[1].pfValues[0], slider->relativeValue(), 1e-6f);
        EXPECT_EQ(d.pp.m_bChanged, k.expectChanged);
        EXPECT_EQ(d.recalculations - before, k.expectRecalcs);
    }

    // The layer combo stores mode and opacity and changes the row's layer icon and help.
    {
        const QSignalBlocker block(d->chosenList());
        d->chosenList()->item(0)->setCheckState(Qt::Checked);
    }
    auto* combo = g.at<GUI::CComboBox>(OperatorWidgetGroup::eCombo, 0);
    const int before = d.recalculations;
    combo->setCurrentIndex(combo->findData(38));
    EXPECT_EQ(stack(d)[0].parameters[4].pfValues[0], 38.0f);
    EXPECT_EQ(d.recalculations, before + 1);
    EXPECT_TRUE(d->chosenList()->item(0)->toolTip().contains("aktiv"));
    g.at<GUI::CDoubleSpinBox>(OperatorWidgetGroup::eOpacity, 0)->setValue(50.0);
    EXPECT_EQ(stack(d)[0].parameters[4].pfValues[1], 50.0f);

    // A picker's finished edit stores all its values.
    auto* spline = g.at<HDRPositionPicker>(OperatorWidgetGroup::eSpline, 0);
    spline->presetCombo()->setCurrentIndex(11);
    const float* preset = g_afSplinePresets[spline->splineCategory()][11];
    EXPECT_TRUE(std::equal(preset, preset + 12, stack(d)[0].parameters[3].pfValues));
}

TEST(OperatorStack, RemovingActivatingAndTheSafetyQuestion)
{
    CDockTestHost host;
    SDockUnderTest d;
    const int a = firstWithKind(d, eSLIDER), b = firstWithKind(d, eCOLOR);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    for (int c : {a, b, a})
        d->addNewOperator(catalogueItem(d, c));
    ASSERT_EQ(stack(d).size(), 3);

    // Ticking recomputes once; an item change that keeps the check state does not.
    int before = d.recalculations;
    d->chosenList()->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(d.recalculations, before + 1);
    EXPECT_FALSE(stack(d)[1].bActive);
    d->chosenList()->item(1)->setText(QStringLiteral("Umbenannt"));
    EXPECT_EQ(d.recalculations, before + 1);

    // Removing an unticked row does not recompute; the records follow the list.
    before = d.recalculations;
    emit d->chosenList()->itemDoubleClicked(d->chosenList()->item(1));
    EXPECT_EQ(d.recalculations, before);
    ASSERT_EQ(stack(d).size(), 2);
    EXPECT_EQ(recordNames(d), rowTexts(d));

    // With the safety questions on, "Nein" keeps the row.
    host.options[QStringLiteral("automatics/m_pAutoSafeBoxCheckBox")] = true;
    answerNextBox(false);
    d->removeOperator(d->chosenList()->item(0));
    EXPECT_EQ(stack(d).size(), 2);
    answerNextBox(true);
    d->removeOperator(d->chosenList()->item(0));
    EXPECT_EQ(stack(d).size(), 1);
    EXPECT_EQ(d.recalculations, before + 1);
    host.options.clear();

    // "alle entfernen" recomputes even when no row was ticked.
    d->chosenList()->item(0)->setCheckState(Qt::Unchecked);
    before = d.recalculations;
    d->chosenList()->setContextItem(nullptr);
    d->chosenList()->removeAllAction()->trigger();
    EXPECT_EQ(d->chosenList()->count(), 0);
    EXPECT_TRUE(stack(d).isEmpty());
    EXPECT_EQ(d.recalculations, before + 1);
    EXPECT_TRUE(d->activeSnapshot().isEmpty());
}

TEST(OperatorStack, StackSwitchesSetTheActiveFlags)
{
    CDockTestHost host;
    SDockUnderTest d;
    const int a = firstWithKind(d, eSLIDER);
    for (int i = 0; i < 4; ++i)
        d->addNewOperator(catalogueItem(d, a));
    auto flags = [&d]
    {
        QString s;
        for (const SOperator& op : std::as_const(stack(d)))
            s += op.bActive ? '1' : '0';
        return s;
    };
    d->chosenList()->clearSelection();
    struct SCase
    {
        QAction* (_QListWidget::*action)() const;
        int selected; // -1 none
        const char* expect;
    };
    const SCase cases[] = {
        {&_QListWidget::filterAllDeactivateAction, -1, "0000"},
        {&_QListWidget::filterAllToggleAction, -1, "1000"}, // no selection: row 0 counts
        {&_QListWidget::filterAllToggleAction, 2, "1110"},
        {&_QListWidget::filterAllSingleAction, 1, "0100"},
        {&_QListWidget::filterAllActivateAction, -1, "1111"},
    };
    for (const SCase& k : cases)
    {
        d->chosenList()->clearSelection();
        if (k.selected >= 0) d->chosenList()->item(k.selected)->setSelected(true);
        const int before = d.recalculations;
        (d->chosenList()->*k.action)()->trigger();
        EXPECT_EQ(flags(), QString::fromLatin1(k.expect));
        EXPECT_EQ(d.recalculations, before + 1);
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(d->chosenList()->item(r)->checkState() == Qt::Checked, k.expect[r] == '1');
    }
}

TEST(OperatorStack, ReorderByMenuAndDrop)
{
    CDockTestHost host;
    SDockUnderTest d;
    const int a = firstWithKind(d, eSLIDER), b = firstWithKind(d, eCOLOR), c = firstWithKind(d, eSPLINE);
    for (int k : {a, b, c})
        d->addNewOperator(catalogueItem(d, k));
    _QListWidget* list = d->chosenList();
    // Row 0 offers no "to the top"; the last row no "to the bottom".
    list->setContextItem(list->item(0));
    EXPECT_FALSE(list->offeredActions().contains(list->toTopAction()));
    EXPECT_TRUE(list->offeredActions().contains(list->toBottomAction()));
    list->setContextItem(list->item(2));
    EXPECT_FALSE(list->offeredActions().contains(list->toBottomAction()));

    const QStringList names = recordNames(d);
    list->setCurrentRow(2);
    int before = d.recalculations;
    list->setContextItem(list->item(2));
    list->toTopAction()->trigger();
    EXPECT_EQ(rowTexts(d), (QStringList{names[2], names[0], names[1]}));
    EXPECT_EQ(recordNames(d), rowTexts(d));
    EXPECT_EQ(d.recalculations, before + 1);

    // A drop back in place emits nothing and changes nothing.
    int orders = 0;
    QObject::connect(list, &_QListWidget::orderChanged, [&orders] { ++orders; });
    listWidgetMoveItems(list, listWidgetItems(list));
    EXPECT_EQ(orders, 0);

    // The bottom entry on an unticked current row moves the records but does not recompute.
    list->item(0)->setCheckState(Qt::Unchecked);
    before = d.recalculations;
    list->setContextItem(list->item(0));
    list->toBottomAction()->trigger();
    EXPECT_EQ(rowTexts(d), (QStringList{names[0], names[1], names[2]}));
    EXPECT_EQ(recordNames(d), rowTexts(d));
    EXPECT_FALSE(stack(d)[2].bActive);
    EXPECT_EQ(d.recalculations, before);
}

// A preset written for another catalogue may bring more rows of a kind than the page
// has widgets: selecting, resetting and editing must not read past the widget lists.
TEST(OperatorStack, SurplusRowsOfAPresetAreLeftAlone)
{
    CDockTestHost host;
    SDockUnderTest d;
    const int c = indexWithKinds(d, {eSLIDER, eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO});
    ASSERT_GE(c, 0);
    SOperator op = d->newOperatorRecord(c);
    for (int kind : {eSLIDER, eSPLINE, eCOMBO, eGEO, eCOLOR, ePOS, eLINE})
    {
        SParameter p;
        p.eType = kind;
        p.pfValues[0] = 0.25f;
        op.parameters.append(p);
    }
    SOperator unknown;
    unknown.setKernel(QStringLiteral("MP_calcPixelNotInCatalogue"));
    unknown.strName = QStringLiteral("Fremd");
    CPostProcessing pp;
    pp.m_vecOperators << op << unknown;
    d->setCurrentPostProcessing(&pp);
    ASSERT_EQ(d->chosenList()->count(), 2);
    d->chosenList()->setCurrentRow(1); // no page: nothing to load
    d->chosenList()->setCurrentRow(0);
    d->resetOperator(d->chosenList()->item(0));
    EXPECT_EQ(pp.m_vecOperators[0].parameters[6].pfValues[0], 0.25f); // the surplus slider row
    emit d->widgetGroup(c).at<HDRSlider>(OperatorWidgetGroup::eSlider, 0)->valueUpdated();
    // Copy, reset and removal of the unknown row do nothing to the records.
    d->copyOperator(d->chosenList()->item(1));
    d->resetOperator(d->chosenList()->item(1));
    EXPECT_EQ(pp.m_vecOperators.size(), 2);
}

TEST(OperatorStack, RequestsWithoutACurrentObjectDoNothing)
{
    CDockTestHost host;
    HDRPostProcessingDockWidget dock(QStringLiteral("Post-Processing"));
    int requests = 0;
    QObject::connect(&dock, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, [&] { ++requests; });
    dock.addNewOperator(dock.catalogueItems()[0]);
    dock.removeAllOperators();
    EXPECT_EQ(dock.chosenList()->count(), 0);
    EXPECT_EQ(requests, 0);
}

TEST(OperatorStack, ResetRestoresTheDefaultsAndRecomputesTickedRows)
{
    CDockTestHost host;
    SDockUnderTest d;
    const int c = indexWithKinds(d, {eSLIDER, eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO});
    d->addNewOperator(catalogueItem(d, c));
    const SOperator fresh = stack(d)[0];
    for (SParameter& p : stack(d)[0].parameters)
        p.pfValues[p.eType == eSLIDER || p.eType == eGEO ? 0 : 1] = 0.77f;
    stack(d)[0].parameters[4].pfValues[0] = 37.0f;
    int before = d.recalculations;
    d->chosenList()->setContextItem(d->chosenList()->item(0));
    d->chosenList()->resetAction()->trigger();
    EXPECT_EQ(d.recalculations, before + 1);
    for (int i = 0; i < fresh.parameters.size(); ++i)
        EXPECT_TRUE(std::equal(std::begin(fresh.parameters[i].pfValues),
                               std::end(fresh.parameters[i].pfValues), stack(d)[0].parameters[i].pfValues))
            << "row " << i;
    // The copy of an inactive row is active and has its values.
    d->chosenList()->item(0)->setCheckState(Qt::Unchecked);
    stack(d)[0].parameters[0].pfValues[0] = 0.61f;
    d->chosenList()->copyAction()->trigger();
    ASSERT_EQ(stack(d).size(), 2);
    EXPECT_TRUE(stack(d)[1].bActive);
    EXPECT_EQ(stack(d)[1].parameters[0].pfValues[0], 0.61f);
    EXPECT_EQ(d->chosenList()->currentRow(), 1);
}

TEST(OperatorStack, GeometryButtonsCopyPasteClearAndPresets)
{
    CDockTestHost host;
    SDockUnderTest d;
    const int c = indexWithKinds(d, {eSLIDER, eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO});
    int other = -1;
    for (int k = 0; k < d->catalogue().count() && other < 0; ++k)
        if (k != c && d->widgetGroup(k).at<QWidget>(OperatorWidgetGroup::eGeoCopy, 0) != nullptr) other = k;
    ASSERT_GE(other, 0);
    d->addNewOperator(catalogueItem(d, c));
    d->addNewOperator(catalogueItem(d, other));
    const OperatorWidgetGroup& g = d->widgetGroup(c);
    const OperatorWidgetGroup& h = d->widgetGroup(other);

    // Nothing to paste before the first copy.
    EXPECT_FALSE(h.at<QPushButton>(OperatorWidgetGroup::eGeoPaste, 0)->isEnabled());
    // Preset 50 on the first operator: set 0 holds it, the rest are clear.
    host.gradientChoices = {50};
    d->chosenList()->setCurrentRow(0);
    g.at<QPushButton>(OperatorWidgetGroup::eGeoPreset, 0)->click();
    const float* geo = stack(d)[0].parameters[5].pfValues;
    const float expect[8] = {1, 0.5f, 0.5f, 0.1f, 0.5f, 1, 0.5f, 0.5f};
    EXPECT_TRUE(std::equal(expect, expect + 8, geo));
    EXPECT_TRUE(std::all_of(geo + 8, geo + 256, [](float v) { return v == 0.0f; }));
    EXPECT_EQ(d.pp.operatorModeFlags(0), 0x80); // normal blending, a geometry set in use

    // Cancelling the chooser keeps the sets and still recomputes.
    host.gradientChoices = {-1};
    int before = d.recalculations;
    g.at<QPushButton>(OperatorWidgetGroup::eGeoPreset, 0)->click();
    EXPECT_TRUE(std::equal(expect, expect + 8, stack(d)[0].parameters[5].pfValues));
    EXPECT_EQ(d.recalculations, before + 1);

    // A preset over used sets kept them for pasting; copy here, paste on the other
    // operator's page: all 32 sets move.
    g.at<QPushButton>(OperatorWidgetGroup::eGeoCopy, 0)->click();
    EXPECT_TRUE(h.at<QPushButton>(OperatorWidgetGroup::eGeoPaste, 0)->isEnabled());
    d->chosenList()->setCurrentRow(1);
    h.at<QPushButton>(OperatorWidgetGroup::eGeoPaste, 0)->click();
    const SOperator& second = stack(d)[1];
    const float* pasted = second.parameters.back().pfValues;
    EXPECT_EQ(second.parameters.back().eType, eGEO);
    EXPECT_TRUE(std::equal(geo, geo + 256, pasted));

    // Clearing with the safety questions off removes every set without asking.
    h.at<QPushButton>(OperatorWidgetGroup::eGeoClear, 0)->click();
    EXPECT_TRUE(std::all_of(stack(d)[1].parameters.back().pfValues,
                            stack(d)[1].parameters.back().pfValues + 256, [](float v) { return v == 0.0f; }));
    EXPECT_FALSE(h.at<QPushButton>(OperatorWidgetGroup::eGeoEdit, 0)->isEnabled()); // no painter here
}

TEST(OperatorStack, GeometryEditRunsThePainterOnTheOperatorsPicker)
{
    CDockTestHost host;
    host.geometryPainter = true;
    SDockUnderTest d;
    const int c = indexWithKinds(d, {eSLIDER, eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO});
    d->addNewOperator(catalogueItem(d, c));
    d->chosenList()->setCurrentRow(0);
    const OperatorWidgetGroup& g = d->widgetGroup(c);
    auto* edit = g.at<QPushButton>(OperatorWidgetGroup::eGeoEdit, 0);
    auto* picker = g.at<HDRPositionPicker>(OperatorWidgetGroup::eGeometry, 0);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isEnabled());
    // The painter stores a shape in the picker and announces it, as it does on every change.
    host.onGeometryPainter = [](HDRPositionPicker* owner)
    {
        owner->setGeometryPoints(1.0f, 0.2f, 0.3f, 0.5f, 0.5f, 1.0f, 0.4f, 0.6f, 0);
        owner->emitValueUpdated();
        return true;
    };
    const int before = d.recalculations;
    edit->click();
    ASSERT_EQ(host.geometryOwners.size(), 1u);
    EXPECT_EQ(host.geometryOwners[0], picker);
    EXPECT_EQ(host.geometryCaptions.value(0), d->chosenList()->item(0)->text());
    const float* geo = stack(d)[0].parameters[5].pfValues;
    EXPECT_EQ(geo[0], 1.0f);
    EXPECT_EQ(geo[6], 0.4f);
    EXPECT_GT(d.recalculations, before);
    // A painter closed by the program changes nothing more.
    host.onGeometryPainter = [](HDRPositionPicker*) { return false; };
    edit->click();
    EXPECT_EQ(host.geometryOwners.size(), 2u);
}

// ---- Catalogue lists: menus, filters and hover help ----------------------------------------

TEST(OperatorLists, FilterMenuWorksTheTypeSwitches)
{
    CDockTestHost host;
    SDockUnderTest d;
    HDRPostProcessListWidget* list = d->postProcessList();
    // Over empty space: no "hinzufügen", all, none and six type entries (separators as null).
    list->setContextItem(nullptr);
    QList<QAction*> actions = list->menuActions();
    EXPECT_FALSE(actions.contains(list->addAction()));
    EXPECT_EQ(actions.size(), 9);
    // The exposure entry shows its switch: off, then on after choosing it.
    d->typeSwitch(3)->setChecked(false);
    list->menuActions();
    EXPECT_EQ(list->filterIconName(HDRPostProcessListWidget::eExposure), "FilterListLuminanceInActive");
    list->filterAction(HDRPostProcessListWidget::eExposure)->trigger();
    EXPECT_TRUE(d->typeSwitch(3)->isChecked());
    list->menuActions();
    EXPECT_EQ(list->filterIconName(HDRPostProcessListWidget::eExposure), "FilterListLuminanceActive");

    // "none" hides every filter item; "all" shows them again.
    list->filterAction(HDRPostProcessListWidget::eNone)->trigger();
    for (int i = 0; i < list->count(); ++i)
        EXPECT_TRUE(list->item(i)->isHidden());
    list->filterAction(HDRPostProcessListWidget::eAll)->trigger();
    for (int i = 0; i < list->count(); ++i)
        EXPECT_FALSE(list->item(i)->isHidden());
    EXPECT_GT(host.highlights, 0);

    // "hinzufügen" over an item adds it like a double click.
    list->setContextItem(list->item(0));
    list->addAction()->trigger();
    ASSERT_EQ(d->chosenList()->count(), 1);
    EXPECT_EQ(d->chosenList()->item(0)->data(Qt::UserRole), list->item(0)->data(Qt::UserRole));
    // The tone-mapping list offers nothing over empty space.
    d->tonemappingList()->setContextItem(nullptr);
    EXPECT_TRUE(d->tonemappingList()->menuActions().isEmpty());
}

TEST(OperatorLists, SearchPanoramaAndImportanceFilters)
{
    CDockTestHost host;
    SDockUnderTest d;
    HDRPostProcessListWidget* list = d->postProcessList();
    auto shown = [list]
    {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            if (!list->item(i)->isHidden()) names << list->item(i)->text();
        return names;
    };
    d->filterSearchEdit()->setText(QStringLiteral("maske"));
    EXPECT_TRUE(shown().contains(QStringLiteral("Maske - Details")));
    for (const QString& name : shown())
        EXPECT_TRUE(name.contains(QStringLiteral("maske"), Qt::CaseInsensitive));
    d->filterSearchEdit()->setText(QString(QChar('x')).repeated(150));
    EXPECT_EQ(d->filterSearchEdit()->text().size(), 100);
    d->filterSearchEdit()->clear();

    d->filterPanoramaButton()->click();
    for (const QString& name : shown())
    {
        const int c = indexOfName(d, name);
        EXPECT_TRUE(d->catalogue().entry(c).record.bPano) << name.toStdString();
    }
    d->filterPanoramaButton()->click();

    d->importanceButton(2)->click();
    EXPECT_FALSE(d->importanceButton(0)->isChecked());
    for (const QString& name : shown())
        EXPECT_EQ(
            MP_getKernelFilterClass(d->catalogue().entry(indexOfName(d, name)).record.strKernel.toLatin1()),
            2);
}

TEST(OperatorLists, ToneMappingListHeightFollowsItsVisibleItems)
{
    CDockTestHost host;
    SDockUnderTest d;
    QListWidget* list = d->tonemappingList();
    // Six more items of class 1 next to the built-in one.
    const int c = 0;
    ASSERT_EQ(d->catalogue().entry(c).record.eType, 0);
    d->tmImportanceButton(0)->click();
    const int all = list->count();
    int expected = std::max(70, 18 * all - 2);
    EXPECT_EQ(list->height(), expected);
    for (int i = 0; i < 5; ++i)
        list->addItem(new QListWidgetItem(*d->catalogueItems()[c]));
    d->updateFilterTMList();
    EXPECT_EQ(list->height(), std::max(70, 18 * (all + 5) - 2));
}

TEST(OperatorLists, HoverHelpIsEscaped)
{
    CDockTestHost host;
    SDockUnderTest d;
    emit d->postProcessList()->itemEntered(d->postProcessList()->item(0));
    EXPECT_TRUE(d->postProcessList()->toolTip().startsWith("<H4><p>"));
    EXPECT_FALSE(d->postProcessList()->toolTip().contains("<script"));
}

// The expert area with three operators and the page of a curve operator. A person can
// look at it: NIVOREL_STACK_SCREENSHOT names the PNG file.
TEST(OperatorStack, ExpertAreaWithThreeOperatorsAndACurvePage)
{
    CDockTestHost host;
    GUI::UseIconTheme();
    SDockUnderTest d;
    d->expertButton()->click();
    d->postProcessSection()->setExpanded(true);
    const int a = firstWithKind(d, eCOLOR);
    const int b = firstWithKind(d, ePOS);
    const int c = indexWithKinds(d, {eSLIDER, eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO});
    for (int k : {a, b, c})
        d->addNewOperator(catalogueItem(d, k));
    d->chosenList()->item(1)->setCheckState(Qt::Unchecked);
    d->widgetGroup(c)
        .at<GUI::CComboBox>(OperatorWidgetGroup::eCombo, 0)
        ->setCurrentIndex(d->widgetGroup(c).at<GUI::CComboBox>(OperatorWidgetGroup::eCombo, 0)->findData(38));
    d->chosenList()->setCurrentRow(2);
    d->resize(282, 1900);
    d->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(d->parameterPages()->isVisible());
    EXPECT_EQ(d->parameterPages()->currentIndex(), c);
    const QImage picture = d->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    const QString path = qEnvironmentVariable("NIVOREL_STACK_SCREENSHOT");
    if (!path.isEmpty()) picture.save(path);
}

// Pages are built when first needed: a page first opened after the dock was given its object
// shows the object's image as one built at start-up would (position pickers reach to the
// picture's edges).
TEST(OperatorStack, PageFirstOpenedLaterFollowsTheObjectsImage)
{
    CDockTestHost host;
    CExposureSeries series;
    series.m_iWidth = 640;
    series.m_iHeight = 480;
    ASSERT_EQ(g_pExposureSeries, &series);
    SDockUnderTest d;
    const int c = firstWithKind(d, ePOS);
    ASSERT_GE(c, 0);
    const OperatorWidgetGroup& g = d->widgetGroup(c);
    ASSERT_GT(g.count(OperatorWidgetGroup::ePosition), 0);
    auto* picker = g.at<HDRPositionPicker>(OperatorWidgetGroup::ePosition, 0);
    EXPECT_EQ(picker->spinBox(0)->maximum(), 640);
    EXPECT_EQ(picker->spinBox(1)->maximum(), 480);
    // The page took its place in the stack.
    EXPECT_EQ(d->parameterPages()->count(), d->catalogue().count());
    EXPECT_TRUE(d->parameterPages()->widget(c)->isAncestorOf(picker));
}
