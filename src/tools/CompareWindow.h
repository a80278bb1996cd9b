#pragma once
// The compare window: a large modal dialog that shows an original image and its processed
// version at full resolution, split at a divider in the middle of the view or side by
// side, with a radar (an overview with the visible part marked) and a loupe that follows
// the pointer. The main window builds it once; each Show starts from the defaults and
// frees the view's image memory when it ends.

#include "tools/CompareWindowData.h"

#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Widgets.h"

#include <QSize>

#include <array>

class CShortcutRegistry;
class CSuRe_Image;
class CSRCompareWindow;
class QButtonGroup;
class QLabel;
class QPushButton;

// Update flags of the view, combined by OR: eUF_REPAINT repaints even if nothing was
// rendered; eUF_PLACE lays the image out again around the relative centre (with
// eUF_INITIAL_CENTRE around the record's initial centre); eUF_BACKGROUND rebuilds the
// checkered backgrounds; eUF_VIEW renders the visible area; eUF_RADAR rebuilds the radar's
// overview; eUF_LOUPE_RESET hides the loupe and resets its placement; eUF_LOUPE places and
// renders the loupe at the last pointer position.
enum ECompareUpdateFlags
{
    eUF_REPAINT = 0x01,
    eUF_PLACE = 0x02,
    eUF_INITIAL_CENTRE = 0x04,
    eUF_BACKGROUND = 0x08,
    eUF_VIEW = 0x10,
    eUF_RADAR = 0x20,
    eUF_LOUPE_RESET = 0x40,
    eUF_LOUPE = 0x80
};

// The dialog's size: 85 % of the primary screen's width and height, truncated.
QSize CompareWindowSizeForScreen(QSize screen);

// The row above the view: display modes, radar and loupe toggles, loupe placement.
class CSuRe_TopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CSuRe_TopControls(CSRCompareWindow* dialog);

    // Display mode 1, sampling 0, placement 0, radar on, loupe off; no signals.
    void Reset();
    void SyncControls();
    bool IsSideBySide() const { return m_iDisplayMode == 2 || m_iDisplayMode == 3; }

    int DisplayMode() const { return m_iDisplayMode; }
    int Sampling() const { return m_iSampling; }
    int ZoomMode() const { return m_iZoomMode; }
    bool IsRadarEnabled() const { return m_bRadar; }
    bool IsZoomEnabled() const { return m_bZoom; }
    QPushButton* DisplayModeButton(int id) const { return m_apDisplayMode[id]; }
    QPushButton* RadarButton() const { return m_pRadarButton; }
    QPushButton* ZoomButton() const { return m_pZoomButton; }
    QPushButton* ZoomModeButton(int id) const { return m_apZoomMode[id]; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigDisplayModeChanged();

public slots:
    void OnDisplayModeChanged(int iDisplayMode);
    void OnRadarEnabled(bool bState);
    void OnZoomEnabled(bool bState);
    void OnZoomModeChanged(int iZoomMode);

private:
    CSRCompareWindow* m_pDialog;
    int m_iDisplayMode = 1;
    int m_iSampling = 0;
    int m_iZoomMode = 0;
    bool m_bRadar = true;
    bool m_bZoom = false;
    QButtonGroup* m_pDisplayModeGroup = nullptr;
    QButtonGroup* m_pZoomModeGroup = nullptr;
    std::array<QPushButton*, 4> m_apDisplayMode = {};
    QPushButton* m_pRadarButton = nullptr;
    QPushButton* m_pZoomButton = nullptr;
    std::array<QPushButton*, 2> m_apZoomMode = {};
};

// The captions above the two sides of the view.
class CSuRe_InfoAera : public QWidget
{
    Q_OBJECT
public:
    explicit CSuRe_InfoAera(CSRCompareWindow* dialog);
    QLabel* LeftLabel() const { return m_pLeftLabel; }
    QLabel* RightLabel() const { return m_pRightLabel; }

public slots:
    void OnSetInfo();

protected:
    void showEvent(QShowEvent* e) override;

private:
    CSRCompareWindow* m_pDialog;
    QLabel* m_pLeftLabel = nullptr;
    QLabel* m_pRightLabel = nullptr;
};

// The row of buttons below the view.
class CSuRe_PageControls : public QWidget
{
    Q_OBJECT
public:
    explicit CSuRe_PageControls(CSRCompareWindow* dialog);
    QPushButton* DiscardButton() const { return m_pDiscardButton; }
    QPushButton* AcceptButton() const { return m_pAcceptButton; }

private:
    QPushButton* m_pDiscardButton = nullptr;
    QPushButton* m_pAcceptButton = nullptr;
};

class CSRCompareWindow : public GUI::CDialog
{
    Q_OBJECT
public:
    // The size follows the primary screen, or the given screen size when there is one.
    explicit CSRCompareWindow(QWidget* parent, QSize screen = QSize());

    // Runs the dialog on a copy of the record; the view's images are released when it
    // ends. Accepted, rejected or closed by the program, as GUI::CDialog::Show says.
    int Show(const SCompareWindowData* data);
    void InitShortcuts(CShortcutRegistry* registry);

    // The dialog's copy of the record; the view writes its render fields.
    SCompareWindowData& Data() { return m_Data; }
    const SCompareWindowData& Data() const { return m_Data; }
    QSize FixedSize() const { return m_Size; }
    CSuRe_TopControls* TopControls() const { return m_pTopControls; }
    CSuRe_InfoAera* InfoArea() const { return m_pInfoArea; }
    CSuRe_PageControls* PageControls() const { return m_pPageControls; }
    CSuRe_Image* View() const { return m_pView; }

public slots:
    void OnDiscard();
    void OnAccept();
    void OnUpdate(quint32 uiUpdateFlags);

protected:
    void showEvent(QShowEvent* e) override;

private:
    SCompareWindowData m_Data;
    QSize m_Size;
    CSuRe_TopControls* m_pTopControls = nullptr;
    CSuRe_InfoAera* m_pInfoArea = nullptr;
    CSuRe_PageControls* m_pPageControls = nullptr;
    CSuRe_Image* m_pView = nullptr;
};
