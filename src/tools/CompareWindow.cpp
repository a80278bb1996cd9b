/*
 * Runs the dialog that shows an original and a processed image for comparison, with display, radar
 * and zoom buttons above and captions over the picture. Show copies the caller's record into
 * m_Data, resets the controls and the view, runs the dialog and clears the record again. The top
 * controls hold the display state; a press changes it and usually sends SigUpdate with eUF flags,
 * which OnUpdate passes to the view before it brings the buttons in line. The captions read both
 * the record and the display mode, so they are set again on every mode change and every show.
 */
#include "tools/CompareWindow.h"

#include "tools/CompareWindowView.h"

#include "display/DisplayHelpers.h"

#include "gui/CShortcutRegistry.h"
#include "gui/FixedToolDialog.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"
#include "gui/ThemeIcons.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace
{
// A null pointer gives a null QString, which reads as empty text like "" does. A caller that must
// tell the two apart tests the pointer itself, as OnSetInfo does.
QString FromUtf16(const char16_t* text)
{
    return text != nullptr ? QString::fromUtf16(text) : QString();
}

QPushButton* CompareButton(QWidget* parent, GUI::IconName icon, const QString& tip, QSize size, bool checkable)
{
    auto* button = new QPushButton(parent);
    button->setIcon(GUI::ThemeIcon(icon));
    button->setToolTip(WrapToolTip(tip));
    button->setFixedSize(size);
    button->setCheckable(checkable);
    button->setChecked(false);
    button->setEnabled(true);
    return button;
}
} // namespace

// Takes 85 % of each side and cuts off the fraction: 1280 x 1024 gives 1088 x 870, from 870.4.
QSize CompareWindowSizeForScreen(QSize screen)
{
    const float factor = 0.85f;
    return QSize(int(float(screen.width()) * factor), int(float(screen.height()) * factor));
}

// ---- top controls ---------------------------------------------------------------------------

CSuRe_TopControls::CSuRe_TopControls(CSRCompareWindow* dialog)
    : GUI::CGlobalSectionFrame(dialog), m_pDialog(dialog)
{
    auto* layout = new QHBoxLayout(this);
    layout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pDisplayModeGroup = new QButtonGroup(this);
    m_pDisplayModeGroup->setExclusive(true);
    const GUI::IconName icons[4] = {"SRCompare_DisplayType_0", "SRCompare_DisplayType_1", "SRCompare_DisplayType_2",
                                    "SRCompare_DisplayType_3"};
    const QString tips[4] = {tr("tooltip Super Resolution Compare Window Display Mode0"),
                             tr("tooltip Super Resolution Compare Window Display Mode1"),
                             tr("tooltip Super Resolution Compare Window Display Mode2"),
                             tr("tooltip Super Resolution Compare Window Display Mode3")};
    // The order on screen is 1, 0, 3, 2, but arrays and group ids stay indexed by mode number, so
    // a button's id can go straight into m_iDisplayMode. The extra gap before 3 sets the two pairs
    // apart.
    for (int id : {1, 0, 3, 2})
    {
        if (id == 3) layout->addSpacing(10);
        m_apDisplayMode[id] = CompareButton(this, icons[id], tips[id], QSize(50, 34), true);
        m_apDisplayMode[id]->setIconSize(QSize(32, 24));
        m_pDisplayModeGroup->addButton(m_apDisplayMode[id], id);
        layout->addWidget(m_apDisplayMode[id]);
    }
    // idPressed comes from a press and not from setChecked, so SyncControls can't set off a mode
    // change. The mode switches as the button goes down, before it is released.
    connect(m_pDisplayModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnDisplayModeChanged);
    layout->addSpacing(50);
    layout->addSpacing(10);

    m_pRadarButton = CompareButton(this, "SRCompare_Radar", tr("tooltip Super Resolution Compare Window Radar"),
                                   QSize(34, 34), true);
    // Unlike idPressed, toggled also fires when code changes the check state. SyncControls
    // therefore has to block the signals of this button and of the zoom button.
    connect(m_pRadarButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnRadarEnabled);
    layout->addWidget(m_pRadarButton);
    layout->addSpacing(10);
    m_pZoomButton = CompareButton(this, "SRCompare_Zoom", tr("tooltip Super Resolution Compare Window Zoom"),
                                  QSize(34, 34), true);
    connect(m_pZoomButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnZoomEnabled);
    layout->addWidget(m_pZoomButton);

    m_pZoomModeGroup = new QButtonGroup(this);
    m_pZoomModeGroup->setExclusive(true);
    m_apZoomMode[0] = CompareButton(this, "SRCompare_ZoomMode1",
                                    tr("tooltip Super Resolution Compare Window Zoom Mode0"), QSize(24, 24), true);
    m_apZoomMode[1] = CompareButton(this, "SRCompare_ZoomMode2",
                                    tr("tooltip Super Resolution Compare Window Zoom Mode1"), QSize(24, 24), true);
    for (int id = 0; id < 2; ++id)
    {
        m_pZoomModeGroup->addButton(m_apZoomMode[id], id);
        layout->addWidget(m_apZoomMode[id]);
    }
    connect(m_pZoomModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnZoomModeChanged);

    layout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
}

