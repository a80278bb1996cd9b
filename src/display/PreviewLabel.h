#pragma once
// The label inside the image preview's scroll area: paints the pixmap at the label's
// size (the zoom) without smoothing, a navigator thumbnail while the view is dragged and
// the engine's busy and progress messages; reports pointer position and colour in pixmap
// pixels, turns wheel turns into zoom requests and shows a magnifying loupe while a
// colour is picked from the preview.

#include <QLabel>
#include <QRgb>

class _QScrollArea;

// The position picker's pick mode as the preview label reads it: 4 while a colour is
// picked from the preview, 0 while a position is picked, -1 otherwise.
extern int g_iPreviewPickMode;

class _QPreviewLabel : public QLabel
{
    Q_OBJECT
public:
    explicit _QPreviewLabel(_QScrollArea* scrollArea);
    ~_QPreviewLabel() override;

    bool m_bMouseInside = false;

    // Texts of the progress overlay. The denoise search's line for iteration k; the two
    // lines of the preview creation in mode m at progress p (0..1); the remaining time
    // after elapsedMs at progress p, empty when p or the elapsed time is 0.
    static QString denoiseSearchText(int iteration);
    static QString previewCreationTitle(int mode, float progress);
    static QString previewCreationHint(int mode, float progress);
    static QString remainingTimeText(float elapsedMs, float progress);

    QLabel* loupe() const { return m_pLoupe; }
    bool navigatorShown() const { return m_bNavigatorShown; }

signals:
    void moveSignal(QPoint pos, QRgb rgb);
    void leaveSignal();
    void wheelZoom(qint32 iDelta, QPoint iPos);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    // The pixmap position under a label position: both axes scaled by pixmap / label width.
    QPoint pixmapPosition(QPointF labelPos) const;
    void updateLoupe(QPoint pixmapPos, QPoint globalPos);
    void paintNavigator(class QPainter& painter, const QPixmap& pixmap);
    void paintMessages(class QPainter& painter);

    _QScrollArea* m_pScrollArea;
    QLabel* m_pLoupe;
    bool m_bNavigatorShown = false;
};

extern _QPreviewLabel* g_pPreviewLabel;
