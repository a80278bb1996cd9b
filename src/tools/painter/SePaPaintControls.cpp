/*
 * Builds the strip from three tables and carries edits between the widgets and the selected mask's
 * brush record. There are seven paint-mode buttons in one exclusive group. Two capsules each hold
 * a brush-mode and a pick-mode button, and four slider capsules hold five sliders, with size and
 * tolerance sharing the first capsule. Widget handlers write into the record returned by
 * SelectedParam and emit SigUpdate with a flag value. UpdateControls copies the record back into
 * the widgets, and UpdateEnabledState picks which capsule pages are shown from the painter mode
 * and the pop-up query.
 */
#include "tools/painter/SePaPaintControls.h"

#include "gui/CShortcutRegistry.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Sliders.h"
#include "gui/ThemeIcons.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "tools/painter/SePaHost.h"
#include "tools/painter/SePaPainterData.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>

#include <cstdio>

namespace
{
// One paint-mode button; its position in kPaintModes is also its id in the paint group, which
// OnEdit uses to look the row up again.
struct SPaintModeRow
{
    GUI::IconName icon;
    const char* toolTip;
    const char* shortcut;
    // Painter mode passed to SetActive. UpdateEnabledState treats 1..5 as brush modes, 6 as pick
    // and 8 as fill.
    int mode;
    // Value emitted with SigUpdate when this button is pressed: 4 for the brush modes, 8 for pick,
    // 0 for fill.
    quint32 flags;
};

// clang-format off
const SPaintModeRow kPaintModes[] = {
    {"SP_paint_add", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add"), "paintModeAdd", 1, 4},
    {"SP_paint_add_clip", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add Clip"), "paintModeAddClip", 2, 4},
    {"SP_paint_sub", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract"), "paintModeSubtract", 3, 4},
    {"SP_paint_sub_clip", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract Clip"), "paintModeSubtractClip", 4, 4},
    {"SP_paint_smooth", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Smooth"), "paintModeSmooth", 5, 4},
    {"SP_create_mask", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Pick"), "paintModePick", 6, 8},
    {"SP_fill_mask", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Fill"), "paintModeFill", 8, 0},
};

// One capsule's pair of buttons. Row i gives the brush button and the pick button the group id i,
// and id 1 turns ray cast or luminance picking on.
struct SModeRow
{
    GUI::IconName brushIcon;
    const char* brushToolTip;
    const char* brushShortcut;
    GUI::IconName pickIcon;
    const char* pickToolTip;
};

const SModeRow kModeRows[] = {
    {"SP_mode_fill", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Mode Fill"), "brushModeFill",
     "SP_create_fromcolor", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Mode Color")},
    {"SP_mode_raycast", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Mode Raycast"), "brushModeRaycast",
     "SP_create_fromluminance", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Mode Luminanz")},
};

// One slider. Its position must follow ESlider, since the constructor and SetupShortcuts index
// this table with the enum.
struct SSliderRow
{
    const char* label;
    int minimum;
    const char* toolTip;
    // Which of the four slider capsules holds it. Size and tolerance both go to capsule 0, and
    // UpdateEnabledState shows at most one of them.
    int capsule;
    // Registry action names for the step shortcuts; tolerance has none (both null).
    const char* plus;
    const char* minus;
};

const SSliderRow kSliders[] = {
    {QT_TRANSLATE_NOOP("CSePa_PaintControls", "Size"), 1, QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Size"), 0, "brushSizePlusA", "brushSizeMinusA"},
    {QT_TRANSLATE_NOOP("CSePa_PaintControls", "Toleranz"), 0, QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Tolerance"), 0, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("CSePa_PaintControls", "Opacity"), 0, QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Opacity"), 1, "brushOpacityPlus", "brushOpacityMinus"},
    {QT_TRANSLATE_NOOP("CSePa_PaintControls", "Edgedetect"), 0, QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Edgedetect"), 2, "brushEdgeDetectPlus", "brushEdgeDetectMinus"},
    {QT_TRANSLATE_NOOP("CSePa_PaintControls", "Softness"), 0, QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Softness"), 3, "brushSoftnessPlus", "brushSoftnessMinus"},
};
// clang-format on

QString paintTr(const char* text)
{
    // Uses the same context as the QT_TRANSLATE_NOOP markers in the tables, so the marked strings
    // find their translations.
    return QCoreApplication::translate("CSePa_PaintControls", text);
}

// Reference to the record field a slider edits; the default branch covers eSOFTNESS and any other
// index.
float& recordValue(CSePa_PaintParam& p, int slider)
{
    SSePa_BrushValues& v = p.m_values;
    switch (slider)
    {
    case CSePa_PaintControls::eSIZE:
        return v.m_fBrushSizeRel;
    case CSePa_PaintControls::eTOLERANCE:
        return v.m_fToleranceRel;
    case CSePa_PaintControls::eOPACITY:
        return v.m_fOpacityRel;
    case CSePa_PaintControls::eEDGE:
        return v.m_fEdgeDetectRel;
    default:
        return v.m_fSoftnessRel;
    }
}

// Reads the default through a copy whose values are replaced by the defaults, so the
// slider-to-field mapping lives only in recordValue.
float defaultValue(const CSePa_PaintParam& p, int slider)
{
    CSePa_PaintParam copy = p;
    copy.m_values = p.m_defaults;
    return recordValue(copy, slider);
}

// Checkable and unchecked. Exclusivity comes from the QButtonGroup the caller adds it to, not from
// the button.
QPushButton* modeButton(QWidget* parent, GUI::IconName icon, const char* toolTip)
{
    auto* button = new QPushButton(parent);
    button->setFixedSize(26, 26);
    button->setIcon(GUI::ThemeIcon(icon));
    button->setToolTip(DockToolTip(paintTr(toolTip)));
    button->setCheckable(true);
    button->setChecked(false);
    return button;
}
} // namespace

CSePa_PaintControls::CSePa_PaintControls(CSePa_PainterData* data, int windowWidth, QWidget* parent)
    : GUI::CGlobalSectionFrame(parent), m_pData(data)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* strip = new QHBoxLayout(this);
    strip->addSpacerItem(new QSpacerItem(10, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));

    auto* paintRow = new QHBoxLayout();
    paintRow->setContentsMargins(0, 0, 0, 0);
    // The paint group's SigButtonPressed drives OnEdit with the button id.
    m_pPaintGroup = new GUI::CButtonGroup(true, this);
    connect(m_pPaintGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnEdit);
    for (int id = 0; id < 7; ++id)
    {
        const SPaintModeRow& row = kPaintModes[id];
        auto* button = new GUI::CPushButton(this, false);
        button->setFixedSize(26, 26);
        button->setIcon(GUI::ThemeIcon(row.icon));
        button->setToolTip(DockToolTip(paintTr(row.toolTip)));
        button->setCheckable(true);
        button->setChecked(false);
        m_pPaintGroup->AddButton(button, id);
        m_paintButtons[size_t(id)] = button;
        paintRow->addWidget(button);
        // Spacers after ids 1, 3 and 4 split the row into {add, add clip}, {subtract, subtract
        // clip}, {smooth} and {pick, fill}.
        if (id == 1 || id == 3 || id == 4)
            paintRow->addSpacerItem(new QSpacerItem(10, 0, QSizePolicy::Maximum, QSizePolicy::Fixed));
    }
    strip->addLayout(paintRow, 1);
    strip->addSpacing(RowSpacing(windowWidth));

    auto* modeRow = new QHBoxLayout();
    modeRow->setContentsMargins(0, 0, 0, 0);
    m_pBrushGroup = new QButtonGroup(this);
    m_pPickGroup = new QButtonGroup(this);
    m_pBrushGroup->setExclusive(true);
    m_pPickGroup->setExclusive(true);
    connect(m_pBrushGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnBrushMode);
    connect(m_pPickGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnPickMode);
    // Each mode capsule gets its brush button first and its pick button second. The page indices
    // from the last capsule are kept and used for both capsules in UpdateEnabledState and
    // SetupShortcuts.
    for (int i = 0; i < 2; ++i)
    {
        auto* capsule = new GUI::CPushButtonHideCapsule(this);
        m_modeCapsules[size_t(i)] = capsule;
        modeRow->addWidget(capsule, 0, Qt::AlignVCenter);
        QPushButton* brush = modeButton(capsule, kModeRows[i].brushIcon, kModeRows[i].brushToolTip);
        QPushButton* pick = modeButton(capsule, kModeRows[i].pickIcon, kModeRows[i].pickToolTip);
        m_iBrushIndex = capsule->AddWidget(brush);
        m_iPickIndex = capsule->AddWidget(pick);
        // The brush group and the pick group each span both capsules. Checking the ray-cast button
        // therefore unchecks the fill button, and the same holds for the two pick buttons.
        m_pBrushGroup->addButton(brush, i);
        m_pPickGroup->addButton(pick, i);
        m_brushButtons[size_t(i)] = brush;
        m_pickButtons[size_t(i)] = pick;
    }
    strip->addLayout(modeRow, 1);
    strip->addSpacing(RowSpacing(windowWidth));

    auto* sliderRow = new QHBoxLayout();
    sliderRow->setContentsMargins(0, 0, 0, 0);
    sliderRow->setSpacing(SliderSpacing(windowWidth));
    for (auto& capsule : m_capsules)
    {
        capsule = new GUI::CSliderHideCapsule(this);
        sliderRow->addWidget(capsule, 0, Qt::AlignVCenter);
    }
    // Slot per slider, in ESlider order, so handlers[s] matches kSliders[s].
    void (CSePa_PaintControls::*const handlers[])() = {&CSePa_PaintControls::OnBrushSize, &CSePa_PaintControls::OnTolerance,
                                                    &CSePa_PaintControls::OnOpacity, &CSePa_PaintControls::OnEdgeDetect,
                                                    &CSePa_PaintControls::OnSoftness};
    for (int s = 0; s < eSLIDERS; ++s)
    {
        const SSliderRow& row = kSliders[s];
        GUI::CSliderHideCapsule* capsule = m_capsules[size_t(row.capsule)];
        auto* slider = new GUI::CSlider(capsule, paintTr(row.label), paintTr("-"), paintTr("+"),
                                        QStringLiteral("%"), row.minimum, 100, 40);
        slider->SetGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
        slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        slider->setMinimumWidth(110);
        slider->setMaximumWidth(220);
        // Placeholder default until UpdateControls sets the selected record's default.
        slider->SetRelativeDefaultValue(0.0f);
        slider->SetTracking(false);
        slider->setToolTip(DockToolTip(paintTr(row.toolTip)));
        if (s == eSIZE) slider->SetQuantizeFirstStep(true);
        connect(slider, &GUI::CSlider::SigValueChanged, this, handlers[s]);
        m_sliders[size_t(s)] = slider;
        // Page of the slider in its capsule; UpdateEnabledState selects these pages to show a
        // slider.
        m_sliderIndex[size_t(s)] = capsule->AddWidget(slider);
    }
    strip->addLayout(sliderRow, 1);
    strip->addSpacerItem(new QSpacerItem(10, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));

    // Escape stops painting. It stays disabled until OnEdit leaves the painter in a non-zero mode.
    m_pStopShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pStopShortcut->setContext(Qt::WindowShortcut);
    m_pStopShortcut->setEnabled(false);
    connect(m_pStopShortcut, &QShortcut::activated, this, &CSePa_PaintControls::OnStopPainting);
    // Runs before any pop-up query is set, so only the painter mode and the mask selection count
    // here.
    UpdateEnabledState();
}

CSePa_PaintControls::~CSePa_PaintControls() = default;

// With no valid selection the table hands back its fallback record, reset to standard values on
// every call. Edits made to it are therefore lost by the next call.
CSePa_PaintParam& CSePa_PaintControls::SelectedParam()
{
    return m_pData->PaintParams().GetPaintParam(m_pData->Masks().GetSelection());
}

// Without a host or a valid image the ranges are built for 0 x 0, which InitRanges handles with a
// fixed scale of 0.5.
void CSePa_PaintControls::Init()
{
    const Helper::SImageView image =
        m_pData->Host() != nullptr ? m_pData->Host()->postProcessingImage() : Helper::SImageView();
    m_pData->PaintParams().InitRanges(image.IsValid() ? image.width : 0, image.IsValid() ? image.height : 0);
    m_pPaintGroup->SetCheckedButton(-1, true);
}

// Any id outside 0..6, such as -1 for no button, gives mode 0 and flags 0. The Escape shortcut
// follows the mode the painter reports after SetActive, not the mode requested.
void CSePa_PaintControls::OnEdit(int buttonId)
{
    std::printf("CSePa_PaintControls::OnEdit() -> Button id: %d\n", buttonId);
    int mode = 0;
    quint32 flags = 0;
    if (buttonId >= 0 && buttonId < 7)
    {
        mode = kPaintModes[buttonId].mode;
        flags = kPaintModes[buttonId].flags;
    }
    m_pData->Painter().SetActive(mode, -1);
    m_pStopShortcut->setEnabled(m_pData->Painter().GetMode() != 0);
    emit SigUpdate(flags);
}

void CSePa_PaintControls::OnStopPainting()
{
    std::printf("CSePa_PaintControls::OnStopPainting()\n");
    m_pStopShortcut->setEnabled(false);
    // Only unchecks the group here; OnEdit is what resets the painter's mode.
    m_pPaintGroup->SetCheckedButton(-1, false);
}

// Gives focus back to the checked paint-mode button, if there is one; with none checked nothing
// changes.
void CSePa_PaintControls::OnRestoreEditFocus()
{
    std::printf("CSePa_PaintControls::OnRestoreEditFocus()\n");
    for (QPushButton* button : m_paintButtons)
        if (button->isChecked())
        {
            button->setFocus(Qt::OtherFocusReason);
            return;
        }
}

void CSePa_PaintControls::OnBrushMode(int buttonId)
{
    std::printf("CSePa_PaintControls::OnBrushMode()\n");
    // Id 1 is the ray-cast button in the second capsule, and id 0 turns ray cast off.
    SelectedParam().m_values.m_bRayCastEnabled = buttonId == 1;
    emit SigUpdate(4);
}

void CSePa_PaintControls::OnPickMode(int buttonId)
{
    std::printf("CSePa_PaintControls::OnPickMode()\n");
    SelectedParam().m_values.m_bPickLuminanceEnabled = buttonId == 1;
    emit SigUpdate(0);
}

// Shared body of the five slider slots. Size goes through SetBrushSizeRel, and the other values
// are clamped to 0..1 straight into the record; every change emits flag value 36.
void CSePa_PaintControls::OnSliderValue(int slider, const char* name)
{
    std::printf("CSePa_PaintControls::%s()\n", name);
    const float r = m_sliders[size_t(slider)]->GetRelativeValue();
    if (slider == eSIZE)
        SelectedParam().SetBrushSizeRel(r);
    else
        recordValue(SelectedParam(), slider) = GUI::Clamp(r, 0.0f, 1.0f);
    emit SigUpdate(36);
}

void CSePa_PaintControls::OnBrushSize()
{
    OnSliderValue(eSIZE, "OnBrushSize");
}

void CSePa_PaintControls::OnTolerance()
{
    OnSliderValue(eTOLERANCE, "OnTolerance");
}

void CSePa_PaintControls::OnOpacity()
{
    OnSliderValue(eOPACITY, "OnOpacity");
}

void CSePa_PaintControls::OnEdgeDetect()
{
    OnSliderValue(eEDGE, "OnEdgeDetect");
}

void CSePa_PaintControls::OnSoftness()
{
    OnSliderValue(eSOFTNESS, "OnSoftness");
}

// Writes values before defaults for every slider. setChecked does not press a button, so
// OnBrushMode and OnPickMode are not called back, and the record is not written while it is being
// shown.
void CSePa_PaintControls::UpdateControls()
{
    CSePa_PaintParam& p = SelectedParam();
    for (int s = 0; s < eSLIDERS; ++s)
    {
        m_sliders[size_t(s)]->SetRelativeValue(recordValue(p, s), true);
        m_sliders[size_t(s)]->SetRelativeDefaultValue(defaultValue(p, s));
    }
    const int brush = p.m_values.m_bRayCastEnabled ? 1 : 0;
    const int pick = p.m_values.m_bPickLuminanceEnabled ? 1 : 0;
    m_brushButtons[size_t(brush)]->setChecked(true);
    m_pickButtons[size_t(pick)]->setChecked(true);
    UpdateEnabledState();
}

// An open pop-up disables the paint group and hides every capsule page. Otherwise the paint group
// needs a valid selection. A brush mode (1..5) shows the brush buttons and the size, opacity, edge
// and softness sliders. Mode 6 shows the pick buttons and tolerance, mode 8 shows only opacity,
// and mode 0 shows nothing. For example, mode 6 without a pop-up gives m_iPickIndex for both mode
// capsules and the tolerance page in capsule 0, and -1 for capsules 1 to 3.
void CSePa_PaintControls::UpdateEnabledState()
{
    const bool popup = m_fnPopupOpen && m_fnPopupOpen();
    // Copes with null data, giving mode 0 and no selection.
    const int mode = m_pData != nullptr ? m_pData->Painter().GetMode() : 0;
    const bool selected = m_pData != nullptr && m_pData->Masks().IsSelectionValid();
    m_pPaintGroup->SetEnabled(!popup && selected);
    const bool brush = mode >= 1 && mode <= 5;
    int modeIndex = -1;
    if (!popup && brush) modeIndex = m_iBrushIndex;
    if (!popup && mode == 6) modeIndex = m_iPickIndex;
    for (GUI::CPushButtonHideCapsule* capsule : m_modeCapsules)
        capsule->selectIndex(modeIndex);
    int size = -1;
    if (brush) size = m_sliderIndex[eSIZE];
    if (mode == 6) size = m_sliderIndex[eTOLERANCE];
    // Capsule 0 alternates between size (brush modes) and tolerance (pick mode).
    m_capsules[0]->selectIndex(popup ? -1 : size);
    m_capsules[1]->selectIndex(!popup && (brush || mode == 8) ? m_sliderIndex[eOPACITY] : -1);
    m_capsules[2]->selectIndex(!popup && brush ? m_sliderIndex[eEDGE] : -1);
    m_capsules[3]->selectIndex(!popup && brush ? m_sliderIndex[eSOFTNESS] : -1);
}

GUI::CSlider* CSePa_PaintControls::VisibleSlider(int capsule) const
{
    GUI::CSliderHideCapsule* c = m_capsules[size_t(capsule)];
    const int page = c->currentIndex();
    // Page 0 counts as the capsule's empty page and gives null, as does a page that is not a
    // CSlider.
    return page > 0 ? qobject_cast<GUI::CSlider*>(c->widget(page)) : nullptr;
}

QPushButton* CSePa_PaintControls::VisibleModeButton(int row) const
{
    GUI::CPushButtonHideCapsule* c = m_modeCapsules[size_t(row)];
    const int page = c->currentIndex();
    return page > 0 ? qobject_cast<QPushButton*>(c->widget(page)) : nullptr;
}

void CSePa_PaintControls::SetupShortcuts(CShortcutRegistry* registry)
{
    // With no registry, nothing is created and no shortcut exists.
    if (registry == nullptr) return;
    registry->setSection(QStringLiteral("SelectivePainter"));
    auto create = [&](const char* action) {
        return registry->createShortcut(this, QLatin1String(action), CShortcutRegistry::eNONE);
    };
    // Paint-mode shortcuts click the buttons, so the group's press handling and OnEdit run as for
    // a mouse press.
    for (int id = 0; id < 7; ++id)
        if (QShortcut* s = create(kPaintModes[id].shortcut))
            connect(s, &QShortcut::activated, m_paintButtons[size_t(id)], &QPushButton::click);
    // Only the brush buttons get shortcuts; the pick buttons have none.
    for (int i = 0; i < 2; ++i)
    {
        QPushButton* button = m_modeCapsules[size_t(i)]->GetObject(m_iBrushIndex);
        if (button == nullptr) continue;
        if (QShortcut* s = create(kModeRows[i].brushShortcut)) connect(s, &QShortcut::activated, button, &QPushButton::click);
    }
    auto steps = [&](int slider, const char* plus, const char* minus) {
        // Only plus is tested; in kSliders plus and minus are both set or both null.
        if (plus == nullptr) return;
        if (QShortcut* s = create(plus))
            connect(s, &QShortcut::activated, m_sliders[size_t(slider)], &GUI::CSlider::SingleStepPlus);
        if (QShortcut* s = create(minus))
            connect(s, &QShortcut::activated, m_sliders[size_t(slider)], &GUI::CSlider::SingleStepMinus);
    };
    for (int s = 0; s < eSLIDERS; ++s)
        steps(s, kSliders[s].plus, kSliders[s].minus);
    // Size gets a second pair of step shortcuts besides the one from kSliders.
    steps(eSIZE, "brushSizePlusB", "brushSizeMinusB");
}
