/*
 * Wraps a read-only QTextBrowser in a dock that shows HTML texts and a start page. The HTML is
 * kept as it was given, not as the browser regenerates it, and is what infoText hands back. With
 * auto-resize on, the dock's size limits depend on whether it floats or which side of the main
 * window holds it, and they are applied again each time it is shown. In start-page mode the
 * browser fills the dock, and both scroll bars are centred and hidden on every show and resize.
 */
#include "display/HDRInfoDockWidget.h"

#include <QMainWindow>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

// ---- Information dock ---------------------------------------------------------------

HDRInfoDockWidget::HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    m_pTextBrowser = new QTextBrowser();
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setOpenExternalLinks(true);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    contentLayout()->addWidget(m_pTextBrowser);
}

// m_strHtml keeps the string exactly as passed, because toHtml returns the browser's own rewritten
// markup; infoText relies on the stored copy.
void HDRInfoDockWidget::setHtml(const QString& html)
{
    m_strHtml = html;
    m_pTextBrowser->setHtml(html);
}

QString HDRInfoDockWidget::html() const
{
    return m_pTextBrowser->toHtml();
}

void HDRInfoDockWidget::setAutoResize(bool bAutoResize)
{
    m_bAutoResize = bAutoResize;
    if (bAutoResize)
    {
        applyDockedSizeLimits();
        return;
    }
    // Turning auto-resize off lifts every limit to Qt's full range, from 1 up to the widget size
    // maximum 16777215.
    setMinimumSize(1, 1);
    setMaximumSize(16777215, 16777215);
}

// A 1 x 1 hint leaves the real size to the limits set below and to the main window's layout.
QSize HDRInfoDockWidget::sizeHint() const
{
    return QSize(1, 1);
}

void HDRInfoDockWidget::closeEvent(QCloseEvent* e)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(e);
}

void HDRInfoDockWidget::centreAndHideScrollBars()
{
    for (QScrollBar* bar : {m_pTextBrowser->horizontalScrollBar(), m_pTextBrowser->verticalScrollBar()})
    {
        bar->setValue(int(float(bar->maximum()) * 0.5f));
        bar->hide();
    }
}

void HDRInfoDockWidget::resizeEvent(QResizeEvent* e)
{
    const int W = width();
    const int H = height();
    QWidget* c = content();
    // The start page takes all but 10 px of the dock in each direction. The browser is made 2 px
    // taller than the content and then has its bars centred and hidden; otherwise 30 px of height
    // and another 10 px of width stay free beside the browser.
    if (m_bStartPageMode)
    {
        c->setFixedWidth(W - 10);
        c->setFixedHeight(H - 10);
        m_pTextBrowser->setFixedSize(c->width(), c->height() + 2);
        centreAndHideScrollBars();
    }
    else
    {
        c->setFixedWidth(W - 10);
        c->setFixedHeight(H - 30);
        m_pTextBrowser->setFixedSize(c->width() - 10, c->height());
    }
    HDRDockWidget::resizeEvent(e);
}

void HDRInfoDockWidget::applyDockedSizeLimits()
{
    // Limits are only set on a visible dock; showEvent applies them again once it appears.
    if (!isVisible()) return;
    if (isFloating())
    {
        setMinimumWidth(282);
        setMaximumWidth(16777215);
        setMinimumHeight(200);
        setMaximumHeight(16777215);
        return;
    }
    // Without a QMainWindow parent the area is NoDockWidgetArea, and neither branch below changes
    // the limits.
    const auto* window = qobject_cast<QMainWindow*>(parentWidget());
    const Qt::DockWidgetArea area = window != nullptr
                                        ? window->dockWidgetArea(const_cast<HDRInfoDockWidget*>(this))
                                        : Qt::NoDockWidgetArea;
    if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea)
    {
        setMinimumWidth(1);
        setMaximumWidth(16777215);
        setFixedHeight(188);
    }
    else if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea)
    {
        setFixedWidth(282);
        setMinimumHeight(200);
        setMaximumHeight(16777215);
    }
}

void HDRInfoDockWidget::showEvent(QShowEvent* e)
{
    if (m_bStartPageMode) centreAndHideScrollBars();
    if (m_bAutoResize) applyDockedSizeLimits();
    HDRDockWidget::showEvent(e);
}

void HDRInfoDockWidget::infoText(QString& text)
{
    text = m_strHtml;
}
