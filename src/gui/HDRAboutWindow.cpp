/*
 * Builds a dialog with three stacked read-only text boxes (version and about text, credits,
 * licence) and an OK button below them. Each text comes from the translations. Links are not
 * followed inside the boxes; they are handed to the desktop service instead.
 */
#include "gui/HDRAboutWindow.h"

#include "gui/DesktopServices.h"
#include "gui/ThemeIcons.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

HDRAboutWindow::HDRAboutWindow(QWidget* parent, const QString& homepageUrl) : HDRInfoDialog(parent)
{
    setWindowIcon(GUI::ThemeIcon("About"));
    setWindowTitle(tr("Über Nivorel"));
    auto* column = new QVBoxLayout();
    // addBox adds each box to the last item of the main layout. This column must be added first,
    // and must stay last while the boxes are added.
    m_pMainLayout->addLayout(column);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pVersionBrowser = addBox(tr("About Groupbox Version"), 110, versionText(homepageUrl));
    addBox(tr("About Groupbox Credits"), 150, tr("About credits Liste"));
    addBox(tr("About Groupbox License"), 110, tr("About License Liste"));

    auto* row = new QHBoxLayout();
    column->addLayout(row);
    m_pOkButton = new QPushButton(tr("OK"), this);
    row->addWidget(m_pOkButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pOkButton->setFixedSize(76, 34);
    // Same markup that GUI::HeadingToolTip produces.
    m_pOkButton->setToolTip("<H4><p>" + tr("About verlassen") + "</p></H4><p></p>");
    connect(m_pOkButton, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
}

QString HDRAboutWindow::versionText(const QString& homepageUrl)
{
    // The %3 and %5 arguments are empty, leaving "-" next to the version number.
    QString text = QStringLiteral("<H4>%1 %2 -%3 %4%5 - ")
                       .arg(QCoreApplication::translate("Program", "VERSION_NAME NIVOREL"),
                            QCoreApplication::translate("Program", "NIVOREL VERSION_NORMAL"), QString(),
                            QStringLiteral("V3.32.03498"), QString());
    text += tr("NIVOREL About copyright text & links");
    // The address is HTML-escaped before it goes into the HTML text.
    text.replace(QLatin1String("CODE_HOMEPAGEURL"), homepageUrl.toHtmlEscaped());
    return text;
}

QTextBrowser* HDRAboutWindow::addBox(const QString& title, int height, const QString& text)
{
    auto* box = new QGroupBox(title, this);
    box->setFixedWidth(680);
    auto* layout = new QVBoxLayout(box);
    auto* browser = new QTextBrowser(box);
    layout->addWidget(browser);
    browser->setReadOnly(true);
    browser->setContextMenuPolicy(Qt::NoContextMenu);
    browser->setFixedHeight(height);
    // Links leave the program only for the web.
    browser->setOpenLinks(false);
    connect(browser, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { GUI::OpenExternal(url); });
    browser->setHtml(text);
    // The cast assumes the main layout's last item is a QVBoxLayout, as the constructor arranges.
    static_cast<QVBoxLayout*>(m_pMainLayout->itemAt(m_pMainLayout->count() - 1)->layout())->addWidget(box);
    return browser;
}

void HDRAboutWindow::confirmClicked()
{
    close();
}