// Changes the state only: it sends no signal and leaves the buttons alone. They follow when
// showEvent calls SyncControls.
void CSuRe_TopControls::Reset()
{
    m_iDisplayMode = 1;
    m_iSampling = 0;
    m_iZoomMode = 0;
    m_bRadar = true;
    m_bZoom = false;
}

void CSuRe_TopControls::OnDisplayModeChanged(int iDisplayMode)
{
    GUI::WriteLine(QStringLiteral("CSuRe_TopControls::OnDisplayModeChanged() -> %1").arg(iDisplayMode));
    // Must be read before m_iDisplayMode changes, as it is compared with the new mode below. Only
    // a switch into or out of side by side adds eUF_PLACE; otherwise the view is redrawn without
    // being placed again.
    const bool wasSideBySide = IsSideBySide();
    m_iDisplayMode = iDisplayMode;
    // Sent after the mode is stored, because OnSetInfo reads it back through DisplayMode(). Going
    // before SigUpdate, it also puts the captions right before the view is updated.
    emit SigDisplayModeChanged();
    emit SigUpdate(wasSideBySide == IsSideBySide() ? eUF_VIEW : (eUF_VIEW | eUF_PLACE));
}

void CSuRe_TopControls::OnRadarEnabled(bool bState)
{
    GUI::WriteLine(QStringLiteral("CSuRe_TopControls::OnRadarEnabled() -> %1").arg(GUI::BitText(bState)));
    m_bRadar = bState;
    emit SigUpdate(eUF_VIEW);
}

void CSuRe_TopControls::OnZoomEnabled(bool bState)
{
    GUI::WriteLine(QStringLiteral("CSuRe_TopControls::OnZoomEnabled() -> %1").arg(GUI::BitText(bState)));
    m_bZoom = bState;
    // Switching on asks for the loupe together with its reset, so it does not carry on from its
    // last state. Switching off needs a repaint only.
    emit SigUpdate(bState ? (eUF_LOUPE | eUF_LOUPE_RESET) : eUF_REPAINT);
}

void CSuRe_TopControls::OnZoomModeChanged(int iZoomMode)
{
    GUI::WriteLine(QStringLiteral("CSuRe_TopControls::OnZoomModeChanged() -> %1").arg(iZoomMode));
    // Ids other than 0 and 1 leave the mode as it was. No SigUpdate follows, so SyncControls does
    // not run here; the exclusive group checks the pressed button by itself.
    if (iZoomMode == 0 || iZoomMode == 1) m_iZoomMode = iZoomMode;
}

// Copies the state into the buttons, never the other way round. It has to run after each change
// made without a click, such as Reset.
void CSuRe_TopControls::SyncControls()
{
    for (int id = 0; id < 4; ++id)
    {
        const QSignalBlocker block(m_apDisplayMode[id]);
        // An exclusive group refuses to uncheck its checked button, so setChecked(false) does
        // nothing on the old one. Checking the new button unchecks it, whichever of the two the
        // loop reaches first.
        m_apDisplayMode[id]->setChecked(id == m_iDisplayMode);
    }
    {
        // Without the blocker, a changed check state would call OnRadarEnabled, which sends
        // SigUpdate and so enters OnUpdate and this method again.
        const QSignalBlocker block(m_pRadarButton);
        // The button is usable only while the view says a radar is needed. The null test covers a
        // call before the dialog has created its view.
        m_pRadarButton->setEnabled(m_pDialog->View() != nullptr && m_pDialog->View()->IsRadarNeeded());
        m_pRadarButton->setChecked(m_bRadar);
    }
    {
        const QSignalBlocker block(m_pZoomButton);
        m_pZoomButton->setEnabled(true);
        m_pZoomButton->setChecked(m_bZoom);
        m_pZoomButton->setVisible(true);
    }
    for (int id = 0; id < 2; ++id)
    {
        const QSignalBlocker block(m_apZoomMode[id]);
        // The zoom modes can be chosen only while zoom is on, yet the chosen one stays checked
        // while they are disabled.
        m_apZoomMode[id]->setEnabled(m_bZoom);
        m_apZoomMode[id]->setChecked(id == m_iZoomMode);
        m_apZoomMode[id]->setVisible(true);
    }
}

