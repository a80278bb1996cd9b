#pragma once
// The progress window: a small modal window with a progress bar, a colour-coded
// message log and continue and cancel buttons. HDRProgressThread creates it, shows it
// after the display delay and feeds it through queued signals.

#include "engine/MP_Progress.h"

#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

class HDRProgressWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HDRProgressWindow(const QString& baseTitle);

    // Fits the window to its contents and moves it where the user last moved a progress
    // window, else centres it on the main window.
    void placeWindow();
    // Switches to cancellable mode: the wait label and the continue button go, the cancel
    // button is enabled and shown (the caller connects its clicked()), the log is shown
    // with showLog.
    QPushButton* enableCancel(bool showLog);
    // The error state: the continue button and the log are shown with a closing error line.
    void showError();

    QString baseTitle() const { return m_baseTitle; }
    int highestMessageType() const { return m_highestMessageType; }
    QTextEdit* messageLog() const { return m_pLog; }
    QProgressBar* progressBar() const { return m_pProgressBar; }
    QLabel* waitLabel() const { return m_pWaitLabel; }
    QPushButton* continueButton() const { return m_pContinueButton; }
    QPushButton* cancelButton() const { return m_pCancelButton; }

    // Placement memory shared by all progress windows of the process: the first frame a
    // window was shown with, and the frame the user moved one to (invalid until then).
    static QRect initialPosition();
    static QRect rememberedPosition();
    static void forgetPlacement();

public slots:
    // Appends the message's text (as plain text, coloured by its type) and shows the
    // overall progress 0..1 on the bar.
    void receiveMessage(SMessage sMessage, f32 fOverallProgress);
    void updateWindowTitle(QString WindowTitle);
    // Places the window, then shows it.
    void showPlaced();

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void appendToLog(const QString& text, int type);

    QString m_baseTitle;
    QTextEdit* m_pLog;
    QProgressBar* m_pProgressBar;
    QLabel* m_pWaitLabel;
    QPushButton* m_pContinueButton;
    QPushButton* m_pCancelButton;
    int m_highestMessageType = 0;
};
