#pragma once
// The information dock: HTML help texts and the start page in a read-only browser,
// with size limits that follow where the dock is.

#include "gui/GUI_Dialogs.h"

class QTextBrowser;

class HDRInfoDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void setHtml(const QString& html);
    QString html() const;
    void setAutoResize(bool bAutoResize);
    void setStartPageMode(bool bStartPageMode) { m_bStartPageMode = bStartPageMode; }
    QSize sizeHint() const override;

    QTextBrowser* m_pTextBrowser = nullptr;
    QString m_strHtml;
    QString m_strSavedHtml;
    bool m_bAutoResize = false;
    bool m_bStartPageMode = false;

signals:
    void closeClicked();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void infoText(QString& text) override;

private:
    // Centres and hides both scroll bars of the browser (the start page).
    void centreAndHideScrollBars();
    void applyDockedSizeLimits();
};
