#pragma once
// The cameras named as supported for RAW import, by maker, as a page in a text browser;
// a maker filter narrows it, and the page can be handed to the web browser as
// "rawformat.html" in the user folder.

#include "gui/GUI_Dialogs.h"

#include <QSize>
#include <QStringList>

class QLabel;
class QPushButton;
namespace GUI
{
class CComboBox;
}

class HDRRawformatWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRRawformatWindow(QWidget* parent);
    ~HDRRawformatWindow() override;

    // The text browser's fixed size for a screen of that size: 70 % of its width (then
    // 65 %, 60 % … down to 10 %) and half that high, the first that stays below the screen.
    static QSize BrowserSize(int screenWidth, int screenHeight);

    const QString& html() const { return m_strHtml; }
    const QStringList& models() const { return m_listModels; }
    const QStringList& producers() const { return m_listProducers; }
    // The page file the browser button writes.
    static QString pagePath();

public slots:
    void browserClicked();
    void confirmClicked();
    void producerSelected(int index);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

public:
    QLabel* m_pProducerLabel = nullptr;
    GUI::CComboBox* m_pProducerComboBox = nullptr;
    _QTextBrowser* m_pTextBrowser = nullptr;
    QPushButton* m_pBrowserButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;

private:
    void updatePage();
    void fillCameraList();

    QString m_strHtml;
    int m_iBrowserWidth = 0;
    int m_iBrowserHeight = 0;
    QStringList m_listModels;
    QStringList m_listProducers;
};
