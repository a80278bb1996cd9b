/*
 * Builds the RAW window's left scrolling panel: eleven collapsible groups filled from the window's
 * group data with sliders, spin boxes, checkboxes, three custom controls, separators and
 * headlines. Edits to any value control go through OnControlUpdated into the window's
 * m_CurrentData and are announced with SigUpdate(7). UpdateControls then copies m_CurrentData back
 * into the controls and refreshes the changed marks, group expansion, default buttons and preset
 * selectors. The shared g_vecAvailable* lists are filled as controls are created, and
 * ActivateControls derives the g_vecActive* lists from them for the current series. The
 * constructor must build the groups, then the headers, then the controls, and only then call
 * Reset.
 */
#include "raw/RawModuleControls.h"

#include "engine/MP_Settings.h"
#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"
#include "gui/ThemeIcons.h"
#include "model/ExposureSeries.h"
#include "raw/RawModule.h"
#include "raw/RawModuleGroupData.h"
#include "raw/RawModuleImage.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>
#include <cstdio>

int g_iRawModuleControlCount = 0;

namespace
{
QColor tintColor()
{
    // The int may carry any alpha byte, so the colour is forced to be opaque.
    const int rgb = MP_UI_GetViewTintColor();
    QColor color = QColor::fromRgb(QRgb(rgb));
    color.setAlpha(255);
    return color;
}

float clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

QString groupLog(const char* what, int group)
{
    // Produces a log line such as "CRawModuleControls::SetGroupData -> Group: 3".
    return QStringLiteral("CRawModuleControls::%1 -> Group: %2").arg(QLatin1String(what)).arg(group);
}

GUI::CPushButton* iconButton(QWidget* parent, GUI::IconName icon, int w, int h, const QString& toolTip,
                             bool checkable)
{
    // A flat button of fixed size with a themed icon, used for the pipette, reset, horizon, grid
    // and group-default buttons.
    auto* button = new GUI::CPushButton(parent);
    button->setFixedSize(w, h);
    button->setFlat(true);
    button->setIcon(GUI::ThemeIcon(icon));
    button->setCheckable(checkable);
    button->setToolTip(RawModuleToolTip(toolTip));
    return button;
}

// A row of a custom control: no margins, no spacing.
QHBoxLayout* controlRow(QWidget* control)
{
    auto* row = new QHBoxLayout(control);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

void setCheckedQuietly(QAbstractButton* button, bool checked)
{
    // Changes the check state with signals blocked, so toggled slots do not run. The caller's
    // earlier blocking state is restored afterwards.
    if (button->isChecked() == checked) return;
    const bool blocked = button->blockSignals(true);
    button->setChecked(checked);
    button->blockSignals(blocked);
}

QWidget* emptyWidget(QWidget* parent, int w, int h)
{
    auto* widget = new QWidget(parent);
    widget->setFixedSize(w, h);
    return widget;
}
} // namespace

QString RawModuleToolTip(const QString& text)
{
    // Every tooltip in the window is wrapped as an H4 paragraph followed by an empty paragraph.
    return "<H4><p>" + text + "</p></H4><p></p>";
}

// ---- value controls ---------------------------------------------------------------------

CRawModuleSlider::CRawModuleSlider(QWidget* panel, int group, const SRawModuleSliderDesc& desc)
    : CRawModuleControl(group, desc, panel, desc.strTitle, desc.strLeft, desc.strRight, desc.strUnit, desc.iMin,
                        desc.iMax, 40)
{
}

CRawModuleSpinBox::CRawModuleSpinBox(QWidget* panel, int group, const SRawModuleSpinBoxDesc& desc)
    : CRawModuleControl(group, desc, panel, desc.iMin, desc.iMax)
{
}

CRawModuleCheckBox::CRawModuleCheckBox(QWidget* panel, int group, const SRawModuleCheckBoxDesc& desc)
    : CRawModuleControl(group, desc, panel)
{
    setText(desc.strText);
}

template <class D>
CRawModuleLayoutControlBase<D>::CRawModuleLayoutControlBase(CRawModuleControls* panel, int group, const D& desc,
                                                            const char* type)
    : CRawModuleControl<QWidget, D>(group, desc, panel), m_pControls(panel), m_strType(QLatin1String(type))
{
    // Layout controls stretch to the panel width but keep a fixed height set by the subclass.
    this->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    this->setMinimumWidth(10);
}

CRawModuleLayoutControlSeperator::CRawModuleLayoutControlSeperator(CRawModuleControls* panel, int group,
                                                                   const SRawModuleSeperatorDesc& desc)
    : CRawModuleLayoutControlBase(panel, group, desc, "Seperator")
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The height is the described height, plus 7 when a line is drawn (the line and 4 pixels of
    // spacing). For example iHeight 10 with a line gives 17.
    int height = desc.iHeight;
    if (desc.bLine)
    {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setObjectName("DividingLine");
        layout->addWidget(line, 1, Qt::AlignBottom);
        layout->addSpacing(4);
        height += 7;
    }
    setFixedHeight(height);
}

void CRawModuleLayoutControlSeperator::showEvent(QShowEvent* e)
{
    // The style codes are applied when the control is shown rather than when it is built.
    setStyleSheet(GUI::ApplyStyleCodes(
        "#DividingLine { background-color:#STYLE_BOXCOLOR; color:#STYLE_BORDERCOLOR; }", INT_MAX));
    QWidget::showEvent(e);
}

CRawModuleLayoutControlHeadline::CRawModuleLayoutControlHeadline(CRawModuleControls* panel, int group,
                                                                 const SRawModuleHeadlineDesc& desc)
    : CRawModuleLayoutControlBase(panel, group, desc, "Headline")
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* label = new QLabel(this);
    QFont font = label->font();
    // Headlines use a 12-pixel bold centred label followed by 8 pixels of space.
    font.setPixelSize(12);
    font.setWeight(QFont::Bold);
    label->setFont(font);
    label->setText(desc.strText);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label, 1, Qt::AlignVCenter);
    layout->addSpacing(8);
}

CRawModuleCustomControl::CRawModuleCustomControl(CRawModuleControls* panel, int group,
                                                 const SRawModuleCustomControlDesc& desc)
    : CRawModuleControl(group, desc, panel), m_pControls(panel)
{
}

// ---- colour picker ----------------------------------------------------------------------

