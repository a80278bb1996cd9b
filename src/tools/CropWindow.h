#pragma once
// The crop window: the modal dialog in which the user frames the current image before
// the result is saved (mode 0: crop, aspect, help lines, caption, scale-and-save) or
// before the exposure series itself is cut (mode 1: crop, aspect and help lines only).
// The main window builds it once; its settings persist from one use to the next until
// it is reset.

#include "tools/CropData.h"

#include "gui/GUI_Dialogs.h"

#include <cstdint>
#include <vector>

class CCropBottomControls;
class CCropLabel;
class CCropSubtitleControls;
class CCropTopControls;
class CScaleAndSaveWindow;
class CShortcutRegistry;
class QLabel;
class QPainter;

class CCropWindow : public GUI::CDialog
{
    Q_OBJECT
public:
    enum EMode
    {
        eSAVE = 0,
        eSERIES = 1
    };
    // Update flags: bit 0 also refreshes the controls, bit 1 lets the top row take the
    // focus from the aspect number boxes.
    enum
    {
        eUPDATE_CONTROLS = 1,
        eUPDATE_FOCUS = 2
    };

    explicit CCropWindow(QWidget* parent);
    ~CCropWindow() override;

    SCropResult Show(int mode);
    void Reset(bool bResetData, bool bCreation);
    void SetAspect(CAspectRatio::ERatios e);
    void SetAspect(float a, float b);
    void InitShortcuts(CShortcutRegistry* registry);
    void CloseAll();
    SCropData GetResultData(const SCropData& in) const;
    void UpdateView(quint32 uiUpdateFlags);
    void UpdateStatus();

    // Paints the caption of data over the painter's whole device; the image writer uses it.
    static void PaintSubtitle(QPainter* painter, const SCropData* data);

    int Mode() const { return m_iMode; }
    int GripSize() const { return m_iGripSize; }
    SCropData& CropData() { return m_CropData; }
    CCropLabel* CropLabel() const { return m_pCropLabel; }
    QLabel* StatusLabel() const { return m_pStatusLabel; }
    CCropTopControls* TopControls() const { return m_pTopControls; }
    CCropSubtitleControls* SubtitleControls() const { return m_pSubtitleControls; }
    CCropBottomControls* BottomControls() const { return m_pBottomControls; }
    CScaleAndSaveWindow* ScaleAndSaveWindow() const { return m_pScaleAndSaveWindow; }

public slots:
    void OnUpdate(quint32 uiUpdateFlags);
    void OnResetClicked();
    void OnScaleAndSave();
    void OnAccept();
    void OnReject();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void SetSeparatorStyle();
    void FitAspectToRecord();

    int m_iWidth;
    int m_iHeight;
    int m_iGripSize;
    int m_iMode = eSAVE;
    SCropData m_CropData;
    std::vector<std::uint32_t> m_ViewBuffer;
    CCropLabel* m_pCropLabel = nullptr;
    QLabel* m_pStatusLabel = nullptr;
    CCropTopControls* m_pTopControls = nullptr;
    CCropSubtitleControls* m_pSubtitleControls = nullptr;
    QWidget* m_pSeparator = nullptr;
    CCropBottomControls* m_pBottomControls = nullptr;
    CScaleAndSaveWindow* m_pScaleAndSaveWindow = nullptr;
    QString m_strStatusStyle;
};
