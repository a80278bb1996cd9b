/*
 * Builds the histogram dock: a row of five check boxes above a fixed 270x160 label that shows a
 * pixmap supplied from outside through setPixmap. The dock draws nothing itself; it turns user
 * actions into signals. Any box toggle emits updateHistogram, a press on the label emits
 * showHistogram, and closing emits closeClicked. The boxes are public members, so the receiver of
 * updateHistogram reads their checked states to decide what to draw.
 */
#include "display/HDRHistogramDockWidget.h"

#include "display/DisplayHelpers.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

void _QLabel::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    // The base handler runs first, so the label keeps its normal press handling before clicked
    // goes out.
    emit clicked();
}

// ---- Histogram dock -------------------------------------------------------------------

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    // A fixed-size constraint sets the content to its layout's size hint, so the dock cannot be
    // stretched around the picture.
    contentLayout()->setSizeConstraint(QLayout::SetFixedSize);

    auto* row = new QHBoxLayout();
    // Every box is wired to the same slot, so a toggle of any of them only asks for a redraw and
    // carries no state of its own.
    auto box = [&](const QString& text, const QString& tip, bool checked, const QString& style)
    {
        auto* b = new QCheckBox(text);
        b->setToolTip(WrapToolTip(tip));
        b->setChecked(checked);
        if (!style.isEmpty()) b->setStyleSheet(style);
        connect(b, &QCheckBox::toggled, this, &HDRHistogramDockWidget::checkBoxToggled);
        row->addWidget(b);
        return b;
    };
    m_pLuminanceBox = box(tr("Luminanz"), tr("tooltip Histogramm Luminanz"), true, QString());
    m_pRedBox =
        box(tr("R"), tr("tooltip Histogramm Rotanteil"), true, QStringLiteral("QCheckBox { color: red; }"));
    m_pGreenBox = box(tr("G"), tr("tooltip Histogramm Grünanteil"), true,
                      QStringLiteral("QCheckBox { color: green; }"));
    m_pBlueBox =
        box(tr("B"), tr("tooltip Histogramm Blauanteil"), true, QStringLiteral("QCheckBox { color: blue; }"));
    m_pCumulativeBox = box(tr("kumulativ"), tr("tooltip Histogramm kumulativ"), false, QString());
    // Index 0 puts the check boxes above the histogram label added next.
    contentLayout()->insertLayout(0, row);

    m_pHistogramLabel = new _QLabel();
    m_pHistogramLabel->setFixedSize(270, 160);
    connect(m_pHistogramLabel, &_QLabel::clicked, this, &HDRHistogramDockWidget::labelClicked);
    contentLayout()->addWidget(m_pHistogramLabel);

    content()->adjustSize();
    // adjustSize first, so the height counts both the box row and the label; the dock is then
    // pinned to that height plus 25.
    setFixedHeight(content()->height() + 25);
}

void HDRHistogramDockWidget::setPixmap(const QPixmap& pixmap)
{
    m_pHistogramLabel->setPixmap(pixmap);
}

void HDRHistogramDockWidget::checkBoxToggled()
{
    emit updateHistogram();
}

void HDRHistogramDockWidget::labelClicked()
{
    emit showHistogram();
}

void HDRHistogramDockWidget::closeEvent(QCloseEvent* e)
{
    // Emitted before the base close handling, so listeners learn of the close before the event is
    // processed.
    emit closeClicked();
    HDRDockWidget::closeEvent(e);
}

void HDRHistogramDockWidget::infoText(QString& text)
{
    text = tr("infotext HDRHistogramDockWidget");
}