// ---- captions -------------------------------------------------------------------------------

CSuRe_InfoAera::CSuRe_InfoAera(CSRCompareWindow* dialog) : QWidget(dialog), m_pDialog(dialog)
{
    auto* layout = new QHBoxLayout(this);
    // The loop runs over the addresses of the two members, so each new label is stored in its own
    // field. Plain text format keeps markup characters in a caller's caption as they are.
    for (QLabel** label : {&m_pLeftLabel, &m_pRightLabel})
    {
        *label = new QLabel(QStringLiteral("___EMPTY___"), this);
        (*label)->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        (*label)->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        (*label)->setFont(QFont(QStringLiteral("Arial"), 20));
        (*label)->setTextFormat(Qt::PlainText);
        layout->addWidget(*label);
    }
}

// Runs on each display mode change and on each show, and reads the record afresh both times.
void CSuRe_InfoAera::OnSetInfo()
{
    const SCompareWindowData& data = m_pDialog->Data();
    QString original = FromUtf16(data.originalCaption);
    // Only a null caption is replaced by the translated default. An empty string from the caller
    // stays empty and leaves the label blank.
    if (data.originalCaption == nullptr) original = tr("Compare Window Original Image FAMILY_NIVOREL");
    QString processed = FromUtf16(data.processedCaption);
    if (data.processedCaption == nullptr) processed = tr("Compare Window Processed Image FAMILY_NIVOREL");
    const int mode = m_pDialog->TopControls()->DisplayMode();
    // Odd modes put the original on the left, even modes the processed image. After Reset the mode
    // is 1, so the window opens with the original on the left.
    if (mode == 1 || mode == 3)
    {
        m_pLeftLabel->setText(original);
        m_pRightLabel->setText(processed);
    }
    else if (mode == 0 || mode == 2)
    {
        m_pLeftLabel->setText(processed);
        m_pRightLabel->setText(original);
    }
    else
    {
        m_pLeftLabel->setText(QStringLiteral("___EMPTY___"));
        m_pRightLabel->setText(QStringLiteral("___EMPTY___"));
    }
}

void CSuRe_InfoAera::showEvent(QShowEvent* e)
{
    QMargins margins = layout()->contentsMargins();
    margins.setBottom(0);
    layout()->setContentsMargins(margins);
    // Needed on every show: Show stores a new record and resets the mode without sending
    // SigDisplayModeChanged, so the labels would still carry the captions of the previous call.
    OnSetInfo();
    QWidget::showEvent(e);
}

// ---- buttons --------------------------------------------------------------------------------

CSuRe_PageControls::CSuRe_PageControls(CSRCompareWindow* dialog) : QWidget(dialog)
{
    auto* layout = new QHBoxLayout(this);
    layout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pDiscardButton = new QPushButton(tr("Compare Window Discard"), this);
    m_pDiscardButton->setToolTip(WrapToolTip(tr("tooltip Compare Window Discard")));
    m_pAcceptButton = new QPushButton(tr("Compare Window Accept"), this);
    m_pAcceptButton->setToolTip(WrapToolTip(tr("tooltip Compare Window Accept")));
    for (QPushButton* button : {m_pDiscardButton, m_pAcceptButton})
    {
        button->setFixedSize(152, 34);
        layout->addWidget(button);
    }
    // Accept, the close button or Escape end the window.
    m_pDiscardButton->setVisible(false);
    // The connection is made although the button is hidden; a button hidden explicitly stays so
    // when its parent is shown.
    connect(m_pDiscardButton, &QPushButton::clicked, dialog, &CSRCompareWindow::OnDiscard);
    connect(m_pAcceptButton, &QPushButton::clicked, dialog, &CSRCompareWindow::OnAccept);
}

