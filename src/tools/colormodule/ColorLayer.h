#pragma once
// The panel of one colour layer in the layer list: a header row that is always shown
// (open, number, active, source and destination picks with their swatches, remove, move)
// and, while open, a tool row (invert, copy, paste, modified mask) and a body with the
// layer's colour wheel and its sliders. Every change ends in SigUpdate with the window's
// update flags; the window's update pass calls UpdateControls to show the record again.

#include "tools/colormodule/ColorModuleData.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace GUI
{
class CCheckBox;
class CColorElement;
class CPushButton;
class CSlider;
} // namespace GUI

namespace ColorModule
{

class CColorBaseControls;
class CColorControls;
class CColorImage;
class CHeadlineButton;

class CColorLayer : public QWidget
{
    Q_OBJECT

public:
    // The styled background of the header, the tool row and the body.
    class CNestedAreaBaseWidget : public QWidget
    {
    public:
        explicit CNestedAreaBaseWidget(QWidget* parent);

    protected:
        void showEvent(QShowEvent* e) override;
    };

    explicit CColorLayer(CColorControls* list);
    ~CColorLayer() override;

    // Shows the record in the controls (run in every update pass of the window).
    void UpdateControls();
    // Ends a pick of the source or destination colour.
    void CancelPicking();
    // Opens a panel that has just been added (closing every other one).
    void OpenAsNew();
    // The current source or destination colour becomes the double-click default.
    void SetSrcResetValues();
    void SetDstResetValues();
    // "n." for the panel number n + 1; with n < 0 the panel's own index.
    QString GetTitle(int n = -1) const;

    SLayerData& Record() { return m_Record; }
    const SLayerData& Record() const { return m_Record; }
    int Index() const { return m_iIndex; }
    void SetIndex(int index) { m_iIndex = index; }
    bool IsOpen() const { return m_bOpen; }
    bool IsPickingSrc() const { return m_bPickingSrc; }
    bool IsPickingDst() const { return m_bPickingDst; }
    void SetPickingSrc(bool on) { m_bPickingSrc = on; }
    CColorImage* ColorImage() const { return m_pColorImage; }
    CColorControls* List() const { return m_pList; }

