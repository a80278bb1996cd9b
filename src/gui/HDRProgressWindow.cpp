/*
 * Builds the progress window and keeps the placement memory that all progress windows share. The
 * constructor lays out a log that starts hidden, a 0..100 bar, a wait icon, and continue and
 * cancel buttons that start hidden. HDRProgressThread feeds it through queued signals to
 * receiveMessage, updateWindowTitle and showPlaced. showError and enableCancel change which
 * widgets are visible and then place the window again. moveEvent fills the two file-level frames,
 * and placeWindow reads the remembered one, so a window the user has moved reopens there.
 */
#include "gui/HDRProgressWindow.h"

#include "gui/GUI_Hooks.h"
#include "gui/ThemeIcons.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace
{
// Both start out invalid: (-1, -1) with width and height -1.
QRect s_initialPosition(-1, -1, -1, -1);
// A width of -1 marks a frame as not yet set. moveEvent tests the initial frame this way, and
// placeWindow tests the remembered one.
QRect s_rememberedPosition(-1, -1, -1, -1);

// Each style sheet in this file is written with STYLE_ codes and passes through here before it is
// applied.
QString styled(const QString& sheet)
{
    return GUI::ApplyStyleCodes(sheet, INT_MAX);
}

// Styles the log and its vertical scroll bar. The 22px top and bottom margins of the bar leave
// room for the 20px add-line and sub-line buttons placed in the margin.
const char* const kLogStyle =
    "QTextEdit { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
    "1, "
    "stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2) } QScrollBar:vertical { border: 1px solid "
    "#STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, "
    "stop:1 #STYLE_BACKGROUND+2); width: 11px; margin: 22px 0 22px 0; } QScrollBar::handle:vertical { "
    "border: "
    "1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, "
    "y1: "
    "0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR-2, stop: 0.5 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR-1); "
    "min-height: 20px; } QScrollBar::handle:vertical:hover { border: 1px solid #STYLE_BORDERCOLOR; "
    "border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 "
    "#STYLE_MAINCOLOR, stop: 0.5 #STYLE_MAINCOLOR+2, stop: 1 #STYLE_MAINCOLOR+1); min-height: 20px; } "
    "QScrollBar::add-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: "
    "STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 "
    "#STYLE_BACKGROUND+6, "
    "stop:1 #STYLE_BACKGROUND+3); height: 20px; subcontrol-position: bottom; subcontrol-origin: margin; } "
    "QScrollBar::sub-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: "
    "STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 "
    "#STYLE_BACKGROUND+3, "
    "stop:1 #STYLE_BACKGROUND+6); height: 20px; subcontrol-position: top; subcontrol-origin: margin; } "
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { border: 1px solid "
    "#STYLE_BORDERCOLOR+1; "
    "width: 3px; height: 3px; background: white; } QScrollBar::add-page:vertical, "
    "QScrollBar::sub-page:vertical "
    "{ background: none; }";

// Bar text is bold and centred; the chunk is inset 2px inside the rounded border.
const char* const kProgressBarStyle =
    "QProgressBar { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND, stop: "
    "0.50 #STYLE_BACKGROUND+1, stop: 1.0 #STYLE_BACKGROUND); border: 1px solid #STYLE_BORDERCOLOR; "
    "border-radius: STYLE_BORDERRADIUS; color: #STYLE_PROBARTEXTCOL; font: bold 11px; text-align: center; } "
    "QProgressBar::chunk { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR-1, stop: 0.50 #STYLE_MAINCOLOR+3, stop: 1.0 #STYLE_MAINCOLOR-2);  border-radius: "
    "STYLE_BORDERRADIUS-2; margin:  2px;  color: #STYLE_PROBARTEXTCOL; }";

// Covers the normal, disabled, hover, checked, hover-checked and pressed states of the continue
// and cancel buttons.
const char* const kButtonStyle =
    "QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, "
    "stop: 1 #STYLE_BACKGROUND+2); border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
    "STYLE_BORDERRADIUS-1;  "
    "color: #STYLE_TEXTCOLOR+1; } QPushButton:disabled { background-color: qlineargradient(x1: 0, y1: 0, x2: "
    "0, "
    "y2: 1, stop: 0 #STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5); border: 1px solid #STYLE_BORDERCOLOR; "
    "border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR-4; } QPushButton:hover { "
    "background-color: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); "
    "border: "
    "1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:hover:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: "
    "STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } QPushButton:checked { background-color: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); "
    "border: "
    "1px solid #STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:pressed { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-1); border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
    "STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; }";

// The buttons have the same 34x34 fixed size as the wait label, so hiding one and showing another
// keeps the bottom row the same size. The tooltip is wrapped as rich text in an H4 heading.
QPushButton* makeButton(GUI::IconName icon, const QString& toolTip)
{
    auto* button = new QPushButton;
    button->setFixedSize(34, 34);
    button->setIcon(GUI::ThemeIcon(icon));
    button->setToolTip("<H4><p>" + toolTip + "</p></H4><p></p>");
    button->setStyleSheet(styled(kButtonStyle));
    return button;
}
} // namespace

// A parentless top-level window with a title bar only and no close or minimise buttons, kept on
// top of other windows.
HDRProgressWindow::HDRProgressWindow(const QString& baseTitle)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      m_baseTitle(baseTitle)
{
    // Application modality blocks input to every other window while this one is shown.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(baseTitle);
    setStyleSheet(styled("QWidget { background-color: #STYLE_BACKGROUND; }"));

    m_pLog = new QTextEdit;
    m_pLog->setReadOnly(true);
    m_pLog->setAcceptRichText(false);
    m_pLog->setFixedHeight(200);
    m_pLog->setStyleSheet(styled(kLogStyle));
    // The log appears only through showError or enableCancel(true).
    m_pLog->hide();

    m_pProgressBar = new QProgressBar;
    m_pProgressBar->setFixedWidth(400);
    // The 0..100 range matches receiveMessage, which scales the 0..1 overall progress by 100.
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setStyleSheet(styled(kProgressBarStyle));

    m_pWaitLabel = new QLabel;
    m_pWaitLabel->setFixedSize(34, 34);
    m_pWaitLabel->setAlignment(Qt::AlignCenter);
    m_pWaitLabel->setPixmap(GUI::ThemeIcon("ProgressWait").pixmap(32));

    m_pContinueButton = makeButton("ProgressContinue", tr("Fortfahren"));
    m_pContinueButton->hide();
    m_pCancelButton = makeButton("ProgressStop", tr("Abbrechen"));
    // The cancel button stays disabled and hidden until enableCancel; nothing here connects its
    // click.
    m_pCancelButton->setEnabled(false);
    m_pCancelButton->hide();

    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(m_pProgressBar);
    bottomRow->addWidget(m_pWaitLabel);
    bottomRow->addWidget(m_pContinueButton);
    bottomRow->addWidget(m_pCancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 5, 10, 5);
    layout->addWidget(m_pLog);
    layout->addLayout(bottomRow);
    // The window always has the size of what it shows.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void HDRProgressWindow::placeWindow()
{
    // adjustSize comes first so that frameGeometry below has the size of the current contents when
    // the window is centred.
    adjustSize();
    // Only the top-left of the remembered frame is used; the size still comes from the contents.
    if (s_rememberedPosition.width() > 0)
    {
        move(s_rememberedPosition.topLeft());
        return;
    }
    // If neither a main window nor a primary screen exists, the area stays an empty QRect.
    QRect area;
    if (GUI::IMainWindowHooks* mainWindow = GUI::MainWindowHooks())
        area = mainWindow->Geometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // The frame includes the window decorations, so the whole window, title bar included, is
    // centred.
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
}

// Showing the log changes the fixed size, so the window is placed again.
QPushButton* HDRProgressWindow::enableCancel(bool showLog)
{
    m_pWaitLabel->hide();
    m_pContinueButton->hide();
    m_pCancelButton->setEnabled(true);
    m_pCancelButton->show();
    if (showLog) m_pLog->show();
    placeWindow();
    return m_pCancelButton;
}

// Line type 2 colours the closing line red. appendToLog leaves m_highestMessageType unchanged;
// only receiveMessage raises it.
void HDRProgressWindow::showError()
{
    m_pWaitLabel->hide();
    m_pContinueButton->show();
    appendToLog(tr("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"), 2);
    m_pLog->show();
    placeWindow();
}

QRect HDRProgressWindow::initialPosition()
{
    return s_initialPosition;
}

QRect HDRProgressWindow::rememberedPosition()
{
    return s_rememberedPosition;
}

// After this, the next moveEvent records a fresh initial frame and placeWindow centres again.
void HDRProgressWindow::forgetPlacement()
{
    s_initialPosition = QRect(-1, -1, -1, -1);
    s_rememberedPosition = QRect(-1, -1, -1, -1);
}

// Empty text only updates the bar and the type. Progress of 0 or below leaves the bar as it is, so
// the bar never moves back to 0. A value of 0.375 shows as 37, because the conversion truncates.
// HDRProgressThread::progressFinish treats a highest type above 1 as an error and waits for
// continue.
void HDRProgressWindow::receiveMessage(SMessage sMessage, f32 fOverallProgress)
{
    if (!sMessage.text.isEmpty()) appendToLog(sMessage.text, sMessage.type);
    if (fOverallProgress > 0.0f) m_pProgressBar->setValue(static_cast<int>(fOverallProgress * 100));
    m_highestMessageType = std::max(m_highestMessageType, sMessage.type);
}

void HDRProgressWindow::updateWindowTitle(QString WindowTitle)
{
    // The base title is kept apart, so each call replaces the previous suffix instead of adding to
    // it.
    setWindowTitle(m_baseTitle + " " + WindowTitle);
}

void HDRProgressWindow::showPlaced()
{
    placeWindow();
    show();
}

void HDRProgressWindow::appendToLog(const QString& text, int type)
{
    // Type 1 is yellow, type 2 red, and every other type, 0 included, is green.
    QColor colour(128, 255, 128);
    if (type == 1)
        colour = QColor(255, 255, 128);
    else if (type == 2)
        colour = QColor(255, 128, 128);
    QTextCharFormat format;
    format.setForeground(colour);
    // Messages may carry file names and other outside text: always plain text.
    QTextCursor cursor(m_pLog->document());
    cursor.movePosition(QTextCursor::End);
    // A new block is started only after existing text, so the log never begins with an empty line.
    if (!m_pLog->document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(text, format);
    // Moving the widget's cursor to the end and ensuring it is visible scrolls the log to the
    // newest line.
    m_pLog->setTextCursor(cursor);
    m_pLog->ensureCursorVisible();
}

void HDRProgressWindow::paintEvent(QPaintEvent*)
{
    // Nothing of its own to paint; the children paint themselves.
}

// The first move after start or after forgetPlacement records the frame as the initial one. Any
// later frame that differs from it, in position or size, becomes the remembered frame, whoever
// moved the window.
void HDRProgressWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    const QRect frame = frameGeometry();
    if (s_initialPosition.width() < 0 || s_initialPosition.height() < 0)
        s_initialPosition = frame;
    else if (frame != s_initialPosition)
        s_rememberedPosition = frame;
}

// The window is removed only by HDRProgressThread::progressEnd, which deletes it.
void HDRProgressWindow::closeEvent(QCloseEvent* event)
{
    // The window goes when its operation ends, never by the user.
    event->ignore();
}
