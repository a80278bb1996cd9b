/*
 * Builds a fixed-size dialog with the geometry view in the middle, shape sliders above it and
 * edit, display and navigation buttons below it. Controls change the view's set and emit either
 * SigUpdate, which only re-renders, or SigUpdateGeometry, which also stores the set into the
 * current owner and announces the change. The dialog routes both into RefreshAll. Show loads an
 * owner's set into the view and keeps the owner only until GUI::CDialog::Show returns, so storing
 * happens only in that window. While shown, a 100 ms timer animates idle knobs. Entering and
 * leaving the dialog toggles the pointer-inside flag, which gates the overlay and the shape
 * drawing, and blocks or unblocks the shortcuts.
 */
#include "tools/GeometryPainter.h"

#include "tools/GeometryLabel.h"

#include "display/DisplayHelpers.h"
#include "gui/CShortcutRegistry.h"
#include "gui/FixedToolDialog.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"
#include "gui/HDRSlider.h"
#include "gui/ThemeIcons.h"

#include "engine/MP_State.h"

#include <QButtonGroup>
#include <QCursor>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// The groove gradient shared by the three sliders.
const char* const kGeometryGroove = "stop:0 #3f3f3f, stop:1 #dfdfdf";

struct SGeometryStrength
{
    const char* text;
    float value;
};
// Entries of the display strength menu; the checked entry is the one within 0.1 of the current
// strength.
const SGeometryStrength kGeometryStrengths[] = {
    {QT_TRANSLATE_NOOP("CGePaBottomControls", "Darstellung stark"), 0.7f},
    {QT_TRANSLATE_NOOP("CGePaBottomControls", "Darstellung normal"), 0.5f},
    {QT_TRANSLATE_NOOP("CGePaBottomControls", "Darstellung schwach"), 0.3f}};
} // namespace

QSize GeometryPainterSizeForScreen(QSize screen)
{
    // Eighty percent of the screen: 1920 x 1080 gives 1536 x 864.
    return QSize(int(0.8 * screen.width()), int(0.8 * screen.height()));
}

int GeometryPainterSliderGap(int dialogWidth)
{
    // 2.6 percent of the dialog width, at least 20: 1536 gives 40 and 600 gives 20.
    return std::max(GUI::Round(0.026f * float(dialogWidth)), 20);
}

// ---- Top controls --------------------------------------------------------------------------

CGePaTopControls::CGePaTopControls(CGeometryPainter* painter)
    : GUI::CGlobalSectionFrame(painter), m_pPainter(painter)
{
    auto* row = new QHBoxLayout(this);
    const int gap = GeometryPainterSliderGap(painter->FixedSize().width());
    // Each slider runs from 0 to 100 percent, defaults to its middle, and reports both live
    // changes and the end of a change.
    const auto make = [this](const char* title, const char* low, const char* high, const char* tip)
    {
        auto* slider = new HDRSlider(this, tr(title), tr(low), tr(high), QStringLiteral("%"), 0, 100, 5, 1,
                                     true, QLatin1String(kGeometryGroove), false);
        slider->setFixedWidth(200);
        slider->setSpinBoxFixedWidth(28);
        slider->setRelativeDefaultValue(0.5f);
        slider->setToolTip(WrapToolTip(tr(tip)));
        connect(slider, &HDRSlider::controlUpdated, this, &CGePaTopControls::OnSliderControlUpdated);
        connect(slider, &HDRSlider::controlFinished, this, &CGePaTopControls::OnSliderControlFinished);
        return slider;
    };
    m_pShape = make(QT_TR_NOOP("Rundung"), QT_TR_NOOP("Raute"), QT_TR_NOOP("Rechteck"),
                    QT_TR_NOOP("tooltip Geometry Window Exponent"));
    m_pSharpness = make(QT_TR_NOOP("Schärfe"), QT_TR_NOOP("Weich"), QT_TR_NOOP("Scharf"),
                        QT_TR_NOOP("tooltip Geometry Window Sharpness"));
    m_pStrength = make(QT_TR_NOOP("Stärke"), QT_TR_NOOP("Gering"), QT_TR_NOOP("Hoch"),
                       QT_TR_NOOP("tooltip Geometry Window Intensity"));
    // The stretches on both sides centre the three sliders.
    row->addStretch(1);
    row->addWidget(m_pShape);
    row->addSpacing(gap);
    row->addWidget(m_pSharpness);
    row->addSpacing(gap);
    row->addWidget(m_pStrength);
    row->addStretch(1);
}

