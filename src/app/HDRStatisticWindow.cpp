/*
 * Shows the usage report in a fixed-size, read-only text browser with an exit button below it. The
 * page is rebuilt from the counters on every show, so each opening shows the counts up to that
 * moment. The tool-window factory creates the dialog hidden, parented to the main window and given
 * its counter object, and the main window's statistic command runs it modally through exec.
 */
#include "app/HDRStatisticWindow.h"
#include "gui/GUI_Widgets.h"

#include "app/HDRMainWindow.h"
#include "app/HDRStatistic.h"
#include "app/ToolWindows.h"

#include "gui/DesktopServices.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

HDRStatisticWindow::HDRStatisticWindow(QWidget* parent, HDRStatistic* statistic)
    : HDRInfoDialog(parent), m_pStatistic(statistic)
{
    setWindowTitle(tr("Statistic Window Title"));
    auto* column = new QVBoxLayout();
    m_pMainLayout->addLayout(column);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pTextBrowser = new QTextBrowser(this);
    column->addWidget(m_pTextBrowser);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(600, 600);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // The page holds no links of its own; any that a translation adds open outside, and
    // only for the web.
    m_pTextBrowser->setOpenLinks(false);
    connect(m_pTextBrowser, &QTextBrowser::anchorClicked, this,
            [](const QUrl& url) { GUI::OpenExternal(url); });
    auto* row = new QHBoxLayout();
    column->addLayout(row);
    m_pExitButton = new QPushButton(tr("Statistic Exit"), this);
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pExitButton->setFixedSize(76, 34);
    GUI::WidenToText(m_pExitButton);
    m_pExitButton->setToolTip("<H4><p>" + tr("tooltip StatistikWindow verlassen") + "</p></H4><p></p>");
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRStatisticWindow::exitClicked);
}

HDRStatisticWindow::~HDRStatisticWindow() = default;

void HDRStatisticWindow::showEvent(QShowEvent* event)
{
    // A null counter object gives an empty page.
    m_pTextBrowser->setHtml(m_pStatistic ? m_pStatistic->buildReport() : QString());
    QDialog::showEvent(event);
}

void HDRStatisticWindow::exitClicked()
{
    // For a dialog run with exec, closing it ends the exec call in statistic().
    close();
}

void HDRStatisticWindow::done(int r)
{
    QDialog::done(r);
}

QObject* CToolWindows::createStatisticWindow(HDRMainWindow& window)
{
    auto* statistic = new HDRStatisticWindow(&window, window.m_pHDRStatistic);
    window.m_pStatisticWindow = statistic;
    // Created hidden; the dialog becomes visible only when statistic() runs it.
    statistic->hide();
    return statistic;
}

void HDRMainWindow::statistic()
{
    // Does nothing when the window was never created.
    if (m_pStatisticWindow != nullptr) m_pStatisticWindow->exec();
}
