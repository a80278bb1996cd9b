#pragma once
// The small clickable picture that shows an image as a selectable thumbnail: a label with
// a pixmap, a plain or highlighted border and four signals. Its users switch its
// behaviour through four flags and the border width. _HDRExposureLabel is the variant of
// the batch window's series: it only paints its pixmap, scaled into the label.

#include <QLabel>

class HDRExposureLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRExposureLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Highlighted or plain look; nothing while highlighting is not enabled.
    void setHighlighted(bool highlighted);
    // Sets the look without changing m_bHighlighted.
    void updateStyle(bool highlighted);

    bool m_bHighlighted = false;
    bool m_bHighlightEnabled = true;
    bool m_bKeepHighlight = false;
    bool m_bIgnorePress = false;
    int m_iBorderWidth = 2;

signals:
    void clicked();
    void doubleClicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

class _HDRExposureLabel : public HDRExposureLabel
{
    Q_OBJECT
public:
    explicit _HDRExposureLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