CRawModuleColorPicker::CRawModuleColorPicker(CRawModuleControls* panel, int group,
                                             const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(panel, group, desc)
{
    QHBoxLayout* row = controlRow(this);
    row->addWidget(new QLabel(tr("Farbe"), this), 1, Qt::AlignLeft);
    m_pPipetteButton =
        iconButton(this, "Pipette", 22, 22, tr("tooltip Raw Adjust Window Weißabgleich Farbe Pipette"), true);
    row->addWidget(m_pPipetteButton, 0, Qt::AlignRight);
    connect(m_pPipetteButton, &QPushButton::toggled, this, &CRawModuleColorPicker::OnPickColor);
    row->addWidget(emptyWidget(this, 22, 0), 0, Qt::AlignRight);
    m_pResetButton =
        iconButton(this, "Reset", 22, 22, tr("tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen"), false);
    row->addWidget(m_pResetButton, 0, Qt::AlignRight);
    connect(m_pResetButton, &QPushButton::clicked, this, &CRawModuleColorPicker::OnResetColor);
    row->addWidget(emptyWidget(this, 10, 0), 0, Qt::AlignRight);
    // Items 1, 2 and 3 become the picker's three channel spin boxes. CreateSpinBox registers them
    // in the panel's spin-box list, but they are reparented into this row rather than added to the
    // group. Their changes reach the panel only through this picker's SigControlUpdate.
    for (int item : {1, 2, 3})
        if (CRawModuleSpinBox* spin = panel->CreateSpinBox(item, group))
        {
            spin->setParent(this);
            row->addWidget(spin, 0, Qt::AlignRight);
            connect(spin, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleColorPicker::OnControlUpdated);
        }
    row->addWidget(emptyWidget(this, 5, 0), 0, Qt::AlignRight);
    m_pSwatch = new QLabel(this);
    m_pSwatch->setFixedSize(20, 20);
    m_pSwatch->setScaledContents(true);
    m_pSwatch->setStyleSheet(GUI::ApplyStyleCodes("border: 2px solid; border-color: #STYLE_BACKGROUND+1;", INT_MAX));
    m_pPixmap = new QPixmap(4, 4);
    m_Color = QColor(0, 0, 0, 255);
    m_pPixmap->fill(m_Color);
    m_pSwatch->setPixmap(*m_pPixmap);
    row->addWidget(m_pSwatch, 0, Qt::AlignRight);
    // Tab focus goes from the reset button back to the pipette.
    setTabOrder(m_pResetButton, m_pPipetteButton);
}

CRawModuleColorPicker::~CRawModuleColorPicker()
{
    delete m_pPixmap;
}

GUI::CSpinBoxExt* CRawModuleColorPicker::SpinBox(int item) const
{
    CRawModuleControlBase* control = m_pControls->FindControl(item);
    // Looks up the control by item number through the panel, so it finds the spin boxes
    // CreateSpinBox made for this picker. The result is null if the item is missing or is not a
    // spin box.
    return control != nullptr ? dynamic_cast<GUI::CSpinBoxExt*>(control->Widget()) : nullptr;
}

void CRawModuleColorPicker::Refresh()
{
    // Channels whose spin box is missing stay 0 in the swatch.
    int rgb[3] = {0, 0, 0};
    bool changed = false;
    for (int i = 0; i < 3; ++i)
        if (auto* spin = dynamic_cast<CRawModuleSpinBox*>(SpinBox(i + 1)))
        {
            rgb[i] = spin->value();
            // The reset button is enabled only when at least one channel differs from its
            // described default.
            changed = changed || spin->value() != spin->m_Desc.iDefault;
        }
    m_pResetButton->setEnabled(changed);
    const QColor color(rgb[0], rgb[1], rgb[2], 255);
    // Like the histogram swatch, the pixmap is refilled only when the colour changes.
    if (color != m_Color)
    {
        m_pPixmap->fill(color);
        m_pSwatch->setPixmap(*m_pPixmap);
        m_Color = color;
    }
}

void CRawModuleColorPicker::OnPickColor(bool bState)
{
    // The panel also calls this slot to end picking (for example on Escape). The sender check
    // ensures only a click on the pipette itself re-emits SigPickColor, so the panel's signal does
    // not loop back.
    setCheckedQuietly(m_pPipetteButton, bState);
    if (sender() == m_pPipetteButton) emit SigPickColor(bState);
}

void CRawModuleColorPicker::OnSetColor(QColor color)
{
    // The picked colour's three channels go into spin boxes 1 to 3; one SigControlUpdate
    // afterwards makes the panel read all three at once.
    const int values[3] = {color.red(), color.green(), color.blue()};
    for (int i = 0; i < 3; ++i)
        if (GUI::CSpinBoxExt* spin = SpinBox(i + 1)) spin->SetValue(values[i], true);
    emit SigControlUpdate();
}

void CRawModuleColorPicker::OnResetColor()
{
    for (int i = 0; i < 3; ++i)
        if (auto* spin = dynamic_cast<CRawModuleSpinBox*>(SpinBox(i + 1)))
            if (spin->value() != spin->m_Desc.iDefault) spin->SetValue(spin->m_Desc.iDefault, true);
    emit SigControlUpdate();
}

void CRawModuleColorPicker::OnControlUpdated()
{
    emit SigControlUpdate();
}

// ---- horizon picker ---------------------------------------------------------------------

CRawModuleRotatePicker::CRawModuleRotatePicker(CRawModuleControls* panel, int group,
                                               const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(panel, group, desc)
{
    QHBoxLayout* row = controlRow(this);
    m_pPickButton =
        iconButton(this, "RAWhorizon", 22, 22, tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker"), true);
    row->addWidget(m_pPickButton, 0, Qt::AlignLeft);
    connect(m_pPickButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnPickRotate);
    row->addWidget(emptyWidget(this, 15, 0), 0, Qt::AlignLeft);
    // Item 71 becomes the angle slider inside this row. It reports through SigControlFinished, so
    // the value is stored once the drag ends rather than on every step.
    if (CRawModuleSlider* slider = panel->CreateSlider(71, group))
    {
        slider->setParent(this);
        row->addWidget(slider);
        connect(slider, &GUI::CSlider::SigControlFinished, this, &CRawModuleRotatePicker::OnControlUpdated);
    }
    row->addWidget(emptyWidget(this, 15, 0), 0, Qt::AlignRight);
    m_pCircleButton = iconButton(this, "RAWShowAngle", 22, 22,
                                 tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle"), true);
    row->addWidget(m_pCircleButton, 0, Qt::AlignRight);
    connect(m_pCircleButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnRotateCircle);
}

int CRawModuleRotatePicker::LineWidthForScreen(QSize screen)
{
    // A thicker line (3) is used only when both sides exceed full HD: 2560 x 1440 gives 3, 1920 x
    // 1080 gives 1.
    return screen.width() > 1920 && screen.height() > 1080 ? 3 : 1;
}

void CRawModuleRotatePicker::Reset()
{
    // After a reset the rotate circle is on and the line width follows the screen size.
    m_bRotateCircle = true;
    m_iLineWidth = LineWidthForScreen(CRawModule::ScreenSize());
}

void CRawModuleRotatePicker::Refresh()
{
    setCheckedQuietly(m_pCircleButton, m_bRotateCircle);
}

void CRawModuleRotatePicker::OnPickRotate(bool bState)
{
    setCheckedQuietly(m_pPickButton, bState);
    // As with the pipette, only a click on the button itself re-emits SigPickRotate; calls from
    // the panel just set the check state.
    if (sender() == m_pPickButton) emit SigPickRotate(bState);
}

void CRawModuleRotatePicker::OnRotateCircle(bool bState)
{
    std::printf("CRawModuleRotatePicker::OnRotateCircle: %d\n", bState ? 1 : 0);
    m_bRotateCircle = bState;
    // The circle only affects the preview overlay, so only a control refresh (4) is requested and
    // no value changes.
    emit SigUpdate(4);
}

void CRawModuleRotatePicker::OnSetRotate(int iRotate)
{
    // Sets the angle slider found by item 71, then asks the panel to store the new value.
    if (CRawModuleControlBase* control = m_pControls->FindControl(71))
        if (auto* slider = dynamic_cast<GUI::CSlider*>(control->Widget())) slider->SetValue(iRotate, true);
    emit SigControlUpdate();
}

void CRawModuleRotatePicker::OnControlUpdated()
{
    emit SigControlUpdate();
}

// ---- grid control -----------------------------------------------------------------------

CRawModuleGridControl::CRawModuleGridControl(CRawModuleControls* panel, int group,
                                             const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(panel, group, desc)
{
    // A tall grid button in the left column, with the size and visibility sliders stacked in the
    // right column.
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* first = new QVBoxLayout();
    auto* second = new QVBoxLayout();
    first->setContentsMargins(0, 0, 0, 0);
    second->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(first);
    outer->addLayout(second);
    m_pGridButton = iconButton(this, "RAWadjust_grid", 26, 52, tr("tooltip Raw Adjust Window Grid"), true);
    first->addWidget(m_pGridButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pGridButton, &QPushButton::toggled, this, &CRawModuleGridControl::OnGridEnable);
    auto makeSlider = [&](const QString& title, const QString& toolTip)
    {
        auto* row = new QHBoxLayout();
        row->addWidget(emptyWidget(this, 12, 0), 0, Qt::AlignLeft);
        auto* slider = new GUI::CSlider(this, title, tr("-"), tr("+"));
        slider->SetGrooveGradient("stop:0 #3f3f3f, stop:1 #dfdfdf");
        slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        // Both sliders start and reset to the middle (0.5), matching Reset's grid defaults.
        slider->SetRelativeDefaultValue(0.5f);
        slider->SetRelativeValue(0.5f, true);
        slider->SetTracking(true);
        slider->setToolTip(RawModuleToolTip(toolTip));
        row->addWidget(slider);
        second->addLayout(row);
        return slider;
    };
    m_pSizeSlider = makeSlider(tr("Größe"), tr("tooltip Raw Adjust Window Grid Size"));
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridSize);
    m_pOpacitySlider = makeSlider(tr("Sichtbarkeit"), tr("tooltip Raw Adjust Window Grid Visibility"));
    connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridOpacity);
}

void CRawModuleGridControl::Reset()
{
    // After a reset the grid is hidden and size and opacity are back at 0.5; Refresh pushes these
    // values into the widgets.
    m_bGridEnabled = false;
    m_fGridSize = 0.5f;
    m_fGridOpacity = 0.5f;
}

void CRawModuleGridControl::Refresh()
{
    setCheckedQuietly(m_pGridButton, m_bGridEnabled);
    // The sliders are usable only while the grid is on, but their positions are restored either
    // way.
    m_pSizeSlider->SetEnabled(m_bGridEnabled);
    m_pOpacitySlider->SetEnabled(m_bGridEnabled);
    m_pSizeSlider->SetRelativeValue(m_fGridSize, true);
    m_pOpacitySlider->SetRelativeValue(m_fGridOpacity, true);
}

void CRawModuleGridControl::OnGridEnable(bool bState)
{
    // Grid state lives only in this control, not in m_CurrentData, so each change just requests a
    // control refresh (4).
    m_bGridEnabled = bState;
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridSize()
{
    m_fGridSize = m_pSizeSlider->GetRelativeValue();
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridOpacity()
{
    m_fGridOpacity = m_pOpacitySlider->GetRelativeValue();
    emit SigUpdate(4);
}

// ---- groups and panel -------------------------------------------------------------------

void CRawModuleGroup::AddControl(QWidget* widget, int id)
{
    // The group keeps the control's id, which EnableControls and the layout controls use to find
    // it again.
    m_vecControlIds.append(id);
    addWidget(widget, true, true);
}

CRawModuleControls::CRawModuleControls(CRawModule* parent) : GUI::CScrollArea(parent, false), m_pRawModule(parent)
{
    setFixedWidth(370);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical scroll bar is always on and the horizontal one always off, so the content width
    // never changes when groups expand.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pContent = new QWidget(this);
    m_pContentLayout = new QVBoxLayout(m_pContent);
    m_pContentLayout->setSpacing(0);
    // SetFixedSize makes the content widget follow its layout's size, so expanding or collapsing a
    // group resizes the scrolled area.
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(m_pContent);
    // Escape stays disabled until a pick mode starts, so it does nothing the rest of the time.
    m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pAbortShortcut->setContext(Qt::WindowShortcut);
    m_pAbortShortcut->setEnabled(false);
    connect(m_pAbortShortcut, &QShortcut::activated, this, &CRawModuleControls::OnAbort);
    // -1 in m_iGroupPreset means no preset has been recorded for that group yet.
    std::fill(std::begin(m_iGroupPreset), std::end(m_iGroupPreset), -1);
    // BuildControls reads the window's m_pGroupData and m_pValueContainer, so both must exist
    // before this panel is built.
    BuildGroups();
    BuildGroupHeaders();
    BuildControls();
    Reset();
}

CRawModuleControls::~CRawModuleControls() = default;

void CRawModuleControls::BuildGroups()
{
    for (int i = 0; i < 11; ++i)
    {
        auto* group = new CRawModuleGroup(m_pContent);
        group->setFixedWidth(340);
        group->setStyleSheet("QGroupBox { padding-top: 0px; }");
        group->setTitle(CRawModuleGroupData::GroupTitle(i));
        connect(group, &HDRCollapsible::collapse, this, &CRawModuleControls::OnCollapseGroup);
        auto* spacer = new QWidget(m_pContent);
        // Spacers sit above each group: none before group 0, 16 pixels before group 10, and 6
        // before the rest.
        spacer->setFixedSize(0, i == 0 ? 0 : (i == 10 ? 16 : 6));
        m_pContentLayout->addWidget(spacer);
        m_pContentLayout->addWidget(group);
        m_pGroups[i] = group;
        m_pGroupSpacers[i] = spacer;
    }
}

void CRawModuleControls::BuildGroupHeaders()
{
    // Only groups 0 to 9 get a header with a defaults button and a preset selector; group 10 has
    // none.
    for (int i = 0; i < 10; ++i)
    {
        CRawModuleGroup* group = m_pGroups[i];
        group->addWidget(emptyWidget(group, 0, 10), true, true);
        auto* header = new QHBoxLayout();
        group->addLayout(header, true);
        auto* button = iconButton(this, "RAWToDefault", 26, 26, tr("tooltip Raw Adjust Window Group Defaults"), false);
        // The tag stores the group number; UpdateGroupDefaultButtons reads it back.
        button->SetTag(i);
        header->addWidget(button, 0, Qt::AlignLeft);
        m_vecGroupDefaultButtons.append(button);
        // Registering the header widgets lets the group manage them with the rest of its content.
        group->registerWidget(button);
        connect(button, &QPushButton::clicked, this, [this, i] { OnGroupDefaults(i); });
        AddGroupPresetSelector(i, header);
    }
}

void CRawModuleControls::BuildControls()
{
    const CRawModuleGroupData* data = m_pRawModule->m_pGroupData;
    for (int i = 0; i < 11; ++i)
    {
        const QVector<SRawModuleGroupEntry>& entries = data->Entries(i);
        // Groups without entries get no top spacer and no controls.
        if (entries.isEmpty()) continue;
        auto* top = new QWidget(m_pGroups[i]);
        top->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        top->setFixedSize(0, 15);
        m_pGroups[i]->addWidget(top, true, true);
        CRawModuleLayoutControlSeperator* separator = nullptr;
        CRawModuleLayoutControlHeadline* headline = nullptr;
        for (const SRawModuleGroupEntry& entry : entries)
        {
            // Entry item 107 makes a separator and 108 a headline, with iParam, bFlag or strText
            // as their settings. Each becomes the current separator or headline of its group.
            if (entry.iItem == 107)
            {
                SRawModuleSeperatorDesc desc;
                desc.iHeight = entry.iParam;
                desc.bLine = entry.bFlag;
                separator = static_cast<CRawModuleLayoutControlSeperator*>(AddSeperator(i, desc));
                continue;
            }
            if (entry.iItem == 108)
            {
                SRawModuleHeadlineDesc desc;
                desc.strText = entry.strText;
                headline = static_cast<CRawModuleLayoutControlHeadline*>(AddHeadline(i, desc));
                continue;
            }
            // The factories are tried in order (slider, spin box, checkbox, custom), so the first
            // one that knows the item number builds it. Unknown items are skipped.
            CRawModuleControlBase* control = AddSlider(entry.iItem, i);
            if (control == nullptr) control = AddSpinBox(entry.iItem, i);
            if (control == nullptr) control = AddCheckBox(entry.iItem, i);
            if (control == nullptr) control = AddCustomControl(entry.iItem, i);
            if (control == nullptr) continue;
            // The most recent separator and headline collect the ids of every control after them
            // in the group, until a later one takes over. EnableControls uses these lists.
            if (separator != nullptr) separator->m_vecControlIds.append(control->m_iId);
            if (headline != nullptr) headline->m_vecControlIds.append(control->m_iId);
        }
    }
}

CRawModuleSlider* CRawModuleControls::CreateSlider(int item, int group)
{
    // Returns null for an invalid group or for an item with no slider description; AddSlider and
    // the pickers rely on this.
    if (!CRawModuleGroupData::IsGroup(group)) return nullptr;
    const SRawModuleSliderDesc* desc = m_pRawModule->m_pValueContainer->Sliders().Find(item);
    if (desc == nullptr) return nullptr;
    auto* slider = new CRawModuleSlider(this, group, *desc);
    slider->SetGrooveGradient(desc->strGradient);
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // The slider starts at 0 with default 0. Its reference is the described default, so
    // SetMarkChanged highlights any position other than that default.
    slider->SetRelativeValue(0.0f, true);
    slider->SetRelativeDefaultValue(0.0f);
    slider->SetMarkChanged(true);
    slider->SetRelativeReferenceValue(desc->Fraction(desc->iDefault));
    slider->SetColor(tintColor());
    slider->setToolTip(RawModuleToolTip(desc->strToolTip));
    m_vecSliders.append(slider);
    // The value and the item are recorded as available; ActivateControls only activates items
    // found in these lists.
    RawModuleAppendUnique(g_vecAvailableFloatValues, desc->eValue);
    RawModuleAppendUnique(g_vecAvailableItems, item);
    return slider;
}

CRawModuleSpinBox* CRawModuleControls::CreateSpinBox(int item, int group)
{
    if (!CRawModuleGroupData::IsGroup(group)) return nullptr;
    const SRawModuleSpinBoxDesc* desc = m_pRawModule->m_pValueContainer->SpinBoxes().Find(item);
    if (desc == nullptr) return nullptr;
    auto* spin = new CRawModuleSpinBox(this, group, *desc);
    // Spin boxes are 34 pixels wide, without step buttons, and start at iMin. Their reference is
    // the described default.
    spin->setFixedWidth(34);
    spin->SetMarkChanged(true);
    spin->SetReferenceValue(desc->iDefault);
    spin->SetColor(tintColor());
    spin->SetValue(desc->iMin, true);
    spin->SetStyle(desc->strStyleSheet + GUI::CSpinBoxExt::s_strNoButtonsStyle);
    spin->setToolTip(RawModuleToolTip(desc->strToolTip));
    m_vecSpinBoxes.append(spin);
    RawModuleAppendUnique(g_vecAvailableFloatValues, desc->eValue);
    RawModuleAppendUnique(g_vecAvailableItems, item);
    return spin;
}

CRawModuleControlBase* CRawModuleControls::AddSlider(int item, int group)
{
    CRawModuleSlider* slider = CreateSlider(item, group);
    if (slider == nullptr) return nullptr;
    // Sliders report through SigControlFinished, so m_CurrentData is updated once the drag ends.
    m_pGroups[group]->AddControl(slider, slider->m_iId);
    connect(slider, &GUI::CSlider::SigControlFinished, this, &CRawModuleControls::OnControlUpdated);
    return slider;
}

CRawModuleControlBase* CRawModuleControls::AddSpinBox(int item, int group)
{
    CRawModuleSpinBox* spin = CreateSpinBox(item, group);
    if (spin == nullptr) return nullptr;
    m_pGroups[group]->AddControl(spin, spin->m_iId);
    connect(spin, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
    return spin;
}

CRawModuleControlBase* CRawModuleControls::AddCheckBox(int item, int group)
{
    if (!CRawModuleGroupData::IsGroup(group)) return nullptr;
    const SRawModuleCheckBoxDesc* desc = m_pRawModule->m_pValueContainer->CheckBoxes().Find(item);
    if (desc == nullptr) return nullptr;
    auto* box = new CRawModuleCheckBox(this, group, *desc);
    // A checkbox's default is its described bDefault, and it starts unchecked with signals quiet.
    box->SetHasDefault(true);
    box->SetDefaultChecked(desc->bDefault);
    box->SetColor(tintColor());
    box->setToolTip(RawModuleToolTip(desc->strToolTip));
    box->SetChecked(false, true);
    m_vecCheckBoxes.append(box);
    RawModuleAppendUnique(g_vecAvailableBoolValues, desc->eValue);
    RawModuleAppendUnique(g_vecAvailableItems, item);
    m_pGroups[group]->AddControl(box, box->m_iId);
    connect(box, &GUI::CCheckBox::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
    return box;
}

CRawModuleControlBase* CRawModuleControls::AddCustomControl(int item, int group)
{
    if (!CRawModuleGroupData::IsGroup(group)) return nullptr;
    SRawModuleCustomControlDesc desc;
    desc.iItem = item;
    desc.iMinImageSize = -1;
    CRawModuleCustomControl* control = nullptr;
    // Only items 4, 68 and 72 have custom controls: colour picker, grid and horizon picker. Any
    // other item returns null.
    if (item == 4)
    {
        auto* picker = new CRawModuleColorPicker(this, group, desc);
        connect(picker, &CRawModuleColorPicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
        connect(picker, &CRawModuleColorPicker::SigPickColor, this, &CRawModuleControls::OnPickColor);
        // Signals are wired both ways: the panel forwards picked colours and pick-mode changes
        // down to the picker, and the picker reports edits and pick requests up.
        connect(this, &CRawModuleControls::SigSetColor, picker, &CRawModuleColorPicker::OnSetColor);
        connect(this, &CRawModuleControls::SigPickColor, picker, &CRawModuleColorPicker::OnPickColor);
        control = picker;
    }
    else if (item == 68)
    {
        auto* grid = new CRawModuleGridControl(this, group, desc);
        // The grid changes only the overlay, so its updates bypass OnControlUpdated and go
        // straight out through SigUpdate.
        connect(grid, &CRawModuleGridControl::SigUpdate, this, &CRawModuleControls::OnUpdate);
        control = grid;
    }
    else if (item == 72)
    {
        auto* picker = new CRawModuleRotatePicker(this, group, desc);
        connect(picker, &CRawModuleRotatePicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
        connect(picker, &CRawModuleRotatePicker::SigPickRotate, this, &CRawModuleControls::OnPickRotate);
        connect(picker, &CRawModuleRotatePicker::SigUpdate, this, &CRawModuleControls::OnUpdate);
        connect(this, &CRawModuleControls::SigSetRotate, picker, &CRawModuleRotatePicker::OnSetRotate);
        connect(this, &CRawModuleControls::SigPickRotate, picker, &CRawModuleRotatePicker::OnPickRotate);
        control = picker;
    }
    if (control == nullptr) return nullptr;
    m_vecCustomControls.append(control);
    RawModuleAppendUnique(g_vecAvailableItems, item);
    m_pGroups[group]->AddControl(control, control->m_iId);
    return control;
}

CRawModuleControlBase* CRawModuleControls::AddSeperator(int group, const SRawModuleSeperatorDesc& desc)
{
    if (!CRawModuleGroupData::IsGroup(group)) return nullptr;
    auto* separator = new CRawModuleLayoutControlSeperator(this, group, desc);
    m_pGroups[group]->AddControl(separator, separator->m_iId);
    m_vecSeperators.append(separator);
    return separator;
}

CRawModuleControlBase* CRawModuleControls::AddHeadline(int group, const SRawModuleHeadlineDesc& desc)
{
    if (!CRawModuleGroupData::IsGroup(group)) return nullptr;
    auto* headline = new CRawModuleLayoutControlHeadline(this, group, desc);
    m_pGroups[group]->AddControl(headline, headline->m_iId);
    m_vecHeadlines.append(headline);
    return headline;
}

namespace
{
template <class List>
CRawModuleControlBase* findIn(const List& list, const std::function<bool(CRawModuleControlBase*)>& test)
{
    // The first control in the list that passes the test wins.
    for (auto* control : list)
        if (test(control)) return control;
    return nullptr;
}
} // namespace

CRawModuleControlBase* CRawModuleControls::FindControlById(int id) const
{
    const auto test = [id](CRawModuleControlBase* c) { return c->m_iId == id; };
    // Lists are searched in the order sliders, spin boxes, checkboxes, custom controls,
    // separators, headlines. An id found in an earlier list hides one in a later list.
    CRawModuleControlBase* found = findIn(m_vecSliders, test);
    if (found == nullptr) found = findIn(m_vecSpinBoxes, test);
    if (found == nullptr) found = findIn(m_vecCheckBoxes, test);
    if (found == nullptr) found = findIn(m_vecCustomControls, test);
    if (found == nullptr) found = findIn(m_vecSeperators, test);
    if (found == nullptr) found = findIn(m_vecHeadlines, test);
    return found;
}

CRawModuleControlBase* CRawModuleControls::FindControl(int item) const
{
    // The same search by described item number, used by the pickers to find their own spin boxes
    // and slider.
    const auto test = [item](CRawModuleControlBase* c) { return c->Desc().iItem == item; };
    CRawModuleControlBase* found = findIn(m_vecSliders, test);
    if (found == nullptr) found = findIn(m_vecSpinBoxes, test);
    if (found == nullptr) found = findIn(m_vecCheckBoxes, test);
    if (found == nullptr) found = findIn(m_vecCustomControls, test);
    if (found == nullptr) found = findIn(m_vecSeperators, test);
    if (found == nullptr) found = findIn(m_vecHeadlines, test);
    return found;
}

bool CRawModuleControls::IsGridShown() const
{
    auto* grid = dynamic_cast<CRawModuleGridControl*>(FindControl(68));
    // The grid counts as shown only when it is switched on and its group is visible. With one
    // group selected, it must be that group; otherwise its group must be expanded.
    if (grid == nullptr || !grid->m_bGridEnabled) return false;
    if (CRawModuleGroupData::IsGroup(m_iSelectedGroup)) return grid->m_iGroup == m_iSelectedGroup;
    return CRawModuleGroupData::IsGroup(grid->m_iGroup) && m_pGroups[grid->m_iGroup]->isExpanded();
}

void CRawModuleControls::Reset()
{
    // Reset clears any pending expansion and marks the group selection to be applied again. With
    // -1, no single group is selected.
    m_bOpenModifiedGroups = false;
    m_bGroupSelectionPending = true;
    m_bControlUpdate = false;
    m_iSelectedGroup = -1;
    // ActivateControls must run before EnableControls, which reads the g_vecActiveItems list it
    // rebuilds.
    ActivateControls();
    for (CRawModuleCustomControl* control : m_vecCustomControls)
        control->Reset();
    EnableControls();
    // Every group starts collapsed, and all preset states go back to -1.
    for (CRawModuleGroup* group : m_pGroups)
        group->setExpanded(false);
    std::fill(std::begin(m_iGroupPreset), std::end(m_iGroupPreset), -1);
}

void CRawModuleControls::ActivateControls()
{
    g_vecActiveItems.clear();
    g_vecActiveFloatValues.clear();
    g_vecActiveBoolValues.clear();
    g_vecActiveGroups.clear();
    const CExposureSeries* series = CRawModule::CurrentSeries();
    // Without a current series the size counts as 0 x 0 when deciding which controls are offered.
    const int width = series != nullptr ? series->m_iWidth : 0;
    const int height = series != nullptr ? series->m_iHeight : 0;
    auto activate = [&](CRawModuleControlBase* control)
    {
        const SRawModuleValueDescBase& desc = control->Desc();
        // A control becomes active only if its item was registered and RawModuleDescOffered
        // accepts it for the series size. Its item and group are then recorded as active and its
        // description is activated.
        if (!g_vecAvailableItems.contains(desc.iItem)) return;
        if (!RawModuleDescOffered(desc, width, height)) return;
        RawModuleAppendUnique(g_vecActiveItems, desc.iItem);
        RawModuleAppendUnique(g_vecActiveGroups, control->m_iGroup);
        desc.Activate();
    };
    for (auto* c : m_vecSliders) activate(c);
    for (auto* c : m_vecSpinBoxes) activate(c);
    for (auto* c : m_vecCheckBoxes) activate(c);
    for (auto* c : m_vecCustomControls) activate(c);
    CRawModuleContentManagement();
}

void CRawModuleControls::EnableControls()
{
    // Each value and custom control is marked active exactly when its item is in g_vecActiveItems.
    auto setActive = [](CRawModuleControlBase* c) { c->m_bActive = g_vecActiveItems.contains(c->Desc().iItem); };
    for (auto* c : m_vecSliders) setActive(c);
    for (auto* c : m_vecSpinBoxes) setActive(c);
    for (auto* c : m_vecCheckBoxes) setActive(c);
    for (auto* c : m_vecCustomControls) setActive(c);
    auto layoutActive = [this](auto* layout)
    {
        // A separator or headline is active when at least one of the controls it covers is active.
        layout->m_bActive = false;
        for (int id : layout->m_vecControlIds)
            if (CRawModuleControlBase* c = FindControlById(id); c != nullptr && c->m_bActive) layout->m_bActive = true;
    };
    std::printf("CRawModuleControls::EnableControls() -> Number of control seperators: %d\n",
                int(m_vecSeperators.size()));
    for (auto* s : m_vecSeperators) layoutActive(s);
    std::printf("CRawModuleControls::EnableControls() -> Number of control headlines: %d\n",
                int(m_vecHeadlines.size()));
    for (auto* h : m_vecHeadlines) layoutActive(h);
    for (int i = 0; i < 11; ++i)
        std::printf("CRawModuleControls::ActivateControls-> Group: %d - Number of items: %d\n", i,
                    int(m_pGroups[i]->m_vecControlIds.size()));
}

void CRawModuleControls::OnUpdate(quint32 uiUpdateFlags)
{
    emit SigUpdate(uiUpdateFlags);
}

void CRawModuleControls::OnControlUpdated()
{
    std::printf("CRawModuleControls::OnControlUpdated\n");
    // handled stops a second control for the same item from writing over a value an earlier
    // control has just changed in this pass.
    QVector<int> handled;
    bool changed = false;
    for (CRawModuleSlider* slider : m_vecSliders)
    {
        if (handled.contains(slider->m_Desc.iItem)) continue;
        if (SetDataValue(SRawModuleData::EValueFloat(slider->m_Desc.eValue), slider->GetRelativeValue()))
        {
            changed = true;
            handled.append(slider->m_Desc.iItem);
        }
    }
    for (CRawModuleSpinBox* spin : m_vecSpinBoxes)
    {
        if (handled.contains(spin->m_Desc.iItem)) continue;
        // Spin box values are turned into a 0 to 1 fraction between iMin and iMax before they are
        // stored.
        const float fraction = GUI::RelativePosition(spin->m_Desc.iMin, spin->m_Desc.iMax, spin->value());
        if (SetDataValue(SRawModuleData::EValueFloat(spin->m_Desc.eValue), fraction))
        {
            changed = true;
            handled.append(spin->m_Desc.iItem);
        }
    }
    SRawModuleData& data = m_pRawModule->m_CurrentData;
    for (CRawModuleCheckBox* box : m_vecCheckBoxes)
    {
        if (handled.contains(box->m_Desc.iItem)) continue;
        // A checkbox writes its flag only when it differs from m_CurrentData.
        if (box->isChecked() != data.Flag(box->m_Desc.eValue))
        {
            data.SetFlag(box->m_Desc.eValue, box->isChecked());
            changed = true;
            handled.append(box->m_Desc.iItem);
        }
    }
    if (changed)
    {
        // 7 combines image, exposures and controls. m_bControlUpdate stays set until
        // UpdateControls, so preset changes made during that refresh skip the overwrite question
        // in ApplyGroupPreset.
        m_bControlUpdate = true;
        emit SigUpdate(7);
    }
}

bool CRawModuleControls::SetDataValue(SRawModuleData::EValueFloat eValue, float fFraction)
{
    SRawModuleData& data = m_pRawModule->m_CurrentData;
    // Both sides are compared within fuzzy tolerance after clamping the stored value. A change
    // reports true, and the fraction is stored clamped to 0 to 1.
    const float current = clamp01(data.Value(eValue));
    if (GUI::FuzzyCompare(fFraction, current)) return false;
    if (data.ValueAddress(eValue) != nullptr) data.SetValue(eValue, clamp01(fFraction));
    return true;
}

void CRawModuleControls::OnPickColor(bool bState)
{
    // Escape is enabled exactly while a pick mode is on; OnAbort then uses it to end that mode.
    m_pAbortShortcut->setEnabled(bState);
    emit SigPickColor(bState);
}

void CRawModuleControls::OnSetColor(QColor color)
{
    emit SigSetColor(color);
}

void CRawModuleControls::OnPickRotate(bool bState)
{
    m_pAbortShortcut->setEnabled(bState);
    emit SigPickRotate(bState);
}

void CRawModuleControls::OnSetRotate(int iRotate)
{
    emit SigSetRotate(iRotate);
}

void CRawModuleControls::OnAbort()
{
    const CRawModuleImage* image = m_pRawModule->m_pImage;
    if (image == nullptr) return;
    // Escape ends whichever pick mode the image is in. The emitted false reaches the picker's
    // slot, which unchecks its button without re-emitting.
    if (image->m_eMode == CRawModuleImage::eMODE_PICK_COLOR)
        emit SigPickColor(false);
    else if (image->m_eMode == CRawModuleImage::eMODE_PICK_ROTATE)
        emit SigPickRotate(false);
}

void CRawModuleControls::OnGroupSelected(int iSelectedGroup)
{
    // A value that is not a valid group means all groups are shown. The next UpdateControls then
    // also expands every changed group once.
    if (!CRawModuleGroupData::IsGroup(iSelectedGroup)) m_bOpenModifiedGroups = true;
    m_bGroupSelectionPending = true;
    m_iSelectedGroup = iSelectedGroup;
    emit SigUpdate(4);
}

void CRawModuleControls::OnCollapseGroup()
{
    const CRawModuleImage* image = m_pRawModule->m_pImage;
    // A collapse or expansion can change whether the grid should be visible. A redraw with no
    // flags (0) is requested only when the drawn state no longer matches.
    if (image != nullptr && image->m_bGridDrawn != IsGridShown())
    {
        std::printf("CRawModuleControls::OnCollapseGroup -> Redraw grid.\n");
        emit SigUpdate(0);
    }
}

void CRawModuleControls::OnGroupDefaults(int iGroup)
{
    GUI::WriteLine(groupLog("OnGroupDefaults", iGroup));
    if (!CRawModuleGroupData::IsGroup(iGroup)) return;
    // The user is asked first; declining leaves the group unchanged.
    if (!GUI::SecurityQuery(this, tr("Bereich zurücksetzen"),
                            tr("Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    SetGroupDefaults(iGroup);
    emit SigUpdate(7);
}

bool CRawModuleControls::SetGroupDefaults(int iGroup)
{
    GUI::WriteLine(groupLog("SetGroupDefaults", iGroup));
    // The group's values are copied from the window's defaults into m_CurrentData, and the
    // controls' default values follow the result.
    return SetGroupData(iGroup, &m_pRawModule->m_CurrentData, m_pRawModule->m_DefaultData, true);
}

bool CRawModuleControls::SetGroupData(int iGroup, SRawModuleData* pTarget, const SRawModuleData& source,
                                      bool bSetResetValues)
{
    GUI::WriteLine(groupLog("SetGroupData", iGroup));
    if (!CRawModuleGroupData::IsGroup(iGroup) || pTarget == nullptr) return false;
    bool result = false;
    // If the two data sets are already equal, nothing is copied and false is returned. Otherwise
    // only the group's slider, spin-box and checkbox values are copied, with numbers clamped to 0
    // to 1.
    if (!pTarget->IsEqual(source))
    {
        for (CRawModuleSlider* slider : m_vecSliders)
            if (slider->m_iGroup == iGroup)
                pTarget->SetValue(slider->m_Desc.eValue, clamp01(source.Value(slider->m_Desc.eValue)));
        for (CRawModuleSpinBox* spin : m_vecSpinBoxes)
            if (spin->m_iGroup == iGroup)
                pTarget->SetValue(spin->m_Desc.eValue, clamp01(source.Value(spin->m_Desc.eValue)));
        for (CRawModuleCheckBox* box : m_vecCheckBoxes)
            if (box->m_iGroup == iGroup) pTarget->SetFlag(box->m_Desc.eValue, source.Flag(box->m_Desc.eValue));
        GUI::WriteLine(groupLog("SetGroupData", iGroup) + " -> data have been changed");
        result = true;
    }
    // Default values are updated even when no data changed.
    if (bSetResetValues) SetResetValues();
    return result;
}

void CRawModuleControls::SetResetValues()
{
    const SRawModuleData& data = m_pRawModule->m_CurrentData;
    // Each slider's and spin box's default is set to its current value in m_CurrentData. Spin
    // boxes get the fraction turned back into a value between iMin and iMax.
    for (CRawModuleSlider* slider : m_vecSliders)
        slider->SetRelativeDefaultValue(clamp01(data.Value(slider->m_Desc.eValue)));
    for (CRawModuleSpinBox* spin : m_vecSpinBoxes)
        spin->SetDefaultValue(
            GUI::Interpolate(spin->m_Desc.iMin, spin->m_Desc.iMax, clamp01(data.Value(spin->m_Desc.eValue))));
}

// Reports whether the group's values in m_CurrentData match other. Values are compared after
// clamping, and an invalid group counts as equal.
bool CRawModuleControls::IsGroupEqual(int iGroup, const SRawModuleData& other) const
{
    if (!CRawModuleGroupData::IsGroup(iGroup)) return true;
    const SRawModuleData& data = m_pRawModule->m_CurrentData;
    for (CRawModuleSlider* slider : m_vecSliders)
        if (slider->m_iGroup == iGroup &&
            clamp01(data.Value(slider->m_Desc.eValue)) != clamp01(other.Value(slider->m_Desc.eValue)))
            return false;
    for (CRawModuleSpinBox* spin : m_vecSpinBoxes)
        if (spin->m_iGroup == iGroup &&
            clamp01(data.Value(spin->m_Desc.eValue)) != clamp01(other.Value(spin->m_Desc.eValue)))
            return false;
    for (CRawModuleCheckBox* box : m_vecCheckBoxes)
        if (box->m_iGroup == iGroup && data.Flag(box->m_Desc.eValue) != other.Flag(box->m_Desc.eValue)) return false;
    return true;
}

void CRawModuleControls::UpdateControls(bool bReload)
{
    // A hidden panel, or a call without reload, only clears m_bControlUpdate.
    if (isVisible() && bReload)
    {
        const SRawModuleData& data = m_pRawModule->m_CurrentData;
        for (CRawModuleSlider* slider : m_vecSliders)
            slider->SetRelativeValue(clamp01(data.Value(slider->m_Desc.eValue)), true);
        for (CRawModuleSpinBox* spin : m_vecSpinBoxes)
            spin->SetValue(
                GUI::Interpolate(spin->m_Desc.iMin, spin->m_Desc.iMax, clamp01(data.Value(spin->m_Desc.eValue))), true);
        for (CRawModuleCheckBox* box : m_vecCheckBoxes)
            box->SetChecked(data.Flag(box->m_Desc.eValue), true);
        for (CRawModuleCustomControl* control : m_vecCustomControls)
            control->Refresh();
        // The order matters: changed marks come from the freshly set values, and expansion,
        // default buttons and preset selectors all read those marks.
        ApplyGroupSelection();
        UpdateChangedMarks();
        ExpandChangedGroups();
        UpdateGroupDefaultButtons();
        UpdateGroupPresetSelectors();
    }
    m_bControlUpdate = false;
}

void CRawModuleControls::ApplyGroupSelection()
{
    // Visibility is applied only once per selection change; Reset and OnGroupSelected set the
    // pending flag.
    if (!m_bGroupSelectionPending) return;
    m_bGroupSelectionPending = false;
    const bool one = CRawModuleGroupData::IsGroup(m_iSelectedGroup);
    for (int i = 0; i < 11; ++i)
    {
        const bool active = g_vecActiveGroups.contains(i);
        if (one)
        {
            m_pGroupSpacers[i]->setVisible(false);
            m_pGroups[i]->setVisible(i == m_iSelectedGroup && active);
            m_pGroups[i]->setCollapsible(false);
        }
        else
        {
            m_pGroupSpacers[i]->setVisible(active);
            m_pGroups[i]->setVisible(active);
            m_pGroups[i]->setCollapsible(active);
        }
    }
}

void CRawModuleControls::UpdateChangedMarks()
{
    // A group is marked changed when any slider or spin box in it is off its reference value, or
    // any checkbox is off its default.
    bool changed[11] = {};
    auto mark = [&](int group)
    {
        if (CRawModuleGroupData::IsGroup(group)) changed[group] = true;
    };
    for (CRawModuleSlider* slider : m_vecSliders)
        if (!slider->IsAtReferenceValue()) mark(slider->m_iGroup);
    for (CRawModuleSpinBox* spin : m_vecSpinBoxes)
        if (!spin->IsAtReferenceValue()) mark(spin->m_iGroup);
    for (CRawModuleCheckBox* box : m_vecCheckBoxes)
        if (!box->IsDefault()) mark(box->m_iGroup);
    for (int i = 0; i < 11; ++i)
        m_pGroups[i]->setChanged(changed[i]);
}

void CRawModuleControls::ExpandChangedGroups()
{
    // One-shot: after a request every changed group is expanded and every unchanged one collapsed,
    // and the flag is cleared.
    if (!m_bOpenModifiedGroups) return;
    m_bOpenModifiedGroups = false;
    for (CRawModuleGroup* group : m_pGroups)
        group->setExpanded(group->isChanged());
}

void CRawModuleControls::UpdateGroupDefaultButtons()
{
    for (GUI::CPushButton* button : m_vecGroupDefaultButtons)
    {
        const int group = button->Tag();
        if (!CRawModuleGroupData::IsGroup(group)) continue;
        // Focus is cleared so a button disabled right after its own click does not keep focus. A
        // button is enabled only while its group shows changes.
        button->clearFocus();
        button->setEnabled(m_pGroups[group]->isChanged());
    }
}

// ---- preset selectors -------------------------------------------------------------------

void CRawModuleControls::AddGroupPresetSelector(int iGroup, QBoxLayout* layout)
{
    if (!CRawModuleGroupData::IsGroup(iGroup) || layout == nullptr) return;
    if (layout->count() > 0) layout->addSpacing(8);
    auto* selector = new GUI::CComboBox(this, false);
    selector->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    selector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    selector->setMaxVisibleItems(18);
    // The combo box's default index is used to hold the group number; UpdateGroupPresetSelectors
    // and OnGroupPreset read it back to find the group.
    selector->SetDefaultIndex(iGroup);
    selector->SetKeyNavigationEnabled(false);
    FillGroupPresetSelector(iGroup, selector);
    layout->addWidget(selector);
    m_vecGroupPresetSelectors.append(selector);
    m_pGroups[iGroup]->registerWidget(selector);
    // Each selector reports its own group through the captured iGroup.
    connect(selector, &QComboBox::currentIndexChanged, this, [this, iGroup] { OnGroupPreset(iGroup); });
}

void CRawModuleControls::FillGroupPresetSelector(int iGroup, GUI::CComboBox* selector)
{
    if (!CRawModuleGroupData::IsGroup(iGroup) || selector == nullptr) return;
    using G = CRawModuleGroupData;
    // The first two entries, defaults and user, only show the group's state. They are made
    // unselectable at the end.
    selector->addItem(QIcon(), G::DefaultsText(), G::PresetData(G::ePRESET_DEFAULTS));
    selector->addItem(QIcon(), G::UserText(), G::PresetData(G::ePRESET_USER));
    QString key = tr("tooltip Raw Adjust Window No Presets Available");
    const QVector<SRawModuleGroupPreset>& presets = m_pRawModule->m_pGroupData->Presets(iGroup);
    const QVector<int>& ids = m_pRawModule->m_pGroupData->PresetIds();
    if (!presets.isEmpty())
    {
        key = tr("tooltip Raw Adjust Window List Of Section Presets");
        selector->insertSeparator(selector->count());
        // Presets and ids are paired by position, and only as many as the shorter list holds are
        // added. A preset marked as separator adds a separator instead of an entry.
        const int n = int(std::min(ids.size(), presets.size()));
        for (int i = 0; i < n; ++i)
        {
            if (presets[i].bSeparator)
                selector->insertSeparator(selector->count());
            else
                selector->addItem(QIcon(), presets[i].strName, G::PresetData(ids[i]));
        }
    }
    selector->setToolTip(RawModuleToolTip(key));
    selector->SetItemSelectable(FindPresetIndex(selector, G::ePRESET_DEFAULTS), false);
    selector->SetItemSelectable(FindPresetIndex(selector, G::ePRESET_USER), false);
}

int CRawModuleControls::FindPresetIndex(GUI::CComboBox* selector, int iPreset)
{
    for (int i = 0; i < selector->count(); ++i)
    {
        const QVariant data = selector->itemData(i);
        if (data.isValid() && CRawModuleGroupData::PresetFromData(data) == iPreset) return i;
    }
    return -1;
}

void CRawModuleControls::UpdateGroupPresetSelectors()
{
    using G = CRawModuleGroupData;
    for (GUI::CComboBox* selector : m_vecGroupPresetSelectors)
    {
        const int g = selector->DefaultIndex();
        if (!G::IsGroup(g)) continue;
        // A group without changes shows defaults. Otherwise it shows the id of the first preset
        // whose data equals the group, and if none matches it shows user. The search runs only
        // when there is an id for every preset.
        int state = G::ePRESET_USER;
        const QVector<SRawModuleGroupPreset>& presets = m_pRawModule->m_pGroupData->Presets(g);
        const QVector<int>& ids = m_pRawModule->m_pGroupData->PresetIds();
        if (!m_pGroups[g]->isChanged())
            state = G::ePRESET_DEFAULTS;
        else if (ids.size() >= presets.size())
            for (int j = 0; j < presets.size() && state == G::ePRESET_USER; ++j)
                if (IsGroupEqual(g, presets[j].Data)) state = ids[j];
        const int k = FindPresetIndex(selector, state);
        // The index is changed only when it differs from the shown one, and m_iGroupPreset is
        // recorded only then.
        if (k >= 0 && k != selector->currentIndex())
        {
            selector->SetCurrentIndex(k, false);
            m_iGroupPreset[g] = state;
        }
    }
}

void CRawModuleControls::OnGroupPreset(int iGroup)
{
    if (!CRawModuleGroupData::IsGroup(iGroup)) return;
    for (GUI::CComboBox* selector : m_vecGroupPresetSelectors)
    {
        if (selector->DefaultIndex() != iGroup) continue;
        const int index = selector->currentIndex();
        // Reads the preset number stored with the chosen entry and applies it.
        const int preset = CRawModuleGroupData::PresetFromData(selector->itemData(index));
        std::printf("CRawModuleControls::OnGroupPreset -> Group: %d Index: %d Preset: %d\n", iGroup, index, preset);
        ApplyGroupPreset(iGroup, preset);
        return;
    }
}

void CRawModuleControls::ApplyGroupPreset(int iGroup, int iPreset)
{
    const QVector<SRawModuleGroupPreset>& presets = m_pRawModule->m_pGroupData->Presets(iGroup);
    // The preset number is used directly as an index into the group's preset list; numbers outside
    // 0 to size-1 return without a change.
    if (!CRawModuleGroupData::IsGroup(iGroup) || iPreset < 0 || iPreset >= presets.size()) return;
    // Before user settings are overwritten the user is asked, unless the change comes from a
    // control update. Declining requests a control refresh (4) so the panels can refresh their
    // controls.
    if (m_iGroupPreset[iGroup] == CRawModuleGroupData::ePRESET_USER && !m_bControlUpdate &&
        !GUI::SecurityQuery(this, tr("Bereich Eigene Einstellungen überschreiben"),
                            tr("Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?"),
                            tr("Ja"), tr("Nein"), true, true))
    {
        emit SigUpdate(4);
        return;
    }
    m_iGroupPreset[iGroup] = iPreset;
    // Copies the preset's values for this group into m_CurrentData without touching the default
    // values, then requests a full update (7).
    SetGroupData(iGroup, &m_pRawModule->m_CurrentData, presets[iPreset].Data, false);
    emit SigUpdate(7);
}
