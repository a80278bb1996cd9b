#pragma once
// The compare dock: the current picture before and after processing in one view, split
// by a line the user drags, with a luminance bar below that marks zones of dark and
// bright tones hatched in both pictures.

#include "tools/CompareGeometry.h"

#include "gui/GUI_Widgets.h"

#include <QDockWidget>

#include <array>
#include <cstdint>
#include <vector>

class QButtonGroup;
class QPushButton;

// What the dock needs of the main window: the two pictures it compares and the view's
// gamma setting. The application installs its host; without one there is nothing to show.
class ICompareDockHost
{
public:
    virtual ~ICompareDockHost() = default;
    struct SImage
    {
        const std::uint16_t* pixels = nullptr;
        int width = 0;
        int height = 0;
    };
    // Before (the series or the original) and after (the result or the series).
    virtual void images(SImage& before, SImage& after) { before = after = SImage(); }
    // Whether each picture is shown with the view gamma.
    virtual void gamma(bool& before, bool& after) { before = after = false; }
};
ICompareDockHost& CompareDockHost();
void SetCompareDockHost(ICompareDockHost* host);

// The luminance threshold bar.
class CLuminanceLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CLuminanceLabel(QWidget* parent);
    void UpdateView(int iLuminanceMode);
    CClampedFloat GetThreshold(int index) const { return m_markers.Threshold(index); }
    void SetThreshold(int index, float value) { m_markers.SetThreshold(index, value); }
    void ResetThresholds() { m_markers.Reset(); }
    const CLuminanceMarkers& Markers() const { return m_markers; }
    bool HasViewPixmap() const { return !m_Pixmap.isNull(); }

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    CLuminanceMarkers m_markers;
    std::vector<std::uint32_t> m_Buffer;
    QPixmap m_Pixmap;
};

// The view with the split line.
class CCompareLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CCompareLabel(QWidget* parent);
    // Renders both pictures split by the line; keeps the last view when a picture is
    // missing, the two differ in size or the engine is busy.
    void UpdateView(int iLuminanceMode, bool bFlip, bool bGrey, CLuminanceLabel* pLuminance);
    SCompareSplitLine& SplitLine() { return m_line; }
    bool HasViewPixmap() const { return !m_Pixmap.isNull(); }
    const QPixmap& ViewPixmap() const { return m_Pixmap; }

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    SCompareSplitLine m_line;
    std::vector<std::uint32_t> m_Buffer;
    QPixmap m_Pixmap;
};

class CCompareDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit CCompareDockWidget(QWidget* parent, Qt::WindowFlags flags = {});

    void updateView();
    bool updateIfVisible();
    void SetUpdateLocked(bool bLock, bool bRefresh);
    void Reset();
    void updateDockSize(bool bAdjust);

    CCompareLabel* CompareLabel() const { return m_pCompareLabel; }
    CLuminanceLabel* LuminanceLabel() const { return m_pLuminanceLabel; }
    QPushButton* OrientationButton(int i) const { return m_apOrientation[i]; }
    QPushButton* FlipButton() const { return m_pFlipButton; }
    QPushButton* LuminanceButton() const { return m_pLuminanceButton; }
    QPushButton* LuminanceModeButton() const { return m_pLuminanceModeButton; }
    int LuminanceModeIndex() const { return m_iLuminanceMode; }
    bool IsUpdateLocked() const { return m_bLocked; }

signals:
    void SigClosed();

public slots:
    void OnUpdate();
    void OnOrientationChanged(int iOrientationId);
    void OnFlipSide(bool bChecked);
    void OnGreyEnable(bool bChecked);
    void OnLuminanceEnable(bool bChecked);
    void OnLuminanceMode();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void LoadIcons();

    bool m_bFlip = false;
    bool m_bLuminance = false;
    bool m_bGrey = false;
    bool m_bLocked = false;
    int m_iLuminanceMode = 0;
    QString m_strTitle;
    CCompareLabel* m_pCompareLabel = nullptr;
    std::array<QPushButton*, 4> m_apOrientation{};
    QPushButton* m_pFlipButton = nullptr;
    QPushButton* m_pLuminanceButton = nullptr;
    QPushButton* m_pLuminanceModeButton = nullptr;
    CLuminanceLabel* m_pLuminanceLabel = nullptr;
    QButtonGroup* m_pOrientationGroup = nullptr;
};
