#pragma once
// The colour wheel page of the painter window: hues around the circle and white in the
// middle, optionally as a coarse grating of hue sectors and rings, with a marker where the
// colour being edited lies nearest. A click on the wheel hands back the picked colour with
// the identifier of the colour being edited and closes the page.

#include "gui/GUI_Widgets.h"
#include "model/HelperBuffers.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <array>

class CSePa_ColorWheel;
class QCursor;
class QPushButton;

class CSePa_ColorWheelLabel : public GUI::iCBaseLabel
{
    Q_OBJECT

public:
    explicit CSePa_ColorWheelLabel(CSePa_ColorWheel* wheel);
    ~CSePa_ColorWheelLabel() override;

    // Draws both wheels for the label's size whenever that size differs from the one they
    // were drawn for, then searches the marker again.
    void CreateImage();
    void SetCurrentColorPos();
    void UpdateCursor(const QCursor& cursor);

    int Radius() const { return m_iRadius; }
    QPoint Centre() const { return m_pntCentre; }
    QPoint CurrentPos() const { return m_pntCurrent; }
    int Grating() const { return m_iGrating; }
    void SetGrating(int grating) { m_iGrating = grating; }
    // The smooth (0) or grating (1) wheel as drawn.
    const QImage& Image(int index) const { return m_images[size_t(index)]; }
    // How often the wheels were drawn.
    int BuildCount() const { return m_iBuilds; }

signals:
    void SigColorSelect(QColor colour);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QColor ColorAt(QPoint pos) const;
    void RestoreCursor();
    void DrawWheel(int index);

    CSePa_ColorWheel* m_pWheel;
    QPoint m_pntCurrent{0, 0};
    int m_iRadius = 0;
    int m_iGrating = 0;
    bool m_bOverWheel = false;
    std::array<Helper::CARGB32Buffer, 2> m_buffers;
    std::array<QImage, 2> m_images;
    QPoint m_pntCentre{0, 0};
    int m_iBuilds = 0;
};

class CSePa_ColorWheel : public QWidget
{
    Q_OBJECT

public:
    explicit CSePa_ColorWheel(QWidget* parent = nullptr);
    ~CSePa_ColorWheel() override;

    void SetColorId(int id) { m_iColorId = id; }
    int ColorId() const { return m_iColorId; }
    void SetCurrentColor(const QColor& colour) { m_colCurrent = colour; }
    QColor CurrentColor() const { return m_colCurrent; }
    CSePa_ColorWheelLabel* Label() const { return m_pLabel; }
    QPushButton* GratingButton() const { return m_pGrating; }
    QPushButton* CloseButton() const { return m_pClose; }

signals:
    void SigColorSelect(int colorId, QColor colour);
    void SigClose();

public slots:
    void OnClose();
    void OnGrating();
    void OnColorSelect(QColor colour);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitLabel();

    int m_iColorId = 0;
    QColor m_colCurrent{0, 0, 0, 0};
    CSePa_ColorWheelLabel* m_pLabel = nullptr;
    QPushButton* m_pGrating = nullptr;
    QPushButton* m_pClose = nullptr;
};
