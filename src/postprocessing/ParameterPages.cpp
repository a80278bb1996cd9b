// The parameter pages of the catalogue's operators: one group box per operator with one
// widget per control, and the widget group that finds them again by kind.
#include "postprocessing/ParameterPages.h"
#include "postprocessing/PostProcessingDockHost.h"

#include "postprocessing/HDRPositionPicker.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/OperatorCatalogue.h"
#include "postprocessing/OperatorCatalogueLists.h"

#include "gui/GUI_Inputs.h"
#include "gui/GUI_Sliders.h"
#include "gui/HDRSlider.h"
#include "gui/ThemeIcons.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

// Searches the lists that own a parameter row, plus the opacity boxes. Texture and geometry
// buttons are not among them, so they yield false. On false, list and index keep what the caller
// put in them.
bool OperatorWidgetGroup::find(const QObject* widget, EList& list, int& index) const
{
    if (widget == nullptr) return false;
    // Sliders first, then positions, lines, splines, colours, combos and geometries.
    static const EList order[] = {eSlider, ePosition, eLine, eSpline, eColour, eCombo, eOpacity, eGeometry};
    for (const EList l : order)
    {
        // The casts only produce a pointer to compare; indexOf looks at addresses and the object
        // itself is not touched. k is the position within its own list, not the parameter row;
        // parameterRow turns the pair into a row.
        const int k = int(lists[l].indexOf(const_cast<QWidget*>(static_cast<const QWidget*>(widget))));
        if (k >= 0)
        {
            list = l;
            index = k;
            return true;
        }
    }
    return false;
}

// Covers just the kinds edited by an HDRPositionPicker. eListCount stands for "no picker" and is
// no valid index into lists, so callers test for it first.
OperatorWidgetGroup::EList OperatorWidgetGroup::pickerListOf(std::int32_t kind)
{
    switch (kind)
    {
    case ePOS:
        return ePosition;
    case eLINE:
        return eLine;
    case eSPLINE:
        return eSpline;
    case eCOLOR:
        return eColour;
    case eGEO:
        return eGeometry;
    default:
        return eListCount;
    }
}

// Adds up the sizes of the lists that come before the wanted one, then adds k. With three sliders,
// one position and one combo, combo 0 gives 3 + 1 + 0 = row 4. The order must stay the one in
// which newOperatorRecord appends its parameters, or edits land in the wrong row. k is not checked
// against the list's size.
int OperatorWidgetGroup::parameterRow(EList list, int k) const
{
    // Lists in row order and how many rows each kind has.
    static const EList rowOrder[] = {eSlider, ePosition, eLine, eSpline, eColour, eCombo, eGeometry};
    // An opacity shares the parameter row of its combo: mode in value 0, opacity in value 1.
    if (list == eOpacity) list = eCombo;
    int row = 0;
    for (const EList l : rowOrder)
    {
        if (l == list) return row + k;
        row += count(l);
    }
    return -1;
}

// Colour pickers are left out because they show no picture of the image. The four lists visited
// hold no null entries, unlike the geometry button lists, so at() can be used unchecked.
void OperatorWidgetGroup::updateImageRanges() const
{
    for (const EList list : {ePosition, eLine, eSpline, eGeometry})
        for (int k = 0; k < count(list); ++k)
            at<HDRPositionPicker>(list, k)->updateImageRanges();
}

namespace
{
// Catalogue texts (add-on catalogues are outside input) go into rich-text tool tips escaped.
QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}
} // namespace

// Reserves the next catalogue index without building its controls. The stack, the widget groups
// and the built flags grow together, so one index serves all three; calls must therefore come in
// catalogue order. The empty widget keeps the place until buildParameterPage swaps it.
void HDRPostProcessingDockWidget::AddParameterPage()
{
    m_pParameterPages->addWidget(new QWidget(m_pParameterPages));
    m_vecWidgetGroups.append(OperatorWidgetGroup());
    m_vecPageBuilt.append(false);
}

// Builds the page at its first use and returns its group. An index outside the list is not caught
// here, so callers check the range first. The reference points into m_vecWidgetGroups and should
// not be held while pages are added.
const OperatorWidgetGroup& HDRPostProcessingDockWidget::pageWidgets(int c) const
{
    // Building a page on first use changes nothing a caller of a const function can see.
    if (c >= 0 && c < m_vecPageBuilt.size() && !m_vecPageBuilt[c])
        const_cast<HDRPostProcessingDockWidget*>(this)->buildParameterPage(c);
    return m_vecWidgetGroups[c];
}

