#pragma once
// The welcome window: the welcome page and the choice whether it comes at every start,
// kept in "welcome.ini" of the user folder as "ShowAlways" (absent means yes).

#include "gui/GUI_Dialogs.h"

class QCheckBox;
class QPushButton;
class QTextBrowser;

class HDRWelcomeWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // folder is the user settings folder ending in a path separator.
    HDRWelcomeWindow(QWidget* parent, const QString& text, const QString& folder);

    void setFolder(const QString& folder) { m_strFolder = folder; }
    void loadShowAlways();
    void saveShowAlways();
    // Checks "Fenster immer anzeigen" and stores it (the window states are reset).
    void enableShowAlways();

    bool showsAlways() const;
    QCheckBox* showAlwaysBox() const { return m_pShowAlways; }
    QPushButton* closeButton() const { return m_pCloseButton; }
    QTextBrowser* browser() const { return m_pBrowser; }

public slots:
    void showAlwaysClicked();
    void confirmClicked();

private:
    QString m_strText;
    QString m_strFolder;
    QCheckBox* m_pShowAlways;
    QPushButton* m_pCloseButton;
    QTextBrowser* m_pBrowser;
};
