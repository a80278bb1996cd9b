#pragma once
// The bases of the program's windows and its standard boxes: the large modal tool window
// (GUI::CDialog), the small fixed-size dialog with the information panel (HDRInfoDialog),
// message and input boxes, safety questions and the main window's docks (HDRDockWidget).

#include <QDialog>
#include <QDockWidget>
#include <QInputDialog>
#include <QMessageBox>
#include <QTextBrowser>

class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace GUI
{

class CDialog : public QDialog
{
    Q_OBJECT
public:
    enum EResult
    {
        eACCEPTED = 0,
        eREJECTED = 1,
        eCONTROLLED_CLOSED = 2
    };

    explicit CDialog(QWidget* parent);
    // Runs the dialog; tells an accepted, a rejected and a program-closed end apart.
    EResult Show();
    // Closes a running dialog on behalf of the program.
    void CloseControlled();

private:
    bool m_bControlledClose = false;
};

// A yes/no question: true for yes. Without ask it is yes at once; a suppressible question
// is answered yes without asking while the safety-question option is off.
bool SecurityQuery(QWidget* parent, const QString& title, const QString& text, const QString& yesText,
                   const QString& noText, bool ask, bool suppressible);
void InformationBox(QWidget* parent, const QString& title, const QString& text, const QString& buttonText,
                    bool show);

} // namespace GUI

class HDRMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                  const QString& yesText, const QString& noText);
    void setYesDefault();
    bool isYesClicked() const;
    QPushButton* yesButton() const { return m_pYesButton; }
    QPushButton* noButton() const { return m_pNoButton; }

private:
    QPushButton* m_pYesButton = nullptr;
    QPushButton* m_pNoButton = nullptr;
};

class HDRInputDialog : public QInputDialog
{
    Q_OBJECT
public:
    HDRInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& text,
                   const QString& okText, const QString& cancelText);
};

// A text browser that offers no context menu anywhere.
class _QTextBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit _QTextBrowser(QWidget* parent);

protected:
    void contextMenuEvent(QContextMenuEvent*) override {}
};

class HDRInfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HDRInfoDialog(QWidget* parent);
    void addInfoPanel();
    void adjustSizeAndCenter(bool center);
    QPushButton* infoButton() const { return m_pInfoButton; }
    _QTextBrowser* infoBrowser() const { return m_pInfoBrowser; }

signals:
    void showInfo(bool bShow);

public slots:
    void done(int r) override;

protected slots:
    void infoButtonClicked();

protected:
    void showEvent(QShowEvent* e) override;

    QHBoxLayout* m_pMainLayout;
    QVBoxLayout* m_pInfoLayout = nullptr;
    QPushButton* m_pInfoButton = nullptr;
    _QTextBrowser* m_pInfoBrowser = nullptr;
};

class HDRDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRDockWidget() override;
    // The active dock is marked in its title and fills the information dock with its help.
    void setActive(bool active);
    QString plainTitle() const { return m_strTitle; }
    QWidget* content() const { return m_pContent; }
    QVBoxLayout* contentLayout() const { return m_pContentLayout; }

protected:
    // The dock's HTML help text.
    virtual void infoText(QString& text) = 0;

    QString m_strTitle;
    QWidget* m_pContent;
    QScrollArea* m_pScrollArea;
    QVBoxLayout* m_pContentLayout;
    QVBoxLayout* m_pLayout;
};