// Replaces the placeholder by the real page and fills a local group, which is stored near the end.
// Hidden controls get widgets too: the k-th widget of a kind has to match the k-th parameter of
// that kind, whether or not the user sees it.
void HDRPostProcessingDockWidget::buildParameterPage(int index)
{
    const SCatalogueEntry& entry = m_pCatalogue->entry(index);
    // Set before any widget exists, so that a pageWidgets call arriving during the build does not
    // start a second one. Until the group is stored, such a call gets the empty group.
    m_vecPageBuilt[index] = true;
    auto* page = new QGroupBox(entry.record.strName, this);
    // In the place held for it.
    QWidget* placeholder = m_pParameterPages->widget(index);
    // Asked before the swap, because inserting and removing shift the current page. If placeholder
    // 3 is current, the insertion moves it to 4 and its removal makes the stack choose another
    // page, so index 3 is selected again afterwards.
    const bool current = m_pParameterPages->currentIndex() == index;
    m_pParameterPages->insertWidget(index, page);
    m_pParameterPages->removeWidget(placeholder);
    // removeWidget only takes the widget out of the stack; it does not delete it.
    delete placeholder;
    if (current) m_pParameterPages->setCurrentIndex(index);
    auto* layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(9, 0, 10, 11);
    layout->addSpacing(5);

    OperatorWidgetGroup group;
    bool hasParameters = false;
    auto connectPicker = [this](HDRPositionPicker* picker)
    {
        connect(picker, &HDRPositionPicker::valueUpdated, this,
                &HDRPostProcessingDockWidget::parameterValueChanged);
    };
    // Shared by lines, positions, splines and colours. An unshown control's picker is hidden and
    // disabled but still returned, so it goes into its list and keeps the indices after it right.
    auto makePicker = [&](int mode, const SCatalogueControl& control, int category = 0)
    {
        auto* picker = new HDRPositionPicker(mode, control.strName, page, category);
        picker->setFixedWidth(230);
        picker->setToolTip(DockToolTip(escaped(control.strTooltip)));
        if (!control.bShown)
        {
            picker->hide();
            picker->setEnabled(false);
        }
        connectPicker(picker);
        return picker;
    };
    // Collects the controls of one kind in catalogue order. The pointers refer to the entry's own
    // controls, so they hold only while the catalogue entry stays unchanged.
    auto controlsOf = [&entry](int kind)
    {
        QList<const SCatalogueControl*> out;
        for (const SCatalogueControl& c : entry.controls)
            if (c.eKind == kind) out << &c;
        return out;
    };

    // Combos: layer mode and opacity.
    for (const SCatalogueControl* c : controlsOf(eCOMBO))
    {
        auto* row = new QHBoxLayout();
        if (c->bShown)
        {
            auto* browser = new QPushButton(GUI::ThemeIcon("HDRBrowser"), QString(), this);
            browser->setToolTip(DockToolTip(tr("Tooltip LayerMode Browser Button")));
            browser->setFixedSize(32, 26);
            browser->setFlat(true);
            connect(browser, &QPushButton::clicked, this,
                    &HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked);
            row->addWidget(browser);
            browser->hide();
        }
        auto* combo = new GUI::CComboBox(page, false);
        // Created as a child of the dock. A shown box moves to the page when its row is added to
        // the page's layout; a hidden one joins no row and stays with the dock.
        auto* opacity = new GUI::CDoubleSpinBox(this);
        if (c->bShown)
        {
            fillBlendModeComboBox(combo);
            combo->setToolTip(DockToolTip(escaped(c->strTooltip)));
            // Room for the 66 modes and the 15 separators between their 16 groups, 81 rows in all.
            combo->setMaxVisibleItems(BLEND_MODE_COUNT + 15);
            // At least the design's 126 pixels, wider where a mode's name needs it.
            combo->setMinimumWidth(126);
            combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            combo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
            row->addWidget(combo);
            auto* label = new QLabel(tr("Deckkraft"), page);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setStyleSheet(QStringLiteral("font: 9px;"));
            row->addWidget(label);
            opacity->setToolTip(DockToolTip(tr("Tooltip LayerEffekt SpinBox")));
            // As wide as "100%" needs in the user's font.
            opacity->setMinimumWidth(55);
            opacity->setFixedHeight(22);
            opacity->setDecimals(0);
            opacity->setRange(0, 100);
            opacity->setSingleStep(10);
            opacity->setAccelerated(true);
            opacity->setValue(100);
            opacity->setSuffix(QStringLiteral("%"));
            opacity->setContextMenuPolicy(Qt::NoContextMenu);
            // Typed digits are reported once the entry is finished, not one by one: typing 75 does
            // not first send 7.
            opacity->setKeyboardTracking(false);
            row->addWidget(opacity);
            hasParameters = true;
        }
        else
        {
            combo->hide();
            opacity->hide();
        }
        // Connected after the list is filled and the opacity set to 100, so setting up the page
        // does not reach the dock as a user's change.
        connect(combo, &QComboBox::currentIndexChanged, this,
                &HDRPostProcessingDockWidget::parameterValueChanged);
        connect(opacity, &QDoubleSpinBox::valueChanged, this,
                &HDRPostProcessingDockWidget::opactiySpinBoxValueChanged);
        layout->addLayout(row);
        // Appended as a pair, even when hidden, because the same index must find both the combo
        // and its opacity.
        group.lists[OperatorWidgetGroup::eCombo] << combo;
        group.lists[OperatorWidgetGroup::eOpacity] << opacity;
    }

    // Geometry: a hidden picker and, when shown, the five buttons.
    for (const SCatalogueControl* c : controlsOf(eGEO))
    {
        auto* picker = new HDRPositionPicker(HDRPositionPicker::eGeometry, c->strName, page, 0);
        // Hidden in either case; the buttons below are what the user works with. Whether the
        // geometry is offered is kept in the enabled state instead.
        picker->hide();
        picker->setEnabled(c->bShown);
        // A point takes two values, so half of PICKER_VALUES is the number of points; all of them
        // start at the origin.
        for (int i = 0; i < PICKER_VALUES / 2; ++i)
            picker->setDefaultPoint(0.0f, 0.0f, i);
        picker->applyPointValues(false);
        connectPicker(picker);
        layout->addWidget(picker);
        group.lists[OperatorWidgetGroup::eGeometry] << picker;
        if (!c->bShown)
        {
            // The null entries keep the button lists as long as the geometry list, so index k
            // means the same geometry in each. The loop relies on the five button lists standing
            // side by side in EList, from eGeoEdit to eGeoPreset.
            for (int l = OperatorWidgetGroup::eGeoEdit; l <= OperatorWidgetGroup::eGeoPreset; ++l)
                group.lists[l] << nullptr;
            continue;
        }
        struct SButton
        {
            GUI::IconName icon;
            const char* tip;
            int w;
            Qt::Alignment align;
            OperatorWidgetGroup::EList list;
        };
        const SButton buttons[] = {
            {"GeometryEdit", QT_TR_NOOP("Tooltip GeometryButton Select"), 52,
             Qt::AlignLeft | Qt::AlignVCenter, OperatorWidgetGroup::eGeoEdit},
            {"GeometryCopy", QT_TR_NOOP("Tooltip GeometryButtonCopy Select"), 32,
             Qt::AlignRight | Qt::AlignVCenter, OperatorWidgetGroup::eGeoCopy},
            {"GeometryPaste", QT_TR_NOOP("Tooltip GeometryButtonPaste Select"), 32,
             Qt::AlignLeft | Qt::AlignVCenter, OperatorWidgetGroup::eGeoPaste},
            {"GeometryPreset", QT_TR_NOOP("Tooltip GeometryButtonPreset Select"), 32, Qt::AlignCenter,
             OperatorWidgetGroup::eGeoPreset},
            {"GeometryDelete", QT_TR_NOOP("Tooltip GeometryButtonClear Select"), 40,
             Qt::AlignRight | Qt::AlignVCenter, OperatorWidgetGroup::eGeoClear},
        };
        auto* row = new QHBoxLayout();
        // Sorts the buttons by list. On screen the preset button comes before the delete button,
        // while EList has eGeoClear before eGeoPreset, so the loop over the lists cannot use the
        // creation order.
        QWidget* made[OperatorWidgetGroup::eListCount] = {};
        for (const SButton& b : buttons)
        {
            auto* button = new QPushButton(GUI::ThemeIcon(b.icon), QString(), page);
            button->setToolTip(DockToolTip(tr(b.tip)));
            button->setFixedSize(b.w, 32);
            connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::geometryButtonPressed);
            row->addWidget(button, 0, b.align);
            made[b.list] = button;
        }
        // Starts disabled, whatever was copied on another page before this one was built.
        made[OperatorWidgetGroup::eGeoPaste]->setEnabled(false);
        // Without the geometry painter the edit button says that it comes later.
        if (!PostProcessingDockHost().hasGeometryPainter())
        {
            made[OperatorWidgetGroup::eGeoEdit]->setEnabled(false);
            made[OperatorWidgetGroup::eGeoEdit]->setToolTip(
                DockToolTip(tr("Diese Funktion folgt in einer späteren Version.")));
        }
        for (int l = OperatorWidgetGroup::eGeoEdit; l <= OperatorWidgetGroup::eGeoPreset; ++l)
            group.lists[l] << made[l];
        layout->addLayout(row);
        hasParameters = true;
    }

    // Sliders, each with a texture button where it picks a texture.
    for (const SCatalogueControl* c : controlsOf(eSLIDER))
    {
        hasParameters = true;
        auto* row = new QHBoxLayout();
        QPushButton* textureButton = nullptr;
        if (c->bHasTexture)
        {
            auto* button = new QPushButton(GUI::ThemeIcon("TextureSelect"), QString(), page);
            button->setFixedHeight(51);
            button->setVisible(c->bShown);
            connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::textureButtonPressed);
            // Without the main window's texture selector the button says that it comes later.
            const bool selector = PostProcessingDockHost().hasTextureSelector();
            button->setEnabled(selector);
            button->setToolTip(DockToolTip(
                selector ? tr("Tooltip SliderButton Texture Select")
                         : tr("Tooltip SliderButton Texture Select") + QStringLiteral("<br/>") +
                               tr("Diese Funktion folgt in einer späteren Version.")));
            row->addWidget(button);
            textureButton = button;
            // This list has entries only for sliders with a texture, so its index is not the
            // slider's. If only the third slider has one, its button is texture 0 and the slider
            // is 2; the property set below makes the link.
            group.lists[OperatorWidgetGroup::eTexture] << button;
        }
        auto* slider = new HDRSlider(page, c->strName, c->strLow, c->strHigh, c->strUnit, c->iMin, c->iMax, 5,
                                     c->iGrating, false, c->strStyle, false);
        slider->setFixedWidth(230);
        slider->setToolTip(DockToolTip(escaped(c->strTooltip)));
        // The texture button finds the slider it sets.
        if (textureButton != nullptr) textureButton->setProperty(kTextureSliderProperty, QVariant::fromValue<QObject*>(slider));
        // Where there is a texture, its button stands in for the slider, which stays hidden but
        // enabled. The slider still holds the parameter's value, so it must exist and be listed.
        slider->setVisible(c->bShown && !c->bHasTexture);
        slider->setEnabledQuiet(c->bShown);
        // The default is kept apart from the current value because newOperatorRecord reads it back
        // later, after the user may have moved the slider. Both are set before the connection to
        // the dock is made.
        slider->setRelativeDefaultValue(c->fDefault);
        slider->initRelativeValue(c->fDefault);
        slider->setIsRadius(c->bIsRadius);
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
        slider->setContextMenuPolicy(Qt::CustomContextMenu);
        // The requested position is in the slider's own coordinates, so the slider is passed along
        // with it.
        connect(slider, &QWidget::customContextMenuRequested, this,
                [this, slider](const QPoint& at) { showSliderMenu(slider, at); });
        row->addWidget(slider);
        layout->addLayout(row);
        group.lists[OperatorWidgetGroup::eSlider] << slider;
    }

    for (const SCatalogueControl* c : controlsOf(eLINE))
    {
        HDRPositionPicker* picker = makePicker(HDRPositionPicker::eLine, *c);
        // Values 0 and 1 are the start point's x and y, values 2 and 3 those of the second point.
        // The defaults have to be in place before applyPointValues is called.
        picker->setDefaultPoint(c->afValues[0], c->afValues[1], 0);
        picker->setDefaultPoint(c->afValues[2], c->afValues[3], 1);
        picker->applyPointValues(false);
        layout->addWidget(picker);
        group.lists[OperatorWidgetGroup::eLine] << picker;
        hasParameters = true;
    }
    for (const SCatalogueControl* c : controlsOf(ePOS))
    {
        HDRPositionPicker* picker = makePicker(HDRPositionPicker::ePosition, *c);
        picker->setPositionType(int(c->uPositionType));
        picker->setDefaultPoint(c->afValues[0], c->afValues[1], 0);
        picker->applyPointValues(false);
        layout->addWidget(picker);
        group.lists[OperatorWidgetGroup::ePosition] << picker;
        hasParameters = true;
    }
    for (const SCatalogueControl* c : controlsOf(eSPLINE))
    {
        HDRPositionPicker* picker = makePicker(HDRPositionPicker::eSpline, *c, int(c->uCategory));
        // A spline gets its curve from a category and preset number, not from afValues as the line
        // and position pickers do.
        picker->setSplinePreset(int(c->uCategory), int(c->uPreset));
        picker->setSplineColour(int(c->uColour));
        layout->addWidget(picker);
        group.lists[OperatorWidgetGroup::eSpline] << picker;
        hasParameters = true;
    }
    for (const SCatalogueControl* c : controlsOf(eCOLOR))
    {
        HDRPositionPicker* picker = makePicker(HDRPositionPicker::eColour, *c);
        // The catalogue keeps the three colour components in values 0 to 2, whereas a parameter
        // record has them in 2 to 4, as showPickerValues reads them.
        picker->setDefaultColour(c->afValues[0], c->afValues[1], c->afValues[2]);
        picker->applyPointValues(false);
        layout->addWidget(picker);
        group.lists[OperatorWidgetGroup::eColour] << picker;
        hasParameters = true;
    }
    // The pictures show the current object's image, as those of the pages built before.
    if (m_bPagesFollowObject) group.updateImageRanges();
    // From here on pageWidgets returns the filled lists.
    m_vecWidgetGroups[index] = group;

    if (!hasParameters)
    {
        auto* label = new QLabel(tr("keine Parameter verfügbar"), page);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setStyleSheet(QStringLiteral("font: italic"));
        label->setFixedSize(233, 15);
        layout->addWidget(label);
    }
}

