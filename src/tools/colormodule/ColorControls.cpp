/*
 * Owns the layer panels in a fixed-capacity array whose order is the order shown and the index
 * each panel is told. Every change to the array is followed by Renumber and Relayout, so panel
 * indices and the layout match it. Panels report through signals that AddLayer connects to the
 * slots here; the slots edit the panel's record and pass an update word on through SigUpdate.
 * Shortcut slots act on the first open panel, and most of them only when its layer is active.
 */
#include "tools/colormodule/ColorControls.h"

#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Widgets.h"
#include "tools/colormodule/ColorBaseControls.h"
#include "tools/colormodule/ColorImage.h"
#include "tools/colormodule/ColorLayer.h"
#include "tools/colormodule/ColorModuleWindow.h"

#include <QCursor>
#include <QVBoxLayout>

namespace ColorModule
{

namespace
{
// Successive nudges move the mouse cursor down, up, down, ...
bool s_bNudgeDown = true;
} // namespace

// m_bConnected records whether a window was given. UpdateLayerWheels uses it to decide whether
// picking may lock the list.
CColorControls::CColorControls(CColorModule* window, QWidget* parent)
    : CScrollArea(parent), m_pWindow(window), m_bConnected(window != nullptr)
{
    m_CopiedRecord.Reset();
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pContent = new QWidget(this);
    auto* column = new QVBoxLayout(m_pContent);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    m_pAddButton = new GUI::CPushButton(tr("Neuer Layer"), m_pContent);
    m_pAddButton->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Add Layer")));
    connect(m_pAddButton, &QPushButton::clicked, this, &CColorControls::OnAddLayer);
    column->addWidget(m_pAddButton, 0, Qt::AlignLeft);
    m_pLayerLayout = new QVBoxLayout();
    m_pLayerLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayerLayout->setSpacing(4);
    column->addLayout(m_pLayerLayout);
    // The stretch keeps the panels packed at the top when they need less height than the view
    // offers.
    column->addStretch(1);
    setWidget(m_pContent);
}

CColorControls::~CColorControls()
{
    // The panels go before the scroll area's contents, wheels first (their destructors).
    for (CColorLayer* layer : m_Layers)
        delete layer;
    m_Layers.clear();
}

bool CColorControls::IsValid(int index) const
{
    return GUI::IsValidIndex(index, Count());
}

CColorLayer* CColorControls::Layer(int index) const
{
    return IsValid(index) ? m_Layers[index] : nullptr;
}

void CColorControls::Renumber()
{
    for (int i = 0; i < Count(); ++i)
        m_Layers[i]->SetIndex(i);
}

bool CColorControls::AddLayer()
{
    // At six panels nothing is added and the caller gets false. UpdateLayerWheels disables the add
    // button at the same limit.
    if (Count() >= kMaxLayers) return false;
    auto* layer = new CColorLayer(this);
    connect(layer, &CColorLayer::SigUpdate, this, &CColorControls::OnUpdate);
    connect(layer, &CColorLayer::SigRemoveLayer, this, &CColorControls::OnRemoveLayer);
    connect(layer, &CColorLayer::SigMoveUp, this, &CColorControls::OnMoveLayerUp);
    connect(layer, &CColorLayer::SigMoveDown, this, &CColorControls::OnMoveLayerDown);
    // Mask saving is wired to the window only when a window exists; RemoveLayer undoes it the same
    // way.
    if (m_pWindow) m_pWindow->ConnectSaveModifiedMask(layer);
    m_Layers.append(layer);
    Renumber();
    Relayout();
    return true;
}

bool CColorControls::RemoveLayer(int index)
{
    if (index < 0 || index >= Count()) return false;
    CColorLayer* layer = m_Layers[index];
    // Disconnecting first keeps a panel that is waiting for deletion from reaching these slots
    // with an index that no longer fits.
    disconnect(layer, nullptr, this, nullptr);
    if (m_pWindow) m_pWindow->DisconnectSaveModifiedMask(layer);
    // Later panels shift down by one, and Renumber then tells each of them its new index.
    m_Layers.remove(index);
    Renumber();
    Relayout();
    // The panel may be the sender of the signal being delivered (its own remove button):
    // it goes once control is back in the event loop.
    layer->hide();
    layer->deleteLater();
    return true;
}

bool CColorControls::MoveLayer(int from, int to)
{
    if (!IsValid(from) || !IsValid(to)) return false;
    // Callers pass neighbouring indices, so exchanging the two panels is the same as moving one by
    // a place.
    std::swap(m_Layers[from], m_Layers[to]);
    Renumber();
    Relayout();
    return true;
}

void CColorControls::Relayout()
{
    // Each item is taken out and deleted. Deleting a QLayoutItem leaves its widget alive, so the
    // same panels are re-added in the array's order.
    m_pLayerLayout->invalidate();
    while (m_pLayerLayout->count() > 0)
        delete m_pLayerLayout->takeAt(0);
    for (CColorLayer* layer : m_Layers)
        m_pLayerLayout->addWidget(layer, 0, Qt::AlignLeft);
    m_pLayerLayout->update();
}

void CColorControls::NudgeCursor()
{
    // Makes the widget under the mouse see it again after the panels moved under it.
    QCursor::setPos(QCursor::pos() + QPoint(0, s_bNudgeDown ? 1 : -1));
    // Alternating the direction keeps repeated nudges from drifting the cursor away.
    s_bNudgeDown = !s_bNudgeDown;
}

int CColorControls::GetOpenLayer() const
{
    // The first open panel wins. With none open the result is -1, which Layer turns into null.
    for (int i = 0; i < Count(); ++i)
        if (m_Layers[i]->IsOpen()) return i;
    return -1;
}

int CColorControls::GetSrcPickingLayer() const
{
    for (int i = 0; i < Count(); ++i)
        if (m_Layers[i]->IsPickingSrc()) return i;
    return -1;
}

int CColorControls::GetDstPickingLayer() const
{
    for (int i = 0; i < Count(); ++i)
        if (m_Layers[i]->IsPickingDst()) return i;
    return -1;
}

bool CColorControls::IsOpenLayerShowingMask() const
{
    const CColorLayer* layer = OpenActiveLayer();
    return layer != nullptr && layer->Record().bShowModifiedMask;
}

CColorLayer* CColorControls::OpenActiveLayer() const
{
    CColorLayer* layer = Layer(GetOpenLayer());
    // An open but inactive layer counts as none, so shortcuts that go through this method do
    // nothing on it.
    return layer != nullptr && layer->Record().bActive ? layer : nullptr;
}

void CColorControls::CloseAll()
{
    // OnOpen(false) closes every panel, whether or not it was open.
    for (CColorLayer* layer : m_Layers)
        layer->OnOpen(false);
}

void CColorControls::CancelAllPicking()
{
    for (CColorLayer* layer : m_Layers)
        layer->CancelPicking();
}

void CColorControls::GetLayerData(QList<SLayerData>& records) const
{
    records.clear();
    records.reserve(Count());
    for (const CColorLayer* layer : m_Layers)
        records.push_back(layer->Record());
}

SLayerData CColorControls::GetLayerRecord(int index) const
{
    // An index out of range gives a freshly reset record instead of failing.
    if (IsValid(index)) return m_Layers[index]->Record();
    SLayerData fresh;
    fresh.Reset();
    return fresh;
}

SLayerData CColorControls::GetCopiedRecord() const
{
    if (m_bHasCopy) return m_CopiedRecord;
    SLayerData fresh;
    fresh.Reset();
    return fresh;
}

void CColorControls::SetCopiedRecord(const SLayerData& record)
{
    m_CopiedRecord = record;
    m_bHasCopy = true;
}

void CColorControls::SetPickShortcutEnabled(bool on)
{
    if (m_pWindow) m_pWindow->SetPickShortcutEnabled(on);
}

void CColorControls::SetWheelMode(bool on)
{
    if (m_pWindow) m_pWindow->SetWheelMode(on);
}

// ---- Slots -------------------------------------------------------------------------------

void CColorControls::OnUpdate(uint uiUpdateFlags)
{
    emit SigUpdate(uiUpdateFlags);
}

void CColorControls::OnAddLayer()
{
    // Only a layer that was really added is opened as new; at the limit the click does nothing.
    if (AddLayer()) m_Layers.back()->OpenAsNew();
}

void CColorControls::OnRemoveLayer(int iIdx)
{
    // Removal waits for the user's confirmation. Declining leaves the list unchanged and sends no
    // update.
    if (!GUI::SecurityQuery(this, tr("Layer löschen"), tr("Soll dieser Layer wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    // The update word goes out only after a panel was actually removed.
    if (RemoveLayer(iIdx)) emit SigUpdate(0x23);
}

void CColorControls::OnMoveLayerUp(int iIdx)
{
    // Index 0 has nothing above it. For index 2, the panels at 1 and 2 trade places.
    if (!IsValid(iIdx - 1) || !IsValid(iIdx)) return;
    MoveLayer(iIdx - 1, iIdx);
    // The nudge follows the move so that the widget now under the mouse notices it.
    NudgeCursor();
    emit SigUpdate(0x23);
}

void CColorControls::OnMoveLayerDown(int iIdx)
{
    if (!IsValid(iIdx) || !IsValid(iIdx + 1)) return;
    MoveLayer(iIdx, iIdx + 1);
    NudgeCursor();
    emit SigUpdate(0x23);
}

void CColorControls::OnSetSrcColor(QColor Color, QPointF fPntImagePosRel)
{
    // Only the panel that is picking a source colour takes the colour. With no panel picking, the
    // colour is dropped, but picking still ends and the update is still sent.
    if (CColorLayer* layer = Layer(GetSrcPickingLayer()))
    {
        SLayerData& r = layer->Record();
        if (r.bSrcResetPending)
        {
            // The first colour picked for a layer activates it, becomes its reset state and
            // also its destination.
            r.SetSrcColor(Color, fPntImagePosRel);
            layer->SetSrcResetValues();
            r.bActive = true;
            if (r.bDstResetPending)
            {
                // The destination starts as the picked source, with each part clamped to 0..1.
                r.fDstHue = GUI::Clamp(r.fSrcHue, 0.0f, 1.0f);
                r.fDstSat = GUI::Clamp(r.fSrcSat, 0.0f, 1.0f);
                r.fDstVal = GUI::Clamp(r.fSrcVal, 0.0f, 1.0f);
                layer->SetDstResetValues();
                r.bDstResetPending = false;
            }
            r.bSrcResetPending = false;
        }
        else
        {
            // Here the reset values are taken before the record gets the new colour. On the first
            // pick above they are taken after it.
            layer->SetSrcResetValues();
            r.SetSrcColor(Color, fPntImagePosRel);
        }
    }
    // Picking ends for every panel after any pick, not just for the one that asked.
    CancelAllPicking();
    emit SigUpdate(0x73);
}

void CColorControls::OnSetDstColor(QColor Color, QPointF fPntImagePosRel)
{
    if (CColorLayer* layer = Layer(GetDstPickingLayer()))
    {
        SLayerData& r = layer->Record();
        if (r.bDstResetPending)
        {
            r.SetDstColor(Color, fPntImagePosRel);
            layer->SetDstResetValues();
            r.bDstResetPending = false;
        }
        else
        {
            layer->SetDstResetValues();
            r.SetDstColor(Color, fPntImagePosRel);
        }
    }
    CancelAllPicking();
    emit SigUpdate(0x73);
}

void CColorControls::OnSCOpenLayer(int iIdx)
{
    // The shortcut toggles the panel: it opens a closed one and closes an open one.
    if (CColorLayer* layer = Layer(iIdx)) layer->OnOpen(!layer->IsOpen());
}

void CColorControls::OnSCNewLayer()
{
    OnAddLayer();
}

void CColorControls::OnSCDeleteLayer()
{
    // Deleting by shortcut still goes through the confirmation in OnRemoveLayer.
    const int open = GetOpenLayer();
    if (IsValid(open)) OnRemoveLayer(open);
}

void CColorControls::OnSCPickSourceColor()
{
    // Also on an inactive open layer: its first pick activates it.
    CColorLayer* layer = Layer(GetOpenLayer());
    // A second press while the panel is already picking does nothing, so picking is not restarted.
    if (layer == nullptr || layer->IsPickingSrc()) return;
    CancelAllPicking();
    SetPickShortcutEnabled(true);
    layer->SetPickingSrc(true);
    // Emitting the panel's own signal sends the update through OnUpdate like any other panel
    // change.
    emit layer->SigUpdate(0x63);
}

void CColorControls::OnSCPickDestinationColor()
{
    if (CColorLayer* layer = OpenActiveLayer()) layer->OnPickDstColor(true);
}

void CColorControls::OnSCInvertSelection()
{
    if (CColorLayer* layer = OpenActiveLayer())
    {
        // Each press flips the open layer's invert flag.
        layer->Record().bInvert = !layer->Record().bInvert;
        emit layer->SigUpdate(0x73);
    }
}

void CColorControls::OnSCCopy()
{
    if (CColorLayer* layer = OpenActiveLayer())
    {
        SetCopiedRecord(layer->Record());
        // An update word of 0 is still sent, so the chain through OnUpdate runs after a copy.
        emit layer->SigUpdate(0);
    }
}

void CColorControls::OnSCPaste()
{
    if (CColorLayer* layer = OpenActiveLayer()) layer->OnPaste();
}

void CColorControls::OnSCShowMask()
{
    if (CColorLayer* layer = OpenActiveLayer())
    {
        const bool on = !layer->Record().bShowModifiedMask;
        layer->Record().bShowModifiedMask = on;
        // Turning the mask on and turning it off send different update words.
        emit layer->SigUpdate(on ? 0x40 : 0x04);
    }
}

void CColorControls::OnSCSaveMask()
{
    if (CColorLayer* layer = OpenActiveLayer()) emit layer->SigSaveModifiedMask();
}

void CColorControls::OnSCResetLayer()
{
    if (CColorLayer* layer = OpenActiveLayer()) layer->OnReset();
}

void CColorControls::OnSCMoveLayerUp()
{
    const int open = GetOpenLayer();
    // The shortcut raises the panel's own SigMoveUp, so it takes the same route as the panel's
    // button: OnMoveLayerUp, with its nudge and update.
    if (IsValid(open)) emit m_Layers[open]->SigMoveUp(open);
}

void CColorControls::OnSCMoveLayerDown()
{
    const int open = GetOpenLayer();
    if (IsValid(open)) emit m_Layers[open]->SigMoveDown(open);
}

// ---- Update pass ---------------------------------------------------------------------------

void CColorControls::UpdateLayerWheels(uint uiUpdateFlags)
{
    // The wheels share one pixel buffer: each one is recoloured and painted before the next.
    for (CColorLayer* layer : m_Layers)
    {
        // Hover and drag, with the wheel flag also halo and picture; repainted when changed.
        if (layer->IsOpen()) layer->ColorImage()->UpdatePass(uiUpdateFlags);
        layer->UpdateControls();
    }
    // The add button is enabled only while there is room below kMaxLayers.
    m_pAddButton->setEnabled(Count() < kMaxLayers);

    // While a colour is picked the list stays still; its scroll position comes back after.
    SetPickingLock(m_bConnected && (GetSrcPickingLayer() >= 0 || GetDstPickingLayer() >= 0));
}

} // namespace ColorModule
