#pragma once
// The texture selector of the painter window: an 8 x 8 grid of the user's texture-set
// slots 800..863 with small load, save and delete buttons on each thumbnail, and below it
// the texture database controls (load, save, reset) and the close button. A click on a
// thumbnail hands its slot to the texture mask and closes the page.

#include "gui/GUI_Widgets.h"
#include "tools/painter/SePaRadar.h"

#include <QIcon>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <array>

class ISePa_PainterHost;
class ISePa_TextureSets;
class QMouseEvent;
class QPainter;

namespace GUI
{
class CPushButton;
class CPushButtonHideCapsule;
} // namespace GUI

// A small button drawn by its owner widget on top of itself: it appears at once or after
// its show timer, shows its tool tip while hovered and reports a press released inside it.
class CSePa_ThumbnailButton : public QObject
{
    Q_OBJECT

public:
    CSePa_ThumbnailButton(QWidget* owner, bool delayed);
    ~CSePa_ThumbnailButton() override;

    void SetIcon(const QIcon& icon) { m_icon = icon; }
    void SetToolTip(const QString& text) { m_strToolTip = text; }
    // A square of n pixels at (0, 0); the icon inset by (n - 20) / 2, at least 0.
    void SetSize(int n);
    void MoveTo(QPoint topLeft);
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool IsEnabled() const { return m_bEnabled; }
    bool IsVisible() const { return m_bVisible; }
    bool IsTimerRunning() const { return m_timerShow.isActive(); }
    int State() const { return m_iState; }
    QRect ButtonRect() const { return m_rectButton; }
    QRect IconRect() const { return m_rectIcon; }

    void Show();
    void Hide();
    // The mouse left the owner: hidden, tool tip gone, state normal.
    void Leave();
    void UpdateHover(QPoint pos);
    void MouseMove(QMouseEvent* event);
    // A press on a hovered, enabled and visible button: pressed, true.
    bool MousePress(QMouseEvent* event);
    void MouseRelease(QMouseEvent* event);
    void Paint(QPainter& painter);

signals:
    void SigPressed();

public slots:
    void OnShowTimer();

private:
    void Repaint();
    void HideToolTip();

    QWidget* m_pOwner;
    bool m_bDelayed;
    bool m_bEnabled = false;
    bool m_bVisible = false;
    bool m_bToolTipShown = false;
    int m_iInset = 0;
    QIcon m_icon;
    QString m_strToolTip;
    QRect m_rectButton{0, 0, 0, 0};
    QRect m_rectIcon;
    int m_iState = 0;
    QTimer m_timerShow;
};

// One slot of the selector: the slot's thumbnail with the open, close, load, save and
// delete buttons.
class CSePa_TextureThumbnail : public CSePa_Thumbnail
{
    Q_OBJECT

public:
    enum EButton
    {
        eOpen = 0,
        eClose = 1,
        eLoad = 2,
        eSave = 3,
        eDelete = 4,
        eButtons = 5,
    };

    explicit CSePa_TextureThumbnail(QWidget* parent = nullptr);
    ~CSePa_TextureThumbnail() override;

    CSePa_ThumbnailButton* Button(int index) const { return m_buttons[size_t(index)]; }
    void SetButtonsShown(bool show);
    void LayoutButtons();
    // Load, save, open and close always enabled; delete only for a slot with a set file.
    void UpdateButtonStates();

signals:
    void SigLoad();
    void SigSave();
    void SigDelete();

public slots:
    void OnOpenPresssed();
    void OnClosePresssed();
    void OnLoadPresssed();
    void OnSavePressed();
    void OnDeletePresssed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The extra buttons are closed: the close button is neither shown nor on its way.
    bool IsClosed() const;

    std::array<CSePa_ThumbnailButton*, eButtons> m_buttons{};
};

class CSePa_Selector;

class CSePa_TextureDatabaseControls : public QWidget
{
    Q_OBJECT

public:
    explicit CSePa_TextureDatabaseControls(CSePa_Selector* selector);
    ~CSePa_TextureDatabaseControls() override;

    void UpdateControls();
    bool IsExpanded() const { return m_bExpanded; }
    QPushButton* DatabaseButton() const { return m_pDatabase; }
    GUI::CPushButton* LoadButton() const { return m_pLoad; }
    GUI::CPushButton* SaveButton() const { return m_pSave; }
    GUI::CPushButton* ResetButton() const { return m_pReset; }
    QTimer& CollapseTimer() { return m_timerCollapse; }

public slots:
    void OnShowSetControls();
    void OnHideSetControls();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    CSePa_Selector* m_pSelector;
    bool m_bExpanded = false;
    QPushButton* m_pDatabase = nullptr;
    GUI::CPushButtonHideCapsule* m_pDatabaseCapsule = nullptr;
    std::array<GUI::CPushButtonHideCapsule*, 3> m_capsules{};
    GUI::CPushButton* m_pLoad = nullptr;
    GUI::CPushButton* m_pSave = nullptr;
    GUI::CPushButton* m_pReset = nullptr;
    QTimer m_timerCollapse;
};

class CSePa_TextureGeneralControls : public QWidget
{
    Q_OBJECT

public:
    explicit CSePa_TextureGeneralControls(CSePa_Selector* selector);
    QPushButton* CloseButton() const { return m_pClose; }

private:
    QPushButton* m_pClose = nullptr;
};

class CSePa_Selector : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSlots = 64;
    static constexpr int kFirstSlot = 800;

    explicit CSePa_Selector(ISePa_PainterHost* host, QWidget* parent = nullptr);
    ~CSePa_Selector() override;

    void SetHost(ISePa_PainterHost* host) { m_pHost = host; }
    void SetSelectedSlot(int slot) { m_iSelectedSlot = slot; }
    int SelectedSlot() const { return m_iSelectedSlot; }
    bool SetsExist() const { return m_bSetsExist; }
    int Rows() const { return m_iRows; }
    int Columns() const { return m_iColumns; }
    CSePa_TextureThumbnail* Thumbnail(int index) const { return m_thumbnails[size_t(index)]; }
    CSePa_TextureDatabaseControls* DatabaseControls() const { return m_pDatabaseControls; }
    CSePa_TextureGeneralControls* GeneralControls() const { return m_pGeneralControls; }
    float DimCurrent() const { return m_fDimCurrent; }
    void SetDimTarget(float target) { m_fDimTarget = target; }

    void UpdateThumbnails();
    void LayoutThumbnails();
    void HideThumbnailButtons();
    void ApplyDim();

signals:
    void SigTextureSelect(int slot);
    void SigClose();

public slots:
    void OnTextureSelect(int iIdx);
    void OnTextureLoad(int iIdx);
    void OnTextureSave(int iIdx);
    void OnTextureDelete(int iIdx);
    void OnLoadSet();
    void OnSaveSet();
    void OnResetSet();
    void OnDimTimeot();
    void OnClose();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    ISePa_TextureSets* Sets() const;
    bool SlotHasSet(int slot) const;

    ISePa_PainterHost* m_pHost;
    int m_iRows = 8;
    int m_iColumns = 8;
    int m_iSelectedSlot = -1;
    bool m_bSetsExist = false;
    std::array<CSePa_TextureThumbnail*, kSlots> m_thumbnails{};
    QWidget* m_pGrid = nullptr;
    CSePa_TextureDatabaseControls* m_pDatabaseControls = nullptr;
    CSePa_TextureGeneralControls* m_pGeneralControls = nullptr;
    QTimer m_timerDim;
    float m_fDimCurrent = 1.0f;
    float m_fDimTarget = 1.0f;
};