// Takes the fixed fields from the catalogue record and the parameters from the page's defaults,
// not from what its widgets show now, so a new operator does not inherit the settings of another
// one. This builds the page if it was not used yet. An index outside the catalogue or the pages
// gives a default-constructed record.
SOperator HDRPostProcessingDockWidget::newOperatorRecord(int c) const
{
    SOperator op;
    if (c < 0 || c >= m_pCatalogue->count() || c >= m_vecWidgetGroups.size()) return op;
    const SOperator& t = m_pCatalogue->entry(c).record;
    op.bActive = true;
    op.strKernel = t.strKernel;
    op.iKernelId = t.iKernelId;
    op.strName = t.strName;
    op.eType = t.eType;
    op.iprecalcSmooth = t.iprecalcSmooth;
    op.bReadBWPoint = t.bReadBWPoint;
    op.bCalcBW = t.bCalcBW;
    op.bCalcGradation = t.bCalcGradation;
    const OperatorWidgetGroup& g = pageWidgets(c);
    // The returned reference points into op.parameters and the next append may move it, so each
    // caller fills its row before adding another.
    auto append = [&op](std::int32_t kind) -> SParameter&
    {
        op.parameters.append(SParameter());
        op.parameters.back().eType = kind;
        return op.parameters.back();
    };
    for (int k = 0; k < g.count(OperatorWidgetGroup::eSlider); ++k)
        append(eSLIDER).pfValues[0] =
            g.at<HDRSlider>(OperatorWidgetGroup::eSlider, k)->relativeDefaultValue();
    // Rows must follow in the order parameterRow counts: sliders, these four kinds as listed,
    // combos, geometries.
    const std::pair<OperatorWidgetGroup::EList, std::int32_t> pickers[] = {
        {OperatorWidgetGroup::ePosition, ePOS},
        {OperatorWidgetGroup::eLine, eLINE},
        {OperatorWidgetGroup::eSpline, eSPLINE},
        {OperatorWidgetGroup::eColour, eCOLOR}};
    for (const auto& [list, kind] : pickers)
        for (int k = 0; k < g.count(list); ++k)
            g.at<HDRPositionPicker>(list, k)->copyDefaultsTo(append(kind).pfValues);
    for (int k = 0; k < g.count(OperatorWidgetGroup::eCombo); ++k)
    {
        SParameter& p = append(eCOMBO);
        // Mode identifier 0 at an opacity of 100 percent.
        p.pfValues[0] = 0.0f;
        p.pfValues[1] = 100.0f;
    }
    for (int k = 0; k < g.count(OperatorWidgetGroup::eGeometry); ++k)
        g.at<HDRPositionPicker>(OperatorWidgetGroup::eGeometry, k)->copyDefaultsTo(append(eGEO).pfValues);
    return op;
}

