/*
 * Dialog frames and helpers shared by the windows: a dialog whose result tells a close by the
 * program apart from the user's own, yes/no and information boxes, a padded text input, and an
 * info dialog and dock that share the main window's help text through the GUI hooks. When shown,
 * the info dialog reads the state of the info action and the dock's text, and it hides the dock
 * while it is up. In done it writes its toggle's state back to the action. Every hook call first
 * checks that the hook exists.
 */
#include "gui/GUI_Dialogs.h"

#include "gui/DesktopServices.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"
#include "gui/ThemeIcons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace GUI
{

CDialog::CDialog(QWidget* parent) : QDialog(parent) {}

CDialog::EResult CDialog::Show()
{
    // The flag is cleared before exec, so only a CloseControlled during this run marks the result.
    m_bControlledClose = false;
    const int code = exec();
    // An exec code that is neither Accepted nor Rejected is reported as eCONTROLLED_CLOSED, the
    // same as a controlled close.
    EResult result = eCONTROLLED_CLOSED;
    if (!m_bControlledClose)
    {
        if (code == QDialog::Rejected)
            result = eREJECTED;
        else if (code == QDialog::Accepted)
            result = eACCEPTED;
    }
    static const char* const names[] = {"eACCEPTED", "eREJECTED", "eCONTROLLED_CLOSED"};
    WriteLine(QStringLiteral("GUI::CDialog::Show() -> Return value: %1").arg(QLatin1String(names[result])));
    return result;
}

void CDialog::CloseControlled()
{
    // A hidden dialog is not running exec, so the flag is left alone.
    if (!isVisible()) return;
    m_bControlledClose = true;
    // reject ends exec with Rejected; the flag makes Show report eCONTROLLED_CLOSED instead of
    // eREJECTED.
    reject();
    WriteLine(QStringLiteral("GUI::CDialog::CloseControlled() -> Window closed."));
}

bool SecurityQuery(QWidget* parent, const QString& title, const QString& text, const QString& yesText,
                   const QString& noText, bool ask, bool suppressible)
{
    // When ask is false, the answer is yes and no box is shown.
    if (!ask) return true;
    // Without an options window the question is asked: asking is the safe side.
    const bool enabled = OptionsHooks() ? OptionsHooks()->IsSafetyQueryEnabled() : true;
    // The option can only silence a suppressible query, and a suppressed query counts as yes.
    if (enabled || !suppressible)
    {
        HDRMessageBox box(parent, QMessageBox::Question, title, text, yesText, noText);
        box.exec();
        // Any way of closing the box other than the yes button, Escape included, gives false.
        return box.isYesClicked();
    }
    WriteLine(QStringLiteral("GUI::SecurityQuery() -> Security query suppressed."));
    return true;
}

void InformationBox(QWidget* parent, const QString& title, const QString& text, const QString& buttonText,
                    bool show)
{
    if (!show) return;
    // With an empty yes text, the box has only the one button.
    HDRMessageBox box(parent, QMessageBox::Information, title, text, QString(), buttonText);
    box.exec();
}

} // namespace GUI

// Fixed sizes come from the layouts here; the hint only matters on other platforms.
static const Qt::WindowFlags s_fixedDialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;

HDRMessageBox::HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                             const QString& text, const QString& yesText, const QString& noText)
    : QMessageBox(parent)
{
    setWindowFlags(s_fixedDialogFlags);
    setIcon(icon);
    // An untitled box would show the executable's name.
    setWindowTitle(title.isEmpty() ? GUI::ProgramName() : title);
    setText(text);
    setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    if (!yesText.isEmpty()) m_pYesButton = addButton(yesText, QMessageBox::YesRole);
    m_pNoButton = addButton(noText, QMessageBox::NoRole);
    // The no button is the default, so Enter declines unless setYesDefault is called.
    setDefaultButton(m_pNoButton);
}

void HDRMessageBox::setYesDefault()
{
    if (m_pYesButton) setDefaultButton(m_pYesButton);
}

bool HDRMessageBox::isYesClicked() const
{
    // False when the box has no yes button.
    return m_pYesButton && clickedButton() == m_pYesButton;
}

HDRInputDialog::HDRInputDialog(QWidget* parent, const QString& title, const QString& label,
                               const QString& text, const QString& okText, const QString& cancelText)
    : QInputDialog(parent, s_fixedDialogFlags)
{
    setWindowTitle(title);
    setInputMode(QInputDialog::TextInput);
    // The blanks widen the dialog so that longer names fit the field.
    setLabelText(label + QString(50, QLatin1Char(' ')));
    setTextValue(text);
    setOkButtonText(okText);
    setCancelButtonText(cancelText);
}

_QTextBrowser::_QTextBrowser(QWidget* parent) : QTextBrowser(parent)
{
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}

HDRInfoDialog::HDRInfoDialog(QWidget* parent)
    : QDialog(parent,
              s_fixedDialogFlags | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // SetFixedSize makes the dialog take its layout's size hint, so panels added later resize it.
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
}