void CGePaTopControls::UpdateEnabled()
{
    const bool selected = m_pPainter->View()->Set().GetSelectedIndex() >= 0;
    for (HDRSlider* slider : {m_pShape, m_pSharpness, m_pStrength})
    {
        // The dialog's own changes to the sliders are made with signals blocked, so they are not
        // read back as user edits.
        slider->blockSignals(true);
        slider->setEnabled(selected);
        slider->blockSignals(false);
    }
}

void CGePaTopControls::TakeSliders(bool finished)
{
    CGeometrySet& set = m_pPainter->View()->Set();
    const int selected = set.GetSelectedIndex();
    // With nothing selected the sliders change nothing.
    if (selected < 0) return;
    const auto relative = [](const HDRSlider* s)
    { return float(s->value() - s->minimum()) / float(std::max(1, s->maximum() - s->minimum())); };
    // A copy is edited and written back as a whole.
    SGeometryValues values = set.Values(selected);
    values.fShape.SetValue(relative(m_pShape));
    values.fSharpness.SetValue(relative(m_pSharpness));
    values.fStrength.SetValue(relative(m_pStrength));
    set.Values(selected) = values;
    // Only the end of a change stores the set; live changes just re-render.
    if (finished)
        emit SigUpdateGeometry();
    else
        emit SigUpdate();
}

void CGePaTopControls::OnSliderControlUpdated()
{
    TakeSliders(false);
}

void CGePaTopControls::OnSliderControlFinished()
{
    TakeSliders(true);
}

// ---- Bottom controls -----------------------------------------------------------------------

