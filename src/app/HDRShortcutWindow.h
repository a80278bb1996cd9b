#pragma once
// The overview of every keyboard shortcut in force, grouped by window, as a page in a
// read-only browser. The page is built once at start-up from the shortcut registry's
// index and can be written to "shortcuts.html" in the user folder for the web browser.

#include "gui/GUI_Dialogs.h"

#include <QString>

class CShortcutRegistry;
class QPushButton;
class QTextBrowser;

class HDRShortcutWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRShortcutWindow(QWidget* parent);

    // Rebuilds the page from the registry's index; a null registry leaves it as it is.
    void buildShortcutPage(CShortcutRegistry* registry);
    const QString& page() const { return m_strPage; }
    QTextBrowser* browser() const { return m_pBrowser; }
    QPushButton* browserButton() const { return m_pBrowserButton; }
    QPushButton* closeButton() const { return m_pCloseButton; }
    // The text of one key sequence on the page: modifiers and named keys in words.
    static QString keySequenceText(const QKeySequence& sequence);
    // The file the browser button writes.
    static QString pageFilePath();

public slots:
    void browserClicked();
    void confirmClicked();

private:
    // Hands the written page to the desktop's web browser.
    static void openPage(const QString& path);
    void keyText(const QString& section, const QString& action, const QString& description,
                 const CShortcutRegistry* registry);

    QPushButton* m_pBrowserButton;
    QPushButton* m_pCloseButton;
    QTextBrowser* m_pBrowser;
    QString m_strPage;
    int m_iWidth = 0;
    int m_iHeight = 0;
};