// Matches rows to widgets by kind and occurrence, not by row number. For the rows slider, combo,
// slider, the values go to slider 0, combo 0 and slider 1, so a record whose kinds are mixed
// differently still loads. Widgets without a row keep their present value.
void HDRPostProcessingDockWidget::loadPageValues(int c, const SOperator& op)
{
    if (c < 0 || c >= m_vecWidgetGroups.size()) return;
    const OperatorWidgetGroup& g = pageWidgets(c);
    int counters[OperatorWidgetGroup::eListCount] = {};
    for (const SParameter& p : op.parameters)
    {
        const float* v = p.pfValues;
        // A record from a preset may hold more rows of a kind than the page has widgets:
        // the surplus rows have no widget and are left alone.
        switch (p.eType)
        {
        case eSLIDER:
            if (auto* slider =
                    g.at<HDRSlider>(OperatorWidgetGroup::eSlider, counters[OperatorWidgetGroup::eSlider]++))
                slider->initRelativeValue(v[0]);
            continue;
        case eCOMBO:
        {
            // Counted before the null test, so a surplus row uses up its number as well.
            const int k = counters[OperatorWidgetGroup::eCombo]++;
            auto* combo = g.at<GUI::CComboBox>(OperatorWidgetGroup::eCombo, k);
            auto* opacity = g.at<GUI::CDoubleSpinBox>(OperatorWidgetGroup::eOpacity, k);
            if (combo == nullptr || opacity == nullptr) continue;
            {
                // An identifier no entry has leaves the last entry selected.
                const QSignalBlocker block(combo);
                const int i = combo->findData(int(v[0]));
                combo->setCurrentIndex(i >= 0 ? i : combo->count() - 1);
                combo->repaint();
            }
            // Blocked like the combo, so that loading a record does not come back through the
            // dock's slots as an edit. The blocker lasts to the end of this case.
            const QSignalBlocker block(opacity);
            opacity->setValue(double(v[1]));
            opacity->repaint();
            continue;
        }
        default:
        {
            // Kinds without a picker give eListCount, which would also lie past the end of
            // counters, so the test has to come before the counting.
            const OperatorWidgetGroup::EList list = OperatorWidgetGroup::pickerListOf(p.eType);
            if (list != OperatorWidgetGroup::eListCount)
                showPickerValues(g.at<HDRPositionPicker>(list, counters[list]++), p.eType, v);
            continue;
        }
        }
    }
}

// The number of values read depends on the kind, so v must be at least that long: a position reads
// v[0] and v[1], a line v[0] to v[3], a colour v[2] to v[4].
void showPickerValues(HDRPositionPicker* picker, std::int32_t kind, const float* v)
{
    if (picker == nullptr) return;
    if (kind == eCOLOR)
        picker->setColour(v[2], v[3], v[4]);
    else
    {
        const int points = kind == ePOS      ? 1
                           : kind == eLINE   ? 2
                           : kind == eSPLINE ? SPLINE_POINTS
                                             : PICKER_VALUES / 2;
        for (int i = 0; i < points; ++i)
            picker->setPoint(v[2 * i], v[2 * i + 1], i);
    }
    picker->updateView();
    // Comes last because the preset is matched against the points just set.
    if (kind == eSPLINE) picker->syncPresetCombo();
}
