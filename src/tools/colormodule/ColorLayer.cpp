/*
 * Builds one layer panel of the colour list: a header row that is always visible, and a tool row
 * and body that are shown only while the layer is open. Each control writes straight into the
 * panel's own layer record and then emits SigUpdate with flags saying what must be refreshed. The
 * wheel's own SigUpdate is passed on unchanged through OnUpdate. UpdateControls works the other
 * way round, copying the record and the open and picking states back into the widgets. Open state,
 * picking and the copied record are coordinated through the owning list, which may be absent, so
 * each use of it is guarded.
 */
#include "tools/colormodule/ColorLayer.h"

#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "gui/GUI_Sliders.h"
#include "gui/GUI_Widgets.h"
#include "gui/ThemeIcons.h"
#include "tools/colormodule/ColorBaseControls.h"
#include "tools/colormodule/ColorControls.h"
#include "tools/colormodule/ColorImage.h"
#include "tools/colormodule/ColorModuleWindow.h"
#include "tools/colormodule/HeadlineButton.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cstdio>

namespace ColorModule
{

namespace
{
// The flags are bit sets sent with SigUpdate, and the wider ones are unions of the narrower ones.
// For example, kUpdatePick 0x63 is 0x23 | 0x40, and kUpdateAll 0x73 is 0x10 | 0x23 | 0x40. So only
// the sets that contain 0x10 make the wheels renew their halo and picture.
constexpr uint kUpdateWheels = 0x10;
constexpr uint kUpdateOpenClose = 0x23;
constexpr uint kUpdateMaskOverlay = 0x40;
// Sent when the modified-mask overlay is switched off, in place of 0x40, which is sent when it is
// switched on.
constexpr uint kUpdateMaskHidden = 0x04;
constexpr uint kUpdatePick = 0x63;
constexpr uint kUpdateAll = 0x73;
// Fixed width of the header, tool row and body areas; the 322-pixel sliders and the 322-pixel
// wheel are centred inside it.
constexpr int kAreaWidth = 348;
constexpr int kSliderWidth = 322;

// Colour stops for the groove gradients drawn behind the softness slider and the two contrast
// sliders, passed as text to SetGrooveGradient.
const char* const kSoftnessGroove =
    "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
    "stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, "
    "stop:1 #3f3f3f";
const char* const kSatContrastGroove =
    "stop:0 #877f7f, stop:0.125 #7f8f7f, stop:0.250 #7f7f9f, stop:0.375 #af7f7f, stop:0.500 #7fbf7f, "
    "stop:0.675 #7f7fcf, stop:0.750 #df7f7f, stop:0.875 #7fef7f, stop:1.000 #7f7fff";
const char* const kValContrastGroove =
    "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #737373, stop:0.4 #737373, stop:0.401 #8f8f8f, "
    "stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #afafaf, stop:1.0 #afafaf";

// Writes one line to standard output and flushes at once, so the line is out even if the process
// stops right after; the two reset-value setters use it as a trace.
void colorLayerLine(const char* text)
{
    std::fputs(text, stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

// Limits v to [0, 1], so 1.2 becomes 1.0 and -0.1 becomes 0.0; most values this file stores into
// the record's colour fields go through it.
float clamp01(float v)
{
    return GUI::Clamp(v, 0.0f, 1.0f);
}

// A push button of the panel: fixed size, optionally checkable, with a theme icon.
GUI::CPushButton* layerButton(QWidget* parent, bool toolLook, int size, bool checkable, GUI::IconName icon,
                              const QString& toolTip)
{
    // Every button starts unchecked whether or not it is checkable, and toolLook is passed
    // straight to CPushButton.
    auto* button = new GUI::CPushButton(parent, toolLook);
    button->setFixedSize(size, size);
    button->setCheckable(checkable);
    button->setChecked(false);
    if (!icon.isNull())
    {
        button->setIcon(GUI::ThemeIcon(icon));
        // The icon keeps a 4-pixel margin on each side when that still leaves more than 8 pixels.
        // A 26-pixel button gets an 18-pixel icon and a 34-pixel one gets 26, but a 14-pixel
        // button would get a 14-pixel icon, which is why the move buttons set 12x12 afterwards.
        button->setIconSize(QSize(size - 8 > 8 ? size - 8 : size, size - 8 > 8 ? size - 8 : size));
    }
    button->setToolTip(ToolTipText(toolTip));
    return button;
}

// Font of the layer title and the parameter headline; BuildHeader also measures text with it, so
// the title label's fixed width matches what is drawn.
QFont titleFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    return font;
}
} // namespace

CColorLayer::CNestedAreaBaseWidget::CNestedAreaBaseWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AreaBaseWidget"));
}

void CColorLayer::CNestedAreaBaseWidget::showEvent(QShowEvent* e)
{
    // The style sheet is applied on every show and selects by object name, so it reaches the three
    // area widgets named AreaBaseWidget and not their children.
    GUI::ApplyStyleSheet(
        this, GUI::ApplyStyleCodes(
                  QStringLiteral("#AreaBaseWidget { background-color:#STYLE_BACKGROUND+2; }"), INT_MAX));
    QWidget::showEvent(e);
}

// The Build calls add the three areas in this order, so the vertical layout shows the header, then
// the tool row, then the body from top to bottom.
CColorLayer::CColorLayer(CColorControls* list) : QWidget(list), m_pList(list)
{
    m_Record.Reset();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    BuildHeader();
    BuildToolRow();
    BuildBody();
    m_bOpen = m_bPickingSrc = m_bPickingDst = false;
    m_pSrcSwatch->SetColor(QColor(0, 0, 0));
    m_pDstSwatch->SetColor(QColor(0, 0, 0));
    m_Record.Reset();
    // The panel starts closed; from then on UpdateControls ties the visibility of both areas to
    // m_bOpen.
    m_pToolArea->setVisible(false);
    m_pBodyArea->setVisible(false);
}

CColorLayer::~CColorLayer()
{
    // The wheel goes first: it releases the pictures it shares with the other wheels.
    delete m_pColorImage;
    m_pColorImage = nullptr;
}

void CColorLayer::BuildHeader()
{
    m_pHeaderArea = new CNestedAreaBaseWidget(this);
    m_pHeaderArea->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pHeaderArea->setFixedWidth(kAreaWidth);
    auto* row = new QHBoxLayout(m_pHeaderArea);
    row->setSpacing(0);
    m_pLayout->addWidget(m_pHeaderArea, 0, Qt::AlignLeft);

    // The open button is created without an icon; UpdateControls sets the open or close icon from
    // m_bOpen.
    m_pOpenButton =
        layerButton(this, true, 26, true, GUI::IconName(), tr("tooltip Color Adjust Window Open Layer"));
    connect(m_pOpenButton, &QPushButton::toggled, this, &CColorLayer::OnOpen);
    row->addWidget(m_pOpenButton);
    row->addSpacing(10);

    // UpdateControls sets the text again from the current index. The fixed width below is measured
    // on GetTitle(99), which renders as "100.".
    m_pTitleLabel = new QLabel(GetTitle(), this);
    m_pTitleLabel->setFont(titleFont());
    m_pTitleLabel->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
    m_pTitleLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    // Room for the widest number the list can show.
    m_pTitleLabel->setFixedWidth(QFontMetrics(titleFont()).horizontalAdvance(GetTitle(99)));
    row->addWidget(m_pTitleLabel);
    row->addSpacing(10);

    m_pActiveCheckBox = new GUI::CCheckBox(this);
    m_pActiveCheckBox->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Layer Active")));
    connect(m_pActiveCheckBox, &QCheckBox::toggled, this, &CColorLayer::OnLayerActive);
    row->addWidget(m_pActiveCheckBox);
    // Expanding spacers on both sides of the colour group centre it between the checkbox and the
    // remove button.
    row->addItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pPickSrcButton = layerButton(this, true, 26, true, "CM_PickFromImage",
                                   tr("tooltip Color Adjust Window Pick Source Color"));
    connect(m_pPickSrcButton, &QPushButton::toggled, this, &CColorLayer::OnPickSrcColor);
    row->addWidget(m_pPickSrcButton);
    row->addSpacing(2);
    m_pSrcSwatch = new GUI::CColorElement(GUI::CColorElement::eMODE_SWATCH, QSize(39, 26), this);
    row->addWidget(m_pSrcSwatch);
    row->addSpacing(2);
    m_pArrowLabel = new QLabel(this);
    m_pArrowLabel->setFixedSize(16, 16);
    m_pArrowLabel->setScaledContents(true);
    m_pArrowLabel->setPixmap(GUI::ThemeIcon("CM_Arrow").pixmap(16, 16));
    row->addWidget(m_pArrowLabel);
    row->addSpacing(2);
    m_pDstSwatch = new GUI::CColorElement(GUI::CColorElement::eMODE_SWATCH, QSize(39, 26), this);
    row->addWidget(m_pDstSwatch);
    row->addSpacing(2);
    m_pPickDstButton = layerButton(this, true, 26, true, "CM_PickColor",
                                   tr("tooltip Color Adjust Window Pick Destination Color"));
    connect(m_pPickDstButton, &QPushButton::toggled, this, &CColorLayer::OnPickDstColor);
    row->addWidget(m_pPickDstButton);
    row->addItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pRemoveButton =
        layerButton(this, false, 26, false, "CM_DeleteLayer", tr("tooltip Color Adjust Window Remove Layer"));
    connect(m_pRemoveButton, &QPushButton::clicked, this, &CColorLayer::OnRemove);
    row->addWidget(m_pRemoveButton);
    row->addSpacing(8);

    // The two 14-pixel move buttons are stacked in a vertical box between expanding spacers, so
    // they sit one above the other within the header's height.
    auto* move = new QVBoxLayout();
    move->setSpacing(2);
    move->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_pMoveUpButton = layerButton(this, false, 14, false, "CM_LayerMoveUp",
                                  tr("tooltip Color Adjust Window Move Layer Up"));
    m_pMoveUpButton->setIconSize(QSize(12, 12));
    move->addWidget(m_pMoveUpButton, 0, Qt::AlignTop);
    m_pMoveDownButton = layerButton(this, false, 14, false, "CM_LayerMoveDown",
                                    tr("tooltip Color Adjust Window Move Layer Down"));
    m_pMoveDownButton->setIconSize(QSize(12, 12));
    move->addWidget(m_pMoveDownButton, 0, Qt::AlignBottom);
    move->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    connect(m_pMoveUpButton, &QPushButton::clicked, this, &CColorLayer::OnMoveUp);
    connect(m_pMoveDownButton, &QPushButton::clicked, this, &CColorLayer::OnMoveDown);
    row->addLayout(move);
}

void CColorLayer::BuildToolRow()
{
    m_pToolArea = new CNestedAreaBaseWidget(this);
    m_pToolArea->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pToolArea->setFixedWidth(kAreaWidth);
    auto* row = new QHBoxLayout(m_pToolArea);
    const QMargins margins = row->contentsMargins();
    // Keeps the layout's default side margins but drops the top and bottom ones, so the row sits
    // tight against the header and the body.
    row->setContentsMargins(margins.left(), 0, margins.right(), 0);
    m_pLayout->addWidget(m_pToolArea, 0, Qt::AlignLeft);

    m_pInvertButton =
        layerButton(this, true, 34, true, "CM_Invert", tr("tooltip Color Adjust Window Invert Source Color"));
    connect(m_pInvertButton, &QPushButton::toggled, this, &CColorLayer::OnInvert);
    row->addWidget(m_pInvertButton, 0, Qt::AlignLeft);
    row->addItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pCopyButton =
        layerButton(this, true, 34, false, "CM_Copy", tr("tooltip Color Adjust Window Copy Layer Data"));
    // Copy, paste and save-mask fire on pressed, when the mouse goes down, while invert and
    // show-mask are toggles that report their new state.
    connect(m_pCopyButton, &QPushButton::pressed, this, &CColorLayer::OnCopy);
    row->addWidget(m_pCopyButton, 0, Qt::AlignRight);
    m_pPasteButton =
        layerButton(this, true, 34, false, "CM_Paste", tr("tooltip Color Adjust Window Paste Layer Data"));
    connect(m_pPasteButton, &QPushButton::pressed, this, &CColorLayer::OnPaste);
    row->addWidget(m_pPasteButton, 0, Qt::AlignRight);
    row->addItem(new QSpacerItem(0, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pShowMaskButton = layerButton(this, true, 34, true, GUI::IconName(),
                                    tr("tooltip Color Adjust Window Show Modified Mask"));
    connect(m_pShowMaskButton, &QPushButton::toggled, this, &CColorLayer::OnShowModifiedMask);
    row->addWidget(m_pShowMaskButton, 0, Qt::AlignRight);
    m_pSaveMaskButton = layerButton(this, true, 34, false, "CM_SaveMask",
                                    tr("tooltip Color Adjust Window Save Modified Mask"));
    connect(m_pSaveMaskButton, &QPushButton::pressed, this, &CColorLayer::OnSaveModifiedMask);
    row->addWidget(m_pSaveMaskButton, 0, Qt::AlignRight);
}

void CColorLayer::BuildBody()
{
    m_pBodyArea = new CNestedAreaBaseWidget(this);
    m_pBodyArea->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pBodyArea->setFixedWidth(kAreaWidth);
    auto* column = new QVBoxLayout(m_pBodyArea);
    m_pLayout->addWidget(m_pBodyArea, 0, Qt::AlignLeft);

    column->addSpacing(10);
    m_pParamLabel = new QLabel(tr("Parameterbereich"), this);
    m_pParamLabel->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Parameters Area")));
    m_pParamLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pParamLabel->setAlignment(Qt::AlignCenter);
    m_pParamLabel->setFont(titleFont());
    column->addWidget(m_pParamLabel);

    column->addSpacing(2);
    // The wheel edits m_Record through this pointer, which is why the destructor deletes the wheel
    // first. Without a list, the wheel gets no host.
    m_pColorImage = new CColorImage(this, &m_Record, m_pList ? m_pList->Window() : nullptr);
    m_pColorImage->setFixedSize(322, 322);
    // Wheel changes come back through OnUpdate and leave as this panel's own SigUpdate.
    connect(m_pColorImage, &CColorImage::SigUpdate, this, &CColorLayer::OnUpdate);
    column->addWidget(m_pColorImage, 0, Qt::AlignHCenter);

    column->addSpacing(10);
    m_pSrcHeadline = new CHeadlineButton(this);
    m_pSrcHeadline->setText(tr("Quell Parameter"));
    m_pSrcHeadline->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Show Source Base Parameters")));
    connect(m_pSrcHeadline, &QPushButton::pressed, this, &CColorLayer::OnSrcHeadline);
    column->addWidget(m_pSrcHeadline);
    m_pSrcControls = new CColorBaseControls(0, this);
    connect(m_pSrcControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnSrcHue);
    connect(m_pSrcControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnSrcSat);
    connect(m_pSrcControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnSrcVal);
    column->addWidget(m_pSrcControls, 0, Qt::AlignHCenter);

    column->addSpacing(10);
    // The softness runs from 0 to 100 percent, with a relative default of 0.5 used as the slider's
    // default value.
    m_pSoftness = new GUI::CSlider(this, tr("Quell Weichheit"), tr("niedrig"), tr("hoch"),
                                   QStringLiteral("%"), 0, 100, -1);
    m_pSoftness->SetGrooveGradient(QString::fromLatin1(kSoftnessGroove));
    m_pSoftness->setFixedWidth(kSliderWidth);
    m_pSoftness->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pSoftness->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Source Softness")));
    m_pSoftness->SetRelativeDefaultValue(0.5f);
    m_pSoftness->SetTracking(false);
    connect(m_pSoftness, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnSrcSoftness);
    column->addWidget(m_pSoftness, 0, Qt::AlignHCenter);

    column->addSpacing(15);
    m_pDstHeadline = new CHeadlineButton(this);
    m_pDstHeadline->setIcon(GUI::ThemeIcon("CM_DestParamCopy"));
    m_pDstHeadline->setText(tr("Ziel Parameter"));
    m_pDstHeadline->setToolTip(
        ToolTipText(tr("tooltip Color Adjust Window Copy Source Parameters To Destination")));
    connect(m_pDstHeadline, &QPushButton::pressed, this, &CColorLayer::OnDstHeadline);
    column->addWidget(m_pDstHeadline);
    m_pDstControls = new CColorBaseControls(1, this);
    connect(m_pDstControls, &CColorBaseControls::SigHueFinished, this, &CColorLayer::OnDstHue);
    connect(m_pDstControls, &CColorBaseControls::SigSatFinished, this, &CColorLayer::OnDstSat);
    connect(m_pDstControls, &CColorBaseControls::SigValFinished, this, &CColorLayer::OnDstVal);
    column->addWidget(m_pDstControls, 0, Qt::AlignHCenter);

    column->addSpacing(15);
    // Builds one contrast slider from -100 to 100 percent and appends it to the body column, so
    // the order of the calls below fixes the order on screen.
    auto contrast = [this, column](const QString& title, const char* groove, const QString& toolTip)
    {
        auto* slider =
            new GUI::CSlider(this, title, QString(), QString(), QStringLiteral("%"), -100, 100, -1);
        slider->SetGrooveGradient(QString::fromLatin1(groove));
        slider->setFixedWidth(kSliderWidth);
        slider->setToolTip(ToolTipText(toolTip));
        slider->SetRelativeDefaultValue(0.5f);
        slider->SetTracking(false);
        column->addWidget(slider, 0, Qt::AlignHCenter);
        return slider;
    };
    m_pSatContrast = contrast(tr("Ziel Sättigungs Kontrast"), kSatContrastGroove,
                              tr("tooltip Color Adjust Window Destination Saturation Contrast"));
    connect(m_pSatContrast, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstSatContrast);
    m_pValContrast = contrast(tr("Ziel Belichtungs Kontrast"), kValContrastGroove,
                              tr("tooltip Color Adjust Window Destination Value Contrast"));
    connect(m_pValContrast, &GUI::CSlider::SigControlFinished, this, &CColorLayer::OnDstValContrast);

    column->addSpacing(10);
    m_pResetButton = layerButton(this, true, 34, false, "CM_Reset",
                                 tr("tooltip Color Adjust Window Reset Color Settings"));
    connect(m_pResetButton, &QPushButton::pressed, this, &CColorLayer::OnReset);
    column->addWidget(m_pResetButton, 0, Qt::AlignLeft);
}

// A negative n means the panel's own index. The number shown is one-based with a trailing dot:
// index 0 gives "1." and GetTitle(99) gives "100.". If the index is negative too, the result is an
// empty string.
QString CColorLayer::GetTitle(int n) const
{
    if (n < 0) n = m_iIndex;
    if (n < 0) return QString();
    return QStringLiteral("%1.").arg(n + 1);
}

// Modal yes/no query. Its callers go on changing the record only when it returns true.
bool CColorLayer::Ask(const QString& title, const QString& text)
{
    return GUI::SecurityQuery(this, title, text, tr("Ja"), tr("Nein"), true, true);
}

// Forwarded to the list; with no list the shortcut is left as it is.
void CColorLayer::SetPickShortcutEnabled(bool on)
{
    if (m_pList) m_pList->SetPickShortcutEnabled(on);
}

// ---- Open, activate, pick ------------------------------------------------------------

void CColorLayer::OnOpen(bool bState)
{
    // A toggle that matches the current state does nothing and emits nothing.
    if (bState == m_bOpen) return;
    // Opening closes the other panels through the list before this one is marked open.
    if (bState && m_pList) m_pList->CloseAll();
    m_bOpen = bState;
    // Closing sends 0x23. Opening adds the wheel flag for 0x33, and with the mask overlay shown it
    // also adds 0x40, giving 0x73, the same value as kUpdateAll.
    uint flags = kUpdateOpenClose;
    if (bState) flags |= kUpdateWheels;
    if (bState && m_Record.bShowModifiedMask) flags |= kUpdateMaskOverlay;
    emit SigUpdate(flags);
    adjustSize();
}

void CColorLayer::OpenAsNew()
{
    // Opens without a toggle from the button. It emits 0x33 (0x23 | 0x10), or kUpdateAll when the
    // mask overlay is shown, which are the same flags OnOpen(true) builds.
    if (m_bOpen) return;
    if (m_pList) m_pList->CloseAll();
    m_bOpen = true;
    emit SigUpdate(m_Record.bShowModifiedMask ? kUpdateAll : 0x33u);
    adjustSize();
}

void CColorLayer::OnLayerActive(bool bState)
{
    if (bState == m_Record.bActive) return;
    m_Record.bActive = bState;
    // Deactivating while a source colour is being picked ends that pick and switches the pick
    // shortcut off before the general update.
    if (!bState && m_bPickingSrc)
    {
        SetPickShortcutEnabled(false);
        m_bPickingSrc = false;
        emit SigUpdate(kUpdatePick);
    }
    emit SigUpdate(kUpdatePick);
}

void CColorLayer::OnPickSrcColor(bool bState)
{
    // Starting a pick first asks the list to cancel picking elsewhere, then hands the shortcut to
    // this panel; stopping switches the shortcut off.
    if (bState == m_bPickingSrc) return;
    if (bState && m_pList) m_pList->CancelAllPicking();
    SetPickShortcutEnabled(bState);
    m_bPickingSrc = bState;
    emit SigUpdate(kUpdatePick);
}

void CColorLayer::OnPickDstColor(bool bState)
{
    if (bState == m_bPickingDst) return;
    if (bState && m_pList) m_pList->CancelAllPicking();
    SetPickShortcutEnabled(bState);
    m_bPickingDst = bState;
    // Destination colours are picked from the colour wheel in the image view.
    if (m_pList) m_pList->SetWheelMode(bState);
    emit SigUpdate(kUpdatePick);
}

void CColorLayer::CancelPicking()
{
    // Each running pick is ended on its own, with its own update. When no pick is running, nothing
    // is emitted.
    if (m_bPickingSrc)
    {
        SetPickShortcutEnabled(false);
        m_bPickingSrc = false;
        emit SigUpdate(kUpdatePick);
    }
    if (m_bPickingDst)
    {
        SetPickShortcutEnabled(false);
        m_bPickingDst = false;
        if (m_pList) m_pList->SetWheelMode(false);
        emit SigUpdate(kUpdatePick);
    }
}

// ---- Tool row --------------------------------------------------------------------------

void CColorLayer::OnInvert(bool bState)
{
    // The record changes and the full set kUpdateAll follows, so the wheel flag 0x10 is included.
    m_Record.bInvert = bState;
    emit SigUpdate(kUpdateAll);
}

void CColorLayer::OnShowModifiedMask(bool bState)
{
    m_Record.bShowModifiedMask = bState;
    // Showing the overlay sends 0x40 and hiding it sends 0x04; the wheel flag is in neither.
    emit SigUpdate(bState ? kUpdateMaskOverlay : kUpdateMaskHidden);
}

void CColorLayer::OnSaveModifiedMask()
{
    emit SigSaveModifiedMask();
}

void CColorLayer::OnRemove()
{
    // The panel only reports its index; removing and moving the layers is left to whoever handles
    // these signals.
    emit SigRemoveLayer(m_iIndex);
}

void CColorLayer::OnMoveUp()
{
    emit SigMoveUp(m_iIndex);
}

void CColorLayer::OnMoveDown()
{
    emit SigMoveDown(m_iIndex);
}

void CColorLayer::OnUpdate(uint uiUpdateFlags)
{
    // Passes the wheel's flags on unchanged, so listeners see wheel and panel changes on one
    // signal.
    emit SigUpdate(uiUpdateFlags);
}

void CColorLayer::OnCopy()
{
    // The record is handed to the list, which answers HasCopy and GetCopiedRecord for paste. The
    // update that follows carries no flags.
    if (m_pList) m_pList->SetCopiedRecord(m_Record);
    emit SigUpdate(0);
}

void CColorLayer::OnPaste()
{
    // Does nothing without a list or a stored copy, or when the user declines.
    if (!m_pList || !m_pList->HasCopy()) return;
    if (!Ask(tr("Layer kopieren"),
             tr("Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?")))
        return;
    m_Record = m_pList->GetCopiedRecord();
    // The wheel makes its grey picture again, as after being shown anew.
    if (m_pColorImage)
    {
        // sendEvent delivers the event synchronously, so the wheel has handled it before the full
        // update below is emitted.
        QShowEvent shown;
        QCoreApplication::sendEvent(m_pColorImage, &shown);
    }
    emit SigUpdate(kUpdateAll);
}

void CColorLayer::OnReset()
{
    if (!Ask(tr("Farbeinstellungen zurücksetzen"),
             tr("Sollen die Farbeinstellungen wirklich zurückgesetzt werden?")))
        return;
    // Runs only after confirmation. The panel's open and picking states are kept outside the
    // record and are not touched.
    m_Record.ResetColorSettings();
    emit SigUpdate(kUpdateAll);
}

// ---- Source -----------------------------------------------------------------------------

void CColorLayer::OnSrcHeadline()
{
    // UpdateControls shows or hides the source value controls from this flag and switches the
    // headline icon.
    m_Record.bShowSrcValues = !m_Record.bShowSrcValues;
    adjustSize();
    emit SigUpdate(0);
}

void CColorLayer::OnSrcHue()
{
    SLayerData& r = m_Record;
    // The slider's relative value divided by kHueScale gives the hue. The other arguments pass the
    // record's current saturation, value and extents back in, with the below extents negated.
    const float h = m_pSrcControls->HueSlider()->GetRelativeValue() / CColorBaseControls::kHueScale;
    r.SetSrcRange(h, r.fSrcSat, r.fSrcVal, -r.GetSrcHueBelow(), r.GetSrcHueAbove(), -r.GetSrcSatBelow(),
                  r.GetSrcSatAbove());
    emit SigUpdate(kUpdateAll);
}

void CColorLayer::OnSrcSat()
{
    SLayerData& r = m_Record;
    // The band keeps its width and is centred on the slider.
    const float half = clamp01(r.fSrcSatMax - r.fSrcSatMin) * 0.5f;
    // For example, a band from 0.3 to 0.7 gives half = 0.2. The slider value is then limited to
    // [0.3, 0.8], and -0.2 and 0.2 are passed as the saturation extents.
    const float s = GUI::Clamp(m_pSrcControls->Sat(), half + 0.1f, 1.0f - half);
    r.SetSrcRange(r.fSrcHue, s, r.fSrcVal, -r.GetSrcHueBelow(), r.GetSrcHueAbove(), -half, half);
    emit SigUpdate(kUpdateAll);
}

void CColorLayer::OnSrcVal()
{
    SLayerData& r = m_Record;
    r.SetSrcRange(r.fSrcHue, r.fSrcSat, m_pSrcControls->Val(), -r.GetSrcHueBelow(), r.GetSrcHueAbove(),
                  -r.GetSrcSatBelow(), r.GetSrcSatAbove());
    emit SigUpdate(kUpdateAll);
}

void CColorLayer::OnSrcSoftness()
{
    // The softness is stored as the slider's relative value clamped to [0, 1], then the full
    // update set is sent.
    m_Record.fSoftness = clamp01(m_pSoftness->GetRelativeValue());
    emit SigUpdate(kUpdateAll);
}

// ---- Destination -------------------------------------------------------------------------

void CColorLayer::OnDstHue()
{
    // Destination changes send kUpdatePick, which lacks the wheel flag 0x10, since the wheel shows
    // only the source range.
    m_Record.fDstHue =
        clamp01(m_pDstControls->HueSlider()->GetRelativeValue() / CColorBaseControls::kHueScale);
    emit SigUpdate(kUpdatePick);
}

void CColorLayer::OnDstSat()
{
    m_Record.fDstSat = clamp01(m_pDstControls->Sat());
    emit SigUpdate(kUpdatePick);
}

void CColorLayer::OnDstVal()
{
    m_Record.fDstVal = clamp01(m_pDstControls->Val());
    emit SigUpdate(kUpdatePick);
}

void CColorLayer::OnDstSatContrast()
{
    m_Record.fDstSatContrast = clamp01(m_pSatContrast->GetRelativeValue());
    emit SigUpdate(kUpdatePick);
}

void CColorLayer::OnDstValContrast()
{
    m_Record.fDstValContrast = clamp01(m_pValContrast->GetRelativeValue());
    emit SigUpdate(kUpdatePick);
}

void CColorLayer::CopySrcToDst()
{
    // Copies the source centre colour into the destination, clamped; the reset defaults and the
    // pending flag are left to the caller.
    m_Record.fDstHue = clamp01(m_Record.fSrcHue);
    m_Record.fDstSat = clamp01(m_Record.fSrcSat);
    m_Record.fDstVal = clamp01(m_Record.fSrcVal);
}

void CColorLayer::OnDstHeadline()
{
    if (!Ask(tr("Quell Farbe kopieren"), tr("Soll die Quell Farbe wirklich ins Ziel kopiert werden?")))
        return;
    // The order decides the reset defaults. With a pending reset, the copied source also becomes
    // the destination's reset default; otherwise the defaults keep the destination colour from
    // before the copy. For example, a destination hue of 0.2 and a source hue of 0.6 give a reset
    // hue of 0.6 in the first case and 0.2 in the second.
    if (m_Record.bDstResetPending)
    {
        CopySrcToDst();
        SetDstResetValues();
        m_Record.bDstResetPending = false;
    }
    else
    {
        SetDstResetValues();
        CopySrcToDst();
    }
    // Sends 0x23, which does not include the wheel flag.
    emit SigUpdate(kUpdateOpenClose);
}

void CColorLayer::SetSrcResetValues()
{
    // The current source colour, clamped, becomes the default that UpdateControls hands to the
    // source sliders.
    m_Record.fSrcHueReset = clamp01(m_Record.fSrcHue);
    m_Record.fSrcSatReset = clamp01(m_Record.fSrcSat);
    m_Record.fSrcValReset = clamp01(m_Record.fSrcVal);
    colorLayerLine("ColorModule::CColorLayer::SetSrcResetValues()");
}

void CColorLayer::SetDstResetValues()
{
    // The current destination colour, clamped, becomes the default that UpdateControls hands to
    // the destination sliders.
    m_Record.fDstHueReset = clamp01(m_Record.fDstHue);
    m_Record.fDstSatReset = clamp01(m_Record.fDstSat);
    m_Record.fDstValReset = clamp01(m_Record.fDstVal);
    colorLayerLine("ColorModule::CColorLayer::SetDstResetValues()");
}

// ---- Showing the record ------------------------------------------------------------------

void CColorLayer::UpdateSwatch(GUI::CColorElement* swatch, float h, float s, float v, const QString& toolTip)
{
    // Each component is clamped before fromHsvF. The tooltip's %1, %2 and %3 receive the colour's
    // red, green and blue as 0 to 255, and the swatch is disabled while the layer is inactive.
    const QColor c = QColor::fromHsvF(clamp01(h), clamp01(s), clamp01(v), 1.0f);
    swatch->setEnabled(m_Record.bActive);
    swatch->SetColor(c);
    swatch->setToolTip(QStringLiteral("<H4><p>") + QStringLiteral("<p style='white-space:pre'>") +
                       toolTip.arg(c.red()).arg(c.green()).arg(c.blue()) +
                       QStringLiteral("</p></H4><p></p>"));
}

void CColorLayer::UpdateControls()
{
    // Apart from the constructor, this is the only place that shows or hides the tool row and the
    // body.
    const SLayerData& r = m_Record;
    UpdateSwatch(m_pSrcSwatch, r.fSrcHue, r.fSrcSat, r.fSrcVal,
                 tr("tooltip Source Color<br/>R: %1<br/>G: %2<br/>B: %3"));
    UpdateSwatch(m_pDstSwatch, r.fDstHue, r.fDstSat, r.fDstVal,
                 tr("tooltip Destination Color<br/>R: %1<br/>G: %2<br/>B: %3"));

    GUI::SetChecked(m_pOpenButton, m_bOpen, true);
    m_pOpenButton->setIcon(m_bOpen ? GUI::ThemeIcon("CM_CloseLayer") : GUI::ThemeIcon("CM_OpenLayer"));
    m_pTitleLabel->setText(GetTitle(-1));

    m_pActiveCheckBox->SetChecked(r.bActive, true);
    GUI::SetChecked(m_pPickSrcButton, m_bPickingSrc, true);
    m_pPickDstButton->setEnabled(r.bActive);
    GUI::SetChecked(m_pPickDstButton, m_bPickingDst, true);

    // Move up needs an index above 0, and move down needs an index below the last one. With 3
    // layers, indices 0 and 1 can move down; with no list the count is 0 and max(-1, 0) is 0, so
    // move down stays off.
    const int count = m_pList ? m_pList->Count() : 0;
    m_pMoveUpButton->setEnabled(m_iIndex > 0);
    m_pMoveDownButton->setEnabled(m_iIndex < std::max(count - 1, 0));

    m_pToolArea->setVisible(m_bOpen);
    m_pBodyArea->setVisible(m_bOpen);
    m_pBodyArea->setEnabled(r.bActive);
    // A closed panel stops here, so the hidden tool row and body keep their old contents until the
    // panel is open during a later call.
    if (!m_bOpen) return;

    m_pInvertButton->setEnabled(r.bActive);
    GUI::SetChecked(m_pInvertButton, r.bInvert, true);
    m_pCopyButton->setEnabled(true);
    m_pPasteButton->setEnabled(m_pList && m_pList->HasCopy());
    m_pShowMaskButton->setEnabled(r.bActive);
    GUI::SetChecked(m_pShowMaskButton, r.bShowModifiedMask, true);
    m_pShowMaskButton->setIcon(r.bShowModifiedMask ? GUI::ThemeIcon("CM_ShowMask")
                                                   : GUI::ThemeIcon("CM_ShowMask_disabled"));
    m_pSaveMaskButton->setEnabled(r.bActive);
    m_pSrcHeadline->setIcon(r.bShowSrcValues ? GUI::ThemeIcon("CM_SourceShowValues_on")
                                             : GUI::ThemeIcon("CM_SourceShowValues_off"));

    m_pSrcControls->setVisible(r.bShowSrcValues);
    m_pSrcControls->SetHue(r.fSrcHue);
    m_pSrcControls->SetHueDefault(r.fSrcHueReset);
    m_pSrcControls->SetSat(r.fSrcSat);
    m_pSrcControls->SetSatDefault(r.fSrcSatReset);
    m_pSrcControls->SetVal(r.fSrcVal);
    m_pSrcControls->SetValDefault(r.fSrcValReset);
    m_pSoftness->SetRelativeValue(r.fSoftness, true);

    m_pDstControls->SetHue(r.fDstHue);
    m_pDstControls->SetHueDefault(r.fDstHueReset);
    m_pDstControls->SetSat(r.fDstSat);
    m_pDstControls->SetSatDefault(r.fDstSatReset);
    m_pDstControls->SetVal(r.fDstVal);
    m_pDstControls->SetValDefault(r.fDstValReset);
    // Both contrasts already hold the record's values after a change of their own, so
    // showing them again reports nothing.
    m_pSatContrast->SetRelativeValue(r.fDstSatContrast, false);
    m_pValContrast->SetRelativeValue(r.fDstValContrast, false);

    // Copying the source to the destination only makes sense while they differ.
    const bool differ =
        m_pSrcControls->HueSlider()->GetRelativeValue() != m_pDstControls->HueSlider()->GetRelativeValue() ||
        m_pSrcControls->Sat() != m_pDstControls->Sat() || m_pSrcControls->Val() != m_pDstControls->Val();
    m_pDstHeadline->setEnabled(differ);

    // Reset is enabled only when the record's settings differ from a freshly reset record, so a
    // record already at its defaults offers no reset.
    SLayerData fresh;
    fresh.Reset();
    m_pResetButton->setEnabled(!r.HasSameSettings(fresh));
}

} // namespace ColorModule