CGePaBottomControls::CGePaBottomControls(CGeometryPainter* painter)
    : GUI::CGlobalSectionFrame(painter), m_pPainter(painter)
{
    auto* row = new QHBoxLayout(this);
    const auto button = [this](EButton which, GUI::IconName icon, const char* tip, bool checkable)
    {
        // Only the checkable display buttons are context-menu buttons; the static_cast below
        // relies on that.
        QPushButton* b = checkable ? new GUI::CContextMenuPushButton(this) : new QPushButton(this);
        b->setIcon(GUI::ThemeIcon(icon));
        b->setFixedSize(34, 34);
        b->setCheckable(checkable);
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(WrapToolTip(tr(tip)));
        m_apButtons[which] = b;
        return b;
    };
    auto* reset = new QPushButton(tr("Reset"), this);
    reset->setFixedSize(152, 34);
    reset->setToolTip(WrapToolTip(tr("tooltip Geometry Window Reset")));
    m_apButtons[eRESET] = reset;
    auto* finish = new QPushButton(tr("Beenden"), this);
    finish->setFixedSize(152, 34);
    finish->setToolTip(WrapToolTip(tr("tooltip Geometry Window Beenden")));
    m_apButtons[eFINISH] = finish;

    auto* inner = new QHBoxLayout();
    const auto add = [inner](QPushButton* b) { inner->addWidget(b, 0, Qt::AlignCenter); };
    add(button(eADD_POSITIVE, "GeometryAddPositive", QT_TR_NOOP("tooltip Geometry Window Add Positive"),
               false));
    add(button(eADD_NEGATIVE, "GeometryAddNegative", QT_TR_NOOP("tooltip Geometry Window Add Negative"),
               false));
    inner->addSpacing(10);
    add(button(eINVERT, "GeometryInvert", QT_TR_NOOP("tooltip Geometry Window Invert Selected"), false));
    add(button(eDUPLICATE, "GeometryDuplicate", QT_TR_NOOP("tooltip Geometry Window Duplicate Selected"),
               false));
    add(button(eDELETE, "GeometrySingleDelete", QT_TR_NOOP("tooltip Geometry Window Delete Selected"),
               false));
    inner->addSpacing(10);
    add(button(eINVERT_ALL, "GeometryInvertAll", QT_TR_NOOP("tooltip Geometry Window Invert All"), false));
    inner->addSpacing(50);
    add(button(eSHOW_NONE, "GeometryShowNone", QT_TR_NOOP("tooltip Geometry Window Display Geometries None"),
               true));
    add(button(eSHOW_SINGLE, "GeometryShowSingle",
               QT_TR_NOOP("tooltip Geometry Window Display Geometries Single"), true));
    add(button(eSHOW_ALL, "GeometryShowAll", QT_TR_NOOP("tooltip Geometry Window Display Geometries All"),
               true));
    inner->addSpacing(50);
    add(button(eNEXT, "GeometrySelectNext", QT_TR_NOOP("tooltip Geometry Window Select Next Geometry"),
               false));
    add(button(ePREVIOUS, "GeometrySelectPrevious",
               QT_TR_NOOP("tooltip Geometry Window Select Previous Geometry"), false));

    row->addSpacing(4);
    row->addWidget(reset, 1, Qt::AlignLeft);
    row->addLayout(inner);
    row->addWidget(finish, 1, Qt::AlignRight);
    row->addSpacing(4);

    m_pDisplayGroup = new QButtonGroup(this);
    m_pDisplayGroup->setExclusive(true);
    for (const EButton b : {eSHOW_NONE, eSHOW_SINGLE, eSHOW_ALL})
    {
        // Group ids are 0, 1 and 2 for none, single and all, taken from the order of the enum
        // values.
        const int id = b - eSHOW_NONE;
        m_pDisplayGroup->addButton(m_apButtons[b], id);
        auto* menuButton = static_cast<GUI::CContextMenuPushButton*>(m_apButtons[b]);
        // Only ids 0 reach OnContextmenu, so the strength menu is offered on the single and all
        // buttons, not on the none button.
        menuButton->SetId(id == 0 ? -1 : 0);
        menuButton->SetOnlyWhenChecked(true);
        connect(menuButton, &GUI::CContextMenuPushButton::SigContextMenu, this,
                &CGePaBottomControls::OnContextmenu);
    }
    // A press on a display button picks the display mode.
    connect(m_pDisplayGroup, &QButtonGroup::idPressed, this,
            &CGePaBottomControls::OnDisplayGeometriesChanged);
    connect(reset, &QPushButton::clicked, painter, &CGeometryPainter::OnReset);
    connect(finish, &QPushButton::clicked, painter, &CGeometryPainter::OnFinish);
    connect(m_apButtons[eADD_POSITIVE], &QPushButton::clicked, this, &CGePaBottomControls::OnAddPos);
    connect(m_apButtons[eADD_NEGATIVE], &QPushButton::clicked, this, &CGePaBottomControls::OnAddNeg);
    connect(m_apButtons[eINVERT], &QPushButton::clicked, this, &CGePaBottomControls::OnInvertSelected);
    connect(m_apButtons[eDUPLICATE], &QPushButton::clicked, this, &CGePaBottomControls::OnDuplicateSelected);
    connect(m_apButtons[eDELETE], &QPushButton::clicked, this, &CGePaBottomControls::OnDeleteSelected);
    connect(m_apButtons[eINVERT_ALL], &QPushButton::clicked, this, &CGePaBottomControls::OnInvertAll);
    // OnSelectOther takes 1 for next and 0 for previous.
    connect(m_apButtons[eNEXT], &QPushButton::clicked, this, [this] { OnSelectOther(1); });
    connect(m_apButtons[ePREVIOUS], &QPushButton::clicked, this, [this] { OnSelectOther(0); });
}

