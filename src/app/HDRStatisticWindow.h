#pragma once
// The usage report: the local counters as a page, rebuilt each time the window is shown.

#include "gui/GUI_Dialogs.h"

class HDRStatistic;
class QPushButton;
class QTextBrowser;

class HDRStatisticWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // statistic: the counters the page shows (may be null: an empty page).
    HDRStatisticWindow(QWidget* parent, HDRStatistic* statistic);
    ~HDRStatisticWindow() override;
    QTextBrowser* textBrowser() const { return m_pTextBrowser; }
    QPushButton* exitButton() const { return m_pExitButton; }

public slots:
    void exitClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    HDRStatistic* m_pStatistic;
    QTextBrowser* m_pTextBrowser;
    QPushButton* m_pExitButton;
};
