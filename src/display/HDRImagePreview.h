#pragma once
// The central image preview: a drag-scrolled, zoomable view of the current pixmap with
// its toolbar controls (preview mode, realtime mode, refresh, 1:1, zoom slider, fit,
// weight heat map, geometry buttons) and a status line with file information, pointer
// position and pixel colour. One instance for the program's lifetime, reachable through
// g_pImagePreview.

#include "gui/ThemeIcons.h"

#include <QPoint>
#include <QRgb>
#include <QScrollArea>
#include <QWidget>

class HDRSlider;
class QAction;
class QLabel;
class QPushButton;
class QToolBar;
class _QPreviewLabel;

// The scroll area of the preview: the user scrolls by dragging; the right button shows
// the unprocessed image while held.
class _QScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit _QScrollArea(QWidget* parent = nullptr);

    qint32 m_iPressX = 0;
    qint32 m_iPressY = 0;
    quint32 m_uiScrollStartX = 0;
    quint32 m_uiScrollStartY = 0;
    bool m_bPressed = false;
    qint32 m_iDragDistance2 = 0;
    bool m_bLeftPress = false;

signals:
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void sizeUpdated();
    void doubleClick();
    void SigSwapImage(bool bOriginal);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

class HDRImagePreview : public QWidget
{
    Q_OBJECT
public:
    // parent: the main window; toolBar: the main window's image toolbar, which receives
    // the controls.
    HDRImagePreview(QWidget* parent, QToolBar* toolBar);
    ~HDRImagePreview() override;

    void setPixmap(const QPixmap& pixmap);
    void clearImage();
    void setModified(bool bModified);
    void setKeepRefreshButton(bool bKeep) { m_bKeepRefreshButton = bKeep; }
    bool isRefreshEnabled() const;
    void hidePreviewModeButton(bool bReduced);
    void resetModeButtons();
    void saveViewState();
    void restoreViewState();
    void setFitToScreen(bool bFitted);
    void fitToScreen();
    bool heatmapShown() const;
    // Back to the picture: the heat-map button is released without a signal.
    void setHeatmapShown(bool bShown);

    QPushButton* m_pPreviewModeButton = nullptr;
    QAction* m_pPreviewModeAction = nullptr;
    QPushButton* m_pRealtimeModeButton = nullptr;
    QPushButton* m_pRefreshButton = nullptr;
    bool m_bKeepRefreshButton = false;
    unsigned char m_FrameColorRGB[3] = {46, 46, 46};
    HDRSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pActualSizeButton = nullptr;
    QPushButton* m_pFitButton = nullptr;
    // Checked while the preview shows the fusion's weight heat map instead of the picture.
    QPushButton* m_pHeatmapButton = nullptr;
    QPushButton* m_pAdditionalButton = nullptr;
    QWidget* m_pAdditionalSpacer = nullptr;
    QAction* m_pAdditionalSpacerAction = nullptr;
    QPushButton* m_pCropButton = nullptr;
    QPushButton* m_pMirrorButton = nullptr;
    QPushButton* m_pFlipButton = nullptr;
    QPushButton* m_pRotateLeftButton = nullptr;
    QPushButton* m_pRotateRightButton = nullptr;
    _QScrollArea* m_pScrollArea = nullptr;
    _QPreviewLabel* m_pPreviewLabel = nullptr;
    qint32 m_iImageWidth = -1;
    qint32 m_iImageHeight = -1;
    bool m_bFitted = false;
    bool m_bAmbientFrame = false;
    QLabel* m_pFileInfoLabel = nullptr;
    QLabel* m_pCameraLabel = nullptr;
    QLabel* m_pPositionCaptionLabel = nullptr;
    QLabel* m_pPositionLabel = nullptr;
    QLabel* m_pRedLabel = nullptr;
    QLabel* m_pGreenLabel = nullptr;
    QLabel* m_pBlueLabel = nullptr;
    QLabel* m_pColorSwatch = nullptr;
    float m_fSavedZoom = 0.0f;
    float m_fSavedScrollX = 0.0f;
    float m_fSavedScrollY = 0.0f;

signals:
    // The heat-map button was pressed (its checked state says which view is wanted).
    void showHeatmapClicked();

public slots:
    void zoomOutClicked();
    void zoomInClicked();
    void actualSizeClicked();
    void fitToScreenClicked();
    void fitToScreenResize();
    void wheelZoom(qint32 iDelta, QPoint iPos);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void doubleClick();
    void previewModeToggled(bool bEnabled);
    void realTimeModeClicked();
    void realTimeModeToggled(bool bEnabled);
    void sliderValueUpdated();
    void resizeLabel(bool bKeepScrollBarPos);
    void resizeLabel();
    void updateFrameColor(bool bAmbient);
    void updateMirror();
    void updateFlip();
    void updateRotateLeft();
    void updateRotateRight();
    void updateStatusBar(QPoint pos, QRgb rgb);
    void clearStatusBar();
    void additionalButtonToggled(bool bChecked);
    void OnSwapImage(bool bSource);

private:
    void updateModeIcons();
    // Sets the zoom slider (it clamps to 5..1000) without signals.
    void setZoom(int percent);
    int zoom() const;
    QPushButton* addToolButton(QToolBar* toolBar, GUI::IconName icon, const QString& tip, QAction** action);

    QList<QAction*> m_additionalActions;
};

extern HDRImagePreview* g_pImagePreview;
