/*
 * Shows the welcome HTML in a read-only browser and keeps the "Fenster immer anzeigen" box in step
 * with welcome.ini in the given folder. The box is loaded once in the constructor, and each click
 * stores it at once, so closing needs no extra save.
 */
#include "gui/HDRWelcomeWindow.h"

#include "engine/SafeFile.h"
#include "gui/DesktopServices.h"
#include "gui/GUI_ToolTips.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cstdio>

namespace
{
const char* const kShowAlways = "ShowAlways";
} // namespace

HDRWelcomeWindow::HDRWelcomeWindow(QWidget* parent, const QString& text, const QString& folder)
    : HDRInfoDialog(parent), m_strText(text), m_strFolder(folder)
{
    setWindowTitle(tr("Willkommen"));
    auto* column = new QVBoxLayout();
    m_pMainLayout->addLayout(column);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    m_pBrowser = new QTextBrowser(this);
    m_pBrowser->setReadOnly(true);
    m_pBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pBrowser->setFixedSize(640, 670);
    // Links leave the program only for the web.
    m_pBrowser->setOpenLinks(false);
    // Because setOpenLinks(false) keeps the browser from navigating itself, each clicked anchor
    // goes to GUI::OpenExternal instead.
    connect(m_pBrowser, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { GUI::OpenExternal(url); });
    m_pBrowser->setHtml(m_strText);
    column->addWidget(m_pBrowser);

    auto* row = new QHBoxLayout();
    column->addLayout(row);
    m_pShowAlways = new QCheckBox(tr("Fenster immer anzeigen"), this);
    m_pShowAlways->setToolTip(GUI::HeadingToolTip(tr("tooltip Checkbox immer anzeigen")));
    row->addWidget(m_pShowAlways);
    // The stored choice is loaded before the clicked slot is connected, so loading never triggers
    // a save.
    loadShowAlways();
    connect(m_pShowAlways, &QCheckBox::clicked, this, &HDRWelcomeWindow::showAlwaysClicked);

    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(76, 34);
    m_pCloseButton->setToolTip(GUI::HeadingToolTip(tr("Welcome verlassen")));
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRWelcomeWindow::confirmClicked);
}

void HDRWelcomeWindow::loadShowAlways()
{
    // The path is a plain concatenation, so the folder must end in a separator. A missing key
    // leaves the box checked.
    const QSettings settings(m_strFolder + "welcome.ini", QSettings::IniFormat);
    if (!settings.contains(kShowAlways))
    {
        m_pShowAlways->setChecked(true);
        return;
    }
    const bool always = settings.value(kShowAlways).toBool();
    // The choice is printed to stdout only when the key exists in the file.
    std::printf("WelcomeShowAlways %d\n", always ? 1 : 0);
    std::fflush(stdout);
    m_pShowAlways->setChecked(always);
}

void HDRWelcomeWindow::saveShowAlways()
{
    const bool always = m_pShowAlways->isChecked();
    // The write goes through SafeFile::updateIni, with a callback that sets only this one key.
    SafeFile::updateIni(m_strFolder + "welcome.ini",
                        [always](QSettings& settings) { settings.setValue(kShowAlways, always); });
}

void HDRWelcomeWindow::enableShowAlways()
{
    // setChecked does not emit clicked, so the choice is saved explicitly here.
    m_pShowAlways->setChecked(true);
    saveShowAlways();
}

bool HDRWelcomeWindow::showsAlways() const
{
    return m_pShowAlways->isChecked();
}

void HDRWelcomeWindow::showAlwaysClicked()
{
    saveShowAlways();
}

void HDRWelcomeWindow::confirmClicked()
{
    close();
}
