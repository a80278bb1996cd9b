#pragma once
// The panorama viewer: the image the main window shows, taken as an equirectangular
// panorama (its width the full turn, its height from straight up to straight down), seen
// in perspective. Dragging turns the view (it keeps turning after release and slows
// down), the wheel zooms, and an automatic tour wanders through it. A timer draws frames
// only while something moves; its interval follows the time of the first frame.

#include "gui/GUI_Dialogs.h"

#include <QLabel>
#include <QScrollArea>

#include <cstdint>
#include <functional>

class QPushButton;
class QTimer;

class panoviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit panoviewQScrollArea(QWidget* parent) : QScrollArea(parent) {}

signals:
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int m_iPressX = 0;
    int m_iPressY = 0;
};

// Shows the frames, stretched over the whole label.
class panoviewQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit panoviewQLabel(QWidget* parent);
    float m_fFrameMs = 1000.0f; // duration of the last frame computation

protected:
    void paintEvent(QPaintEvent* event) override;
};

class HDRPanoramaView : public HDRInfoDialog
{
    Q_OBJECT
public:
    // The image shown now (16-bit RGB) and its size; null when there is none.
    using ImageSource = std::function<const std::uint16_t*(int& width, int& height)>;

    HDRPanoramaView(QWidget* parent, ImageSource source, const QString& userFolder);

    // The view size for a screen: about twice as wide as high, both multiples of 32, at
    // most 90 % of the screen width and lower than the screen.
    static QSize ViewSize(int screenWidth, int screenHeight);
    // "panorama.ini" in the user folder.
    QString settingsFile() const;

    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    float m_fYaw = -1.57f;
    float m_fPitch = 0.0f;
    float m_fYawSpeed = 0.003f;
    float m_fPitchSpeed = 0.0f;
    float m_fZoom = 1.3f;
    float m_fZoomTarget = 1.0f;
    bool m_bRedraw = true;
    bool m_bAutomatic = false;
    int m_iTourCounter = 0;
    bool m_bVertikalInvert = false;
    bool m_bHorizontalInvert = false;
    float m_fFrameInterval = 1.0f;
    QTimer* m_pTimer = nullptr;

    panoviewQScrollArea* m_pScrollArea = nullptr;
    panoviewQLabel* m_pImageLabel = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pVertikalInvertButton = nullptr;
    QPushButton* m_pHorizontalInvertButton = nullptr;
    QPushButton* m_pAutoButton = nullptr;
    QPushButton* m_pExitButton = nullptr;

public slots:
    void calcView();
    void resetClicked();
    void mouseVertikalInvertClicked();
    void mouseHorizontalInvertClicked();
    void autoClicked();
    void exitClicked();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void readSettings();
    void writeSettings() const;
    void stopTour();

    ImageSource m_source;
    QString m_strUserFolder;
};