void CGePaBottomControls::SetDisplayMode(int mode)
{
    m_iDisplayMode = mode;
    // The mode is clamped to 0..2 only for choosing the button to check.
    m_apButtons[eSHOW_NONE + std::clamp(mode, 0, 2)]->setChecked(true);
}

void CGePaBottomControls::UpdateEnabled()
{
    const CGeometrySet& set = m_pPainter->View()->Set();
    const int used = set.GetUsedCount();
    const bool selected = set.GetSelectedIndex() >= 0, free = set.HasFreeSlot();
    // Reset and invert-all need at least one shape, adding needs a free slot, duplicating needs
    // both a selection and a free slot, and stepping needs two shapes.
    m_apButtons[eRESET]->setEnabled(used > 0);
    m_apButtons[eADD_POSITIVE]->setEnabled(free);
    m_apButtons[eADD_NEGATIVE]->setEnabled(free);
    m_apButtons[eINVERT]->setEnabled(selected);
    m_apButtons[eDUPLICATE]->setEnabled(selected && free);
    m_apButtons[eDELETE]->setEnabled(selected);
    m_apButtons[eINVERT_ALL]->setEnabled(used > 0);
    m_apButtons[eNEXT]->setEnabled(used > 1);
    m_apButtons[ePREVIOUS]->setEnabled(used > 1);
    update();
}

void CGePaBottomControls::InitShortcuts(CShortcutRegistry* registry)
{
    const auto make = [this, registry](int index, const char* action, auto slot)
    {
        QShortcut* s = registry->createShortcut(this, QLatin1String(action), CShortcutRegistry::eNONE);
        m_apShortcuts[std::size_t(index)] = s;
        // The registry may give no shortcut; that slot stays null and BlockShortcuts skips it.
        if (s == nullptr) return;
        // Shortcuts start blocked and are released when the pointer enters the dialog.
        s->blockSignals(true);
        connect(s, &QShortcut::activated, this, slot);
    };
    // Going through click() keeps the button's enabled state in force, since
    // QAbstractButton::click does nothing on a disabled button. Display shortcuts click too, so
    // the group's idPressed fires.
    make(0, "deleteSelected", [this] { m_apButtons[eDELETE]->click(); });
    // Stepping calls the slot directly, regardless of the buttons' enabled state.
    make(1, "selectPrevious", [this] { OnSelectOther(0); });
    make(2, "selectNext", [this] { OnSelectOther(1); });
    make(3, "displayNone", [this] { m_apButtons[eSHOW_NONE]->click(); });
    make(4, "displaySelected", [this] { m_apButtons[eSHOW_SINGLE]->click(); });
    make(5, "displayAll", [this] { m_apButtons[eSHOW_ALL]->click(); });
    m_bShortcutsCreated = true;
}

void CGePaBottomControls::BlockShortcuts(bool block)
{
    // Before InitShortcuts there is nothing to block.
    if (!m_bShortcutsCreated) return;
    for (QShortcut* s : m_apShortcuts)
        if (s != nullptr) s->blockSignals(block);
}

