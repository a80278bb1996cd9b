/*
 * Shows the RAW camera table as an HTML page in a fixed-size text browser, grouped by maker under
 * a heading that gives the total model count. The constructor sizes the browser from the primary
 * screen, loads the camera and maker lists, then fills the maker combo box from them. Every show
 * and every combo change rebuilds the page through updatePage into m_strHtml. The browser button
 * writes that same m_strHtml to pagePath() and opens the file externally, so it always exports the
 * page as last built.
 */
#include "raw/HDRRawformatWindow.h"
#include "gui/GUI_Widgets.h"
#include "gui/GUI_ToolTips.h"

#include "engine/SafeFile.h"
#include "engine/SystemFolders.h"
#include "gui/DesktopServices.h"
#include "gui/GUI_Inputs.h"
#include "raw/CameraTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>

QSize HDRRawformatWindow::BrowserSize(int screenWidth, int screenHeight)
{
    // Each pass truncates toward zero, and 0.7f widened to double is slightly below 0.7: a 1920 x
    // 1080 screen gives 1343.99998, so the result is 1343 x 671, and the loop stops at once
    // because 671 < 1080.
    float factor = 0.7f;
    int width = 0, height = 0;
    do
    {
        const double product = double(screenWidth) * double(factor);
        width = int(product);
        height = int(product * 0.5);
        factor = factor - 0.05f;
    } while (height >= screenHeight && factor > 0.05f);
    return QSize(width, height);
}

HDRRawformatWindow::HDRRawformatWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Rawformat Window Title"));
    // Without a primary screen the sizing falls back to 1920 x 1080.
    QRect screen(0, 0, 1920, 1080);
    if (const QScreen* primary = QGuiApplication::primaryScreen()) screen = primary->geometry();
    const QSize browser = BrowserSize(screen.width(), screen.height());
    m_iBrowserWidth = browser.width();
    m_iBrowserHeight = browser.height();
    // This must run before the combo box is filled below, because that fill copies
    // m_listProducers.
    fillCameraList();

    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pMainLayout->addLayout(column);
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);

    auto* producerRow = new QHBoxLayout;
    producerRow->setAlignment(Qt::AlignCenter);
    m_pProducerLabel = new QLabel(tr("Hersteller:"));
    m_pProducerComboBox = new GUI::CComboBox(nullptr, false);
    m_pProducerComboBox->setObjectName(QStringLiteral("m_pProducerComboBox"));
    m_pProducerComboBox->setFixedWidth(200);
    m_pProducerComboBox->setToolTip(GUI::HeadingToolTip(tr("Tooltip Hersteller wählen")));
    // Index 0 is "all makers" and index 1 is the separator, so m_listProducers[i] sits at combo
    // index i + 2, which updatePage relies on.
    m_pProducerComboBox->addItem(tr("alle Hersteller"));
    m_pProducerComboBox->insertSeparator(m_pProducerComboBox->count());
    for (const QString& producer : m_listProducers) m_pProducerComboBox->addItem(producer);
    m_pProducerComboBox->setMaxVisibleItems(30);
    connect(m_pProducerComboBox, &QComboBox::currentIndexChanged, this, &HDRRawformatWindow::producerSelected);
    producerRow->addWidget(m_pProducerLabel);
    producerRow->addWidget(m_pProducerComboBox);
    column->addLayout(producerRow);

    m_pTextBrowser = new _QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(m_iBrowserWidth, m_iBrowserHeight);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    column->addWidget(m_pTextBrowser);

    auto* buttons = new QHBoxLayout;
    m_pBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    m_pBrowserButton->setFixedSize(126, 34);
    GUI::WidenToText(m_pBrowserButton);
    m_pBrowserButton->setToolTip(GUI::HeadingToolTip(tr("Tooltip Rawformat im Browser öffnen")));
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRRawformatWindow::browserClicked);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(126, 34);
    GUI::WidenToText(m_pCloseButton);
    m_pCloseButton->setToolTip(GUI::HeadingToolTip(tr("Rawformat Window verlassen")));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRRawformatWindow::confirmClicked);
    buttons->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    buttons->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(buttons);
}

HDRRawformatWindow::~HDRRawformatWindow() = default;

void HDRRawformatWindow::fillCameraList()
{
    m_listModels = RawCameraTable();
    m_listProducers = RawCameraMakers(m_listModels);
}