void HDRInfoDialog::addInfoPanel()
{
    auto* separator = new QWidget(this);
    separator->setFixedWidth(2);
    separator->setStyleSheet(QStringLiteral("border: 2px solid black;"));
    m_pMainLayout->addWidget(separator);

    m_pInfoLayout = new QVBoxLayout();
    m_pInfoLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pMainLayout->addLayout(m_pInfoLayout);

    // The toggle starts hidden; showEvent sets its checked state from the main window's info
    // action.
    m_pInfoButton = new QPushButton(GUI::ThemeIcon("help"), QString(), this);
    m_pInfoButton->setFixedSize(34, 34);
    m_pInfoButton->setCheckable(true);
    m_pInfoButton->setToolTip(QStringLiteral("<H4><p>") + tr("Informationen") +
                              QStringLiteral("</p></H4><p></p>"));
    connect(m_pInfoButton, &QPushButton::clicked, this, &HDRInfoDialog::infoButtonClicked);
    m_pInfoLayout->addWidget(m_pInfoButton);
    m_pInfoButton->hide();

    m_pInfoBrowser = new _QTextBrowser(this);
    m_pInfoBrowser->setFixedWidth(300);
    // Help texts may carry links; only web addresses are handed to the desktop.
    m_pInfoBrowser->setOpenLinks(false);
    connect(m_pInfoBrowser, &QTextBrowser::anchorClicked, this,
            [](const QUrl& url)
            {
                // Links with other schemes are dropped here, and OpenExternal applies its own
                // checks before anything is opened.
                if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
                    GUI::OpenExternal(url);
            });
    m_pInfoLayout->addWidget(m_pInfoBrowser);

    QObject* target = parent();
    // The old-style connection is made only when the parent declares the slot, so a parent without
    // that slot gets no failed connection.
    if (target && target->metaObject()->indexOfSlot("showInfoClickedExternal(bool)") >= 0)
        connect(this, SIGNAL(showInfo(bool)), target, SLOT(showInfoClickedExternal(bool)));
}

void HDRInfoDialog::adjustSizeAndCenter(bool center)
{
    adjustSize();
    if (!center) return;
    adjustSize();
    if (GUI::IMainWindowHooks* mainWindow = GUI::MainWindowHooks())
    {
        QRect frame = frameGeometry();
        // The frame, title bar included, is centred on the main window. Without main window hooks,
        // the dialog stays where it is.
        frame.moveCenter(mainWindow->Geometry().center());
        move(frame.topLeft());
    }
}

void HDRInfoDialog::showEvent(QShowEvent* e)
{
    // Without main window hooks, the info panel starts closed.
    const bool checked = GUI::MainWindowHooks() && GUI::MainWindowHooks()->IsInfoActionChecked();
    // Both pointers stay null unless addInfoPanel has run.
    if (m_pInfoButton) m_pInfoButton->setChecked(checked);
    if (m_pInfoBrowser)
    {
        m_pInfoBrowser->setHtml(GUI::InfoDockHooks() ? GUI::InfoDockHooks()->Html() : QString());
        m_pInfoBrowser->setVisible(checked);
    }
    // The dialog shows the dock's text in its own panel while it is up.
    if (GUI::InfoDockHooks()) GUI::InfoDockHooks()->Hide();
    adjustSizeAndCenter(true);
    QDialog::showEvent(e);
}

void HDRInfoDialog::done(int r)
{
    // Every close, whether accept or reject, hands the toggle's state back to the main window's
    // info action.
    if (m_pInfoButton && GUI::MainWindowHooks())
        GUI::MainWindowHooks()->SyncInfoDialogAction(m_pInfoButton->isChecked());
    QDialog::done(r);
}

void HDRInfoDialog::infoButtonClicked()
{
    // Only addInfoPanel connects this slot, and it does so after both the button and the browser
    // exist.
    const bool checked = m_pInfoButton->isChecked();
    m_pInfoBrowser->setVisible(checked);
    emit showInfo(checked);
    adjustSize();
}

HDRDockWidget::HDRDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_strTitle(title)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setFixedWidth(282);
    m_pContent = new QWidget();
    // The content is 272 pixels wide, 10 less than the dock's fixed width of 282, and the
    // horizontal scroll bar is turned off.
    m_pContent->setFixedWidth(width() - 10);
    // The layout goes in before the content is handed to the scroll area, which sizes it.
    m_pContentLayout = new QVBoxLayout(m_pContent);
    m_pScrollArea = new QScrollArea();
    m_pScrollArea->setWidget(m_pContent);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setWidget(m_pScrollArea);
    // m_pLayout is made without a parent; the destructor deletes it unless it has been given a
    // parent by then.
    m_pLayout = new QVBoxLayout();
    m_pLayout->setContentsMargins(4, 5, 4, 5);
    setWindowTitle(title);
}

HDRDockWidget::~HDRDockWidget()
{
    // Derived docks install the second column where they need it; an unused one is ours.
    if (!m_pLayout->parent()) delete m_pLayout;
}

void HDRDockWidget::setActive(bool active)
{
    if (!active)
    {
        setWindowTitle(m_strTitle);
        return;
    }
    // An active dock shows its title between >> and <<, and its infoText is sent to the info dock.
    // Going inactive only restores the title and leaves the dock's text as it was.
    setWindowTitle(QStringLiteral(">> ") + m_strTitle + QStringLiteral(" <<"));
    QString text;
    infoText(text);
    if (GUI::InfoDockHooks()) GUI::InfoDockHooks()->SetHtml(text);
}
