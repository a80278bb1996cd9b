/*
 * Builds the dock's check boxes and picture label and turns clicks on them into signals; it
 * computes no histogram itself. A toggled box ends in updateHistogram, which carries no state, so
 * a receiver has to read the public box pointers. The picture comes back through setPixmap, and a
 * press on it travels from the label's clicked through labelClicked to showHistogram.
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
    emit clicked();
}

// ---- Histogram dock -------------------------------------------------------------------

namespace
{
// Both the picture's fixed width and the limit at which the check boxes break into a second row.
constexpr int kHistogramDockPlotWidth = 270;
} // namespace

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    contentLayout()->setSizeConstraint(QLayout::SetFixedSize);

    // Five boxes side by side in the column of the docks on the right, in every language.
    auto* row = new QHBoxLayout();
    row->setSpacing(2);
    row->setContentsMargins(0, 0, 0, 0);
    auto box = [&](const QString& text, const QString& tip, bool checked, const QString& style)
    {
        auto* b = new QCheckBox(text);
        b->setToolTip(WrapToolTip(tip));
        // Set before the connect below, so the initial state emits no updateHistogram during
        // construction.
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
    // Where the five do not fit beside each other (a long word, a large font), the last goes
    // to a row of its own.
    int wanted = 0;
    for (QCheckBox* b : {m_pLuminanceBox, m_pRedBox, m_pGreenBox, m_pBlueBox, m_pCumulativeBox})
    {
        // Applies style sheet and font first, as the size hint depends on them.
        b->ensurePolished();
        // Spacing is counted once per box, five times for four gaps: boxes of 52 pixels give 5 *
        // 54 = 270 and stay in one row, boxes of 53 give 275 and wrap.
        wanted += b->sizeHint().width() + row->spacing();
    }
    if (wanted > kHistogramDockPlotWidth)
    {
        row->removeWidget(m_pCumulativeBox);
        auto* second = new QHBoxLayout();
        second->setContentsMargins(0, 0, 0, 0);
        second->addWidget(m_pCumulativeBox);
        second->addStretch(1);
        contentLayout()->insertLayout(0, second);
    }
    // Also index 0, which pushes a second row inserted above down below this one.
    contentLayout()->insertLayout(0, row);

    m_pHistogramLabel = new _QLabel();
    m_pHistogramLabel->setFixedSize(kHistogramDockPlotWidth, 160);
    connect(m_pHistogramLabel, &_QLabel::clicked, this, &HDRHistogramDockWidget::labelClicked);
    contentLayout()->addWidget(m_pHistogramLabel);

    // The height read next is only current after this.
    content()->adjustSize();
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
    // Emitted before the base class handles the event, so directly connected slots run first.
    emit closeClicked();
    HDRDockWidget::closeEvent(e);
}

void HDRHistogramDockWidget::infoText(QString& text)
{
    text = tr("infotext HDRHistogramDockWidget");
}
