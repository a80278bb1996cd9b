#pragma once
// The about window: the program's version line with the about text, the credits and the
// licences of the libraries it uses, each in its own box. Links open in the web browser.

#include "gui/GUI_Dialogs.h"

class QPushButton;
class QTextBrowser;

class HDRAboutWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // homepageUrl replaces "CODE_HOMEPAGEURL" in the about text.
    HDRAboutWindow(QWidget* parent, const QString& homepageUrl);
    // The first box's text: version line and about text.
    static QString versionText(const QString& homepageUrl);
    QTextBrowser* versionBrowser() const { return m_pVersionBrowser; }
    QPushButton* okButton() const { return m_pOkButton; }

public slots:
    void confirmClicked();

private:
    QTextBrowser* addBox(const QString& title, int height, const QString& text);

    QPushButton* m_pOkButton;
    QTextBrowser* m_pVersionBrowser;
};
