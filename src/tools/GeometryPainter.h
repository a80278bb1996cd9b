#pragma once
// The geometry painter: the modal dialog in which the user edits the shapes that limit
// where one operator acts. It shows the current image with the shapes over it, three
// sliders for the selected shape (shape, sharpness, strength) and a row of buttons (add,
// invert, duplicate, delete, display, select). Every finished change writes the whole set
// back to the operator, which then recomputes the image; there is no cancel.

#include "tools/GeometrySet.h"

#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Widgets.h"

#include <QSize>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class CGeometryLabel;
class CGeometryPainter;
class CShortcutRegistry;
class HDRPositionPicker;
class HDRSlider;
class QButtonGroup;
class QEnterEvent;
class QLabel;
class QMenu;
class QShortcut;
class QTimer;

enum EGeometryDisplay
{
    eDISPLAY_NONE = 0,
    eDISPLAY_SINGLE = 1,
    eDISPLAY_ALL = 2
};

// The dialog's fixed size (80 % of the screen) and the gap between its sliders.
QSize GeometryPainterSizeForScreen(QSize screen);
int GeometryPainterSliderGap(int dialogWidth);

// The sliders of the selected shape.
class CGePaTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CGePaTopControls(CGeometryPainter* painter);
    void UpdateEnabled();
    HDRSlider* ShapeSlider() const { return m_pShape; }
    HDRSlider* SharpnessSlider() const { return m_pSharpness; }
    HDRSlider* StrengthSlider() const { return m_pStrength; }

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnSliderControlUpdated();
    void OnSliderControlFinished();

private:
    void TakeSliders(bool finished);

    CGeometryPainter* m_pPainter;
    HDRSlider* m_pShape = nullptr;
    HDRSlider* m_pSharpness = nullptr;
    HDRSlider* m_pStrength = nullptr;
};

// The buttons below the view.
class CGePaBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    enum EButton
    {
        eRESET,
        eFINISH,
        eADD_POSITIVE,
        eADD_NEGATIVE,
        eINVERT,
        eDUPLICATE,
        eDELETE,
        eINVERT_ALL,
        eNEXT,
        ePREVIOUS,
        eSHOW_NONE,
        eSHOW_SINGLE,
        eSHOW_ALL,
        eBUTTON_COUNT
    };

    explicit CGePaBottomControls(CGeometryPainter* painter);
    void UpdateEnabled();
    void InitShortcuts(CShortcutRegistry* registry);
    void BlockShortcuts(bool block);
    QPushButton* Button(EButton which) const { return m_apButtons[which]; }
    float DisplayStrength() const { return m_fDisplayStrength; }
    int DisplayMode() const { return m_iDisplayMode; }
    void SetDisplayMode(int mode);
    // The strength menu's entries and which is checked (for a right click on a display button).
    QMenu* BuildStrengthMenu();

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnAddPos();
    void OnAddNeg();
    void OnSelectOther(int iMode);
    void OnInvertSelected();
    void OnDuplicateSelected();
    void OnDeleteSelected();
    void OnInvertAll();
    void OnDisplayGeometriesChanged(int iButtonId);
    void OnContextmenu(int iId, QPoint rPos);

private:
    CGeometryPainter* m_pPainter;
    bool m_bShortcutsCreated = false;
    float m_fDisplayStrength = 0.5f;
    int m_iDisplayMode = eDISPLAY_NONE;
    std::array<QPushButton*, eBUTTON_COUNT> m_apButtons{};
    QButtonGroup* m_pDisplayGroup = nullptr;
    std::array<QShortcut*, 6> m_apShortcuts{};
};

class CGeometryPainter : public GUI::CDialog
{
    Q_OBJECT
public:
    // Where the view takes the image it shows (the main window's display image).
    using ImageSource = std::function<const std::uint16_t*(int& width, int& height)>;

    explicit CGeometryPainter(QWidget* parent);
    ~CGeometryPainter() override;

    void InitShortcuts(CShortcutRegistry* registry);
    // Loads the operator's set and runs the dialog. False without an owner, or when the
    // program closed the dialog; finishing, Escape and the close button give true.
    bool Show(HDRPositionPicker* owner, const QString& caption);
    bool Show(IGeometryOwner* owner, const QString& caption);
    bool updateIfVisible();

    void SetImageSource(ImageSource source) { m_ImageSource = std::move(source); }
    const std::uint16_t* DisplayImage(int& width, int& height) const;
    bool IsPointerInside() const { return m_bPointerInside; }
    int DisplayMode() const;
    float DisplayStrength() const;
    CGeometryLabel* View() const { return m_pView; }
    CGePaTopControls* TopControls() const { return m_pTopControls; }
    CGePaBottomControls* BottomControls() const { return m_pBottomControls; }
    QLabel* Caption() const { return m_pCaption; }
    QSize FixedSize() const { return m_Size; }

public slots:
    void OnUpdate();
    void OnUpdateGeometry();
    void OnReset();
    void OnMoveGeometry(int iIdx);
    void OnFinish();
    void OnTimer();
    void OnSelectionChanged();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void BlockShortcuts(bool block);
    void RefreshAll();

    QSize m_Size;
    double m_dLastTick = 0.0;
    bool m_bShortcutsCreated = false;
    bool m_bPointerInside = false;
    IGeometryOwner* m_pOwner = nullptr;
    std::unique_ptr<CPickerGeometryOwner> m_pPickerOwner;
    ImageSource m_ImageSource;
    CGeometryLabel* m_pView = nullptr;
    QLabel* m_pCaption = nullptr;
    CGePaTopControls* m_pTopControls = nullptr;
    CGePaBottomControls* m_pBottomControls = nullptr;
    std::array<QShortcut*, 12> m_apMoveShortcuts{};
    QTimer* m_pTimer = nullptr;
};