// ---- dialog ---------------------------------------------------------------------------------

CSRCompareWindow::CSRCompareWindow(QWidget* parent, QSize screen) : GUI::CDialog(parent)
{
    // A size counts as empty when either side is zero or less, so a default QSize selects the
    // primary screen.
    if (screen.isEmpty()) screen = GUI::PrimaryScreenSize(QSize(1280, 1024));
    m_Size = CompareWindowSizeForScreen(screen);
    GUI::MakeFixedToolDialog(this, m_Size);

    // The controls read the record and each other: the members exist before the layout.
    m_pTopControls = new CSuRe_TopControls(this);
    m_pInfoArea = new CSuRe_InfoAera(this);
    m_pView = new CSuRe_Image(this);
    m_pPageControls = new CSuRe_PageControls(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTopControls);
    layout->addWidget(m_pInfoArea);
    layout->addWidget(m_pView);
    layout->addWidget(m_pPageControls);

    connect(m_pTopControls, &CSuRe_TopControls::SigUpdate, this, &CSRCompareWindow::OnUpdate);
    connect(m_pTopControls, &CSuRe_TopControls::SigDisplayModeChanged, m_pInfoArea, &CSuRe_InfoAera::OnSetInfo);
    m_Data = SCompareWindowData();
}

// Data may be null, which gives the default title and an empty record. The record is copied but
// the images it refers to are not, so the caller must keep them alive until this returns.
int CSRCompareWindow::Show(const SCompareWindowData* data)
{
    setWindowTitle(data != nullptr && data->title != nullptr ? QString::fromUtf16(data->title)
                                                             : tr("Compare view"));
    m_Data = data != nullptr ? *data : SCompareWindowData();
    m_pTopControls->Reset();
    m_pView->Reset();
    const MP_CompareWindowRequest& q = m_Data.render;
    GUI::WriteLine(QStringLiteral("CSRCompareWindow::Show()-> Original: %1 / %2    Zoomed: %3 / %4")
                       .arg(q.firstWidth)
                       .arg(q.firstHeight)
                       .arg(q.secondWidth)
                       .arg(q.secondHeight));
    // The dialog's showEvent runs inside this call and draws from m_Data and the reset state, so
    // all of that has to be in place beforehand.
    const int result = GUI::CDialog::Show();
    m_pView->ReleaseImages();
    // The images belong to the caller and may go once Show returns.
    m_Data = SCompareWindowData();
    return result;
}

void CSRCompareWindow::InitShortcuts(CShortcutRegistry* registry)
{
    if (registry == nullptr) return;
    // The section is set first so that the shortcut created next falls under it.
    registry->setSection(QStringLiteral("SRCompareWindow"));
    // The shortcut clicks the button instead of setting m_bZoom, so the check state, the stored
    // state and the update flags change together as with the mouse. When no shortcut is created,
    // nothing is connected.
    if (QShortcut* shortcut = registry->createShortcut(m_pTopControls, QStringLiteral("toggleZoom"),
                                                       CShortcutRegistry::eNONE))
        connect(shortcut, &QShortcut::activated, m_pTopControls->ZoomButton(), &QPushButton::click);
}

void CSRCompareWindow::OnDiscard()
{
    GUI::WriteLine(QStringLiteral("CSRCompareWindow::OnDiscard()"));
    reject();
}

void CSRCompareWindow::OnAccept()
{
    GUI::WriteLine(QStringLiteral("CSRCompareWindow::OnAccept()"));
    accept();
}

void CSRCompareWindow::OnUpdate(quint32 uiUpdateFlags)
{
    // The view goes first because SyncControls asks it whether the radar is needed, and the answer
    // should fit the updated view.
    m_pView->UpdateView(uiUpdateFlags);
    m_pTopControls->SyncControls();
}

void CSRCompareWindow::showEvent(QShowEvent* e)
{
    // The dialog takes its size before the view is placed and centred in it.
    adjustSize();
    // The first pass after Reset asks for placing, centring, background, picture and radar at
    // once, as the view has just been reset. The controls are synced next, again after the view.
    m_pView->UpdateView(eUF_PLACE | eUF_INITIAL_CENTRE | eUF_BACKGROUND | eUF_VIEW | eUF_RADAR);
    m_pTopControls->SyncControls();
    GUI::CDialog::showEvent(e);
}
