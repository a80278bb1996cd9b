/*
 * Builds and drives the selective painter's mask panel. A scroll area holds one group box with six
 * type buttons, a mask row (activate, sub-type list, remove), an intensity slider with a layer FX
 * list, rows of mask operation buttons, and a stack with one page per type. User actions write
 * into the selected mask's parameters in the painter data's mask container, then Recompute reruns
 * the painter result when it exists and emits SigUpdate. UpdateControls reads the container back
 * into the widgets and sets their enabled state. Init must run before the panel is shown: it
 * decides which types are offered and throws if none is. Each showEvent then selects a type, which
 * refills the sub-type list, picks a sub-type and emits SigSelected.
 */
#include "tools/painter/SePaMaskControls.h"

#include "gui/CShortcutRegistry.h"
#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/GUI_Sliders.h"
#include "gui/ThemeIcons.h"
#include "model/HelperExceptions.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/OperatorCatalogueLists.h"
#include "tools/painter/SePaPainterData.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QShortcut>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

namespace
{
// Side of every square button; the type buttons are 1.55 times as wide: 26 * 1.55 = 40.3, rounded
// to 40.
constexpr int kMaskButtonSize = 26;
// The panel's and its group box's usual widths; a language whose names need more widens both.
constexpr int kMaskPanelWidth = 300;
// FitSubTypeSelector keeps the 30 pixel gap between panel and box when it widens the box, so a box
// of 290 gives a panel of 320.
constexpr int kMaskBoxWidth = 270;
// Gradient stops handed to the intensity slider's groove.
const char* const kMaskGroove = "stop:0 #3f3f3f, stop:1 #bfbfbf";

// Icon name and untranslated tooltip source for one type button; the text goes through tr() only
// when the button is built.
struct SMaskTypeButton
{
    GUI::IconName icon;
    const char* toolTip;
};

// By type index: standard, composite, texture, 3D, colour filter, colorize.
const SMaskTypeButton kMaskTypeButtons[CSePa_MaskControls::kTypes] = {
    {"SP_ModeEffects",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Standard")},
    {"SP_ModeComposite",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Composite")},
    {"SP_ModeTexture",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Texture")},
    {"SP_Mode3D", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select 3D")},
    {"SP_ModeColorFilter",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Colorfilter")},
    {"SP_ModeColorize",
     QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Colorize")},
};
// The row of type buttons from the left.
constexpr int kMaskTypeRowOrder[CSePa_MaskControls::kTypes] = {0, 4, 5, 1, 2, 3};

// A type counts as available when at least one of its sub-types is enabled; BuildTypeSelector
// counts only these, and Init never offers any other type.
bool maskTypeAvailable(int type)
{
    return CSePa_MaskDescription::sEnabledSubTypeCount(type) > 0;
}

// A 5x5 solid swatch used as a sub-type item icon; UpdateControls uses green for an active mask
// and transparent for the rest, so names stay aligned either way.
QIcon markerIcon(const QColor& colour)
{
    QPixmap pixmap(5, 5);
    pixmap.fill(colour);
    return QIcon(pixmap);
}
} // namespace

// ---- Scroll area -----------------------------------------------------------------------------------

CSePa_ScrollArea::CSePa_ScrollArea(QWidget* parent) : GUI::CScrollArea(parent, true)
{
    // Any change of the scrollable range makes a saved position stale, so the handler drops it.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CSePa_ScrollArea::VerticalRangeChanged);
}

// Saves the vertical scroll position when the panel is disabled and puts it back after it is
// enabled again.
void CSePa_ScrollArea::setEnabled(bool enabled)
{
    // A repeated call with the same state does nothing, so a second disable cannot overwrite the
    // position saved by the first.
    if (enabled == isEnabled()) return;
    std::printf("CSePa_ScrollArea::setEnabled(): %d\n", enabled ? 1 : 0);
    // Only disabling stores a position; enabling uses whatever is still stored.
    if (!enabled) m_iSavedPosition = verticalScrollBar()->value();
    QWidget::setEnabled(enabled);
    // Runs on both transitions; right after disabling, the saved value equals the current one, so
    // the restore returns early.
    RestoreVisibleRegion();
}

void CSePa_ScrollArea::RestoreVisibleRegion()
{
    std::printf("CSePa_ScrollArea::RestoreVisibleRegion()\n");
    QScrollBar* bar = verticalScrollBar();
    // A negative value means nothing is saved. A position outside the bar's current range is not
    // applied, and neither is one equal to the current value. Example: saved 120 while the range
    // is 0..80 leaves the bar alone.
    if (m_iSavedPosition < 0 || m_iSavedPosition < bar->minimum() || m_iSavedPosition > bar->maximum() ||
        m_iSavedPosition == bar->value())
        return;
    bar->setValue(m_iSavedPosition);
    std::printf("CSePa_ScrollArea::RestoreVisibleRegion() -> Vertical scroll position restored.\n");
}

void CSePa_ScrollArea::VerticalRangeChanged(int /*min*/, int /*max*/)
{
    std::printf("CSePa_ScrollArea::VerticalRangeChanged()\n");
    // -1 is the "nothing saved" mark that RestoreVisibleRegion tests.
    m_iSavedPosition = -1;
}

// ---- Type control stack ----------------------------------------------------------------------------

CSePa_TypeControlStack::CNestedTypeControl::CNestedTypeControl(QWidget* owner, QWidget* parent)
    : QWidget(parent), m_pOwner(owner)
{
    // The #TypeControl selector in BackgroundStyle's sheet matches this object name, so the
    // gradient paints this widget and not its children.
    setObjectName(QStringLiteral("TypeControl"));
    // A plain QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground, true);
    // The widget owns this layout; BuildTypeControlStack later fetches it with layout() and casts
    // it to QBoxLayout.
    new QVBoxLayout(this);
}

// Returns a vertical gradient for this page's slice of the owner's a-to-b gradient, so the pages
// read as one band across the owner. tStart and tEnd are fractions of the owner's height, and both
// end colours are darkened by factor 115.
QString CSePa_TypeControlStack::CNestedTypeControl::BackgroundStyle(const QColor& a, const QColor& b,
                                                                    double tStart, double tEnd)
{
    const QColor c1 = GUI::InterpolateColor(a, b, float(tStart)).darker(115);
    const QColor c2 = GUI::InterpolateColor(a, b, float(tEnd)).darker(115);
    // name() yields the colour with a leading '#'; mid(1) drops it because the template already
    // puts '#' before each placeholder.
    const auto hex = [](const QColor& c) { return c.name(QColor::HexRgb).mid(1); };
    QString style = QStringLiteral("#TypeControl { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                                   "stop: 0 #ColorStart, stop: 1 #ColorEnd); }");
    style.replace(QLatin1String("ColorStart"), hex(c1));
    style.replace(QLatin1String("ColorEnd"), hex(c2));
    return style;
}

// Works out where this page sits vertically inside its owner and styles it with the matching part
// of the owner's gradient.
void CSePa_TypeControlStack::CNestedTypeControl::UpdateBackground()
{
    // The placeholder page has no owner and keeps its default background.
    if (m_pOwner == nullptr) return;
    // The owner is resized to its hint first, so its height fits its current content before the
    // fractions are taken.
    m_pOwner->adjustSize();
    const int h = m_pOwner->height();
    // Guards the divisions below against a zero height.
    if (h <= 0) return;
    const int top = mapTo(m_pOwner, QPoint(0, 0)).y();
    // Example: owner 400 high, page at y 300 with height 80: tStart 0.75, tEnd 0.95.
    const double tStart = double(top) / h;
    const double tEnd = double(top + height()) / h;
    bool okA = false, okB = false;
    // Both theme colours arrive as hex text; if either fails to parse, the previous style sheet
    // stays.
    const uint a = GUI::ApplyStyleCodes(QStringLiteral("STYLE_BOXCOLOR+1"), 0).toUInt(&okA, 16);
    const uint b = GUI::ApplyStyleCodes(QStringLiteral("STYLE_BOXCOLOR"), 0).toUInt(&okB, 16);
    if (!okA || !okB) return;
    setStyleSheet(BackgroundStyle(QColor(QRgb(a)), QColor(QRgb(b)), tStart, tEnd));
}

// Recomputed because a new height changes the page's slice of the gradient.
void CSePa_TypeControlStack::CNestedTypeControl::resizeEvent(QResizeEvent* event)
{
    UpdateBackground();
    QWidget::resizeEvent(event);
}

// Recomputed on show because the page's position in the owner may have changed while it was
// hidden.
void CSePa_TypeControlStack::CNestedTypeControl::showEvent(QShowEvent* event)
{
    UpdateBackground();
    QWidget::showEvent(event);
}

// Page 0 is an empty placeholder; type pages follow from index 1, and ShowTypePage relies on type
// i being page i + 1.
CSePa_TypeControlStack::CSePa_TypeControlStack(QWidget* parent) : QStackedWidget(parent)
{
    auto* placeholder = new CNestedTypeControl(nullptr, this);
    // The Ignored vertical policy keeps this page's height out of the stack's size while it is not
    // shown.
    placeholder->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
    placeholder->layout()->setContentsMargins(0, 0, 0, 0);
    addWidget(placeholder);
}

CSePa_TypeControlStack::~CSePa_TypeControlStack() = default;

// Pages must be added in type order, exactly one per type, or ShowTypePage's i + 1 mapping picks
// the wrong page.
CSePa_TypeControlStack::CNestedTypeControl* CSePa_TypeControlStack::AddTypePage(QWidget* owner)
{
    auto* page = new CNestedTypeControl(owner, this);
    page->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
    addWidget(page);
    return page;
}

// Shows the current type's page when show is true, else the placeholder.
void CSePa_TypeControlStack::ShowTypePage(bool show)
{
    // Example: type index 2 gives page 3. An index that yields no existing page falls back to the
    // placeholder.
    int page = show ? m_iTypeIdx + 1 : 0;
    if (page < 0 || page >= count()) page = 0;
    // An unchanged page returns early, skipping the policy pass and the resize.
    if (page == currentIndex()) return;
    setCurrentIndex(page);
    // Only the shown page gets the Maximum vertical policy; all others are Ignored, so the stack's
    // size follows the visible page rather than the tallest one.
    for (int i = 0; i < count(); ++i)
        widget(i)->setSizePolicy(QSizePolicy::MinimumExpanding,
                                 i == page ? QSizePolicy::Maximum : QSizePolicy::Ignored);
    adjustSize();
}

void CSePa_TypeControlStack::enterEvent(QEnterEvent* event)
{
    // SigEnter and SigLeave are emitted only while the 3D type is current.
    if (m_iTypeIdx == SEPA_TYPE_3D) emit SigEnter();
    QStackedWidget::enterEvent(event);
}

void CSePa_TypeControlStack::leaveEvent(QEvent* event)
{
    if (m_iTypeIdx == SEPA_TYPE_3D) emit SigLeave();
    QStackedWidget::leaveEvent(event);
}

// ---- Type record comparison ------------------------------------------------------------------------

bool operator!=(const SSePa_TypeParam& a, const SSePa_TypeParam& b)
{
    // Each key's member pointer is applied to both records; the first field that differs returns
    // true. Only the fields named in the two key tables and the texture quality are compared.
    for (const SSePa_TypeKey& k : kSePa_CompositeKeys)
        if (a.*k.field != b.*k.field) return true;
    for (const SSePa_TypeKey& k : kSePa_TextureKeys)
        if (a.*k.field != b.*k.field) return true;
    return a.iTXT_TextureQuality != b.iTXT_TextureQuality;
}

// ---- Mask controls ---------------------------------------------------------------------------------

const std::array<int, 15>& CSePa_MaskControls::StandardDisplayOrder()
{
    // Brighten (slot 2) before darken (slot 1).
    static const std::array<int, 15> order = {14, 0, 12, 13, 2, 1, 5, 3, 4, 7, 8, 9, 10, 11, 6};
    // Function-local static, built once on first use. FillSubTypeSelector maps list position to
    // standard slot through it, e.g. position 0 shows slot 14.
    return order;
}

// The build order matters: FitSubTypeSelector needs the sub-type list that BuildMaskRow creates,
// and ResetThumbnails runs only after the type pages exist.
CSePa_MaskControls::CSePa_MaskControls(CSePa_PainterData* data, QWidget* parent)
    : CSePa_ScrollArea(parent), m_pData(data)
{
    setFixedWidth(kMaskPanelWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The always-shown bar keeps its width reserved, so a taller type page does not narrow the
    // content.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // Both marker icons are built once and reused for every list item.
    m_iconTransparent = markerIcon(Qt::transparent);
    m_iconGreen = markerIcon(Qt::green);

    auto* content = new QWidget(this);
    auto* contentLayout = new QVBoxLayout(content);
    // With SetFixedSize the content widget takes its layout's size hint, and the scroll area
    // scrolls whenever that is taller than the viewport.
    contentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pBox = new QGroupBox(tr("Mask control"), content);
    m_pBox->setFixedWidth(kMaskBoxWidth);
    m_pBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    contentLayout->addWidget(m_pBox);
    // Every Build* call below appends to this layout, so their order is the panel's top-to-bottom
    // order.
    auto* box = new QVBoxLayout(m_pBox);

    BuildTypeSelector(box);
    box->addSpacing(10);
    BuildMaskRow(box);
    // Runs before the later rows exist, so its width measure covers only what is built so far; it
    // is not repeated afterwards.
    FitSubTypeSelector();
    BuildIntensityRow(box);
    BuildOperationPanel(box);
    box->addSpacing(10);
    BuildTypeControlStack(box);
    setWidget(content);
    // Starts both thumbnails with empty content.
    ResetThumbnails();
}

CSePa_MaskControls::~CSePa_MaskControls() = default;

// Buttons go into the group box. A null disabledIcon name means the button gets one icon for all
// states.
GUI::CPushButton* CSePa_MaskControls::MakeButton(GUI::IconName icon, GUI::IconName disabledIcon,
                                                 const QString& toolTip)
{
    auto* button = new GUI::CPushButton(m_pBox, true);
    button->setFixedSize(kMaskButtonSize, kMaskButtonSize);
    if (!disabledIcon.isNull())
        button->SetIcons(GUI::ThemeIcon(icon), GUI::ThemeIcon(disabledIcon));
    else
        button->setIcon(GUI::ThemeIcon(icon));
    button->setToolTip(DockToolTip(toolTip));
    return button;
}

void CSePa_MaskControls::BuildTypeSelector(QBoxLayout* box)
{
    // Counts the available types and notes the first of them; InitTypeSelector logs both.
    for (int type = 0; type < kTypes; ++type)
        if (maskTypeAvailable(type))
        {
            ++m_iAvailableTypes;
            if (m_iFirstAvailable < 0) m_iFirstAvailable = type;
        }
    auto* row = new QHBoxLayout();
    box->addLayout(row);
    m_pTypeGroup = new QButtonGroup(this);
    m_pTypeGroup->setExclusive(true);
    // idPressed fires on press; the call is not forced, so pressing the current type does nothing.
    connect(m_pTypeGroup, &QButtonGroup::idPressed, this, [this](int id) { OnTypeSelected(id, false); });
    for (int type = 0; type < kTypes; ++type)
    {
        auto* button = new QPushButton(m_pBox);
        // 26 * 1.55 gives 40 after rounding.
        button->setFixedSize(int(std::lround(kMaskButtonSize * 1.55)), kMaskButtonSize);
        button->setCheckable(true);
        button->setIcon(GUI::ThemeIcon(kMaskTypeButtons[type].icon));
        button->setToolTip(DockToolTip(tr(kMaskTypeButtons[type].toolTip)));
        // Every button starts hidden; Init shows them only when two or more types are enabled.
        button->hide();
        // The button id is the type index, which idPressed hands to OnTypeSelected.
        m_pTypeGroup->addButton(button, type);
        m_typeButtons[size_t(type)] = button;
    }
    // Buttons are created in type order but laid out in kMaskTypeRowOrder, so a button's id stays
    // its type index whatever its place in the row.
    for (int type : kMaskTypeRowOrder)
        row->addWidget(m_typeButtons[size_t(type)]);
    // The expanding spacer packs the buttons to the left.
    row->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
}

void CSePa_MaskControls::BuildMaskRow(QBoxLayout* box)
{
    auto* row = new QHBoxLayout();
    box->addLayout(row);
    m_pActivate = new GUI::CPushButton(m_pBox, true);
    m_pActivate->setFixedSize(kMaskButtonSize, kMaskButtonSize);
    m_pActivate->setCheckable(true);
    m_pActivate->setIcon(GUI::ThemeIcon("SP_MaskInActive"));
    m_pActivate->setToolTip(DockToolTip(tr("tooltip Selective Painter Window Activate Mask")));
    row->addWidget(m_pActivate, 0, Qt::AlignLeft);
    // clicked fires after the check state toggles, so OnActivate reads the new state.
    connect(m_pActivate, &QPushButton::clicked, this, &CSePa_MaskControls::OnActivate);

    m_pSubTypeSelector = new GUI::CComboBox(m_pBox, false);
    // The minimum width set by FitSubTypeSelector keeps the list wide enough for its longest name.
    m_pSubTypeSelector->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pSubTypeSelector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSubTypeSelector->setToolTip(DockToolTip(tr("tooltip Selective Painter Window Subtype Selector")));
    row->addWidget(m_pSubTypeSelector);
    // Fires on user choice. FillSubTypeSelector blocks signals while it refills and calls
    // OnSubTypeSelected itself.
    connect(m_pSubTypeSelector, &QComboBox::currentIndexChanged, this,
            &CSePa_MaskControls::OnSubTypeSelected);

    m_pRemove =
        MakeButton("SP_RemoveMask", GUI::IconName(), tr("tooltip Selective Painter Window Remove Mask"));
    row->addWidget(m_pRemove, 0, Qt::AlignRight);
    connect(m_pRemove, &QPushButton::clicked, this, &CSePa_MaskControls::OnRemove);
}

int CSePa_MaskControls::SubTypeListWidth()
{
    // Every name the list can show, in the current language, with the marker icon the
    // entries carry: the width the list's own size hint asks for them.
    const QSignalBlocker blocker(m_pSubTypeSelector);
    // Temporarily fills the list with every enabled name of every type; the blocker keeps
    // OnSubTypeSelected from running for these items.
    for (int type = 0; type < kTypes; ++type)
        for (int i = 0; i < CSePa_MaskDescription::sSubTypeCount(type); ++i)
            if (CSePa_MaskDescription::sIsSlotEnabled(type, i))
                m_pSubTypeSelector->addItem(m_iconTransparent, SePa_GetMaskName(type, i));
    const QComboBox::SizeAdjustPolicy policy = m_pSubTypeSelector->sizeAdjustPolicy();
    // Switching to AdjustToContents makes sizeHint follow the current items; the previous policy
    // is restored right after.
    m_pSubTypeSelector->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int width = m_pSubTypeSelector->sizeHint().width();
    m_pSubTypeSelector->setSizeAdjustPolicy(policy);
    // The list is emptied again and stays empty until a type is selected.
    m_pSubTypeSelector->clear();
    return width;
}

void CSePa_MaskControls::FitSubTypeSelector()
{
    // The mask row (activate button, list, remove button) holds the longest name; the box
    // and the panel grow beyond their usual width only when a language needs it.
    const int listWidth = SubTypeListWidth();
    m_pSubTypeSelector->setMinimumWidth(listWidth);
    const QMargins margins = m_pBox->layout()->contentsMargins();
    // A layout may report -1 spacing when it takes it from the style; that counts as 0 here.
    const int spacing = std::max(0, m_pBox->layout()->spacing());
    // The group box's horizontal frame and inset: outer width minus content width.
    const int frame = m_pBox->width() - m_pBox->contentsRect().width();
    // Example: margins 9 + 9, frame 4, spacing 6, list 200 gives 18 + 4 + 52 + 12 + 200 = 286, so
    // the box is 286 and the panel 316.
    const int row = margins.left() + margins.right() + frame + 2 * kMaskButtonSize + 2 * spacing + listWidth;
    const int boxWidth = std::max(kMaskBoxWidth, row);
    m_pBox->setFixedWidth(boxWidth);
    setFixedWidth(boxWidth + kMaskPanelWidth - kMaskBoxWidth);
}

void CSePa_MaskControls::BuildIntensityRow(QBoxLayout* box)
{
    auto* rows = new QVBoxLayout();
    box->addLayout(rows);
    m_pIntensity = new GUI::CSlider(m_pBox, tr("Intensity"), tr("-"), tr("+"));
    m_pIntensity->SetGrooveGradient(QLatin1String(kMaskGroove));
    m_pIntensity->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pIntensity->setToolTip(DockToolTip(tr("tooltip Selective Painter Window Mask Intensity")));
    m_pIntensity->SetRelativeDefaultValue(GUI::NormalizedPosition(0.0f, 1.0f, 1.0f));
    rows->addWidget(m_pIntensity);
    // Each slider change writes fIntensityRel through OnIntensity.
    connect(m_pIntensity, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskControls::OnIntensity);

    m_pLayerFX = new GUI::CComboBox(m_pBox, false);
    m_pLayerFX->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pLayerFX->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pLayerFX->setToolTip(DockToolTip(tr("tooltip Selective Painter Window Layer FX Selector")));
    // Item data holds the FX id; OnLayerFXSelected reads it, and UpdateFromSelectedMask finds the
    // row by it.
    fillBlendModeComboBox(m_pLayerFX);
    m_pLayerFX->setMaxVisibleItems(28);
    rows->addWidget(m_pLayerFX);
    connect(m_pLayerFX, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnLayerFXSelected);
}

void CSePa_MaskControls::BuildOperationPanel(QBoxLayout* box)
{
    box->addSpacing(10);
    auto* rows = new QVBoxLayout();
    box->addLayout(rows);
    // Each call makes a new spacer, since a layout owns every item added to it.
    const auto spacer = []
    { return new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum); };

    auto* row1 = new QHBoxLayout();
    rows->addLayout(row1);
    m_pUndo = MakeButton("SP_Undo", "SP_Undo_disabled", tr("tooltip Selective Painter Window Undo"));
    m_pRedo = MakeButton("SP_Redo", "SP_Redo_disabled", tr("tooltip Selective Painter Window Redo"));
    m_pInvert = MakeButton("SP_MaskInvert", "SP_MaskInvert_disabled",
                           tr("tooltip Selective Painter Window Invert Mask"));
    m_pClear = MakeButton("SP_MaskClear", "SP_MaskClear_disabled",
                          tr("tooltip Selective Painter Window Clear Mask"));
    row1->addWidget(m_pUndo, 0, Qt::AlignLeft);
    row1->addWidget(m_pRedo, 0, Qt::AlignLeft);
    row1->addSpacerItem(spacer());
    row1->addWidget(m_pInvert, 0, Qt::AlignRight);
    row1->addWidget(m_pClear, 0, Qt::AlignRight);
    connect(m_pUndo, &QPushButton::clicked, this, &CSePa_MaskControls::OnUndo);
    connect(m_pRedo, &QPushButton::clicked, this, &CSePa_MaskControls::OnRedo);
    connect(m_pInvert, &QPushButton::clicked, this, &CSePa_MaskControls::OnInvert);
    connect(m_pClear, &QPushButton::clicked, this, &CSePa_MaskControls::OnClear);

    struct SOperation
    {
        GUI::IconName icon;
        GUI::IconName disabled;
        const char* toolTip;
    };
    // Light and strong alternate per operation. OnOperation takes index / 2 as the operation and
    // an odd index as strong, so this order must match.
    static const SOperation kOperations[6] = {
        {"SP_ErodeSmall", "SP_ErodeSmall_disabled",
         QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Erode Mask Light")},
        {"SP_ErodeLarge", "SP_ErodeLarge_disabled",
         QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Erode Mask Strong")},
        {"SP_DilateSmall", "SP_DilateSmall_disabled",
         QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Dilate Mask Light")},
        {"SP_DilateLarge", "SP_DilateLarge_disabled",
         QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Dilate Mask Strong")},
        {"SP_SmoothLight", "SP_SmoothLight_disabled",
         QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Smooth Mask Light")},
        {"SP_SmoothStrong", "SP_SmoothStrong_disabled",
         QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Smooth Mask Strong")},
    };
    auto* row2 = new QHBoxLayout();
    rows->addLayout(row2);
    for (int i = 0; i < 6; ++i)
    {
        const SOperation& op = kOperations[i];
        GUI::CPushButton* button = MakeButton(op.icon, op.disabled, tr(op.toolTip));
        m_operations[size_t(i)] = button;
        // Even entries align right and odd ones left, so each light/strong pair sits together.
        row2->addWidget(button, 0, i % 2 == 0 ? Qt::AlignRight : Qt::AlignLeft);
        // Spacers after entries 1 and 3 split the six buttons into three pairs.
        if (i == 1 || i == 3) row2->addSpacerItem(spacer());
        // The index is captured by value, so each button reports its own entry.
        connect(button, &QPushButton::clicked, this, [this, i] { OnOperation(i); });
    }

    auto* row3 = new QHBoxLayout();
    rows->addLayout(row3);
    m_pCopy =
        MakeButton("SP_MaskCopy", "SP_MaskCopy_disabled", tr("tooltip Selective Painter Window Copy Mask"));
    row3->addWidget(m_pCopy, 0, Qt::AlignLeft);
    connect(m_pCopy, &QPushButton::clicked, this, &CSePa_MaskControls::OnCopy);
    // Mode 0 is a plain paste; modes 1 to 3 combine with the target mask.
    static const SOperation kPastes[4] = {
        {"SP_MaskPaste", "SP_MaskPaste_disabled",
         QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask")},
        {"SP_MaskPaste_Max", "SP_MaskPaste_Max_disabled",
         QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask Max")},
        {"SP_MaskPaste_Min", "SP_MaskPaste_Min_disabled",
         QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask Min")},
        {"SP_MaskPaste_MaxSubMin", "SP_MaskPaste_MaxSubMin_disabled",
         QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask MaxSubMin")},
    };
    for (int mode = 0; mode < 4; ++mode)
    {
        GUI::CPushButton* button =
            MakeButton(kPastes[mode].icon, kPastes[mode].disabled, tr(kPastes[mode].toolTip));
        (mode == 0 ? m_plainPaste : m_combiningPaste).push_back(button);
        row3->addWidget(button, 0, Qt::AlignLeft);
        connect(button, &QPushButton::clicked, this, [this, mode] { OnPaste(mode); });
    }
    row3->addSpacerItem(spacer());
    m_pSave =
        MakeButton("SP_save_mask", "SP_save_mask_disabled", tr("tooltip Selective Painter Window Save Mask"));
    m_pLoad =
        MakeButton("SP_load_mask", "SP_load_mask_disabled", tr("tooltip Selective Painter Window Load Mask"));
    row3->addWidget(m_pSave, 0, Qt::AlignRight);
    row3->addWidget(m_pLoad, 0, Qt::AlignRight);
    connect(m_pSave, &QPushButton::clicked, this, &CSePa_MaskControls::OnSave);
    connect(m_pLoad, &QPushButton::clicked, this, &CSePa_MaskControls::OnLoad);
}

// Builds one page per type; only the composite and texture pages get content, and empty pages drop
// their margins so they take no space.
void CSePa_MaskControls::BuildTypeControlStack(QBoxLayout* box)
{
    m_pStack = new CSePa_TypeControlStack(m_pBox);
    m_pStack->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    box->addWidget(m_pStack);
    for (int type = 0; type < kTypes; ++type)
    {
        CSePa_TypeControlStack::CNestedTypeControl* page = m_pStack->AddTypePage(m_pBox);
        // The cast holds because CNestedTypeControl's constructor always installs a QVBoxLayout.
        auto* layout = static_cast<QBoxLayout*>(page->layout());
        if (type == SEPA_TYPE_COMPOSITE) BuildCompositePage(layout);
        if (type == SEPA_TYPE_TEXTURE) BuildTexturePage(layout);
        if (layout->count() == 0) layout->setContentsMargins(0, 0, 0, 0);
    }
}

// Returns false and adds nothing when either pointer is null. Spacing is added only when the
// layout already has items. The new button is stored through member so DefaultsButton can return
// it.
bool CSePa_MaskControls::AddDefaultsButton(QBoxLayout* layout, GUI::CPushButton** member)
{
    if (member == nullptr || layout == nullptr) return false;
    if (layout->count() > 0) layout->addSpacing(20);
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    GUI::CPushButton* button =
        MakeButton("SP_ToDefault", GUI::IconName(), tr("tooltip Selective Painter Window Defaults"));
    *member = button;
    row->addWidget(button, 0, Qt::AlignLeft);
    connect(button, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
    return true;
}

// Mode 0 uses the plain list's first entry, so this is valid only after BuildOperationPanel has
// run. Modes outside 0..3 give nullptr.
GUI::CPushButton* CSePa_MaskControls::PasteButton(int mode) const
{
    if (mode == 0) return m_plainPaste.front();
    return mode >= 1 && mode <= 3 ? m_combiningPaste[size_t(mode - 1)] : nullptr;
}

GUI::CPushButton* CSePa_MaskControls::DefaultsButton(int type) const
{
    // Only the composite and texture pages have a defaults button; every other type gives nullptr.
    return type == SEPA_TYPE_COMPOSITE ? m_pComDefaults
           : type == SEPA_TYPE_TEXTURE ? m_pTxtDefaults
                                       : nullptr;
}

// A null thumbnail is ignored. texture chooses the texture slot view over the image view, and
// RefreshContent then redraws.
void CSePa_MaskControls::UpdateThumbnail(CSePa_Thumbnail* thumbnail, const SSePa_ThumbnailContent& content,
                                         bool texture)
{
    if (thumbnail == nullptr) return;
    if (texture)
        thumbnail->ShowTextureSlot(content);
    else
        thumbnail->ShowImageView(content);
    thumbnail->RefreshContent();
}

void CSePa_MaskControls::ResetThumbnails()
{
    // Clears both shown flags and both contents before pushing the empty contents to the
    // thumbnails.
    m_bImageContentShown = m_bTextureContentShown = false;
    m_imageContent.Reset();
    m_textureContent.Reset();
    UpdateThumbnail(m_pComThumbnail, m_imageContent, false);
    UpdateThumbnail(m_pTxtThumbnail, m_textureContent, true);
}

void CSePa_MaskControls::InitTypeControls()
{
    // Only the current type's thumbnail gets an empty content; the other thumbnail keeps what it
    // shows.
    const int type = m_pStack->TypeIndex();
    if (type == SEPA_TYPE_COMPOSITE) UpdateThumbnail(m_pComThumbnail, SSePa_ThumbnailContent(), false);
    if (type == SEPA_TYPE_TEXTURE) UpdateThumbnail(m_pTxtThumbnail, SSePa_ThumbnailContent(), true);
    std::printf("CSePa_MaskControls::InitTypeControls() -> Num available layer FX: %d\n",
                m_pLayerFX->CountSelectableItems());
}

void CSePa_MaskControls::SetupShortcuts(CShortcutRegistry* registry)
{
    if (registry == nullptr) return;
    // Each shortcut calls click() on its button, which does nothing on a disabled button, so the
    // enabled state set in UpdateFromSelectedMask also governs the key.
    if (QShortcut* s = registry->createShortcut(this, QStringLiteral("undo"), CShortcutRegistry::eNONE))
        connect(s, &QShortcut::activated, m_pUndo, &QPushButton::click);
    if (QShortcut* s = registry->createShortcut(this, QStringLiteral("redo"), CShortcutRegistry::eNONE))
        connect(s, &QShortcut::activated, m_pRedo, &QPushButton::click);
}

// ---- Opening and type selection ---------------------------------------------------------------------

void CSePa_MaskControls::Init(int typeBits)
{
    // Count and first index are reset, so Init can be called again with new bits.
    m_iEnabledTypes = 0;
    m_iFirstEnabled = -1;
    std::array<bool, kTypes> enabled{};
    for (int type = 0; type < kTypes; ++type)
    {
        m_typeButtons[size_t(type)]->hide();
        const int bit = SEPA_TYPE_BITS[type];
        // A type is enabled only if it is available and typeBits holds every bit of its
        // SEPA_TYPE_BITS entry.
        if (maskTypeAvailable(type) && (typeBits & bit) == bit)
        {
            enabled[size_t(type)] = true;
            ++m_iEnabledTypes;
            if (m_iFirstEnabled < 0) m_iFirstEnabled = type;
        }
    }
    m_enabledTypes = enabled;
    // With a single enabled type all buttons stay hidden, because there is nothing to choose.
    if (m_iEnabledTypes >= 2)
        for (int type = 0; type < kTypes; ++type)
            m_typeButtons[size_t(type)]->setVisible(enabled[size_t(type)]);
    // Throws after the state is stored; with no enabled type InitTypeSelector then does nothing.
    if (m_iFirstEnabled < 0) throw Helper::CExceptionInvalidParameter();
}

void CSePa_MaskControls::showEvent(QShowEvent* event)
{
    // Each show selects a type with force set, so the sub-type list refills and SigSelected goes
    // out again.
    InitTypeSelector();
    CSePa_ScrollArea::showEvent(event);
}

void CSePa_MaskControls::InitTypeSelector()
{
    std::printf(
        "CSePa_MaskControls::InitTypeSelector() -> Num available type(s): %d - First available index: %d - "
        "First enabled index: %d\n",
        m_iAvailableTypes, m_iFirstAvailable, m_iFirstEnabled);
    // Does nothing if Init has not found an enabled type.
    if (m_iFirstEnabled < 0 || m_iFirstEnabled >= kTypes) return;
    // The last chosen type is kept across shows while it is still enabled; otherwise the first
    // enabled type is used.
    const bool chosenOffered =
        m_iChosenType >= 0 && m_iChosenType < kTypes && m_enabledTypes[size_t(m_iChosenType)];
    const int type = chosenOffered ? m_iChosenType : m_iFirstEnabled;
    // A programmatic setChecked does not emit idPressed, so OnTypeSelected is called directly.
    m_typeButtons[size_t(type)]->setChecked(true);
    OnTypeSelected(type, true);
}

void CSePa_MaskControls::OnTypeSelected(int typeIdx, bool force)
{
    if (typeIdx < 0 || typeIdx >= kTypes) return;
    // Without force, choosing the current type again changes nothing and emits nothing.
    if (!force && typeIdx == m_pStack->TypeIndex()) return;
    std::printf("CSePa_MaskControls::OnTypeSelected() -> %d - Forced: %s\n", typeIdx, force ? "Yes" : "No");
    m_iChosenType = typeIdx;
    // The stack must hold the new index before FillSubTypeSelector and InitTypeControls read it.
    m_pStack->SetTypeIndex(typeIdx);
    FillSubTypeSelector();
    InitTypeControls();
    // eTypeChanged makes UpdateControls refresh the image and texture parameters as well.
    emit SigUpdate(eTypeChanged);
}

void CSePa_MaskControls::FillSubTypeSelector()
{
    // Signals stay blocked while the list is cleared and refilled; OnSubTypeSelected runs once,
    // explicitly, at the end.
    const QSignalBlocker blocker(m_pSubTypeSelector);
    m_pSubTypeSelector->clear();
    const int type = m_pStack->TypeIndex();
    if (type < 0 || type >= kTypes) return;
    const int count = CSePa_MaskDescription::sSubTypeCount(type);
    // The popup shows all of the type's sub-types without scrolling.
    m_pSubTypeSelector->setMaxVisibleItems(count);
    for (int i = 0; i < count; ++i)
    {
        // Standard types map list position to slot through StandardDisplayOrder, and positions
        // past its 15 entries give -1. Other types use the position as the slot.
        const int index =
            type == SEPA_TYPE_STANDARD
                ? (size_t(i) < StandardDisplayOrder().size() ? StandardDisplayOrder()[size_t(i)] : -1)
                : i;
        if (!CSePa_MaskDescription::sIsSlotEnabled(type, index)) continue;
        // Item data holds the slot, not the row; for the standard type, row 4 holds slot 2.
        m_pSubTypeSelector->addItem(QIcon(), SePa_GetMaskName(type, index), index);
    }
    if (m_pSubTypeSelector->count() > 0)
    {
        // The sub-type chosen last for this type, else the first in the list.
        const int row = std::max(0, m_pSubTypeSelector->findData(m_chosenSubType[size_t(type)]));
        m_pSubTypeSelector->setCurrentIndex(row);
        // Called explicitly because signals were blocked, so SigSelected goes out even when the
        // row did not change.
        OnSubTypeSelected(row);
    }
}

void CSePa_MaskControls::OnSubTypeSelected(int comboIdx)
{
    const int type = m_pStack->TypeIndex();
    // An empty list or a stale row leaves everything unchanged.
    if (type < 0 || type >= kTypes || comboIdx < 0 || comboIdx >= m_pSubTypeSelector->count()) return;
    const int index = m_pSubTypeSelector->itemData(comboIdx).toInt();
    // Remembered per type, so switching back to a type restores its sub-type.
    m_chosenSubType[size_t(type)] = index;
    const CSePa_MaskDescription description = CSePa_MaskDescription::FromIndex(type, index);
    std::printf("OCSePa_MaskControls::OnSubTypeSelected() -> Type: %d   Index: %d\n", type, index);
    emit SigSelected(description);
    // Any painting in progress is stopped after each new selection.
    emit SigStopPainting();
}

// ---- The selected mask's values ---------------------------------------------------------------------

CSePa_MaskDescription CSePa_MaskControls::Selection() const
{
    // Reads the container's selection, not the list's current row.
    return m_pData->Masks().GetSelection();
}

// Returns a reference into the container; handlers write the mask's parameters through it.
TSePa_MaskBuffer& CSePa_MaskControls::SelectedMask() const
{
    return m_pData->Masks().GetMask(Selection());
}

bool CSePa_MaskControls::IsReady() const
{
    // Every editing handler checks this first and does nothing until masks exist and the selection
    // is valid.
    return m_pData->Masks().IsCreated() && m_pData->Masks().IsSelectionValid();
}

void CSePa_MaskControls::Recompute(quint32 flags)
{
    // The preview exists only while the window is open.
    if (m_pData->Painter().GetResult().IsValid()) m_pData->Painter().CalcResult(SSePa_PaintArea());
    emit SigUpdate(flags);
}

void CSePa_MaskControls::OnActivate()
{
    if (!IsReady()) return;
    // The button has already toggled, so its checked state is the new value.
    SelectedMask().m_pParam->bActive = m_pActivate->isChecked();
    Recompute();
}

void CSePa_MaskControls::OnIntensity()
{
    if (!IsReady()) return;
    SelectedMask().m_pParam->fIntensityRel = m_pIntensity->GetRelativeValue();
    Recompute();
}

void CSePa_MaskControls::OnLayerFXSelected(int comboIdx)
{
    const int type = m_pStack->TypeIndex();
    // The range checks come before IsReady, so the log line prints even when no mask is ready.
    if (type < 0 || type >= kTypes || comboIdx < 0 || comboIdx >= m_pLayerFX->count()) return;
    const int fx = m_pLayerFX->itemData(comboIdx).toInt();
    std::printf("OCSePa_MaskControls::OnLayerFXSelected() -> Index: %d   FX: %d\n", comboIdx, fx);
    if (!IsReady()) return;
    SelectedMask().m_pParam->iLayerFX = fx;
    Recompute();
}

void CSePa_MaskControls::UpdateControls(quint32 flags)
{
    const int type = m_pStack->TypeIndex();
    // Marks each listed sub-type green when its mask is active and transparent otherwise.
    if (type >= 0 && type < kTypes)
        for (int i = 0; i < m_pSubTypeSelector->count(); ++i)
        {
            const CSePa_MaskDescription d =
                CSePa_MaskDescription::FromIndex(type, m_pSubTypeSelector->itemData(i).toInt());
            // Items whose description is invalid keep their current icon.
            if (!d.IsValid()) continue;
            const bool active = m_pData->Masks().GetMask(d).m_pParam->bActive;
            m_pSubTypeSelector->setItemIcon(i, active ? m_iconGreen : m_iconTransparent);
        }
    if ((flags & eTypeChanged) != 0)
    {
        UpdateImageParam();
        UpdateTextureParam();
    }
    UpdateFromSelectedMask();
    // An empty popup callback counts as no popup open.
    const bool popupOpen = m_fnPopupOpen && m_fnPopupOpen();
    // The panel is disabled while the painter's mode is 7 or a popup is open; inside this class
    // the call reaches the scroll area's setEnabled, which keeps the scroll position.
    setEnabled(m_pData->Painter().GetMode() != 7 && !popupOpen);
}

void CSePa_MaskControls::UpdateSubTypeSelectability()
{
    const int type = m_pStack->TypeIndex();
    for (int i = 0; i < m_pSubTypeSelector->count(); ++i)
    {
        const CSePa_MaskDescription d =
            CSePa_MaskDescription::FromIndex(type, m_pSubTypeSelector->itemData(i).toInt());
        // An item is selectable if its own mask is selectable or the selectable mask it belongs to
        // is active; invalid descriptions never are.
        bool selectable = false;
        if (d.IsValid())
            selectable = m_pData->Masks().GetMask(d).m_pParam->IsSelectable() ||
                         m_pData->Masks().GetSelectableMaskParam(d).bActive;
        m_pSubTypeSelector->SetItemSelectable(i, selectable);
    }
}

void CSePa_MaskControls::UpdateFromSelectedMask()
{
    CSePa_MaskContainer& masks = m_pData->Masks();
    const CSePa_MaskDescription selection = Selection();
    TSePa_MaskBuffer& mask = masks.GetMask(selection);
    const SSePa_MaskBufferParam& param = *mask.m_pParam;
    const bool active = param.bActive;
    // occupied needs the mask to be active too, so an inactive mask never counts as occupied.
    const bool occupied = active && param.bOccupied;
    const bool clipboard = masks.IsCopyValid();
    const bool ownCopy = masks.IsCopyOfSelection();

    {
        // The blocker keeps the toggled signal quiet while the button is synced to the mask.
        const QSignalBlocker blocker(m_pActivate);
        m_pActivate->setChecked(active);
    }
    m_pActivate->setIcon(
        GUI::ThemeIcon(active ? GUI::IconName("SP_MaskActive") : GUI::IconName("SP_MaskInActive")));
    m_pActivate->setEnabled(true);
    m_pIntensity->SetRelativeValue(param.fIntensityRel, true);
    m_pRemove->setEnabled(active);
    UpdateSubTypeSelectability();

    // The selectable mask's bActive controls the type page, the slider and the FX list. The
    // selected mask's own bActive controls activate, remove, invert and undo/redo.
    const bool mainActive = masks.GetSelectableMaskParam(selection).bActive;
    m_pStack->ShowTypePage(mainActive && selection.IsValid());
    m_pIntensity->SetEnabled(mainActive);
    m_pLayerFX->setEnabled(mainActive);
    {
        // An FX id missing from the list leaves the current row in place.
        const int row = m_pLayerFX->findData(param.iLayerFX);
        if (row >= 0) m_pLayerFX->SetCurrentIndex(row, true);
    }

    m_pCopy->setEnabled(occupied);
    for (GUI::CPushButton* b : m_plainPaste)
        b->setEnabled(clipboard);
    // Combining pastes need an occupied target and a clipboard that is not a copy of the selection
    // itself.
    for (GUI::CPushButton* b : m_combiningPaste)
        b->setEnabled(occupied && clipboard && !ownCopy);
    m_pUndo->setEnabled(active && masks.CanUndoRedo(0));
    m_pRedo->setEnabled(active && masks.CanUndoRedo(1));
    for (GUI::CPushButton* b : m_operations)
        b->setEnabled(occupied);
    m_pInvert->setEnabled(active);
    m_pClear->setEnabled(occupied);
    m_pLoad->setEnabled(true);
    m_pSave->setEnabled(occupied);

    const int type = m_pStack->TypeIndex();
    // Only composite, texture and colorize show the FX list; only 3D hides the intensity slider.
    const bool layerFX =
        type == SEPA_TYPE_COMPOSITE || type == SEPA_TYPE_TEXTURE || type == SEPA_TYPE_COLORIZE;
    m_pIntensity->setVisible(type != SEPA_TYPE_3D);
    m_pLayerFX->setVisible(layerFX);
    if (type == SEPA_TYPE_COMPOSITE) UpdateCompositePage(mainActive);
    if (type == SEPA_TYPE_TEXTURE) UpdateTexturePage(mainActive);
}

// ---- Mask operations --------------------------------------------------------------------------------

bool CSePa_MaskControls::PerformOperation(int operation, bool strong)
{
    if (!IsReady()) return false;
    // The undo step is prepared before the change, and stays prepared even when the operation
    // fails and false is returned.
    m_pData->Masks().PrepareUndoStep(true);
    if (!m_pData->Masks().PerformOnSelectedMask(operation, strong)) return false;
    Recompute();
    return true;
}

void CSePa_MaskControls::OnOperation(int index)
{
    if (index < 0 || index > 5) return;
    // Example: index 3 gives operation 1 with strong set; index 4 gives operation 2, light.
    PerformOperation(index / 2, index % 2 == 1);
}

void CSePa_MaskControls::OnInvert()
{
    if (!IsReady()) return;
    m_pData->Masks().PrepareUndoStep(true);
    m_pData->Masks().InvertSelectedMask();
    Recompute();
}

void CSePa_MaskControls::OnClear()
{
    if (!IsReady()) return;
    m_pData->Masks().PrepareUndoStep(true);
    m_pData->Masks().ClearSelectedMask();
    Recompute();
}

void CSePa_MaskControls::OnPaste(int copyMode)
{
    // A refused paste still emits eNothing, so listeners can refresh.
    if (!IsReady() || copyMode < 0 || copyMode > 3)
    {
        emit SigUpdate(eNothing);
        return;
    }
    m_pData->Masks().PrepareUndoStep(true);
    if (m_pData->Masks().PasteToSelectedMask(copyMode))
        Recompute();
    else
        emit SigUpdate(eNothing);
}

void CSePa_MaskControls::OnLoad()
{
    if (!IsReady())
    {
        emit SigUpdate(eNothing);
        return;
    }
    m_pData->Masks().PrepareUndoStep(true);
    if (m_pData->Masks().LoadToSelectedMask())
        Recompute();
    else
        emit SigUpdate(eNothing);
}

void CSePa_MaskControls::OnCopy()
{
    // Copy and save leave the mask unchanged, so there is no recompute; eNothing only lets
    // listeners refresh button states such as the paste buttons.
    m_pData->Masks().CopySelectedMask();
    emit SigUpdate(eNothing);
}

void CSePa_MaskControls::OnSave()
{
    m_pData->Masks().SaveSelectedMask();
    emit SigUpdate(eNothing);
}

void CSePa_MaskControls::OnUndo()
{
    std::printf("CSePa_MaskControls::OnUndo()\n");
    // 0 is undo and 1 is redo, the same codes CanUndoRedo takes.
    if (m_pData->Masks().UndoRedo(0))
        Recompute();
    else
        emit SigUpdate(eNothing);
}

void CSePa_MaskControls::OnRedo()
{
    std::printf("CSePa_MaskControls::OnRedo()\n");
    if (m_pData->Masks().UndoRedo(1))
        Recompute();
    else
        emit SigUpdate(eNothing);
}

void CSePa_MaskControls::OnRemove()
{
    if (!IsReady()) return;
    CSePa_MaskContainer& masks = m_pData->Masks();
    // The reference is taken before the dialog; nothing in between changes the selection.
    TSePa_MaskBuffer& mask = SelectedMask();
    const bool selectable = mask.m_pParam->IsSelectable();
    // The question differs for a selectable mask, whose type settings are cleared as well.
    const QString text = selectable ? tr("Soll die Maske inklusive aller Einstellungen gelöscht werden?")
                                    : tr("Soll die untergeordnete Maske wirklich gelöscht werden?");
    if (!GUI::SecurityQuery(this, tr("Maske Löschen"), text, tr("Ja"), tr("Nein"), true, true)) return;
    RemoveImage();
    m_imageContent.Reset();
    m_textureContent.Reset();
    ResetThumbnails();
    // The undo history is cleared before the mask itself, so the removal cannot be undone.
    masks.ClearUndoRedo(2);
    masks.ClearSelectedMask();
    // The parameters return to an inactive, empty mask with intensity 1.0 and FX 0.
    mask.m_pParam->bOccupied = false;
    mask.m_pParam->bActive = false;
    mask.m_pParam->fIntensityRel = 1.0f;
    mask.m_pParam->iLayerFX = 0;
    // Only a selectable mask's type parameters are cleared; a sub-mask leaves its parent's
    // settings alone.
    if (selectable) masks.GetParam(Selection()).Clear();
    Recompute();
}

// Shared by the composite and texture defaults buttons; after confirmation it resets the
// selection's type parameters and recomputes.
void CSePa_MaskControls::Common_OnDefaults()
{
    std::printf("CSePa_MaskControls::Common_OnDefaults()\n");
    if (!IsReady()) return;
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    m_pData->Masks().GetParam(Selection()).SetDefaults();
    Recompute();
}