void CGePaBottomControls::OnAddPos()
{
    m_pPainter->View()->AddGeometry(true);
    // Each edit asks for storing, even when the view changed nothing, for example with the set
    // full.
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnAddNeg()
{
    m_pPainter->View()->AddGeometry(false);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnInvertSelected()
{
    m_pPainter->View()->InvertSelected();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDuplicateSelected()
{
    m_pPainter->View()->DuplicateSelected();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDeleteSelected()
{
    m_pPainter->View()->DeleteSelected();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnInvertAll()
{
    m_pPainter->View()->InvertAll();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnSelectOther(int iMode)
{
    m_pPainter->View()->SelectOther(iMode != 0);
    // A new selection only re-renders; the selection is not stored.
    emit SigUpdate();
}

void CGePaBottomControls::OnDisplayGeometriesChanged(int iButtonId)
{
    // Maps group ids to display modes; any unknown id turns the display off.
    m_iDisplayMode = iButtonId == 1 ? eDISPLAY_SINGLE : iButtonId == 2 ? eDISPLAY_ALL : eDISPLAY_NONE;
    emit SigUpdate();
}

QMenu* CGePaBottomControls::BuildStrengthMenu()
{
    auto* menu = new QMenu(this);
    for (int i = 0; i < 3; ++i)
    {
        QAction* action = menu->addAction(tr(kGeometryStrengths[i].text));
        action->setCheckable(true);
        // The entry's index travels as action data for OnContextmenu.
        action->setData(i);
        action->setChecked(std::fabs(kGeometryStrengths[i].value - m_fDisplayStrength) < 0.1f);
    }
    return menu;
}

void CGePaBottomControls::OnContextmenu(int iId, QPoint rPos)
{
    // Only buttons given id 0 open the strength menu.
    if (iId != 0) return;
    QMenu* menu = BuildStrengthMenu();
    menu->adjustSize();
    // The menu opens with its bottom at the click point.
    const QAction* chosen = menu->exec(QPoint(rPos.x(), rPos.y() - menu->height()));
    // With no choice the index becomes 3, which is rejected below.
    const int index = chosen != nullptr ? chosen->data().toInt() : 3;
    // The menu is created anew each time and deleted once exec returns.
    delete menu;
    if (index < 0 || index >= 3) return;
    m_fDisplayStrength = kGeometryStrengths[index].value;
    emit SigUpdate();
}

// ---- The dialog ----------------------------------------------------------------------------

CGeometryPainter::CGeometryPainter(QWidget* parent) : GUI::CDialog(parent)
{
    // The size is fixed once, from the primary screen, before the dialog is laid out.
    m_Size = GeometryPainterSizeForScreen(GUI::PrimaryScreenSize(QSize(1280, 1024)));
    GUI::MakeFixedToolDialog(this, m_Size);
    setWindowTitle(tr("Geometry Painter"));

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CGeometryPainter::OnTimer);

    m_pCaption = new QLabel(this);
    QFont font = m_pCaption->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setUnderline(true);
    m_pCaption->setFont(font);
    auto* captionRow = new QHBoxLayout();
    captionRow->addWidget(m_pCaption, 0, Qt::AlignCenter);
    layout->addLayout(captionRow);
    layout->addSpacing(10);

    m_pTopControls = new CGePaTopControls(this);
    layout->addWidget(m_pTopControls);
    m_pView = new CGeometryLabel(this);
    m_pView->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    layout->addWidget(m_pView, 1);
    m_pBottomControls = new CGePaBottomControls(this);
    layout->addWidget(m_pBottomControls);

    for (auto* frame : {static_cast<QObject*>(m_pTopControls), static_cast<QObject*>(m_pBottomControls)})
    {
        // String-based connections let the two different frame classes share one loop, as both
        // declare signals with these names.
        connect(frame, SIGNAL(SigUpdate()), this, SLOT(OnUpdate()));
        connect(frame, SIGNAL(SigUpdateGeometry()), this, SLOT(OnUpdateGeometry()));
    }
    connect(m_pView, &CGeometryLabel::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(m_pView, &CGeometryLabel::SigUpdateGeometry, this, &CGeometryPainter::OnUpdateGeometry);
    connect(m_pView, &CGeometryLabel::SigSelectionChanged, this, &CGeometryPainter::OnSelectionChanged);

    // All sliders start at their middle without emitting.
    for (HDRSlider* s :
         {m_pTopControls->ShapeSlider(), m_pTopControls->SharpnessSlider(), m_pTopControls->StrengthSlider()})
    {
        s->blockSignals(true);
        s->setRelativeValue(0.5f);
        s->blockSignals(false);
    }
    // The dialog opens with no overlay shown.
    m_pBottomControls->SetDisplayMode(eDISPLAY_NONE);
}

CGeometryPainter::~CGeometryPainter() = default;

const std::uint16_t* CGeometryPainter::DisplayImage(int& width, int& height) const
{
    // Without an image source the caller gets a null image with zero size.
    width = height = 0;
    return m_ImageSource ? m_ImageSource(width, height) : nullptr;
}

int CGeometryPainter::DisplayMode() const
{
    return m_pBottomControls->DisplayMode();
}

float CGeometryPainter::DisplayStrength() const
{
    return m_pBottomControls->DisplayStrength();
}

void CGeometryPainter::InitShortcuts(CShortcutRegistry* registry)
{
    if (registry == nullptr) return;
    registry->setSection(QStringLiteral("GeometryPainter"));
    // Move shortcuts report an entry index to OnMoveGeometry and start blocked, like the bottom
    // shortcuts.
    m_apMoveShortcuts = registry->createMoveShortcuts(this, [this](int entry) { OnMoveGeometry(entry); });
    for (QShortcut* s : m_apMoveShortcuts)
        if (s != nullptr) s->blockSignals(true);
    m_bShortcutsCreated = true;
    m_pBottomControls->InitShortcuts(registry);
}

bool CGeometryPainter::Show(HDRPositionPicker* owner, const QString& caption)
{
    // A null picker goes to the other overload, which returns false.
    if (owner == nullptr) return Show(static_cast<IGeometryOwner*>(nullptr), caption);
    // The adapter lives only for the duration of Show and is reset right after, so no adapter
    // outlives the picker call.
    m_pPickerOwner = std::make_unique<CPickerGeometryOwner>(owner);
    const bool result = Show(static_cast<IGeometryOwner*>(m_pPickerOwner.get()), caption);
    m_pPickerOwner.reset();
    return result;
}

bool CGeometryPainter::Show(IGeometryOwner* owner, const QString& caption)
{
    bool result = false;
    if (owner != nullptr)
    {
        m_pOwner = owner;
        m_pCaption->setText(caption);
        m_pView->LoadFromPicker(owner);
        // Any close other than eCONTROLLED_CLOSED counts as success.
        result = GUI::CDialog::Show() != eCONTROLLED_CLOSED;
        // The operator may go away while the dialog is hidden: nothing keeps its address.
        m_pOwner = nullptr;
    }
    GUI::WriteLine(QStringLiteral("CGeometryPainter::Show() -> Return value: %1").arg(result ? 1 : 0));
    return result;
}

bool CGeometryPainter::updateIfVisible()
{
    if (!isVisible()) return false;
    RefreshAll();
    return true;
}

void CGeometryPainter::RefreshAll()
{
    // The view is rendered first, so the selection and shape counts the controls read reflect the
    // current set.
    m_pView->UpdateView();
    m_pTopControls->UpdateEnabled();
    m_pBottomControls->UpdateEnabled();
    update();
}

void CGeometryPainter::OnUpdate()
{
    RefreshAll();
}

void CGeometryPainter::OnUpdateGeometry()
{
    GUI::WriteLine(QStringLiteral("CGeometryPainter::OnUpdateGeometry"));
    // Storing and announcing happen only while Show holds an owner.
    if (m_pOwner != nullptr)
    {
        m_pView->StoreToPicker(m_pOwner);
        m_pOwner->AnnounceChange();
    }
    RefreshAll();
}

void CGeometryPainter::OnSelectionChanged()
{
    const int selected = m_pView->Set().GetSelectedIndex();
    if (selected < 0) return;
    const SGeometryValues& v = m_pView->Set().Values(selected);
    const std::pair<HDRSlider*, float> sliders[] = {{m_pTopControls->ShapeSlider(), v.fShape.Value()},
                                                    {m_pTopControls->SharpnessSlider(), v.fSharpness.Value()},
                                                    {m_pTopControls->StrengthSlider(), v.fStrength.Value()}};
    // The selected shape's values are pushed into the sliders with signals blocked, so nothing is
    // written back or stored.
    for (const auto& [slider, value] : sliders)
    {
        slider->blockSignals(true);
        slider->setRelativeValue(value);
        slider->blockSignals(false);
    }
}

void CGeometryPainter::OnMoveGeometry(int iIdx)
{
    // The registry offers 12 move entries; any other index is ignored.
    if (iIdx < 0 || iIdx >= 12) return;
    const QPoint step = CShortcutRegistry::moveStep(iIdx);
    // Only a plain selected shape moves, and each step is stored like a finished drag.
    m_pView->MoveSelected(step.x(), step.y());
    GUI::WriteLine(QStringLiteral("CGeometryPainter::OnUpdateGeometry"));
    if (m_pOwner != nullptr)
    {
        m_pView->StoreToPicker(m_pOwner);
        m_pOwner->AnnounceChange();
    }
    RefreshAll();
}

void CGeometryPainter::OnReset()
{
    if (m_pOwner == nullptr) return;
    // Needs an owner and a confirmed query before anything is discarded.
    if (!GUI::SecurityQuery(this, tr("Alle Geometrien löschen"),
                            tr("Sollen alle Geometrien wirklich gelöscht werden?"), tr("Ja"), tr("Nein"),
                            true, true))
        return;
    // The owner restores its stored state first; the view then reloads it, and the result is
    // stored and announced.
    m_pOwner->RestoreStored();
    m_pView->LoadFromPicker(m_pOwner);
    OnUpdateGeometry();
}

void CGeometryPainter::OnFinish()
{
    accept();
}

void CGeometryPainter::OnTimer()
{
    if (m_pOwner == nullptr || !isVisible()) return;
    const double now = MP_TimerStart();
    // The elapsed time since the previous tick drives the animation, and repaint draws at once
    // rather than queuing.
    m_pView->AdvancePhase(float(MP_TimerElapsedMs(m_dLastTick)));
    m_dLastTick = now;
    repaint();
}

void CGeometryPainter::BlockShortcuts(bool block)
{
    if (m_bShortcutsCreated)
        for (QShortcut* s : m_apMoveShortcuts)
            if (s != nullptr) s->blockSignals(block);
    m_pBottomControls->BlockShortcuts(block);
}

void CGeometryPainter::showEvent(QShowEvent* e)
{
    int w = 0, h = 0;
    // The image size at show time becomes the only size the view will render, until the next show.
    DisplayImage(w, h);
    m_pView->SetExpectedImageSize(w, h);
    m_dLastTick = MP_TimerStart();
    // Animation ticks every 100 ms while the dialog is visible.
    m_pTimer->start(100);
    RefreshAll();
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(e);
}

void CGeometryPainter::hideEvent(QHideEvent* e)
{
    // Rendering stops until the next show sets a size again.
    m_pView->SetExpectedImageSize(0, 0);
    m_pTimer->stop();
    GUI::CDialog::hideEvent(e);
}

void CGeometryPainter::enterEvent(QEnterEvent* e)
{
    // The pointer being inside enables the overlay and the shape drawing, and releases the
    // shortcuts.
    m_bPointerInside = true;
    BlockShortcuts(false);
    RefreshAll();
    GUI::CDialog::enterEvent(e);
}

void CGeometryPainter::leaveEvent(QEvent* e)
{
    // A leave caused by a pop-up over the dialog changes nothing. The cursor position is
    // not reliable on every window system, so the dialog must also still be under the mouse.
    if (!(geometry().contains(QCursor::pos()) && underMouse()))
    {
        // Only a real leave hides the shapes and blocks the shortcuts.
        m_bPointerInside = false;
        BlockShortcuts(true);
        RefreshAll();
    }
    GUI::CDialog::leaveEvent(e);
}
