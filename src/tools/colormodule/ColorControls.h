#pragma once
// The scrollable list of the colour-adjustment window: up to six layer panels in
// calculation order. It adds, removes (after asking) and reorders panels, keeps one copied
// layer record for paste, hands the colours the image view picks to the panel that asked
// for them, carries the shortcut slots that act on the open panel and passes the panels'
// update words on to the window.

#include "tools/colormodule/ColorModuleData.h"
#include "tools/colormodule/ColorModuleScrollArea.h"

#include <QList>
#include <QVarLengthArray>

class CColorModule;
class QPushButton;
class QVBoxLayout;

namespace ColorModule
{

class CColorLayer;

class CColorControls : public CScrollArea
{
    Q_OBJECT

public:
    static constexpr int kMaxLayers = 6;

    // Without a window the list stands alone: no pick shortcut, no image view.
    CColorControls(CColorModule* window, QWidget* parent);
    ~CColorControls() override;

    bool AddLayer();
    bool RemoveLayer(int index);
    bool MoveLayer(int from, int to);
    void Relayout();
    void NudgeCursor();

    int GetOpenLayer() const;
    int GetSrcPickingLayer() const;
    int GetDstPickingLayer() const;
    bool IsOpenLayerShowingMask() const;
    void CloseAll();
    void CancelAllPicking();

    void GetLayerData(QList<SLayerData>& records) const;
    SLayerData GetLayerRecord(int index) const;
    SLayerData GetCopiedRecord() const;

    int Count() const { return int(m_Layers.size()); }
    CColorLayer* Layer(int index) const;
    bool HasCopy() const { return m_bHasCopy; }
    void SetCopiedRecord(const SLayerData& record);

    // The list's share of the window's update pass: the open wheels, every panel's
    // controls, the add button and the lock while a colour is picked.
    void UpdateLayerWheels(uint uiUpdateFlags);

    // What the panels reach of the window.
    CColorModule* Window() const { return m_pWindow; }
    bool IsConnected() const { return m_bConnected; }
    void SetPickShortcutEnabled(bool on);
    void SetWheelMode(bool on);

    QPushButton* AddButton() const { return m_pAddButton; }

signals:
    void SigUpdate(uint uiUpdateFlags);

public slots:
    void OnUpdate(uint uiUpdateFlags);
    void OnAddLayer();
    void OnRemoveLayer(int iIdx);
    void OnMoveLayerUp(int iIdx);
    void OnMoveLayerDown(int iIdx);
    void OnSetSrcColor(QColor Color, QPointF fPntImagePosRel);
    void OnSetDstColor(QColor Color, QPointF fPntImagePosRel);
    void OnSCOpenLayer(int iIdx);
    void OnSCNewLayer();
    void OnSCDeleteLayer();
    void OnSCPickSourceColor();
    void OnSCPickDestinationColor();
    void OnSCInvertSelection();
    void OnSCCopy();
    void OnSCPaste();
    void OnSCShowMask();
    void OnSCSaveMask();
    void OnSCResetLayer();
    void OnSCMoveLayerUp();
    void OnSCMoveLayerDown();

private:
    bool IsValid(int index) const;
    // The open panel when its layer is active, else null.
    CColorLayer* OpenActiveLayer() const;
    void Renumber();

    CColorModule* m_pWindow;
    bool m_bConnected;
    QWidget* m_pContent = nullptr;
    QPushButton* m_pAddButton = nullptr;
    QVBoxLayout* m_pLayerLayout = nullptr;
    QVarLengthArray<CColorLayer*, kMaxLayers> m_Layers;
    bool m_bHasCopy = false;
    SLayerData m_CopiedRecord;
};

} // namespace ColorModule