    // The controls, for the window's shortcuts and for tests.
    GUI::CPushButton* OpenButton() const { return m_pOpenButton; }
    QLabel* TitleLabel() const { return m_pTitleLabel; }
    GUI::CCheckBox* ActiveCheckBox() const { return m_pActiveCheckBox; }
    GUI::CPushButton* PickSrcButton() const { return m_pPickSrcButton; }
    GUI::CPushButton* PickDstButton() const { return m_pPickDstButton; }
    GUI::CColorElement* SrcSwatch() const { return m_pSrcSwatch; }
    GUI::CColorElement* DstSwatch() const { return m_pDstSwatch; }
    GUI::CPushButton* RemoveButton() const { return m_pRemoveButton; }
    GUI::CPushButton* MoveUpButton() const { return m_pMoveUpButton; }
    GUI::CPushButton* MoveDownButton() const { return m_pMoveDownButton; }
    GUI::CPushButton* InvertButton() const { return m_pInvertButton; }
    GUI::CPushButton* CopyButton() const { return m_pCopyButton; }
    GUI::CPushButton* PasteButton() const { return m_pPasteButton; }
    GUI::CPushButton* ShowMaskButton() const { return m_pShowMaskButton; }
    GUI::CPushButton* SaveMaskButton() const { return m_pSaveMaskButton; }
    GUI::CPushButton* ResetButton() const { return m_pResetButton; }
    CHeadlineButton* SrcHeadline() const { return m_pSrcHeadline; }
    CHeadlineButton* DstHeadline() const { return m_pDstHeadline; }
    CColorBaseControls* SrcControls() const { return m_pSrcControls; }
    CColorBaseControls* DstControls() const { return m_pDstControls; }
    GUI::CSlider* SoftnessSlider() const { return m_pSoftness; }
    GUI::CSlider* SatContrastSlider() const { return m_pSatContrast; }
    GUI::CSlider* ValContrastSlider() const { return m_pValContrast; }
    QWidget* ToolArea() const { return m_pToolArea; }
    QWidget* BodyArea() const { return m_pBodyArea; }

signals:
    void SigUpdate(uint uiUpdateFlags);
    void SigRemoveLayer(int iIdx);
    void SigSaveModifiedMask();
    void SigMoveUp(int iIdx);
    void SigMoveDown(int iIdx);

public slots:
    void OnOpen(bool bState);
    void OnPickSrcColor(bool bState);
    void OnPickDstColor(bool bState);
    void OnInvert(bool bState);
    void OnMoveUp();
    void OnMoveDown();
    void OnCopy();
    void OnPaste();
    void OnShowModifiedMask(bool bState);
    void OnSaveModifiedMask();
    void OnReset();

private slots:
    void OnRemove();
    void OnLayerActive(bool bState);
    void OnUpdate(uint uiUpdateFlags);
    void OnSrcHeadline();
    void OnSrcHue();
    void OnSrcSat();
    void OnSrcVal();
    void OnSrcSoftness();
    void OnDstHeadline();
    void OnDstHue();
    void OnDstSat();
    void OnDstVal();
    void OnDstSatContrast();
    void OnDstValContrast();

private:
    void BuildHeader();
    void BuildToolRow();
    void BuildBody();
    // Asks a yes/no question of this panel (suppressible through the options).
    bool Ask(const QString& title, const QString& text);
    void SetPickShortcutEnabled(bool on);
    void CopySrcToDst();
    void UpdateSwatch(GUI::CColorElement* swatch, float h, float s, float v, const QString& toolTip);

    CColorControls* m_pList;
    int m_iIndex = -1;
    SLayerData m_Record;
    bool m_bOpen = false;
    bool m_bPickingSrc = false;
    bool m_bPickingDst = false;

    QVBoxLayout* m_pLayout = nullptr;
    CNestedAreaBaseWidget* m_pHeaderArea = nullptr;
    CNestedAreaBaseWidget* m_pToolArea = nullptr;
    CNestedAreaBaseWidget* m_pBodyArea = nullptr;

    GUI::CPushButton* m_pOpenButton = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    GUI::CCheckBox* m_pActiveCheckBox = nullptr;
    GUI::CPushButton* m_pPickSrcButton = nullptr;
    GUI::CColorElement* m_pSrcSwatch = nullptr;
    QLabel* m_pArrowLabel = nullptr;
    GUI::CColorElement* m_pDstSwatch = nullptr;
    GUI::CPushButton* m_pPickDstButton = nullptr;
    GUI::CPushButton* m_pRemoveButton = nullptr;
    GUI::CPushButton* m_pMoveUpButton = nullptr;
    GUI::CPushButton* m_pMoveDownButton = nullptr;

    GUI::CPushButton* m_pInvertButton = nullptr;
    GUI::CPushButton* m_pCopyButton = nullptr;
    GUI::CPushButton* m_pPasteButton = nullptr;
    GUI::CPushButton* m_pShowMaskButton = nullptr;
    GUI::CPushButton* m_pSaveMaskButton = nullptr;

    QLabel* m_pParamLabel = nullptr;
    CColorImage* m_pColorImage = nullptr;
    CHeadlineButton* m_pSrcHeadline = nullptr;
    CColorBaseControls* m_pSrcControls = nullptr;
    GUI::CSlider* m_pSoftness = nullptr;
    CHeadlineButton* m_pDstHeadline = nullptr;
    CColorBaseControls* m_pDstControls = nullptr;
    GUI::CSlider* m_pSatContrast = nullptr;
    GUI::CSlider* m_pValContrast = nullptr;
    GUI::CPushButton* m_pResetButton = nullptr;
};

} // namespace ColorModule
