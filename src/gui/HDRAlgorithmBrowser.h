#pragma once
// The variants browser: up to 512 small renderings of the current image (one per film
// type, layer mode, optimiser setting or preset) on an animated, zoomable and draggable
// canvas; a double click picks one. The caller renders its variants, registers them
// (setVariant, setVariantList, setVariantCount), runs the dialog and reads m_iSelected:
// -2 abandon, -1 keep the current item, >= 0 the variant to apply. The pixel buffers stay
// the caller's; the browser forgets them when it closes.

#include "gui/GUI_Dialogs.h"

#include <QLabel>
#include <QList>
#include <QScrollArea>
#include <QSize>
#include <QString>

#include <array>

class CShortcutRegistry;
class QPushButton;
class QShortcut;
class QTimer;

// The input surface of the browser: reports presses, drags, clicks, wheel turns and
// double clicks in canvas coordinates.
class algorithmviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit algorithmviewQScrollArea(QWidget* parent);
    int mouseX() const { return m_iMouseX; }
    int mouseY() const { return m_iMouseY; }
    bool isDragging() const { return m_bDragging; }

signals:
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void mouseReferenceReleased(qint32 iPosX, qint32 iPosY);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    int m_iMouseX = 0;
    int m_iMouseY = 0;
    int m_iLastX = 0;
    int m_iLastY = 0;
    int m_iOriginX = 0;
    int m_iOriginY = 0;
    bool m_bDragging = false;
};

// Shows the canvas stretched over the whole label.
class algorithmviewQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit algorithmviewQLabel(QWidget* parent) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent* e) override;
};

class HDRAlgorithmBrowser : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxVariants = 512;

    explicit HDRAlgorithmBrowser(QWidget* parent);

    // Registers the caller's 8-bit RGB pixels (3 bytes a pixel) as variant index; ignored
    // for null pixels or an index outside 0..511.
    void setVariant(const unsigned char* pixels, int index, int width, int height);
    void setVariantList(const QList<QString>& names);
    // min(512, n) variants are counted; slots from there on are forgotten.
    void setVariantCount(int n);
    int variantCount() const { return m_iVariantCount; }
    int visibleVariantCount() const;
    const unsigned char* variantPixels(int index) const;
    void installShortcuts(CShortcutRegistry* registry);
    // A project reset closes the browser: the caller changes nothing.
    void cancelSelection();

    // The grid (columns x rows) for n shown variants of the orientation.
    static QSize gridFor(int n, bool landscape);

    int viewWidth() const { return m_iViewWidth; }
    int viewHeight() const { return m_iViewHeight; }
    int columns() const { return m_iColumns; }
    int rows() const { return m_iRows; }
    int hovered() const { return m_iHovered; }
    float frameInterval() const { return m_fFrameInterval; }
    float zoomTarget() const { return m_fZoomTarget; }
    float zoomMax() const { return m_fZoomMax; }
    float panXTarget() const { return m_fPanXTarget; }
    float panYTarget() const { return m_fPanYTarget; }
    algorithmviewQScrollArea* scrollArea() const { return m_pScrollArea; }
    QPushButton* closeButton() const { return m_pCloseButton; }
    const QTimer* frameTimer() const { return m_pFrameTimer; }

    int m_iSelected = -1; // -2 cancelled, -1 no choice, >= 0 the chosen variant
    int m_iCurrent = 0;   // the caller's current variant; a click sets it

public slots:
    void calcView();
    void exitClicked();
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void mouseReferenceReleased(qint32 iPosX, qint32 iPosY);
    void shortcutZoomIn();
    void shortcutZoomOut();
    void shortcutMoveLeft();
    void shortcutMoveRight();
    void shortcutMoveUp();
    void shortcutMoveDown();
    void shortcutToStart();
    void shortcutToCenter();
    void shortcutSelect();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void clearSlots(int from);
    void zoomStep(float sign);

    algorithmviewQScrollArea* m_pScrollArea = nullptr;
    algorithmviewQLabel* m_pViewLabel = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QTimer* m_pFrameTimer = nullptr;
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    int m_iColumns = 1;
    int m_iRows = 1;
    float m_fFrameInterval = 1.0f;
    int m_iVariantCount = 0;
    std::array<const unsigned char*, kMaxVariants> m_pVariantPixels{};
    std::array<float, kMaxVariants> m_fVariantOpacity{};
    std::array<int, kMaxVariants> m_iVariantWidth{};
    std::array<int, kMaxVariants> m_iVariantHeight{};
    std::array<float, kMaxVariants> m_fVariantGrow{};
    int m_iHovered = -1;
    QList<QString> m_VariantNames;
    float m_fZoomTarget = 1.0f;
    float m_fPanXTarget = 0.5f;
    float m_fPanYTarget = 0.5f;
    float m_fZoom = 1.0f;
    float m_fPanX = 0.5f;
    float m_fPanY = 0.5f;
    float m_fZoomMax = 2.2f;
    float m_fPanMarginX = 0.1f;
    float m_fPanMarginY = 0.1f;
    std::array<QShortcut*, 9> m_pShortcuts{};
};
