#pragma once
// The sequence player: the images of the exposure series as a short animation. A position
// from 0 to 1 runs over the whole series; the view shows the two neighbouring images it
// lies between, cross-faded and shaded by their weight and ghost maps, and a film strip
// below shows the position as a white line that can be dragged. Playback runs back and
// forth, forward or backward at an adjustable speed. Without at least two images the
// player prepares nothing and its views keep what they showed.

#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Widgets.h"

#include <QRectF>

#include <cstdint>
#include <vector>

class CExposureSeries;
class CSequencePlayer;
class HDRSlider;
class QButtonGroup;
class QPushButton;
class QTimer;
namespace GUI
{
class CSlider;
}

enum ESequencePlayerMode
{
    eSEPL_PINGPONG = 0,
    eSEPL_FORWARD = 1,
    eSEPL_BACKWARD = 2,
};

struct SSePlSettings
{
    int iMode = eSEPL_PINGPONG;
    bool bBlend = true;
    float fSpeed = 0.0f;
    float fDirection = 1.0f;
    float fPosition = 0.0f;
    float fBlendWeight = 0.75f;
    float fSpeedMin = 0.2f;
    float fSpeedMax = 500.0f;
    float fSpeedDefault = 0.0f;

    bool IsDefault() const;
    // 0..2; anything else changes nothing.
    void SetMode(int mode);
    float SpeedFromRelative(float r) const;
    float RelativeFromSpeed(float s) const;
    // The speed range and default for n >= 2 images.
    void SetImageCount(int n);
    // One playback step: the position moves by delta in the direction and turns or wraps
    // at the ends by the mode.
    void Advance(float delta);
};

struct SSePlPosition
{
    unsigned iFrameA = 0;
    unsigned iFrameB = 0;
    float fFrameBlend = 0.0f;
    float fStepPerMs = 0.0f;
    unsigned iSteps = 0;

    void SetFrames(unsigned k, int imageCount);
    // The pair and blend of position p for a series of imageCount images.
    void SetPosition(float p, int imageCount);
    bool HasPair(int imageCount) const
    {
        return iFrameA < iFrameB && int(iFrameA) < imageCount && int(iFrameB) < imageCount;
    }
};

class CSequenceImageLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CSequenceImageLabel(CSequencePlayer* player, QWidget* parent);
    void UpdateView();
    bool m_bShowFileName = false;
    QRectF m_DrawingRect;

public slots:
    void OnShowFileName(bool bState);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawFileName(QPainter& painter);
    CSequencePlayer* m_pPlayer;
    std::vector<std::uint32_t> m_Buffer;
};

class CSequenceTimelineLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CSequenceTimelineLabel(CSequencePlayer* player, QWidget* parent);
    void UpdateView();
    float PositionX() const;
    float RelativeFromX(float x) const;
    bool ContainsPoint(QPointF p) const;
    bool m_bStripDirty = false;
    bool m_bDragging = false;
    QRectF m_DrawingRect;

signals:
    void SigShowFileName(bool);
    void SigSequencePosRel(float);

public slots:
    void OnUpdateTimeline();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CSequencePlayer* m_pPlayer;
    std::vector<std::uint32_t> m_Buffer;
};

class CSePlTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    CSePlTopControls(CSequencePlayer* player, QWidget* parent);
    QPushButton* m_pBlendButton = nullptr;
    GUI::CSlider* m_pWeightSlider = nullptr;

signals:
    void SigUpdate(bool);
    void SigUpdateTimeline();

public slots:
    void OnEnableImageBlend(bool bState);
    void OnWeightBlendUpdated();

private:
    CSequencePlayer* m_pPlayer;
};

class CSePlBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    CSePlBottomControls(CSequencePlayer* player, QWidget* parent);
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
};

class CSequencePlayer : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CSequencePlayer(QWidget* parent);

    // The dialog's size for a screen: 80 % of each side.
    static QSize WindowSize(int screenWidth, int screenHeight);
    void Reset();
    void UpdateControls();
    // The series shown (the current one; null is a series without images).
    CExposureSeries* Series() const;
    int ImageCount() const;

    int m_iWindowWidth = 0;
    int m_iWindowHeight = 0;
    bool m_bPlaying = false;
    double m_dLastTick = 0.0;
    float m_fViewTime = 0.0f;
    SSePlSettings m_Settings;
    SSePlPosition m_Position;
    QTimer* m_pTimer = nullptr;
    CSequenceImageLabel* m_pImageLabel = nullptr;
    CSequenceTimelineLabel* m_pTimelineLabel = nullptr;
    QButtonGroup* m_pModeGroup = nullptr;
    QPushButton* m_pPlayButton = nullptr;
    HDRSlider* m_pSpeedSlider = nullptr;
    CSePlTopControls* m_pTopControls = nullptr;
    CSePlBottomControls* m_pBottomControls = nullptr;

public slots:
    void OnUpdate(bool bUpdateControls);
    void OnTimer();
    void OnDefault();
    void OnFinish();
    void OnPlay();
    void OnModeChanged(int iButtonIdx);
    void OnSpeedUpdated();
    void OnSequencePosRel(float fPosRel);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Refresh(bool withControls);
};