void HDRRawformatWindow::showEvent(QShowEvent* event)
{
    // The page is rebuilt before the base show, so the dialog appears with the current filter
    // applied.
    updatePage();
    QDialog::showEvent(event);
}

void HDRRawformatWindow::done(int r)
{
    QDialog::done(r);
}

void HDRRawformatWindow::producerSelected(int /*index*/)
{
    // The page reads the combo's current index itself, so the index passed in is not needed.
    updatePage();
}

void HDRRawformatWindow::confirmClicked()
{
    close();
}

// The page is built from the program's own table; the translated texts go in escaped.
void HDRRawformatWindow::updatePage()
{
    const int choice = m_pProducerComboBox->currentIndex();
    m_strHtml.clear();
    m_strHtml += QStringLiteral("<center><p><font size=6><b>") + tr("Rawformat Title").toHtmlEscaped() +
                 QStringLiteral(" (%1)</b></font></p></center>").arg(m_listModels.size());
    const QString version = QCoreApplication::translate("Program", "VERSION_NAME NIVOREL") + QLatin1Char(' ') +
                            QCoreApplication::translate("Program", "NIVOREL VERSION_NORMAL") +
                            QStringLiteral(" - V3.32.03498");
    m_strHtml += QStringLiteral("<center><p><font size=5>") + version.toHtmlEscaped() +
                 QStringLiteral("</font></p></center>");
    if (choice != 0)
        m_strHtml += QStringLiteral("<br><center><p><font size=6><i>") + tr("Suchfilter").toHtmlEscaped() +
                     QStringLiteral(": ") + m_listProducers.value(choice - 2).toHtmlEscaped() +
                     QStringLiteral("</i></font></p></center>");
    for (int i = 0; i < m_listProducers.size(); ++i)
    {
        if (choice != 0 && choice != i + 2) continue;
        const QString& producer = m_listProducers[i];
        // A maker's count is known only after its models are listed, so the heading carries this
        // placeholder and is patched once that maker's loop ends.
        const QString placeholder = QStringLiteral("KEY_MODEL_%1").arg(i);
        m_strHtml += QStringLiteral("<br><center><p><font size=6><u>") + producer.toHtmlEscaped() +
                     QStringLiteral(" (") + placeholder + QStringLiteral(")</u></font></p></center>");
        m_strHtml += QStringLiteral("<center><font size=5>");
        int count = 0;
        for (const QString& entry : m_listModels)
        {
            // A model belongs to a maker by a case-sensitive prefix match on the whole entry.
            if (!entry.startsWith(producer, Qt::CaseSensitive)) continue;
            QString shown = entry;
            // This removes the entry's first word and the space after it, case-insensitively,
            // wherever that text occurs: "Canon EOS 5D" becomes "EOS 5D".
            shown.remove(entry.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' '), Qt::CaseInsensitive);
            m_strHtml += QStringLiteral("<p>") + shown.toHtmlEscaped() + QStringLiteral("</p>");
            ++count;
        }
        // Each placeholder is replaced right after its maker, before any higher index is written,
        // so "KEY_MODEL_1" cannot match the start of a later "KEY_MODEL_10".
        m_strHtml.replace(placeholder, QString::number(count), Qt::CaseInsensitive);
        m_strHtml += QStringLiteral("</font></center>");
    }
    m_pTextBrowser->setText(m_strHtml);
}

QString HDRRawformatWindow::pagePath()
{
    return SystemFolders::userFolder() + QStringLiteral("rawformat.html");
}

void HDRRawformatWindow::browserClicked()
{
    const QString path = pagePath();
    // The user folder is created first so the file has a directory to go into.
    QDir().mkpath(SystemFolders::userFolder());
    // The exported file gets a font wrapper and a trailing newline that the in-dialog page lacks,
    // and it is encoded as UTF-8.
    const QByteArray page = (QStringLiteral("<font face=Arial,Verdana>") + m_strHtml + QLatin1Char('\n')).toUtf8();
    const SafeFile::SOutcome outcome = SafeFile::write(path, page);
    if (!outcome.ok())
    {
        std::printf("HDRRawformatWindow::browserClicked() -> %s: %s\n", qPrintable(path), qPrintable(outcome.reason));
        // On a failed write, the reason goes to stdout and nothing is opened.
        return;
    }
    GUI::AllowLocalFile(path);
    GUI::OpenExternal(QUrl::fromLocalFile(path));
}
